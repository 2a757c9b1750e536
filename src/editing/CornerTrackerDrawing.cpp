// The corner tracker over the plan: the two walls at the corner as coloured
// bands with their lengths, the snap line, and the warning on walls that no
// longer match their typed size.

#include "editing/CornerTracker.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "editing/WallWarning.h"
#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/ZORData.h"

#include <cstdlib>

namespace {

constexpr int kWhite = 0xFFFFFF;
// The corner handles over the plan layer.
constexpr int kHandleGrey = 0xC0C0C0;
// Band colours tell a nearly diagonal wall within this many pixels.
constexpr int kDiagonalPixels = 3;

// Left and top edges count as inside, right and bottom do not.
bool Contains(const CRect& rc, const CPoint& pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// Writes the wall's length at its middle, unless an end of the wall falls inside the label box.
// For a box 30 pixels wide, a level wall 28 pixels long has its ends 14 from the middle and gets
// no label, while one of 40 pixels does. Without an interface the length is shown in feet.
void DrawLengthLabel(CZORDrawing& drawing, CZORMapping& mapping, CZORInterface* pInterface, const CMPoint& a,
                     const CMPoint& b)
{
    const CPoint ptMid = mapping.m_WorldToScreen(CLine(a, b).m_GetMidPoint());
    const int w = CZORInterface::m_ScaleUI(30);
    const int h = CZORInterface::m_ScaleUI(12);
    const CRect rcBox(ptMid.x - w / 2, ptMid.y - h / 2, ptMid.x + w / 2, ptMid.y + h / 2);
    if (Contains(rcBox, mapping.m_WorldToScreen(a)) || Contains(rcBox, mapping.m_WorldToScreen(b)))
        return;
    DrawNumberLabel(drawing, nullptr, (b - a).m_GetLength(), rcBox, 4, 0, -1.0f, false,
                    pInterface != nullptr && pInterface->m_IsMetric() ? Quorin::Units::Metres : Quorin::Units::Feet);
}

} // namespace

// Draws nothing itself: it works out the bands, their colours and m_bCollinear, which m_Draw then
// paints. It has to run again after the corner or the mapping changes, or m_Draw shows the bands
// at their old place.
void CCornerTracker::m_DrawExtras(CZORDrawing& /*drawing*/, CZORMapping* pMapping, bool /*bFlag*/,
                                  CZORInterface* pInterface)
{
    if (m_pWall == nullptr || pMapping == nullptr)
        return;
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    // Without plan data, thicknesses of 100 and 250 stand in.
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : 100;
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : 250;
    const int nFlags = m_GetOutOfScaleFlags();
    // The same bits decide in m_Draw which walls get the warning.
    if (nFlags & 1)
        m_pWall->m_GetPrevWall()->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
    if (nFlags & (1 << 8))
        m_pWall->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);

    CMVector n1;
    CMVector n2;
    n1.m_MakePerpendicular(m_ptCorner - m_ptPrevFar, nInternal);
    n2.m_MakePerpendicular(m_ptWallFar - m_ptCorner, nInternal);
    m_bCollinear = n1.m_IsSameDirection(n2);
    const CLine l1 = CLine(m_ptPrevFar, m_ptCorner) + n1;
    const CLine l2 = CLine(m_ptCorner, m_ptWallFar) + n2;
    // Both bands share this point, so they meet in a mitred joint. On a straight corner the two
    // inner lines coincide and have no single crossing, so the end of the first is used.
    const CMPoint ptInner = m_bCollinear ? l1.m_GetEndPoint() : l1.m_Intersection(l2);
    auto screen = [pMapping](const CMPoint& pt) { return pMapping->m_WorldToScreen(pt); };
    // Each band runs along its inner edge and back along the wall line. m_Draw relies on this
    // order: points 1 and 2 of the first band are the two ends of the joint.
    m_Bands[0] = {screen(m_ptPrevFar + n1), screen(ptInner), screen(m_ptCorner), screen(m_ptPrevFar)};
    m_Bands[1] = {screen(ptInner), screen(m_ptWallFar + n2), screen(m_ptWallFar), screen(m_ptCorner)};
    // Converted to plan units so that the tolerance stays 3 pixels on screen at any zoom.
    const int nPixels = pMapping->m_ScreenToWorldLength(kDiagonalPixels);
    m_nBandColours[0] = m_GetBandColour(m_ptPrevFar, m_ptCorner, m_bCollinear, nPixels);
    m_nBandColours[1] = m_GetBandColour(m_ptCorner, m_ptWallFar, m_bCollinear, nPixels);
}

void CCornerTracker::m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool /*bFlag*/, CZORInterface* pInterface)
{
    if (m_pWall == nullptr || pMapping == nullptr)
        return;
    // The green line appears only if snapping moved the corner off its raw position and a wall was
    // recorded as the cause.
    if (m_ptCorner != m_ptRawCorner && m_pSnapWall != nullptr) {
        drawing.m_SetPenColourWidth(kGreen, 2);
        drawing.m_Line(pMapping->m_WorldToScreen(m_pSnapWall->m_GetStart()), pMapping->m_WorldToScreen(m_ptCorner));
    }
    for (size_t i = 0; i < m_Bands.size(); ++i) {
        drawing.m_SetPenColour(m_nBandColours[i]);
        drawing.m_SetBrushColour(m_nBandColours[i]);
        drawing.m_PolygonPoints(m_Bands[i].data(), static_cast<int>(m_Bands[i].size()), true);
    }
    // Two bands in one straight line would look like a single wall, so the joint at the corner is
    // marked in white.
    if (m_bCollinear) {
        drawing.m_SetPenColourWidth(kWhite, 2);
        drawing.m_Line(m_Bands[0][1], m_Bands[0][2]);
    }
    DrawLengthLabel(drawing, *pMapping, pInterface, m_ptPrevFar, m_ptCorner);
    DrawLengthLabel(drawing, *pMapping, pInterface, m_ptCorner, m_ptWallFar);
    const int nFlags = m_GetOutOfScaleFlags();
    if (nFlags & 1)
        Quorin::DrawInvalidSizeWarning(drawing, *pMapping, *m_pWall->m_GetPrevWall());
    if (nFlags & (1 << 8))
        Quorin::DrawInvalidSizeWarning(drawing, *pMapping, *m_pWall);
}

void CCornerTracker::m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                 RedrawFlags& layer)
{
    // The base layer goes first, so that the two walls and the handles lie on top of it.
    CTracker::m_DrawLayer(pInterface, drawing, pMeasurer, layer);
    if (m_pWall == nullptr || pInterface == nullptr)
        return;
    CZORMapping* pMapping = pInterface->m_GetMapping();
    CZORData* pData = pInterface->m_GetData();
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    // W's colour is used for both walls, as outline and as fill.
    const int nColour = Quorin::WallLayerColour(pData, m_pWall);
    pPrev->m_DrawInColour(drawing, pMapping, nColour, nColour);
    m_pWall->m_DrawInColour(drawing, pMapping, nColour, nColour);
    // Handles are as wide as an internal wall on screen; the size is 0 without a mapping or plan
    // data.
    const int nSize = pMapping != nullptr && pData != nullptr
                          ? pMapping->m_WorldToScreenLength(pData->m_GetInternalWallThickness())
                          : 0;
    // A corner belongs to the wall that starts there, so the next wall is needed for the handle at
    // W's end.
    for (CWall* pWall : {static_cast<CWall*>(pPrev), static_cast<CWall*>(m_pWall),
                         static_cast<CWall*>(m_pWall->m_GetNextWall())})
        pWall->m_DrawCornerDot(pInterface, drawing, kHandleGrey, nSize);
}
