/*
 * Checks how a floor's room list is read, written, checked, ordered and searched. The load tests
 * write integers by hand into a memory file and read them back through an archive, so the order of
 * the values is itself under test. The check tests look at what the plan recorded, its load issues
 * or its error path, besides the return value. Fixture tests work on a floor of a fresh plan,
 * while the id counters are static and shared, so their test compares with values peeked first.
 */
#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "model/PlanIds.h"

#include <gtest/gtest.h>


using namespace testplan;

namespace {

// The plan owns the floor and pFloor only borrows it. gtest builds a new fixture for each test, so
// rooms and load issues do not carry over.
struct RoomListFixture : ::testing::Test {
    TestPlan plan;
    CFloor* pFloor = nullptr;
    void SetUp() override { pFloor = plan.m_AddFloor(); }
    CRoom* NewRoom() { return pFloor->m_CreateRoom(); }
};

} // namespace

TEST_F(RoomListFixture, RoomListEmptyRecordLoadsToEmptyList)
{
    // The whole record is one integer, the entry count.
    auto pFile = WriteBytes([](CArchive& ar) { ar << 0; });
    CArchive ar(pFile.get(), 1);
    LoadResult result = RoomList::m_Load(ar, pFloor, &pFloor->m_GetRooms(), &plan, CZORData::kCurrentFileVersion);
    EXPECT_TRUE(result.m_IsOK());
    // A successful result carries code 1, not 0.
    EXPECT_EQ(result.m_nCode, 1);
    EXPECT_EQ(pFloor->m_GetRoomCount(), 0);
}

TEST_F(RoomListFixture, RoomListSkipFlagsExistFromVersion4920)
{
    // count 1, id 7, then a value that is a skip flag only from 4920 on.
    for (int version : {4919, 4920}) {
        // A plan per version keeps the room made under 4919 out of the count expected under 4920.
        TestPlan local;
        CFloor* pLocal = local.m_AddFloor();
        auto pFile = WriteBytes([](CArchive& ar) { ar << 1 << 7 << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 0; });
        CArchive ar(pFile.get(), 1);
        // Only the entries matter here: the room records that follow are
        // cut short, and their reader may stop with the archive's failure.
        try {
            RoomList::m_Load(ar, pLocal, &pLocal->m_GetRooms(), &local, version);
        } catch (...) {
        }
        if (version == 4919) {
            EXPECT_EQ(pLocal->m_GetRoomCount(), 1) << "the entry makes a room";
        } else {
            EXPECT_EQ(pLocal->m_GetRoomCount(), 0) << "a skipped entry makes no room";
        }
    }
}

TEST_F(RoomListFixture, RoomListCountBeyondTheRecordMakesNoRooms)
{
    // 1000 entries and 100 bytes after them: no room record fits, so the
    // list fails before it makes any room.
    auto pFile = WriteBytes([](CArchive& ar) {
        ar << 1000;
        // The + binds tighter than <<, so this writes the ids 1 to 1000, each followed by a skip
        // flag of 0.
        for (int i = 0; i < 1000; ++i)
            ar << i + 1 << 0;
        // 25 integers of four bytes give the 100 bytes.
        for (int i = 0; i < 25; ++i)
            ar << 0;
    });
    CArchive ar(pFile.get(), 1);
    const LoadResult result = RoomList::m_Load(ar, pFloor, &pFloor->m_GetRooms(), &plan, CZORData::kCurrentFileVersion);
    EXPECT_FALSE(result.m_IsOK());
    EXPECT_EQ(result.m_strMessage, CString(L"RoomList: more rooms than the record holds"));
    // The code carries the count that the record claimed.
    EXPECT_EQ(result.m_nCode, 1000);
    EXPECT_EQ(pFloor->m_GetRoomCount(), 0);
}

TEST_F(RoomListFixture, RoomListFailedRoomSaveNamesTheRoom)
{
    CRoom* pRoom = NewRoom();
    pRoom->m_SetId(42);
    // The new room has no walls, so its save fails and the list's save fails with it.
    auto pFile = WriteBytes([&](CArchive& ar) { EXPECT_FALSE(RoomList::m_Save(&pFloor->m_GetRooms(), &plan, ar)); });
    EXPECT_EQ(plan.m_GetErrorPath().imp, L"Room(42)");
    CArchive ar(pFile.get(), 1);
    int count = 0, id = 0, skip = -1;
    // Count, id and skip flag go out before the room's own record, so they can be read although
    // the save failed.
    ar >> count >> id >> skip;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(skip, 0);
}

TEST_F(RoomListFixture, RoomListCheckDropsUnusableRoomsAndReportsEach)
{
    CRoom* pA = NewRoom();
    CRoom* pB = NewRoom();
    // The ids are taken before the check, because it drops both rooms and their pointers must not
    // be used after it.
    const int32_t idA = pA->m_GetId();
    const int32_t idB = pB->m_GetId();
    // Rooms without walls are unusable; neither is the main room.
    EXPECT_TRUE(RoomList::m_Check(&plan, &pFloor->m_GetRooms(), -1));
    EXPECT_EQ(pFloor->m_GetRoomCount(), 0);
    const auto& issues = plan.m_GetLoadIssues();
    ASSERT_EQ(issues.size(), 2u);
    for (const LoadResult& issue : issues)
        EXPECT_TRUE(issue.m_IsKnownIssue());
    EXPECT_EQ(issues[0].m_strMessage.imp, L"KnownLoadIssue-TestVarious-RoomDropped");
    EXPECT_EQ(issues[0].m_nCode, idA);
    EXPECT_EQ(issues[1].m_nCode, idB);
}

TEST_F(RoomListFixture, RoomListCheckFailsWhenTheMainRoomIsUnusable)
{
    CRoom* pMain = NewRoom();
    // The same lack of walls that merely drops another room is an error for the main room, which
    // also stays in the list.
    EXPECT_FALSE(RoomList::m_Check(&plan, &pFloor->m_GetRooms(), pMain->m_GetId()));
    EXPECT_EQ(plan.m_GetErrorPath().imp, L"KnownLoadIssue-TestVarious-MainRoomCorrupted");
    EXPECT_EQ(pFloor->m_GetRoomCount(), 1);
}

TEST_F(RoomListFixture, RoomListCheckPassesOverRepeatedIds)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    pFloor->m_CreateHouseSides(pFactory.get());
    pFloor->m_GetHouseSide(1)->m_SetId(pFloor->m_GetHouseSide(0)->m_GetId());
    EXPECT_TRUE(RoomList::m_Check(&plan, &pFloor->m_GetHouseSides(), 0));
    // Four sides with ids a, a, c, d give three checks: the repeated id is passed over, yet its
    // side stays.
    EXPECT_EQ(plan.m_nChecks, 3);
    EXPECT_EQ(pFloor->m_GetHouseSideCount(), 4);
    EXPECT_TRUE(plan.m_GetLoadIssues().empty());
}

TEST_F(RoomListFixture, RoomListOrderedBySortNumber)
{
    CRoom* pFirst = NewRoom();
    CRoom* pR1 = NewRoom();
    CRoom* pR2 = NewRoom();
    CRoom* pR3 = NewRoom();
    pR2->m_SetSortNumber(3);
    const std::vector<CRoom*> ordered = RoomList::m_GetOrdered(&pFloor->m_GetRooms(), true);
    EXPECT_EQ(ordered, (std::vector<CRoom*>{pFirst, pR2, pR3, pR1}));
    // The flag only moves the first room to the front. Without it the order is R2, R3, First, R1;
    // the other three keep their order.
    EXPECT_EQ(RoomList::m_GetOrdered(&pFloor->m_GetRooms(), false), (std::vector<CRoom*>{pR2, pR3, pFirst, pR1}));
    EXPECT_TRUE(RoomList::m_GetOrdered(&pFloor->m_GetHouseSides(), true).empty());
}

TEST_F(RoomListFixture, RoomListLookups)
{
    CRoom* pA = NewRoom();
    CRoom* pB = NewRoom();
    RoomList& list = pFloor->m_GetRooms();
    EXPECT_EQ(list.m_GetAt(-1), nullptr);
    // Index 2 equals the count, the first position past the end.
    EXPECT_EQ(list.m_GetAt(2), nullptr);
    EXPECT_EQ(list.m_GetAt(1), pB);
    EXPECT_EQ(list.m_FindById(pA->m_GetId()), pA);
    EXPECT_EQ(list.m_IndexOfId(pB->m_GetId()), 1);
    EXPECT_EQ(list.m_IndexOfId(-5), -1);
    EXPECT_EQ(pFloor->m_GetRoomIndex(pB), 1);
    EXPECT_EQ(pFloor->m_GetNextRoom(pA), pB);
    // Removing an unknown id changes nothing.
    list.m_RemoveById(-5);
    EXPECT_EQ(list.m_GetCount(), 2);
    EXPECT_EQ(pB->m_GetColour(), CRoom::m_PaletteColour(1));
}

// Positions read before a change never answer for the list after it.
TEST_F(RoomListFixture, RoomListPositionsFollowEveryChange)
{
    CRoom* pA = NewRoom();
    CRoom* pB = NewRoom();
    RoomList& list = pFloor->m_GetRooms();
    ASSERT_EQ(list.m_GetAt(0), pA);
    list.m_RemoveById(pA->m_GetId());
    // With pA gone, pB moves from position 1 to 0.
    EXPECT_EQ(list.m_GetAt(0), pB);
    EXPECT_EQ(list.m_GetAt(1), nullptr);
    CRoom* pC = NewRoom();
    EXPECT_EQ(list.m_GetAt(1), pC);
    list.m_Clear();
    EXPECT_EQ(list.m_GetAt(0), nullptr);
    CRoom* pD = NewRoom();
    EXPECT_EQ(list.m_GetAt(0), pD);
}

TEST(RoomListIds, CountersStartAboveLoadedIds)
{
    const int32_t next = PlanIds::m_PeekRoomId();
    PlanIds::m_RaiseRoomIdPast(next - 1);
    EXPECT_EQ(PlanIds::m_PeekRoomId(), next) << "a lower id leaves the counter";
    // Raising past next + 500 makes next + 501 the next id; taking it leaves next + 502.
    PlanIds::m_RaiseRoomIdPast(next + 500);
    EXPECT_EQ(PlanIds::m_TakeRoomId(), next + 501);
    EXPECT_EQ(PlanIds::m_PeekRoomId(), next + 502);

    const int32_t wall = PlanIds::m_PeekWallId();
    PlanIds::m_RaiseWallIdPast(wall + 9);
    EXPECT_EQ(PlanIds::m_TakeWallId(), wall + 10);
    EXPECT_GE(PlanIds::m_PeekLoadedWallId(), 100000);
}

TEST_F(RoomListFixture, RoomListCheckDropsARoomWithACornerFarOut)
{
    // A corner beyond 2^29 (537 km) leaves 32 bits in the room's sums; one
    // on the limit is kept.
    struct Case {
        int32_t nY;
        bool bKept;
    };
    const int32_t nLimit = 1 << 29;
    // The square covers nY to nY + 3000. From nLimit - 3000 it ends exactly on the limit, from
    // nLimit - 2999 one beyond it. On the negative side the start corner itself decides.
    const Case cases[] = {{nLimit - 3000, true}, {nLimit - 2999, false}, {-nLimit, true}, {-nLimit - 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nY);
        TestPlan fresh;
        CFloor* pFresh = fresh.m_AddFloor();
        CRoom* pRoom = pFresh->m_CreateRoom();
        // The square's far corner lies 3000 below its start.
        pRoom->m_MakeSquare(&fresh, &fresh.m_Mapping, CMPoint(0, c.nY), CMVector(3000, 0));
        // Read before the check, which may drop the room.
        const int32_t nId = pRoom->m_GetId();
        EXPECT_TRUE(RoomList::m_Check(&fresh, &pFresh->m_GetRooms(), -1));
        EXPECT_EQ(pFresh->m_GetRoomCount(), c.bKept ? 1 : 0);
        if (!c.bKept) {
            ASSERT_EQ(fresh.m_GetLoadIssues().size(), 1u);
            EXPECT_EQ(fresh.m_GetLoadIssues()[0].m_strMessage.imp, L"KnownLoadIssue-TestVarious-RoomDropped");
            EXPECT_EQ(fresh.m_GetLoadIssues()[0].m_nCode, nId);
        }
    }
}
