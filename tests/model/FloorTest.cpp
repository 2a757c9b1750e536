/*
 * Checks the floor itself: names and neighbours by level, archive records of several file
 * versions, house sides, queries at a point, cached extents and average heights. The record tests
 * produce bytes by hand or through m_Save, and most read them back through LoadFloor and compare
 * the text and code of the LoadResult. Writer and reader must be given the same version, because
 * it decides which fields are in the stream; a change to the record's layout has to be made in
 * WriteFloorRecord too. The other tests mostly place rooms by their corners and query the floor
 * directly.
 */
#include "ArchiveBytes.h"
#include "TestPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

using namespace testplan;

TEST(FloorNames, ByLevel)
{
    // The cases sit on both sides of the limits: 8 is the last level with its own ordinal, and 9
    // and up share one name. Below ground -1 and -2 have names of their own, and from -3 down the
    // name is shared.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"Ground Floor"}, {1, L"First Floor"},  {8, L"Eighth Floor"}, {9, L"Top Floor"},
        {10, L"Top Floor"},   {25, L"Top Floor"},   {-1, L"Basement"},    {-2, L"Sub-basement"},
        {-3, L"Lower Floor"}, {-7, L"Lower Floor"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(CFloor::m_GetFloorName(level).imp, std::wstring(name)) << level;
}

TEST(FloorNames, NewFloorsAreTitledByTheirLevel)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    // With true the new floor goes below the one given. It takes index 0 in the plan, while the
    // ground floor stays at level 0 and the new one gets level -1.
    CFloor* pBasement = plan.m_InsertFloor(pGround, true);
    ASSERT_NE(pBasement, nullptr);
    EXPECT_EQ(pGround->m_GetTitle().imp, L"Ground Floor");
    EXPECT_EQ(pFirst->m_GetTitle().imp, L"First Floor");
    EXPECT_EQ(pBasement->m_GetTitle().imp, L"Basement");
    EXPECT_EQ(plan.m_GetFloorLevel(pBasement), -1);
    EXPECT_EQ(plan.m_GetFloor(0), pBasement);
    // Floor numbers follow the order of creation, not the position: the basement is the lowest
    // floor but was made third.
    EXPECT_EQ(pBasement->m_GetFloorNumber(), 3);
}

TEST(FloorNeighbours, TowardsTheMainFloor)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    CFloor* pSecond = plan.m_AddFloor();
    CFloor* pBasement = plan.m_InsertFloor(pGround, true);
    // The main floor has no neighbour. From above the search steps one floor down, from the
    // basement one floor up.
    EXPECT_EQ(pGround->m_GetNeighbourFloor(), nullptr);
    EXPECT_EQ(pFirst->m_GetNeighbourFloor(), pGround);
    EXPECT_EQ(pSecond->m_GetNeighbourFloor(), pFirst);
    EXPECT_EQ(pBasement->m_GetNeighbourFloor(), pGround);
}

namespace {

// The parts of a floor record that vary with the archive version.
struct FloorRecord {
    int version = CZORData::kCurrentFileVersion;
    // An index into the floor's rooms, with -1 for no current room.
    int currentRoom = -1;
    int mainFlag = 1;
    // When this is not 0, the list of walls and their sections follows it in the record.
    int perimeterFlag = 0;
    std::vector<std::vector<CHeatLossInfo>> perimeter;
    int oldRoomInRoof = 0;
    // Deliberately unlike the number a floor gets at construction, so a test can tell whether the
    // field was read.
    int floorNumber = 7;
};

// Builds a record without rooms field by field, in the order m_Load reads it. pTitleSource
// supplies nothing but the title record, so it need not be the floor that is loaded later.
std::unique_ptr<CXMemFile> WriteFloorRecord(CFloor* pTitleSource, const FloorRecord& r)
{
    return WriteBytes([&](CArchive& ar) {
        if (r.version > 4003)
            ar << CString(L"<FL>");
        ar << 0; // rooms
        // Versions up to 4910 have no separate count of house sides, so nothing may be written
        // here for them; an extra number would shift the fields that follow.
        if (r.version > 4910) {
            ar << 0; // house sides
        }
        ar << r.currentRoom;
        pTitleSource->m_GetTitleItem()->m_SaveRecord(ar);
        ar << 0 << r.mainFlag;
        if (r.version >= 510302) {
            ar << r.perimeterFlag;
            if (r.perimeterFlag) {
                // Layout: the number of walls, then for each wall its number of sections and three
                // values per section, namely start, end and type.
                ar << static_cast<int>(r.perimeter.size());
                for (const auto& wall : r.perimeter) {
                    ar << static_cast<int>(wall.size());
                    for (const auto& s : wall)
                        ar << s.m_GetStart() << s.m_GetEnd() << s.m_GetType();
                }
            }
            if (r.version >= 510308 && r.version <= 7010099)
                ar << r.oldRoomInRoof;
            // The old roof flag and the floor number exclude each other: 7010099 is the last
            // version with the flag and 7010100 the first with the number. A version such as
            // 510305 has the perimeter but neither of them.
            if (r.version >= 7010100)
                ar << r.floorNumber;
        }
    });
}

// The plan loader stores the version it read before it reads the floors.
LoadResult LoadFloor(CFloor* pFloor, CZORData* pData, CXMemFile* pFile, int version)
{
    // Set before the load, in the order the plan loader keeps, so that code which asks the plan
    // for its version finds the same one as the argument.
    pData->m_SetFileVersion(version);
    CArchive ar(pFile, 1);
    return pFloor->m_Load(ar, pData, version);
}

} // namespace

TEST(FloorRecord, EmptyFloorRoundTripsInTheCurrentLayout)
{
    TestPlan plan;
    auto* pGround = static_cast<TestFloor*>(plan.m_AddFloor());
    auto* pFirst = static_cast<TestFloor*>(plan.m_AddFloor());
    pFirst->m_GetTitleItem()->m_SetName(CString(L"Loft"));
    auto pPerimeter = std::make_unique<CPerimeter>(pFirst, 1);
    {
        // Two walls with one section each: the first from 0 to 500 with type 2, the second from 0
        // to 0 with type 5. These are the values looked for after the round trip.
        auto pSource = WriteBytes([](CArchive& ar) { ar << 2 << 1 << 0 << 500 << 2 << 1 << 0 << 0 << 5; });
        CArchive ar(pSource.get(), 1);
        pPerimeter->m_LoadRecord(ar);
    }
    pFirst->m_SetPerimeter(std::move(pPerimeter));

    // A failed ASSERT_TRUE leaves only the lambda and not the test, so a failed save is followed
    // by the checks below.
    auto pFile = WriteBytes([&](CArchive& ar) { ASSERT_TRUE(pFirst->m_Save(ar)); });

    TestPlan other;
    // The first floor added is the main one. This one is added so that pLoaded, like the floor
    // that was saved, is not the main floor.
    other.m_AddFloor();
    auto* pLoaded = static_cast<TestFloor*>(other.m_AddFloor());
    LoadResult result = LoadFloor(pLoaded, &other, pFile.get(), CZORData::kCurrentFileVersion);
    EXPECT_TRUE(result.m_IsOK()) << std::string(result.m_strMessage.imp.begin(), result.m_strMessage.imp.end());
    EXPECT_EQ(pLoaded->m_GetTitle().imp, L"Loft");
    EXPECT_EQ(pLoaded->m_GetFloorNumber(), pFirst->m_GetFloorNumber());
    EXPECT_FALSE(pLoaded->m_IsMainFloor());
    EXPECT_EQ(pLoaded->m_GetCurrentRoom(), nullptr);
    ASSERT_NE(pLoaded->m_GetPerimeter(), nullptr);
    EXPECT_EQ(pLoaded->m_GetPerimeter()->m_nKind, 1);
    const auto sections = HeatLossSectionsOf(*pLoaded->m_GetPerimeter());
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].size(), 1u);
    EXPECT_EQ(sections[0][0].m_GetEnd(), 500);
    EXPECT_EQ(sections[0][0].m_GetType(), 2);
    ASSERT_EQ(sections[1].size(), 1u);
    EXPECT_EQ(sections[1][0].m_GetType(), 5);
    (void)pGround;
}

TEST(FloorRecord, CurrentRoomOnAnotherFloorIsWrittenAsNone)
{
    TestPlan plan;
    auto* pGround = static_cast<TestFloor*>(plan.m_AddFloor());
    auto* pFirst = static_cast<TestFloor*>(plan.m_AddFloor());
    CRoom* pRoom = pGround->m_CreateRoom();
    // The current room belongs to the plan as a whole, and here it lies on the ground floor. The
    // upper floor cannot give an index for it and must write -1.
    plan.m_SetCurrentRoomOnly(pRoom);
    auto pFile = WriteBytes([&](CArchive& ar) { ASSERT_TRUE(pFirst->m_Save(ar)); });
    CArchive ar(pFile.get(), 1);
    CString marker;
    // The start values differ from the expected 0 and -1, so a field that was not read makes the
    // test fail.
    int rooms = -9, sides = -9, current = -9;
    ar >> marker >> rooms >> sides >> current;
    EXPECT_EQ(marker.imp, L"<FL>");
    EXPECT_EQ(rooms, 0);
    EXPECT_EQ(sides, 0);
    EXPECT_EQ(current, -1);
}

TEST(FloorRecord, VersionsReadTheirOwnFields)
{
    struct Case {
        int version;
        int oldRoomInRoof;
        const wchar_t* message;
        int expectedNumber; // the number given at construction is 2
    };
    // 510301 is the last version here without a perimeter. In the 7010100 case the roof flag is
    // set but not written for that version, so no message may come, and the floor number 7 is read
    // instead.
    const Case cases[] = {
        {510301, 0, L"", 2},
        {510305, 0, L"", 2},
        {510308, 0, L"", 2},
        {7010099, 1, L"KnownLoadIssue-TestVarious-OldRoomInRoof", 2},
        {7010100, 1, L"", 7},
        {CZORData::kCurrentFileVersion, 0, L"", 7},
    };
    for (const Case& c : cases) {
        TestPlan plan;
        CFloor* pGround = plan.m_AddFloor();
        CFloor* pFirst = plan.m_AddFloor();
        FloorRecord record;
        record.version = c.version;
        record.oldRoomInRoof = c.oldRoomInRoof;
        record.perimeterFlag = 1;
        // One wall with a single section from 0 to 0 of type 1, enough to make the reader go
        // through both levels of the list.
        record.perimeter = {{{0, 0, 1}}};
        auto pFile = WriteFloorRecord(pGround, record);
        LoadResult result = LoadFloor(pFirst, &plan, pFile.get(), c.version);
        EXPECT_EQ(result.m_strMessage.imp, std::wstring(c.message)) << c.version;
        // The code is -1 for the 7010099 case as well. Its message does not stop the load, since
        // the perimeter is there and no bytes are left over.
        EXPECT_EQ(result.m_nCode, -1) << c.version;
        EXPECT_EQ(pFirst->m_GetFloorNumber(), c.expectedNumber) << c.version;
        EXPECT_EQ(pFirst->m_GetPerimeter() != nullptr, c.version >= 510302) << c.version;
        // Everything written was read.
        EXPECT_EQ(pFile->m_GetBytesAvailable(), 0) << c.version;
    }
}

TEST(FloorRecord, CurrentRoomIndexMustNameARoom)
{
    // The record holds no rooms, so even index 0 is out of bounds. -1 is missing from the list
    // because it is the valid value for none.
    for (int index : {0, -2, 5}) {
        TestPlan plan;
        CFloor* pGround = plan.m_AddFloor();
        FloorRecord record;
        record.currentRoom = index;
        auto pFile = WriteFloorRecord(pGround, record);
        LoadResult result = LoadFloor(pGround, &plan, pFile.get(), record.version);
        EXPECT_EQ(result.m_strMessage.imp, L"Current room out of bounds") << index;
        // The code carries the index that was refused.
        EXPECT_EQ(result.m_nCode, index);
    }
}

TEST(FloorRecord, OldLayoutsFailOnBadCounts)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();

    // For version 4910 the marker is followed directly by the room count, and the main floor
    // refuses a count of 0.
    auto pNoRooms = WriteBytes([](CArchive& ar) { ar << CString(L"<FL>") << 0; });
    LoadResult result = LoadFloor(pGround, &plan, pNoRooms.get(), 4910);
    EXPECT_EQ(result.m_strMessage.imp, L"pre-4911: room count out of bounds");
    EXPECT_EQ(result.m_nCode, -1);

    // Six rooms on a floor that is not the main floor: the rooms are made,
    // then the first room record is refused.
    auto pSix = WriteBytes([](CArchive& ar) {
        // After the count come six room ids, 100 to 105. The check of room 5 below shows that they
        // were given out in order.
        ar << CString(L"<FL>") << 6;
        for (int i = 0; i < 6; ++i)
            ar << 100 + i;
    });
    result = LoadFloor(pFirst, &plan, pSix.get(), 4910);
    EXPECT_EQ(result.m_strMessage.imp, L"pre-4911: not main floor");
    // The load failed, but the rooms it had made are still on the floor; a failed load does not
    // restore the earlier state.
    EXPECT_EQ(pFirst->m_GetRoomCount(), 6);
    EXPECT_EQ(pFirst->m_GetRoom(5)->m_GetId(), 105);
}

TEST(FloorRecord, OldestLayoutWithAHugeCountFailsAtOnce)
{
    // Records before version 3014 store no room ids, so nothing is read per
    // counted room.
    const int32_t kHuge = std::numeric_limits<int32_t>::max();
    const auto loadBoth = [](int32_t nCount) {
        TestPlan plan;
        CFloor* pGround = plan.m_AddFloor();
        CFloor* pFirst = plan.m_AddFloor();
        // Version 3013 has no marker either, so the count is the first thing in the stream.
        auto pOther = WriteBytes([&](CArchive& ar) { ar << nCount; });
        LoadResult result = LoadFloor(pFirst, &plan, pOther.get(), 3013);
        EXPECT_EQ(result.m_strMessage.imp, L"pre-4911: not main floor");
        // Six rooms are made for either count, 6 or the largest int32_t: the stored number does
        // not decide how many are created.
        EXPECT_EQ(pFirst->m_GetRoomCount(), 6);

        // On the main floor the first room is read: its wall count is damaged.
        auto pMain = WriteBytes([&](CArchive& ar) { ar << nCount << 12 << -1; });
        result = LoadFloor(pGround, &plan, pMain.get(), 3013);
        EXPECT_EQ(result.m_strMessage.imp, L"pre-4911: m_LoadWalls failed");
        // On the main floor the six are shared between rooms and house sides, so the two counts
        // are added.
        EXPECT_EQ(pGround->m_GetRoomCount() + pGround->m_GetHouseSideCount(), 6);
    };

    // The largest count costs what a count of 6 costs. The two are timed in
    // the same run, each as the best of a few rounds, so that a busy machine
    // slows both alike; a count walked to its end would take many thousand
    // times longer.
    const auto bestOf = [&](int32_t nCount, int nRounds, int nLoads) {
        double dBest = 0.0;
        for (int nRound = 0; nRound < nRounds; ++nRound) {
            const auto started = std::chrono::steady_clock::now();
            for (int i = 0; i < nLoads; ++i)
                loadBoth(nCount);
            const double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // The first round replaces the starting 0.0, which std::min would otherwise keep as
            // the best time.
            dBest = nRound == 0 ? d : std::min(dBest, d);
        }
        return dBest / nLoads;
    };
    // A load with the small count is short, so 20 of them are averaged per round. bestOf divides
    // by the number of loads, which makes the two results comparable.
    const double dSmall = bestOf(6, 5, 20);
    const double dHuge = bestOf(kHuge, 3, 1);
    // The factor of 20 leaves room for timing noise and is still far below what walking through
    // the huge count would cost.
    EXPECT_LT(dHuge, 20 * dSmall) << dHuge << " s against " << dSmall << " s";
}

TEST(FloorRecord, TruncatedRecordThrowsInsteadOfCrashing)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    FloorRecord record;
    auto pFull = WriteFloorRecord(pGround, record);
    const int64_t length = pFull->m_GetLength();
    std::vector<char> bytes(static_cast<size_t>(length));
    // Reading has to begin at the start of the file to fill the buffer with the whole record.
    pFull->m_SeekToBegin();
    pFull->m_Read(bytes.data(), static_cast<unsigned>(length));
    // The cuts fall inside the marker, in the middle of the record, and two bytes before its end,
    // within the floor number that is written last.
    for (int64_t cut : {int64_t(2), length / 2, length - 2}) {
        TestPlan other;
        CFloor* pFloor = other.m_AddFloor();
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned>(cut));
        CArchive ar(&file, 1);
        EXPECT_ANY_THROW(pFloor->m_Load(ar, &other, record.version)) << cut;
    }
}

TEST(FloorRooms, HouseSidesByName)
{
    TestPlan plan;
    plan.m_ResetDocument();
    CFloor* pFloor = plan.m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetHouseSideCount(), 4);
    // The case of the letters does not matter, but the name must be the side's own: the rear is
    // not found as back.
    EXPECT_EQ(pFloor->m_GetHouseSideByName(CString(L"REAR")), pFloor->m_GetHouseSide(3));
    EXPECT_EQ(pFloor->m_GetHouseSideByName(CString(L"Front")), pFloor->m_GetHouseSide(0));
    EXPECT_EQ(pFloor->m_GetHouseSideByName(CString(L"back")), nullptr);
    EXPECT_TRUE(pFloor->m_GetHouseSide(2)->m_IsSideOfHouse());
    EXPECT_FALSE(pFloor->m_CreateRoom()->m_IsSideOfHouse());
}

TEST(FloorRooms, DestroyedCurrentRoomIsForgotten)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = pFloor->m_CreateRoom();
    CRoom* pOther = pFloor->m_CreateRoom();
    plan.m_SetCurrentRoomOnly(pRoom);
    // The plan now holds the room in two places, as current and as last shown. Both must be
    // cleared when it is destroyed, or they would point to freed memory.
    plan.m_SetLastShownRoom(pRoom);
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), pRoom);
    // Removing the room from the list destroys it, so pRoom is not used after this line.
    pFloor->m_GetRooms().m_RemoveById(pRoom->m_GetId());
    EXPECT_EQ(plan.m_GetCurrentRoom(), nullptr);
    EXPECT_EQ(plan.m_GetLastShownRoom(), nullptr);
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), nullptr);
    EXPECT_EQ(pFloor->m_GetRoomCount(), 1);
    // The remaining room is also the last one, so nothing comes after it.
    EXPECT_EQ(pFloor->m_GetNextRoom(pOther), nullptr);
}

TEST(FloorRooms, HouseSidesAndNewRoomsCarryTheirAreas)
{
    TestPlan plan;
    plan.m_ResetDocument();
    CFloor* pFloor = plan.m_GetCurrentFloor();
    // The kinds rise with the index of the side. The two middle sides share a title, so only the
    // kind tells them apart.
    const std::pair<int, const wchar_t*> sides[] = {
        {9, L"(Front_of_House)"}, {10, L"(Side_of_House)"}, {11, L"(Side_of_House)"}, {12, L"(Rear_of_House)"}};
    for (int i = 0; i < 4; ++i) {
        CRoom* pSide = pFloor->m_GetHouseSide(i);
        ASSERT_EQ(pSide->m_GetNamedAreaCount(), 1) << i;
        CNamedArea* pArea = pSide->m_GetFirstNamedArea();
        EXPECT_EQ(pArea->m_GetKind(), sides[i].first) << i;
        EXPECT_EQ(pArea->m_GetTitleItem()->m_GetName().imp, std::wstring(sides[i].second)) << i;
        EXPECT_EQ(pSide->m_GetCurrentNamedArea(), pArea) << i;
    }
    CRoom* pRoom = pFloor->m_AddNewRoom();
    EXPECT_EQ(pRoom->m_GetFirstNamedArea()->m_GetKind(), 14);
    EXPECT_EQ(pRoom->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetName().imp, L"(New_Room)");
}

TEST(FloorQueries, RoomAndWallAtAPoint)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pSquare = AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // The inner corner at (6000, 1000) cuts the lower right part out of the bounds, which makes a
    // room test by rectangle alone fail below.
    CRoom* pL = AddRoomWithCorners(pFloor, {{5000, 0}, {8000, 0}, {8000, 1000}, {6000, 1000}, {6000, 3000}, {5000, 3000}});
    EXPECT_EQ(pFloor->m_GetRoomAt(&plan.m_Mapping, CMPoint(2000, 1500)), pSquare);
    EXPECT_EQ(pFloor->m_GetRoomAt(&plan.m_Mapping, CMPoint(5500, 2000)), pL);
    EXPECT_EQ(pFloor->m_GetRoomAt(&plan.m_Mapping, CMPoint(7000, 2000)), nullptr) << "inside the bounds, outside the L";
    EXPECT_EQ(pFloor->m_GetRoomAt(&plan.m_Mapping, CMPoint(-10, 0)), nullptr);

    // The point is 150 below the top wall, and the next one 100 left of the right wall: a point
    // inside the room finds a wall that is close enough.
    EXPECT_EQ(pFloor->m_FindWallAt(&plan.m_Mapping, CMPoint(2000, 150)), pSquare->m_GetWall(0));
    EXPECT_EQ(pFloor->m_FindWallAt(&plan.m_Mapping, CMPoint(3900, 1500)), pSquare->m_GetWall(1));
    EXPECT_EQ(pFloor->m_FindWallAt(&plan.m_Mapping, CMPoint(2000, 1500)), nullptr) << "beyond the tolerance";
    // Top and bottom walls are both 1500 away, within the 1600 allowed. On this tie the wall with
    // the lower index is returned.
    EXPECT_EQ(pFloor->m_FindWallAtWithin(&plan.m_Mapping, CMPoint(2000, 1500), 1600), pSquare->m_GetWall(0));
}

TEST(FloorQueries, ExtentIsCachedAndFallsBackToTheNeighbour)
{
    TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    CZORMapping& mapping = plan.m_Mapping;
    // An empty rectangle stands for no extent, and it is also what a cleared cache holds further
    // down.
    EXPECT_EQ(pGround->m_GetCachedExtent(&mapping, 200), CMRect()) << "no rooms and no neighbour";

    AddRoomWithCorners(pGround, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    AddRoomWithCorners(pGround, {{4100, 0}, {6000, 0}, {6000, 3000}, {4100, 3000}});
    EXPECT_EQ(pGround->m_GetRoomExtent(), CMRect(0, 0, 6000, 3000));
    EXPECT_EQ(pFirst->m_GetRoomExtent(), CMRect(0, 0, 6000, 3000)) << "an empty floor takes its neighbour's";

    // The rooms span (0, 0) to (6000, 3000). Half of the 200 passed in is added on each side,
    // which gives -100 and 6100 across, -100 and 3100 down.
    const CMRect extent(-100, -100, 6100, 3100);
    EXPECT_EQ(pGround->m_GetCachedExtent(&mapping, 200), extent);
    EXPECT_EQ(pGround->m_GetExtentCache(), extent);
    EXPECT_EQ(pFirst->m_GetCachedExtent(&mapping, 200), extent);

    // The cache holds until a room's recalculation clears it.
    CRoom* pRoom = pGround->m_GetFirstRoom();
    pRoom->m_GetWall(0)->m_SetStart(CMPoint(-1000, 0));
    // Moving a wall start alone does not touch the cache, so the old extent is still returned.
    // Code that moves walls has to recalculate the room before it asks for the extent.
    EXPECT_EQ(pGround->m_GetCachedExtent(&mapping, 200), extent);
    pRoom->m_Recalculate(&plan, &mapping);
    EXPECT_EQ(pGround->m_GetExtentCache(), CMRect());
    // The left edge is now -1000, and with the margin of 100 it becomes -1100.
    EXPECT_EQ(pGround->m_GetCachedExtent(&mapping, 200), CMRect(-1100, -100, 6100, 3100));
}

TEST(FloorPerimeter, EnergySurveySaveTurnsAnOutlineIntoAHeatLossPerimeter)
{
    for (bool bEPC : {false, true}) {
        TestPlan plan;
        plan.m_SetEPCMode(bEPC);
        CFloor* pFloor = plan.m_AddFloor();
        // The perimeter starts as kind 0, so a 1 after saving can only come from the save.
        static_cast<TestFloor*>(pFloor)->m_SetPerimeter(std::make_unique<CPerimeter>(pFloor, 0));
        CXMemFile file;
        // The 0 opens the archive for writing; the loads above pass 1.
        CArchive ar(&file, 0);
        EXPECT_TRUE(pFloor->m_GetFloorEdit()->m_Save(ar));
        // In energy survey mode saving changes the floor's own perimeter and not just the bytes
        // written. In the other mode it stays as it was.
        EXPECT_EQ(pFloor->m_GetPerimeter()->m_nKind, bEPC ? 1 : 0) << bEPC;
    }
}

TEST(FloorRecord, CheckAfterLoadRecalculatesTheRooms)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // As read from a file: a corner moved, the directions not yet derived.
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(5000, 3000));
    // This start is the same as before. Only the corner at wall 2 has moved, which affects wall 1,
    // ending there, and wall 2, starting there.
    pRoom->m_GetWall(3)->m_SetStart(CMPoint(0, 3000));
    ASSERT_TRUE(pFloor->m_CheckAfterLoad(&plan, false));
    // Each direction is the next wall's start less its own: (5000, 3000) - (4000, 0) = (1000,
    // 3000), and for wall 2 (0, 3000) - (5000, 3000) = (-5000, 0).
    EXPECT_EQ(pRoom->m_GetWall(1)->m_GetDirection(), CMVector(1000, 3000));
    EXPECT_EQ(pRoom->m_GetWall(2)->m_GetDirection(), CMVector(-5000, 0));
    EXPECT_EQ(pFloor->m_GetBounds(), CMRect(0, 0, 5000, 3000));
    // The new bounds must reach the plan as well as the floor.
    EXPECT_EQ(plan.m_GetBounds(), CMRect(0, 0, 5000, 3000));
}

TEST(FloorQueries, AverageHeightIsWeightedByArea)
{
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    EXPECT_EQ(pFloor->m_GetAverageHeight(-1), 0) << "no rooms";
    CRoom* pSmall = AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 2500}, {0, 2500}});
    CRoom* pLarge = AddRoomWithCorners(pFloor, {{5000, 0}, {11000, 0}, {11000, 5000}, {5000, 5000}});
    pSmall->m_SetCeilingHeight(2400);
    pLarge->m_SetCeilingHeight(2800);
    // The areas are 10 and 30 square metres, so the average is (2400 * 10 + 2800 * 30) / 40 =
    // 2700. A plain mean of the two heights would be 2600.
    EXPECT_EQ(pFloor->m_GetAverageHeight(-1), 2700);
    // Only the rooms of the building part, without balconies.
    pLarge->m_SetBuildingPart(1);
    EXPECT_EQ(pFloor->m_GetAverageHeight(0), 2400);
    EXPECT_EQ(pFloor->m_GetAverageHeight(1), 2800);
    pSmall->m_SetHollowWalls(1);
    pLarge->m_SetHollowWalls(1);
    // Rooms with hollow walls are left out, so no area remains to divide by, and the result is 0
    // as for a floor without rooms.
    EXPECT_EQ(pFloor->m_GetAverageHeight(-1), 0);
}
