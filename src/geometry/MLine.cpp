/*
 * Computes crossings, feet of perpendiculars and distances for lines with integer coordinates.
 * Axis-parallel lines take exact shortcuts; slanted ones are mostly handled by turning the point
 * into the line's own frame, where y is the distance across, and truncating to whole units. The
 * drag measurements at the end are differences of two such results, one for each drag point, so
 * they inherit that truncation.
 */
#include "geometry/MLine.h"

#include "foundation/Archive.h"
#include "geometry/MPointArith.h"
#include "geometry/MRect.h"

#include <cmath>
#include <cstdlib>

using namespace GeomArith;

namespace {

// A crossing coordinate far off the plan is reported as this.
int ClampCrossing(double d)
{
    // The sign is lost: -2000000 also gives 999999. Exactly 1000000 still passes through.
    if (std::fabs(d) > 1000000.0)
        return 999999;
    return DoubleToCoord(d);
}

CMRect SegmentBox(const CLine& line)
{
    CMRect rc(line.m_ptStart, line.m_GetEndPoint());
    // Sorted first, since the end may lie left of or above the start and growing would then shrink
    // the box.
    rc.m_NormalizeRect();
    rc.m_InflateRect(2, 2); // one unit on every side
    return rc;
}

} // namespace

CLine::CLine(const CMPoint& ptFrom, const CMPoint& ptTo) : m_ptStart(ptFrom), m_vDir(ptTo - ptFrom) {}

void CLine::m_Set(const CMPoint& ptFrom, const CMPoint& ptTo)
{
    m_ptStart = ptFrom;
    m_vDir = ptTo - ptFrom;
}

CMPoint CLine::m_GetEndPoint() const { return m_ptStart + m_vDir; }

CMPoint CLine::m_GetMidPoint() const
{
    return CMPoint(Add(m_ptStart.x, m_vDir.x / 2), Add(m_ptStart.y, m_vDir.y / 2));
}

CLine CLine::operator+(const CMVector& v) const { return CLine(m_ptStart + v, m_vDir); }

CLine CLine::operator-(const CMVector& v) const { return CLine(m_ptStart - v, m_vDir); }

CLine CLine::m_Offset(const CMVector& v) const { return *this + v; }

bool CLine::m_IsParallel(const CLine& other) const { return m_vDir.m_IsParallel(other.m_vDir); }

CMPoint CLine::m_Intersection(const CLine& other) const
{
    const CMPoint& P1 = m_ptStart;
    const CMVector& D1 = m_vDir;
    const CMPoint& P2 = other.m_ptStart;
    const CMVector& D2 = other.m_vDir;

    if (D1.m_IsZero() || D2.m_IsZero() || D1.m_IsParallel(D2))
        return P1;
    // Perpendicular axis-parallel lines need no division, so the crossing is exact and is not
    // clamped.
    if (D1.x == 0 && D2.y == 0)
        return CMPoint(P1.x, P2.y);
    if (D1.y == 0 && D2.x == 0)
        return CMPoint(P2.x, P1.y);

    // Exact even for coordinates at the ends of the 32-bit range.
    const __int128 nNum = static_cast<__int128>(static_cast<long long>(P2.x) - P1.x) * D1.y
        - static_cast<__int128>(static_cast<long long>(P2.y) - P1.y) * D1.x;
    // The parallel test above has already excluded a zero denominator. s is the position along the
    // other line: from (0,0) along (10,10) and from (0,10) along (10,-10), -100 / -200 gives 0.5
    // and the crossing (5,5).
    const __int128 nDen = static_cast<__int128>(D1.x) * D2.y - static_cast<__int128>(D1.y) * D2.x;
    const double s = static_cast<double>(nNum) / static_cast<double>(nDen);
    const double dX = D2.x * s + P2.x;
    const double dY = D2.y * s + P2.y;
    return CMPoint(ClampCrossing(dX), ClampCrossing(dY));
}

bool CLine::m_IntersectSegment(const CLine& other, CMPoint& ptOut, int nMode) const
{
    if (m_vDir.m_IsZero() || other.m_vDir.m_IsZero() || m_vDir.m_IsParallel(other.m_vDir))
        return false;

    const CMPoint ptX = m_Intersection(other);
    bool bPass = SegmentBox(*this).m_PtInRect(ptX);
    if (bPass && nMode == 1)
        bPass = SegmentBox(other).m_PtInRect(ptX);
    if (bPass) {
        ptOut = ptX;
        return true;
    }
    // For a segment from (0,0) to (100,0) and the line x = 130, the crossing is 130 and 30 away
    // from the ends, so (100,0) is reported. A tie picks the end.
    const CMPoint ptEnd = m_GetEndPoint();
    ptOut = ptX.m_DistanceTo(m_ptStart) < ptX.m_DistanceTo(ptEnd) ? m_ptStart : ptEnd;
    return false;
}

CMVector CLine::m_GetPerpendicularTo(const CMPoint& pt) const
{
    if (m_vDir.x == 0)
        return CMVector(Sub(pt.x, m_ptStart.x), 0);
    if (m_vDir.y == 0)
        return CMVector(0, Sub(pt.y, m_ptStart.y));
    // Turning by -a lays the line along the x axis; r.y is then the signed distance across, and
    // turning (0, r.y) back by a gives the vector. Both turns truncate: for direction (10,10) and
    // a point (0,10) from the start, r.y is 7 and the result (-4,4), not (-5,5).
    const double a = NormaliseAngle(m_vDir.m_GetAngle());
    const CMVector r(pt - m_ptStart, -a);
    return CMVector(0, r.y, a);
}

int CLine::m_GetDistanceTo(const CMPoint& pt) const
{
    if (m_vDir.x == 0)
        return Wrap(std::llabs(static_cast<long long>(pt.x) - m_ptStart.x));
    if (m_vDir.y == 0)
        return Wrap(std::llabs(static_cast<long long>(pt.y) - m_ptStart.y));
    const double a = NormaliseAngle(m_vDir.m_GetAngle());
    const CMVector r(pt - m_ptStart, -a);
    return Wrap(Abs(r.y));
}

int CLine::m_GetDistanceAlong(const CMPoint& pt) const
{
    // Along an axis-parallel line the foot is the point's own coordinate on
    // it: the distance is that difference, signed by the line's direction
    // (as the angles below give it, while nothing wraps).
    constexpr long long kNoWrap = 1LL << 30;
    const long long dx = static_cast<long long>(pt.x) - m_ptStart.x;
    const long long dy = static_cast<long long>(pt.y) - m_ptStart.y;
    // Equal signs mean forward: direction (0,-50), start y 100 and point y 70 give +30.
    if (m_vDir.x == 0 && m_vDir.y != 0 && std::llabs(dx) < kNoWrap && std::llabs(dy) < kNoWrap)
        return static_cast<int>((dy > 0) == (m_vDir.y > 0) ? std::llabs(dy) : -std::llabs(dy));
    if (m_vDir.y == 0 && m_vDir.x != 0 && std::llabs(dx) < kNoWrap && std::llabs(dy) < kNoWrap)
        return static_cast<int>((dx > 0) == (m_vDir.x > 0) ? std::llabs(dx) : -std::llabs(dx));
    const CMPoint ptFoot = pt - m_GetPerpendicularTo(pt);
    const CMVector v = ptFoot - m_ptStart;
    const int nLen = v.m_GetLength();
    if (nLen == 0)
        return 0;
    // Truncation can tilt v slightly off the line, so less than a quarter turn of difference
    // counts as forward.
    const double d = NormaliseAngle(v.m_GetAngle() - m_vDir.m_GetAngle());
    return std::fabs(d) < kGeomHalfPi ? nLen : Neg(nLen);
}

CMPoint CLine::m_GetPointAt(int nDistance) const
{
    if (nDistance == 0)
        return m_ptStart;
    CMVector v = m_vDir;
    // Rescaling to the length it already has could lose a unit: (5,5) measures 7, but setting
    // length 7 would give (4,4).
    if (v.m_GetLength() != nDistance)
        v.m_SetLength(nDistance);
    return m_ptStart + v;
}

void CLine::m_Save(CArchive& ar) const
{
    m_ptStart.m_Save(ar);
    m_vDir.m_Save(ar);
}

void CLine::m_Load(CArchive& ar)
{
    m_ptStart.m_Load(ar);
    m_vDir.m_Load(ar);
}

// ---- CLineSpan ----

namespace {

CMVector AcrossVector(const CLine& line)
{
    CMVector n;
    n.m_MakePerpendicular(line.m_vDir, -1000); // (-dy, dx), length 1000
    return n;
}

} // namespace

bool CLineSpan::m_IsReversed() const
{
    return m_line.m_GetDistanceAlong(m_ptSecond) < m_line.m_GetDistanceAlong(m_ptFirst);
}

bool CLineSpan::m_IsAlongAtLeast() const
{
    // Subtracted in 64 bits, because the two signed distances can differ by more than an int
    // holds.
    const long long nDiff = static_cast<long long>(m_line.m_GetDistanceAlong(m_ptSecond)) - m_line.m_GetDistanceAlong(m_ptFirst);
    return std::llabs(nDiff) >= m_nThreshold;
}

int CLineSpan::m_GetOffsetDifference() const
{
    // The midpoint is only an origin and drops out of the difference. For direction (100,0), a
    // move from y = 5 to y = 30 gives 25.
    const CLine across(m_line.m_GetMidPoint(), AcrossVector(m_line));
    return Sub(across.m_GetDistanceAlong(m_ptSecond), across.m_GetDistanceAlong(m_ptFirst));
}

bool CLineSpan::m_IsOffsetAtLeast() const { return Abs(m_GetOffsetDifference()) >= m_nThreshold; }

int CLineSpan::m_GetSideDistance() const
{
    const CMVector p = m_line.m_GetPerpendicularTo(m_ptSecond);
    return AcrossVector(m_line).m_IsSameDirection(p) ? p.m_GetLength() : 0;
}

int CLineSpan::m_GetOffsetBetween() const
{
    // Subtracting vectors keeps the sides apart: points 10 above and 20 below the line are 30
    // apart.
    return (m_line.m_GetPerpendicularTo(m_ptSecond) - m_line.m_GetPerpendicularTo(m_ptFirst)).m_GetLength();
}
