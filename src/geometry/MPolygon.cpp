/*
 * Builds, measures, moves, tests and stores closed outlines whose last point joins the first,
 * hence the neighbour lookups by index modulo the count. The hit tests cast a ray to the right and
 * count crossed edges through SegmentsCross; m_PtInPolygon sizes that ray from the cached bounds,
 * PtInPointList from the points themselves. The bounds are state to keep in step: m_SetPoint
 * widens them as points arrive, and code that changes m_points directly needs m_RecalcBounds
 * afterwards where the bounds matter.
 */
#include "geometry/MPolygon.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "geometry/MPointArith.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace GeomArith;

namespace {

// Which side of the line U-W the point R lies on; a point on the line counts
// as -1. The products need more than 64 bits at the ends of the range.
int Side(const CMPoint& R, const CMPoint& U, const CMPoint& W)
{
    // Compares the two halves of the cross product of W-U and R-U. With U (0,0) and W (10,0), R
    // (3,5) gives 0 < 50 and so 1, while (3,-5) and the on-line point (3,0) give -1. Coordinates
    // are widened before the subtraction, which could overflow in 32 bits.
    const __int128 lhs = static_cast<__int128>(static_cast<long long>(R.x) - U.x) * (static_cast<long long>(W.y) - U.y);
    const __int128 rhs = static_cast<__int128>(static_cast<long long>(R.y) - U.y) * (static_cast<long long>(W.x) - U.x);
    return lhs < rhs ? 1 : -1;
}

// Counts the closed list's edges that cross the ray from the point to the
// right; odd means inside.
bool OddCrossings(const std::vector<CMPoint>& points, const CMPoint& pt, long long nRayLength)
{
    const CMPoint ptEnd(Wrap(static_cast<long long>(pt.x) + std::max(10000LL, nRayLength)), pt.y);
    const size_t n = points.size();
    size_t nCrossings = 0;
    for (size_t i = 0; i < n; ++i) {
        // A corner level with the ray counts as side -1. An outline passing through the ray at a
        // corner is therefore counted once, a tip that only touches it twice or not at all, and a
        // level edge never, which keeps the parity right.
        if (SegmentsCross(pt, ptEnd, points[i], points[(i + 1) % n]))
            ++nCrossings;
    }
    return nCrossings % 2 == 1;
}

} // namespace

bool SegmentsCross(const CMPoint& S, const CMPoint& E, const CMPoint& A, const CMPoint& B)
{
    // The ends of each segment must lie on different sides of the other's line. Segments on one
    // common line give -1 throughout and so do not cross.
    return Side(A, S, E) != Side(B, S, E) && Side(S, A, B) != Side(E, A, B);
}

long long PointListRayLength(const std::vector<CMPoint>& points)
{
    if (points.empty())
        return 0;
    // The limits are 64-bit because an extent can reach 4294967295, more than an int holds.
    long long nMinX = points[0].x, nMaxX = points[0].x, nMinY = points[0].y, nMaxY = points[0].y;
    for (const CMPoint& pt : points) {
        nMinX = std::min<long long>(nMinX, pt.x);
        nMaxX = std::max<long long>(nMaxX, pt.x);
        nMinY = std::min<long long>(nMinY, pt.y);
        nMaxY = std::max<long long>(nMaxY, pt.y);
    }
    return 10 * ((nMaxX - nMinX) + (nMaxY - nMinY));
}

bool PtInPointList(const std::vector<CMPoint>& points, const CMPoint& pt)
{
    if (points.empty())
        return false;
    return OddCrossings(points, pt, PointListRayLength(points));
}

bool IsNearPointListEdge(const std::vector<CMPoint>& points, const CMPoint& pt, int nTolerance)
{
    const size_t n = points.size();
    // Running i up to n makes points[n % n] close the outline; an empty list skips the loop and
    // with it the modulo by zero.
    for (size_t i = 1; i <= n; ++i) {
        const CLine edge(points[i - 1], points[i % n]);
        if (edge.m_GetDistanceTo(pt) > nTolerance)
            continue;
        const long long nAlong = edge.m_GetDistanceAlong(pt);
        // Accepts from nTolerance before the start to nTolerance past the end: -5 to 105 for
        // length 100 and tolerance 5. The 64-bit sums keep a large tolerance from overflowing.
        if (-static_cast<long long>(nTolerance) <= nAlong
            && nAlong <= static_cast<long long>(edge.m_vDir.m_GetLength()) + nTolerance)
            return true;
    }
    return false;
}

// ---- CMPolygon ----

CMPolygon::CMPolygon(int nPoints)
{
    // Tested before the cast, which would turn -1 into an enormous size.
    if (nPoints < 0)
        throw std::invalid_argument("CMPolygon: negative point count");
    m_points.resize(static_cast<size_t>(nPoints));
}

CMPolygon::CMPolygon(const CString& str)
{
    for (const CString& part : Text::m_Split(str, CString(L" ")))
        m_points.push_back(CMPoint(part));
}

CString CMPolygon::m_ToString() const
{
    CString str;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i > 0)
            str += L" ";
        str += m_points[i].m_ToString();
    }
    return str;
}

void CMPolygon::m_SetPoint(int nIndex, const CMPoint& pt)
{
    if (nIndex < 0)
        throw std::out_of_range("CMPolygon::m_SetPoint: negative index");
    const size_t i = static_cast<size_t>(nIndex);
    if (i >= m_points.size())
        m_points.resize(i + 1);
    m_points[i] = pt;
    // Replacing a point does not pull the bounds in, and (0, 0) points added by the resize are not
    // taken into them. Index 0 discards what other points contributed, so set an outline from
    // index 0 upwards or call m_RecalcBounds afterwards.
    if (i == 0)
        m_rcBounds = CMRect(pt, pt);
    else
        m_rcBounds.m_ExtendTo(pt);
}

const CMPoint& CMPolygon::m_GetPoint(int nIndex) const
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_points.size())
        throw std::out_of_range("CMPolygon::m_GetPoint: index out of range");
    return m_points[static_cast<size_t>(nIndex)];
}

void CMPolygon::m_RemoveAll(int nReserve)
{
    m_points.clear();
    m_rcBounds.m_SetRectEmpty();
    if (nReserve > 0)
        m_points.reserve(static_cast<size_t>(nReserve));
}

void CMPolygon::m_RecalcBounds()
{
    if (m_points.empty()) {
        m_rcBounds.m_SetRectEmpty();
        return;
    }
    // Starts from the first point; a zero rectangle would draw the origin into the bounds.
    CMRect rc(m_points[0], m_points[0]);
    for (const CMPoint& pt : m_points) {
        rc.left = std::min(rc.left, pt.x);
        rc.top = std::min(rc.top, pt.y);
        rc.right = std::max(rc.right, pt.x);
        rc.bottom = std::max(rc.bottom, pt.y);
    }
    m_rcBounds = rc;
}

CLine CMPolygon::m_GetEdge(int i) const
{
    const int n = m_GetCount();
    if (n == 0 || i < 0 || i >= n)
        throw std::out_of_range("CMPolygon::m_GetEdge: index out of range");
    return CLine(m_points[static_cast<size_t>(i)], m_points[static_cast<size_t>((i + 1) % n)]);
}

void CMPolygon::m_Offset(const CMVector& v)
{
    for (CMPoint& pt : m_points)
        pt += v;
}

// The last point becomes point 0, so indices held by a caller refer to other points and edges
// afterwards. The bounds stay valid.
void CMPolygon::m_Reverse()
{
    if (m_points.size() < 3)
        return;
    std::reverse(m_points.begin(), m_points.end());
}

void CMPolygon::m_SetOrientation(bool bPositive)
{
    if (m_points.size() < 3)
        return;
    const CMPoint& p0 = m_points[0];
    const CMPoint& p1 = m_points[1];
    const CMPoint& p2 = m_points[2];
    const __int128 lhs = static_cast<__int128>(static_cast<long long>(p1.y) - p0.y) * (static_cast<long long>(p2.x) - p0.x);
    const __int128 rhs = static_cast<__int128>(static_cast<long long>(p2.y) - p0.y) * (static_cast<long long>(p1.x) - p0.x);
    // For (0,0), (10,0), (10,10) the products are 0 and 100, so bTurn is true. Three points in
    // line give equal products and count as false. Later points have no say here, unlike in
    // m_IsPositiveTurning.
    const bool bTurn = lhs < rhs;
    if (bTurn != bPositive)
        std::reverse(m_points.begin(), m_points.end());
}

bool CMPolygon::m_IsPositiveTurning() const
{
    const size_t n = m_points.size();
    if (n < 3)
        return true;
    double dSum = 0;
    for (size_t i = 0; i < n; ++i) {
        const CMPoint& p0 = m_points[i];
        const CMPoint& p1 = m_points[(i + 1) % n];
        const CMPoint& p2 = m_points[(i + 2) % n];
        const double d = (static_cast<double>(p2.y) - p1.y) * (static_cast<double>(p1.x) - p0.x)
            - (static_cast<double>(p2.x) - p1.x) * (static_cast<double>(p1.y) - p0.y);
        // Each corner votes +1, -1 or, when straight, 0, whatever its size. An L-shape running
        // from +x towards +y has five corners for and one against, sum 4.
        dSum += (d > 0) - (d < 0);
    }
    // A tie counts as positive, as do fewer than three points above.
    return dSum >= 0;
}

long long CMPolygon::m_GetArea() const
{
    const size_t n = m_points.size();
    if (n == 0)
        return 0;
    // 64-bit arithmetic that wraps around instead of overflowing.
    std::uint64_t nSum = 0;
    for (size_t i = 0; i < n; ++i) {
        const long long nNext = m_points[(i + 1) % n].y;
        const long long nPrev = m_points[(i + n - 1) % n].y;
        // Shoelace sum of x times (next y - previous y). The rectangle (0,0), (10,0), (10,5),
        // (0,5) gives 0 + 50 + 50 + 0 = 100, hence area 50.
        nSum += static_cast<std::uint64_t>(static_cast<long long>(m_points[i].x)) * static_cast<std::uint64_t>(nNext - nPrev);
    }
    // The cast back to signed must come before the division, or a negative sum would be halved as
    // a huge positive one.
    return static_cast<long long>(nSum) / 2;
}

CMPoint CMPolygon::m_GetCentroid() const
{
    if (m_points.empty())
        return CMPoint();
    long long nSumX = 0;
    long long nSumY = 0;
    for (const CMPoint& pt : m_points) {
        nSumX += pt.x;
        nSumY += pt.y;
    }
    const long long n = static_cast<long long>(m_points.size());
    // The mean of the corners, not the centre of the area, truncated toward zero: (0,0), (10,0),
    // (5,5) gives (5, 1).
    return CMPoint(static_cast<int>(nSumX / n), static_cast<int>(nSumY / n));
}

bool CMPolygon::m_PtInPolygon(const CMPoint& pt, bool bOnEdge) const
{
    if (m_points.empty())
        return false;
    const long long nRay = 10 * (static_cast<long long>(m_rcBounds.m_Width()) + m_rcBounds.m_Height());
    if (OddCrossings(m_points, pt, nRay))
        return true;
    // The ray test can put a point lying on an edge either way, depending on the edge's direction:
    // (0,5) is outside the square (0,0), (10,0), (10,10), (0,10) but inside the same square
    // reversed. bOnEdge settles such points as inside.
    if (!bOnEdge)
        return false;
    const size_t n = m_points.size();
    for (size_t i = 0; i < n; ++i) {
        const CLine edge(m_points[i], m_points[(i + 1) % n]);
        if (edge.m_GetDistanceTo(pt) != 0)
            continue;
        const int nAlong = edge.m_GetDistanceAlong(pt);
        if (0 <= nAlong && nAlong <= edge.m_vDir.m_GetLength())
            return true;
    }
    return false;
}

// Works from the points alone, so it does not rely on m_rcBounds being current as m_PtInPolygon
// does.
bool CMPolygon::m_ContainsPoint(const CMPoint& pt) const { return PtInPointList(m_points, pt); }

// A positive distance shrinks an outline running from +x towards +y and enlarges one running the
// other way. For the square (0,0), (100,0), (100,100), (0,100) and distance 10, point 0 becomes
// (10,10).
int CMPolygon::m_Expand(int nDistance)
{
    const size_t n = m_points.size();
    std::vector<CLine> lines;
    lines.reserve(n);
    // Every edge is moved before a corner is written back, because each corner needs two edges of
    // the unchanged outline.
    for (size_t i = 0; i < n; ++i) {
        const CLine edge(m_points[i], m_points[(i + 1) % n]);
        CMVector vOffset;
        vOffset.m_MakePerpendicular(edge.m_vDir, Neg(nDistance));
        lines.push_back(edge + vOffset);
    }
    m_rcBounds.m_SetRectEmpty();
    // The crossing lies about distance x tan(turn / 2) from the moved start, so a corner turning
    // by more than roughly 143 degrees passes this limit; it would otherwise grow a long spike.
    const double dLimit = 3.0 * std::fabs(static_cast<double>(nDistance));
    for (size_t i = 0; i < n; ++i) {
        const CLine& line = lines[i];
        CMPoint ptX = line.m_Intersection(lines[(i + n - 1) % n]);
        // Far-off crossings (nearly parallel neighbours) keep the moved start.
        if (ptX.m_DistanceTo(line.m_ptStart) > dLimit)
            ptX = line.m_ptStart;
        m_SetPoint(static_cast<int>(i), ptX);
    }
    return static_cast<int>(n);
}

void CMPolygon::m_MapToScreen(const CZORMapping& mapping)
{
    // Screen positions replace the plan coordinates in place, so map a copy if the plan outline is
    // still needed.
    for (CMPoint& pt : m_points) {
        const CPoint ptScreen = mapping.m_WorldToScreen(pt);
        pt = CMPoint(ptScreen.x, ptScreen.y);
    }
    m_RecalcBounds();
}

// Count, then (when positive) the bounds and the points.
bool CMPolygon::m_Save(CArchive& ar) const
{
    const int nCount = m_GetCount();
    ar << nCount;
    if (nCount > 0) {
        // The cached bounds are written as they stand, not recomputed. m_Load reads in this same
        // order, and neither side touches the bounds or points for a zero count.
        m_rcBounds.m_Save(ar);
        for (const CMPoint& pt : m_points)
            pt.m_Save(ar);
    }
    return true;
}

// Points are appended as read, so a damaged count cannot allocate more than
// the stream holds; a short read raises the stream's failure.
bool CMPolygon::m_Load(CArchive& ar)
{
    m_points.clear();
    int nCount = 0;
    ar >> nCount;
    if (nCount > 0) {
        m_rcBounds.m_Load(ar);
        for (int i = 0; i < nCount; ++i) {
            CMPoint pt;
            pt.m_Load(ar);
            m_points.push_back(pt);
        }
    }
    return true;
}

// ---- CMPolygonHolder ----

CMPolygonHolder::CMPolygonHolder() : m_pPolygon(std::make_unique<CMPolygon>(4)) {}
