// The wall tracker over the plan: the moving part as a band between its
// guides, the stretched neighbours with their lengths, the snap, the Ctrl
// hint and the warnings on neighbours that no longer match their typed size.

#include "editing/WallTracker.h"

#include "app/ZORBaseApp.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "drawing/MessageBox.h"
#include "editing/WallEditor.h"
#include "editing/WallWarning.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/ZORData.h"

#include <vector>

namespace {

// Colours are packed as 0x00BBGGRR, so red sits in the low byte: 0x0000FF is red and 0xFF0000 is
// blue.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kGrey = 0x808080;
constexpr int kHintGrey = 0xC0C0C0;
// Lengths are drawn on parts longer than this many pixels.
constexpr int kLabelPixels = 4;
// The hint shows this long after the press, this far off the wall.
constexpr uint64_t kHintMilliseconds = 2000;
constexpr int kHintPixels = 60;
constexpr int kHintPixelsVertical = 80;

const wchar_t* const kCtrlHint = L"Hold Ctrl before\r\nclicking to drag\r\nwalls independently";

// Measures on the screen rather than in the plan, so zooming out drops the labels of short parts.
// A part of exactly 4 pixels gets no label.
bool IsLongerThanPixels(const CZORMapping& mapping, const CMPoint& a, const CMPoint& b)
{
    return mapping.m_WorldToScreenLength((b - a).m_GetLength()) > kLabelPixels;
}

// Takes plan points and maps them to pixels. The points must follow the outline in order, or the
// shape crosses itself. Pen and brush are whatever the caller set last.
void FillPolygon(CZORDrawing& drawing, const CZORMapping& mapping, const std::vector<CMPoint>& points)
{
    std::vector<CPoint> screen;
    screen.reserve(points.size());
    for (const CMPoint& pt : points)
        screen.push_back(mapping.m_WorldToScreen(pt));
    drawing.m_PolygonPoints(screen.data(), static_cast<int>(screen.size()), true);
}

// Parallel lines have no intersection, so that case gives back ptOtherwise. The callers pass the
// outer corner shifted by the wall thickness, which closes the band with a plain offset end.
CMPoint Meet(const CLine& line, const CLine& guide, const CMPoint& ptOtherwise)
{
    return line.m_IsParallel(guide) ? ptOtherwise : line.m_Intersection(guide);
}

} // namespace

// m_Draw and m_DrawExtras both ask this first, so they take the same branch. The cast makes it
// false for a partner, which therefore draws as a band from the outset. The wall must also have no
// drag range, and the line must keep its starting point and direction; its length is not compared.
bool CWallTracker::m_IsUntouched() const
{
    const Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pWall);
    return dynamic_cast<const Quorin::WallTrackerMain*>(this) != nullptr &&
           (pEditor == nullptr || !pEditor->m_HasDragRange()) &&
           m_lineCurrent.m_ptStart == m_lineStart.m_ptStart && m_lineCurrent.m_vDir == m_lineStart.m_vDir;
}

void CWallTracker::m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool /*bFlag*/,
                                CZORInterface* pInterface)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pMapping == nullptr || pData == nullptr)
        return;
    if (m_IsUntouched()) {
        m_pWall->m_CalcLabelPosition(pMapping);
        return;
    }
    const int nInternal = pData->m_GetInternalWallThickness();
    const int nExternal = pData->m_GetExternalWallThickness();
    // The recursion stops after one level, because WallTrackerOther inherits the m_GetPartner that
    // returns null.
    if (CWallTracker* pPartner = m_GetPartner())
        pPartner->m_DrawExtras(drawing, pMapping, false, pInterface);
    if (m_pSnapWall != nullptr && !m_bCornerSnap)
        m_pSnapWall->m_CalcLabelPosition(pMapping);
    // The low byte speaks for the previous wall and the next byte for the following one: 0x001
    // selects only the previous wall, 0x100 only the next, 0x101 both. m_Draw tests the same bits
    // before it draws the warnings, which point at these walls' size label rectangles.
    const int nFlags = m_GetOutOfScaleFlags();
    if (!m_bStarted)
        m_pWall->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
    if (nFlags & 1)
        m_pPrevWall->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
    if (nFlags & (1 << 8))
        m_pNextWall->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
}

// Paints from back to front: the partner, the snap guides, this wall's band, the hint, then the
// stretched neighbours and their warnings. Until the drag has started only the band and the wall's
// own length label follow the snap, and the rest is skipped.
void CWallTracker::m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface)
{
    if (pMapping == nullptr)
        return;
    if (m_IsUntouched()) {
        m_pWall->m_DrawInColour(drawing, pMapping, kRed, kRed);
        return;
    }
    if (CWallTracker* pPartner = m_GetPartner())
        pPartner->m_Draw(drawing, pMapping, bFlag, pInterface);
    const int nFlags = m_GetOutOfScaleFlags();
    m_DrawSnap(drawing, *pMapping);
    // One mismatched neighbour is enough to turn the whole band grey, and the neighbour parts
    // below use the same test.
    m_DrawBand(drawing, *pMapping, pInterface, nFlags != 0 ? kGrey : kBlue);
    if (!m_bStarted) {
        m_pWall->m_DrawLengthLabel(drawing, pInterface, pMapping, nullptr);
        return;
    }
    if (auto* pMain = dynamic_cast<Quorin::WallTrackerMain*>(this); pMain != nullptr && pMain->m_ShowsHint(pInterface))
        m_DrawHint(drawing, *pMapping);
    // The new parts of V and N, between the guides and the moved band.
    const CLine inner = m_lineCurrent + m_vThickness;
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    const CMPoint ptEnd = m_lineCurrent.m_GetEndPoint();
    const CMPoint ptStartInner = Meet(inner, m_lineStartGuideInner, ptStart + m_vThickness);
    // The labels and the hint left their own colours behind.
    drawing.m_SetPenColour(0);
    drawing.m_SetBrushColour(nFlags != 0 ? kGrey : kBlue);
    const CMPoint ptEndInner = Meet(inner, m_lineEndGuideInner, ptEnd + m_vThickness);
    const CMPoint ptGuideEnd = m_lineEndGuide.m_GetEndPoint();
    // Both quadrilaterals go round their outline. The start guide runs from its far end towards
    // the band and the end guide runs away from it, so the fixed corners are the start point of
    // the one and the end point of the other.
    FillPolygon(drawing, *pMapping, {m_lineStartGuideInner.m_ptStart, ptStartInner, ptStart, m_lineStartGuide.m_ptStart});
    FillPolygon(drawing, *pMapping, {ptEnd, ptEndInner, m_lineEndGuideInner.m_GetEndPoint(), ptGuideEnd});
    if (IsLongerThanPixels(*pMapping, m_lineStartGuide.m_ptStart, ptStart))
        m_DrawSegmentLength(drawing, *pMapping, pInterface, m_lineStartGuide.m_ptStart, ptStart);
    if (IsLongerThanPixels(*pMapping, ptEnd, ptGuideEnd))
        m_DrawSegmentLength(drawing, *pMapping, pInterface, ptEnd, ptGuideEnd);
    if (nFlags & 1)
        Quorin::DrawInvalidSizeWarning(drawing, *pMapping, *m_pPrevWall);
    if (nFlags & (1 << 8))
        Quorin::DrawInvalidSizeWarning(drawing, *pMapping, *m_pNextWall);
}

// An ordinary snap lets the snap wall draw its own guide. A corner snap draws a green line from
// that wall's start to the dragged line's start, and may add a guide from the wall before it.
void CWallTracker::m_DrawSnap(CZORDrawing& drawing, CZORMapping& mapping)
{
    if (m_pSnapWall == nullptr)
        return;
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    if (!m_bCornerSnap) {
        m_pSnapWall->m_DrawSnapGuide(drawing, ptStart);
        return;
    }
    drawing.m_SetPenColourWidth(kGreen, 2);
    drawing.m_Line(mapping.m_WorldToScreen(m_pSnapWall->m_GetStart()), mapping.m_WorldToScreen(ptStart));
    const CNormalWall* pChain = m_pSnapWall->m_GetNormalWall();
    CNormalWall* pBefore = pChain != nullptr ? pChain->m_GetPrevWall() : nullptr;
    // The extra guide is left out for walls that border the dragged wall or its partner, since
    // those are being stretched by this same drag, and for walls not parallel to the line.
    if (pBefore != nullptr && pBefore != m_pPrevWall && pBefore != m_pNextWall && !m_IsPartnerNeighbour(pBefore) &&
        pBefore->m_GetLine().m_IsParallel(m_lineCurrent))
        pBefore->m_DrawSnapGuide(drawing, ptStart);
}

// The outer edge is the current line itself. The inner edge is that line shifted by the thickness
// and cut where it meets the inner guides, so the ends follow slanted neighbours.
void CWallTracker::m_DrawBand(CZORDrawing& drawing, CZORMapping& mapping, CZORInterface* pInterface, int nBrush)
{
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    const CMPoint ptEnd = m_lineCurrent.m_GetEndPoint();
    const CLine inner = m_lineCurrent + m_vThickness;
    drawing.m_SetPenColour(0);
    drawing.m_SetBrushColour(nBrush);
    FillPolygon(drawing, mapping,
                {ptStart, ptEnd, Meet(inner, m_lineEndGuideInner, ptEnd + m_vThickness),
                 Meet(inner, m_lineStartGuideInner, ptStart + m_vThickness)});
    if (IsLongerThanPixels(mapping, ptStart, ptEnd))
        m_DrawSegmentLength(drawing, mapping, pInterface, ptStart, ptEnd);
}

void CWallTracker::m_DrawSegmentLength(CZORDrawing& drawing, CZORMapping& mapping, CZORInterface* pInterface,
                                       const CMPoint& a, const CMPoint& b)
{
    const CPoint ptMid = mapping.m_WorldToScreen(CLine(a, b).m_GetMidPoint());
    const int w = CZORInterface::m_ScaleUI(30);
    const int h = CZORInterface::m_ScaleUI(12);
    // The right and bottom edges are built from left plus width and top plus height, so halving an
    // odd size loses no pixel: a width of 45 runs from 22 left of the middle to 23 right of it.
    CRect rcBox(ptMid.x - w / 2, ptMid.y - h / 2, ptMid.x - w / 2 + w, ptMid.y - h / 2 + h);
    // Keeps the label inside the drawing area when the middle of the part is scrolled out of view.
    // Without an interface the box stays put and the length is written in feet.
    if (pInterface != nullptr)
        rcBox = MoveRectInside(rcBox, pInterface->m_GetDrawingArea());
    const Quorin::Units units =
        pInterface != nullptr && pInterface->m_IsMetric() ? Quorin::Units::Metres : Quorin::Units::Feet;
    DrawLabel(drawing, nullptr, Text::m_Length2String((b - a).m_GetLength(), units, false), rcBox, 4, 0, -1.0f,
              false);
}

// The base layer goes first so that the dragged wall is filled on top of it. Without an interface
// there is no mapping or floor to ask for, and only the base layer is drawn.
void CWallTracker::m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                               RedrawFlags& layer)
{
    CTracker::m_DrawLayer(pInterface, drawing, pMeasurer, layer);
    if (pInterface == nullptr)
        return;
    const int nColour = Quorin::WallLayerColour(pInterface->m_GetData(), m_pWall);
    m_pWall->m_DrawInColour(drawing, pInterface->m_GetMapping(), nColour, nColour);
}

namespace Quorin {

// The tests run in order: pApp is non-null only when pInterface is, which is what allows the later
// calls on pInterface. The limit is exclusive, so 1999 ms after the press still shows the hint and
// 2000 does not.
bool WallTrackerMain::m_ShowsHint(CZORInterface* pInterface) const
{
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    return m_pPartner != nullptr && pApp != nullptr && !pInterface->m_UseDockedMenus() &&
           pApp->m_GetTickCount() - m_dwPressTime < kHintMilliseconds;
}

void WallTrackerMain::m_DrawHint(CZORDrawing& drawing, CZORMapping& mapping)
{
    // The pixel distance is turned into a plan length at the current zoom, so the hint keeps the
    // same gap on screen. It is measured from the last pointer position, at right angles to the
    // wall.
    const int nPixels = m_lineCurrent.m_vDir.x == 0 ? kHintPixelsVertical : kHintPixels;
    CMVector vAway;
    vAway.m_MakePerpendicular(m_lineCurrent.m_vDir, mapping.m_ScreenToWorldLength(nPixels));
    const CPoint ptAnchor = mapping.m_WorldToScreen(m_ptLastPointer + vAway);
    DrawMessageBox(drawing, CString(kCtrlHint), ptAnchor, CPoint(-1, -1), kHintGrey, kMessagePointerDot, -1.0f);
}

bool WallTrackerMain::m_IsPartnerNeighbour(const CWall* pWall) const
{
    if (m_pPartner == nullptr || pWall == nullptr)
        return false;
    const CNormalWall* pPartnerWall = m_pPartner->m_GetWall();
    return pWall == pPartnerWall->m_GetPrevWall() || pWall == pPartnerWall->m_GetNextWall();
}

} // namespace Quorin
