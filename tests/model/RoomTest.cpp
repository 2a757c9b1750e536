// Rooms: the "<RM>" record across its versions, round trips, damaged
// records, occupancy and the building-part counts.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "editing/WallEditor.h"
#include "model/WallItemCreator.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"
#include "model/ExtraWall.h"
#include "model/NormalWall.h"
#include "model/PlanIds.h"

#include <gtest/gtest.h>

#include <ios>
#include <memory>
#include <vector>

namespace {

// m_Save takes no version, so what it writes has to load under this one.
constexpr int kCurrentVersion = 2018042701;
// Written in the list of kinds ahead of the item records. The round trip compares bytes, so the
// item made for it must save the same number.
constexpr int kItemKind = 9;

// An item with no editor or drawing behind it. It is built without a room, and only its kind is
// set by the caller.
class Item : public CRoomItem {
public:
    explicit Item(int nKind)
        : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
        , m_nKind(nKind)
    {
    }
    int32_t m_GetItemKind() const override { return m_nKind; }
    bool m_IsHeating() const override { return false; }

private:
    int m_nKind;
};

// Answers null for classes other than Bath, so a record gets its item only through a kind that
// leads to that class.
class Creator : public Quorin::WallItemCreator {
public:
    // The records hold baths.
    std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall*, const ItemMakeArgs&) override
    {
        return cls == ItemClass::Bath ? std::make_unique<Item>(ItemKind::kBath) : nullptr;
    }
};

// Hands a Creator to both wall classes. Walls are the only holders of a Creator here, so an Item
// can come about only through a wall made by this factory.
class WallFactory : public testplan::TestFactory {
public:
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override
    {
        return new CNormalWall(pRoom, std::make_unique<Quorin::WallNormalEditor>(), std::make_unique<Creator>());
    }
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override
    {
        return new CExtraWall(pRoom, std::make_unique<Quorin::WallExtraEditor>(), std::make_unique<Creator>());
    }
    std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) override
    {
        // The last argument is the count of the floor's ordinary rooms, even when pList is the
        // list of house sides.
        return std::make_unique<CRoom>(pFloor, pList,
                                       std::make_unique<CRoomItemHyperRoomShape>(pFloor->m_GetData(), nullptr,
                                                                                 nullptr, nullptr),
                                       pFloor->m_GetRoomCount());
    }
};

class Plan : public testplan::TestPlan {
public:
    // The loader is given the plan and no factory, so this override is what makes loaded walls
    // carry a Creator.
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<WallFactory>(); }
};

using testplan::Bytes;

// What a hand-made room record holds.
struct Spec {
    // WriteRoom chooses the fields by this number and Fixture::m_Load passes the same one on, so
    // writer and reader agree on the layout.
    int nVersion = kCurrentVersion;
    int nId = 77;
    // The corners form a closed ring: wall i runs from corner i to the next, and the last wall
    // returns to corner 0.
    std::vector<CMPoint> corners = {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)};
    // Walls are numbered upwards from here, 501 to 504 for four corners.
    int nFirstWallId = 501;
    // Changes the stored count only. The wall records still follow the corners, except that -1
    // writes none.
    int nWallCount = -100; // -100: the corners' count
    // An index into the walls, not a wall id.
    int nMainWall = 2;
    // -999 writes an extra wall whose stored id is 0, which a plain 0 cannot ask for.
    int nExtraWallId = 0;  // 0: no extra wall; else its stored id
    // Names the anchor item by its stored id, so it has to equal nItemId to tie the two together.
    int nExtraAnchorId = -1;
    bool bItem = false;
    int nItemId = 901;
    // The stored id of the extra wall that the item belongs to, 650 in the round trip.
    int nItemAttach = -1;
    std::vector<int> extraKinds; // kinds listed without records after the item
    std::vector<int32_t> extraRecords; // written as they are after the item
    int nAreaCount = 0;
    int nCurrentArea = -1;
    // Packed as 256 + 16 * (heated + 1) + (habitable + 1). 289 is 256 + 32 + 1: heated 1,
    // habitable 0.
    int nOccupancy = 289;
    int nBuildingPart = 3;
    int nHollow = 0;
    // Written from version 2018042600 on; older records leave the reader to work out its own
    // value.
    unsigned int nSquareGroup = 2;
};

// Writes one chain wall as the given version laid it out. The limits rise from branch to branch,
// so each branch covers the versions just above the one before. Version 4906, for example, gets
// both tags, seven zeros after the id, the start and direction, and one closing zero, because it
// is past 4904 but not past 4913.
void WriteWall(CArchive& ar, int v, int nId, const CMPoint& ptStart, const CMVector& vDir)
{
    if (v >= 4004)
        ar << CString(L"<NW>");
    ar << nId;
    if (v <= 3100)
        ar << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    else if (v <= 3102)
        ar << 0 << 0 << 0 << 0;
    else if (v <= 4908)
        ar << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    else if (v <= 4915)
        ar << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    else if (v <= 4923)
        ar << 0 << 0 << 0 << 0 << 0;
    else {
        ar << 2500 << 1 << 0;
        if (v >= 4935)
            ar << 0;
    }
    if (v >= 4004)
        ar << CString(L"<WL>");
    // A wall stores its start and direction; its end is never written and has to be derived by the
    // reader.
    ar << ptStart.x << ptStart.y << vDir.x << vDir.y;
    if (v <= 4904)
        ar << 0;
    if (v >= 2018042701)
        ar << 1 << 0 << 0u;
    if (v <= 4913)
        ar << 0;
}

// The record of a plain item standing on the first wall.
void WriteItem(CArchive& ar, const Spec& s)
{
    // The kind is not part of this record, since WriteRoom has already written it in the list of
    // kinds.
    ar << CString(L"<RI>") << s.nItemId << 0 << 0 << 0 << 0;
    ar << CString() << CString(L"{M1}") << CString(L"Door");
    ar << 0;                         // sub-type
    ar << 0 << 1200 << -1 << 0 << -1 << -1; // area, wall pos, display depth, 0, gap length, gap start
    // The item names its wall by id. Using the first wall's id is what lets the tests expect wall
    // 0.
    ar << s.nFirstWallId << s.nItemAttach << 900 << 100;
    ar << 1200 << 0;                 // position
    // The last value must stay a double: an integer 0 would take fewer bytes and shift what
    // follows.
    ar << CString() << CString() << 0 << 0 << 0.0;
    ar << 0;                         // no display list
    ar << 0 << 0 << 0 << -1;         // height, mixer, draught proofing, openings
}

// Writes a room in the order the loader reads it: walls, current wall, extra wall, kinds, items,
// areas, then the fields that grew with the versions. Extra walls and items are written in one
// fixed form whatever the version, so specs that use them keep the current version.
void WriteRoom(CArchive& ar, const Spec& s)
{
    const int v = s.nVersion;
    if (v >= 4004)
        ar << CString(L"<RM>");
    ar << s.nId;
    const int n = static_cast<int>(s.corners.size());
    ar << (s.nWallCount == -100 ? n : s.nWallCount);
    // The remainder closes the ring. Without corners the body never runs, so there is no division
    // by zero.
    for (int i = 0; i < n && s.nWallCount != -1; ++i)
        WriteWall(ar, v, s.nFirstWallId + i, s.corners[static_cast<size_t>(i)],
                  s.corners[static_cast<size_t>((i + 1) % n)] - s.corners[static_cast<size_t>(i)]);
    ar << s.nMainWall;

    ar << (s.nExtraWallId != 0 ? 1 : 0);
    if (s.nExtraWallId != 0) {
        ar << CString(L"<XW>") << (s.nExtraWallId == -999 ? 0 : s.nExtraWallId) << 0;
        // Start (1000, 0) and direction (0, 600), in the same order as a chain wall's.
        ar << CString(L"<WL>") << 1000 << 0 << 0 << 600;
        ar << s.nExtraAnchorId;
    }

    // Counts kinds, not records, so extraKinds can announce an item for which nothing follows.
    const int nItems = (s.bItem ? 1 : 0) + static_cast<int>(s.extraKinds.size());
    ar << nItems;
    if (s.bItem)
        ar << kItemKind;
    // The kinds stand together ahead of the first item record, so the reader knows them before it
    // makes an item.
    for (int k : s.extraKinds)
        ar << k;
    if (s.bItem)
        WriteItem(ar, s);
    for (int32_t n : s.extraRecords)
        ar << n;

    ar << s.nAreaCount << s.nCurrentArea;
    if (v <= 4910)
        ar << 0;
    ar << 0; // external room
    if (v >= 4010) {
        ar << -1;
        if (v <= 4921)
            ar << 0;
    } else {
        ar << 0;
    }
    ar << 0xC8FFFFu << -1 << -1;
    // Nothing before 3104, two values up to 4900, one after that.
    if (v >= 3104) {
        if (v <= 4900)
            ar << 0;
        ar << 0; // cupboard
    }
    ar << 4242 << CString(L"{R1}") << CString(L"(user)Lounge") << CString();
    if (v >= 4008)
        ar << 0;
    if (v >= 4941)
        ar << CString(L"custom");
    // Records before 4006 end here, which is why the 4005 case expects no details text and a sort
    // number of 0.
    if (v < 4006)
        return;
    ar << CString(L"details") << CString(L"described") << CString(L"Lounge");
    if (v >= 4907)
        ar << 0 << 0 << 0 << 1 << 1;
    const struct {
        int nFrom;
        int nValue;
    } tail[] = {{4902, 5}, {4913, 1}, {4918, 0}, {4932, 0}, {4936, 1234}, {510301, s.nBuildingPart},
                {510305, -2400}, {510310, s.nOccupancy}};
    // The rows must stay in rising order, because the first one newer than v ends the whole
    // record. Version 4913 writes 5 and 1 and returns at the 4918 row. The 5 is read back as the
    // sort number, the -2400 as a ceiling height of 2400.
    for (const auto& t : tail) {
        if (v < t.nFrom)
            return;
        ar << t.nValue;
    }
    if (v < 510311)
        return;
    // From here to the end the current version writes five integers. The tests that look up the
    // occupancy count back over them, so a new field here moves their offset.
    ar << 3 << 4;
    if (v < 530000)
        return;
    ar << s.nHollow;
    if (v < 7010100)
        return;
    ar << 1;
    if (v < 2018042600)
        return;
    ar << s.nSquareGroup;
}

struct Fixture {
    Plan plan;
    // Initialised from plan, so it has to be declared after it.
    CFloor* pFloor = plan.m_AddFloor();

    // Adds an empty room, without walls, to the rooms or to the house sides. The list takes
    // ownership and the returned pointer is borrowed. Which list it joins decides whether the room
    // may go without walls.
    CRoom* m_NewRoom(bool bSide = false)
    {
        WallFactory factory;
        RoomList& list = bSide ? pFloor->m_GetHouseSides() : pFloor->m_GetRooms();
        return list.m_Append(factory.m_CreateHyperRoomShape(pFloor, &list));
    }
    // The caller owns the bytes, so a test can still ask the load archive how much was left
    // unread.
    LoadResult m_Load(CRoom* pRoom, const Spec& s, Bytes& bytes)
    {
        WriteRoom(*bytes.store, s);
        return pRoom->m_Load(bytes.Load(), &plan, s.nVersion);
    }
    int m_PartCount(int nPart) { return plan.m_GetBuildingPart(nPart)->m_GetRoomCount(); }
};

// Reads four bytes with the lowest first: 21 01 00 00 in hex gives 0x121, which is 289. Building
// the number unsigned keeps the shifts defined when the top bit is set. The caller must make sure
// that nPos + 4 stays within the bytes.
int32_t IntAt(const std::vector<unsigned char>& bytes, size_t nPos)
{
    uint32_t n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | bytes[nPos + static_cast<size_t>(i)];
    return static_cast<int32_t>(n);
}

TEST(RoomRecord, CurrentVersionRoundTripsByteForByte)
{
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Spec s;
    s.bItem = true;
    s.nExtraWallId = 650;
    // Wall and item name each other: the wall's anchor is item 901 and the item is attached to
    // wall 650. The wall comes first in the record, so its anchor can be found only once the items
    // are read.
    s.nExtraAnchorId = s.nItemId;
    s.nItemAttach = 650;
    Bytes in;
    WriteRoom(*in.store, s);
    const std::vector<unsigned char> original = in.Contents();
    const LoadResult result = pRoom->m_Load(in.Load(), &f.plan, kCurrentVersion);
    ASSERT_TRUE(result.m_IsOK()) << result.m_strMessage.imp.size();
    // Nothing left over shows that the reader took exactly the fields that were written.
    EXPECT_EQ(in.load->GetBytesAvailable(), 0);

    EXPECT_EQ(pRoom->m_GetId(), 77);
    ASSERT_EQ(pRoom->m_GetWallCount(), 4);
    EXPECT_EQ(pRoom->m_GetCurrentWall(), pRoom->m_GetWall(2));
    EXPECT_EQ(pRoom->m_GetWall(1)->m_GetNormalWall()->m_GetPrevWall(), pRoom->m_GetWall(0));
    // The chain is closed, so the last wall's next is the first.
    EXPECT_EQ(pRoom->m_GetWall(3)->m_GetNormalWall()->m_GetNextWall(), pRoom->m_GetWall(0));
    ASSERT_EQ(pRoom->m_GetItems().size(), 1u);
    ASSERT_EQ(pRoom->m_GetExtraWalls().size(), 1u);
    const CExtraWall* pExtra = pRoom->m_GetExtraWalls()[0]->m_GetExtraWall();
    EXPECT_EQ(pExtra->m_GetAnchor(), pRoom->m_GetItems()[0].get());
    EXPECT_EQ(pRoom->m_GetItems()[0]->m_GetWall(), pRoom->m_GetWall(0));
    EXPECT_EQ(pRoom->m_IsHeated(), 1);
    // The room's own height wins over the 2500 passed in.
    EXPECT_EQ(pRoom->m_GetCeilingHeight(2500), 2400);
    EXPECT_EQ(pRoom->m_GetSortNumber(), 5);
    EXPECT_EQ(pRoom->m_IsInSquareArea(), 2);
    EXPECT_EQ(pRoom->m_GetName(), CString(L"Lounge"));
    EXPECT_EQ(pRoom->m_GetBuildingPart(), 3);
    // The counts followed the room from part 0 to part 3.
    EXPECT_EQ(f.m_PartCount(3), 1);
    EXPECT_EQ(f.m_PartCount(0), 0);

    Bytes out;
    ASSERT_TRUE(pRoom->m_Save(*out.store));
    // Comparing whole records also catches fields that have no getter check above.
    EXPECT_EQ(out.Contents(), original);
}

TEST(RoomRecord, HouseSideHasNoWallsAndOtherRoomsNeedThem)
{
    Fixture f;
    CRoom* pSide = f.m_NewRoom(true);
    Spec s;
    s.corners.clear();
    // -1 for the current wall is accepted only from a side of the house; the damaged records below
    // show an ordinary room refused for it.
    s.nMainWall = -1;
    Bytes in;
    ASSERT_TRUE(f.m_Load(pSide, s, in).m_IsOK());
    EXPECT_EQ(pSide->m_GetCurrentWall(), nullptr);
    Bytes out;
    ASSERT_TRUE(pSide->m_Save(*out.store));
    CArchive& back = out.Load();
    CString strTag;
    int nId = 0;
    // The starting values differ from the expected ones, so a value that was never read cannot
    // pass.
    int nCount = -5;
    int nCurrent = 0;
    back >> strTag >> nId >> nCount >> nCurrent;
    EXPECT_EQ(strTag, CString(L"<RM>"));
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(nCurrent, -1);

    CRoom* pRoom = f.m_NewRoom();
    Bytes none;
    // An ordinary room without walls refuses to save.
    EXPECT_FALSE(pRoom->m_Save(*none.store));
}

TEST(RoomRecord, OlderVersionsReadTheirFields)
{
    struct Case {
        int nVersion;
        int nSort;
        int nSquareGroup;
        bool bNamed;
    };
    // The versions sit around layout changes: 4005 just before the names and details, 4906 and
    // 4907 on both sides of five added values, 510310 where the record ends with the occupancy.
    const Case cases[] = {{4005, 0, 1, false}, {4906, 5, 1, true},      {4907, 5, 1, true},
                          {510310, 5, 1, true}, {530000, 5, 0, true},   {7010100, 5, 0, true},
                          {kCurrentVersion, 5, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nVersion);
        Fixture f;
        CRoom* pRoom = f.m_NewRoom();
        Spec s;
        s.nVersion = c.nVersion;
        // 530000 and 7010100 hold this value but no square group, and with it set they read 0 for
        // the square area. Older records hold neither and read 1; the current version takes the
        // stored 2.
        s.nHollow = 1;
        Bytes in;
        LoadResult result;
        // A reader that expects a field this version lacks would run past the end, so a throw is
        // reported with the version.
        ASSERT_NO_THROW(result = f.m_Load(pRoom, s, in));
        ASSERT_TRUE(result.m_IsOK()) << c.nVersion;
        EXPECT_EQ(in.load->GetBytesAvailable(), 0) << c.nVersion;
        EXPECT_EQ(pRoom->m_GetSortNumber(), c.nSort) << c.nVersion;
        EXPECT_EQ(pRoom->m_IsInSquareArea(), c.nSquareGroup) << c.nVersion;
        EXPECT_EQ(pRoom->m_GetDetailsText().IsEmpty(), !c.bNamed) << c.nVersion;
        // Derived from the last wall's start and direction: (0, 3000) + (0, -3000).
        EXPECT_EQ(pRoom->m_GetWall(3)->m_GetEnd(), CMPoint(0, 0)) << c.nVersion;
    }
}

TEST(RoomRecord, OccupancyPacksHabitableAndHeated)
{
    // An older file holding 1 means habitable, heated automatic.
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Spec s;
    s.nVersion = 510310;
    s.nOccupancy = 1;
    Bytes in;
    ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
    EXPECT_EQ(pRoom->m_IsHabitable(), 1);
    // Automatic is held as -1, but the getter answers 0 or 1 for it, here 0.
    EXPECT_EQ(pRoom->m_IsHeated(), 0);

    struct Case {
        int nHabitable;
        int nHeated;
        int nOccupancy;
    };
    // By the packing, habitable 1 and heated -1 give 256 + 0 + 2 = 258, and 1 with 1 gives 256 +
    // 32 + 2 = 290.
    const Case cases[] = {{1, -1, 258}, {-1, -1, 256}, {0, 1, 289}, {1, 1, 290}};
    for (const Case& c : cases) {
        pRoom->m_SetHabitable(c.nHabitable);
        pRoom->m_SetHeated(c.nHeated);
        Bytes out;
        ASSERT_TRUE(pRoom->m_Save(*out.store));
        const std::vector<unsigned char> bytes = out.Contents();
        // Occupancy, two light counts, hollow, room in roof, square group.
        EXPECT_EQ(IntAt(bytes, bytes.size() - 24), c.nOccupancy);
    }
}

TEST(RoomRecord, AnOlderOccupancyTheRecordCannotCarryReadsAsNotSet)
{
    // The older form holds the habitable flag alone; what the four bits of
    // today's form cannot hold reads as not set (256), and what they can
    // hold is written as it was read.
    struct Case {
        int nStored;
        int nWritten;
    };
    // An older value n from -1 to 14 becomes 256 + n + 1, so 0 gives 257 and 14 gives 271, which
    // fills the four bits. Heated stays automatic and adds nothing. -2 and -65792 lie outside that
    // range and end as 256.
    const Case cases[] = {{-65792, 256}, {-2, 256}, {-1, 256}, {0, 257}, {14, 271}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nStored);
        Fixture f;
        CRoom* pRoom = f.m_NewRoom();
        Spec s;
        s.nVersion = 510310;
        s.nOccupancy = c.nStored;
        Bytes in;
        ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
        Bytes out;
        ASSERT_TRUE(pRoom->m_Save(*out.store));
        const std::vector<unsigned char> bytes = out.Contents();
        EXPECT_EQ(IntAt(bytes, bytes.size() - 24), c.nWritten);
        // Read back, the room writes the same bytes.
        CRoom* pAgain = f.m_NewRoom();
        // Loaded under the current version, so the packed form is read this time, not the older
        // one.
        ASSERT_TRUE(pAgain->m_Load(out.Load(), &f.plan, kCurrentVersion).m_IsOK());
        Bytes again;
        ASSERT_TRUE(pAgain->m_Save(*again.store));
        EXPECT_EQ(again.Contents(), bytes);
    }
}

TEST(RoomRecord, DamagedRecordsFailWithAMessage)
{
    struct Case {
        const wchar_t* pszName;
        void (*edit)(Spec&);
        const wchar_t* pszMessage;
        int nCode;
    };
    // The code is usually the offending number, such as index 4 or kind 5. The two current-area
    // cases expect -1 whatever index was stored.
    const Case cases[] = {
        {L"negative wall count", [](Spec& s) { s.nWallCount = -1; }, L"m_LoadWalls failed", -1},
        {L"no current wall", [](Spec& s) { s.nMainWall = -1; }, L"!m_IsSideOfHouse() && nMainWall < 0", -1},
        {L"current wall past the end", [](Spec& s) { s.nMainWall = 4; }, L"nMainWall out of bounds", 4},
        {L"room without walls", [](Spec& s) { s.corners.clear(); s.nMainWall = 0; }, L"nMainWall out of bounds", 0},
        {L"current area without areas", [](Spec& s) { s.nCurrentArea = 0; }, L"nCurrentNamedArea out of bounds",
         -1},
        {L"current area below -1", [](Spec& s) { s.nCurrentArea = -2; }, L"nCurrentNamedArea out of bounds", -1},
        {L"kind without an item", [](Spec& s) { s.extraKinds = {5}; }, L"Failed to create item", 5},
    };
    for (const Case& c : cases) {
        // A failed load may leave a room half read, so each case starts from a new plan.
        Fixture f;
        CRoom* pRoom = f.m_NewRoom();
        Spec s;
        c.edit(s);
        Bytes in;
        const LoadResult result = f.m_Load(pRoom, s, in);
        EXPECT_EQ(result.m_strMessage, CString(c.pszMessage)) << c.pszName;
        EXPECT_EQ(result.m_nCode, c.nCode) << c.pszName;
    }

    // A side of the house that holds items is a tolerated problem.
    Fixture f;
    CRoom* pSide = f.m_NewRoom(true);
    Spec s;
    s.corners.clear();
    s.nMainWall = -1;
    // The item names wall 501, which this record without corners does not hold.
    s.bItem = true;
    Bytes in;
    const LoadResult result = f.m_Load(pSide, s, in);
    EXPECT_EQ(result.m_strMessage, CString(L"KnownLoadIssue-TestVarious-SideOfHouseContainsItems"));
    EXPECT_TRUE(result.m_IsKnownIssue());
}

TEST(RoomRecord, EveryTruncationFailsWithoutCrashing)
{
    Spec s;
    s.bItem = true;
    s.nExtraWallId = 650;
    s.nExtraAnchorId = s.nItemId;
    Bytes full;
    WriteRoom(*full.store, s);
    const std::vector<unsigned char> bytes = full.Contents();
    // Cuts fall between whole values; a value cut inside its own bytes is the
    // stream's concern.
    for (size_t nCut = 0; nCut + 4 <= bytes.size(); nCut += 3) {
        Fixture f;
        CRoom* pRoom = f.m_NewRoom();
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned int>(nCut));
        CArchive ar(&file, 1);
        bool bFailed = false;
        // Both ways of failing count, a result that is not OK and a standard exception; anything
        // else thrown ends the test as a failure.
        try {
            bFailed = !pRoom->m_Load(ar, &f.plan, kCurrentVersion).m_IsOK();
        } catch (const std::exception&) {
            bFailed = true;
        }
        EXPECT_TRUE(bFailed) << nCut;
    }
}

TEST(RoomRecord, RetiredPatternItemsAreSkippedWholeAndACutOneRunsOutOfArchive)
{
    // A pattern item: its short header (kind 35, sub-type), then eleven
    // values (44 bytes) that make no item.
    std::vector<int32_t> pattern = {35, 0};
    // Thirteen integers in all. The eleven distinct values let the search below find the first by
    // its number, 7001.
    for (int32_t i = 0; i < 11; ++i)
        pattern.push_back(7001 + i);
    Spec s;
    s.bItem = true;
    // Raises the stored item count to two, while only the bath becomes an item.
    s.extraKinds = {35};
    s.extraRecords = pattern;
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Bytes in;
    ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
    ASSERT_EQ(pRoom->m_GetItems().size(), 1u) << "the pattern made no item";
    EXPECT_EQ(pRoom->m_GetName(), CString(L"Lounge")) << "what follows the pattern is read in its place";

    // Cut before its eleventh value.
    Bytes full;
    WriteRoom(*full.store, s);
    const std::vector<unsigned char> bytes = full.Contents();
    size_t nFirst = 0;
    // Goes byte by byte, because the strings ahead of the pattern leave its integers at no fixed
    // alignment.
    while (nFirst + 4 <= bytes.size() && IntAt(bytes, nFirst) != 7001)
        ++nFirst;
    // If the search finds nothing, nFirst + 4 has passed the end and the test stops here.
    ASSERT_LT(nFirst + 4, bytes.size());
    Fixture g;
    CRoom* pCut = g.m_NewRoom();
    CXMemFile file;
    // Forty bytes keep ten of the eleven values.
    file.m_SetContents(bytes.data(), static_cast<unsigned int>(nFirst + 40));
    CArchive ar(&file, 1);
    // The memory file reports reading past its end as the stream failure.
    EXPECT_THROW(pCut->m_Load(ar, &g.plan, kCurrentVersion), std::ios_base::failure);
}

TEST(RoomRecord, ExtraWallWithoutIdTakesAFreshOneAndSaves)
{
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Spec s;
    s.bItem = true;
    s.nExtraWallId = -999; // written as 0
    s.nExtraAnchorId = s.nItemId;
    s.nItemAttach = 0;
    // Peeked before the load, because the load takes this id.
    const int32_t nFresh = PlanIds::m_PeekLoadedWallId();
    Bytes in;
    ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
    const CWall* pExtra = pRoom->m_GetExtraWalls()[0].get();
    EXPECT_EQ(pExtra->m_GetId(), nFresh);
    // The item stored 0, the wall's old id, and has to follow the wall to its new one.
    EXPECT_EQ(pRoom->m_GetItems()[0]->m_GetAttachIndex(), nFresh);
    Bytes out;
    EXPECT_TRUE(pRoom->m_Save(*out.store));

    // An anchor id that matches no item leaves the wall without anchor.
    Fixture g;
    CRoom* pOther = g.m_NewRoom();
    Spec t;
    t.nExtraWallId = 651;
    // No item is written at all, so the id cannot match.
    t.nExtraAnchorId = 12345;
    Bytes in2;
    ASSERT_TRUE(g.m_Load(pOther, t, in2).m_IsOK());
    EXPECT_EQ(pOther->m_GetExtraWalls()[0]->m_GetExtraWall()->m_GetAnchor(), nullptr);
}

TEST(RoomRecord, ItemWithoutUsableIdTakesAFreshOneAndStaysTheAnchor)
{
    for (const int nStoredId : {0, -7}) {
        SCOPED_TRACE(nStoredId);
        Fixture f;
        CRoom* pRoom = f.m_NewRoom();
        Spec s;
        s.bItem = true;
        s.nItemId = nStoredId;
        s.nExtraWallId = 653;
        // The wall names the item by the unusable id, so the loader has to match the two by the
        // stored number even though the item gets a new one.
        s.nExtraAnchorId = nStoredId;
        Bytes in;
        ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
        const CRoomItem* pItem = pRoom->m_GetItems()[0].get();
        EXPECT_GT(pItem->m_GetID(), 0);
        EXPECT_EQ(pRoom->m_GetExtraWalls()[0]->m_GetExtraWall()->m_GetAnchor(), pItem);

        // The plan saves again, and the wall names its item by the new id.
        Bytes out;
        ASSERT_TRUE(pRoom->m_Save(*out.store));
        CRoom* pCopy = f.m_NewRoom();
        ASSERT_TRUE(pCopy->m_Load(out.Load(), &f.plan, kCurrentVersion).m_IsOK());
        // The fresh id is usable, so a second load keeps it.
        EXPECT_EQ(pCopy->m_GetItems()[0]->m_GetID(), pItem->m_GetID());
        EXPECT_EQ(pCopy->m_GetExtraWalls()[0]->m_GetExtraWall()->m_GetAnchor(), pCopy->m_GetItems()[0].get());
    }
}

TEST(RoomRecord, DeletingAWallDeletesTheItemsOnIt)
{
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Spec s;
    s.bItem = true;
    s.nExtraWallId = 652;
    s.nExtraAnchorId = s.nItemId;
    Bytes in;
    ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
    ASSERT_EQ(pRoom->m_GetItems().size(), 1u);
    // The item stands on wall 0, so clearing wall 1 must leave it.
    pRoom->m_RemoveWallItems(pRoom->m_GetWall(1));
    EXPECT_EQ(pRoom->m_GetItems().size(), 1u);
    pRoom->m_RemoveWallItems(pRoom->m_GetWall(0));
    EXPECT_TRUE(pRoom->m_GetItems().empty());
    // The extra wall the item had built no longer points at it; deleting
    // the room afterwards touches nothing that is gone.
    EXPECT_EQ(pRoom->m_GetExtraWalls()[0]->m_GetExtraWall()->m_GetAnchor(), nullptr);
}

} // namespace

// A room whose current wall was cleared must still save into a record that
// opens again: the loader refuses a room with walls and no current wall.
TEST(RoomRecord, RoomWithoutCurrentWallSavesLoadably)
{
    Fixture f;
    CRoom* pRoom = f.m_NewRoom();
    Spec s;
    Bytes in;
    ASSERT_TRUE(f.m_Load(pRoom, s, in).m_IsOK());
    pRoom->m_SetCurrentWall(nullptr);

    Bytes out;
    ASSERT_TRUE(pRoom->m_Save(*out.store));
    CRoom* pAgain = f.m_NewRoom();
    const LoadResult result = pAgain->m_Load(out.Load(), &f.plan, kCurrentVersion);
    ASSERT_TRUE(result.m_IsOK());
    // The record had wall 2 current, so wall 0 shows that the save fell back to the first wall and
    // did not bring back the old choice.
    EXPECT_EQ(pAgain->m_GetCurrentWall(), pAgain->m_GetWall(0));
}
