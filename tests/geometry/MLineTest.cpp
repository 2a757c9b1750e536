/*
 * Checks line geometry on integer coordinates: where two lines or segments meet, how far a point
 * lies across and along a line, and how a span between two points measures up against a wall. A
 * line is a start point plus a direction vector, and nearly every expected value follows from that
 * pair. Results are whole units, so slanted cases pin down the truncation as well as the formula.
 * The last test writes a line to a memory file and reads it back.
 */
#include "geometry/MLine.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

namespace {

TEST(MLineIntersection, CrossingsAndClamping)
{
    // A shallow line and a horizontal one meet at x = -3000000.
    const CLine shallow(CMPoint(0, 0), CMVector(1000, 1));
    const CLine horizontal(CMPoint(0, -3000), CMVector(1000, 0));
    // The expected x is 999999 in place of the computed -3000000, while y keeps its exact value of
    // -3000.
    EXPECT_EQ(shallow.m_Intersection(horizontal), CMPoint(999999, -3000));

    // Vertical and horizontal: no division.
    const CLine vertical(CMPoint(5, 0), CMVector(0, 100));
    const CLine across(CMPoint(0, 7), CMVector(50, 0));
    EXPECT_EQ(vertical.m_Intersection(across), CMPoint(5, 7));
    EXPECT_EQ(across.m_Intersection(vertical), CMPoint(5, 7));

    // Slanted lines.
    const CLine diag(CMPoint(0, 0), CMVector(10, 10));
    const CLine anti(CMPoint(0, 10), CMVector(10, -10));
    EXPECT_EQ(diag.m_Intersection(anti), CMPoint(5, 5));

    // Parallel or degenerate: this line's start.
    EXPECT_EQ(diag.m_Intersection(CLine(CMPoint(0, 5), CMVector(-3, -3))), CMPoint(0, 0));
    EXPECT_EQ(CLine(CMPoint(1, 2), CMVector()).m_Intersection(across), CMPoint(1, 2));
    EXPECT_TRUE(diag.m_IsParallel(CLine(CMPoint(0, 5), CMVector(-3, -3))));
}

TEST(MLineIntersection, SegmentsWithOneUnitSlack)
{
    // The type of the second argument decides its meaning: a CMPoint is the end point, a CMVector
    // the direction. With a start other than (0, 0) the same numbers would give two different
    // lines.
    const CLine seg(CMPoint(0, 0), CMPoint(10, 0));
    CMPoint pt(-1, -1);

    // Meeting at an end point.
    EXPECT_TRUE(seg.m_IntersectSegment(CLine(CMPoint(10, -5), CMPoint(10, 5)), pt, 1));
    EXPECT_EQ(pt, CMPoint(10, 0));
    // Missing by one unit still counts.
    EXPECT_TRUE(seg.m_IntersectSegment(CLine(CMPoint(11, -5), CMPoint(11, 5)), pt, 1));
    EXPECT_EQ(pt, CMPoint(11, 0));
    // Missing by more: the nearer end of this segment, false.
    EXPECT_FALSE(seg.m_IntersectSegment(CLine(CMPoint(15, -5), CMPoint(15, 5)), pt, 1));
    EXPECT_EQ(pt, CMPoint(10, 0));
    EXPECT_FALSE(seg.m_IntersectSegment(CLine(CMPoint(-4, -5), CMPoint(-4, 5)), pt, 0));
    EXPECT_EQ(pt, CMPoint(0, 0));

    // Mode 1 also needs the crossing on the other segment; other modes treat
    // the other line as infinite.
    const CLine stub(CMPoint(5, 3), CMPoint(5, 10));
    // The crossing (5, 0) lies on seg but 3 units before the start of stub at y = 3, which is more
    // than the one unit of slack. In mode 0 that gap does not matter.
    EXPECT_FALSE(seg.m_IntersectSegment(stub, pt, 1));
    EXPECT_EQ(pt, CMPoint(10, 0)); // equally near: the end point
    EXPECT_TRUE(seg.m_IntersectSegment(stub, pt, 0));
    EXPECT_EQ(pt, CMPoint(5, 0));

    // Parallel: false and nothing written.
    pt = CMPoint(42, 42);
    EXPECT_FALSE(seg.m_IntersectSegment(CLine(CMPoint(0, 5), CMPoint(10, 5)), pt, 1));
    EXPECT_EQ(pt, CMPoint(42, 42));
}

TEST(MLineDistance, PerpendicularAndAlong)
{
    const CLine horizontal(CMPoint(10, 10), CMVector(100, 0));
    // The vector runs from the line to the point: from y = 10 to y = -20 gives -30. The distance
    // below drops the sign.
    EXPECT_TRUE(horizontal.m_GetPerpendicularTo(CMPoint(50, -20)) == CMVector(0, -30));
    EXPECT_EQ(horizontal.m_GetDistanceTo(CMPoint(50, -20)), 30);
    EXPECT_EQ(horizontal.m_GetDistanceAlong(CMPoint(50, -20)), 40);
    EXPECT_EQ(horizontal.m_GetDistanceAlong(CMPoint(4, 99)), -6); // behind the start
    EXPECT_EQ(horizontal.m_GetDistanceAlong(CMPoint(10, 10)), 0);

    const CLine vertical(CMPoint(0, 0), CMVector(0, -50));
    EXPECT_TRUE(vertical.m_GetPerpendicularTo(CMPoint(7, -20)) == CMVector(7, 0));
    // The direction points to negative y, so a point at y = -20 lies 20 ahead of the start and one
    // at y = 20 lies 20 behind it.
    EXPECT_EQ(vertical.m_GetDistanceAlong(CMPoint(7, -20)), 20);
    EXPECT_EQ(vertical.m_GetDistanceAlong(CMPoint(7, 20)), -20);

    // Slanted: the across component is truncated.
    const CLine diag(CMPoint(0, 0), CMVector(100, 100));
    EXPECT_EQ(diag.m_GetDistanceTo(CMPoint(0, 100)), 70);
    // The exact vector is (-50, 50). Cutting the distance 70.71 to 70 first leaves 70 / 1.41421 =
    // 49.497 on each axis, which truncates to 49.
    EXPECT_TRUE(diag.m_GetPerpendicularTo(CMPoint(0, 100)) == CMVector(-49, 49));
    EXPECT_EQ(diag.m_GetDistanceTo(CMPoint(50, 50)), 0);
    EXPECT_EQ(diag.m_GetDistanceAlong(CMPoint(50, 50)), 70);
    EXPECT_EQ(diag.m_GetDistanceAlong(CMPoint(-30, -30)), -42);
}

TEST(MLinePoints, EndMidAndPointAt)
{
    const CLine line(CMPoint(1, 1), CMVector(-3, 5));
    EXPECT_EQ(line.m_GetEndPoint(), CMPoint(-2, 6));
    EXPECT_EQ(line.m_GetMidPoint(), CMPoint(0, 3)); // halves -1 and 2, truncated

    EXPECT_EQ(CLine(CMPoint(4, 5), CMVector()).m_GetPointAt(0), CMPoint(4, 5));
    const CLine slant(CMPoint(0, 0), CMVector(3, 4));
    // The argument is a distance, not a factor: (3, 4) is 5 long, so 10 units reach (6, 8), and a
    // negative distance goes behind the start.
    EXPECT_EQ(slant.m_GetPointAt(10), CMPoint(6, 8));
    EXPECT_EQ(slant.m_GetPointAt(5), CMPoint(3, 4));
    EXPECT_EQ(slant.m_GetPointAt(-5), CMPoint(-3, -4));

    const CLine moved = line + CMVector(10, 0);
    EXPECT_EQ(moved.m_ptStart, CMPoint(11, 1));
    EXPECT_TRUE(moved.m_vDir == line.m_vDir);
    EXPECT_EQ((line - CMVector(1, 1)).m_ptStart, CMPoint(0, 0));
    EXPECT_EQ(line.m_Offset(CMVector(0, 2)).m_ptStart, CMPoint(1, 3));

    CLine set;
    set.m_Set(CMPoint(2, 2), CMPoint(5, 6));
    EXPECT_TRUE(set.m_vDir == CMVector(3, 4));
}

TEST(MLineSpan, AlongAndAcross)
{
    const CLine wall(CMPoint(0, 0), CMVector(1000, 0));

    // The step along the wall is 400 - 500 = -100. The minimum is compared with its size, so 100
    // passes and 101 fails although the span is reversed.
    const CLineSpan back(wall, CMPoint(500, 0), CMPoint(400, 0), 100);
    EXPECT_TRUE(back.m_IsReversed());
    EXPECT_TRUE(back.m_IsAlongAtLeast());
    EXPECT_FALSE(CLineSpan(wall, CMPoint(500, 0), CMPoint(400, 0), 101).m_IsAlongAtLeast());

    // (-dy, dx) of (1000, 0) is +y.
    const CLineSpan out(wall, CMPoint(500, 0), CMPoint(500, 300), 300);
    EXPECT_FALSE(out.m_IsReversed());
    EXPECT_EQ(out.m_GetOffsetDifference(), 300);
    EXPECT_TRUE(out.m_IsOffsetAtLeast());
    EXPECT_EQ(out.m_GetSideDistance(), 300);
    EXPECT_EQ(out.m_GetOffsetBetween(), 300);

    // The signed difference is -200, and its size 200 falls short of the minimum of 300.
    const CLineSpan other(wall, CMPoint(500, 0), CMPoint(500, -200), 300);
    EXPECT_EQ(other.m_GetOffsetDifference(), -200);
    EXPECT_FALSE(other.m_IsOffsetAtLeast());
    EXPECT_EQ(other.m_GetSideDistance(), 0); // on the (dy, -dx) side
    EXPECT_EQ(other.m_GetOffsetBetween(), 200);
}

TEST(MLineArchive, StartThenDirection)
{
    CXMemFile mem;
    {
        // The inner scope destroys the writing archive before mem is read.
        CArchive ar(&mem, 0);
        CLine(CMPoint(1, 2), CMVector(3, -4)).m_Save(ar);
    }
    CArchive ar(&mem, 1);
    int v[4] = {};
    ar >> v[0] >> v[1] >> v[2] >> v[3];
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], -4);
    // A new loading archive is expected to start at the first value again, although the one above
    // has already read all four.
    CArchive again(&mem, 1);
    CLine line;
    line.m_Load(again);
    EXPECT_EQ(line.m_ptStart, CMPoint(1, 2));
    EXPECT_TRUE(line.m_vDir == CMVector(3, -4));
}

} // namespace
