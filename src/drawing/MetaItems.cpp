// The records of a display list: their text forms, bounds, hit tests, text
// layout and drawing.

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "geometry/SnapAngle.h"
#include "items/RoomItem.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <utility>

namespace {

// A font size below this (2^-23) is no size: the text falls back to 2.
constexpr float kTinyFontSize = 1.1920928955078125e-7f;
// Stands in after scaling or mapping has brought a size to nothing, so the font calls still get a
// size above zero.
constexpr float kFallbackFontSize = 2.0f;
// Control points of a quarter ellipse, as a share of the full axis.
constexpr double kBezierEllipse = 0.2761423749154;
// An arc's bounds sample the arc at this many steps.
constexpr int kArcBoundsSteps = 11;

// Formats up to five integers. Callers pass formats with fewer placeholders, and swprintf ignores
// the surplus zero arguments. The buffer holds 128 wide characters, so only numbers and short
// fixed text belong here, not strings of free length.
CString FormatInts(const wchar_t* format, int a, int b, int c = 0, int d = 0, int e = 0)
{
    wchar_t buffer[128];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, a, b, c, d, e);
    return CString(buffer);
}

// The corners may come in any order: a line drawn from right to left still gets a rectangle whose
// sides are the right way round.
CMRect NormalisedRect(const CMPoint& a, const CMPoint& b)
{
    CMRect rc(a, b);
    rc.m_NormalizeRect();
    return rc;
}

// Hit tests compare the distance with integer radii; points of a damaged
// record can lie further apart than an int holds, and are then simply far.
int TruncatedDistance(const CMPoint& a, const CMPoint& b)
{
    // The cast drops the fraction, so 49.9 counts as 49. The range check has to come first,
    // because converting a double that does not fit an int is undefined.
    const double d = DistanceBetween(a, b);
    return d < 2147483647.0 ? static_cast<int>(d) : INT_MAX;
}

// Worked in doubles: the middle of 3 and 4 stays 3.5, and the cast before the addition keeps large
// screen coordinates from overflowing.
CDPoint Midpoint(const CPoint& a, const CPoint& b)
{
    return CDPoint((static_cast<double>(a.x) + b.x) / 2.0, (static_cast<double>(a.y) + b.y) / 2.0);
}

// The vector between the two points times k, not a point: along an edge from 0 to 100 with
// kBezierEllipse it gives about 27.6.
CDPoint Scaled(const CPoint& from, const CPoint& to, double k)
{
    return CDPoint((static_cast<double>(to.x) - from.x) * k, (static_cast<double>(to.y) - from.y) * k);
}

CDPoint operator+(const CDPoint& a, const CDPoint& b)
{
    return CDPoint(a.x + b.x, a.y + b.y);
}

CDPoint operator-(const CDPoint& a, const CDPoint& b)
{
    return CDPoint(a.x - b.x, a.y - b.y);
}

// The sum is formed in 64 bits, so two large coordinates cannot overflow. The division rounds
// towards zero: -3 and 0 give -1.
int HalfSum(int a, int b)
{
    return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2);
}

// Compares the magnitude, so a negative size of real extent passes through unchanged and only
// sizes next to zero are replaced.
float FallbackSize(float fSize)
{
    return std::fabs(fSize) < kTinyFontSize ? kFallbackFontSize : fSize;
}

// The pen colour a line or polygon outline is drawn with.
int OutlineColour(const CMetaDraw& list, const CZORMapping* pMapping, int nForeground, int a, bool b, int c)
{
    // Starts from the remembered pen colour, so the pen record before the shape decides it. The
    // mask keeps the low 24 bits of the resolved value.
    return list.m_ResolveColour(pMapping, list.m_GetPenColour(), nForeground, a, b, c) & 0xFFFFFF;
}

} // namespace

// ---- CMetaItem ----

CMRect CMetaItem::m_GetBounds(const CZORMapping*) const
{
    // Records without an extent, such as pen and fill, keep this empty rectangle.
    return CMRect();
}

CMPolygon CMetaItem::m_GetPolygon() const
{
    return CMPolygon();
}

void CMetaItem::m_Layout(CZORDrawTextMeasurer*, CMetaDraw&, CZORMapping*, const CDrawTransform&, bool) {}

void CMetaItem::m_Draw(Quorin::IDrawing&, CMetaDraw&, CZORMapping*, const CDrawTransform&, bool, int, int, bool, int,
                       int, int, int)
{
}

CMRect CMetaItem::m_GetBoundsEx(const CMetaDraw&, const CZORMapping* pMapping) const
{
    // Falls back to the plain bounds and ignores the list; a record whose bounds depend on the
    // list has to override this one.
    return m_GetBounds(pMapping);
}

bool CMetaItem::m_HitTest(const CMPoint&, const CMetaDraw&, const CZORMapping*) const
{
    return false;
}

// ---- pen and fill ----

CString CMetaItemPen::m_Dump() const
{
    return FormatInts(L"pen:{c:%d,s:%d,w:%d}", m_nColour, m_nStyle, m_nWidth);
}

void CMetaItemPen::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform&,
                          bool, int nForeground, int a, bool b, int c, int, int, int)
{
    // The list remembers the last pen set through it, and an identical record does nothing. All
    // three values have to match, as each of them goes into the pen.
    if (list.m_GetPenWidth() == m_nWidth && list.m_GetPenColour() == m_nColour && list.m_GetPenStyle() == m_nStyle)
        return;
    // A width of 0 is passed on as 0 without asking the mapping; other widths are plan lengths and
    // become pixels.
    const int nPixels = m_nWidth != 0 ? pMapping->m_WorldToScreenLength(m_nWidth) : 0;
    drawing.m_SetPen(list.m_ResolveColour(pMapping, m_nColour, nForeground, a, b, c), nPixels, m_nStyle);
    // Remembers the record's own colour code and plan width, not the resolved colour and pixels.
    // The test above compares records with these, and later shapes resolve the remembered code
    // themselves.
    list.m_SetRememberedPen(m_nWidth, m_nColour, m_nStyle);
}

CString CMetaItemFill::m_Dump() const
{
    return FormatInts(L"fill:{c:%d,s:%d}", m_nColour, m_nStyle);
}

void CMetaItemFill::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform&,
                           bool, int nForeground, int a, bool b, int c, int, int, int)
{
    // As with the pen, a fill equal to the remembered one is skipped.
    if (list.m_GetFillColour() == m_nColour && list.m_GetFillStyle() == m_nStyle)
        return;
    // The two marker codes resolve alike, but the list is later given the record's own code, so
    // that the comparison at the top still matches a repeated record.
    const int nCode = m_nColour == kColourRoomFillMarker3 ? kColourRoomFillMarker : m_nColour;
    if (m_nStyle == 0) {
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
    } else if (m_nStyle == 1) {
        drawing.m_SetBrushColour(list.m_ResolveColour(pMapping, nCode, nForeground, a, b, c));
    } else if (m_nStyle >= 2) {
        // Patterned styles are drawn with the plain brush colour too; they differ from style 1 in
        // also setting the text background, or just its mode for kColourFillMarker.
        const int nColour = list.m_ResolveColour(pMapping, nCode, nForeground, a, b, c);
        if (nCode == kColourFillMarker)
            drawing.m_SetTextBkMode(1);
        else
            drawing.m_SetTextBackground(0, nColour);
        drawing.m_SetBrushColour(nColour);
    }
    // Shapes read this style to decide whether to fill at all, so it is stored for style 0 as
    // well.
    list.m_SetRememberedFill(m_nColour, m_nStyle);
}

// ---- line ----

CString CMetaItemLine::m_Dump() const
{
    return CString(L"line:{s:") + m_ptStart.m_ToString() + L",e:" + m_ptEnd.m_ToString() + L"}";
}

CMRect CMetaItemLine::m_GetBounds(const CZORMapping*) const
{
    return NormalisedRect(m_ptStart, m_ptEnd);
}

void CMetaItemLine::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform&,
                           bool, int nForeground, int a, bool b, int c, int, int, int)
{
    // Record coordinates are relative to the owner; the owner's offset is added for drawing and
    // taken off the point in hit tests.
    const CMVector vOffset = list.m_GetOwnerOffset();
    const CMPoint ptStart = m_ptStart + vOffset;
    // Between a start and an end polygon record a line draws nothing and gives only its start.
    // Each edge ends where the next begins, so the lines A-B, B-C and C-A leave the points A, B,
    // C.
    if (list.m_IsCollecting()) {
        list.m_CollectPoint(ptStart);
        return;
    }
    const CDPoint ptA = pMapping->m_WorldToScreenD(ptStart);
    const CDPoint ptB = pMapping->m_WorldToScreenD(m_ptEnd + vOffset);
    // Solid and one pixel wide whatever the last pen item said.
    drawing.m_SetPenColour(OutlineColour(list, pMapping, nForeground, a, b, c));
    drawing.m_LineD(ptA, ptB);
}

// ---- rectangle ----

CString CMetaItemRect::m_Dump() const
{
    return CString(L"rect:{") + m_quad.m_ToString() + L"}";
}

CMRect CMetaItemRect::m_GetBounds(const CZORMapping*) const
{
    return m_quad.m_GetBoundingRect();
}

bool CMetaItemRect::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping*) const
{
    // The tested point is moved back by the owner's offset instead of moving the four corners,
    // which gives the same answer with less work.
    return m_quad.m_PtInQuad(pt - list.m_GetOwnerOffset());
}

void CMetaItemRect::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform&,
                           bool, int, int, bool, int, int, int, int)
{
    // The corners are mapped one by one and drawn as a polygon, so a turned rectangle keeps its
    // shape. Pen and brush are whatever the records before it have set.
    const std::array<CPoint, 4> corners = pMapping->m_WorldToScreenQuad(m_quad + list.m_GetOwnerOffset());
    drawing.m_PolygonPoints(corners.data(), 4, list.m_GetFillStyle() != 0);
}

// ---- arc ----

CString CMetaItemArc::m_Dump() const
{
    return CString(L"arc:{f:") + m_ptFrom.m_ToString() + L",t:" + m_ptTo.m_ToString() + L",c:" +
           m_ptCentre.m_ToString() + L",ch:" + (m_bChord ? L"1" : L"0") + L"d:" + (m_nDirection == 1 ? L"1" : L"0") +
           L"}";
}

CMRect CMetaItemArc::m_GetBounds(const CZORMapping*) const
{
    // Direction 1 runs the other way round, so its ends are swapped and the sweep below can be
    // worked out in one sense for both.
    CMPoint ptStart = m_ptFrom;
    CMPoint ptEnd = m_ptTo;
    if (m_nDirection == 1)
        std::swap(ptStart, ptEnd);
    const int nRadius = (m_ptCentre - ptStart).m_GetLength();
    // Start, centre and end are in the rectangle from the outset; the samples only add the parts
    // of the arc that bulge beyond them.
    CMRect rc = NormalisedRect(ptStart, m_ptCentre);
    rc.m_ExtendTo(ptEnd);

    // The angles are those of the directions towards the centre; the arc
    // itself lies half a turn from them, as where it is drawn.
    const double dStart = (m_ptCentre - ptStart).m_GetAngle();
    const double dEnd = (m_ptCentre - ptEnd).m_GetAngle();
    // The sweep is normalised before the division, so an arc passing the zero angle still gets a
    // forward step. A quarter turn gives steps of about 8.2 degrees, and k = 11 lands on the end.
    const double dStep = NormaliseAngleTurn(dEnd - dStart) / kArcBoundsSteps;
    for (int k = 2; k <= kArcBoundsSteps; ++k)
        rc.m_ExtendTo(m_ptCentre + CMVector(nRadius, 0, dStart + kGeomPi + k * dStep));
    return rc;
}

bool CMetaItemArc::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const
{
    const CMPoint p = pt - list.m_GetOwnerOffset();
    // Inside means within the bounds and nearer to the centre than the radius; the angles of the
    // sweep are not compared. The distance is truncated and the radius is not: with a radius of
    // 100, a point 99.9 away counts as 99 and hits, one at 100 does not.
    return m_GetBounds(pMapping).m_PtInRect(p) &&
           DistanceBetween(m_ptFrom, m_ptCentre) > TruncatedDistance(m_ptCentre, p);
}

void CMetaItemArc::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping, const CDrawTransform&,
                          bool, int, int, bool, int, int, int, int)
{
    // The points go in unmoved, with the offset and the mapping beside them. The last argument is
    // true for every direction except 1.
    drawing.m_ArcWorld(&list, list.m_GetOwnerOffset(), pMapping, m_ptFrom, m_ptTo, m_ptCentre, m_bChord,
                       m_nDirection != 1);
}

// ---- ellipse ----

CMetaItemEllipse::CMetaItemEllipse(const CMQuad& quad)
    : m_quad(quad)
{
    // Works out the ellipse's rectangle as it would lie without rotation, which the hit test needs
    // for the true half axes. The quad's corners are taken in order round the shape, so 0 and 2
    // are opposite.
    const CMPoint& c0 = quad.m_ptCorners[0];
    const CMPoint& c1 = quad.m_ptCorners[1];
    const CMPoint& c2 = quad.m_ptCorners[2];
    // One shared coordinate on the first edge means the quad is already straight, and two opposite
    // corners are enough.
    if (c0.y == c1.y || c0.x == c1.x) {
        m_rcUnrotated = NormalisedRect(c0, c2);
        return;
    }
    m_dAngle = (c1 - c0).m_GetAngle();
    const CMPoint ptCentre = quad.m_CenterPoint();
    // Otherwise both ends of a diagonal are turned back about the centre. For the corners (50,0),
    // (100,50), (50,100), (0,50) the centre is (50,50), the offsets (0,-50) and (0,50) become
    // about (-35,-35) and (35,35), and the rectangle is about 70 on each side.
    CMVector v0 = c0 - ptCentre;
    CMVector v2 = c2 - ptCentre;
    v0.m_Rotate(-m_dAngle);
    v2.m_Rotate(-m_dAngle);
    m_rcUnrotated = NormalisedRect(ptCentre + v0, ptCentre + v2);
}

CString CMetaItemEllipse::m_Dump() const
{
    return CString(L"ellipse:{r:'") + m_quad.m_ToString() + L"'}";
}

CMRect CMetaItemEllipse::m_GetBounds(const CZORMapping*) const
{
    return m_quad.m_GetBoundingRect();
}

bool CMetaItemEllipse::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const
{
    const CMPoint p = pt - list.m_GetOwnerOffset();
    const CMRect rc = m_GetBounds(pMapping);
    if (!rc.m_PtInRect(p))
        return false;
    const int nDistance = TruncatedDistance(rc.m_CenterPoint(), p);
    // Being within either half axis is enough, so the larger one counts and the hit area is that
    // circle cut off by the bounds. For a straight ellipse of 200 x 100 a point 90 to the side
    // hits, while one 60 above has already failed the bounds.
    return nDistance < m_rcUnrotated.m_Width() / 2 || nDistance < m_rcUnrotated.m_Height() / 2;
}

void CMetaItemEllipse::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping,
                              const CDrawTransform&, bool, int nForeground, int a, bool b, int c, int, int, int)
{
    const std::array<CPoint, 4> P = pMapping->m_WorldToScreenQuad(m_quad + list.m_GetOwnerOffset());
    // Decided on the mapped corners and not on m_dAngle, since it is the shape on screen that has
    // to suit a plain ellipse call.
    if (P[0].y == P[1].y || P[0].x == P[1].x) {
        CRect rc(P[0].x, P[0].y, P[2].x, P[2].y);
        rc.NormalizeRect();
        // The fill goes first so that the outline lies on top of it. Both colours are resolved
        // afresh from the remembered pen and fill.
        if (list.m_GetFillStyle() != 0) {
            drawing.m_SetBrushColour(list.m_ResolveColour(pMapping, list.m_GetFillColour(), nForeground, a, b, c));
            drawing.m_Ellipse(rc, true);
        }
        drawing.m_SetPenColour(list.m_ResolveColour(pMapping, list.m_GetPenColour(), nForeground, a, b, c));
        drawing.m_Ellipse(rc, false);
        return;
    }

    // Rotated on screen: four cubic Bezier quarters through the edge
    // midpoints, with the current pen and brush.
    const CDPoint M01 = Midpoint(P[0], P[1]);
    const CDPoint M12 = Midpoint(P[1], P[2]);
    const CDPoint M32 = Midpoint(P[3], P[2]);
    const CDPoint M03 = Midpoint(P[0], P[3]);
    // A quarter's control points lie 0.276 of the full axis, about 0.552 of the half axis, from
    // the edge midpoints. Opposite edges of the quad are parallel, so two vectors serve all four
    // sides.
    const CDPoint va = Scaled(P[0], P[1], kBezierEllipse);
    const CDPoint vb = Scaled(P[0], P[3], kBezierEllipse);
    const std::array<CDPoint, 13> points = {M03,      M03 - vb, M01 - va, M01,      M01 + va, M12 - vb, M12,
                                            M12 + vb, M32 + va, M32,      M32 - va, M03 + vb, M03};
    const CPoint ptFan(HalfSum(P[0].x, P[2].x), HalfSum(P[0].y, P[2].y));
    // Neighbouring quarters share an end point, so four curves of four points need 13: the slices
    // start at 0, 3, 6 and 9, and the condition stops the loop at 12.
    for (std::size_t i = 0; i + 1 < points.size(); i += 3)
        drawing.m_BezierPath(std::vector<CDPoint>(points.begin() + static_cast<std::ptrdiff_t>(i),
                                                  points.begin() + static_cast<std::ptrdiff_t>(i + 4)),
                             ptFan);
}

// ---- circle ----

CString CMetaItemCircle::m_Dump() const
{
    return CString(L"circle:{r:'") + m_rc.m_ToStringSpaced() + L"'}";
}

bool CMetaItemCircle::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping*) const
{
    const CMPoint p = pt - list.m_GetOwnerOffset();
    // The half width is an integer: a circle 101 wide has the radius 50, so a distance of 49.9
    // hits and 50.2 does not.
    return m_rc.m_PtInRect(p) && TruncatedDistance(m_rc.m_CenterPoint(), p) < m_rc.m_Width() / 2;
}

void CMetaItemCircle::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping,
                             const CDrawTransform&, bool, int, int, bool, int, int, int, int)
{
    // No colour is resolved here; the fill and the outline use the brush and pen as the records
    // before left them.
    const CRect rc = pMapping->m_WorldToScreenRect(m_rc + list.m_GetOwnerOffset());
    if (list.m_GetFillStyle() != 0)
        drawing.m_Ellipse(rc, true);
    drawing.m_Ellipse(rc, false);
}

// ---- polygons ----

CMetaItemStartPolygon::CMetaItemStartPolygon(int nCount)
    : m_nCount(nCount)
{
    // A negative count is taken as 0 for the polygon, while m_nCount keeps the value as given.
    m_Points.m_RemoveAll(std::max(nCount, 0));
}

CMetaItemStartPolygon::~CMetaItemStartPolygon() = default;

CString CMetaItemStartPolygon::m_Dump() const
{
    return CString(L"startpoly:{poly:'") + m_Points.m_ToString() + L"'}";
}

CMPolygon CMetaItemStartPolygon::m_GetPolygon() const
{
    return m_Points;
}

bool CMetaItemStartPolygon::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping*) const
{
    return m_Points.m_PtInPolygon(pt - list.m_GetOwnerOffset(), false);
}

void CMetaItemStartPolygon::m_Draw(Quorin::IDrawing&, CMetaDraw& list, CZORMapping*, const CDrawTransform&, bool, int,
                                   int, bool, int, int, int, int)
{
    // From here on the line records hand their points to the list instead of drawing. The end
    // polygon record draws the shape and ends the collecting.
    list.m_StartCollecting();
}

// Builds the polygon used for hit tests and bounds, separately from the points collected while
// drawing. The first edge adds both its ends and later ones only their end, so the closed triangle
// A-B, B-C, C-A is stored as A, B, C, A.
void CMetaItemStartPolygon::m_AddEdge(const CMetaItemLine& line)
{
    if (m_Points.m_GetCount() == 0)
        m_Points.m_AddPoint(line.m_ptStart);
    m_Points.m_AddPoint(line.m_ptEnd);
    // Copied after each edge, so the record's bounds are right even before the last edge has
    // arrived.
    m_rcBounds = m_Points.m_rcBounds;
}

CString CMetaItemEndPolygon::m_Dump() const
{
    return CString(L"endpoly");
}

CMRect CMetaItemEndPolygon::m_GetBounds(const CZORMapping* pMapping) const
{
    // An end record has no points of its own; without a start record it answers the empty
    // rectangle.
    return m_pStart ? m_pStart->m_GetBounds(pMapping) : CMRect();
}

void CMetaItemEndPolygon::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping,
                                 const CDrawTransform&, bool, int nForeground, int a, bool b, int c, int, int, int)
{
    // Null means no polygon was being collected, and there is nothing to draw or to end.
    const CMPolygon* pCollected = list.m_GetCollected();
    if (pCollected == nullptr)
        return;
    const bool bFill = list.m_GetFillStyle() != 0;
    drawing.m_PolygonWorld(pMapping, *pCollected, bFill);
    drawing.m_SetPenColour(OutlineColour(list, pMapping, nForeground, a, b, c));
    // The collected points already contain the owner's offset, which each line added, so it must
    // not be added again here.
    const std::vector<CDPoint> points = pMapping->m_WorldToScreenPoints(*pCollected);
    if (bFill) {
        drawing.m_SetBrushColour(list.m_ResolveColour(pMapping, list.m_GetFillColour(), nForeground, a, b, c));
        drawing.m_PolygonPointsDVector(points, true);
    }
    drawing.m_PolygonPointsDVector(points, false);
    // Has to come last, as pCollected belongs to the list. Without it, later lines would go on
    // being collected instead of drawn.
    list.m_EndCollecting();
}

CMetaItemHitPoly::CMetaItemHitPoly(const CMPolygon& polygon)
    : m_Points(polygon)
{
}

CMetaItemHitPoly::CMetaItemHitPoly(CMPolygon&& polygon)
{
    // The polygon has no move of its own: its points are swapped over.
    m_Points.m_points.swap(polygon.m_points);
    // The bounds have to travel with the points. The source is left without points but keeps its
    // old bounds.
    m_Points.m_rcBounds = polygon.m_rcBounds;
}

CMetaItemHitPoly::~CMetaItemHitPoly() = default;

CString CMetaItemHitPoly::m_Dump() const
{
    return CString(L"hitpoly:{p:'") + m_Points.m_ToString() + L"'}";
}

bool CMetaItemHitPoly::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping*) const
{
    return m_Points.m_PtInPolygon(pt - list.m_GetOwnerOffset(), false);
}

// ---- text ----

CMetaItemText::CMetaItemText(const CString& text, const CMPoint& ptPosition, int nSize, int bBold, int bItalic,
                             int nColour, int nAlignment, int nKind)
    : m_bBold(bBold != 0 ? 1 : 0)
    , m_bItalic(bItalic != 0 ? 1 : 0)
    , m_nColour(nColour)
    , m_nAlignment(nAlignment)
    , m_nKind(nKind)
    , m_strText(text)
    , m_ptPosition(ptPosition)
    , m_vExtent(0, nSize)
{
}

// Kept out of FormatInts, a percent sign in the text is not read as a placeholder and a long text
// does not meet the buffer's limit.
CString CMetaItemText::m_Dump() const
{
    // The text goes in as it is; only the numbers are formatted.
    return CString(L"text:{t:'") + m_strText + L"',b:" + (m_bBold != 0 ? L"1" : L"0") + L",i:" +
           (m_bItalic != 0 ? L"1" : L"0") + FormatInts(L",c:%d,a:%d,tt:%d", m_nColour, m_nAlignment, m_nKind) +
           L",m:'" + m_ptPosition.m_ToString() + L"'" + FormatInts(L",v:'%d %d'", m_vExtent.x, m_vExtent.y) + L"}";
}

CMRect CMetaItemText::m_GetBounds(const CZORMapping* pMapping) const
{
    // A text that was never laid out is measured on first request and the width is kept, although
    // the method is const. Without a mapping the width stays 0 and the rectangle has no width.
    if (m_vExtent.x == 0 && !m_strText.IsEmpty() && pMapping != nullptr) {
        const int nPixels = pMapping->m_WorldToScreenLength(m_vExtent.y);
        const float fSize = nPixels == 0 ? kFallbackFontSize : static_cast<float>(nPixels);
        const CSize size = MeasurePlatformText(m_strText, CString(L"Arial"), fSize);
        m_vExtent.x = pMapping->m_ScreenToWorldLength(size.cx);
    }
    // The position is the middle of the text. Integer halves lose the odd unit: an extent of 101
    // gives a rectangle 100 wide.
    const CMVector vHalf(m_vExtent.x / 2, m_vExtent.y / 2);
    return CMRect(m_ptPosition - vHalf, m_ptPosition + vHalf);
}

bool CMetaItemText::m_HitTest(const CMPoint& pt, const CMetaDraw& list, const CZORMapping* pMapping) const
{
    return m_GetBounds(pMapping).m_PtInRect(pt - list.m_GetOwnerOffset());
}

void CMetaItemText::m_Layout(CZORDrawTextMeasurer* pMeasurer, CMetaDraw&, CZORMapping* pMapping,
                             const CDrawTransform&, bool bForce)
{
    // The same test as in drawing: a light grey text is neither measured nor drawn unless forced.
    if (m_nColour == kColourLightGreyMarker && !bForce)
        return;
    if (pMeasurer == nullptr || pMapping == nullptr)
        return;
    const float fSize = FallbackSize(pMapping->m_WorldToScreenLengthF(m_vExtent.y));
    const CSize size =
        pMeasurer->m_MeasureText(m_strText, CString(L"Arial"), m_bBold != 0, m_bItalic != 0, 0, fSize);
    // The measurer answers in pixels, while the extent is kept in plan units so that it can be
    // used at another zoom.
    const int nWidth = pMapping->m_ScreenToWorldLength(size.cx);
    if (nWidth != m_vExtent.x)
        m_vExtent.x = nWidth;
}

// Answers the font direction in tenths of a degree and the shift, in plan units, that goes with
// turning a text over.
void CMetaItemText::m_GetRotation(const CMetaDraw& list, const CDrawTransform& transform, int& nDirection,
                                  CMVector& vRotation) const
{
    double dAngle = transform.m_GetRotation();
    const CRoomItem* pOwner = list.m_GetOwner();
    if (pOwner != nullptr && pOwner->m_IsWallItem()) {
        // On a wall item the text follows the wall as well as the view. The sum is snapped and
        // then brought back by one full turn if it has left the range from -pi to pi.
        dAngle = SnapAngle(pOwner->m_GetWallAngle() + dAngle);
        if (dAngle > kGeomPi)
            dAngle -= kGeomTwoPi;
        else if (dAngle <= -kGeomPi)
            dAngle += kGeomTwoPi;
    }
    vRotation = CMVector(0, 0);
    // Exactly a quarter turn is left alone. An angle of 150 degrees becomes 330, the text is
    // shifted by its height across the new direction, and nDirection comes out as 300.
    if (dAngle > kGeomHalfPi && dAngle < kGeomThreeHalfPi) {
        // It would read upside down: turned by half a turn and moved so that
        // it stays on its line.
        dAngle = NormaliseAngleTurn(dAngle + kGeomPi);
        vRotation = CMVector(0, -m_vExtent.y);
        vRotation.m_Rotate(dAngle);
    }
    nDirection = DoubleToCoord(NormaliseAngleTurn(kGeomTwoPi - dAngle) * 360.0 / kGeomTwoPi * 10.0);
}

void CMetaItemText::m_Draw(Quorin::IDrawing& drawing, CMetaDraw& list, CZORMapping* pMapping,
                           const CDrawTransform& transform, bool bForce, int nForeground, int a, bool b, int c,
                           int nHideMask, int nScalePercent, int)
{
    // The kind is tested as bits: kind 4 is hidden by the mask 6, and a text of kind 0 cannot be
    // hidden by any mask.
    if ((m_nColour == kColourLightGreyMarker && !bForce) || (m_nKind & nHideMask) != 0)
        return;
    float fSize = pMapping->m_WorldToScreenLengthF(m_vExtent.y);
    if (nScalePercent != 100)
        fSize = fSize * static_cast<float>(nScalePercent) / 100.0f;
    // Applied after the scaling, so a text scaled down to nothing also gets the fallback size.
    fSize = FallbackSize(fSize);

    int nAlignment = m_nAlignment;
    CMVector vRotation(0, 0);
    int nDirection = 0;
    // Only this alignment turns the text with its owner; all others are drawn level, with no
    // shift.
    if (nAlignment == kAlignFollowOwner) {
        m_GetRotation(list, transform, nDirection, vRotation);
        nAlignment = 6;
    }
    drawing.m_SetFont((m_bBold != 0 ? kFontBold : 0) + (m_bItalic != 0 ? kFontItalic : 0), kFaceArial, nDirection,
                      nDirection, fSize);

    CMVector vOffset = list.m_GetOwnerOffset();
    if (nScalePercent != 100 && list.m_HasOwner()) {
        // Scaled about the centre of the owner's rectangle.
        const CMPoint ptCentre = list.m_GetOwner()->m_GetPartRect(-1).m_CenterPoint();
        // The scaling changes the offset and leaves the record's position alone. With 50 percent
        // and a text 200 to the right of the centre, 50 * 200 / 100 - 200 takes 100 off the
        // offset, so the text lands 100 to the right. The product is formed in 64 bits against
        // overflow.
        const CMVector v = (m_ptPosition + vOffset) - ptCentre;
        vOffset.x = static_cast<int>(vOffset.x + static_cast<std::int64_t>(nScalePercent) * v.x / 100 - v.x);
        vOffset.y = static_cast<int>(vOffset.y + static_cast<std::int64_t>(nScalePercent) * v.y / 100 - v.y);
    }
    drawing.m_SetTextAlign(list.m_ResolveColour(pMapping, m_nColour, nForeground, a, b, c), nAlignment);
    drawing.m_SetTextBkMode(1);
    // Position, offset and shift are all plan units and are added before the mapping.
    drawing.m_TextOut(pMapping->m_WorldToScreen(m_ptPosition + vOffset + vRotation), m_strText);
}
