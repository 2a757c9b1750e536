/*
 * Checks the integer arithmetic of CRect, CPoint and CSize where it is easily got wrong: edges,
 * inverted rectangles, signs and operand order. Rectangles are mostly compared side by side
 * through ExpectRect. Several tests carry one object through a run of operations, so an
 * expectation there relies on the steps before it.
 */
#include "geometry/UITypes.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const CRect& rc, int l, int t, int r, int b)
{
    EXPECT_EQ(rc.left, l);
    EXPECT_EQ(rc.top, t);
    EXPECT_EQ(rc.right, r);
    EXPECT_EQ(rc.bottom, b);
}

TEST(UITypesRect, PtInRectIncludesAllEdges)
{
    // The right and bottom edges count as inside, unlike in the Win32 function of the same name.
    const CRect rc(0, 0, 10, 10);
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 10)));
    EXPECT_TRUE(rc.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(rc.PtInRect(CPoint(11, 10)));
    EXPECT_FALSE(rc.PtInRect(CPoint(5, -1)));
}

TEST(UITypesRect, DefaultAndGeometry)
{
    const CRect empty;
    ExpectRect(empty, 0, 0, 0, 0);
    EXPECT_TRUE(empty.IsRectNull());

    // -3 / 2 is cut towards zero and gives -1; a shift or rounding down would give -2.
    EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));
    const CRect inverted(10, 10, 0, 5);
    EXPECT_EQ(inverted.Width(), -10);
    EXPECT_EQ(inverted.Height(), -5);
    EXPECT_EQ(inverted.Size(), CSize(-10, -5));
    EXPECT_EQ(inverted.TopLeft(), CPoint(10, 10));
    EXPECT_EQ(inverted.BottomRight(), CPoint(0, 5));
    ExpectRect(CRect(CPoint(1, 2), CSize(3, 4)), 1, 2, 4, 6);
    ExpectRect(CRect(CPoint(1, 2), CPoint(3, 4)), 1, 2, 3, 4);

    CRect norm = inverted;
    norm.NormalizeRect();
    ExpectRect(norm, 0, 5, 10, 10);

    CRect r(0, 0, 10, 10);
    // The conversion yields the rectangle's own address, not that of a copy.
    const CRect* p = r;
    EXPECT_EQ(p, &r);
    CRect copy;
    copy.CopyRect(p);
    EXPECT_TRUE(copy.EqualRect(r));
}

TEST(UITypesRect, IntersectAndUnionDoNotSpecialCaseEmpty)
{
    CRect rc;
    // The larger left and top meet the smaller right and bottom, so disjoint input leaves an
    // inverted rectangle and still returns true. The touching pair below gives four zeros and
    // false.
    EXPECT_TRUE(rc.IntersectRect(CRect(0, 0, 10, 10), CRect(20, 20, 30, 30)));
    ExpectRect(rc, 20, 20, 10, 10);
    EXPECT_FALSE(rc.IntersectRect(CRect(0, 0, 10, 10), CRect(-5, -5, 0, 0)));
    ExpectRect(rc, 0, 0, 0, 0);

    // The null rectangle still counts as the point (0, 0) and pulls the left and top from 5 to 0.
    rc.UnionRect(CRect(), CRect(5, 5, 10, 10));
    ExpectRect(rc, 0, 0, 10, 10);
    CRect one(2, 2, 3, 3);
    one.UnionRect(CRect(-1, 5, 0, 8));
    ExpectRect(one, -1, 2, 3, 8);
}

TEST(UITypesRect, InflateOffsetAndMove)
{
    CRect rc(0, 0, 10, 10);
    rc.InflateRect(1, 2);
    ExpectRect(rc, -1, -2, 11, 12);
    rc.DeflateRect(CSize(1, 2));
    ExpectRect(rc, 0, 0, 10, 10);
    rc.InflateRect(1, 2, 3, 4);
    ExpectRect(rc, -1, -2, 13, 14);
    // Subtracting a rectangle moves each side inwards by its own amount: -1+1, -2+2, 13-3, 14-4.
    rc -= CRect(1, 2, 3, 4);
    ExpectRect(rc, 0, 0, 10, 10);
    ExpectRect(rc + CRect(1, 1, 1, 1), -1, -1, 11, 11);

    rc.OffsetRect(5, -5);
    ExpectRect(rc, 5, -5, 15, 5);
    rc -= CPoint(5, -5);
    ExpectRect(rc, 0, 0, 10, 10);
    ExpectRect(rc + CSize(1, 2), 1, 2, 11, 12);
    ExpectRect(CPoint(1, 1) + rc, 1, 1, 11, 11);
    // The rectangle is moved by the negated size, not itself negated.
    ExpectRect(CSize(1, 1) - rc, -1, -1, 9, 9);

    rc.MoveToXY(100, 200);
    ExpectRect(rc, 100, 200, 110, 210);
    rc.MoveToX(-5);
    ExpectRect(rc, -5, 200, 5, 210);
}

TEST(UITypesPointSize, PackedValuesAndArithmetic)
{
    // The low word is x and the high word y, each sign-extended: 0xFFFF becomes -1.
    const CSize packed(0xFFFF0001u);
    EXPECT_EQ(packed, CSize(1, -1));
    EXPECT_EQ(CPoint(0x0002FFFEu), CPoint(-2, 2));

    CPoint pt(1, 2);
    pt.Offset(CSize(3, 4));
    EXPECT_EQ(pt, CPoint(4, 6));
    pt -= CPoint(4, 6);
    EXPECT_EQ(pt, CPoint(0, 0));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 3), CSize(3, 2));
    EXPECT_EQ(CPoint(5, 5) - CSize(2, 3), CPoint(3, 2));
    EXPECT_EQ(-CPoint(1, -2), CPoint(-1, 2));
    EXPECT_EQ(CSize(1, 2) + CPoint(10, 10), CPoint(11, 12));
    // This too is the point minus the size: 10-1 and 10-2.
    EXPECT_EQ(CSize(1, 2) - CPoint(10, 10), CPoint(9, 8));
    EXPECT_EQ(-CSize(1, 2), CSize(-1, -2));
    EXPECT_EQ(CSize(CPoint(3, 4)), CSize(3, 4));
}

} // namespace
