// The pictures of a normal window and a skylight in their display lists: on
// the plan and in the wall.

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "items/RoomItemWindow.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kPenSolid = 0;
constexpr int kPenDashed = 1;
constexpr int kPenDotted = 2;

// The curve of a curved wall; none for a straight one.
const CCurves* CurvesOf(const CWall* pWall)
{
    if (pWall == nullptr || !pWall->m_IsCurved())
        return nullptr;
    const CNormalWall* pNormal = pWall->m_GetNormalWall();
    // Null also when a curved wall has no normal wall behind it; the callers then draw the window
    // as on a straight wall.
    return pNormal != nullptr ? pNormal->m_GetCurves() : nullptr;
}

// Whether the window stands on its floor's perimeter, which is built when
// the floor has none.
bool IsOnFloorPerimeter(const CRoomItem& item, CZORMapping* pMapping)
{
    // An item without a room, or whose room has no floor, counts as not on the perimeter.
    CRoom* pRoom = item.m_GetRoom();
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return false;
    // Asking the question can change the floor, as a missing perimeter is built here. It is
    // fetched again afterwards and tested, because the old pointer was null.
    if (pFloor->m_GetPerimeter() == nullptr)
        pFloor->m_RebuildPerimeter(pMapping, 1);
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
    return pPerimeter != nullptr && pPerimeter->m_ContainsItem(item);
}

// The end of a leader line from the point towards the other, shortened by
// the amount so that it stops short of the label there.
CMPoint LeaderEnd(const CMPoint& ptFrom, const CMPoint& ptTo, int32_t nShorter)
{
    // Keeps the direction and takes the amount off the length: a leader of 500 shortened by 40
    // ends 460 from its start.
    const CMVector v = ptTo - ptFrom;
    return ptFrom + CMVector(v, v.m_GetLength() - nShorter);
}

} // namespace

// The perimeter's question for the window's picture above.
bool CPerimeter::m_ContainsItem(const CRoomItem& item) const
{
    // Finds the section of the wall at the item's position first, then looks for a perimeter wall
    // that holds it. A missing wall, chain or section gives false.
    const CWall* pWall = item.m_GetWall();
    const CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    const CWallSection* pSection = pChain != nullptr ? pChain->m_GetSectionAt(item.m_GetWallPos()) : nullptr;
    if (pSection == nullptr)
        return false;
    // The index alone does not identify a section, so the wall is passed along with it.
    return std::any_of(m_Walls.begin(), m_Walls.end(),
                       [&](const auto& p) { return p->m_HoldsSection(pWall, pSection->m_GetIndex()); });
}

void CRoomItemWindowNormal::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    const int32_t T = m_GetThicknessHere();

    // A curved wall has its own layout with its own transform. Everything in this branch is drawn
    // with lt, not with the item's t.
    if (const CCurves* pCurves = CurvesOf(m_pWall)) {
        const Quorin::LayoutWindowNormalCurved layout = m_MakeCurvedLayout(*pCurves, T);
        // The list has already been begun at this point, so a window that is not visible adds no
        // shapes or handles to it.
        if (!layout.m_bVisible)
            return;
        const CDrawTransform& lt = layout.m_Transform;
        m_UsePen(*pList, kPenSolid, kBlack);
        m_UseFill(*pList, kWhite);
        pList->m_AddPolygon(lt, layout.m_Band);
        // The glass is only outlined, so the white of the band beneath it stays as it was painted.
        m_NoFill(*pList);
        pList->m_AddPolygon(lt, layout.m_Glass);
        // Equal points mean there is no jamb to draw at that end; the test avoids a line of no
        // length.
        if (layout.m_ptJambStartIn != layout.m_ptJambStartOut)
            pList->m_AddLine(lt, layout.m_ptJambStartIn, layout.m_ptJambStartOut);
        if (layout.m_ptJambEndIn != layout.m_ptJambEndOut)
            pList->m_AddLine(lt, layout.m_ptJambEndIn, layout.m_ptJambEndOut);
        pList->m_AddHandle(lt, layout.m_ptFirst, 0);
        pList->m_AddHandle(lt, layout.m_ptLast, 1);
        return;
    }

    const Quorin::LayoutWindowNormalStraight layout(m_pWall, m_nWallPos, m_nWidth, T, m_GetExternalThickness(),
                                                    m_RunsPastWallEnd());
    const int32_t W = layout.m_nWidth;
    m_UsePen(*pList, kPenSolid, kBlack);
    m_UseFill(*pList, kWhite);
    pList->m_AddPolygon(t, layout.m_Outline);
    // The layout marks an end without a block by a null rectangle, and each end is tested
    // separately.
    if (!layout.m_rcBlockStart.m_IsRectNull())
        pList->m_AddRect(t, layout.m_rcBlockStart);
    if (!layout.m_rcBlockEnd.m_IsRectNull())
        pList->m_AddRect(t, layout.m_rcBlockEnd);
    pList->m_AddPolygon(t, layout.m_Glass);
    pList->m_AddLine(t, layout.m_ptGlassStart, layout.m_ptGlassEnd);
    // The handles use the layout's width, not the item's, so that they match the shape just drawn.
    pList->m_AddHandle(t, CMPoint(-(W / 2), 0), 0);
    pList->m_AddHandle(t, CMPoint(W / 2, 0), 1);
}

void CRoomItemWindowNormal::m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    const int32_t H = m_GetLabelHeight();
    // Size and glazing labels share this smaller height: 60 for a label height of 90.
    const int32_t S = (2 * H) / 3;
    const int32_t T = m_GetThicknessHere();
    // Only windows in the floor's outside walls are labelled with their size.
    const bool bSizeLabel = m_GetHeight() > 0 && IsOnFloorPerimeter(*this, pContext);
    // The text gives the item's stored width, which can be less than the width drawn below.
    const CString strSize =
        bSizeLabel ? Text::m_Metres2String(m_nWidth) + L" x " + Text::m_Metres2String(m_GetHeight()) : CString();

    if (const CCurves* pCurves = CurvesOf(m_pWall)) {
        const Quorin::LayoutWindowNormalCurved layout = m_MakeCurvedLayout(*pCurves, T);
        if (!layout.m_bVisible)
            return;
        const CDrawTransform& lt = layout.m_Transform;
        m_UsePen(*pList, kPenSolid, kBlack);
        m_UseFill(*pList, kWhite);
        pList->m_AddPolygon(lt, layout.m_Band);
        const CMPoint ptWall = m_pWall->m_GetPointAt(m_nWallPos);
        if (bSizeLabel) {
            // The size label stands 500 from the wall on the negative side of its normal, while
            // the glazing label uses the positive side, so the two keep apart. The leader stops a
            // third of the label height short of the text.
            const CMPoint ptLabel = ptWall + m_pWall->m_GetNormal(-500);
            pList->m_AddLine(lt, ptWall, LeaderEnd(ptWall, ptLabel, H / 3));
            m_AddLabel(*pList, lt, ptLabel, strSize, S);
        }
        m_AddGlazingLabel(*pList, lt, ptWall + m_pWall->m_GetNormal(T / 4), S);
        return;
    }

    // Windows narrower than 300 are drawn 300 wide.
    const int32_t W = std::max(Quorin::BoundWindowLength(m_nWidth), 300);
    // Taking W - W / 2 for the right side keeps an odd width whole: 901 runs from -450 to 451. For
    // T = 300 the top is at -(200 + 150) = -350, and the bottom lies on the wall line.
    const CMRect rc(-(W / 2), -((2 * T) / 3 + T / 2), W - W / 2, 0);
    m_UsePen(*pList, kPenDotted, kBlack);
    m_UseFill(*pList, kWhite);
    pList->m_AddRect(t, rc);
    if (bSizeLabel) {
        const CMPoint ptFrom(0, rc.top);
        // The leader slants from the middle of the top edge to a point 200 across and 500 further
        // out: (200, -850) when the top is at -350.
        const CMPoint ptLabel(200, rc.top - 500);
        pList->m_AddLine(t, ptFrom, LeaderEnd(ptFrom, ptLabel, H / 3));
        m_AddLabel(*pList, t, ptLabel, strSize, S);
    }
    // Moved a quarter of the thickness off the rectangle's centre, towards its top edge.
    m_AddGlazingLabel(*pList, t, rc.m_CenterPoint() + CMVector(0, -(T / 4)), S);
}

// The rectangle both skylight pictures share. It reaches from the wall line towards positive y, by
// the stored width and depth without limits. The dashed pen and white fill stay set for the
// caller.
void CRoomItemWindowSkylight::m_DrawRoof(CMetaDraw& list, const CDrawTransform& t) const
{
    const int32_t W = m_nWidth;
    m_UsePen(list, kPenDashed, kBlack);
    m_UseFill(list, kWhite);
    list.m_AddRect(t, CMRect(-(W / 2), 0, W - W / 2, m_nDepth));
}

void CRoomItemWindowSkylight::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    m_DrawRoof(*pList, t);
    m_UsePen(*pList, kPenSolid, kBlack);
    pList->m_AddHandle(t, CMPoint(-(m_nWidth / 2), 0), 0);
    pList->m_AddHandle(t, CMPoint(m_nWidth / 2, 0), 1);
    // The depth handle is on the positive side, where the roof rectangle ends.
    pList->m_AddHandle(t, CMPoint(0, m_nDepth), 2);
}

void CRoomItemWindowSkylight::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    m_DrawRoof(*pList, t);
    m_UsePen(*pList, kPenDotted, kBlack);
    const int32_t W = m_nWidth;
    // Builds the same rectangle as m_DrawRoof to find its centre; the two must change together.
    m_AddGlazingLabel(*pList, t, CMRect(-(W / 2), 0, W - W / 2, m_nDepth).m_CenterPoint(), m_GetLabelHeight());
}
