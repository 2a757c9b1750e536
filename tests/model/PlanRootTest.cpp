/*
 * Drives a plan object through its public calls and compares the state it reports: thicknesses,
 * floors, building parts, error path, flags, rooms, view and settings. Each test builds its own
 * plan, so no plan state passes between tests. Tests that need a ready document call
 * m_ResetDocument first, which leaves one current main floor with four house sides; the others add
 * floors themselves or need none. Settings are fed in through m_App.m_Settings, and view results
 * are read from the mapping the plan uses.
 */
#include "TestPlan.h"

#include "items/RoomItemRadiator.h"

#include <gtest/gtest.h>

using namespace testplan;

TEST(PlanRoot, Defaults)
{
    // Nothing is opened or reset here, so these are the values straight from construction. With no
    // floor yet, the main floor is null and the next floor number is 1.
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
    // Both setters accept 50 to 1000 inclusive and leave the old value in place otherwise: 49
    // still reads 100 internal and 200 external.
    const std::pair<int, bool> cases[] = {{49, false}, {50, true}, {1000, true}, {1001, false}, {-100, false}};
    for (const auto& [value, accepted] : cases) {
        // A new plan per value, so that a refused value shows as the default and not as the number
        // accepted in the round before.
        TestPlan plan;
        plan.m_SetInternalWallThickness(value);
        plan.m_SetExternalWallThickness(value);
        EXPECT_EQ(plan.m_GetInternalWallThickness(), accepted ? value : 100) << value;
        EXPECT_EQ(plan.m_GetExternalWallThickness(), accepted ? value : 200) << value;
    }
    TestPlan plan;
    // 20 is under the setter's lower limit of 50, so reading it back shows that this call bypasses
    // the limit.
    plan.m_StoreExternalWallThickness(20);
    EXPECT_EQ(plan.m_GetExternalWallThickness(), 20) << "storing has no range check";
}

TEST(PlanRoot, FloorsLowestFirst)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    EXPECT_TRUE(pGround->m_IsMainFloor());
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable());
    // Only the first floor added becomes the main one; a later floor goes above it and does not
    // take over that role.
    CFloor* pFirst = plan.m_AddFloor();
    EXPECT_FALSE(pFirst->m_IsMainFloor());
    EXPECT_EQ(plan.m_GetMainFloor(), pGround);
    EXPECT_EQ(plan.m_GetFloorLevel(pFirst), 1);
    EXPECT_TRUE(plan.m_IsAboveMainFloor(pFirst));
    // The flag chooses the direction: true looks below, false above. Nothing lies above the top
    // floor, hence null.
    EXPECT_EQ(plan.m_GetAdjacentFloor(pFirst, true), pGround);
    EXPECT_EQ(plan.m_GetAdjacentFloor(pFirst, false), nullptr);

    // Below a floor that is not the lowest nothing is inserted.
    EXPECT_EQ(plan.m_InsertFloor(pFirst, true), nullptr);
    EXPECT_EQ(plan.m_GetFloorCount(), 2);
    // Inserting above the ground floor takes index 1 and moves the former upper floor to index 2.
    CFloor* pMiddle = plan.m_InsertFloor(pGround, false);
    ASSERT_NE(pMiddle, nullptr);
    EXPECT_EQ(plan.m_GetFloor(1), pMiddle);
    EXPECT_EQ(pMiddle->m_GetTitle().imp, L"First Floor");

    // Removability is judged for the current floor, so the test has to select a floor before
    // asking.
    plan.m_SetCurrentFloor(pGround);
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable()) << "the main floor";
    plan.m_SetCurrentFloor(pMiddle);
    EXPECT_TRUE(plan.m_IsCurrentFloorRemovable());
    pMiddle->m_CreateRoom();
    EXPECT_FALSE(plan.m_IsCurrentFloorRemovable()) << "a floor with a room";

    // Deleting does not apply the removability rule: the floor goes although it holds a room. It
    // was also the current floor, and afterwards there is none, so a caller must select another.
    plan.m_DeleteFloor(pMiddle);
    EXPECT_EQ(plan.m_GetFloorCount(), 2);
    EXPECT_EQ(plan.m_GetCurrentFloor(), nullptr);
    CFloor* pStranger = nullptr;
    plan.m_DeleteFloor(pStranger);
    // The level is a floor's index minus the main floor's index. Two floors remain after the null
    // delete, which changed nothing, so an unknown floor gets 2, one above the real top level of
    // 1.
    EXPECT_EQ(plan.m_GetFloorLevel(nullptr), 2 - 0) << "a floor not in the plan counts as index = count";
}

TEST(PlanRoot, ResetDocumentStartsOneFloorWithHouseSides)
{
    TestPlan plan;
    // These values differ from a new plan's defaults (14 for MetresOrFeet, for example), so
    // finding them after the reset proves that they were read from the application.
    plan.m_App.m_Settings[L"MetresOrFeet"] = 15;
    plan.m_App.m_Settings[L"ShowFloorTitles"] = 0;
    plan.m_App.m_Settings[L"FPShowsFeet"] = 0;
    plan.m_App.m_bEPC = true;
    // Two floors and a price give the reset something to discard.
    plan.m_AddFloor();
    plan.m_AddFloor();
    plan.m_SetPrice(CString(L"100000"));
    plan.m_ResetDocument();
    ASSERT_EQ(plan.m_GetFloorCount(), 1);
    CFloor* pFloor = plan.m_GetCurrentFloor();
    EXPECT_EQ(pFloor, plan.m_GetFloor(0));
    EXPECT_TRUE(pFloor->m_IsMainFloor());
    EXPECT_EQ(pFloor->m_GetTitle().imp, L"Ground Floor");
    // House sides are kept apart from the rooms in the floor's own counts: four sides, yet no
    // rooms.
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
    // For parts 8 and -1 the test only requires that the calls return. Taking 3 from the empty
    // part 2 stops at 0 and does not go negative.
    plan.m_CountBuildingPart(8, 1);
    plan.m_CountBuildingPart(-1, 1);
    plan.m_CountBuildingPart(2, -3);
    EXPECT_EQ(plan.m_GetBuildingPart(2)->m_GetRoomCount(), 0);
    // The value is stored even while the part is empty; only the reading is held at 0. That is why
    // 5 appears later without being set again.
    plan.m_SetWallConstruction(2, 5);
    EXPECT_EQ(plan.m_GetWallConstruction(2), 0) << "no rooms in the part";
    CRoom* pRoom = plan.m_GetCurrentFloor()->m_CreateRoom();
    // Changing the part carries the room's count along: part 2 is now in use, and part 0 keeps
    // just its four house sides.
    pRoom->m_SetBuildingPart(2);
    EXPECT_EQ(plan.m_GetWallConstruction(2), 5);
    EXPECT_EQ(plan.m_GetBuildingPart(0)->m_GetRoomCount(), 4);
    // Taking the room out of the floor's list must also lower the count of its part, or part 2
    // would go on reporting 5.
    plan.m_GetCurrentFloor()->m_GetRooms().m_RemoveById(pRoom->m_GetId());
    EXPECT_EQ(plan.m_GetWallConstruction(2), 0);
    plan.m_SetWallInsulation(3, 7);
    EXPECT_EQ(plan.m_GetWallInsulation(3), 7) << "the alternative part reports without rooms";
    EXPECT_EQ(plan.m_GetWallInsulation(9), 0);
}

TEST(PlanRoot, ErrorPathPutsTheOuterLevelFirst)
{
    TestPlan plan;
    // Calls run from the innermost level outwards, each placing its name in front: ItemID, then
    // Room(12).ItemID, then Floor(0).Room(12).ItemID. An index of -1 is left out, while 0 is a
    // real index and is written.
    plan.m_AddErrorPath(CString(L"ItemID"), -1);
    plan.m_AddErrorPath(CString(L"Room"), 12);
    plan.m_AddErrorPath(CString(L"Floor"), 0);
    EXPECT_EQ(plan.m_GetErrorPath().imp, L"Floor(0).Room(12).ItemID");
    // An empty name clears the whole path, and the index given with it has no effect.
    plan.m_AddErrorPath(CString(), 3);
    EXPECT_TRUE(plan.m_GetErrorPath().IsEmpty());
}

TEST(PlanRoot, DocumentStateFlags)
{
    TestPlan plan;
    plan.m_FinishNewDocument();
    EXPECT_TRUE(plan.m_IsPristine());
    // One call changes two things: the plan stops being pristine and its change marker becomes
    // non-zero. Clearing the flag sets the marker back to 0.
    plan.m_SetModified(true);
    EXPECT_FALSE(plan.m_IsPristine());
    EXPECT_NE(plan.m_GetChangeMarker(), 0);
    plan.m_SetModified(false);
    EXPECT_EQ(plan.m_GetChangeMarker(), 0);

    // Were the count to drop to -1 here, the single increase below would only bring it back to 0
    // and the message would not show.
    plan.m_AdjustMessageCount(false);
    EXPECT_FALSE(plan.m_IsMessageShowing()) << "never below 0";
    plan.m_AdjustMessageCount(true);
    EXPECT_TRUE(plan.m_IsMessageShowing());

    EXPECT_TRUE(plan.m_CanSaveUndo());
    plan.m_SetLoadingState(2);
    EXPECT_FALSE(plan.m_CanSaveUndo());

    // 0x100 is 256, whose low byte is 0, so the stored value reads as 0 although a non-zero number
    // was passed.
    plan.m_SetFPShowsMetres(0x100);
    EXPECT_EQ(plan.m_GetFPShowsMetres(), 0) << "only the low byte is stored";
}

TEST(PlanRoot, LabelScaleFollowsThePlanWidth)
{
    TestPlan plan;
    // Both calls differ only in the rectangle's right edge, so the change from 2500 to 7000 can
    // come only from the width.
    EXPECT_EQ(plan.m_UpdateLabelScale(CMRect(0, 0, 8000, 100), 0, 0), 2500);
    EXPECT_EQ(plan.m_UpdateLabelScale(CMRect(0, 0, 24000, 100), 0, 0), 7000);
}

namespace {

// Lists the start corner of each wall in wall order. As the walls form a closed chain, this
// captures both the shape and the place of a room.
std::vector<CMPoint> Starts(CRoom* pRoom)
{
    std::vector<CMPoint> starts;
    for (const auto& pWall : pRoom->m_GetWalls())
        starts.push_back(pWall->m_GetStart());
    return starts;
}

// Shifts all corners by the same vector, so a comparison with it passes only if the room moved as
// a whole, without stretching.
std::vector<CMPoint> Moved(const std::vector<CMPoint>& starts, const CMVector& v)
{
    std::vector<CMPoint> moved;
    for (const CMPoint& pt : starts)
        moved.push_back(pt + v);
    return moved;
}

} // namespace

// Two rooms against each other with an internal wall of 100 between them;
// raising the internal thickness by 20 pushes the second room away so that
// both keep their inner sizes.
TEST(PlanRootStretch, RaisingTheInternalThicknessKeepsInnerSizes)
{
    // Wall numbers follow the corner lists: wall 0 starts at the first corner and wall 1 at the
    // second, so wall 1 of the first room runs from (3000, 0) to (3000, 2000).
    struct Case {
        std::vector<CMPoint> first;
        std::vector<CMPoint> second;
        int sharedWall; // the first room's wall that faces the second room
        int facingWall; // and the second room's wall that faces it
        CMVector move;
    };
    // The gap between the rooms equals the default internal thickness, 3100 - 3000 = 100. Going to
    // 120 must therefore shift the second room by 20, away from the shared wall.
    const Case cases[] = {
        // side by side: the first room's right wall runs down (0, dy > 0)
        {{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}},
         {{3100, 0}, {6100, 0}, {6100, 2000}, {3100, 2000}},
         1, 3, CMVector(20, 0)},
        // one above the other: the first room's bottom wall runs left (dx < 0)
        {{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}},
         {{0, 2100}, {3000, 2100}, {3000, 4100}, {0, 4100}},
         2, 0, CMVector(0, 20)},
    };
    for (const Case& c : cases) {
        for (bool bOwnThickness : {false, true}) {
            TestPlan plan;
            CFloor* pFloor = plan.m_AddFloor();
            CRoom* pFirst = AddRoomWithCorners(pFloor, c.first);
            CRoom* pSecond = AddRoomWithCorners(pFloor, c.second);
            CNormalWall* pSharedWall = ChainWall(pFirst, c.sharedWall);
            // The section already on the wall has to go first, because the new one spans the full
            // length from 0 and names the second room's wall as its neighbour. That link makes
            // this an internal wall between the two rooms.
            pSharedWall->m_RemoveLastSection();
            CWallSection* pShared =
                pSharedWall->m_CreateSection(ChainWall(pSecond, c.facingWall), 0, pSharedWall->m_GetLength());
            // A section with its own 150 does not follow the plan's thickness, so the same change
            // must leave the second room in place.
            if (bOwnThickness)
                pShared->m_SetThickness(150);
            // Corners are copied before the change, since the walls themselves are altered by it.
            const std::vector<CMPoint> first = Starts(pFirst);
            const std::vector<CMPoint> second = Starts(pSecond);

            plan.m_SetInternalWallThickness(120);
            EXPECT_EQ(plan.m_GetInternalWallThickness(), 120);
            EXPECT_EQ(Starts(pFirst), first) << "the first room stays";
            if (bOwnThickness)
                EXPECT_EQ(Starts(pSecond), second) << "a wall of its own thickness never pushes";
            else
                EXPECT_EQ(Starts(pSecond), Moved(second, c.move));
            EXPECT_EQ(pSecond->m_GetWall(0)->m_GetDirection(), CMVector(3000, 0)) << "the shape is kept";
        }
    }
}

TEST(PlanRootStretch, OutsideWallsDoNotPush)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    // Two rooms apart: the first room's right wall is a plain outside wall.
    CRoom* pFirst = AddRoomWithCorners(pFloor, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    CRoom* pSecond = AddRoomWithCorners(pFloor, {{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}});
    const std::vector<CMPoint> second = Starts(pSecond);
    // The thickness triples, yet no section links the two rooms, so neither may move.
    plan.m_SetInternalWallThickness(300);
    EXPECT_EQ(Starts(pSecond), second);
    EXPECT_EQ(pFirst->m_GetWall(1)->m_GetStart(), CMPoint(3000, 0));
}

TEST(PlanRootRooms, DefaultRoomIsASquareWithAnEntranceDoor)
{
    TestPlan plan;
    plan.m_ResetDocument();
    plan.m_AddDefaultRoom(false);
    CFloor* pFloor = plan.m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetRoomCount(), 1);
    CRoom* pRoom = pFloor->m_GetFirstRoom();
    EXPECT_EQ(plan.m_GetCurrentRoom(), pRoom);
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), pRoom);
    EXPECT_EQ(plan.m_GetLastShownRoom(), pRoom);

    // The corners run left, up, right and down again, so wall 0 is the bottom edge and wall 3
    // closes the chain back at (0, 0).
    const std::vector<CMPoint> corners = {{0, 0}, {-2000, 0}, {-2000, -2000}, {0, -2000}};
    EXPECT_EQ(Starts(pRoom), corners);
    EXPECT_EQ(pRoom->m_GetWall(0)->m_GetDirection(), CMVector(-2000, 0));
    EXPECT_EQ(pRoom->m_GetWall(3)->m_GetDirection(), CMVector(0, 2000));
    EXPECT_EQ(pRoom->m_GetCurrentWall(), pRoom->m_GetWall(0));
    EXPECT_EQ(pFloor->m_GetBounds(), CMRect(-2000, -2000, 0, 0));
    EXPECT_EQ(plan.m_GetBounds(), CMRect(-2000, -2000, 0, 0));

    ASSERT_EQ(pRoom->m_GetNamedAreaCount(), 1);
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    EXPECT_EQ(pArea->m_GetKind(), 14);
    EXPECT_EQ(pArea->m_GetTitleItem()->m_GetName().imp, L"(New_Room)");
    EXPECT_EQ(pArea->m_GetSizesOnPlan(), -1);
    EXPECT_EQ(pArea->m_GetSizesInDescriptionValue(), -1);

    ASSERT_EQ(pRoom->m_GetItems().size(), 1u);
    // The room's item list owns the door; this pointer is only borrowed.
    CRoomItem* pDoor = pRoom->m_GetItems().front().get();
    EXPECT_EQ(pDoor->m_GetItemKind(), 6);
    EXPECT_EQ(pDoor->m_GetSubType(), 0);
    EXPECT_TRUE(pDoor->m_IsAutoCreated());
    EXPECT_EQ(pDoor->m_GetWall(), pRoom->m_GetWall(0));
    // The first wall is 2000 long, so its middle is at 1000.
    EXPECT_EQ(pDoor->m_GetWallPos(), 1000) << "the middle of the first wall";
}

TEST(PlanRootRooms, AddedRoomWithoutEntranceGetsNoDoor)
{
    TestPlan plan;
    plan.m_ResetDocument();
    CFloor* pFloor = plan.m_GetCurrentFloor();
    CRoom* pRoom = AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // The room is already on the floor with its walls; this call makes it the current one and
    // brings the floor's bounds up to date.
    plan.m_AddRoom(pRoom, false, false);
    EXPECT_TRUE(pRoom->m_GetItems().empty());
    EXPECT_EQ(plan.m_GetCurrentRoom(), pRoom);
    EXPECT_EQ(pFloor->m_GetBounds(), CMRect(0, 0, 4000, 3000));
}

TEST(PlanRootView, SelectionFitsTheView)
{
    TestPlan plan;
    plan.m_ResetDocument();
    // A plan without rooms shows a default square of five metres.
    plan.m_ShowRect(0, 0, false, true, false, false);
    EXPECT_EQ(plan.m_Mapping.m_GetOrigin(), CMPoint(0, -500));
    // Selecting a room brings the floor around it into view.
    plan.m_AddDefaultRoom(false);
    // No m_ShowRect call is needed: adding the room moves the view by itself. The room spans -2000
    // to 0 both ways, and the origin lands on its middle.
    EXPECT_EQ(plan.m_Mapping.m_GetOrigin(), CMPoint(-1000, -1000));
}

TEST(PlanRootView, ZoomedInViewKeepsItsPlaceUnlessForced)
{
    TestPlan plan;
    CZORMapping_Edit mapping;
    // Set before the reset, so that the view changes that follow go to this mapping and not to the
    // plan's own.
    plan.m_pMappingOverride = &mapping;
    plan.m_ResetDocument();
    plan.m_AddDefaultRoom(false);
    // Zoomed in and far from the room, so that any refitting of the view would show in the origin.
    mapping.m_SetZoom(2.0);
    mapping.m_SetOrigin(CMPoint(5000, 5000));
    plan.m_ShowRect(0, 0, false, false, false, false);
    EXPECT_EQ(mapping.m_GetOrigin(), CMPoint(5000, 5000)) << "not forced, zoomed in";
    plan.m_ShowRect(0, 0, false, true, false, false);
    EXPECT_EQ(mapping.m_GetOrigin(), CMPoint(-1000, -1000)) << "forced: the room is shown";
    // Forcing also drops the zoom of 2.0 back to 1.0.
    EXPECT_EQ(mapping.m_GetZoom(), 1.0);
}

TEST(PlanRootView, ExternalThicknessRecomputesRoomExtents)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    plan.m_StoreExternalWallThickness(300);
    // Storing only changes the number; the rooms' extents follow when it is applied. For 300 the
    // margin is 600, or 300 a side, giving -300 to 4300 across.
    plan.m_ApplyExternalThickness(&plan.m_Mapping);
    // The margin is doubled unless it is 200, and split between both sides.
    // Asked with another margin, the room answers the extent the thickness
    // left, not one it works out afresh.
    EXPECT_EQ(pRoom->m_GetExtent(&plan.m_Mapping, 100), CMRect(-300, -300, 4300, 3300));
    plan.m_StoreExternalWallThickness(200);
    plan.m_ApplyExternalThickness(&plan.m_Mapping);
    // 200 is the value that is not doubled, so each side gets 100 and the extent runs from -100 to
    // 4100 across.
    EXPECT_EQ(pRoom->m_GetExtent(&plan.m_Mapping, 100), CMRect(-100, -100, 4100, 3100));
}

TEST(PlanRootSettings, DisplaySettingsComeFromTheApplication)
{
    testplan::TestPlan plan;
    // LargestSizeFirst is given 7 but reads back as 1, so it is reduced to a yes or no value.
    plan.m_App.m_Settings = {{L"FPShowsFeet", 0}, {L"LargestSizeFirst", 7}, {L"MetresOrFeet", 15}, {L"ShowRads", 1}};
    plan.m_ReadDisplaySettings();
    EXPECT_EQ(plan.m_GetFPShowsFeet(), 0);
    EXPECT_EQ(plan.m_GetLargestSizeFirst(), 1);
    EXPECT_EQ(plan.m_GetMetresOrFeet(), 15);
    EXPECT_TRUE(CRoomItemRadiator::m_GetShowRads());

    // With the keys gone, a second read must restore the defaults and not keep the earlier values.
    // The radiator switch is read through the class, not the plan, so it is shared state and this
    // also turns it off again for later tests.
    plan.m_App.m_Settings.clear();
    plan.m_ReadDisplaySettings();
    EXPECT_EQ(plan.m_GetFPShowsFeet(), 1);
    EXPECT_EQ(plan.m_GetMetresOrFeet(), 14);
    EXPECT_FALSE(CRoomItemRadiator::m_GetShowRads());
}
