/*
 * Works out the plan geometry of windows: a constructor turns position, width, depth and wall
 * thicknesses into finished points, rectangles and polygons, and nothing is recalculated later. In
 * straight walls x is 0 at the window's position, y is 0 on the wall's room-side face and negative
 * outwards; bay points and arc starts add the position and so run along the wall. Curved windows
 * keep the curve's coordinates and carry a transform. Normal windows also look at windows on the
 * neighbouring walls, to join up round a corner. Positions, widths, depths and thicknesses are
 * bounded first, which keeps the 32-bit sums from overflowing.
 */
#include "items/LayoutWindow.h"

#include "geometry/Curves.h"
#include "geometry/MLine.h"
#include "geometry/MPointArith.h"
#include "geometry/SnapAngle.h"
#include "items/RoomItemWindow.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <algorithm>
#include <cmath>

namespace Quorin {

namespace {

// Small enough for the products below: 7 * W comes to at most 7000000, far inside 32 bits. Squares
// still need 64 bits.
constexpr int32_t kLengthLimit = 1000000;
// The frame blocks and the glass are 80 deep.
constexpr int32_t kFrame = 80;

CMPoint Midpoint(const CMPoint& a, const CMPoint& b)
{
    // Integer division drops the half towards zero, so a sum of -3 gives -1.
    return CMPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// Where the cut line meets the line along the wall through the point.
CMPoint CutAt(const CLine& cut, const CMPoint& pt)
{
    // The point keeps its y and only its x moves, so corners at different depths end up on the
    // same slanted cut.
    return cut.m_Intersection(CLine(pt, CMVector(1, 0)));
}

// The point moved across the curve by the length.
CMPoint AcrossCurve(const CCurves& curves, const CMPoint& pt, int32_t nLength)
{
    return pt + curves.m_GetNormalAt(pt, nLength);
}

// The normal windows of the room standing on the wall.
template<typename Test>
bool AnyNormalWindowOn(const CNormalWall* pWall, Test test)
{
    // A missing wall, or a wall without a room, counts as having no window, so callers may pass a
    // neighbour without testing it.
    const CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return false;
    for (CRoomItem* pItem : pRoom->m_GetItemsOnWall(pWall)) {
        // Items that answer null here, being no normal window, are passed over.
        const CRoomItemWindowNormal* pWindow = pItem->m_GetWindowNormal();
        if (pWindow != nullptr && test(*pWindow))
            return true;
    }
    return false;
}

} // namespace

// Bounds both signs and sets no minimum; the constructors that need a least width apply it to the
// result.
int32_t BoundWindowLength(int32_t n)
{
    return std::clamp(n, -kLengthLimit, kLengthLimit);
}

// ---- BowArc ----

void BowArc::m_Offset(const CMVector& v)
{
    // Start, end and centre must move together: the radius and the angles are derived from them in
    // m_Contains.
    m_ptStart += v;
    m_ptEnd += v;
    m_ptCentre += v;
}

// True for points in the cap between chord and arc: no farther from the centre than the start
// point, not turned past the end, and with the chord between them and the centre. A point turned
// back before the start passes the second test and is ruled out by the third.
bool BowArc::m_Contains(const CMPoint& pt) const
{
    const CMVector vToPoint = pt - m_ptCentre;
    const CMVector vToStart = m_ptStart - m_ptCentre;
    const CMVector vToEnd = m_ptEnd - m_ptCentre;
    if (vToPoint.m_GetLength() > vToStart.m_GetLength())
        return false;
    // Turns from the start, within half a turn either way.
    const auto turnFromStart = [&vToStart](const CMVector& v) {
        // Brings a difference taken across the zero direction back to the short way round: 10 -
        // 350 = -340 degrees becomes a turn of 20.
        double d = SnapAngle(v.m_GetAngle() - vToStart.m_GetAngle());
        if (d > kGeomPi)
            d -= kGeomTwoPi;
        else if (d <= -kGeomPi)
            d += kGeomTwoPi;
        return d;
    };
    if (turnFromStart(vToPoint) > turnFromStart(vToEnd))
        return false;
    // Beyond the chord as seen from the centre.
    CMPoint ptCrossing;
    return CLine(m_ptStart, m_ptEnd).m_IntersectSegment(CLine(m_ptCentre, pt), ptCrossing, 1);
}

// ---- LayoutWindow ----

LayoutWindow::~LayoutWindow() = default;

// The start follows from the widened width, so position 1000 with width 250 gives width 300 and
// start 850.
LayoutWindowNormal::LayoutWindowNormal(int32_t nPosition, int32_t nWidth)
    : m_nWidth(std::max(BoundWindowLength(nWidth), 300))
{
    m_nStart = BoundWindowLength(nPosition) - (m_nWidth >> 1);
}

// Both windows must reach the corner: this one starts at 0 or before, and one on the previous wall
// runs past its own end.
bool LayoutWindowNormal::m_ContinuesFromPreviousWall(const CNormalWall& wall) const
{
    if (m_nStart >= 1)
        return false;
    return AnyNormalWindowOn(wall.m_GetPrevWall(),
                             [](const CRoomItemWindowNormal& window) { return window.m_RunsPastWallEnd(); });
}

// Tests only the next wall's windows, for one that starts at or before that wall's start: width
// 1200 reaches it from position 600, not from 601. Whether this window gets to the corner is for
// the caller to check.
bool LayoutWindowNormal::m_ContinuesOntoNextWall(const CNormalWall& wall) const
{
    return AnyNormalWindowOn(wall.m_GetNextWall(), [](const CRoomItemWindowNormal& window) {
        return window.m_GetWidth() / 2 >= window.m_GetWallPos();
    });
}

// ---- normal window in a straight wall ----

LayoutWindowNormalStraight::LayoutWindowNormalStraight(const CWall* pWall, int32_t nPosition, int32_t nWidth,
                                                       int32_t nThickness, int32_t nExternal, bool bRunsPastEnd)
    : LayoutWindowNormal(nPosition, nWidth)
{
    const int32_t p = BoundWindowLength(nPosition);
    const int32_t T = BoundWindowLength(nThickness);
    const int32_t E = BoundWindowLength(nExternal);
    const int32_t W = m_nWidth;
    // Taking the right side as the remainder keeps an odd width whole: 301 runs from -150 to 151.
    const int32_t nLeft = -(W / 2);
    const int32_t nRight = W - W / 2;
    // Reaches a sixth of the thickness beyond the outer face: for T 200 the top is -(133 + 100) =
    // -233.
    const int32_t nTop = -((2 * T) / 3 + T / 2);
    CMPoint ptTopLeft(nLeft, nTop);
    CMPoint ptTopRight(nRight, nTop);
    CMPoint ptBottomRight(nRight, 0);
    CMPoint ptBottomLeft(nLeft, 0);

    // The blocks sit in the middle of a standard or internal wall, and near
    // the outer face of an external wall of another thickness.
    const int32_t nBlockTop = (T == 200 || T != E) ? -T / 2 - kFrame : (T > 200 ? T / 5 : 40) - T;
    // With T 200 the blocks span y -180 to -100; with T and E both 300, -240 to -160.
    m_rcBlockStart = CMRect(nLeft, nBlockTop, nLeft + kFrame, nBlockTop + kFrame);
    m_rcBlockEnd = CMRect(nRight - kFrame, nBlockTop, nRight, nBlockTop + kFrame);
    // The order matters to the cuts below: 0 and 3 are the corners at the start, 1 and 2 those at
    // the end.
    std::vector<CMPoint> glass = {m_rcBlockStart.m_TopRight(), m_rcBlockEnd.m_TopLeft(),
                                  m_rcBlockEnd.m_BottomLeft(), m_rcBlockStart.m_BottomRight()};
    const int32_t nGlassLine = m_rcBlockStart.m_CenterPoint().y;
    m_ptGlassStart = CMPoint(m_rcBlockStart.right, nGlassLine);
    m_ptGlassEnd = CMPoint(m_rcBlockEnd.left, nGlassLine);

    const CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    const bool bChain = pNormal != nullptr && pWall->m_IsChainWallStrict();
    if (bChain && m_ContinuesFromPreviousWall(*pNormal)) {
        // The cut runs from the wall's start on the room side to its outer corner, both shifted by
        // -p into window coordinates. With p 400, o -200 and T 200 it goes from (-400, 0) to
        // (-600, -200), and a point at y -100 moves to x -500.
        const int32_t o = pWall->m_GetProjectedOffset(pNormal->m_GetOuterStart());
        const CLine cut(CMPoint(GeomArith::Neg(p), 0), CMPoint(GeomArith::Sub(o, p), -T));
        ptTopLeft = CutAt(cut, ptTopLeft);
        ptBottomLeft = CutAt(cut, ptBottomLeft);
        glass[0] = CutAt(cut, glass[0]);
        glass[3] = CutAt(cut, glass[3]);
        m_ptGlassStart = CutAt(cut, m_ptGlassStart);
        // A window going round the corner has no frame there. The block is emptied last because
        // the glass corners and glass line were taken from it.
        m_rcBlockStart = CMRect();
    }
    // bRunsPastEnd answers for this window and the call for its neighbour; the corner is joined
    // only when both reach it.
    if (bChain && bRunsPastEnd && m_ContinuesOntoNextWall(*pNormal)) {
        const int32_t e = pWall->m_GetProjectedOffset(pWall->m_GetEnd());
        const int32_t o = pWall->m_GetProjectedOffset(pNormal->m_GetOuterEnd());
        const CLine cut(CMPoint(GeomArith::Sub(e, p), 0), CMPoint(GeomArith::Sub(o, p), -T));
        ptTopRight = CutAt(cut, ptTopRight);
        ptBottomRight = CutAt(cut, ptBottomRight);
        glass[1] = CutAt(cut, glass[1]);
        glass[2] = CutAt(cut, glass[2]);
        m_ptGlassEnd = CutAt(cut, m_ptGlassEnd);
        m_rcBlockEnd = CMRect();
    }
    // The corners are final only after both cuts, so the outline and its bounds are made here.
    m_Outline.m_points = {ptTopLeft, ptTopRight, ptBottomRight, ptBottomLeft};
    m_Outline.m_RecalcBounds();
    m_Glass.m_points = glass;
    m_Glass.m_RecalcBounds();
}

// ---- normal window in a curved wall ----

LayoutWindowNormalCurved::LayoutWindowNormalCurved(const CWall* pWall, int32_t nPosition, int32_t nWidth,
                                                   int32_t nThickness, int32_t nWallLength, const CCurves& curves,
                                                   const CMPoint& ptAnchor)
    : LayoutWindowNormal(nPosition, nWidth)
{
    const int32_t p = BoundWindowLength(nPosition);
    const int32_t T = BoundWindowLength(nThickness);
    const int32_t W = m_nWidth;
    // A wall without length has no samples to cover.
    if (nWallLength <= 0)
        return;
    const double dLength = nWallLength;
    const int n = CCurves::kCurvePoints;
    // The window's ends as fractions of the wall length: position 1000 and width 800 on a wall of
    // 4000 give 0.15 and 0.35.
    const double t0 = (p - W / 2) / dLength;
    const double t1 = (p + W / 2) / dLength;
    const int i0 = std::max(0, static_cast<int>(t0 * n));
    const int i1 = std::min(n, static_cast<int>(t1 * n));
    // False when both ends fall between the same two samples or the window lies off the wall; the
    // band and glass then stay empty.
    m_bVisible = i0 < i1;
    if (!m_bVisible)
        return;

    // The two ends are exact curve points with stored samples between them. Since t0 * n is
    // rounded down, sample i0 can lie before the exact start and would fold the outline back, so
    // the loop begins after it.
    std::vector<CMPoint> samples;
    samples.push_back(curves.m_GetBezierPoint(t0));
    for (int i = i0 + 1; i <= i1 - 2; ++i)
        samples.push_back(curves.m_GetCurve1Point(i));
    samples.push_back(curves.m_GetBezierPoint(t1));

    const int32_t nBand = (2 * T) / 3 + T / 2;
    const int32_t nGlassIn = T / 2;
    const int32_t nGlassOut = T / 2 + kFrame;
    for (const CMPoint& pt : samples)
        m_Band.m_points.push_back(pt);
    // The far side is added in reverse, so that the polygon runs round the band instead of
    // crossing itself.
    for (auto it = samples.rbegin(); it != samples.rend(); ++it)
        m_Band.m_points.push_back(AcrossCurve(curves, *it, nBand));
    for (const CMPoint& pt : samples)
        m_Glass.m_points.push_back(AcrossCurve(curves, pt, nGlassIn));
    for (auto it = samples.rbegin(); it != samples.rend(); ++it)
        m_Glass.m_points.push_back(AcrossCurve(curves, *it, nGlassOut));
    m_Band.m_RecalcBounds();
    m_Glass.m_RecalcBounds();

    // The stored points are not moved; this transform carries the shift that brings the anchor to
    // the origin.
    m_Transform.m_Compose(CMVector(GeomArith::Neg(ptAnchor.x), GeomArith::Neg(ptAnchor.y)), false, false, 0.0, 0.0);

    const CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    const bool bChain = pNormal != nullptr && pWall->m_IsChainWallStrict();
    if (bChain && !m_ContinuesFromPreviousWall(*pNormal)) {
        // The jamb stands one frame depth inside the end: for position 1000, width 800 and wall
        // length 4000 at 680 / 4000 = 0.17.
        const CMPoint q = curves.m_GetBezierPoint((p - W / 2 + kFrame) / dLength);
        m_ptJambStartIn = AcrossCurve(curves, q, nGlassIn);
        m_ptJambStartOut = AcrossCurve(curves, q, nGlassOut);
    }
    // A window that reaches the wall's end gets no jamb there, whatever stands on the next wall.
    if (m_nStart + W < nWallLength && bChain && !m_ContinuesOntoNextWall(*pNormal)) {
        const CMPoint q = curves.m_GetBezierPoint((W / 2 + p - kFrame) / dLength);
        m_ptJambEndIn = AcrossCurve(curves, q, nGlassIn);
        m_ptJambEndOut = AcrossCurve(curves, q, nGlassOut);
    }
    m_ptFirst = samples.front();
    m_ptLast = samples.back();
}

// ---- bow ----

LayoutWindowBow::LayoutWindowBow(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nThickness,
                                 int32_t nExternal)
{
    const int32_t p = BoundWindowLength(nPosition);
    const int32_t T = BoundWindowLength(nThickness);
    const int32_t E = BoundWindowLength(nExternal);
    const int32_t W = std::max(BoundWindowLength(nWidth), 1000);
    // At most half the width, so the arc is never more than a half circle; at least 250, so the
    // division by 2 * D below is never by zero.
    const int32_t D = std::min(std::max(BoundWindowLength(nDepth), 250), W / 2);
    m_nWidth = W;
    m_nStart = p - (W >> 1);
    m_nDepth = D;
    m_ptOuterStart = CMPoint(-(W / 2), -T);
    m_ptOuterEnd = CMPoint(W / 2, -T);

    // The circle through the two outer ends and the apex.
    const double dHalfWidth = W * 0.5;
    // Multiplied in 64 bits, since a depth of 500000 squared does not fit in 32.
    const double dDepthSquared = static_cast<double>(static_cast<int64_t>(D) * D);
    // With W 2000 and D 500, r is (250000 + 1000000) / 1000 = 1250.
    const int32_t r = static_cast<int32_t>((dDepthSquared + dHalfWidth * dHalfWidth) / (2.0 * D));
    // Half the chord where the circle crosses the wall's room-side face. A
    // deep bow on a thick wall does not reach that face: no opening then.
    const double dSquare = static_cast<double>(r - E) * 2.0 * D - dDepthSquared;
    // With r 1250, D 500 and E 300 the square is 700000 and m 836. With W 1000 and D 500 it is
    // negative, and the test keeps it from the square root.
    const int32_t m = dSquare > 0.0 ? static_cast<int32_t>(std::sqrt(dSquare)) : 0;

    m_nArcStart = p - m;
    m_nArcLength = 2 * m;
    m_ptInnerStart = CMPoint(-m, -T);
    m_ptInnerEnd = CMPoint(m, -T);
    // Puts the apex, r above the centre, at y -(T + D), which is D beyond the outer face.
    m_ptCentre = CMPoint(0, r - T - D);
    m_rcOpening = CMRect(-m, -T, m, 0);
    m_Arc = BowArc{m_ptInnerStart, m_ptInnerEnd, m_ptCentre, 0};
    m_nDisplayDepth = static_cast<int32_t>(DistanceBetween(m_ptInnerStart, m_ptCentre)) - m_ptCentre.y;
    // The gap between the circles through the outer and inner ends, about 127 in the example above
    // with T 300. It sets the front wall of the bay points at the inner arc's apex, y about -673.
    m_nBulge = (m_ptOuterStart - m_ptCentre).m_GetLength() - (m_ptInnerStart - m_ptCentre).m_GetLength();
    // From near one end of the bow to a short front wall, E long, at its
    // middle, and back to near the other end.
    m_BayPoints = {CMPoint(p + E / 2 - W / 2, -T), CMPoint(p - E / 2, m_nBulge - (D + T)),
                   CMPoint(p + E / 2, m_nBulge - (T + D)), CMPoint(p - E / 2 + W / 2, -T)};
}

// ---- angled bay ----

LayoutWindowAngledBay::LayoutWindowAngledBay(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nThickness,
                                             int32_t nExternal)
{
    const int32_t p = BoundWindowLength(nPosition);
    const int32_t T = BoundWindowLength(nThickness);
    const int32_t E = BoundWindowLength(nExternal);
    const int32_t W = std::max(BoundWindowLength(nWidth), 1000);
    // Each slant takes D of the width, so a limit of 7/16 leaves at least an eighth for the front:
    // W 1000 allows D 437 and a front of 126.
    const int32_t D = std::min(std::max(BoundWindowLength(nDepth), 250), (7 * W) >> 4);
    m_nWidth = W;
    m_nDepth = D;
    // The slant's offset: half the wall's thickness along a 45 degree line.
    const int32_t g = static_cast<int32_t>(E / 2.8284271247461903);
    const int32_t h = -(T / 2);

    // The A and B points build the start side, C and D mirror them at the end. A2 and B1 lie g
    // either side of A1 in x and y, which makes the slanted wall E thick.
    m_ptA1 = CMPoint(-(W / 2) - g, h);
    m_ptA2 = CMPoint(m_ptA1.x - g, m_ptA1.y - g);
    m_ptB1 = CMPoint(m_ptA1.x + g, m_ptA1.y + g);
    m_ptB2 = CMPoint(m_ptB1.x + D, m_ptB1.y - D);
    // Lies on the 45 degree line through A2 and E beyond B2, so the front is as thick as the
    // slant. With W 2000, D 500 and T and E 300, A2 is (-1212, -256) and B3 (-624, -844).
    m_ptB3 = CMPoint(E + m_ptA2.x + D - 2 * g, m_ptB2.y - E);
    m_ptC1 = CMPoint(g + W / 2, h);
    m_ptC2 = CMPoint(m_ptC1.x + g, m_ptC1.y - g);
    m_ptD1 = CMPoint(m_ptC1.x - g, m_ptC1.y + g);
    m_ptD2 = CMPoint(m_ptD1.x - D, m_ptD1.y - D);
    m_ptD3 = CMPoint(2 * g + m_ptC2.x - E - D, m_ptD2.y - E);
    m_ptP1 = CMPoint(m_ptB1.x, 0);
    m_ptP2 = CMPoint(m_ptD1.x, 0);
    m_ptM1 = Midpoint(m_ptB2, m_ptB3);
    m_ptM2 = Midpoint(m_ptD2, m_ptD3);
    m_ptM3 = Midpoint(m_ptA1, m_ptA2);
    m_ptM4 = Midpoint(m_ptC1, m_ptC2);
    m_ptM5 = Midpoint(m_ptM1, m_ptB3);
    m_ptM6 = Midpoint(m_ptM2, m_ptD3);
    m_ptQ1 = CMPoint(m_ptM1.x - 10, m_ptM1.y + 10);
    // The run from A1 to Q1 along the slant. Moving M3 by the same run gives Q2, so the two lines
    // are parallel and equally long; the end side reuses k mirrored.
    const int32_t k = m_ptQ1.x - m_ptA1.x;
    m_ptQ2 = CMPoint(m_ptM3.x + k, m_ptM3.y - k);
    m_ptQ3 = Midpoint(m_ptQ1, m_ptQ2);
    m_ptQ4 = Midpoint(m_ptA1, m_ptM3);
    m_ptQ5 = CMPoint(m_ptM2.x + 10, m_ptM2.y + 10);
    m_ptQ6 = CMPoint(m_ptM4.x - k, m_ptM4.y - k);
    m_ptQ7 = Midpoint(m_ptQ5, m_ptQ6);
    m_ptQ8 = Midpoint(m_ptC1, m_ptM4);
    m_ptQ9 = CMPoint(m_ptM1.x + 10, m_ptM1.y);
    m_ptQ10 = CMPoint(m_ptQ9.x, m_ptM5.y);
    m_ptQ11 = Midpoint(m_ptQ9, m_ptQ10);
    m_ptQ12 = CMPoint(m_ptM2.x - 10, m_ptM2.y);
    m_ptQ13 = CMPoint(m_ptQ12.x, m_ptM6.y);
    m_ptQ14 = Midpoint(m_ptQ12, m_ptQ13);

    m_rcOpening = CMRect(m_ptP1.x, -T, m_ptP2.x, 0);
    // The same y as B2 and D2, so the front of the bay points lies on the room side of the front
    // wall.
    m_nFrontY = g + h - D;
    m_Outline.m_points = {m_ptB1, m_ptB2, m_ptD2, m_ptD1, m_ptP2, m_ptP1};
    m_Outline.m_RecalcBounds();
    m_BayPoints = {CMPoint(p - W / 2, 0), CMPoint(p + D - W / 2, m_nFrontY), CMPoint(p + W / 2 - D, m_nFrontY),
                   CMPoint(p + W / 2, 0)};
}

// ---- square bay ----

LayoutWindowSquareBay::LayoutWindowSquareBay(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nExternal,
                                             bool bOutside)
{
    const int32_t p = BoundWindowLength(nPosition);
    const int32_t W = BoundWindowLength(nWidth);
    const int32_t D = BoundWindowLength(nDepth);
    const int32_t E = BoundWindowLength(nExternal);
    // Width and depth get no minimum here. With B at 100 or less the inner sides at 100 - B and B
    // - 100 meet or cross, so the width has to be larger than that.
    const int32_t B = W / 2;
    const int32_t h0 = 67 - B - E;
    const int32_t f = -D + (bOutside ? 200 : 100) - E + 100;
    // Makes the front E + 33 thick, like the sides. With W 2000, D 600, E 300 and bOutside false,
    // f is -700, m -1033 and h0 -1233.
    const int32_t m = f - E - 33;
    const int32_t o = E + B - 67;

    // One closed outline: 0 to 3 go round the outer edge, 4 to 7 come back along the inner one.
    m_ptO[0] = CMPoint(h0, -E);
    m_ptO[1] = CMPoint(h0, m);
    m_ptO[2] = CMPoint(o, m);
    m_ptO[3] = CMPoint(o, -E);
    m_ptO[4] = CMPoint(B - 100, -E);
    m_ptO[5] = CMPoint(B - 100, f);
    m_ptO[6] = CMPoint(100 - B, f);
    m_ptO[7] = CMPoint(100 - B, -E);

    // The corner blocks sit further in on walls thicker than standard.
    const int32_t t = E <= 200 ? 53 : E / 5;
    const int32_t u = h0 + t;
    const int32_t v = -E - kFrame;
    CMRect* R = m_rcR;
    R[0] = CMRect(u, v, u + kFrame, -E);
    R[1] = CMRect(u, m + t, u + kFrame, m + t + kFrame);
    R[2] = CMRect(o - t - kFrame, m + t, o - t, m + t + kFrame);
    R[3] = CMRect(o - t - kFrame, v, o - t, -E);
    // The strips fill the gaps between the corner blocks and take their edges from them, so R[0]
    // to R[3] must be set first.
    R[4] = CMRect(u, R[1].bottom, u + kFrame, R[0].top);
    R[5] = CMRect(R[1].right, R[1].top, R[2].left, R[2].bottom);
    R[6] = CMRect(R[2].left, R[2].bottom, R[3].right, R[3].top);

    const int32_t x4 = R[4].m_CenterPoint().x;
    const int32_t y5 = R[5].m_CenterPoint().y;
    const int32_t x6 = R[6].m_CenterPoint().x;
    m_ptL1a = CMPoint(x4, R[4].top);
    m_ptL1b = CMPoint(x4, R[4].bottom);
    m_ptL2a = CMPoint(R[5].left, y5);
    m_ptL2b = CMPoint(R[5].right, y5);
    m_ptL3a = CMPoint(x6, R[6].top);
    m_ptL3b = CMPoint(x6, R[6].bottom);

    m_rcOpening = CMRect(100 - B, f, B - 100, E / 2 + 5);
    m_ptH[0] = CMPoint(-B, 0);
    m_ptH[1] = CMPoint(B, 0);
    m_ptH[2] = CMPoint(E / 2 - B, 0);
    m_ptH[3] = CMPoint(B - E / 2, 0);
    m_ptH[4] = CMPoint(0, -D);
    // Runs half a wall thickness inside the width and depth: with p 3000 and the sizes above, from
    // x 2150 to 3850 and out to y -450.
    m_BayPoints = {CMPoint(p + E / 2 - B, 0), CMPoint(p + E / 2 - B, E / 2 - D), CMPoint(p + B - E / 2, E / 2 - D),
                   CMPoint(p + B - E / 2, 0)};
}

} // namespace Quorin
