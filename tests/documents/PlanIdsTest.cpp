// Ids of walls, rooms, items and floors: made unique where objects are made
// or copied, never changed by writing a plan, and mended in one pass when a
// damaged file holds one twice.

#include "FuzzPlan.h"
#include "PlanBytes.h"

#include "documents/ZORDataEdit.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/Floor.h"
#include "model/PlanIds.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using planbytes::Bytes;
using planbytes::Load;
using planbytes::Save;

// The plan's chain walls in floor order, room by room.
std::vector<CWall*> Walls(CZORData& plan)
{
    std::vector<CWall*> walls;
    for (CFloor* pFloor : plan.m_GetFloors())
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            for (const auto& pWall : pRoom->m_GetWalls())
                walls.push_back(pWall.get());
    return walls;
}

std::vector<CRoom*> Rooms(CZORData& plan)
{
    std::vector<CRoom*> rooms;
    for (CFloor* pFloor : plan.m_GetFloors())
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            rooms.push_back(pRoom);
    return rooms;
}

bool HoldsNoIdTwice(CZORData& plan)
{
    return !plan.m_FindDuplicateWalls() && !plan.m_FindDuplicateRooms() && !plan.m_FindDuplicateItems() &&
           !plan.m_FindDuplicateFloors();
}

// Floors of 50 rooms of 1 m, 4 walls each, every room on a floor of its own
// row.
void BuildFloors(fuzzplan::Plan& plan, int nFloors)
{
    plan.m_ResetDocument();
    for (int f = 0; f < nFloors; ++f) {
        CFloor* pFloor = f == 0 ? plan.m_GetCurrentFloor() : plan.m_AddFloor();
        for (int r = 0; r < 50; ++r)
            pFloor->m_AddNewRoom()->m_MakeSquare(&plan, &plan.m_Mapping, CMPoint(1100 * (r % 10), 1100 * (r / 10)),
                                                 CMVector(1000, 0));
        pFloor->m_CheckAfterLoad(&plan, false);
    }
}

} // namespace

TEST(PlanIds, WritingAPlanLeavesItsIdsAsTheyAreEvenWhenTwoAreOne)
{
    fuzzplan::Plan plan;
    BuildFloors(plan, 1);
    std::vector<CWall*> walls = Walls(plan);
    walls[5]->m_SetId(walls[1]->m_GetId());
    Rooms(plan)[3]->m_SetId(Rooms(plan)[0]->m_GetId());
    const int32_t nWall = walls[5]->m_GetId();
    const Bytes first = Save(plan);
    // An undo step, an autosave and a save all write through this writer.
    EXPECT_EQ(walls[5]->m_GetId(), nWall);
    EXPECT_EQ(Rooms(plan)[3]->m_GetId(), Rooms(plan)[0]->m_GetId());
    EXPECT_NE(plan.m_FindDuplicateWalls(), nullptr);
    EXPECT_TRUE(Save(plan) == first);
}

TEST(PlanIds, ADamagedPlanOfWallsAndRoomsSharingOneIdIsMendedInListOrderInLinearWork)
{
    // Every wall holds one id and every room another, both above anything
    // the counters have given. Read in floor, room and wall order, the first
    // keeps it and each later one takes the counter's next value, so they
    // follow one another in list order, above the shared id (the objects
    // made while reading took counter values before).
    constexpr int32_t kWallId = 40000000;
    constexpr int32_t kRoomId = 30000000;
    const auto expectInListOrder = [](const std::vector<int32_t>& ids, int32_t nShared) {
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ(ids[0], nShared);
        EXPECT_GT(ids[1], nShared);
        for (size_t i = 2; i < ids.size(); ++i)
            ASSERT_EQ(ids[i], ids[1] + static_cast<int32_t>(i) - 1) << "at " << i;
    };
    const auto load = [&](int nFloors, fuzzplan::Plan& loaded) {
        fuzzplan::Plan plan;
        BuildFloors(plan, nFloors);
        for (CWall* pWall : Walls(plan))
            pWall->m_SetId(kWallId);
        for (CRoom* pRoom : Rooms(plan))
            pRoom->m_SetId(kRoomId);
        EXPECT_EQ(Load(loaded, Save(plan)).imp, L"") << loaded.m_GetErrorPath().imp;
        std::vector<int32_t> walls;
        for (CWall* pWall : Walls(loaded))
            walls.push_back(pWall->m_GetId());
        EXPECT_EQ(walls.size(), static_cast<size_t>(200 * nFloors));
        expectInListOrder(walls, kWallId);
        std::vector<int32_t> rooms;
        for (CRoom* pRoom : Rooms(loaded))
            rooms.push_back(pRoom->m_GetId());
        expectInListOrder(rooms, kRoomId);
        EXPECT_TRUE(HoldsNoIdTwice(loaded));
        return loaded.m_GetIdRepairWork();
    };
    fuzzplan::Plan eight;
    fuzzplan::Plan sixteen;
    const int64_t nWork800 = load(4, eight);
    const int64_t nWork1600 = load(8, sixteen);
    EXPECT_GT(nWork800, 800);
    // Twice the walls, about twice the work (the items and floors of the
    // plan grow with it too); a pass per duplicate would be 2000 times more.
    EXPECT_LE(nWork1600, 2 * nWork800 + 100) << nWork800 << " then " << nWork1600;
}

TEST(PlanIds, CopiedRoomsAndAWholeCopiedFloorTakeFreshIds)
{
    fuzzplan::Plan plan;
    BuildFloors(plan, 1);
    CFloor* pUpper = plan.m_AddFloor();
    CFloor_Edit* pEdit = pUpper->m_GetFloorEdit();
    ASSERT_NE(pEdit, nullptr);
    plan.m_SetCurrentFloor(pUpper);
    EXPECT_EQ(pEdit->m_CopyRoomsFromNeighbour(), 50);
    ASSERT_NE(pEdit->m_CopyRoom(&plan.m_Mapping, *plan.m_GetFloor(0)->m_GetRoom(7)), nullptr);
    EXPECT_EQ(pUpper->m_GetRoomCount(), 51);
    EXPECT_TRUE(HoldsNoIdTwice(plan));
    // And they read back as they are: the load has nothing to mend.
    std::vector<int32_t> ids;
    for (CWall* pWall : Walls(plan))
        ids.push_back(pWall->m_GetId());
    fuzzplan::Plan loaded;
    ASSERT_EQ(Load(loaded, Save(plan)).imp, L"");
    std::vector<int32_t> read;
    for (CWall* pWall : Walls(loaded))
        read.push_back(pWall->m_GetId());
    EXPECT_EQ(read, ids);
}

TEST(PlanIds, AnItemIdHeldByAFloorTitleAnAreasSizeLabelAndTheCompassIsMendedInThatOrder)
{
    // The floor's title comes first, then the rooms' items and their named
    // areas' labels, the compass last: the title keeps the id, the label
    // takes a fresh one from the item counter and the compass one after it.
    // The compass is read after the floors, whose ids are made unique
    // first: it is mended all the same.
    constexpr int32_t kShared = 50000000;
    fuzzplan::Plan plan;
    BuildFloors(plan, 1);
    plan.m_CreateCompass();
    const auto title = [](CZORData& p) -> CRoomItem* { return p.m_GetFloor(0)->m_GetTitleItem(); };
    const auto label = [](CZORData& p) -> CRoomItem* {
        return p.m_GetFloor(0)->m_GetRoom(3)->m_GetFirstNamedArea()->m_GetHeightSizeItem2();
    };
    ASSERT_NE(title(plan), nullptr);
    ASSERT_NE(label(plan), nullptr);
    ASSERT_NE(plan.m_GetCompass(), nullptr);
    title(plan)->m_SetID(kShared);
    label(plan)->m_SetID(kShared);
    plan.m_GetCompass()->m_SetID(kShared);

    fuzzplan::Plan loaded;
    ASSERT_EQ(Load(loaded, Save(plan)).imp, L"") << loaded.m_GetErrorPath().imp;
    ASSERT_NE(loaded.m_GetCompass(), nullptr);
    EXPECT_EQ(title(loaded)->m_GetID(), kShared);
    EXPECT_NE(label(loaded)->m_GetID(), kShared);
    EXPECT_NE(loaded.m_GetCompass()->m_GetID(), kShared);
    EXPECT_LT(label(loaded)->m_GetID(), loaded.m_GetCompass()->m_GetID());
    EXPECT_TRUE(HoldsNoIdTwice(loaded));
}
