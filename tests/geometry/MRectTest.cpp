/*
 * Checks rectangles and four-cornered quads on integer coordinates. Rectangles may have swapped
 * corners; some operations put them in order first and others use the fields as they are, and the
 * tests show which do what. A rectangle of four zeros is null and has special treatment in the
 * point test and the union. Quads are tested both upright and turned, where the bounding rectangle
 * alone cannot decide whether a point is inside.
 */
#include "geometry/MRect.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

namespace {

TEST(MRect, PtInRectNormalisesAndIncludesEdges)
{
    // A null rectangle contains nothing, not even its own corner.
    EXPECT_FALSE(CMRect().m_PtInRect(CMPoint(0, 0)));
    EXPECT_TRUE(CMRect(10, 10, 0, 0).m_PtInRect(CMPoint(10, 10)));
    EXPECT_TRUE(CMRect(10, 10, 0, 0).m_PtInRect(CMPoint(0, 0)));
    EXPECT_FALSE(CMRect(10, 10, 0, 0).m_PtInRect(CMPoint(11, 5)));
    EXPECT_TRUE(CMRect(0, 0, 0, 5).m_PtInRect(CMPoint(0, 5))); // a line is not null
}

TEST(MRect, SizeCentreAndInflate)
{
    const CMRect rc(10, 20, -10, 0);
    EXPECT_EQ(rc.m_Width(), 20);
    EXPECT_EQ(rc.m_Height(), 20);
    EXPECT_EQ(CMRect(-3, -3, 0, 0).m_CenterPoint(), CMPoint(-1, -1));
    // Width and height are sizes without sign, but the corner getters return the stored fields, so
    // with swapped sides the "right" x is -10.
    EXPECT_EQ(rc.m_TopRight(), CMPoint(-10, 20));
    EXPECT_EQ(rc.m_BottomLeft(), CMPoint(10, 0));

    CMRect grow(0, 0, 10, 10);
    // The amount is the total growth per axis, unlike MFC's InflateRect, which moves each side by
    // the full amount. Of 3 units, 3 / 2 = 1 goes to the left and top and the remaining 2 to the
    // right and bottom.
    grow.m_InflateRect(3, 3);
    EXPECT_EQ(grow, CMRect(-1, -1, 12, 12));
    CMRect shrink(0, 0, 10, 10);
    shrink.m_InflateRect(-3, 2);
    EXPECT_EQ(shrink, CMRect(1, -1, 8, 11));

    CMRect norm(5, 6, 1, 2);
    norm.m_NormalizeRect();
    EXPECT_EQ(norm, CMRect(1, 2, 5, 6));

    EXPECT_EQ(CMRect(0, 0, 1, 1) + CMVector(2, 3), CMRect(2, 3, 3, 4));
}

TEST(MRect, UnionExtendAndIntersect)
{
    CMRect u;
    // A null rectangle adds nothing to a union, so the result is the other one with its corners
    // put in order.
    u.m_UnionRect(CMRect(5, 5, 1, 1));
    EXPECT_EQ(u, CMRect(1, 1, 5, 5));
    u.m_UnionRect(CMRect());
    EXPECT_EQ(u, CMRect(1, 1, 5, 5));
    CMRect v(10, 10, 4, 4); // not normalised
    v.m_UnionRect(CMRect(8, 2, 9, 3));
    EXPECT_EQ(v, CMRect(4, 2, 10, 10));

    CMRect e; // grows from (0, 0)
    // Here null is not special: (0, 0) remains part of the result, unlike in a union.
    e.m_ExtendTo(CMPoint(5, -5));
    EXPECT_EQ(e, CMRect(0, -5, 5, 0));

    CMRect i;
    // The return value tells whether the result differs from the null rectangle, not whether the
    // two overlap. These lie apart, giving left = max(0, 20) = 20 and right = min(10, 30) = 10.
    // The next pair touches at (0, 0), so its result is null.
    EXPECT_TRUE(i.m_IntersectRect(CMRect(0, 0, 10, 10), CMRect(20, 20, 30, 30)));
    EXPECT_EQ(i, CMRect(20, 20, 10, 10));
    EXPECT_FALSE(i.m_IntersectRect(CMRect(0, 0, 10, 10), CMRect(-5, -5, 0, 0)));
    EXPECT_TRUE(i.m_IsRectNull());
}

TEST(MRect, ArchiveAndText)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        CMRect(1, 2, 3, 4).m_Save(ar);
    }
    CArchive ar(&mem, 1);
    int v[4] = {};
    ar >> v[0] >> v[1] >> v[2] >> v[3];
    // The stored order is top, left, bottom, right, which differs from the constructor's order.
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 4);
    EXPECT_EQ(v[3], 3);
    CArchive again(&mem, 1);
    CMRect rc;
    rc.m_Load(again);
    EXPECT_EQ(rc, CMRect(1, 2, 3, 4));

    EXPECT_EQ(CMRect(-1, 2, 3, 4).m_ToStringSpaced(), CString(L"-1 2 3 4"));
}

TEST(MRectQuad, AxisAlignedQuad)
{
    CMQuad q(CMPoint(0, 0), CMPoint(10, 0), CMPoint(10, 10), CMPoint(0, 10));
    EXPECT_TRUE(q.m_PtInQuad(CMPoint(10, 10)));
    EXPECT_FALSE(q.m_PtInQuad(CMPoint(11, 10)));
    EXPECT_EQ(q.m_GetBoundingRect(), CMRect(0, 0, 10, 10));
    EXPECT_EQ(q.m_ToString(), CString(L"0,0 10,0 10,10 0,10"));

    EXPECT_EQ(q.m_Grow(5, 5), CMPoint(5, 5));
    // Each corner moves away from the centre (5, 5) on both axes.
    EXPECT_EQ(q.m_ptCorners[0], CMPoint(-5, -5));
    EXPECT_EQ(q.m_ptCorners[2], CMPoint(15, 15));
    q.m_Grow(-5, 0); // not positive: nothing
    EXPECT_EQ(q.m_ptCorners[1], CMPoint(15, -5));

    // Corners level with the centre stay.
    CMQuad d(CMPoint(0, -10), CMPoint(10, 0), CMPoint(0, 10), CMPoint(-10, 0));
    // The centre is (0, 0). Corner 0 has the same x as the centre, so there is no side to move it
    // to.
    d.m_Grow(2, 0);
    EXPECT_EQ(d.m_ptCorners[0], CMPoint(0, -10));
    EXPECT_EQ(d.m_ptCorners[1], CMPoint(12, 0));
    EXPECT_EQ(d.m_ptCorners[3], CMPoint(-12, 0));

    q.m_SetEmpty();
    EXPECT_FALSE(q.m_PtInQuad(CMPoint(0, 0)));
}

TEST(MRectQuad, TurnedQuad)
{
    // A square turned by 45 degrees.
    const CMQuad d(CMPoint(0, -10), CMPoint(10, 0), CMPoint(0, 10), CMPoint(-10, 0));
    EXPECT_EQ(d.m_GetBoundingRect(), CMRect(-10, -10, 10, 10));
    EXPECT_EQ(d.m_CenterPoint(), CMPoint(0, 0));
    EXPECT_TRUE(d.m_PtInQuad(CMPoint(0, 0)));
    // This square holds points with |x| + |y| up to 10: (4, 4) gives 8, (8, 8) gives 16.
    EXPECT_TRUE(d.m_PtInQuad(CMPoint(4, 4)));
    EXPECT_FALSE(d.m_PtInQuad(CMPoint(8, 8))); // inside the bounds, outside the square
    EXPECT_FALSE(d.m_PtInQuad(CMPoint(11, 0)));

    const CMQuad moved = d + CMVector(100, 0);
    EXPECT_TRUE(moved.m_PtInQuad(CMPoint(100, 0)));
    EXPECT_FALSE(moved.m_PtInQuad(CMPoint(0, 0)));
}

TEST(MRectQuad, LoadsFourCorners)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        for (int i = 1; i <= 8; ++i)
            ar << i;
    }
    CArchive ar(&mem, 1);
    CMQuad q;
    q.m_Load(ar);
    EXPECT_EQ(q.m_ptCorners[0], CMPoint(1, 2));
    EXPECT_EQ(q.m_ptCorners[3], CMPoint(7, 8));
}

} // namespace
