// The editing room calculator: one room's calculation tidies it and brings
// every room of the floor up to date, and ends although the floor's pass
// hands each room back to it; the editing factory makes it, and a plan
// being read is left as it was saved.

#include "model/TestPlan.h"

#include "editing/FactoryEditor.h"
#include "editing/RoomCalculatorEditor.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RoomCalculatorEditor, CalculatesTheRoomAndItsNeighboursOnce)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    // A bottom wall 4 mm off the horizontal that the tidy straightens, and a
    // neighbour 100 to the right.
    CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3004}});
    CRoom* pRight = testplan::AddRoomWithCorners(pFloor, {{4100, 0}, {7000, 0}, {7000, 3000}, {4100, 3000}});
    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
    pRight->m_SetCurrentWall(pRight->m_GetWall(0));

    Quorin::RoomCalculatorEditor calculator;
    calculator.m_CalculateRoom(pRoom, &plan, &plan.m_Mapping, false);

    EXPECT_TRUE(pRoom->m_GetWall(2)->m_GetDirection().m_IsAxisAligned());
    // Both rooms see each other: the right wall of the first lies against
    // the left wall of the second and the other way round.
    const CNormalWall* pLeftsRight = testplan::ChainWall(pRoom, 1);
    const CNormalWall* pRightsLeft = testplan::ChainWall(pRight, 3);
    ASSERT_EQ(pLeftsRight->m_GetStart(), CMPoint(4000, 0));
    ASSERT_EQ(pRightsLeft->m_GetStart(), CMPoint(4100, 3000));
    EXPECT_EQ(pLeftsRight->m_GetFirstSection()->m_GetAdjoiningWall(), pRightsLeft);
    EXPECT_EQ(pRightsLeft->m_GetFirstSection()->m_GetAdjoiningWall(), pLeftsRight);

    // A second calculation of the other room ends the same way.
    calculator.m_CalculateRoom(pRight, &plan, &plan.m_Mapping, false);
    EXPECT_EQ(pRightsLeft->m_GetFirstSection()->m_GetAdjoiningWall(), pLeftsRight);
}

TEST(RoomCalculatorEditor, TheEditingFactorysCalculatorTidiesExceptWhileAPlanIsRead)
{
    for (const bool bReading : {false, true}) {
        SCOPED_TRACE(bReading);
        testplan::TestPlan plan;
        CFloor* pFloor = plan.m_AddFloor();
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3004}});
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        plan.m_SetLoadingState(bReading ? 1 : 0);

        std::unique_ptr<Quorin::RoomCalculator> pCalculator = FactoryEditor().m_CreateRoomCalculator();
        pCalculator->m_CalculateRoom(pRoom, &plan, &plan.m_Mapping, false);

        // Read, the bottom wall stays 4 mm off as it was saved.
        EXPECT_EQ(pRoom->m_GetWall(2)->m_GetDirection().m_IsAxisAligned(), !bReading);
    }
}
