// The compass and the wall block drawn through their display lists onto a
// Cairo surface.

#include "CairoItemCanvas.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemSimple.h"
#include "items/RoomItemTestSupport.h"
#include "model/TestPlan.h"

#include <cmath>

namespace {

using CairoItems = CairoItemCanvas;

} // namespace

TEST_F(CairoItems, CompassRoseWithItsLetterAndRing)
{
    // Width 600 centred on (1000, 1200): points 800 long, a ring from 320
    // to 342, the letter N from 900 to 1050 above the centre.
    testplan::TestPlan plan;
    CRoomItemCompass compass(&plan, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    compass.m_SetWidth(600);
    compass.m_SetPos(CMPoint(1000, 1200));
    m_DrawItem(compass);
    EXPECT_EQ(pixel(104, 80), kBlack) << "the black half of the north point";
    EXPECT_EQ(pixel(96, 80), kWhite) << "its white half";
    EXPECT_EQ(pixel(100, 120), kWhite) << "the white disc over the centre";
    EXPECT_EQ(pixel(133, 120), kBlack) << "the ring";
    EXPECT_EQ(pixel(93, 22), kBlack) << "the left stroke of the N";
    EXPECT_EQ(pixel(100, 8), kWhite) << "above the N";
    EXPECT_EQ(pixel(170, 40), kWhite);
}

TEST_F(CairoItems, CompassTurnedAQuarterPointsNorthToTheRight)
{
    testplan::TestPlan plan;
    plan.m_SetCompassDirection(std::acos(-1.0) / 2);
    CRoomItemCompass compass(&plan, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    compass.m_SetWidth(600);
    compass.m_SetPos(CMPoint(800, 1000));
    m_DrawItem(compass);
    // The north point's black half now lies below its axis, to the right.
    EXPECT_EQ(pixel(120, 104), kBlack);
    EXPECT_EQ(pixel(120, 96), kWhite);
    EXPECT_EQ(pixel(177, 93), kBlack) << "the N beside the east of the plan";
}

TEST_F(CairoItems, WallBlockIsSolidAndAtLeast200Deep)
{
    itemtest::TestWall wall(CMPoint(0, 500), CMVector(2000, 0));
    CRoomItemWall block(&wall, nullptr, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    block.m_SetWallPos(1000);
    block.m_SetWidth(1000);
    block.m_SetDepth(50);
    m_DrawItem(block);
    // 1000 wide about x = 1000, 200 deep from the wall line at y = 500.
    EXPECT_EQ(pixel(55, 55), kBlack);
    EXPECT_EQ(pixel(145, 68), kBlack);
    EXPECT_EQ(pixel(100, 75), kWhite);
    EXPECT_EQ(pixel(40, 60), kWhite);
}
