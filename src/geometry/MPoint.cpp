/*
 * Implements integer points and vectors, with angles in radians and lengths in whole units. Real
 * results pass through one truncating conversion that marks failures with INT_MIN, and rotations
 * replace that marker before storing it. Free-angle rotation first sorts the angle into a quarter
 * turn or a general one, so quarter turns only swap and negate. Direction tests compare signs and
 * then slopes with a tolerance, and the line code builds on them.
 */
#include "geometry/MPoint.h"

#include "geometry/SnapAngle.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "geometry/MPointArith.h"

#include <climits>
#include <cmath>
#include <string>

using namespace GeomArith;

namespace {

// The overflow marker of a vector component is stored as this instead.
constexpr int kGuardValue = kCoordGuardValue;

// INT_MIN has no positive counterpart in an int, so it must not stay in a component that may later
// be negated.
int Guard(int v) { return v == INT_MIN ? kGuardValue : v; }

// "x,y": split at the first comma; an empty or unreadable part gives 0.
void ParsePair(const CString& str, int& x, int& y)
{
    const auto parts = Text::m_SplitAtFirst(str.imp, std::wstring(L","));
    x = Text::m_String2Int(parts.first);
    y = Text::m_String2Int(parts.second);
}

// "%d,%d".
CString FormatPair(int x, int y)
{
    return CString(std::to_wstring(x) + L"," + std::to_wstring(y));
}

bool InRatioWindow(long long num, long long den)
{
    // Both limits are excluded, and callers must rule out a zero denominator first. Comparing
    // (100,100) with (101,100) gives 10000 / 10100, about 0.990, and passes; (103,100) gives about
    // 0.971 and fails.
    const double r = static_cast<double>(num) / static_cast<double>(den);
    return r > 0.98 && r < 1.02;
}

} // namespace

int DoubleToCoord(double d)
{
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(d))
        return INT_MIN;
    // Truncated before the range check, so 2147483647.9 still fits.
    const double t = std::trunc(d);
    if (t > 2147483647.0 || t < -2147483648.0)
        return INT_MIN;
    return static_cast<int>(t);
}

double NormaliseAngle(double dAngle)
{
    // One turn at most is added or removed, which is enough for the sum or difference of two
    // normalised angles. The result lies above -pi and up to pi: -pi becomes pi, and 3/2 pi
    // becomes -pi/2.
    double a = SnapAngle(dAngle);
    if (a > kGeomPi)
        a -= kGeomTwoPi;
    else if (a <= -kGeomPi)
        a += kGeomTwoPi;
    return a;
}

double NormaliseAngleTurn(double dAngle)
{
    // Removes any number of turns and does not snap: 5 pi becomes pi, and -pi/2 becomes 3/2 pi.
    double a = dAngle;
    if (a >= kGeomTwoPi)
        a -= std::floor(a / kGeomTwoPi) * kGeomTwoPi;
    if (a < 0)
        a += std::ceil(a / -kGeomTwoPi) * kGeomTwoPi;
    return a;
}

// ---- CMPoint ----

CMPoint::CMPoint(const CString& str) { m_FromString(str); }

void CMPoint::m_FromString(const CString& str) { ParsePair(str, x, y); }

CString CMPoint::m_ToString() const { return FormatPair(x, y); }

CMPoint& CMPoint::operator+=(const CMVector& v)
{
    x = Add(x, v.x);
    y = Add(y, v.y);
    return *this;
}

CMPoint CMPoint::m_Offset(const CMVector& v) const { return *this + v; }

double CMPoint::m_DistanceTo(const CMPoint& other) const
{
    const double dx = Sub(x, other.x);
    const double dy = Sub(y, other.y);
    return std::sqrt(dx * dx + dy * dy);
}

void CMPoint::m_RotateQuarter(bool bClockwise)
{
    // Both parts are saved because the first assignment overwrites one of them. Clockwise takes
    // (10,3) to (3,-10), the other way to (-3,10).
    const int nX = x;
    const int nY = y;
    if (bClockwise) {
        x = Guard(nY);
        y = Guard(Neg(nX));
    } else {
        x = Guard(Neg(nY));
        y = Guard(nX);
    }
}

void CMPoint::m_Mirror(bool bVertical)
{
    if (bVertical)
        y = Neg(y);
    else
        x = Neg(x);
}

bool CMPoint::m_IsNear(const CMPoint& other) const
{
    // The tolerance is a square, not a circle: a point off by 4 on both axes is near, one off by 5
    // on a single axis is not.
    return std::llabs(static_cast<long long>(x) - other.x) <= 4
        && std::llabs(static_cast<long long>(y) - other.y) <= 4;
}

bool CMPoint::m_IsBetween(const CMPoint& b, const CMPoint& c) const
{
    // Only points on a shared horizontal or vertical line qualify, with the ends excluded and b
    // and c in either order. On a slanted line the answer is false.
    if (x == b.x && x == c.x) {
        if ((b.y < y && y < c.y) || (c.y < y && y < b.y))
            return true;
    }
    if (y == b.y && y == c.y) {
        if ((b.x < x && x < c.x) || (c.x < x && x < b.x))
            return true;
    }
    return false;
}

// ---- CMVector ----

CMVector::CMVector(const CMVector& v, double dAngle) : x(v.x), y(v.y) { m_Rotate(dAngle); }

CMVector::CMVector(int nX, int nY, double dAngle) : x(nX), y(nY)
{
    if (std::fabs(dAngle) > kGeomAngleSnap)
        m_Rotate(dAngle);
}

CMVector::CMVector(int nLength, double dAngle) : x(nLength), y(0) { m_Rotate(dAngle); }

// The type of the second argument selects the meaning: an int sets the length, a double turns by
// radians. CMVector(v, 2) and CMVector(v, 2.0) therefore differ.
CMVector::CMVector(const CMVector& v, int nLength) : x(Guard(v.x)), y(Guard(v.y)) { m_SetLength(nLength); }

// The destination comes first here, the reverse of the order in CLine's constructor.
CMVector::CMVector(const CMPoint& ptTo, const CMPoint& ptFrom) : x(Sub(ptTo.x, ptFrom.x)), y(Sub(ptTo.y, ptFrom.y)) {}

CMVector::CMVector(const CString& str) { ParsePair(str, x, y); }

void CMVector::m_SetVector(int nX, int nY)
{
    x = Guard(nX);
    y = Guard(nY);
}

CMVector CMVector::m_GetRotated(double dAngle) const
{
    CMVector v(x, y); // guarded copy
    v.m_Rotate(dAngle);
    return v;
}

CMVector CMVector::m_GetScaled(int nLength) const
{
    CMVector v(*this);
    v.m_SetLength(nLength);
    return v;
}

void CMVector::m_MakePerpendicular(const CMVector& v, int nLength)
{
    // Both parts are read before either is written, so v may be this vector itself. (30,40) with
    // length 10 becomes (40,-30) and then (8,-6); a negative length gives the opposite side.
    const int nX = Guard(v.y);
    const int nY = Guard(Neg(v.x));
    x = nX;
    y = nY;
    m_SetLength(nLength);
}

CString CMVector::m_ToString() const { return FormatPair(x, y); }

CMVector CMVector::operator+(const CMVector& v) const { return CMVector(Add(x, v.x), Add(y, v.y)); }

CMVector CMVector::operator-(const CMVector& v) const { return CMVector(Sub(x, v.x), Sub(y, v.y)); }

CMVector CMVector::operator-() const { return CMVector(Neg(x), Neg(y)); }

// Returns a copy, so a chained second += would change the copy and not this vector.
CMVector CMVector::operator+=(const CMVector& v)
{
    x = Add(x, v.x);
    y = Add(y, v.y);
    return *this;
}

CMVector CMVector::operator-=(const CMVector& v)
{
    x = Sub(x, v.x);
    y = Sub(y, v.y);
    return *this;
}

void CMVector::m_Rotate90()
{
    // Maps (x, y) to (-y, x), the positive direction of rotation. The quarter turns use no
    // trigonometry and lose nothing to truncation.
    const int nX = x;
    x = Guard(Neg(y));
    y = Guard(nX);
}

void CMVector::m_Rotate180()
{
    x = Guard(Neg(x));
    y = Guard(Neg(y));
}

void CMVector::m_Rotate270()
{
    const int nX = x;
    x = Guard(y);
    y = Guard(Neg(nX));
}

void CMVector::m_Rotate45()
{
    // Each turn truncates toward zero, so repeated ones shrink the vector: (10,0) becomes (7,7),
    // and a second turn gives (0,9) instead of (0,10).
    const double c = kGeomCos45;
    const double dX = x * c - y * c;
    const double dY = y * c + x * c;
    x = Guard(DoubleToCoord(dX));
    y = Guard(DoubleToCoord(dY));
}

void CMVector::m_Rotate135()
{
    const double c = kGeomCos45;
    const double dX = -c * x - c * y;
    const double dY = c * x - c * y;
    x = Guard(DoubleToCoord(dX));
    y = Guard(DoubleToCoord(dY));
}

void CMVector::m_Rotate225()
{
    const double c = kGeomCos45;
    const double dX = c * y - c * x;
    const double dY = -c * y - c * x;
    x = Guard(DoubleToCoord(dX));
    y = Guard(DoubleToCoord(dY));
}

void CMVector::m_Rotate315()
{
    const double c = kGeomCos45;
    const double dX = c * x + c * y;
    const double dY = c * y - c * x;
    x = Guard(DoubleToCoord(dX));
    y = Guard(DoubleToCoord(dY));
}

void CMVector::m_Rotate(double dAngle)
{
    CMTurn(dAngle).m_Apply(*this);
}

CMTurn::CMTurn(double dAngle)
{
    // The difference from each quarter turn is normalised, so -pi/2 and 3/2 pi are recognised as
    // the same turn. Without these cases an angle off by a hair would have a sine just under 1,
    // and truncation would make 99 out of 100.
    if (std::fabs(NormaliseAngle(dAngle)) < kGeomQuarterTurnTolerance) {
        m_nKind = kNone;
    } else if (std::fabs(NormaliseAngle(dAngle - kGeomHalfPi)) < kGeomQuarterTurnTolerance) {
        m_nKind = kQuarter;
    } else if (std::fabs(NormaliseAngle(dAngle - kGeomPi)) < kGeomQuarterTurnTolerance) {
        m_nKind = kHalf;
    } else if (std::fabs(NormaliseAngle(dAngle - kGeomThreeHalfPi)) < kGeomQuarterTurnTolerance) {
        m_nKind = kThreeQuarters;
    } else {
        m_nKind = kOther;
        m_dSin = std::sin(dAngle);
        m_dCos = std::cos(dAngle);
    }
}

void CMTurn::m_Apply(CMVector& v) const
{
    switch (m_nKind) {
    case kNone:
        return;
    case kQuarter:
        v.m_Rotate90();
        return;
    case kHalf:
        v.m_Rotate180();
        return;
    case kThreeQuarters:
        v.m_Rotate270();
        return;
    case kOther: {
        // The sine and cosine are set only for this kind. Both results are computed before v
        // changes, since each needs the old x and y.
        const double dX = m_dCos * v.x - m_dSin * v.y;
        const double dY = m_dSin * v.x + m_dCos * v.y;
        v.x = Guard(DoubleToCoord(dX));
        v.y = Guard(DoubleToCoord(dY));
        return;
    }
    }
}

void CMVector::m_RotateDegrees(int nDegrees)
{
    switch (nDegrees) {
    case 0:
    case 360:
        return;
    case 90: m_Rotate90(); return;
    case 180: m_Rotate180(); return;
    case 270: m_Rotate270(); return;
    case 45: m_Rotate45(); return;
    case 135: m_Rotate135(); return;
    case 225: m_Rotate225(); return;
    case 315: m_Rotate315(); return;
    default:
        // Negative quarter turns come through here and still end up exact: -90 becomes -pi/2,
        // which is recognised as three quarters.
        m_Rotate(nDegrees * kGeomTwoPi / 360);
    }
}

void CMVector::m_SetLength(int nLength)
{
    // On an axis the new length is stored exactly. A negative length reverses the vector, and a
    // zero vector, having no direction, becomes (0, -nLength).
    if (x == 0) {
        y = y > 0 ? nLength : Neg(nLength);
    } else if (y == 0) {
        x = x > 0 ? nLength : Neg(nLength);
    } else {
        const double dX = x;
        const double dY = y;
        const double d = std::sqrt(dX * dX + dY * dY);
        // Multiplied in 64 bits before the single division, so the product cannot overflow and
        // truncation happens once: (30,40) set to 10 gives (6,8), (1,1) gives (7,7).
        const double dNumX = static_cast<double>(static_cast<long long>(nLength) * x);
        const double dNumY = static_cast<double>(static_cast<long long>(nLength) * y);
        x = DoubleToCoord(dNumX / d);
        y = DoubleToCoord(dNumY / d);
    }
}

int CMVector::m_GetLength() const
{
    // Along an axis the root is exact: the length is the one part's size
    // (past the int range, the same INT_MIN the truncation gives).
    if (x == 0 || y == 0) {
        const long long n = std::llabs(static_cast<long long>(x)) + std::llabs(static_cast<long long>(y));
        return n > INT_MAX ? INT_MIN : static_cast<int>(n);
    }
    const double dX = x;
    const double dY = y;
    return DoubleToCoord(std::sqrt(dX * dX + dY * dY));
}

// Zero on the diagonals; (30,-50) gives 20.
int CMVector::m_GetAxisDifference() const { return Wrap(std::llabs(Abs(x) - Abs(y))); }

double CMVector::m_GetAngle() const
{
    // The range is mixed: the special cases give 0 up to 7/4 pi, while atan2 gives negative angles
    // below the x axis. (0,-5) yields 3/2 pi but (1,-5) about -1.37, so normalise before
    // comparing. A zero vector yields pi.
    if (y == 0)
        return x > 0 ? 0.0 : kGeomPi;
    if (x == 0)
        return y > 0 ? kGeomHalfPi : kGeomThreeHalfPi;
    if (x == y)
        return y > 0 ? kGeomQuarterPi : kGeomFiveQuarterPi;
    if (static_cast<long long>(x) == -static_cast<long long>(y))
        return x > 0 ? kGeomSevenQuarterPi : kGeomThreeQuarterPi;
    return std::atan2(static_cast<double>(y), static_cast<double>(x));
}

double CMVector::m_GetAngleModQuarter() const
{
    if (x == 0 || y == 0)
        return 0.0;
    if (Abs(x) == Abs(y))
        return kGeomQuarterPi;
    // Negative atan2 results must be lifted into 0 to 2 pi before folding: (1,-5) gives -1.37,
    // then 4.91, and less 3/2 pi about 0.20.
    double a = NormaliseAngleTurn(m_GetAngle());
    if (a >= kGeomThreeHalfPi)
        a -= kGeomThreeHalfPi;
    else if (a >= kGeomPi)
        a -= kGeomPi;
    else if (a >= kGeomHalfPi)
        a -= kGeomHalfPi;
    return a;
}

bool CMVector::m_IsSameDirection(const CMVector& o) const
{
    // Signs are compared first because the ratio is also positive for opposite vectors. An
    // axis-parallel vector matches only another on the same axis, so (1000,0) and (1000,1) differ
    // despite the tolerance. Two zero vectors match.
    if (x != 0 && y != 0) {
        if (o.x == 0 || o.y == 0)
            return false;
        return Sign(o.x) == Sign(x) && Sign(o.y) == Sign(y)
            && InRatioWindow(static_cast<long long>(x) * o.y, static_cast<long long>(y) * o.x);
    }
    if (x == 0)
        return o.x == 0 && Sign(o.y) == Sign(y);
    return o.y == 0 && Sign(o.x) == Sign(x);
}

bool CMVector::m_IsOppositeDirection(const CMVector& o) const
{
    if (x != 0 && y != 0) {
        if (o.x == 0 || o.y == 0)
            return false;
        // Reversing both parts cancels in the ratio, so the same window serves: (10,20) and
        // (-10,-20) give -200 / -200.
        return Sign(o.x) == -Sign(x) && Sign(o.y) == -Sign(y)
            && InRatioWindow(static_cast<long long>(x) * o.y, static_cast<long long>(y) * o.x);
    }
    if (x == 0)
        return o.x == 0 && Sign(o.y) == -Sign(y);
    return o.y == 0 && Sign(o.x) == -Sign(x);
}

bool CMVector::m_IsParallel(const CMVector& o) const { return m_IsSameDirection(o) || m_IsOppositeDirection(o); }

bool CMVector::m_IsRotated90(const CMVector& o) const
{
    // Tests whether o points along (-y, x), whatever its length. For (10,20) and (-20,10) the
    // ratio is -200 / -200 = 1, because the dot product of perpendicular vectors is zero.
    if (x != 0 && y != 0) {
        return o.y != 0 && Sign(o.y) == Sign(x) && o.x != 0 && Sign(o.x) == -Sign(y)
            && InRatioWindow(static_cast<long long>(o.x) * x, static_cast<long long>(o.y) * -static_cast<long long>(y));
    }
    if (y == 0 && x != 0)
        return o.x == 0 && Sign(o.y) == Sign(x);
    return o.y == 0 && Sign(o.x) == -Sign(y);
}

bool CMVector::m_IsRotated270(const CMVector& o) const
{
    // The ratio is the one used for 90 degrees; only the signs tell the two turns apart, here
    // matching (y, -x).
    if (x != 0 && y != 0) {
        return o.y != 0 && Sign(o.y) == -Sign(x) && o.x != 0 && Sign(o.x) == Sign(y)
            && InRatioWindow(static_cast<long long>(o.x) * x, static_cast<long long>(o.y) * -static_cast<long long>(y));
    }
    if (y == 0 && x != 0)
        return o.x == 0 && Sign(o.y) == -Sign(x);
    return o.y == 0 && Sign(o.x) == Sign(y);
}

bool CMVector::m_IsNear(const CMVector& o) const
{
    return std::llabs(static_cast<long long>(x) - o.x) <= 4 && std::llabs(static_cast<long long>(y) - o.y) <= 4;
}

// ---- archive forms: x then y as signed 32-bit integers ----

void CMPoint::m_Save(CArchive& ar) const { ar << x << y; }

void CMPoint::m_Load(CArchive& ar) { ar >> x >> y; }

void CMVector::m_Save(CArchive& ar) const { ar << x << y; }

// Must read in the order m_Save writes; the values are stored as read, without Guard.
void CMVector::m_Load(CArchive& ar) { ar >> x >> y; }
