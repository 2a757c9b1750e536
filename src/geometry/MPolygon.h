#pragma once

// Polygons of the plan: room, floor, wall and item outlines, drawn shapes and
// hit areas. The last point joins the first.

#include "geometry/MLine.h"
#include "geometry/MRect.h"

#include <memory>
#include <vector>

class CZORMapping;

class CMPolygon {
public:
    std::vector<CMPoint> m_points;
    // Cached bounds: m_SetPoint keeps it (index 0 resets it to that point,
    // other indices only extend it); m_RecalcBounds recomputes it. The text
    // and count constructors, m_RemoveAll and m_Offset do not maintain it.
    CMRect m_rcBounds;

    CMPolygon() = default;
    explicit CMPolygon(int nPoints);
    // Points "x,y" separated by single blanks; the bounds stay null.
    explicit CMPolygon(const CString& str);
    CMPolygon(const CMPolygon&) = default;
    CMPolygon& operator=(const CMPolygon&) = default;
    virtual ~CMPolygon() = default;

    CString m_ToString() const;

    int m_GetCount() const { return static_cast<int>(m_points.size()); }
    // An index equal to the count appends; a larger one first grows the array
    // with (0, 0) points. A negative index throws std::out_of_range.
    void m_SetPoint(int nIndex, const CMPoint& pt);
    void m_AddPoint(const CMPoint& pt) { m_SetPoint(m_GetCount(), pt); }
    // Throws std::out_of_range for an invalid index.
    const CMPoint& m_GetPoint(int nIndex) const;
    // Removes all points, nulls the bounds, reserves room for n points.
    void m_RemoveAll(int nReserve = 0);
    void m_RecalcBounds();
    // From point i to point (i + 1) modulo the count.
    CLine m_GetEdge(int i) const;
    // Moves every point; the bounds are not moved.
    void m_Offset(const CMVector& v);
    void m_Reverse();
    // Orders the points so that the first three turn from +x towards +y (true)
    // or the other way (false).
    void m_SetOrientation(bool bPositive);
    bool m_IsPositiveTurning() const;
    // Signed: positive when the points run from +x towards +y.
    long long m_GetArea() const;
    // Mean of the points; (0, 0) for a polygon without points.
    CMPoint m_GetCentroid() const;
    bool m_PtInPolygon(const CMPoint& pt, bool bOnEdge) const;
    bool m_ContainsPoint(const CMPoint& pt) const;
    // Moves every edge sideways by the distance along (-dy, dx) and rejoins the
    // corners; returns the number of points.
    int m_Expand(int nDistance);
    void m_MapToScreen(const CZORMapping& mapping);

    bool m_Save(CArchive& ar) const;
    bool m_Load(CArchive& ar);
};

// Whether segment S-E and segment A-B cross (a point on the other's line
// counts as on its negative side).
bool SegmentsCross(const CMPoint& S, const CMPoint& E, const CMPoint& A, const CMPoint& B);
// 10 x (width + height) of the points' extent.
long long PointListRayLength(const std::vector<CMPoint>& points);
// Ray-cast point-in-polygon test on a plain point list.
bool PtInPointList(const std::vector<CMPoint>& points, const CMPoint& pt);
// Whether the point lies within the tolerance of one of the closed list's edges.
bool IsNearPointListEdge(const std::vector<CMPoint>& points, const CMPoint& pt, int nTolerance);

// Owns one polygon, created with four (0, 0) points.
class CMPolygonHolder {
public:
    CMPolygonHolder();
    CMPolygonHolder(const CMPolygonHolder&) = delete;
    CMPolygonHolder& operator=(const CMPolygonHolder&) = delete;

    void m_SetPoint(int nIndex, const CMPoint& pt) { m_pPolygon->m_SetPoint(nIndex, pt); }
    CMPolygon& m_GetPolygon() { return *m_pPolygon; }
    const CMPolygon& m_GetPolygon() const { return *m_pPolygon; }

private:
    std::unique_ptr<CMPolygon> m_pPolygon;
};
