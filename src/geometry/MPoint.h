#pragma once

// Plan points and vectors in integer millimetres, and the rules shared by all
// plan geometry: how a double becomes a coordinate, how angles are wrapped, and
// how the overflow marker of a vector is replaced.

#include "geometry/MPointArith.h"

class CArchive;
class CString;
class CMVector;

// Angle constants, exactly as the geometry uses them.
inline constexpr double kGeomPi = 3.141592653589793;
inline constexpr double kGeomTwoPi = 6.283185307179586;
inline constexpr double kGeomHalfPi = 1.570796326794897;
inline constexpr double kGeomThreeHalfPi = 4.71238898038469;
inline constexpr double kGeomQuarterPi = 0.785398163397448;
inline constexpr double kGeomThreeQuarterPi = 2.356194490192344;
inline constexpr double kGeomFiveQuarterPi = 3.926990816987241;
inline constexpr double kGeomSevenQuarterPi = 5.497787143782138;
// A right angle or the identity is recognised within this many radians.
inline constexpr double kGeomQuarterTurnTolerance = 0.01;
// An angle this close to an exact axis is the axis (2^-23).
inline constexpr double kGeomAngleSnap = 1.1920928955078125e-7;
inline constexpr double kGeomCos45 = 0.707106781186547;

// The value a coordinate takes when a double does not fit in 32 bits.
inline constexpr int kCoordOverflow = -2147483647 - 1;

// Converts a double to a coordinate: truncation toward zero; a value outside
// the signed 32-bit range, or not a number, gives kCoordOverflow.
int DoubleToCoord(double d);

// SnapAngle, then one step of 2 pi into (-pi, pi]: only angles in
// (-3 pi, 3 pi] land in that range.
double NormaliseAngle(double dAngle);

// Whole turns taken off or added until the angle lies in [0, 2 pi).
double NormaliseAngleTurn(double dAngle);

class CMPoint {
public:
    int x = 0;
    int y = 0;

    CMPoint() = default;
    CMPoint(int nX, int nY) : x(nX), y(nY) {}
    explicit CMPoint(const CString& str);

    void m_SetPoint(int nX, int nY) { x = nX; y = nY; }

    // "x,y": split at the first comma; an empty or unreadable part gives 0.
    void m_FromString(const CString& str);
    CString m_ToString() const;

    bool operator==(const CMPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CMPoint& o) const { return !(*this == o); }

    // Point arithmetic wraps around on overflow and is not guarded.
    CMPoint operator+(const CMVector& v) const;
    CMPoint operator-(const CMVector& v) const;
    CMPoint& operator+=(const CMVector& v);
    // The same as operator+: a moved copy.
    [[nodiscard]] CMPoint m_Offset(const CMVector& v) const;
    // The vector from other to this, guarded.
    CMVector operator-(const CMPoint& other) const;

    double m_DistanceTo(const CMPoint& other) const;
    // Turns about the origin: true gives (y, -x), false gives (-y, x); guarded.
    void m_RotateQuarter(bool bClockwise);
    // true negates y, false negates x.
    void m_Mirror(bool bVertical);
    // Both coordinate differences at most 4 in magnitude.
    bool m_IsNear(const CMPoint& other) const;
    // On one vertical or horizontal line with b and c and strictly between them.
    bool m_IsBetween(const CMPoint& b, const CMPoint& c) const;

    void m_Save(CArchive& ar) const;
    void m_Load(CArchive& ar);
};

// A turn by one angle, its quarter-turn test and its sine and cosine worked
// out once: a drawing turns every point of an item by the same angle, and
// the test alone took several angle normalisations a point. Applying it
// gives exactly what CMVector::m_Rotate(dAngle) gives, which uses it.
class CMTurn {
public:
    CMTurn() = default;
    explicit CMTurn(double dAngle);
    // Within 0.01 of no turn at all: m_Apply leaves vectors alone.
    bool m_IsNone() const { return m_nKind == kNone; }
    void m_Apply(CMVector& v) const;

private:
    enum Kind { kNone, kQuarter, kHalf, kThreeQuarters, kOther };
    Kind m_nKind = kNone;
    double m_dSin = 0.0;
    double m_dCos = 1.0;
};

class CMVector {
public:
    int x = 0;
    int y = 0;

    CMVector() = default;
    // Guarded: a component equal to kCoordOverflow is stored as 100000.
    CMVector(int nX, int nY);
    CMVector(const CMVector&) = default;
    CMVector& operator=(const CMVector&) = default;
    // Copy, then m_Rotate by the angle.
    CMVector(const CMVector& v, double dAngle);
    // (x, y), then m_Rotate when the angle's magnitude exceeds 2^-23.
    CMVector(int nX, int nY, double dAngle);
    // Polar form: (length, 0) turned by the angle.
    CMVector(int nLength, double dAngle);
    // Guarded copy of the vector, then m_SetLength.
    CMVector(const CMVector& v, int nLength);
    // to - from.
    CMVector(const CMPoint& ptTo, const CMPoint& ptFrom);
    explicit CMVector(const CString& str);

    void m_SetVector(int nX, int nY);

    CMVector m_GetRotated(double dAngle) const;
    CMVector m_GetScaled(int nLength) const;
    // this = (v.y, -v.x), guarded, then m_SetLength(length); a negative
    // length gives the direction (-v.y, v.x).
    void m_MakePerpendicular(const CMVector& v, int nLength);

    CString m_ToString() const;

    CMVector operator+(const CMVector& v) const;
    CMVector operator-(const CMVector& v) const;
    CMVector operator-() const;
    // In place, not guarded; each returns a copy of the new value.
    CMVector operator+=(const CMVector& v);
    CMVector operator-=(const CMVector& v);

    bool operator==(const CMVector& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CMVector& o) const { return !(*this == o); }

    // Exact turns in place, guarded.
    void m_Rotate90();
    void m_Rotate180();
    void m_Rotate270();
    void m_Rotate45();
    void m_Rotate135();
    void m_Rotate225();
    void m_Rotate315();
    // Radians from +x towards +y; quarter turns within 0.01 are exact.
    void m_Rotate(double dAngle);
    void m_RotateDegrees(int nDegrees);
    // Keeps the direction; the zero vector becomes (0, -length).
    void m_SetLength(int nLength);

    int m_GetLength() const;
    bool m_IsZero() const { return x == 0 && y == 0; }
    bool m_IsAxisAligned() const { return x == 0 || y == 0; }
    int m_GetAxisDifference() const;
    double m_GetAngle() const;
    double m_GetAngleModQuarter() const;

    bool m_IsSameDirection(const CMVector& o) const;
    bool m_IsOppositeDirection(const CMVector& o) const;
    bool m_IsParallel(const CMVector& o) const;
    bool m_IsRotated90(const CMVector& o) const;
    bool m_IsRotated270(const CMVector& o) const;
    bool m_IsNear(const CMVector& o) const;

    void m_Save(CArchive& ar) const;
    void m_Load(CArchive& ar);
};

// The commonest arithmetic of the plan, inline: the wrapping sums and
// differences of 32-bit coordinates and the guarded vector they give.
inline constexpr int kCoordGuardValue = 100000;

inline CMVector::CMVector(int nX, int nY)
    : x(nX == kCoordOverflow ? kCoordGuardValue : nX), y(nY == kCoordOverflow ? kCoordGuardValue : nY)
{
}

inline CMPoint CMPoint::operator+(const CMVector& v) const
{
    return CMPoint(GeomArith::Add(x, v.x), GeomArith::Add(y, v.y));
}

inline CMPoint CMPoint::operator-(const CMVector& v) const
{
    return CMPoint(GeomArith::Sub(x, v.x), GeomArith::Sub(y, v.y));
}

inline CMVector CMPoint::operator-(const CMPoint& other) const
{
    return CMVector(GeomArith::Sub(x, other.x), GeomArith::Sub(y, other.y));
}
