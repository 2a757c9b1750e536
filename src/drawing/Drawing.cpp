/*
 * Implements the drawing operations that need no platform code and passes them on to the platform
 * primitives. World points go through a mapping to screen pixels, and the simpler overloads funnel
 * into one fuller operation. The current pen, brush and text settings are kept here as well, so
 * that operations such as the Bezier fan can read and restore them. The free functions at the end
 * share the screen rectangle and the interface sizes chosen from its height; those sizes are kept
 * until they are cleared.
 */
#include "drawing/Drawing.h"

#include "drawing/Picture.h"
#include "geometry/Mapping.h"
#include "geometry/MPoint.h"
#include "geometry/MPolygon.h"

#include <array>
#include <cmath>

namespace {

CRect g_rcScreen(0, 0, 1024, 768);
// Empty means that no row has been chosen yet; GetUIMetric fills it on first use.
std::vector<int> g_uiMetrics;

// An index means the same size in both rows, so an entry added to or moved in one needs the same
// change in the other.
constexpr std::array<int, 15> kMetricsTall = {14, 18, 26, 14, 18, 13, 30, 30, 30, 32, 24, 8, 8, 14, 15};
constexpr std::array<int, 15> kMetricsShort = {11, 13, 22, 11, 12, 11, 22, 22, 22, 40, 12, 3, 8, 11, 8};
constexpr int kTallScreenHeight = 420;

// Bezier segments are flattened into this many lines.
constexpr int kBezierSteps = 16;

std::vector<CPoint> ToScreen(const CZORMapping& mapping, const CMPolygon& polygon)
{
    std::vector<CPoint> points;
    points.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        points.push_back(mapping.m_WorldToScreen(pt));
    return points;
}

CPoint Truncate(const CDPoint& pt)
{
    return CPoint(DoubleToCoord(pt.x), DoubleToCoord(pt.y));
}

// The whole-number weights add up to 16, so i = 0 gives a and i = 16 gives b, and neighbouring
// segments meet exactly. From 0 to 32 at i = 4 it is (0 * 12 + 32 * 4) / 16 = 8.
CDPoint Lerp(const CDPoint& a, const CDPoint& b, int i)
{
    return CDPoint((a.x * (kBezierSteps - i) + b.x * i) / kBezierSteps,
                   (a.y * (kBezierSteps - i) + b.y * i) / kBezierSteps);
}

// The point at t = i / 16 by three stages of linear interpolation.
CDPoint BezierPoint(const CDPoint* p, int i)
{
    // With x values 0, 0, 16, 16 and i = 8 the first stage gives 0, 8 and 16, the second 4 and 12,
    // and the last 8.
    const CDPoint a = Lerp(p[0], p[1], i);
    const CDPoint b = Lerp(p[1], p[2], i);
    const CDPoint c = Lerp(p[2], p[3], i);
    return Lerp(Lerp(a, b, i), Lerp(b, c, i), i);
}

} // namespace

CZORDrawItemPen::CZORDrawItemPen(const CZORDrawing& drawing)
    : CZORDrawItemPen(drawing.m_GetPen())
{
}

// The mapping and the picture store are kept as plain pointers and not owned, so they must outlive
// the drawing. Either may be null: the operations that need it then draw nothing.
CZORDrawing::CZORDrawing(CZORMapping* pMapping, CPNGStore* pPNGStore, Quorin::Units units)
    : m_pMapping(pMapping)
    , m_pPNGStore(pPNGStore)
    , m_units(units)
{
}

CZORDrawing::~CZORDrawing() = default;

void CZORDrawing::m_ArcWorld(CMetaDraw*, const CMVector& vOffset, CZORMapping* pMapping, const CMPoint& ptFrom,
                             const CMPoint& ptTo, const CMPoint& ptCentre, bool bChord, bool bDirection)
{
    if (!pMapping)
        return;
    const CMPoint& s = bDirection ? ptFrom : ptTo;
    const CMPoint& e = bDirection ? ptTo : ptFrom;
    // Directions towards the centre; the primitives add half a turn.
    const double dStart = NormaliseAngleTurn(CMVector(ptCentre, s).m_GetAngle());
    // Normalising keeps the sweep within one turn, running from s to e. Swapping the points
    // therefore selects the rest of the circle: a sweep of 90 degrees becomes one of 270.
    const double dSweep = NormaliseAngleTurn(CMVector(ptCentre, e).m_GetAngle() - dStart);

    // The offset moves the points but is left out of the angles, which a shift does not change.
    const CDPoint c = pMapping->m_WorldToScreenD(ptCentre + vOffset);
    const CDPoint ps = pMapping->m_WorldToScreenD(s + vOffset);
    // The radius is measured on the screen from the start point, so the arc begins exactly there.
    // The end point has no say in it and must lie equally far from the centre.
    const double r = std::hypot(ps.x - c.x, ps.y - c.y);
    const CDRect rcCircle(c.x - r, c.y - r, c.x + r, c.y + r);
    if (bChord)
        m_Chord(rcCircle, ps, pMapping->m_WorldToScreenD(e + vOffset), dStart, dSweep);
    else
        m_Arc(rcCircle, dStart, dSweep);
}

void CZORDrawing::m_Ellipse(const CRect& rc, bool bFill)
{
    m_EllipseF(CDRect(rc), bFill);
}

void CZORDrawing::m_Circle(const CPoint& ptCentre, bool bFill, int nRadius)
{
    m_Ellipse(CRect(ptCentre.x - nRadius, ptCentre.y - nRadius, ptCentre.x + nRadius, ptCentre.y + nRadius), bFill);
}

bool CZORDrawing::m_BezierPath(const std::vector<CDPoint>& points, CPoint ptFanCentre)
{
    const int n = static_cast<int>(points.size());
    const int nChecked = n > 5 ? n + 1 : n;
    if (n == 0 || nChecked % 4 != 0)
        return false;
    // Only whole segments: a count such as 15 would otherwise ask for a
    // fifth segment whose last point does not exist.
    const int nSegments = (n - 1) / 3;
    const bool bFan = m_brush.m_GetStyle() == kBrushSolid;

    // The steps run from 0 through 16, so a segment adds 17 points and its first repeats the point
    // before it. One segment gives 18 points in all.
    std::vector<CPoint> curve = {Truncate(points[0])};
    for (int k = 0; k < nSegments; ++k) {
        // Segments share their end points, so segment k starts at point 3k: 4 points make one
        // segment, 7 make two.
        const CDPoint* pSegment = points.data() + 3 * k;
        for (int i = 0; i <= kBezierSteps; ++i)
            curve.push_back(Truncate(BezierPoint(pSegment, i)));
    }
    if (bFan) {
        // The fan is filled as one polygon: triangle by triangle,
        // anti-aliasing would leave seams along their edges. Its tip is set
        // back behind the centre, away from the curve, so that where two fans
        // meet (the quarters of a turned ellipse) they overlap instead of
        // sharing an edge.
        // A translucent fill keeps its tip at the centre: overlapping, it
        // would show darker.
        const CPoint& a = curve.front();
        const CPoint& b = curve.back();
        // With the centre at (100, 100) and curve ends at (140, 100) and (100, 140), the middle of
        // the ends is (120, 120). A quarter of that distance is 5, so an opaque fan has its tip at
        // (95, 95).
        const int nBack = m_brush.m_GetAlpha() == 255 ? 4 : 0;
        const CPoint tip = nBack == 0 ? ptFanCentre
                                      : CPoint(ptFanCentre.x - ((a.x + b.x) / 2 - ptFanCentre.x) / nBack,
                                               ptFanCentre.y - ((a.y + b.y) / 2 - ptFanCentre.y) / nBack);
        std::vector<CPoint> fan = {tip};
        fan.insert(fan.end(), curve.begin(), curve.end());
        // The fan is filled without an outline, or its straight sides would be stroked too. The
        // caller's pen is copied first and put back through m_SetPen, so that the platform selects
        // it again before the curve is drawn.
        const CZORDrawItemPen saved = m_pen;
        m_SetPen(0, 1, kPenNone);
        m_PolygonPoints(fan.data(), static_cast<int>(fan.size()), true);
        m_SetPen(saved.m_GetColour(), saved.m_GetWidth(), saved.m_GetStyle());
    }
    for (size_t i = 1; i < curve.size(); ++i)
        m_Line(curve[i - 1], curve[i]);
    return true;
}

// Takes the mapping from the caller and keeps fractions of a pixel, whereas m_Polygon uses the
// drawing's own mapping and whole pixels.
void CZORDrawing::m_PolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, bool bFill)
{
    if (!pMapping)
        return;
    m_PolygonPointsDVector(pMapping->m_WorldToScreenPoints(polygon), bFill);
}

// The stored copy is what m_GetPen answers and m_BezierPath restores. A pen selected directly
// through m_SelectPen would leave that copy out of date.
void CZORDrawing::m_SetPen(int nColour, int nWidth, int nStyle)
{
    m_pen = CZORDrawItemPen(nColour, nWidth, nStyle);
    m_SelectPen(m_pen);
}

void CZORDrawing::m_SetBrush(int nColour, int nStyle, std::uint8_t nAlpha)
{
    // FillStyle takes the style before the colour, the reverse of this method's parameters; both
    // are integers, so a mix-up would compile.
    m_brush = FillStyle(nStyle, nColour, nAlpha);
    m_SelectBrush(m_brush);
}

void CZORDrawing::m_GradientPolygonWorld(CZORMapping* pMapping, const CMPolygon& polygon, const CMPoint& ptFrom,
                                         const CMPoint& ptTo, int nColour1, std::uint8_t nAlpha1, int nColour2,
                                         std::uint8_t nAlpha2)
{
    if (!pMapping)
        return;
    const std::vector<CDPoint> points = pMapping->m_WorldToScreenPoints(polygon);
    m_GradientPolygon(points.data(), static_cast<int>(points.size()), pMapping->m_WorldToScreenD(ptFrom),
                      pMapping->m_WorldToScreenD(ptTo), nColour1, nAlpha1, nColour2, nAlpha2);
}

void CZORDrawing::m_FillRect(const CRect& rc, int nColour)
{
    m_FillRectColour(rc, nColour, 255);
}

// The other font setters end up here. Until the platform has given its font object the call is
// dropped, not remembered, so the font has to be set again afterwards.
void CZORDrawing::m_SetFont(int nStyle, int nFace, int nEscapement, int nOrientation, float fSize)
{
    if (!m_pFont)
        return;
    m_pFont->m_Set(nStyle, nFace, nEscapement, nOrientation, fSize);
    m_SelectFont(*m_pFont);
}

void CZORDrawing::m_SetFontEx(int nSize, int nStyle, int nFace, int nEscapement, int nOrientation)
{
    m_SetFont(nStyle, nFace, nEscapement, nOrientation, static_cast<float>(nSize));
}

void CZORDrawing::m_SetFontStyleSize(int nStyle, float fSize)
{
    m_SetFont(nStyle, 0, 0, 0, fSize);
}

void CZORDrawing::m_SetFontSize(int nSize, int nStyle)
{
    m_SetFontEx(nSize, nStyle, 0, 0, 0);
}

void CZORDrawing::m_TextOut(const CPoint& pt, const CString& text)
{
    m_TextOutD(CDPoint(pt.x, pt.y), text);
}

void CZORDrawing::m_DrawTextInRect(const CRect& rc, const CString& text)
{
    m_DrawTextInRectD(CDRect(rc), text);
}

void CZORDrawing::m_TextOutRotated(const CMPoint& ptWorld, const CString& text, int nWorldSize, bool bBold,
                                   bool bItalic, double dAngle, bool bUnderline)
{
    if (!m_pMapping)
        return;
    CMPoint pt = ptWorld;
    double a = dAngle;
    // The limits are exclusive: text at exactly 90 or 270 degrees is not turned.
    if (a > kGeomHalfPi && a < kGeomThreeHalfPi) {
        // It would read upside down: turn it and keep its line where it was.
        pt = pt + CMVector(0, nWorldSize, dAngle);
        a = NormaliseAngleTurn(a + kGeomPi);
    }
    const double d = NormaliseAngleTurn(kGeomTwoPi - a);
    // The font's direction runs against the plan angle and counts in tenths of a degree. Text at
    // 120 degrees is turned to 300, which leaves 360 - 300 = 60, so about 600.
    const int nDirection = DoubleToCoord(d * 360.0 / kGeomTwoPi * 10.0);
    const int nStyle = (bBold ? kFontBold : 0) + (bItalic ? kFontItalic : 0) + (bUnderline ? kFontUnderline : 0);
    // The size goes through the mapping, so the text scales with the plan. The turned font stays
    // selected, so later level text must set its own.
    m_SetFontEx(m_pMapping->m_WorldToScreenLength(nWorldSize), nStyle, kFaceArial, nDirection, nDirection);
    m_TextOut(m_pMapping->m_WorldToScreen(pt), text);
}

// Unlike pen and brush, the text background and the text settings are only stored; no primitive is
// called to select them.
void CZORDrawing::m_SetTextBackground(int nMode, int nColour)
{
    m_textBackground = CZORTextBackground(nMode, nColour);
}

void CZORDrawing::m_SetTextAlign(int nColour, int nAlign)
{
    m_textSettings = CZORTextSettings(nColour, nAlign);
}

bool CZORDrawing::m_DrawPNG(const CString& strName, const CRect& rc, bool bStretch, bool bDimmed)
{
    if (!m_pPNGStore)
        return false;
    return m_DrawImage(m_pPNGStore->m_GetImageIndex(strName), rc, bStretch, bDimmed);
}

bool CZORDrawing::m_DrawPNGAt(const CString& strName, const CPoint& pt)
{
    if (!m_pPNGStore)
        return false;
    // The rectangle is empty and serves only to carry the position; with stretching off, the
    // picture keeps its own size.
    return m_DrawImage(m_pPNGStore->m_GetImageIndex(strName), CRect(pt, pt), false, false);
}

CRect CZORDrawing::m_CalcTextRect(const CString& text, const CRect& rc)
{
    const CDRect r = m_CalcTextRectD(text, CDRect(rc));
    return CRect(DoubleToCoord(r.m_Left()), DoubleToCoord(r.m_Top()), DoubleToCoord(r.m_Right()),
                 DoubleToCoord(r.m_Bottom()));
}

void CZORDrawing::m_Polygon(const CMPolygon& polygon, bool bFill)
{
    if (!m_pMapping)
        return;
    const std::vector<CPoint> points = ToScreen(*m_pMapping, polygon);
    m_PolygonPoints(points.data(), static_cast<int>(points.size()), bFill);
}

// The coordinates are used as pixels unchanged, so this works without a mapping.
void CZORDrawing::m_PolygonEx(const CMPolygon& polygon, bool bFill)
{
    std::vector<CPoint> points;
    points.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        points.emplace_back(pt.x, pt.y);
    m_PolygonPoints(points.data(), static_cast<int>(points.size()), bFill);
}

// ---- process-wide view values ----

CRect GetScreenRect()
{
    return g_rcScreen;
}

// The interface sizes already chosen are not touched: a new height reaches GetUIMetric only after
// ClearUIMetrics.
void SetScreenRect(const CRect& rc)
{
    g_rcScreen = rc;
}

bool IntersectsScreenRect(const CRect& rc)
{
    return RectsMeet(rc, g_rcScreen);
}

bool RectsMeet(const CRect& a, const CRect& b)
{
    // Expects left <= right and top <= bottom in both. (0, 0, 10, 10) and (10, 10, 20, 20) meet,
    // because they share the corner (10, 10).
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int GetUIMetric(int nIndex)
{
    if (g_uiMetrics.empty()) {
        // The initial height of 768 picks the tall row, where index 2 is 26; a height of 400 picks
        // the short one, where it is 22.
        const auto& row = g_rcScreen.Height() >= kTallScreenHeight ? kMetricsTall : kMetricsShort;
        g_uiMetrics.assign(row.begin(), row.end());
    }
    if (nIndex < 0 || nIndex >= static_cast<int>(g_uiMetrics.size()))
        return 0;
    return g_uiMetrics[static_cast<size_t>(nIndex)];
}

void ClearUIMetrics()
{
    g_uiMetrics.clear();
}

// An ordinary colour is not passed through: 0x123456 gives the fallback, and so do the fill
// markers. White is the one plain colour that stays itself.
int ResolveSpecialColour(int nCode, int nForeground, int nFallback)
{
    switch (nCode) {
    case kColourForeground:
        return nForeground;
    case kColourLightGreyMarker:
        return 0xC0C0C0;
    case 0xFFFFFF:
        return 0xFFFFFF;
    default:
        return nFallback;
    }
}

void DrawBackground(Quorin::IDrawing* pDrawing, bool bWhite)
{
    const CRect rc = GetScreenRect();
    // The fill has to come before the line, which it would otherwise cover. The grey pen remains
    // set on the drawing afterwards.
    pDrawing->m_FillRect(rc, bWhite ? 0xFFFFFF : 0xEBEBEB);
    pDrawing->m_SetPenColour(0x808080);
    pDrawing->m_Line(CPoint(0, 0), CPoint(rc.right, 0));
}
