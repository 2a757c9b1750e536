// CBezier, CCurves, CHandleTransform and CWallCurve. The drawing member of
// CCurves is with the display lists, in drawing/CurvesDraw.cpp.

#include "geometry/Curves.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Handle length relative to the distance it spans, the classic circle-arc
// approximation of a cubic curve.
constexpr double kHandleFactor = 0.7238576250846;
constexpr int kNoSegmentDistance = 99999999;
// 30 points: 15 along the first face and 15 back along the second.
constexpr int kOutlinePoints = 2 * CCurves::kCurvePoints;

// Checks the index while it is still signed and then widens it for std::array, whose operator[]
// makes no check of its own.
std::size_t CheckedIndex(int i)
{
    if (i < 0 || i >= CCurves::kCurvePoints)
        throw std::out_of_range("curve point index out of range");
    return static_cast<std::size_t>(i);
}

void ScaleHandle(CMVector& v, int nBaseLength)
{
    v.m_SetLength(DoubleToCoord(nBaseLength * kHandleFactor));
}

} // namespace

// ---- CBezier ----

CBezier::CBezier(const CQuad& controlPoints)
{
    m_SetControlPoints(controlPoints);
}

void CBezier::m_SetControlPoints(const CQuad& q)
{
    // The coordinates and their differences are formed in single precision
    // (exact below 2^24), then widened.
    const float x0 = static_cast<float>(q.m_pt[0].x), y0 = static_cast<float>(q.m_pt[0].y);
    const float x1 = static_cast<float>(q.m_pt[1].x), y1 = static_cast<float>(q.m_pt[1].y);
    const float x2 = static_cast<float>(q.m_pt[2].x), y2 = static_cast<float>(q.m_pt[2].y);
    const float x3 = static_cast<float>(q.m_pt[3].x), y3 = static_cast<float>(q.m_pt[3].y);

    m_dpStart = CDPoint(x0, y0);

    // Multiplies the Bezier form out into powers of t. The order matters, as b needs c, and a
    // needs both. For x values 0, 0, 100, 100 this gives c = 0, b = 300 and a = -200, so at t =
    // 0.5 x is -25 + 75 = 50.
    m_cx = 3.0 * static_cast<double>(x1 - x0);
    m_bx = 3.0 * static_cast<double>(x2 - x1) - m_cx;
    m_ax = static_cast<double>(x3 - x0) - m_cx - m_bx;

    m_cy = 3.0 * static_cast<double>(y1 - y0);
    m_by = 3.0 * static_cast<double>(y2 - y1) - m_cy;
    m_ay = static_cast<double>(y3 - y0) - m_cy - m_by;
}

CDPoint CBezier::m_GetPointAt(double t) const
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    return CDPoint(m_ax * t3 + m_bx * t2 + m_cx * t + m_dpStart.x, m_ay * t3 + m_by * t2 + m_cy * t + m_dpStart.y);
}

// The derivative by t, not a unit vector: its length varies along the curve, and at t = 0 it is
// three times the step from the start to the first handle point.
CDPoint CBezier::m_GetDerivativeAt(double t) const
{
    return CDPoint(3.0 * m_ax * t * t + 2.0 * m_bx * t + m_cx, 3.0 * m_ay * t * t + 2.0 * m_by * t + m_cy);
}

std::vector<CMPoint> CBezier::m_Sample(int n) const
{
    std::vector<CMPoint> points;
    if (n <= 0)
        return points;
    points.reserve(static_cast<std::size_t>(n));
    // A single sample is the start (no step to divide by).
    const double dStep = n > 1 ? 1.0 / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i) {
        // For 15 points the step is 1/14, so the first and last samples stand at parameters 0 and
        // 1, up to rounding. Even steps in t are not even distances: samples crowd together where
        // the derivative is short.
        const CDPoint p = m_GetPointAt(i * dStep);
        points.emplace_back(DoubleToCoord(p.x), DoubleToCoord(p.y));
    }
    return points;
}

std::vector<CMPoint> CBezier::m_SetAndSample(const CQuad& controlPoints, int n)
{
    // The coefficients stay set afterwards, so later point and derivative queries answer for the
    // curve just sampled.
    m_SetControlPoints(controlPoints);
    return m_Sample(n);
}

// ---- CCurves ----

CCurves::CCurves()
    : m_pPolygon(std::make_unique<CMPolygon>(kOutlinePoints))
{
}

// Each band owns its outline, so the polygon itself is duplicated and changes to the copy leave
// the source alone.
CCurves::CCurves(const CCurves& other)
    : m_pPolygon(std::make_unique<CMPolygon>(*other.m_pPolygon))
    , m_bOwner(other.m_bOwner)
    , m_dT0(other.m_dT0)
    , m_dT1(other.m_dT1)
    , m_bezier(other.m_bezier)
    , m_curve1(other.m_curve1)
    , m_curve2(other.m_curve2)
{
}

// Assigns into the polygon already held instead of replacing it, so a reference obtained from
// m_GetPolygon stays valid and shows the new outline.
CCurves& CCurves::operator=(const CCurves& other)
{
    if (this != &other) {
        *m_pPolygon = *other.m_pPolygon;
        m_bOwner = other.m_bOwner;
        m_dT0 = other.m_dT0;
        m_dT1 = other.m_dT1;
        m_bezier = other.m_bezier;
        m_curve1 = other.m_curve1;
        m_curve2 = other.m_curve2;
    }
    return *this;
}

// Defined here because the header only forward-declares CMPolygon, and unique_ptr needs the
// complete type to delete it.
CCurves::~CCurves() = default;

// Writes the first face only. With n below 15 the remaining points keep their earlier values, and
// the second face and the outline do not follow by themselves.
void CCurves::m_SampleBezier(const CQuad& controlPoints, int n)
{
    const std::vector<CMPoint> samples = m_bezier.m_SetAndSample(controlPoints, n);
    // The face holds a fixed number of points; extra samples do not fit.
    const std::size_t count = std::min(samples.size(), m_curve1.size());
    std::copy_n(samples.begin(), count, m_curve1.begin());
}

// Call this after changing either face: the hit test, the bounds and the polygon copy read the
// outline, not the faces, and would otherwise answer for the old shape.
void CCurves::m_UpdatePolygon()
{
    for (int i = 0; i < kCurvePoints; ++i)
        m_pPolygon->m_SetPoint(i, m_curve1[static_cast<std::size_t>(i)]);
    // The second face goes in backwards, so that the outline runs round the band without crossing
    // itself: outline point 15 is its point 14, and outline point 29 its point 0.
    for (int i = 0; i < kCurvePoints; ++i)
        m_pPolygon->m_SetPoint(kCurvePoints + i, m_curve2[static_cast<std::size_t>(kCurvePoints - 1 - i)]);
}

void CCurves::m_GetPolygonCopy(CMPolygon& target) const
{
    target = *m_pPolygon;
}

CMRect CCurves::m_GetBoundingRect() const
{
    if (!m_pPolygon)
        return CMRect();
    return m_pPolygon->m_rcBounds;
}

bool CCurves::m_PtInCurves(const CMPoint& pt) const
{
    return m_pPolygon->m_PtInPolygon(pt, true);
}

// Walks the 14 segments of the first face and keeps the best so far. Only a strictly smaller
// distance replaces it, so on a tie the earlier segment stays.
void CCurves::m_FindNearestSegment(const CMPoint& pt, int& nDistance, int& nIndex) const
{
    int nBest = kNoSegmentDistance;
    nIndex = -1;
    for (int i = 0; i + 1 < kCurvePoints; ++i) {
        const CMPoint& a = m_curve1[static_cast<std::size_t>(i)];
        const CMPoint& b = m_curve1[static_cast<std::size_t>(i + 1)];
        const CLine seg(a, b);
        const int d = seg.m_GetDistanceTo(pt);
        // The distance to the endless line through a segment is never more than that to the
        // segment itself, so a line no nearer than the best rules the segment out without
        // measuring its ends.
        if (d >= nBest)
            continue;
        // Position of the foot of the perpendicular, measured from a. On a segment of length 100,
        // a foot at 40 lies on it, while -5 or 130 lies outside.
        const int nAlong = seg.m_GetDistanceAlong(pt);
        if (nAlong < 0 || nAlong > seg.m_vDir.m_GetLength()) {
            // The foot lies beyond the segment: the nearer end counts.
            const int nToStart = DoubleToCoord(pt.m_DistanceTo(a));
            if (nToStart < nBest) {
                nBest = nToStart;
                nIndex = i;
            } else {
                const int nToEnd = DoubleToCoord(pt.m_DistanceTo(b));
                if (nToEnd < nBest) {
                    nBest = nToEnd;
                    nIndex = i;
                }
            }
        } else {
            nBest = d;
            nIndex = i;
        }
    }
    nDistance = nBest;
}

CLine CCurves::m_GetNearestSegment(const CMPoint& pt) const
{
    int nDistance = 0;
    int nIndex = -1;
    m_FindNearestSegment(pt, nDistance, nIndex);
    // Callers pass points near the wall; far away the first segment stands in.
    const std::size_t i = nIndex < 0 ? 0 : static_cast<std::size_t>(nIndex);
    // The search answers at most 13, so i + 1 stays within the 15 points.
    return CLine(m_curve1[i], m_curve1[i + 1]);
}

// Measures to the first face, not to the band's outline: a point inside the band can still have a
// distance. The answer is 99999999 when no segment is nearer than that.
int CCurves::m_GetDistanceTo(const CMPoint& pt) const
{
    int nDistance = 0;
    int nIndex = -1;
    m_FindNearestSegment(pt, nDistance, nIndex);
    return nDistance;
}

// The direction comes from one straight segment, so the normal is the same all along it and jumps
// where the next segment takes over.
CMVector CCurves::m_GetNormalAt(const CMPoint& pt, int nLength) const
{
    CMVector n;
    n.m_MakePerpendicular(m_GetNearestSegment(pt).m_vDir, nLength);
    return n;
}

// Works in two projections: first onto the nearest segment, then square onto the chord. With a
// chord from (0,0) to (1000,0) and a foot at (400,150), the perpendicular through the foot meets
// the chord at (400,0), and the answer is 400.
int CCurves::m_GetChordPosition(const CMPoint& pt) const
{
    const CLine seg = m_GetNearestSegment(pt);
    const CMPoint foot = seg.m_GetPointAt(seg.m_GetDistanceAlong(pt));
    const CLine chord(m_curve1[0], m_curve1[kCurvePoints - 1]);
    const CMVector n(chord.m_vDir, kGeomHalfPi);
    const CMPoint x = chord.m_Intersection(CLine(foot, n));
    return chord.m_GetDistanceAlong(x);
}

double CCurves::m_GetSegmentAngle(int i) const
{
    // Point 14 starts no segment, so indices from 14 upwards use segment 13 and negative ones
    // segment 0.
    const int k = std::clamp(i, 0, kCurvePoints - 2);
    const CMVector v = m_curve1[static_cast<std::size_t>(k + 1)] - m_curve1[static_cast<std::size_t>(k)];
    return NormaliseAngle(v.m_GetAngle());
}

// Adds in floating point and converts once at the end, so that fractions are not lost on each of
// the 14 segments. The sum is the length of the sampled polyline, not of the smooth curve.
int CCurves::m_FaceLength(const Curve& curve)
{
    double dLength = 0.0;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        dLength += curve[i].m_DistanceTo(curve[i + 1]);
    return DoubleToCoord(dLength);
}

int CCurves::m_GetLength1() const
{
    return m_FaceLength(m_curve1);
}

int CCurves::m_GetLength2() const
{
    return m_FaceLength(m_curve2);
}

// Takes the curve's own parameter as it is, unlike m_GetTangentAt, which first maps its argument
// into the range from m_dT0 to m_dT1.
CMPoint CCurves::m_GetBezierPoint(double t) const
{
    const CDPoint p = m_bezier.m_GetPointAt(t);
    return CMPoint(DoubleToCoord(p.x), DoubleToCoord(p.y));
}

CDPoint CCurves::m_GetTangentAt(double x) const
{
    // With the initial range 0 to 1, x is the parameter itself; a range of 0.2 to 0.8 would map x
    // = 0.25 to 0.35.
    return m_bezier.m_GetDerivativeAt(m_dT0 + (m_dT1 - m_dT0) * x);
}

CMPoint CCurves::m_GetCurve1Point(int i) const
{
    return m_curve1[CheckedIndex(i)];
}

CMPoint CCurves::m_GetCurve2Point(int i) const
{
    return m_curve2[CheckedIndex(i)];
}

// Changes the sampled point alone. The Bezier coefficients stay as they are, and the outline
// follows at the next m_UpdatePolygon.
void CCurves::m_SetCurve1Point(int i, const CMPoint& pt)
{
    m_curve1[CheckedIndex(i)] = pt;
}

void CCurves::m_SetCurve2Point(int i, const CMPoint& pt)
{
    m_curve2[CheckedIndex(i)] = pt;
}

// ---- CHandleTransform ----

bool CHandleTransform::m_IsIdentity() const
{
    // The angle is normalised first, so a full turn counts as no turn.
    return std::fabs(1.0 - m_dScale) < kGeomQuarterTurnTolerance &&
           std::fabs(NormaliseAngle(m_dAngle)) < kGeomQuarterTurnTolerance;
}

CMVector CHandleTransform::m_Apply(const CMVector& vIn) const
{
    // Returning early spares an unadjusted handle the rounding of a rotation and of a length
    // conversion.
    if (m_IsIdentity())
        return vIn;
    CMVector v = vIn;
    v.m_Rotate(m_dAngle);
    // The stretch is relative to the handle's present length, so the adjustment follows when the
    // wall changes: a factor of 1.5 makes 200 into 300, and 400 into 600.
    v.m_SetLength(DoubleToCoord(v.m_GetLength() * m_dScale));
    return v;
}

// The inverse of m_Apply: applying the result to base gives target again, up to rounding. A base
// of length 200 and a target of 300 store a factor of 1.5.
void CHandleTransform::m_FromVectors(const CMVector& target, const CMVector& base)
{
    const double d = NormaliseAngle(target.m_GetAngle() - base.m_GetAngle());
    // Tiny differences are stored as exactly no turn, and likewise below as exactly no stretch, so
    // that m_IsIdentity recognises a handle left at its default.
    m_dAngle = std::fabs(NormaliseAngle(d)) < kGeomQuarterTurnTolerance ? 0.0 : d;

    const int nBaseLength = base.m_GetLength();
    // A zero base has no length to stretch: keep the length as it is rather
    // than store an infinite or undefined factor.
    const double h = nBaseLength != 0 ? static_cast<double>(target.m_GetLength()) / nBaseLength : 1.0;
    m_dScale = std::fabs(1.0 - h) < kGeomQuarterTurnTolerance ? 1.0 : h;
}

void CHandleTransform::m_Save(CArchive& ar) const
{
    // Angle first, then scale; m_Load reads them in the same order, and existing plans depend on
    // it.
    ar << m_dAngle;
    ar << m_dScale;
}

void CHandleTransform::m_Load(CArchive& ar)
{
    ar >> m_dAngle;
    ar >> m_dScale;
}

// ---- CWallCurve ----

CWallCurve::CWallCurve(const CLine& wall, const CLine& lineA, const CLine& lineB, const CHandleTransform& startHandle,
                       const CHandleTransform& endHandle)
    : m_startHandle(startHandle)
    , m_endHandle(endHandle)
    , m_pCurves(std::make_unique<CCurves>())
{
    // The band must exist by now, as the initialiser list ensures: m_GetHandles applies the user's
    // adjustments only when there is one. The second face and the outline are still to be filled
    // in by the caller.
    m_pCurves->m_SampleBezier(m_GetBezier(wall, lineA, lineB), CCurves::kCurvePoints);
}

CWallCurve::CWallCurve(const CWallCurve& other)
    : m_startHandle(other.m_startHandle)
    , m_endHandle(other.m_endHandle)
    , m_pCurves(other.m_pCurves ? std::make_unique<CCurves>(*other.m_pCurves) : nullptr)
{
}

CWallCurve& CWallCurve::operator=(const CWallCurve& other)
{
    if (this != &other) {
        m_startHandle = other.m_startHandle;
        m_endHandle = other.m_endHandle;
        // Builds a new band rather than assigning into the old one, so pointers taken earlier from
        // m_GetCurves are no longer valid after an assignment.
        m_pCurves = other.m_pCurves ? std::make_unique<CCurves>(*other.m_pCurves) : nullptr;
    }
    return *this;
}

CWallCurve::~CWallCurve() = default;

CQuad CWallCurve::m_GetBezier(const CLine& wall, const CLine& lineA, const CLine& lineB) const
{
    const auto [h1, h2] = m_GetHandles(wall, lineA, lineB);
    const CMPoint p0 = wall.m_ptStart;
    const CMPoint p3 = wall.m_GetEndPoint();
    // Handles are offsets, each from its own end of the wall. For a wall from (0,0) to (1000,0)
    // with both handles (0,300), the control points are (0,0), (0,300), (1000,300) and (1000,0).
    return CQuad(p0, p0 + h1, p3 + h2, p3);
}

std::pair<CMVector, CMVector> CWallCurve::m_GetHandles(const CLine& wall, const CLine& lineA,
                                                       const CLine& lineB) const
{
    auto handles = m_CalcHandles(wall, lineA, lineB);
    // Without a band the plain defaults are answered, whatever the two transforms hold.
    if (m_pCurves) {
        handles.first = m_startHandle.m_Apply(handles.first);
        handles.second = m_endHandle.m_Apply(handles.second);
    }
    return handles;
}

std::pair<CMVector, CMVector> CWallCurve::m_CalcHandles(const CLine& wall, const CLine& lineA, const CLine& lineB)
{
    // The turn from A to B chooses the method. Below 135 degrees, say 90, the handles aim at a
    // common corner; from 135 up, say 170, the lines run nearly against each other and would meet
    // far off, so the handles follow the neighbours' directions.
    const double a = NormaliseAngle(lineB.m_vDir.m_GetAngle() - lineA.m_vDir.m_GetAngle());
    if (std::fabs(a) < kGeomThreeQuarterPi)
        return m_CalcHandlesToCorner(wall, lineA, lineB, a);
    return m_CalcHandlesAlong(wall, lineA, lineB);
}

std::pair<CMVector, CMVector> CWallCurve::m_CalcHandlesToCorner(const CLine& wall, const CLine& lineA,
                                                                const CLine& lineB, double dAngle)
{
    CLine b = lineB;
    // Nearly parallel neighbours would meet far away: aim at the line across
    // the end instead.
    if (std::fabs(dAngle) < kGeomQuarterPi)
        b = CLine(lineB.m_ptStart, CMVector(lineB.m_vDir, kGeomHalfPi));
    // Example for parallel neighbours: A runs along the x axis from (0,0), B starts at (1000,200)
    // in the same direction. The line across B is x = 1000 and meets A at (1000,0), so for a wall
    // between those two points the handles start as (1000,0) and (0,-200).
    const CMPoint x = lineA.m_Intersection(b);
    CMVector h1 = x - wall.m_ptStart;
    CMVector h2 = x - wall.m_GetEndPoint();
    // Each handle is scaled by its own distance to the corner, so the two may differ in length:
    // 1000 and 200 become about 723.9 and 144.8.
    ScaleHandle(h1, h1.m_GetLength());
    ScaleHandle(h2, h2.m_GetLength());
    return {h1, h2};
}

std::pair<CMVector, CMVector> CWallCurve::m_CalcHandlesAlong(const CLine& wall, const CLine& lineA,
                                                             const CLine& lineB)
{
    CMVector h1 = lineA.m_vDir;
    // B's direction is reversed so that the handle points back from the wall's end. With A going
    // up and B going down, both handles point up and the wall becomes a U.
    CMVector h2 = -lineB.m_vDir;
    // There is no corner to measure to here, so the wall's own length sets the size of both
    // handles.
    const int nWallLength = wall.m_vDir.m_GetLength();
    ScaleHandle(h1, nWallLength);
    ScaleHandle(h2, nWallLength);
    return {h1, h2};
}

// Samples the given points as they stand; the handle transforms are neither applied nor changed,
// so the caller passes points that already include them.
void CWallCurve::m_SetBezier(const CQuad& controlPoints)
{
    m_CreateCurves();
    m_pCurves->m_SampleBezier(controlPoints, CCurves::kCurvePoints);
}

void CWallCurve::m_CreateCurves()
{
    // A band already there is kept, and with it its second face and owner flag.
    if (!m_pCurves)
        m_pCurves = std::make_unique<CCurves>();
}

void CWallCurve::m_UpdatePolygon()
{
    if (m_pCurves)
        m_pCurves->m_UpdatePolygon();
}

CMPoint CWallCurve::m_GetCurve1Point(const CWallCurve& other, int i)
{
    // A missing band raises std::logic_error, a bad index std::out_of_range, so a caller can tell
    // the two apart.
    if (!other.m_pCurves)
        throw std::logic_error("wall curve has no band");
    return other.m_pCurves->m_GetCurve1Point(i);
}

CMPoint CWallCurve::m_GetCurve2Point(const CWallCurve& other, int i)
{
    if (!other.m_pCurves)
        throw std::logic_error("wall curve has no band");
    return other.m_pCurves->m_GetCurve2Point(i);
}

bool CWallCurve::m_Save(CArchive& ar)
{
    // The owner flag is kept in the band, so there must be one to ask; a band made here answers
    // false.
    m_CreateCurves();
    m_startHandle.m_Save(ar);
    m_endHandle.m_Save(ar);
    // No points are written: the record is two handle transforms and the flag, and the curve has
    // to be sampled again from the wall after loading.
    ar << static_cast<int>(m_pCurves->m_GetOwnerFlag() ? 1 : 0);
    return true;
}

void CWallCurve::m_Load(CArchive& ar, int nVersion)
{
    m_CreateCurves();
    m_startHandle.m_Load(ar);
    m_endHandle.m_Load(ar);
    // Older records end after the handles. The flag then stays as it was, which is false for a
    // band just created.
    if (nVersion >= 530002) {
        int nOwner = 0;
        ar >> nOwner;
        m_pCurves->m_SetOwnerFlag(nOwner != 0);
    }
    if (nVersion == 530400 || nVersion == 532000) {
        // Two values of those releases only, no longer used.
        double dDiscard = 0.0;
        // Both must still be read, or whatever is loaded next would start inside this record.
        ar >> dDiscard;
        ar >> dDiscard;
    }
}

// ---- free functions ----

std::pair<CMVector, CMVector> CalcCurveHandles(const CLine& wall, const CLine& lineA, const CLine& lineB)
{
    // The defaults the curve itself is drawn from, so that handles shown,
    // dragged or handed to a partner wall stand where the curve's are.
    return CWallCurve::m_CalcHandles(wall, lineA, lineB);
}

CRect GetCurveHandleRect(const CZORMapping& mapping, const CMPoint& pt, const CMVector& handle,
                         const CMVector& fallback)
{
    const CMVector v = handle.m_IsZero() ? fallback : handle;
    // The handle is added in plan coordinates and the margin in pixels after mapping, so the
    // picking area keeps its size at every zoom: a handle end at (200,100) gives 194 to 206 by 94
    // to 106.
    const CPoint s = mapping.m_WorldToScreen(pt + v);
    return CRect(s.x - 6, s.y - 6, s.x + 6, s.y + 6);
}
