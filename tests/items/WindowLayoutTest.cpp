// Window layouts: the figures of each layout, their bounds, the corner cut
// of normal windows that turn a corner, and the bow's pointer test.

#include "WindowTestPlan.h"

#include "geometry/Curves.h"
#include "items/LayoutWindow.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quorin;

namespace {

std::vector<CMPoint> Points(std::initializer_list<CMPoint> points)
{
    return std::vector<CMPoint>(points);
}

} // namespace

TEST(WindowLayout, StraightNormalWindowBlocksByWallThickness)
{
    // 250 wide at 1000 on a 200 wall of a plan with 200 external walls.
    const LayoutWindowNormalStraight layout(nullptr, 1000, 250, 200, 200, false);
    EXPECT_EQ(layout.m_nWidth, 300);
    EXPECT_EQ(layout.m_nStart, 850);
    EXPECT_EQ(layout.m_Outline.m_points,
              Points({CMPoint(-150, -233), CMPoint(150, -233), CMPoint(150, 0), CMPoint(-150, 0)}));
    EXPECT_EQ(layout.m_rcBlockStart, CMRect(-150, -180, -70, -100));
    EXPECT_EQ(layout.m_rcBlockEnd, CMRect(70, -180, 150, -100));
    EXPECT_EQ(layout.m_Glass.m_points,
              Points({CMPoint(-70, -180), CMPoint(70, -180), CMPoint(70, -100), CMPoint(-70, -100)}));
    EXPECT_EQ(layout.m_ptGlassStart, CMPoint(-70, -140));
    EXPECT_EQ(layout.m_ptGlassEnd, CMPoint(70, -140));
    EXPECT_TRUE(layout.m_GetLayout().empty());

    // An external wall of another thickness than 200 puts the blocks near
    // its outer face; an internal wall keeps them in the middle.
    const struct {
        int32_t T, E, nTop;
    } cases[] = {{300, 300, -240}, {150, 150, -110}, {300, 200, -230}, {150, 200, -155}};
    for (const auto& c : cases) {
        const LayoutWindowNormalStraight other(nullptr, 1000, 1000, c.T, c.E, false);
        EXPECT_EQ(other.m_rcBlockStart.top, c.nTop) << c.T << "/" << c.E;
        EXPECT_EQ(other.m_rcBlockStart.bottom, c.nTop + 80) << c.T << "/" << c.E;
    }
}

TEST(WindowLayout, NormalWindowsTurningACornerAreCutAlongIt)
{
    windowtest::WindowPlan plan;
    CWall* pFirst = plan.m_pRoom->m_GetWall(0);
    CWall* pSecond = plan.m_pRoom->m_GetWall(1);
    // One window reaches the end of the first wall, the other starts the
    // second wall: together they run round the corner.
    auto* pEnd = plan.m_AddWindow<CRoomItemWindowNormal>(ItemClass::WindowNormal, 0, 3700, 600);
    auto* pStart = plan.m_AddWindow<CRoomItemWindowNormal>(ItemClass::WindowNormal, 1, 300, 600);
    EXPECT_TRUE(pEnd->m_RunsPastWallEnd());
    EXPECT_FALSE(pStart->m_RunsPastWallEnd());

    const LayoutWindowNormalStraight end(pFirst, 3700, 600, 200, 200, true);
    EXPECT_FALSE(end.m_rcBlockStart.m_IsRectNull());
    EXPECT_TRUE(end.m_rcBlockEnd.m_IsRectNull());
    const LayoutWindowNormalStraight start(pSecond, 300, 600, 200, 200, false);
    EXPECT_TRUE(start.m_rcBlockStart.m_IsRectNull());
    EXPECT_FALSE(start.m_rcBlockEnd.m_IsRectNull());
    // The cut runs from the inner corner to the outer one: 200 beyond the
    // wall's end at its outer face.
    EXPECT_EQ(end.m_Outline.m_points[2], CMPoint(300, 0));
    EXPECT_EQ(end.m_Outline.m_points[1].x, 300 + 233);

    // Without the flag, or once the second window starts later, no cut.
    EXPECT_FALSE(LayoutWindowNormalStraight(pFirst, 3700, 600, 200, 200, false).m_rcBlockEnd.m_IsRectNull());
    pStart->m_SetWallPos(400);
    EXPECT_FALSE(LayoutWindowNormalStraight(pFirst, 3700, 600, 200, 200, true).m_rcBlockEnd.m_IsRectNull());
    EXPECT_FALSE(LayoutWindowNormalStraight(pSecond, 400, 600, 200, 200, false).m_rcBlockStart.m_IsRectNull());
}

TEST(WindowLayout, RunsPastTheWallEndByTheInnerOrOuterFace)
{
    windowtest::WindowPlan plan;
    // The first wall is 4000 long: 3499 + 500 reaches 4000 - 1. Short of
    // that, at a square corner, the outer face never decides.
    auto* pWindow = plan.m_AddWindow<CRoomItemWindowNormal>(ItemClass::WindowNormal, 0, 3499, 1000);
    EXPECT_TRUE(pWindow->m_RunsPastWallEnd());
    pWindow->m_SetWallPos(3000);
    EXPECT_FALSE(pWindow->m_RunsPastWallEnd());
}

TEST(WindowLayout, BowOf2000By500OnA200Wall)
{
    const LayoutWindowBow bow(3000, 2000, 500, 200, 200);
    EXPECT_EQ(bow.m_nWidth, 2000);
    EXPECT_EQ(bow.m_nDepth, 500);
    EXPECT_EQ(bow.m_nStart, 2000);
    EXPECT_EQ(bow.m_ptCentre, CMPoint(0, 550));
    EXPECT_EQ(bow.m_nArcStart, 3000 - 894);
    EXPECT_EQ(bow.m_nArcLength, 1788);
    EXPECT_EQ(bow.m_ptInnerStart, CMPoint(-894, -200));
    EXPECT_EQ(bow.m_rcOpening, CMRect(-894, -200, 894, 0));
    EXPECT_EQ(bow.m_nDisplayDepth, 1166 - 550);
    // Outer radius 1250 (to (-1000, -200)) less the inner 1166.
    EXPECT_EQ(bow.m_nBulge, 1250 - 1166);
    EXPECT_EQ(bow.m_GetLayout(), Points({CMPoint(2100, -200), CMPoint(2900, 84 - 700), CMPoint(3100, 84 - 700),
                                         CMPoint(3900, -200)}));
}

TEST(WindowLayout, BowAndAngledBaySizesAreBounded)
{
    const struct {
        int32_t nWidth, nDepth, nBowWidth, nBowDepth, nBayDepth;
    } cases[] = {
        {800, 100, 1000, 250, 250},     // both raised
        {2000, 1200, 2000, 1000, 875},  // bow to half the width, bay to 7/16
        {3200, 2000, 3200, 1600, 1400}, // the bay's depth limit grows with the width
    };
    for (const auto& c : cases) {
        const LayoutWindowBow bow(0, c.nWidth, c.nDepth, 200, 200);
        EXPECT_EQ(bow.m_nWidth, c.nBowWidth) << c.nWidth;
        EXPECT_EQ(bow.m_nDepth, c.nBowDepth) << c.nWidth;
        const LayoutWindowAngledBay bay(0, c.nWidth, c.nDepth, 200, 200);
        EXPECT_EQ(bay.m_nWidth, c.nBowWidth) << c.nWidth;
        EXPECT_EQ(bay.m_nDepth, c.nBayDepth) << c.nWidth;
    }
}

TEST(WindowLayout, DeepBowOnAThickWallHasNoOpening)
{
    // The circle through the bow's ends and apex does not reach the wall's
    // room-side face: the half chord is 0, not the root of a negative.
    const LayoutWindowBow bow(2000, 1000, 500, 800, 800);
    EXPECT_EQ(bow.m_nArcLength, 0);
    EXPECT_EQ(bow.m_nArcStart, 2000);
    EXPECT_EQ(bow.m_rcOpening, CMRect(0, -800, 0, 0));
    EXPECT_EQ(bow.m_ptCentre, CMPoint(0, 500 - 800 - 500));

    // Lengths only a damaged plan holds keep the arithmetic in range.
    const LayoutWindowBow huge(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX);
    EXPECT_EQ(huge.m_nWidth, 1000000);
    EXPECT_EQ(huge.m_nDepth, 500000);
}

TEST(WindowLayout, AngledBayPoints)
{
    // E = 200: the slant offset g is 200 / 2.828 = 70.7, truncated.
    const LayoutWindowAngledBay bay(3000, 2000, 600, 200, 200);
    EXPECT_EQ(bay.m_ptA1, CMPoint(-1070, -100));
    EXPECT_EQ(bay.m_ptB1, CMPoint(-1000, -30));
    EXPECT_EQ(bay.m_ptB2, CMPoint(-400, -630));
    EXPECT_EQ(bay.m_ptB3, CMPoint(-1140 + 200 + 600 - 140, -830));
    EXPECT_EQ(bay.m_nFrontY, 70 - 100 - 600);
    EXPECT_EQ(bay.m_rcOpening, CMRect(-1000, -200, 1000, 0));
    EXPECT_EQ(bay.m_Outline.m_points, Points({CMPoint(-1000, -30), CMPoint(-400, -630), CMPoint(400, -630),
                                              CMPoint(1000, -30), CMPoint(1000, 0), CMPoint(-1000, 0)}));
    EXPECT_EQ(bay.m_GetLayout(),
              Points({CMPoint(2000, 0), CMPoint(2600, -630), CMPoint(3400, -630), CMPoint(4000, 0)}));
}

TEST(WindowLayout, SquareBayPointsFrontAndBlocks)
{
    // 2000 wide at 3000, E = 200.
    const LayoutWindowSquareBay inside(3000, 2000, 500, 200, false);
    EXPECT_EQ(inside.m_GetLayout(),
              Points({CMPoint(2100, 0), CMPoint(2100, -400), CMPoint(3900, -400), CMPoint(3900, 0)}));
    // The front lies 100 nearer the wall where the outside is at the window.
    const LayoutWindowSquareBay outside(3000, 2000, 500, 200, true);
    EXPECT_EQ(inside.m_ptO[5].y, 200 - 500 - 200);
    EXPECT_EQ(outside.m_ptO[5].y, 300 - 500 - 200);
    EXPECT_EQ(outside.m_rcOpening, CMRect(-900, -400, 900, 105));

    // The corner blocks sit 53 in on walls up to 200, E/5 on thicker ones.
    EXPECT_EQ(inside.m_rcR[0].left - inside.m_ptO[0].x, 53);
    const LayoutWindowSquareBay thick(3000, 2000, 500, 300, false);
    EXPECT_EQ(thick.m_rcR[0].left - thick.m_ptO[0].x, 60);
    EXPECT_EQ(thick.m_rcR[0], CMRect(-1233 + 60, -380, -1233 + 140, -300));
}

TEST(WindowLayout, CurvedWindowOnAWallWithoutLengthIsNotShown)
{
    // The window's share of the curve would divide by the wall's length.
    const CCurves curves;
    const LayoutWindowNormalCurved layout(nullptr, 0, 1000, 200, 0, curves, CMPoint());
    EXPECT_FALSE(layout.m_bVisible);
    EXPECT_TRUE(layout.m_Band.m_points.empty());
    EXPECT_EQ(layout.m_nWidth, 1000);
}

TEST(WindowLayout, BowArcHoldsOnlyTheSegmentBeyondItsChord)
{
    const LayoutWindowBow bow(0, 2000, 500, 200, 200);
    const BowArc& arc = bow.m_Arc;
    EXPECT_TRUE(arc.m_Contains(CMPoint(0, -500)));
    EXPECT_TRUE(arc.m_Contains(CMPoint(700, -300)));
    // Inside the circle but behind the chord, outside the circle, and
    // beyond the arc's end angle.
    EXPECT_FALSE(arc.m_Contains(CMPoint(0, -100)));
    EXPECT_FALSE(arc.m_Contains(CMPoint(0, -700)));
    EXPECT_FALSE(arc.m_Contains(CMPoint(1000, 0)));

    BowArc moved = arc;
    moved.m_Offset(CMVector(5000, 1000));
    EXPECT_TRUE(moved.m_Contains(CMPoint(5000, 500)));
    EXPECT_FALSE(moved.m_Contains(CMPoint(0, -500)));
}
