#include "TestPlan.h"

#include <gtest/gtest.h>

using namespace testplan;

TEST(PlanRoot, Defaults)
{
    TestPlan plan;
    EXPECT_EQ(plan.m_GetInternalWallThickness(), 100);
    EXPECT_EQ(plan.m_GetExternalWallThickness(), 200);
    EXPECT_EQ(plan.m_GetLabelScale(), 2000);
    EXPECT_EQ(plan.m_GetMetresOrFeet(), 14);
    EXPECT_TRUE(plan.m_IsMetric());
    EXPECT_EQ(plan.m_GetRestoreAfterError(), 1);
    EXPECT_EQ(plan.m_GetDocumentsFolder().imp, L"\\My Documents\\");
    EXPECT_EQ(plan.m_GetFloorCount(), 0);
    EXPECT_EQ(plan.m_GetMainFloor(), nullptr);
    EXPECT_EQ(plan.m_GetNextFloorNumber(), 1);
    EXPECT_EQ(CZORData::m_GetCurrentFileVersion(), 2018042701);
}

TEST(PlanRoot, WallThicknessLimits)
{
    const std::pair<int, bool> cases[] = {{49, false}, {50, true}, {1000, true}, {1001, false}, {-100, false}};
    for (const auto& [value, accepted] : cases) {
        TestPlan plan;
        plan.m_SetInternalWallThickness(value);
        plan.m_SetExternalWallThickness(value);
        EXPECT_EQ(plan.m_GetInternalWallThickness(), accepted ? value : 100) << value;
        EXPECT_EQ(plan.m_GetExternalWallThickness(), accepted ? value : 200) << value;
    }
    TestPlan plan;
    plan.m_StoreExternalWallThickness(20);
    EXPECT_EQ(plan.m_GetExternalWallThickness(), 20) << "storing has no range check";
}

TEST(PlanRoot, FloorsLowestFirst)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    EXPECT_TRUE(pGround->m_IsMainFloor());
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable());
    CFloor* pFirst = plan.m_AddFloor();
    EXPECT_FALSE(pFirst->m_IsMainFloor());
    EXPECT_EQ(plan.m_GetMainFloor(), pGround);
    EXPECT_EQ(plan.m_GetFloorLevel(pFirst), 1);
    EXPECT_TRUE(plan.m_IsAboveMainFloor(pFirst));
    EXPECT_EQ(plan.m_GetAdjacentFloor(pFirst, true), pGround);
    EXPECT_EQ(plan.m_GetAdjacentFloor(pFirst, false), nullptr);

    // Below a floor that is not the lowest nothing is inserted.
    EXPECT_EQ(plan.m_InsertFloor(pFirst, true), nullptr);
    EXPECT_EQ(plan.m_GetFloorCount(), 2);
    CFloor* pMiddle = plan.m_InsertFloor(pGround, false);
    ASSERT_NE(pMiddle, nullptr);
    EXPECT_EQ(plan.m_GetFloor(1), pMiddle);
    EXPECT_EQ(pMiddle->m_GetTitle().imp, L"First Floor");

    plan.m_SetCurrentFloor(pGround);
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable()) << "the main floor";
    plan.m_SetCurrentFloor(pMiddle);
    EXPECT_TRUE(plan.m_IsCurrentFloorRemovable());
    pMiddle->m_CreateRoom();
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable()) << "a floor with a room";

    plan.m_DeleteFloor(pMiddle);
    EXPECT_EQ(plan.m_GetFloorCount(), 2);
    EXPECT_EQ(plan.m_GetCurrentFloor(), nullptr);
    CFloor* pStranger = nullptr;
    plan.m_DeleteFloor(pStranger);
    EXPECT_EQ(plan.m_GetFloorLevel(nullptr), 2 - 0) << "a floor not in the plan counts as index = count";
}

TEST(PlanRoot, ResetDocumentStartsOneFloorWithHouseSides)
{
    TestPlan plan;
    plan.m_App.m_Settings[L"MetresOrFeet"] = 15;
    plan.m_App.m_Settings[L"ShowFloorTitles"] = 0;
    plan.m_App.m_Settings[L"FPShowsFeet"] = 0;
    plan.m_App.m_bEPC = true;
    plan.m_AddFloor();
    plan.m_AddFloor();
    plan.m_SetPrice(CString(L"100000"));
    plan.m_ResetDocument();
    ASSERT_EQ(plan.m_GetFloorCount(), 1);
    CFloor* pFloor = plan.m_GetCurrentFloor();
    EXPECT_EQ(pFloor, plan.m_GetFloor(0));
    EXPECT_TRUE(pFloor->m_IsMainFloor());
    EXPECT_EQ(pFloor->m_GetTitle().imp, L"Ground Floor");
    EXPECT_EQ(pFloor->m_GetHouseSideCount(), 4);
    EXPECT_EQ(pFloor->m_GetRoomCount(), 0);
    EXPECT_EQ(plan.m_GetCurrentRoom(), nullptr);
    EXPECT_EQ(plan.m_GetMetresOrFeet(), 15);
    EXPECT_FALSE(plan.m_IsMetric());
    EXPECT_EQ(plan.m_GetShowFloorTitles(), 0);
    EXPECT_EQ(plan.m_GetFPShowsFeet(), 0);
    EXPECT_TRUE(plan.m_GetEPCMode());
    EXPECT_TRUE(plan.m_GetPrice().IsEmpty());
    EXPECT_EQ(plan.m_IsDocumentOpen(), 0);
    // House sides count in building part 0 like every room.
    EXPECT_EQ(plan.m_GetBuildingPart(0)->m_GetRoomCount(), 4);
}

TEST(PlanRoot, BuildingPartCounts)
{
    TestPlan plan;
    plan.m_ResetDocument();
    plan.m_CountBuildingPart(8, 1);
    plan.m_CountBuildingPart(-1, 1);
    plan.m_CountBuildingPart(2, -3);
    EXPECT_EQ(plan.m_GetBuildingPart(2)->m_GetRoomCount(), 0);
    plan.m_SetWallConstruction(2, 5);
    EXPECT_EQ(plan.m_GetWallConstruction(2), 0) << "no rooms in the part";
    CRoom* pRoom = plan.m_GetCurrentFloor()->m_CreateRoom();
    pRoom->m_SetBuildingPart(2);
    EXPECT_EQ(plan.m_GetWallConstruction(2), 5);
    EXPECT_EQ(plan.m_GetBuildingPart(0)->m_GetRoomCount(), 4);
    plan.m_GetCurrentFloor()->m_GetRooms().m_RemoveById(pRoom->m_GetId());
    EXPECT_EQ(plan.m_GetWallConstruction(2), 0);
    plan.m_SetWallInsulation(3, 7);
    EXPECT_EQ(plan.m_GetWallInsulation(3), 7) << "the alternative part reports without rooms";
    EXPECT_EQ(plan.m_GetWallInsulation(9), 0);
}

TEST(PlanRoot, ErrorPathPutsTheOuterLevelFirst)
{
    TestPlan plan;
    plan.m_AddErrorPath(CString(L"ItemID"), -1);
    plan.m_AddErrorPath(CString(L"Room"), 12);
    plan.m_AddErrorPath(CString(L"Floor"), 0);
    EXPECT_EQ(plan.m_GetErrorPath().imp, L"Floor(0).Room(12).ItemID");
    plan.m_AddErrorPath(CString(), 3);
    EXPECT_TRUE(plan.m_GetErrorPath().IsEmpty());
}

TEST(PlanRoot, DocumentStateFlags)
{
    TestPlan plan;
    plan.m_FinishNewDocument();
    EXPECT_TRUE(plan.m_IsPristine());
    plan.m_SetModified(true);
    EXPECT_FALSE(plan.m_IsPristine());
    EXPECT_NE(plan.m_GetChangeMarker(), 0);
    plan.m_SetModified(false);
    EXPECT_EQ(plan.m_GetChangeMarker(), 0);

    plan.m_AdjustMessageCount(false);
    EXPECT_FALSE(plan.m_IsMessageShowing()) << "never below 0";
    plan.m_AdjustMessageCount(true);
    EXPECT_TRUE(plan.m_IsMessageShowing());

    EXPECT_TRUE(plan.m_CanSaveUndo());
    plan.m_SetLoadingState(2);
    EXPECT_FALSE(plan.m_CanSaveUndo());

    plan.m_SetFPShowsMetres(0x100);
    EXPECT_EQ(plan.m_GetFPShowsMetres(), 0) << "only the low byte is stored";
}

TEST(PlanRoot, LabelScaleFollowsThePlanWidth)
{
    TestPlan plan;
    EXPECT_EQ(plan.m_UpdateLabelScale(CMRect(0, 0, 8000, 100), 0, 0), 2500);
    EXPECT_EQ(plan.m_UpdateLabelScale(CMRect(0, 0, 24000, 100), 0, 0), 7000);
}
