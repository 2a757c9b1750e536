// The angled and the square bay: bays whose walls, area and added wall
// length follow the general bay rules of the window base.

#include "items/RoomItemWindow.h"

#include "items/ItemSize.h"
#include "model/Wall.h"

#include <algorithm>

// ---- angled bay ----

CRoomItemWindowAngledBay::CRoomItemWindowAngledBay(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                                   Quorin::ItemMetaDraw* pItemMetaDraw,
                                                   Quorin::EPCWindowGlazingCount* pGlazingCount,
                                                   Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 2, pEditor, new Quorin::ItemSizeDefault(), 0, pGlazingCount, pItemMetaDraw, pDescription, 0)
    , CRoomItemWindow(pWall)
{
}

CRoomItemWindowAngledBay::~CRoomItemWindowAngledBay() = default;

// Builds the layout afresh from the bay's current position, width, depth and thicknesses. Both
// m_UpdateBayPoints and m_LayOutOwnValues go through here, so the corners and the gap come from
// the same inputs; a new input belongs here, not in either caller.
Quorin::LayoutWindowAngledBay CRoomItemWindowAngledBay::m_MakeLayout() const
{
    return Quorin::LayoutWindowAngledBay(m_nWallPos, m_nWidth, m_nDepth, m_GetThicknessHere(),
                                         m_GetExternalThickness());
}

void CRoomItemWindowAngledBay::m_UpdateBayPoints()
{
    m_SetBayPoints(m_MakeLayout().m_GetLayout());
}

bool CRoomItemWindowAngledBay::m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem)
{
    return m_CreateBayWallsOf(pFactory, pItem);
}

bool CRoomItemWindowAngledBay::m_UpdateItemWalls(CRoomItem* pItem)
{
    return m_UpdateBayWallsOf(pItem);
}

// ---- square bay ----

CRoomItemWindowSquareBay::CRoomItemWindowSquareBay(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                                   Quorin::ItemMetaDraw* pItemMetaDraw,
                                                   Quorin::EPCWindowGlazingCount* pGlazingCount,
                                                   Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 1, pEditor, nullptr, 0, pGlazingCount, pItemMetaDraw, pDescription, 0)
    , CRoomItemWindow(pWall)
{
}

CRoomItemWindowSquareBay::~CRoomItemWindowSquareBay() = default;

// Reads as inside when the bay has no wall. The null test has to stay first, as the right-hand
// side calls through m_pWall.
bool CRoomItemWindowSquareBay::m_IsOutsideHere() const
{
    return m_pWall != nullptr && m_pWall->m_IsOutsideAt(m_nWallPos) != 0;
}

// Holds the width to at least 300 and the depth to at least 250 before laying out: a bay stored as
// 200 by 100 is laid out as 300 by 250. m_LayOutOwnValues applies the same two minimums, so change
// them together.
Quorin::LayoutWindowSquareBay CRoomItemWindowSquareBay::m_MakeLayout() const
{
    return Quorin::LayoutWindowSquareBay(m_nWallPos, std::max(Quorin::BoundWindowLength(m_nWidth), 300),
                                         std::max(Quorin::BoundWindowLength(m_nDepth), 250), m_GetExternalThickness(),
                                         m_IsOutsideHere());
}

void CRoomItemWindowSquareBay::m_UpdateBayPoints()
{
    const Quorin::LayoutWindowSquareBay layout(m_nWallPos, m_nWidth, m_nDepth, m_GetExternalThickness(),
                                               m_IsOutsideHere());
    m_SetBayPoints(layout.m_GetLayout());
}

bool CRoomItemWindowSquareBay::m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem)
{
    return m_CreateBayWallsOf(pFactory, pItem);
}

bool CRoomItemWindowSquareBay::m_UpdateItemWalls(CRoomItem* pItem)
{
    return m_UpdateBayWallsOf(pItem);
}

// ---- the opening each bay holds ----

void CRoomItemWindowAngledBay::m_LayOutOwnValues()
{
    const Quorin::LayoutWindowAngledBay L = m_MakeLayout();
    // The layout's width is used instead of m_nWidth, so the gap fits the bay as it was laid out.
    const int32_t W = L.m_nWidth;
    m_SetBayPoints(L.m_BayPoints);
    m_SetDisplayDepth(L.m_nDepth + 30);
    // The wall position is the bay's middle. With position 2000 and W 1200 the gap starts at 1400
    // and, 1200 long, ends at 2600.
    m_SetGapStart(Quorin::BoundWindowLength(m_nWallPos) - W / 2);
    m_SetGapLength(W);
}

void CRoomItemWindowSquareBay::m_LayOutOwnValues()
{
    const int32_t D = std::max(Quorin::BoundWindowLength(m_nDepth), 250);
    const int32_t W = std::max(Quorin::BoundWindowLength(m_nWidth), 300);
    const int32_t E = m_GetExternalThickness();
    // Half the external thickness comes off the depth: D 600 and E 300 give 450.
    m_SetDisplayDepth(D - E / 2);
    // The gap is narrowed by half the external thickness at each end and stays centred. Position
    // 2000, W 1200 and E 300 give a start of 1550 and a length of 900, so it ends at 2450. The
    // length uses 2 * (E / 2) because E / 2 rounds down: with E 301 each end loses 150, and
    // subtracting E itself would shift the middle.
    m_SetGapStart(E / 2 + Quorin::BoundWindowLength(m_nWallPos) - (W >> 1));
    m_SetGapLength(W - 2 * (E / 2));
    m_UpdateBayPoints();
}
