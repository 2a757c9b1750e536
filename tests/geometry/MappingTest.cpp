/*
 * Checks the conversion between world and screen coordinates, which subtracts an origin, scales
 * and adds an offset, and the way back. The scale is also kept as an integer in which 100000
 * stands for 1.0. Integer conversions truncate, so a round trip can lose up to a screen unit's
 * worth of world distance. Two small helpers for placing a rectangle and converting inches are
 * tested at the end.
 */
#include "geometry/Mapping.h"

#include "geometry/MPolygon.h"

#include <gtest/gtest.h>

TEST(Mapping, DefaultsAreTheIdentity)
{
    const CZORMapping m;
    EXPECT_EQ(m.m_WorldToScreen(CMPoint(1234, -56)), CPoint(1234, -56));
    EXPECT_EQ(m.m_ScreenToWorld(CPoint(1234, -56)), CMPoint(1234, -56));
    EXPECT_EQ(m.m_GetIntScale(), 100000);
    EXPECT_EQ(m.m_GetZoom(), 1.0);
    EXPECT_EQ(m.m_GetScale(), 1.0);
    EXPECT_EQ(m.m_GetPickTolerance(), 20);
}

TEST(Mapping, ConversionsAtATenthScale)
{
    CZORMapping m;
    m.m_SetBaseScale(0.1);
    m.m_SetOffset(CPoint(100, 50));
    ASSERT_EQ(m.m_GetIntScale(), 10000);

    EXPECT_EQ(m.m_WorldToScreen(CMPoint(1000, 2000)), CPoint(200, 250));
    // (199 - 100) / 0.1 = 990 and (249 - 50) / 0.1 = 1990.
    EXPECT_EQ(m.m_ScreenToWorld(CPoint(199, 249)), CMPoint(990, 1990));
    // Negative products truncate towards zero.
    EXPECT_EQ(m.m_WorldToScreen(CMPoint(-5, -15)), CPoint(100, 49));
    EXPECT_EQ(m.m_WorldToScreenLength(-15), -1);
    EXPECT_EQ(m.m_ScreenToWorldLength(3), 30);
    // The tolerance is 20 units on screen, which at a tenth scale covers 200 in the world.
    EXPECT_EQ(m.m_GetPickTolerance(), 200);
    EXPECT_EQ(m.m_WorldToScreenLengthF(15), 1.5f);

    EXPECT_EQ(m.m_WorldToScreenRect(CMRect(0, 0, 1000, 500)), CRect(100, 50, 200, 100));
    EXPECT_EQ(m.m_ScreenToWorldRect(CRect(100, 50, 200, 100)), CMRect(0, 0, 1000, 500));
    const auto quad = m.m_WorldToScreenQuad(CMQuad(CMPoint(0, 0), CMPoint(10, 0), CMPoint(10, 10), CMPoint(0, 10)));
    EXPECT_EQ(quad[0], CPoint(100, 50));
    EXPECT_EQ(quad[2], CPoint(101, 51));

    m.m_SetOrigin(CMPoint(1000, 1000));
    EXPECT_EQ(m.m_WorldToScreen(CMPoint(1000, 1000)), CPoint(100, 50));
    // This variant keeps the fraction: 5 * 0.1 gives 100.5 and -5 * 0.1 gives 49.5.
    EXPECT_EQ(m.m_WorldToScreenD(CMPoint(1005, 995)), CDPoint(100.5, 49.5));
    CMPolygon poly;
    poly.m_AddPoint(CMPoint(1000, 1000));
    poly.m_AddPoint(CMPoint(2000, 1000));
    const auto points = m.m_WorldToScreenPoints(poly);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], CDPoint(200.0, 50.0));
}

TEST(Mapping, DoubleConversionIsSinglePrecision)
{
    const CZORMapping m;
    // 16777217 has no single-precision form: it becomes 16777216.
    EXPECT_EQ(m.m_WorldToScreenD(CMPoint(16777217, 3)), CDPoint(16777216.0, 3.0));
}

TEST(Mapping, ZeroScale)
{
    CZORMapping m;
    m.m_SetOffset(CPoint(7, 8));
    m.m_SetZoom(0.0);
    ASSERT_EQ(m.m_GetIntScale(), 0);
    EXPECT_EQ(m.m_WorldToScreen(CMPoint(5000, -5000)), CPoint(7, 8));
    // Dividing by a zero scale is impossible, so the screen point comes back unchanged, without
    // even the offset removed. Lengths give 0 instead.
    EXPECT_EQ(m.m_ScreenToWorld(CPoint(40, 50)), CMPoint(40, 50));
    EXPECT_EQ(m.m_ScreenToWorldLength(40), 0);
    EXPECT_EQ(m.m_GetPickTolerance(), 0);
}

TEST(Mapping, MoveRectInside)
{
    const CRect bounds(50, 0, 800, 600);
    struct Case {
        CRect in, out;
    };
    // The rectangle is shifted, never resized. In the third case the right side is 850 - 800 = 50
    // too far, so left moves from 750 to 700.
    const Case cases[] = {
        {CRect(10, 10, 110, 60), CRect(10, 10, 110, 60)},     // only x < 0 counts on the left
        {CRect(-20, 10, 80, 60), CRect(0, 10, 100, 60)},
        {CRect(750, 10, 850, 60), CRect(700, 10, 800, 60)},
        {CRect(10, -30, 110, 20), CRect(10, 0, 110, 50)},
        {CRect(10, 580, 110, 630), CRect(10, 550, 110, 600)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveRectInside(c.in, bounds), c.out) << c.in.left << "," << c.in.top;
    // 25.4 and -50.8 are truncated towards zero.
    EXPECT_EQ(InchesToMillimetres(1.0), 25);
    EXPECT_EQ(InchesToMillimetres(-2.0), -50);
}
