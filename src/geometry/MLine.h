#pragma once

// Lines and segments of the plan: a start point and a direction vector. As an
// infinite line it passes through the start along the direction; as a segment
// it runs from the start to start + direction.

#include "geometry/MPoint.h"

class CLine {
public:
    CMPoint m_ptStart;
    CMVector m_vDir;

    CLine() = default;
    CLine(const CMPoint& ptFrom, const CMPoint& ptTo);
    CLine(const CMPoint& ptStart, const CMVector& vDir) : m_ptStart(ptStart), m_vDir(vDir) {}

    // start = from, direction = to - from (guarded).
    void m_Set(const CMPoint& ptFrom, const CMPoint& ptTo);

    CMPoint m_GetEndPoint() const;
    // start + half the direction, each half truncated toward zero.
    CMPoint m_GetMidPoint() const;

    // Copies with the start moved; the direction is kept.
    CLine operator+(const CMVector& v) const;
    CLine operator-(const CMVector& v) const;
    [[nodiscard]] CLine m_Offset(const CMVector& v) const;

    bool m_IsParallel(const CLine& other) const;
    // Crossing of the two infinite lines; the start for degenerate or parallel
    // lines; coordinates beyond 1000000 in magnitude give 999999.
    CMPoint m_Intersection(const CLine& other) const;
    // Crossing of this segment with the other line (mode 1: the other segment),
    // both grown by one unit. On a miss, ptOut is this segment's end nearer to
    // the crossing and the answer is false; parallel or degenerate lines leave
    // ptOut untouched.
    bool m_IntersectSegment(const CLine& other, CMPoint& ptOut, int nMode) const;
    // From the line to the point, perpendicular to the line.
    CMVector m_GetPerpendicularTo(const CMPoint& pt) const;
    // Perpendicular distance of the point from the infinite line.
    int m_GetDistanceTo(const CMPoint& pt) const;
    // Signed distance from the start to the foot of the perpendicular.
    int m_GetDistanceAlong(const CMPoint& pt) const;
    // The point at a signed distance from the start along the direction.
    CMPoint m_GetPointAt(int nDistance) const;

    void m_Save(CArchive& ar) const;
    void m_Load(CArchive& ar);
};

// A drag along a line: the line, where the drag started, where it is now, and
// the tolerance below which a movement counts as none.
class CLineSpan {
public:
    CLine m_line;
    CMPoint m_ptFirst;
    CMPoint m_ptSecond;
    int m_nThreshold = 0;

    CLineSpan(const CLine& line, const CMPoint& ptFirst, const CMPoint& ptSecond, int nThreshold)
        : m_line(line), m_ptFirst(ptFirst), m_ptSecond(ptSecond), m_nThreshold(nThreshold) {}

    bool m_IsReversed() const;
    bool m_IsAlongAtLeast() const;
    // Movement across the line, measured along (-dy, dx).
    int m_GetOffsetDifference() const;
    bool m_IsOffsetAtLeast() const;
    // Distance of the second point on the (-dy, dx) side of the line, else 0.
    int m_GetSideDistance() const;
    int m_GetOffsetBetween() const;
};
