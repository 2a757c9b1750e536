/*
 * Pins down the integer rules of points and vectors: truncation towards zero, a marker value for
 * results that do not fit, and a guard that swaps this marker for 100000 in some vector operations
 * but not in others. Later tests build on these rules for turning, scaling, comparing directions,
 * parsing text and archiving. Expected values are exact integers, so a change from truncation to
 * rounding would break many cases. Angles are in radians except where a method takes degrees.
 */
#include "geometry/MPoint.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Stands for a coordinate that does not fit in an int. It is also a legal int, so a true result of
// INT_MIN cannot be told from an overflow.
constexpr int kMin = INT_MIN;

::testing::AssertionResult IsVec(const CMVector& v, int x, int y)
{
    // Returning an AssertionResult instead of a bool lets a failed check print both coordinate
    // pairs.
    if (v.x == x && v.y == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") != (" << x << ", " << y << ")";
}

TEST(MPointRules, DoubleToCoordTruncatesTowardZeroAndMarksOverflow)
{
    EXPECT_EQ(DoubleToCoord(2.9), 2);
    EXPECT_EQ(DoubleToCoord(-2.9), -2);
    // The fraction is dropped before the range counts: 2147483647.9 becomes 2147483647 and fits,
    // while 2147483648.0 does not.
    EXPECT_EQ(DoubleToCoord(2147483647.9), INT_MAX);
    EXPECT_EQ(DoubleToCoord(-2147483648.5), kMin);
    EXPECT_EQ(DoubleToCoord(2147483648.0), kMin);
    EXPECT_EQ(DoubleToCoord(-3e9), kMin);
    EXPECT_EQ(DoubleToCoord(std::numeric_limits<double>::quiet_NaN()), kMin);
}

TEST(MPointRules, NormaliseAngleSnapsThenTakesOneStep)
{
    EXPECT_EQ(NormaliseAngle(kGeomPi), kGeomPi);
    // The result range is open at -pi and closed at pi, so both ends give the same value.
    EXPECT_EQ(NormaliseAngle(-kGeomPi), kGeomPi);
    // Without the snap, this angle would count as above pi and the step of two pi would turn it
    // into almost -pi.
    EXPECT_EQ(NormaliseAngle(kGeomPi + 1e-7), kGeomPi); // snapped first
    EXPECT_EQ(NormaliseAngle(kGeomTwoPi - 1e-8), 0.0);
    EXPECT_DOUBLE_EQ(NormaliseAngle(4.0), 4.0 - kGeomTwoPi);
    EXPECT_DOUBLE_EQ(NormaliseAngle(-4.0), -4.0 + kGeomTwoPi);
    // Only one step: 10 stays above pi.
    EXPECT_DOUBLE_EQ(NormaliseAngle(10.0), 10.0 - kGeomTwoPi);
}

TEST(MPointVector, GuardReplacesOverflowMarkerOnlyWhereListed)
{
    EXPECT_TRUE(IsVec(CMVector(kMin, 5), 100000, 5));
    const CMPoint pt(kMin, 5);
    EXPECT_EQ(pt.x, kMin);

    CMVector v;
    v.m_SetVector(3, kMin);
    EXPECT_TRUE(IsVec(v, 3, 100000));

    // Point difference is guarded.
    EXPECT_TRUE(IsVec(CMPoint(kMin, 0) - CMPoint(0, 0), 100000, 0));
    // Unary minus of the marker wraps to the marker, then is guarded.
    CMVector raw;
    // Writing the field directly gets round the constructor, which would have stored 100000.
    raw.x = kMin;
    EXPECT_TRUE(IsVec(-raw, 100000, 0));
    // Quarter turns are guarded.
    CMVector turned = raw;
    turned.m_Rotate90();
    EXPECT_TRUE(IsVec(turned, 0, 100000));
    // In-place sum is not guarded and wraps around.
    CMVector sum(INT_MAX, 0);
    // The copy is taken from the result of the sum, so it shows that neither the addition nor
    // copying replaces the marker.
    const CMVector copy = (sum += CMVector(1, 0));
    EXPECT_EQ(sum.x, kMin);
    EXPECT_EQ(copy.x, kMin);
    // Copying keeps the marker; the length-taking copy guards first.
    EXPECT_EQ(CMVector(raw).x, kMin);
    // Because the marker is first replaced by +100000, the vector points to positive x and the
    // result is 10. Scaling the raw negative value would give -10.
    EXPECT_TRUE(IsVec(CMVector(raw, 10), 10, 0));
    // Point arithmetic wraps and is not guarded.
    EXPECT_EQ((CMPoint(INT_MAX, 0) + CMVector(1, 0)).x, kMin);
}

TEST(MPointVector, RotateRecognisesQuarterTurnsAndTruncates)
{
    CMVector v(3, 4);
    // A real turn by 0.005 would give x = 2.98, truncated to 2. Small angles therefore have to
    // count as no turn, and 6.28, just short of a full turn, is treated alike.
    v.m_Rotate(0.005);
    EXPECT_TRUE(IsVec(v, 3, 4));
    v.m_Rotate(6.28);
    EXPECT_TRUE(IsVec(v, 3, 4));
    EXPECT_TRUE(IsVec(CMVector(3, 4).m_GetRotated(1.5708), -4, 3));
    EXPECT_TRUE(IsVec(CMVector(3, 4).m_GetRotated(-1.570796326794897), 4, -3));
    EXPECT_TRUE(IsVec(CMVector(3, 4).m_GetRotated(kGeomPi), -3, -4));
    // One step of two pi brings 3 pi down to pi, which is then recognised as a half turn.
    EXPECT_TRUE(IsVec(CMVector(3, 4).m_GetRotated(3 * kGeomPi), -3, -4));
    // 877.58 and 479.43 lose their fractions. The next case shows that negative results also move
    // towards zero.
    EXPECT_TRUE(IsVec(CMVector(1000, 0).m_GetRotated(0.5), 877, 479));
    EXPECT_TRUE(IsVec(CMVector(-1000, 0).m_GetRotated(0.5), -877, -479));
    // Polar form and the snapped constructor.
    EXPECT_TRUE(IsVec(CMVector(5, 0.5), 4, 2));
    EXPECT_TRUE(IsVec(CMVector(3, 4, 1.1e-7), 3, 4));
    EXPECT_TRUE(IsVec(CMVector(CMVector(3, 4), kGeomHalfPi), -4, 3));
}

TEST(MPointVector, RotateDegreesUsesExactTurns)
{
    struct Case {
        int nDegrees;
        int x, y;
    };
    const Case cases[] = {
        {0, 1000, 0},    {360, 1000, 0},  {90, 0, 1000},  {180, -1000, 0}, {270, 0, -1000},
        {-90, 0, -1000}, {45, 707, 707},  {135, -707, 707}, {225, -707, -707}, {315, 707, -707},
        {30, 866, 499}, // sin(pi/6) is just below 0.5 in double: truncated to 499
    };
    for (const Case& c : cases) {
        CMVector v(1000, 0);
        // -90 must match 270, and 360 must match 0.
        v.m_RotateDegrees(c.nDegrees);
        EXPECT_TRUE(IsVec(v, c.x, c.y)) << c.nDegrees;
    }
    CMVector v(100, 50);
    v.m_Rotate45();
    EXPECT_TRUE(IsVec(v, 35, 106)); // 35.355..., 106.066...
}

TEST(MPointVector, SetLengthKeepsDirection)
{
    struct Case {
        int x, y, nLength, ex, ey;
    };
    // A zero vector has no direction to keep, so it is given one along negative y. A negative
    // length reverses the vector: (3, 4) with -10 becomes (-6, -8).
    const Case cases[] = {
        {0, 0, 10, 0, -10}, {0, 7, 10, 0, 10},  {-7, 0, 10, -10, 0}, {3, 4, 10, 6, 8},
        {3, 4, -10, -6, -8}, {1, 1, 10, 7, 7}, {7, 0, -10, -10, 0},
    };
    for (const Case& c : cases) {
        CMVector v(c.x, c.y);
        v.m_SetLength(c.nLength);
        EXPECT_TRUE(IsVec(v, c.ex, c.ey)) << c.x << "," << c.y << " -> " << c.nLength;
    }
    // The argument is the new length, not a factor: 3 * 15 / 5 = 9 and 4 * 15 / 5 = 12.
    EXPECT_TRUE(IsVec(CMVector(3, 4).m_GetScaled(15), 9, 12));
    CMVector p;
    // A positive length gives the (y, -x) side, here (4, -3) stretched from 5 to 10; a negative
    // length gives the other side.
    p.m_MakePerpendicular(CMVector(3, 4), 10);
    EXPECT_TRUE(IsVec(p, 8, -6));
    p.m_MakePerpendicular(CMVector(3, 4), -10);
    EXPECT_TRUE(IsVec(p, -8, 6));
}

TEST(MPointVector, LengthAndAngles)
{
    EXPECT_EQ(CMVector(1, 1).m_GetLength(), 1);
    EXPECT_EQ(CMVector(3, 4).m_GetLength(), 5);
    EXPECT_EQ(CMVector(0, -7).m_GetLength(), 7);
    EXPECT_EQ(CMVector(-4000, 0).m_GetLength(), 4000);
    // 4 is the gap between the sizes 7 and 3; subtracting with signs would give 10.
    EXPECT_EQ(CMVector(3, -7).m_GetAxisDifference(), 4);

    // The zero vector yields pi, not 0, so callers cannot detect it by the angle.
    EXPECT_EQ(CMVector(0, 0).m_GetAngle(), kGeomPi);
    EXPECT_EQ(CMVector(5, 0).m_GetAngle(), 0.0);
    EXPECT_EQ(CMVector(0, 5).m_GetAngle(), kGeomHalfPi);
    EXPECT_EQ(CMVector(0, -5).m_GetAngle(), 4.71238898038469);
    EXPECT_EQ(CMVector(5, 5).m_GetAngle(), kGeomQuarterPi);
    EXPECT_EQ(CMVector(-5, -5).m_GetAngle(), kGeomFiveQuarterPi);
    EXPECT_EQ(CMVector(5, -5).m_GetAngle(), 5.497787143782138);
    EXPECT_EQ(CMVector(-5, 5).m_GetAngle(), kGeomThreeQuarterPi);
    // Axis and diagonal directions come back in 0 to two pi, for example (0, -5) as three quarters
    // of a turn, but other directions keep the negative values of atan2. Code that compares angles
    // must normalise them first.
    EXPECT_LT(CMVector(1, -2).m_GetAngle(), 0.0);
    EXPECT_DOUBLE_EQ(CMVector(1, -2).m_GetAngle(), std::atan2(-2.0, 1.0));

    EXPECT_EQ(CMVector(0, -5).m_GetAngleModQuarter(), 0.0);
    EXPECT_EQ(CMVector(-5, 5).m_GetAngleModQuarter(), kGeomQuarterPi);
    // The angle is reduced to a quarter turn: atan2(-2, 1) is -1.107, and adding half pi gives
    // 0.464, which is atan(0.5).
    EXPECT_NEAR(CMVector(1, -2).m_GetAngleModQuarter(), std::atan(0.5), 1e-12);
    EXPECT_NEAR(CMVector(-2, 1).m_GetAngleModQuarter(), std::atan(2.0), 1e-12);
    EXPECT_NEAR(CMVector(-2, -1).m_GetAngleModQuarter(), std::atan(0.5), 1e-12);
}

TEST(MPointVector, DirectionTests)
{
    const CMVector a(3, 4);
    EXPECT_FALSE(a.m_IsSameDirection(CMVector(-3, -4)));
    EXPECT_TRUE(a.m_IsOppositeDirection(CMVector(-3, -4)));
    EXPECT_TRUE(a.m_IsParallel(CMVector(-3, -4)));
    // With no direction of its own, the zero vector counts as both the same as and opposite to
    // itself.
    EXPECT_TRUE(CMVector(0, 0).m_IsSameDirection(CMVector(0, 0)));
    EXPECT_TRUE(CMVector(0, 0).m_IsOppositeDirection(CMVector(0, 0)));
    EXPECT_TRUE(CMVector(100, 1).m_IsSameDirection(CMVector(99, 1))); // ratio 0.99
    EXPECT_FALSE(CMVector(100, 1).m_IsSameDirection(CMVector(97, 1))); // ratio 0.97
    // A zero component matches only another zero here; the ratio tolerance does not help, however
    // flat the vector is.
    EXPECT_FALSE(CMVector(100, 1).m_IsSameDirection(CMVector(100, 0)));
    EXPECT_TRUE(CMVector(0, 5).m_IsSameDirection(CMVector(0, 1)));
    EXPECT_FALSE(CMVector(0, 5).m_IsSameDirection(CMVector(0, -1)));
    EXPECT_TRUE(CMVector(-5, 0).m_IsOppositeDirection(CMVector(2, 0)));
    EXPECT_FALSE(CMVector(-5, 0).m_IsParallel(CMVector(2, 1)));
    // Products beyond 32 bits.
    EXPECT_TRUE(CMVector(2000000000, 1000000000).m_IsSameDirection(CMVector(2000000000, 1000000001)));

    // The other vector must point along (-y, x) of this one. Its length is ignored, as (0, 10)
    // with (-3, 0) shows below.
    EXPECT_TRUE(CMVector(10, 0).m_IsRotated90(CMVector(0, 10)));
    EXPECT_FALSE(CMVector(10, 0).m_IsRotated90(CMVector(0, -10)));
    EXPECT_TRUE(CMVector(0, 10).m_IsRotated90(CMVector(-3, 0)));
    EXPECT_TRUE(CMVector(10, 5).m_IsRotated90(CMVector(-5, 10)));
    EXPECT_FALSE(CMVector(10, 5).m_IsRotated90(CMVector(5, -10)));
    EXPECT_TRUE(CMVector(10, 5).m_IsRotated270(CMVector(5, -10)));
    EXPECT_TRUE(CMVector(0, 10).m_IsRotated270(CMVector(3, 0)));
    EXPECT_FALSE(CMVector(10, 5).m_IsRotated270(CMVector(-5, 10)));

    // Up to 4 units of difference are allowed on each axis separately, so a gap of 4 on both still
    // passes.
    EXPECT_TRUE(CMVector(10, 10).m_IsNear(CMVector(14, 6)));
    EXPECT_FALSE(CMVector(10, 10).m_IsNear(CMVector(15, 10)));
}

TEST(MPointVector, ArithmeticAndConstruction)
{
    EXPECT_TRUE(IsVec(CMVector(1, 2) + CMVector(3, 4), 4, 6));
    EXPECT_TRUE(IsVec(CMVector(1, 2) - CMVector(3, 4), -2, -2));
    EXPECT_TRUE(IsVec(-CMVector(1, -2), -1, 2));
    // The difference is first point minus second, so the vector runs from the second point to the
    // first.
    EXPECT_TRUE(IsVec(CMVector(CMPoint(5, 7), CMPoint(2, 3)), 3, 4));
    CMVector v(1, 1);
    EXPECT_TRUE(IsVec(v -= CMVector(2, 3), -1, -2));
    CMVector r(3, 4);
    r.m_Rotate180();
    EXPECT_TRUE(IsVec(r, -3, -4));
    r.m_Rotate270();
    EXPECT_TRUE(IsVec(r, -4, 3));
    EXPECT_TRUE(CMVector(0, 3).m_IsAxisAligned());
    EXPECT_TRUE(CMVector().m_IsZero());
}

TEST(MPointPoint, Operations)
{
    CMPoint p(3, 4);
    // true maps (x, y) to (y, -x), and false undoes it.
    p.m_RotateQuarter(true);
    EXPECT_EQ(p, CMPoint(4, -3));
    p.m_RotateQuarter(false);
    EXPECT_EQ(p, CMPoint(3, 4));
    // true flips the sign of y, false that of x.
    p.m_Mirror(true);
    EXPECT_EQ(p, CMPoint(3, -4));
    p.m_Mirror(false);
    EXPECT_EQ(p, CMPoint(-3, -4));

    EXPECT_DOUBLE_EQ(CMPoint(1, 1).m_DistanceTo(CMPoint(4, 5)), 5.0);
    EXPECT_EQ(CMPoint(1, 1) + CMVector(2, 3), CMPoint(3, 4));
    EXPECT_EQ(CMPoint(1, 1) - CMVector(2, 3), CMPoint(-1, -2));
    EXPECT_EQ(CMPoint(1, 1).m_Offset(CMVector(2, 3)), CMPoint(3, 4));
    CMPoint q(1, 1);
    q += CMVector(-1, 1);
    EXPECT_EQ(q, CMPoint(0, 2));

    EXPECT_TRUE(CMPoint(0, 0).m_IsNear(CMPoint(4, -4)));
    EXPECT_FALSE(CMPoint(0, 0).m_IsNear(CMPoint(5, 0)));

    // The end points may come in either order.
    EXPECT_TRUE(CMPoint(0, 5).m_IsBetween(CMPoint(0, 10), CMPoint(0, 0)));
    EXPECT_TRUE(CMPoint(5, 2).m_IsBetween(CMPoint(0, 2), CMPoint(10, 2)));
    EXPECT_FALSE(CMPoint(0, 10).m_IsBetween(CMPoint(0, 10), CMPoint(0, 0))); // strictly
    EXPECT_FALSE(CMPoint(1, 5).m_IsBetween(CMPoint(0, 10), CMPoint(0, 0)));
}

TEST(MPointText, ParseAndPrint)
{
    struct Case {
        const wchar_t* psz;
        int x, y;
    };
    // A missing or unreadable part counts as 0. In "3, 4" the part after the comma starts with a
    // space, and in "1,2,3" it is "2,3"; both give y = 0.
    const Case cases[] = {
        {L"12,-34", 12, -34}, {L"12", 12, 0}, {L"a,b", 0, 0}, {L"3, 4", 3, 0},
        {L"", 0, 0},          {L",7", 0, 7},  {L"1,2,3", 1, 0},
    };
    for (const Case& c : cases) {
        const CMPoint p{CString(c.psz)};
        EXPECT_EQ(p, CMPoint(c.x, c.y)) << CString(c.psz).imp.size();
        EXPECT_TRUE(IsVec(CMVector(CString(c.psz)), c.x, c.y));
    }
    EXPECT_EQ(CMPoint(-3, 7).m_ToString(), CString(L"-3,7"));
    EXPECT_EQ(CMVector(5, -6).m_ToString(), CString(L"5,-6"));
}

TEST(MPointArchive, SavesXThenY)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        CMPoint(1, -2).m_Save(ar);
        CMVector(3, 4).m_Save(ar);
    }
    CArchive ar(&mem, 1);
    int a = 0, b = 0;
    ar >> a >> b;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -2);
    CMVector v;
    v.m_Load(ar);
    EXPECT_TRUE(IsVec(v, 3, 4));

    // Loading is not guarded.
    CXMemFile mem2;
    {
        CArchive out(&mem2, 0);
        // The marker is written as a plain int because building a CMVector from it would already
        // have replaced it.
        out << kMin << 7;
    }
    CArchive in(&mem2, 1);
    CMVector w;
    w.m_Load(in);
    EXPECT_TRUE(IsVec(w, kMin, 7));
}

} // namespace
