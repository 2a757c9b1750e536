// The drawing members of walls and extra walls, and the marks drawn on
// walls: they live with the drawing so that the plan model keeps to its
// geometry.

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "model/ExtraWall.h"
#include "model/InstanceData.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/WallExtender.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Colours are packed with red in the low byte and blue in the high one, so 0x0000C0 is a dark red
// and 0x0000FF a full red.
constexpr int kWarningColour = 0x0000C0;
constexpr int kSnapColour = 0x00FF00;
constexpr int kHandleTurnedColour = 0x0000FF;
constexpr int kHandleColour = 0x00FF00;
// The white line that wipes the outline across a straight joint.
constexpr int kJointWidth = 2;
// Curve handles: lengths further apart than this hide the middle handle; a
// middle point nearer the wall's middle than this takes the perpendicular.
constexpr int kHandleLengthTolerance = 9;
// Only gives the perpendicular a direction to hold: m_GetCurveMiddleControl sets the final length
// straight after using it.
constexpr int kMiddleHandleFallback = 500;
constexpr int kMiddleCurvePoint = 7;
// The smallest half-size of a corner dot, in pixels; it takes effect for sizes below 8.
constexpr int kCornerDotMinimum = 3;

// Puts the drawing's pen and brush back as they were when it goes.
class KeepPenAndBrush {
public:
    // Pen and brush are held by value, so what is set on the drawing later does not alter them.
    // Construct this before the first colour change, or the changed colour is what gets put back.
    explicit KeepPenAndBrush(CZORDrawing& drawing)
        : m_drawing(drawing)
        , m_pen(drawing.m_GetPen())
        , m_brush(drawing.m_GetBrush())
    {
    }
    ~KeepPenAndBrush()
    {
        m_drawing.m_SetPen(m_pen.m_GetColour(), m_pen.m_GetWidth(), m_pen.m_GetStyle());
        m_drawing.m_SetBrush(m_brush.m_GetColour(), m_brush.m_GetStyle(), m_brush.m_GetAlpha());
    }
    // A copy would put the same pen and brush back a second time, at the end of its own scope.
    KeepPenAndBrush(const KeepPenAndBrush&) = delete;
    KeepPenAndBrush& operator=(const KeepPenAndBrush&) = delete;

private:
    CZORDrawing& m_drawing;
    CZORDrawItemPen m_pen;
    FillStyle m_brush;
};

// The drawing's own mapping may be null as well, so the caller still has to test the result.
CZORMapping* MappingOr(CZORMapping* pMapping, const CZORDrawing& drawing)
{
    return pMapping != nullptr ? pMapping : drawing.m_GetMapping();
}

// The stretch a tracker is dragging, when the wall's editor holds one.
bool DragRangeOf(const CWall& wall, int& nStart, int& nEnd)
{
    // The two values count only when the result is true; without an extender they are left
    // untouched.
    const Quorin::IWallExtender* pExtender = wall.m_GetExtender();
    return pExtender != nullptr && pExtender->m_GetDragRange(nStart, nEnd);
}

// Layout has to come before drawing. It takes the drawing's own mapping, whichever one the caller
// built the list with.
void DrawList(CMetaDraw& list, CZORDrawing& drawing, int nColour, bool bExtensionView, int nShownPart)
{
    list.m_Layout(drawing.m_GetMapping(), nullptr, false);
    list.m_Draw(drawing, nColour, false, 0, bExtensionView, nShownPart);
}

} // namespace

// ---- marks ----

void DrawCornerDot(CZORDrawing& drawing, const CPoint& pt, int nColour, int nSize)
{
    // The half-size is 5/12 of the size in whole pixels: size 24 gives 10, a dot 20 across, while
    // size 6 gives 2 and is raised to 3.
    const int h = std::max(nSize * 5 / 12, kCornerDotMinimum);
    const CRect rc(pt.x - h, pt.y - h, pt.x + h, pt.y + h);
    if (!drawing.m_IsVisible(rc))
        return;
    drawing.m_SetBrushColour(nColour);
    drawing.m_SetPenColour(nColour);
    drawing.m_Ellipse(rc, true);
}

// Draws one handle as a line from its plan point to a dot at its tip. The result tells whether the
// handle is turned away from its natural direction, which m_DrawCurveHandles uses to decide on the
// middle handle. Pen and brush keep the handle's colours afterwards.
bool DrawCurveHandle(CZORDrawing& drawing, const CMPoint& ptWorld, const CMVector& vHandle, const CMVector& vNatural)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return false;
    CMVector v = vHandle;
    bool bTurned = false;
    bool bStretched = false;
    // A zero handle has no angle to compare, so the natural one is drawn in its place and counts
    // as neither turned nor stretched.
    if (vHandle.m_IsZero()) {
        v = vNatural;
    } else {
        const int nLength = vHandle.m_GetLength();
        const double d = NormaliseAngle(vNatural.m_GetAngle() - vHandle.m_GetAngle());
        // With the natural handle brought to the same length, the gap between the two tips comes
        // from direction alone. A handle 1000 long turned by 0.1 radian has its tip about 100
        // away, so a turn too small for the angle test can still show on the screen.
        const CMVector vScaled(vNatural, nLength);
        bTurned = std::abs(d) > kCurveHandleTurn
                  || pMapping->m_WorldToScreenLength((vScaled - vHandle).m_GetLength()) > kCurveHandleHalfSize;
        // A different length alone recolours the dot but not the line, and it is not part of the
        // result.
        bStretched = pMapping->m_WorldToScreenLength(std::abs(vNatural.m_GetLength() - nLength))
                     >= kCurveHandleHalfSize;
    }
    const CPoint a = pMapping->m_WorldToScreen(ptWorld);
    const CPoint b = pMapping->m_WorldToScreen(ptWorld + v);
    drawing.m_SetPenColour(bTurned ? kHandleTurnedColour : kHandleColour);
    drawing.m_Line(a, b);
    const int nSquareColour = bTurned || bStretched ? kHandleTurnedColour : kHandleColour;
    drawing.m_SetBrushColour(nSquareColour);
    drawing.m_SetPenColour(nSquareColour);
    const int h = kCurveHandleHalfSize;
    drawing.m_Ellipse(CRect(b.x - h, b.y - h, b.x + h, b.y + h), true);
    return bTurned;
}

int ShownBuildingPart(CZORData* pData)
{
    // Without data or a view state the whole house counts as shown, so no part is singled out.
    const ViewState* pView = pData != nullptr ? pData->m_GetViewState() : nullptr;
    return pView != nullptr ? pView->m_GetShownExtension() : ViewState::kWholeHouse;
}

// ---- walls ----

void CWall::m_Draw(CZORDrawing& drawing, CZORMapping* pMapping)
{
    pMapping = MappingOr(pMapping, drawing);
    if (pMapping == nullptr)
        return;
    // The line serves the visibility test only; the shape itself comes from m_DrawCurve or
    // m_DrawOutline. During a drag the dragged stretch replaces it, so the test follows what the
    // tracker shows.
    CLine line = m_GetLine();
    int nDragStart = 0;
    int nDragEnd = 0;
    if (DragRangeOf(*this, nDragStart, nDragEnd))
        line = CLine(m_GetPointAt(nDragStart), m_GetPointAt(nDragEnd));
    if (!drawing.m_IsVisible(m_GetLineScreenRect(pMapping, line)))
        return;

    const CNormalWall* pNormal = m_GetNormalWall();
    // Both branches convert with the drawing's own mapping; pMapping serves the visibility test
    // and the joint line.
    if (pNormal != nullptr && pNormal->m_IsCurved() && pNormal->m_HasCurves())
        m_DrawCurve(drawing, true);
    else
        m_DrawOutline(drawing);

    // Where the wall runs straight on from the previous one the outline
    // across the thickness is wiped out, so the two read as one wall.
    const CNormalWall* pPrev = pNormal != nullptr ? pNormal->m_GetPrevWall() : nullptr;
    const CWallSection* pFirst = pNormal != nullptr ? pNormal->m_GetFirstSection() : nullptr;
    if (pPrev != nullptr && pFirst != nullptr && m_vDirection.m_IsSameDirection(pPrev->m_GetDirection())) {
        // The walls drawn after this one keep the pen they were given.
        const KeepPenAndBrush keep(drawing);
        drawing.m_SetPenColourWidth(0xFFFFFF, kJointWidth);
        // From the outer line's start to the inner line's start of the first section, that is,
        // across the thickness at this wall's beginning.
        drawing.m_Line(pMapping->m_WorldToScreen(pFirst->m_GetOuterLine().m_ptStart),
                       pMapping->m_WorldToScreen(pFirst->m_GetLine().m_ptStart));
    }
}

void CWall::m_DrawWithWarning(CZORDrawing& drawing, CZORMapping* pMapping)
{
    m_Draw(drawing, pMapping);
    if (m_IsWellAligned())
        return;
    // Red over the normal drawing; the walls after it keep their colours.
    const KeepPenAndBrush keep(drawing);
    drawing.m_SetPenColour(kWarningColour);
    drawing.m_SetBrushColour(kWarningColour);
    // If this pass wipes a joint, m_Draw puts the red pen back itself, and keep then restores the
    // caller's colours on leaving.
    m_Draw(drawing, pMapping);
}

// Leaves the two colours set on the drawing. The result is true even when m_Draw found nothing to
// show.
bool CWall::m_DrawInColour(CZORDrawing& drawing, CZORMapping* pMapping, int nPenColour, int nBrushColour)
{
    drawing.m_SetPenColour(nPenColour);
    drawing.m_SetBrushColour(nBrushColour);
    m_Draw(drawing, pMapping);
    return true;
}

void CWall::m_DrawOutline(CZORDrawing& drawing)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    CMPolygon polygon;
    m_GetOutline(polygon);
    // An empty outline stops here, so the drawing is not handed an array without points.
    if (polygon.m_GetCount() == 0)
        return;
    std::vector<CPoint> points;
    points.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        points.push_back(pMapping->m_WorldToScreen(pt));
    drawing.m_PolygonPoints(points.data(), static_cast<int>(points.size()), true);
}

void CWall::m_DrawCurve(CZORDrawing& drawing, bool bFill)
{
    const CNormalWall* pNormal = m_GetNormalWall();
    const CCurves* pCurves = pNormal != nullptr ? pNormal->m_GetCurves() : nullptr;
    if (pCurves != nullptr)
        drawing.m_PolygonWorld(drawing.m_GetMapping(), pCurves->m_GetPolygon(), bFill);
}

void CWall::m_DrawSnapGuide(CZORDrawing& drawing, const CMPoint& ptWorld)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // The null mapping makes m_Draw fall back to the drawing's own, the one tested above.
    m_DrawInColour(drawing, nullptr, kSnapColour, kSnapColour);
    const CMPoint ptEnd = m_GetEnd();
    // At equal distances the strict comparison picks the wall's end.
    const CMPoint& ptNearer = ptWorld.m_DistanceTo(m_ptStart) < ptWorld.m_DistanceTo(ptEnd) ? m_ptStart : ptEnd;
    drawing.m_SetPenColourWidth(kSnapColour, 2);
    drawing.m_Line(pMapping->m_WorldToScreen(ptWorld), pMapping->m_WorldToScreen(ptNearer));
}

// Only a normal wall that has a corner gets a dot, centred on its corner point.
void CWall::m_DrawCornerDot(Quorin::IPlanInterface* /*pInterface*/, CZORDrawing& drawing, int nColour, int nSize)
{
    const CNormalWall* pNormal = m_GetNormalWall();
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pNormal == nullptr || pNormal->m_GetCorner() == nullptr || pMapping == nullptr)
        return;
    DrawCornerDot(drawing, pMapping->m_WorldToScreen(pNormal->m_GetCornerPoint()), nColour, nSize);
}

// Draws the handles at both ends and, while they still match, one for the middle of the curve.
void CWall::m_DrawCurveHandles(CZORMapping* /*pMapping*/, CZORDrawing& drawing)
{
    const CNormalWall* pNormal = m_GetNormalWall();
    if (pNormal == nullptr || !pNormal->m_IsCurved())
        return;
    // The natural handles come from the wall's geometry; the stored start and end handles are
    // applied to them to get the ones in force.
    const auto [vNatural1, vNatural2] = pNormal->m_CalcCurveHandles();
    const CMVector vHandle1 = pNormal->m_GetStartHandle().m_Apply(vNatural1);
    const CMVector vHandle2 = pNormal->m_GetEndHandle().m_Apply(vNatural2);
    const bool bTurned1 = DrawCurveHandle(drawing, m_ptStart, vHandle1, vNatural1);
    const bool bTurned2 = DrawCurveHandle(drawing, m_GetEnd(), vHandle2, vNatural2);
    const CCurves* pCurves = pNormal->m_GetCurves();
    // Both end handles are drawn before this test, so a turned first one does not keep the second
    // from showing. Lengths of 400 and 409 still allow the middle handle, 400 and 410 do not.
    if (bTurned1 || bTurned2 || pCurves == nullptr
        || std::abs(vHandle1.m_GetLength() - vHandle2.m_GetLength()) > kHandleLengthTolerance)
        return;

    CMPoint ptCurve;
    CMVector vMiddle;
    if (m_GetCurveMiddleControl(ptCurve, vMiddle))
        DrawCurveHandle(drawing, ptCurve, vMiddle, vNatural1 + vNatural2);
}

// Gives the curve's middle point and the handle measured from it. Both outputs are written only
// when the result is true.
bool CWall::m_GetCurveMiddleControl(CMPoint& ptCurve, CMVector& vHandle) const
{
    const CNormalWall* pNormal = m_GetNormalWall();
    const CCurves* pCurves = pNormal != nullptr && pNormal->m_IsCurved() ? pNormal->m_GetCurves() : nullptr;
    if (pCurves == nullptr)
        return false;
    // The start handle's length stands for both ends; m_DrawCurveHandles asks for the middle only
    // once the two are nearly equal.
    const CMVector vHandle1 = pNormal->m_GetStartHandle().m_Apply(pNormal->m_CalcCurveHandles().first);
    // The middle handle stands beyond the far side of the curve's middle.
    ptCurve = pCurves->m_GetCurve2Point(kMiddleCurvePoint);
    const CMPoint ptMiddle = m_GetLine().m_GetMidPoint();
    CMVector v = ptCurve - ptMiddle;
    // On an almost flat curve the vector from the wall's middle is too short to give a dependable
    // direction, so the wall's perpendicular is taken.
    if (v.m_GetLength() <= kHandleLengthTolerance)
        v.m_MakePerpendicular(m_vDirection, kMiddleHandleFallback);
    v.m_SetLength(vHandle1.m_GetLength() + m_GetExternalThickness());
    // The length just set counts from the wall's middle, but the handle starts on the curve. With
    // the curve 300 out, a handle of 400 and a thickness of 250, the tip stands 650 out and the
    // handle is 350 long.
    vHandle = (ptMiddle + v) - ptCurve;
    return true;
}

// ---- extra walls ----

void CExtraWall::m_Draw(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, CZORMapping* pMapping)
{
    if (m_IsHidden())
        return;
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    // The list is built anew for each drawing and must be there before DrawList dereferences it.
    m_BuildDisplayList(pData, pMapping);
    const bool bExtensionView = pInterface != nullptr && pInterface->m_IsExtensionView();
    DrawList(*m_pDisplayList, drawing, 0x000000, bExtensionView, ShownBuildingPart(pData));
}

// The result is true on every path, also for a hidden wall or one off the screen, so it does not
// tell whether anything was drawn.
bool CExtraWall::m_DrawIfVisible(CZORDrawing& drawing, int nColour, bool bExtensionView, int nShownPart)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    // The mapping is tested before the screen rectangle is worked out with it; the order of these
    // conditions matters.
    if (m_IsHidden() || pMapping == nullptr || !drawing.m_IsVisible(m_GetLineScreenRect(pMapping, m_GetLine())))
        return true;
    m_BuildDisplayList(nullptr, pMapping);
    DrawList(*m_pDisplayList, drawing, nColour, bExtensionView, nShownPart);
    return true;
}
