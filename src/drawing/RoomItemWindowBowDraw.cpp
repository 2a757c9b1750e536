// The bow window's pictures in its display lists: on the plan and in the
// wall.

#include "drawing/MetaDraw.h"
#include "items/RoomItemWindow.h"

#include <cstdint>

namespace {

constexpr int kBlack = 0x000000;

// Drawn in the fill colour of the room.
constexpr int kRoomFill = 0x010000;

constexpr int kPenSolid = 0;
constexpr int kPenDotted = 2;
constexpr int kPenNone = 3;

} // namespace

void CRoomItemWindowBow::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    m_DrawLayout(pList, t, m_MakeLayout());
}

// The list must already be begun. The filled area goes in first and the arcs after it, so that the
// fill cannot hide their lines.
void CRoomItemWindowBow::m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t,
                                      const Quorin::LayoutWindowBow& layout)
{
    if (pList == nullptr)
        return;
    const int32_t W = layout.m_nWidth;
    // The glazed area between the inner arc and its chord.
    m_UsePen(*pList, kPenNone, kRoomFill, 1);
    m_UseFill(*pList, kRoomFill);
    pList->m_AddChord(t, layout.m_ptInnerStart, layout.m_ptInnerEnd, layout.m_ptCentre, 0);
    m_UsePen(*pList, kPenSolid, kBlack);
    m_NoFill(*pList);
    pList->m_AddArc(t, layout.m_ptOuterStart, layout.m_ptOuterEnd, layout.m_ptCentre, 0);
    m_UsePen(*pList, kPenSolid, kBlack);
    m_NoFill(*pList);
    pList->m_AddArc(t, layout.m_ptInnerStart, layout.m_ptInnerEnd, layout.m_ptCentre, 0);
    // The gap in the wall.
    m_AddWallGap(*pList, t, layout.m_rcOpening);
    m_AddWindowLine(*pList, t, CMPoint(-(W / 2), 0), CMPoint(W / 2, 0), false);
    pList->m_AddHandle(t, CMPoint(-(W / 2), 0), 0);
    pList->m_AddHandle(t, CMPoint(W / 2, 0), 1);
    // This handle lies on the positive side of the wall line, away from the bow: at y = 100 for an
    // external thickness of 300.
    pList->m_AddHandle(t, CMPoint(0, m_GetExternalThickness() / 3), 2);
}

// Draws the same shapes as the plan with dotted arcs, and has labels instead of handles.
void CRoomItemWindowBow::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CDrawTransform t;
    if (!m_BeginDrawing(pList, t))
        return;
    const Quorin::LayoutWindowBow layout = m_MakeLayout();
    const int32_t H = m_GetLabelHeight();
    const int32_t W = layout.m_nWidth;

    m_UsePen(*pList, kPenDotted, kBlack);
    m_NoFill(*pList);
    pList->m_AddArc(t, layout.m_ptOuterStart, layout.m_ptOuterEnd, layout.m_ptCentre, 0);
    m_UsePen(*pList, kPenNone, kRoomFill, 1);
    m_UseFill(*pList, kRoomFill);
    // The inner arc is added after this fill, since the two share the same curve and the fill
    // would cover half of its line.
    pList->m_AddChord(t, layout.m_ptInnerStart, layout.m_ptInnerEnd, layout.m_ptCentre, 0);
    m_UsePen(*pList, kPenDotted, kBlack);
    m_NoFill(*pList);
    pList->m_AddArc(t, layout.m_ptInnerStart, layout.m_ptInnerEnd, layout.m_ptCentre, 0);
    m_AddWallGap(*pList, t, layout.m_rcOpening);
    m_AddWindowLine(*pList, t, CMPoint(-(W / 2), 0), CMPoint(W / 2, 0), false);
    m_AddGlazingLabel(*pList, t, layout.m_rcOpening.m_CenterPoint() + CMVector(0, -H), H);
    // Clears the bow and its wall: a depth of 500, a thickness of 300 and a label height of 100
    // give y = -950.
    m_AddWallLengthLabel(*pList, t, CMPoint(0, -layout.m_nDepth - m_GetThicknessHere() - (3 * H) / 2), H);
}
