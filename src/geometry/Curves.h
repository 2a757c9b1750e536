#pragma once

// Curved walls (and the curved stairs that follow them) are cubic Bezier
// curves between the wall's end points. CBezier is the curve in power form,
// CCurves the sampled band of a wall (two faces and the closed outline
// between them), CHandleTransform the user's turn and stretch of one handle,
// and CWallCurve what a curved wall owns, with its archive record.

#include "geometry/DPoint.h"
#include "geometry/MLine.h"
#include "geometry/MRect.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CMPolygon;
class CMetaDraw;
class CDrawTransform;
class CZORMapping;

// Four control points of a cubic curve: start, first handle point, second
// handle point, end.
class CQuad {
public:
    CMPoint m_pt[4];

    CQuad() = default;
    CQuad(const CMPoint& p0, const CMPoint& p1, const CMPoint& p2, const CMPoint& p3)
        : m_pt{p0, p1, p2, p3}
    {
    }

    // The four points in the opposite order.
    CQuad m_Reversed() const { return CQuad(m_pt[3], m_pt[2], m_pt[1], m_pt[0]); }
};

class CBezier {
public:
    // Cubic, quadratic and linear coefficients; the constant term is the start.
    double m_ax = 0.0;
    double m_bx = 0.0;
    double m_cx = 0.0;
    double m_ay = 0.0;
    double m_by = 0.0;
    double m_cy = 0.0;
    CDPoint m_dpStart;

    CBezier() = default;
    explicit CBezier(const CQuad& controlPoints);

    void m_SetControlPoints(const CQuad& controlPoints);
    CDPoint m_GetPointAt(double t) const;
    CDPoint m_GetDerivativeAt(double t) const;
    // n points at evenly spaced parameters from 0 to 1, each truncated.
    std::vector<CMPoint> m_Sample(int n) const;
    std::vector<CMPoint> m_SetAndSample(const CQuad& controlPoints, int n);
};

// The curved band of a wall: the first face is the sampled Bezier, the second
// face is set by the wall code point by point; the outline runs along the
// first face and back along the second.
class CCurves {
public:
    static constexpr int kCurvePoints = 15;
    using Curve = std::array<CMPoint, kCurvePoints>;

    CCurves();
    CCurves(const CCurves& other);
    CCurves& operator=(const CCurves& other);
    virtual ~CCurves();

    // Replaces the first face by the samples of the curve through the points.
    void m_SampleBezier(const CQuad& controlPoints, int n);
    void m_UpdatePolygon();

    const CMPolygon& m_GetPolygon() const { return *m_pPolygon; }
    void m_GetPolygonCopy(CMPolygon& target) const;
    CMRect m_GetBoundingRect() const;
    bool m_PtInCurves(const CMPoint& pt) const;
    void m_Draw(CMetaDraw& list, const CDrawTransform& transform) const;

    // Nearest segment of the first face; the index stays -1 when every
    // segment is 99999999 or farther away.
    void m_FindNearestSegment(const CMPoint& pt, int& nDistance, int& nIndex) const;
    CLine m_GetNearestSegment(const CMPoint& pt) const;
    int m_GetDistanceTo(const CMPoint& pt) const;
    CMVector m_GetNormalAt(const CMPoint& pt, int nLength) const;
    // Position along the chord (first to last point of the first face) of
    // the point's projection onto the curve.
    int m_GetChordPosition(const CMPoint& pt) const;
    double m_GetSegmentAngle(int i) const;
    int m_GetLength1() const;
    int m_GetLength2() const;

    CMPoint m_GetBezierPoint(double t) const;
    CDPoint m_GetTangentAt(double x) const;
    double m_GetT0() const { return m_dT0; }
    double m_GetT1() const { return m_dT1; }

    bool m_GetOwnerFlag() const { return m_bOwner; }
    void m_SetOwnerFlag(bool bOwner) { m_bOwner = bOwner; }

    // The index must be 0 .. 14; others raise std::out_of_range.
    CMPoint m_GetCurve1Point(int i) const;
    CMPoint m_GetCurve2Point(int i) const;
    void m_SetCurve1Point(int i, const CMPoint& pt);
    void m_SetCurve2Point(int i, const CMPoint& pt);

    Curve m_GetCurve1() const { return m_curve1; }
    Curve m_GetCurve2() const { return m_curve2; }
    CBezier m_GetBezier() const { return m_bezier; }

private:
    static int m_FaceLength(const Curve& curve);

    std::unique_ptr<CMPolygon> m_pPolygon;
    bool m_bOwner = false;
    double m_dT0 = 0.0;
    double m_dT1 = 1.0;
    CBezier m_bezier;
    Curve m_curve1{};
    Curve m_curve2{};
};

// The user's adjustment of one Bezier handle: a turn and a stretch.
class CHandleTransform {
public:
    double m_dAngle = 0.0;
    double m_dScale = 1.0;

    CHandleTransform() = default;
    CHandleTransform(double dAngle, double dScale)
        : m_dAngle(dAngle)
        , m_dScale(dScale)
    {
    }

    bool m_IsIdentity() const;
    CMVector m_Apply(const CMVector& v) const;
    // The transform that turns and stretches base onto target.
    void m_FromVectors(const CMVector& target, const CMVector& base);

    void m_Save(CArchive& ar) const;
    void m_Load(CArchive& ar);
};

class CWallCurve {
public:
    // Identity handles and no band yet.
    CWallCurve() = default;
    // The band is created and its first face sampled along W between A and B.
    CWallCurve(const CLine& wall, const CLine& lineA, const CLine& lineB, const CHandleTransform& startHandle,
               const CHandleTransform& endHandle);
    CWallCurve(const CWallCurve& other);
    CWallCurve& operator=(const CWallCurve& other);
    ~CWallCurve();

    CQuad m_GetBezier(const CLine& wall, const CLine& lineA, const CLine& lineB) const;
    std::pair<CMVector, CMVector> m_GetHandles(const CLine& wall, const CLine& lineA, const CLine& lineB) const;
    // A is the line the wall leaves at its start, B the line at its end.
    static std::pair<CMVector, CMVector> m_CalcHandles(const CLine& wall, const CLine& lineA, const CLine& lineB);
    static std::pair<CMVector, CMVector> m_CalcHandlesToCorner(const CLine& wall, const CLine& lineA,
                                                               const CLine& lineB, double dAngle);
    static std::pair<CMVector, CMVector> m_CalcHandlesAlong(const CLine& wall, const CLine& lineA,
                                                            const CLine& lineB);

    void m_SetBezier(const CQuad& controlPoints);
    void m_CreateCurves();
    bool m_HasCurves() const { return m_pCurves != nullptr; }
    CCurves* m_GetCurves() const { return m_pCurves.get(); }
    void m_UpdatePolygon();

    static CMPoint m_GetCurve1Point(const CWallCurve& other, int i);
    static CMPoint m_GetCurve2Point(const CWallCurve& other, int i);

    // Both create the band first when it does not exist. A write that fails
    // raises the stream's failure; the answer is whether the record was
    // written.
    bool m_Save(CArchive& ar);
    void m_Load(CArchive& ar, int nVersion);

    CHandleTransform m_startHandle;
    CHandleTransform m_endHandle;

private:
    std::unique_ptr<CCurves> m_pCurves;
};

// The handles of a curve between A and B for callers outside the wall curve:
// the wall curve's own defaults.
std::pair<CMVector, CMVector> CalcCurveHandles(const CLine& wall, const CLine& lineA, const CLine& lineB);

// The screen area in which a handle of a curve is picked: 6 pixels about the
// handle's end, using the fallback when the handle is zero.
CRect GetCurveHandleRect(const CZORMapping& mapping, const CMPoint& pt, const CMVector& handle,
                         const CMVector& fallback);
