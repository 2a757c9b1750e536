// Stairs on the floors they reach: the floor above (or below) registers
// them while it is shown, grows its extent by them, stops rays at their
// stairwell, and lets go of them when they are deleted.

#include "StairsTestPlan.h"

#include "items/RoomItemStairsNormal.h"

#include <gtest/gtest.h>

namespace {

struct StairsOnFloors : ::testing::Test, stairstest::TwoFloorPlan {
    CRoom* pLanding = stairstest::AddRoom(pFirst, CMPoint(0, 0), CMPoint(2000, 2000));
    CRoomItemStairsNormal* pUp = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);

    // A single flight from (1000, 1000) to (4000, 1000), 860 wide: its top
    // edge runs from (4000, 1000) to (4000, 1860).
    void SetUp() override
    {
        ASSERT_NE(pUp, nullptr);
        pUp->m_SetPos(CMPoint(1000, 1000));
        pUp->m_SetSegment(0, CMVector(3000, 0));
        pUp->m_SetWidth(3000);
        pUp->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    }
};

} // namespace

TEST_F(StairsOnFloors, FloorAboveRegistersTheStairsUntilTheyAreDeleted)
{
    plan.m_SetCurrentFloor(pGround);
    EXPECT_EQ(pGround->m_GetStairsCount(), 0) << "stairs going up do not reach their own floor";
    plan.m_SetCurrentFloor(pFirst);
    ASSERT_EQ(pFirst->m_GetStairsCount(), 1);
    EXPECT_EQ(pFirst->m_GetStairs(0), pUp);
    EXPECT_EQ(pUp->m_GetMetaDraw(), nullptr) << "registering drops the drawing";

    pHall->m_DeleteItems(&plan, plan.m_GetMapping(), {pUp});
    EXPECT_EQ(pFirst->m_GetStairsCount(), 0);
}

TEST_F(StairsOnFloors, StairsAnswerTheirOwnSubTypeOnlyAndDropTheirDrawing)
{
    // Stairs of sub-type 0 go up: asked for that sub-type they add themselves
    // and drop their drawing; asked for another, or another item, nothing.
    ASSERT_NE(pUp->m_GetMetaDraw(), nullptr);
    std::vector<CRoomItem*> list;
    pUp->m_CollectIfSubType(list, 1);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(pUp->m_GetMetaDraw(), nullptr);
    pUp->m_CollectIfSubType(list, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], pUp);
    EXPECT_EQ(pUp->m_GetMetaDraw(), nullptr);

    itemtest::TestItem other;
    other.m_CollectIfSubType(list, 0);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(StairsOnFloors, DeletingTheirFloorTakesTheStairsOffTheOtherFloor)
{
    plan.m_SetCurrentFloor(pFirst);
    ASSERT_EQ(pFirst->m_GetStairsCount(), 1);
    plan.m_DeleteFloor(pGround);
    EXPECT_EQ(pFirst->m_GetStairsCount(), 0);
    pFirst->m_ClearExtent();
    EXPECT_EQ(pFirst->m_ComputeExtent(plan.m_GetMapping(), 0).right, 2000);
}

TEST_F(StairsOnFloors, ExtentOfTheFloorAboveTakesInTheStairs)
{
    pFirst->m_ClearExtent();
    const CMRect rcRooms = pFirst->m_ComputeExtent(plan.m_GetMapping(), 0);
    EXPECT_LT(rcRooms.right, 3000);
    plan.m_SetCurrentFloor(pFirst);
    pFirst->m_ClearExtent();
    CMRect rcExpected = rcRooms;
    rcExpected.m_UnionRect(pUp->m_GetPartRect(-1));
    EXPECT_EQ(pFirst->m_ComputeExtent(plan.m_GetMapping(), 0), rcExpected);
    EXPECT_GT(rcExpected.right, 4000);
}

TEST_F(StairsOnFloors, RaysStopAtTheStairwellAwayFromTheMainFloor)
{
    // A room whose top wall lies 50 beyond the stairs' side.
    stairstest::AddRoom(pFirst, CMPoint(3600, 1050), CMPoint(5000, 3000));
    plan.m_SetCurrentFloor(pFirst);
    pUp->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    const auto cast = [&](CFloor* pFloor, int x) {
        return pFloor->m_CastRay(CLine(CMPoint(x, 500), CMVector(0, 3000)), nullptr, false, -1);
    };
    // The side of the well from the top edge's start, 500 down the ray.
    auto hit = cast(pFirst, 3300);
    EXPECT_TRUE(hit.second);
    EXPECT_EQ(hit.first, CMPoint(3300, 1000));
    // A wall within a wall's thickness beyond it wins.
    hit = cast(pFirst, 3800);
    EXPECT_TRUE(hit.second);
    EXPECT_EQ(hit.first, CMPoint(3800, 1050));

    // On the main floor registered stairs never stop a ray.
    CRoomItemStairsNormal* pDown = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pLanding, 3, 1);
    pDown->m_SetPos(CMPoint(1000, 1000));
    pDown->m_SetSegment(0, CMVector(3000, 0));
    pDown->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    plan.m_SetCurrentFloor(pGround);
    pDown->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    ASSERT_EQ(pGround->m_GetStairsCount(), 1);
    EXPECT_FALSE(cast(pGround, 3300).second);
}
