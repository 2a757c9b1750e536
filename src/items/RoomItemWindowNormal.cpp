// The two window kinds that add no walls: the normal window, drawn across
// its wall (along the curve of a curved wall), and the skylight, a roof
// window drawn on the room side of the wall it is listed with.

#include "items/RoomItemWindow.h"

#include "foundation/Text.h"
#include "geometry/Curves.h"
#include "geometry/MLine.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>

// ---- normal window ----

CRoomItemWindowNormal::CRoomItemWindowNormal(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                             Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::EPCWindowGlazingCount* pGlazingCount,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, pGlazingCount, pItemMetaDraw, pDescription, 0)
    , CRoomItemWindow(pWall)
{
}

CRoomItemWindowNormal::~CRoomItemWindowNormal() = default;

// Collects the normal windows on the walls before and after this window's wall, within the same
// room. The list is empty when the window has no wall, the wall is not a normal one or it belongs
// to no room.
std::vector<CRoomItem*> CRoomItemWindowNormal::m_GetDrawingNeighbours() const
{
    std::vector<CRoomItem*> neighbours;
    const CNormalWall* pWall = m_pWall != nullptr ? m_pWall->m_GetNormalWall() : nullptr;
    const CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return neighbours;
    // A wall that is its own neighbour is passed over, or the windows beside this one on the same
    // wall would be listed. If the previous and next wall are one and the same, its windows appear
    // twice, which merely repeats their invalidation.
    for (const CNormalWall* pOther : {pWall->m_GetPrevWall(), pWall->m_GetNextWall()}) {
        if (pOther == nullptr || pOther == pWall)
            continue;
        for (CRoomItem* pItem : pRoom->m_GetItemsOnWall(pOther))
            if (pItem != this && pItem->m_GetWindowNormal() != nullptr)
                neighbours.push_back(pItem);
    }
    return neighbours;
}

// Invalidates this window and then its neighbours, one step out and no further. The qualified base
// call matters: through the override, two windows on adjoining walls would invalidate each other
// without end.
void CRoomItemWindowNormal::m_InvalidateDrawing()
{
    CRoomItem::m_InvalidateDrawing();
    // Not through their own override: only the window's corners changed.
    for (CRoomItem* pNeighbour : m_GetDrawingNeighbours())
        pNeighbour->CRoomItem::m_InvalidateDrawing();
}

// With m_GetOpeningEnd this spans 10 units either side of the wall position, whatever the window's
// width: position 1500 gives 1490 to 1510. The sum is made in 64 bits and clamped, so a position
// near the limit of int32_t cannot overflow.
int32_t CRoomItemWindowNormal::m_GetOpeningStart() const
{
    return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(m_nWallPos) - 10, INT32_MIN));
}

int32_t CRoomItemWindowNormal::m_GetOpeningEnd() const
{
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(m_nWallPos) + 10, INT32_MAX));
}

// Tells whether the window reaches the far end of its wall, tested first along the wall itself and
// then along its outer line. The near end is not examined. Without a normal wall the answer is
// false.
bool CRoomItemWindowNormal::m_RunsPastWallEnd() const
{
    const CNormalWall* pNormal = m_pWall != nullptr ? m_pWall->m_GetNormalWall() : nullptr;
    if (pNormal == nullptr)
        return false;
    // On a wall 4000 long, a window 1000 wide at position 3499 ends at 3999 and counts as past the
    // end; at 3498 it ends at 3998 and goes on to the outer test.
    const int64_t nEnd = static_cast<int64_t>(m_nWallPos) + m_nWidth / 2;
    if (nEnd >= static_cast<int64_t>(m_pWall->m_GetLength()) - 1)
        return true;
    // Short of the inner end: the window may still reach the outer one.
    const CLine outer(pNormal->m_GetOuterStart(), pNormal->m_GetOuterEnd());
    const CMPoint pt = m_pWall->m_GetPointAt(static_cast<int>(nEnd));
    return outer.m_GetDistanceAlong(pt) > outer.m_vDir.m_GetLength() - 10;
}

// Needs a wall, as m_pWall is used unchecked. m_LayOutOwnValues calls it once it has obtained the
// curves from that wall.
Quorin::LayoutWindowNormalCurved CRoomItemWindowNormal::m_MakeCurvedLayout(const CCurves& curves, int32_t T) const
{
    return Quorin::LayoutWindowNormalCurved(m_pWall, m_nWallPos, m_nWidth, T, m_pWall->m_GetLength(), curves,
                                            m_pWall->m_GetPointAt(m_nWallPos));
}

// ---- skylight ----

CRoomItemWindowSkylight::CRoomItemWindowSkylight(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                                 Quorin::ItemMetaDraw* pItemMetaDraw,
                                                 Quorin::EPCWindowGlazingCount* pGlazingCount,
                                                 Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 4, pEditor, nullptr, 0, pGlazingCount, pItemMetaDraw, pDescription, 0)
    , CRoomItemWindow(pWall)
{
}

CRoomItemWindowSkylight::~CRoomItemWindowSkylight() = default;

// ---- the opening each kind holds ----

void CRoomItemWindowNormal::m_LayOutOwnValues()
{
    m_SetDisplayDepth(-1);
    const int32_t T = m_GetThicknessHere();
    // The curved layout needs a wall marked curved, a normal wall behind it and its curves. If one
    // of these is absent, the window falls through to the straight layout, which is then given a
    // null m_pWall for a window without a wall.
    const CNormalWall* pNormal = m_pWall != nullptr && m_pWall->m_IsCurved() ? m_pWall->m_GetNormalWall() : nullptr;
    if (const CCurves* pCurves = pNormal != nullptr ? pNormal->m_GetCurves() : nullptr) {
        const Quorin::LayoutWindowNormalCurved layout = m_MakeCurvedLayout(*pCurves, T);
        m_SetGapStart(layout.m_nStart);
        m_SetGapLength(layout.m_nWidth);
        return;
    }
    const Quorin::LayoutWindowNormalStraight layout(m_pWall, m_nWallPos, m_nWidth, T, m_GetExternalThickness(),
                                                    m_RunsPastWallEnd());
    m_SetGapStart(layout.m_nStart);
    m_SetGapLength(layout.m_nWidth);
}

// Sets the display depth alone; the gap start and length are left as they were.
void CRoomItemWindowSkylight::m_LayOutOwnValues()
{
    m_SetDisplayDepth(-1);
}
