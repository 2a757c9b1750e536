// Whole plans written as the plan archive and read back: the bytes, the
// version gate, damaged archives, the floor checks after reading, the
// trailing sections and the entry points that load files, documents and
// undo snapshots.

#include "FuzzPlan.h"
#include "PlanBytes.h"
#include "model/TestPlan.h"

#include "documents/XmlDocument.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/Json.h"
#include "foundation/XFile.h"
#include "items/ItemIds.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/NamedArea.h"
#include "model/PlanIds.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace testplan;

namespace {

using Document = TestPlanOf<CZORData_Edit>;
using planbytes::Bytes;

// Two rectangles with a gap of 1000 between them, from x = 4000 to x = 5000, so both fit on one
// floor without touching.
const std::vector<CMPoint> kSquare = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
const std::vector<CMPoint> kOther = {{5000, 0}, {8000, 0}, {8000, 3000}, {5000, 3000}};

// The factory lives for this one call. The room returned lets a test reach its walls and its named
// area before the plan is saved.
CRoom* AddRoom(Document& plan, CFloor* pFloor, const std::vector<CMPoint>& corners)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    return AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), corners);
}

using planbytes::Load;
using planbytes::Save;

// A plan of two floors with two rooms on the ground floor and one above,
// and property texts, settings and trailing values that are not defaults.
void FillPlan(Document& plan)
{
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    AddRoom(plan, pGround, kSquare);
    AddRoom(plan, pGround, kOther);
    AddRoom(plan, pFirst, kSquare);
    // The upper floor is made current so that the choice has to come from the archive: the round
    // trip expects the current floor at index 1, not the first one.
    plan.m_SetCurrentFloor(pFirst);
    // The line break, the pound sign and the accented letter must come back unchanged, which a
    // text stored as plain ASCII could not manage.
    plan.m_SetAddress(CString(L"12 High Street\r\nFlat £5, Café"));
    plan.m_SetTown(CString(L"Bath"));
    plan.m_SetPostcode(CString(L"BA1 1AA"));
    plan.m_SetPrice(CString(L"250000"));
    plan.m_SetPropertyType(CString(L"Terraced"));
    plan.m_SetExternalRef(CString(L"REF-9"));
    // Eleven characters, on purpose above the limit of ten: a shorter serial reads back as
    // "(Unknown)" and the round trip would not find it again.
    plan.m_SetSerial(CString(L"SERIAL-0123"));
    plan.m_SetMetresOrFeet(15);
    plan.m_SetFPShowsMetres(0);
    plan.m_SetGreenDeal(1);
    plan.m_SetCompassDirection(1.25);
    plan.m_SetInternalWallThickness(110);
    plan.m_SetExternalWallThickness(290);
    plan.m_SetWebServiceId(CString(L"w-77"));
    plan.m_SetDocumentIdentifier(CString(L"g-88"));
    plan.m_AddAreaName(CString(L"Stables"));
    plan.m_SetWallConstruction(1, 4);
}

// Copies the four bytes instead of casting the pointer, as the offset need not be aligned for an
// int. The caller must make sure that four bytes follow the offset.
int32_t IntAt(const Bytes& bytes, size_t at)
{
    uint32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    return static_cast<int32_t>(n);
}

// Overwrites four bytes in place and in the machine's own byte order. The size stays the same, so
// offsets and iterators found earlier in the archive remain valid.
void PutInt(Bytes& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// Where the sentinel ends: the trailing sections follow it.
size_t AfterSentinel(const Bytes& bytes)
{
    const uint32_t sentinel = CZORData::kArchiveSentinel;
    unsigned char pattern[4];
    std::memcpy(pattern, &sentinel, 4);
    // The last match is taken, since the same four bytes could turn up by chance in the records
    // before the sentinel. The result points just behind it; a test that wants to damage the
    // sentinel itself goes back by 4.
    auto it = std::find_end(bytes.begin(), bytes.end(), pattern, pattern + 4);
    EXPECT_NE(it, bytes.end());
    return static_cast<size_t>(it - bytes.begin()) + 4;
}

// The archive up to its sentinel, followed by what the function writes.
Bytes WithTrailing(const Bytes& bytes, const std::function<void(CArchive&)>& write)
{
    Bytes out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(AfterSentinel(bytes)));
    CXMemFile file;
    {
        // The inner block ends the archive before the file's length is taken, so nothing it might
        // still hold back is missing from the tail.
        CArchive ar(&file, 0);
        write(ar);
    }
    Bytes tail(static_cast<size_t>(file.m_GetLength()));
    // Writing left the position at the end of the file, where a read would find nothing.
    file.m_SeekToBegin();
    // A writer that adds nothing is allowed and gives an archive that stops right at the sentinel.
    // An empty vector may have no storage to read into, so the read is skipped.
    if (!tail.empty())
        file.m_Read(tail.data(), static_cast<unsigned int>(tail.size()));
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

} // namespace

TEST(PlanArchive, BeginsWithTheMarkerTheVersionAndAnEmptyHeaderText)
{
    Document plan;
    FillPlan(plan);
    const Bytes bytes = Save(plan);
    // The checks below index the first 16 bytes directly, so a shorter archive has to stop the
    // test here.
    ASSERT_GT(bytes.size(), 16u);
    EXPECT_EQ(IntAt(bytes, 0), -1);
    EXPECT_EQ(IntAt(bytes, 4), 2018042701);
    EXPECT_EQ(IntAt(bytes, 8), 0);
    // The empty text in its wide form: the marker byte, the wide marker and
    // a zero length.
    const Bytes header(bytes.begin() + 12, bytes.begin() + 16);
    // The wide marker is the 16-bit value 0xFFFE stored low byte first, hence FE before FF. With
    // the byte before it and the one-byte length, an empty text takes four bytes, which is also
    // the distance other tests step over to reach a text's characters.
    EXPECT_EQ(header, (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
    EXPECT_EQ(plan.m_GetFileVersion(), 2018042701);
}

// The units are one int of the header, 14 (metres) or 15 (feet). A file
// holding any other value is read as metres and written back as 14: the
// plan's bytes with that value read and saved are the bytes of the same
// plan in metres.
TEST(PlanArchive, AUnitsValueOtherThanFeetIsReadAsMetresAndWrittenAs14)
{
    Document plan;
    FillPlan(plan);
    plan.m_SetMetresOrFeet(14);
    const Bytes metres = Save(plan);
    plan.m_SetMetresOrFeet(15);
    const Bytes feet = Save(plan);
    ASSERT_EQ(metres.size(), feet.size());
    // The offset of the units is found by comparing two saves that differ in nothing else. The low
    // byte of an int comes first, so the first difference, 14 against 15, is also where the int
    // starts. The next two checks confirm that no other byte differs and that the int read there
    // is 14.
    const auto diff = std::mismatch(metres.begin(), metres.end(), feet.begin());
    ASSERT_NE(diff.first, metres.end());
    const size_t at = static_cast<size_t>(diff.first - metres.begin());
    ASSERT_TRUE(std::equal(diff.first + 1, metres.end(), diff.second + 1)) << "the units are one byte apart";
    ASSERT_EQ(IntAt(metres, at), 14);

    // The odd values test the comparison itself. 0x10F is 271 and has 15 as its low byte, so it
    // would pass for feet if one byte were looked at; -15 would if the sign were dropped. Both
    // must be read as metres.
    const struct {
        int32_t nStored;
        bool bMetric;
    } cases[] = {{14, true}, {15, false}, {0, true}, {99, true}, {-15, true}, {0x10F, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStored);
        Bytes stored = metres;
        PutInt(stored, at, c.nStored);
        Document loaded;
        ASSERT_EQ(Load(loaded, stored).imp, L"");
        EXPECT_EQ(loaded.m_IsMetric(), c.bMetric);
        EXPECT_EQ(loaded.m_GetMetresOrFeet(), c.bMetric ? 14 : 15);
        EXPECT_TRUE(Save(loaded) == (c.bMetric ? metres : feet));
    }
}

TEST(PlanArchive, RoundTripKeepsThePlanAndSavesTheSameBytesAgain)
{
    Document plan;
    FillPlan(plan);
    const Bytes first = Save(plan);

    Document loaded;
    // The archive holds an empty header text, so this one must be gone after the load.
    loaded.m_SetHeaderText(CString(L"leftover"));
    // The path supplies the plan's name: the folder and the last extension go, the dot inside
    // "my.house" stays.
    ASSERT_EQ(Load(loaded, first, false, CString(L"C:\\plans\\my.house.zorxml")).imp, L"");
    EXPECT_EQ(loaded.m_GetAddress().imp, L"12 High Street\r\nFlat £5, Café");
    EXPECT_EQ(loaded.m_GetTown().imp, L"Bath");
    EXPECT_EQ(loaded.m_GetPostcode().imp, L"BA1 1AA");
    EXPECT_EQ(loaded.m_GetPrice().imp, L"250000");
    EXPECT_EQ(loaded.m_GetPropertyType().imp, L"Terraced");
    EXPECT_EQ(loaded.m_GetExternalRef().imp, L"REF-9");
    EXPECT_EQ(loaded.m_GetSerial().imp, L"SERIAL-0123");
    EXPECT_EQ(loaded.m_GetHeaderText().imp, L"");
    EXPECT_EQ(loaded.m_GetSavedByVersion().imp, L"7.6.1 (build 21082)");
    EXPECT_EQ(loaded.m_GetMetresOrFeet(), 15);
    EXPECT_EQ(loaded.m_GetFPShowsMetres(), 0);
    EXPECT_EQ(loaded.m_GetGreenDeal(), 1);
    EXPECT_DOUBLE_EQ(loaded.m_GetCompassDirection(), 1.25);
    EXPECT_EQ(loaded.m_GetInternalWallThickness(), 110);
    EXPECT_EQ(loaded.m_GetExternalWallThickness(), 290);
    EXPECT_EQ(loaded.m_GetWebServiceId().imp, L"w-77");
    EXPECT_EQ(loaded.m_GetDocumentIdentifier().imp, L"g-88");
    // A name the user added is read at index 7, and "Stables" is the one such name in this plan.
    EXPECT_EQ(loaded.m_GetAreaName(7).imp, L"Stables");
    EXPECT_EQ(loaded.m_GetWallConstruction(1), plan.m_GetWallConstruction(1));
    ASSERT_EQ(loaded.m_GetFloorCount(), 2);
    EXPECT_EQ(loaded.m_GetFloor(0)->m_GetRoomCount(), 2);
    EXPECT_EQ(loaded.m_GetFloor(1)->m_GetRoomCount(), 1);
    EXPECT_EQ(loaded.m_GetCurrentFloor(), loaded.m_GetFloor(1));
    EXPECT_EQ(loaded.m_GetFileName().imp, L"my.house");
    EXPECT_TRUE(loaded.m_IsDocumentOpen());

    // Every record, the area labels' ids too, is written again byte for byte.
    EXPECT_EQ(Save(loaded), first);
}

TEST(PlanArchive, ARoomWrittenWithoutAnAreaKeepsTheTrailingValuesInStep)
{
    // A room without a named area is given one when read; the archive holds
    // no title size for it, so the values after the sizes stay in place.
    Document plan;
    CFloor* pFloor = plan.m_AddFloor();
    AddRoomWithCorners(pFloor, kSquare);
    AddRoom(plan, pFloor, kOther);
    plan.m_SetCurrentFloor(pFloor);
    // These two values are stored behind the title sizes. If the reader took one size too many or
    // too few, it would start reading them at the wrong place and they would not come back as
    // written.
    plan.m_SetReservedText(CString(L"kept"));
    plan.m_AddAreaName(CString(L"Stables"));
    Document loaded;
    ASSERT_EQ(Load(loaded, Save(plan), false, CString(L"p.zorxml")).imp, L"");
    EXPECT_EQ(loaded.m_GetReservedText().imp, L"kept");
    EXPECT_EQ(loaded.m_GetAreaName(7).imp, L"Stables");
    for (CRoom* pRoom : loaded.m_GetFloor(0)->m_GetRooms().m_GetRooms())
        for (int i = 0; i < pRoom->m_GetNamedAreaCount(); ++i)
            EXPECT_EQ(pRoom->m_GetNamedArea(i)->m_GetTitleItem()->m_GetTextSize(), 0);
}

TEST(PlanArchive, ARoomTheReadDropsLeavesTheOtherRoomsTitleSizesAndTheTrailingValues)
{
    // Three rooms, the middle one with its corners on one line: the read's
    // room check drops it. The title sizes after the sentinel are stored
    // for the rooms as written, the dropped one's among them.
    Document plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pFirst = AddRoom(plan, pFloor, kSquare);
    CRoom* pFlat = AddRoom(plan, pFloor, {{10000, 0}, {10000, 500}, {10000, 2000}});
    CRoom* pLast = AddRoom(plan, pFloor, kOther);
    // Makes sure the flat room does write a size. Without an area it would store none, and the
    // test would not show that the reader steps over it.
    ASSERT_EQ(pFlat->m_GetNamedAreaCount(), 1);
    pFirst->m_GetNamedArea(0)->m_GetTitleItem()->m_SetTextSize(150);
    pFlat->m_GetNamedArea(0)->m_GetTitleItem()->m_SetTextSize(999);
    pLast->m_GetNamedArea(0)->m_GetTitleItem()->m_SetTextSize(170);
    plan.m_SetCurrentFloor(pFloor);
    plan.m_SetReservedText(CString(L"kept"));
    plan.m_AddAreaName(CString(L"Stables"));

    Document loaded;
    ASSERT_EQ(Load(loaded, Save(plan), false, CString(L"p.zorxml")).imp, L"");
    const std::vector<LoadResult>& issues = loaded.m_GetLoadIssues();
    // Dropping a room is not a failure: the load returns an empty message and the fact is kept
    // among the load issues.
    EXPECT_TRUE(std::any_of(issues.begin(), issues.end(), [](const LoadResult& issue) {
        return issue.m_strMessage == CString(L"KnownLoadIssue-TestVarious-RoomDropped");
    }));
    CFloor* pRead = loaded.m_GetFloor(0);
    ASSERT_EQ(pRead->m_GetRoomCount(), 2);
    EXPECT_EQ(pRead->m_GetRoom(0)->m_GetNamedArea(0)->m_GetTitleItem()->m_GetTextSize(), 150);
    // The stored sizes are 150, 999 and 170, while two rooms are left. Handing the sizes out by
    // position among the remaining rooms would give this one 999; it gets 170 because the dropped
    // room's size is used up with that room.
    EXPECT_EQ(pRead->m_GetRoom(1)->m_GetNamedArea(0)->m_GetTitleItem()->m_GetTextSize(), 170);
    EXPECT_EQ(loaded.m_GetReservedText().imp, L"kept");
    EXPECT_EQ(loaded.m_GetAreaName(7).imp, L"Stables");
}

TEST(PlanArchive, LoadedRoomsWorkOutTheirWallsAgain)
{
    // Two rooms 100 apart: the walls between them are inner walls. The
    // load's first pass takes counted rooms only; an external room or one
    // of the building's fourth part is worked out by the second, first in
    // the list or second.
    struct Case {
        const char* pszWhat;
        int nUncounted; // -1: none; else the room made uncounted
        bool bExternal; // external room, else building part 4
    };
    // In the last four cases one room is uncounted, by either route and in either place, so
    // neither the order of the rooms nor the reason for leaving one out of the first pass may
    // change the result.
    for (const Case& c : {Case{"both counted", -1, false}, Case{"external first", 0, true},
                          Case{"external second", 1, true}, Case{"part 4 first", 0, false},
                          Case{"part 4 second", 1, false}}) {
        SCOPED_TRACE(c.pszWhat);
        Document plan;
        CFloor* pFloor = plan.m_AddFloor();
        AddRoom(plan, pFloor, kSquare);
        // This room starts at x = 4100 and the square ends at x = 4000. Wall 1 of the first room
        // therefore faces wall 3 of the second, and the thickness expected for both is the gap,
        // 100.
        AddRoom(plan, pFloor, {{4100, 0}, {8100, 0}, {8100, 3000}, {4100, 3000}});
        if (c.nUncounted >= 0) {
            CRoom* pRoom = pFloor->m_GetRoom(c.nUncounted);
            if (c.bExternal)
                pRoom->m_SetExternalRoom(true);
            else
                pRoom->m_SetBuildingPart(4);
            ASSERT_FALSE(pRoom->m_IsCountedRoom());
        }
        // Runs after the flags are set, so the walls belong to the plan as it will be saved.
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        // Confirms that the walls had found each other before the save; otherwise the checks on
        // the loaded plan would say nothing about the load.
        ASSERT_NE(ChainWall(pFloor->m_GetRoom(0), 1)->m_GetSection(0)->m_GetAdjoiningWall(), nullptr);

        // The record keeps each room's shape hash but not its sections: a
        // load that took the rooms as unchanged left every wall an outside
        // wall.
        Document loaded;
        const Bytes saved = Save(plan);
        ASSERT_EQ(Load(loaded, saved).imp, L"");
        CRoom* pFirst = loaded.m_GetFloor(0)->m_GetRoom(0);
        CRoom* pSecond = loaded.m_GetFloor(0)->m_GetRoom(1);
        CNormalWall* pShared = ChainWall(pFirst, 1);
        ASSERT_EQ(pShared->m_GetSectionCount(), 1);
        // The link has to hold from both sides: each wall's one section names the other room's
        // wall, and both walls come out 100 thick.
        EXPECT_EQ(pShared->m_GetSection(0)->m_GetAdjoiningWall(), pSecond->m_GetWall(3));
        EXPECT_EQ(pShared->m_GetThickness(), 100);
        CNormalWall* pOther = ChainWall(pSecond, 3);
        ASSERT_EQ(pOther->m_GetSectionCount(), 1);
        EXPECT_EQ(pOther->m_GetSection(0)->m_GetAdjoiningWall(), pFirst->m_GetWall(1));
        EXPECT_EQ(pOther->m_GetThickness(), 100);
        const Bytes readBack = Save(loaded);
        Document again;
        ASSERT_EQ(Load(again, readBack).imp, L"");
        EXPECT_EQ(Save(again), readBack) << "a plan read back reads back as it is";
    }
}

TEST(PlanArchive, SerialTextsShorterThanTenCharactersAreUnknown)
{
    // Nine and ten characters stand on either side of the limit: the first serial is replaced, the
    // second is kept as it is.
    for (const auto& [serial, expected] : {std::pair{L"123456789", L"(Unknown)"}, {L"1234567890", L"1234567890"}}) {
        Document plan;
        FillPlan(plan);
        plan.m_SetSerial(CString(serial));
        Document loaded;
        ASSERT_EQ(Load(loaded, Save(plan)).imp, L"");
        EXPECT_EQ(loaded.m_GetSerial().imp, expected);
    }
}

TEST(PlanArchive, VersionGate)
{
    Document plan;
    FillPlan(plan);
    const Bytes good = Save(plan);
    // The case table keeps pointers into this text, so it has to stay alive for as long as the
    // table is used.
    const CString earlier(L"This file was created using an earlier version of Quorin, and cannot be opened.");
    struct Case {
        int32_t version;
        const wchar_t* result;
    };
    const Case cases[] = {
        {4099, earlier.imp.c_str()},
        {1, earlier.imp.c_str()},
        {2018042702, L"This file was created using a later version of Quorin (7.6.1 (build 21082)), and cannot be "
                     L"opened."},
        {2018042701, L""},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        // The version is the second int of the archive, at offset 4. Changing it alone leaves the
        // rest readable, so the outcome depends on the gate: 2018042702, one above the version
        // written, is refused with a message quoting the writer's version text, and 2018042701
        // loads.
        PutInt(bytes, 4, c.version);
        Document loaded;
        EXPECT_EQ(Load(loaded, bytes).imp, c.result) << c.version;
    }
}

TEST(PlanArchive, DamagedArchivesFailAndLeaveANewPlan)
{
    Document plan;
    FillPlan(plan);
    const Bytes good = Save(plan);
    // The address starts after the writer's version text; cut inside it.
    const CString version(L"7.6.1 (build 21082)");
    size_t afterVersion = 0;
    // Looks for "7.6" in wide characters, which stand two bytes apart, hence the steps to i + 2
    // and i + 4. The whole version text has 19 characters, so the position kept is 38 bytes
    // further on.
    for (size_t i = 0; i + 2 < good.size(); ++i)
        if (good[i] == '7' && good[i + 2] == '.' && good[i + 4] == '6') {
            afterVersion = i + static_cast<size_t>(version.GetLength()) * 2;
            break;
        }
    ASSERT_GT(afterVersion, 0u);

    {
        Document loaded;
        // Ten bytes into the address is past its four bytes of marker and length and three
        // characters, "12 ". The length promises more text than the archive still has.
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(afterVersion + 10));
        EXPECT_EQ(Load(loaded, cut).imp, L"Load failed.");
        EXPECT_EQ(loaded.m_GetErrorPath().imp, L"KnownLoadIssue-StartStrings-EOF");
        // The part that was read must not show through: the document ends up with no address and
        // with one floor that has no rooms.
        EXPECT_EQ(loaded.m_GetAddress().imp, L"");
        EXPECT_EQ(loaded.m_GetFloorCount(), 1);
        EXPECT_EQ(loaded.m_GetFloor(0)->m_GetRoomCount(), 0);
        // The editable document leaves the user a fresh plan, open.
        EXPECT_TRUE(loaded.m_IsDocumentOpen());
    }
    {
        // Cut in the middle of the floor records: the room list reports where.
        Document loaded;
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
        EXPECT_EQ(Load(loaded, cut).imp, L"Load failed.");
        // Find returns 0 when the text begins with the prefix. What follows the prefix, the exact
        // place, is left open.
        EXPECT_EQ(loaded.m_GetErrorPath().Find(CString(L"RoomList::m_Load: ")), 0) << loaded.m_GetErrorPath().imp;
        EXPECT_EQ(loaded.m_GetAddress().imp, L"");
        EXPECT_EQ(loaded.m_GetFloorCount(), 1);
        EXPECT_EQ(loaded.m_GetFloor(0)->m_GetRoomCount(), 0);
    }
    {
        Document loaded;
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
        // Silent: nothing shown, but the caller learns the reason.
        EXPECT_EQ(Load(loaded, cut, true).imp, L"Load failed.");
        // A silent load returns the same reason as a loud one but leaves no message behind,
        // neither showing nor stored. The plan is still replaced by an empty one.
        EXPECT_FALSE(loaded.m_IsMessageShowing());
        EXPECT_EQ(loaded.m_GetLastLoadMessage().imp, L"");
        EXPECT_EQ(loaded.m_GetAddress().imp, L"");
        EXPECT_EQ(loaded.m_GetFloorCount(), 1);
    }
    {
        Bytes bytes = good;
        // Overwrites the sentinel, the four bytes before the trailing sections. All records ahead
        // of it are intact, yet the load is refused and the town it had read is not kept.
        PutInt(bytes, AfterSentinel(bytes) - 4, 12345);
        Document loaded;
        EXPECT_EQ(Load(loaded, bytes).imp, L"Checksum error during load - cannot open file.");
        EXPECT_EQ(loaded.m_GetTown().imp, L"");
    }
}

TEST(PlanArchive, AHugeFloorCountFailsWithoutAllocating)
{
    Document plan;
    FillPlan(plan);
    Bytes bytes = Save(plan);
    // The floor count is the int right before the first floor's "<FL>".
    const unsigned char marker[] = {'<', 0, 'F', 0, 'L', 0, '>', 0};
    auto it = std::search(bytes.begin(), bytes.end(), marker, marker + 8);
    ASSERT_NE(it, bytes.end());
    // The search lands on the first character of the wide "<FL>". Four bytes back is the start of
    // that text with its marker and length, and another four back is the count.
    const size_t countAt = static_cast<size_t>(it - bytes.begin()) - 4 - 4;
    // Finding the 2 floors of the plan proves that the offset is right before anything is
    // overwritten.
    ASSERT_EQ(IntAt(bytes, countAt), 2);
    // About 2.1 billion floors, far more than the file can hold. A reader that made room for them
    // before reading would run out of memory instead of returning an error.
    PutInt(bytes, countAt, 0x7FFFFFF0);
    Document loaded;
    EXPECT_EQ(Load(loaded, bytes).imp, L"An unknown archive error occurred.");
    EXPECT_EQ(loaded.m_GetFloorCount(), 1);
}

TEST(PlanArchive, EmptyFloorsAwayFromTheEndsAreDropped)
{
    struct Case {
        int below;  // empty floors below the main floor
        int above;  // empty floors above it
        bool other; // a further floor with a room on top
        int expectedFloors;
        int expectedMainIndex;
    };
    const Case cases[] = {
        {2, 2, false, 3, 1}, // [empty, empty, main, empty, empty] -> [empty, main, empty]
        {0, 1, true, 2, 0},  // [main, empty, other] -> [main, other]
    };
    for (const Case& c : cases) {
        Document plan;
        CFloor* pMain = plan.m_AddFloor();
        AddRoom(plan, pMain, kSquare);
        // Each pass puts an empty floor under the lowest one. In the first case the main floor
        // moves up to index 2 of five; after the load one empty floor is left at each end, so
        // three remain and the main floor is at index 1.
        for (int i = 0; i < c.below; ++i)
            plan.m_InsertFloor(plan.m_GetFloor(0), true);
        for (int i = 0; i < c.above; ++i)
            plan.m_AddFloor();
        if (c.other)
            AddRoom(plan, plan.m_AddFloor(), kSquare);
        plan.m_SetCurrentFloor(pMain);
        Document loaded;
        ASSERT_EQ(Load(loaded, Save(plan)).imp, L"") << loaded.m_GetErrorPath().imp << " " << c.below;
        ASSERT_EQ(loaded.m_GetFloorCount(), c.expectedFloors);
        EXPECT_EQ(loaded.m_GetMainFloor(), loaded.m_GetFloor(c.expectedMainIndex));
        // The top floor tells the two cases apart: an empty one is kept at the end of the
        // building, while in the second case the floor with the room must have moved down into the
        // gap.
        EXPECT_EQ(loaded.m_GetFloor(c.expectedFloors - 1)->m_GetRoomCount(), c.other ? 1 : 0);
    }
}

TEST(PlanArchive, DuplicateWallIdsAcrossFloorsAreRenumberedLaterOnes)
{
    Document plan;
    FillPlan(plan);
    CWall* pGroundWall = plan.m_GetFloor(0)->m_GetRoom(0)->m_GetWall(0);
    CWall* pFirstWall = plan.m_GetFloor(1)->m_GetRoom(0)->m_GetWall(0);
    // The ground floor is read first, so its wall keeps the shared id and the wall upstairs must
    // get a new one. The two rooms are given one id in the same way below.
    pFirstWall->m_SetId(pGroundWall->m_GetId());
    const int32_t nShared = pGroundWall->m_GetId();
    plan.m_GetFloor(1)->m_GetRoom(0)->m_SetId(plan.m_GetFloor(0)->m_GetRoom(0)->m_GetId());

    Document loaded;
    ASSERT_EQ(Load(loaded, Save(plan)).imp, L"");
    CRoom* pGround = loaded.m_GetFloor(0)->m_GetRoom(0);
    CRoom* pFirst = loaded.m_GetFloor(1)->m_GetRoom(0);
    EXPECT_EQ(pGround->m_GetWall(0)->m_GetId(), nShared);
    EXPECT_NE(pFirst->m_GetWall(0)->m_GetId(), nShared);
    EXPECT_NE(pFirst->m_GetId(), pGround->m_GetId());
    EXPECT_EQ(loaded.m_FindDuplicateWalls(), nullptr);
    EXPECT_EQ(loaded.m_FindDuplicateRooms(), nullptr);
}

TEST(PlanArchive, OptionsTextAndItsJsonPart)
{
    Document plan;
    FillPlan(plan);
    plan.m_SetLargestSizeFirst(0);
    const Bytes good = Save(plan);
    // The options are parts separated by semicolons, each a key and a value, with a JSON object
    // after the //JSON// mark. The unknown key "other" and the part "bare", which has no value,
    // must not stop the read. Nor must the floor entries: the plan has floors 0 and 1, so the
    // indexes 7 and -1 match none.
    const Bytes bytes = WithTrailing(good, [](CArchive& ar) {
        ar << CString(L"other=1;wuvo=W2;guid=G2;bare//JSON//"
                      L"{\"greendeal\":\"0\",\"largestsizefirst\":\"0\",\"floors\":[{\"index\":\"7\"},{\"index\":\"-1\"}]}");
    });
    Document loaded;
    ASSERT_EQ(Load(loaded, bytes).imp, L"");
    EXPECT_EQ(loaded.m_GetWebServiceId().imp, L"W2");
    EXPECT_EQ(loaded.m_GetDocumentIdentifier().imp, L"G2");
    EXPECT_EQ(loaded.m_GetGreenDeal(), 0);
    EXPECT_EQ(loaded.m_GetLargestSizeFirst(), 0);
    // Nothing follows the options text: the rest keeps a new plan's values.
    EXPECT_EQ(loaded.m_GetInternalWallThickness(), 100);
    EXPECT_EQ(loaded.m_GetCustomAreaNames().size(), 0u);

    // The plan was saved with this setting at 0, so the 1 read back can have come from the JSON
    // part alone.
    const Bytes largest = WithTrailing(good, [](CArchive& ar) { ar << CString(L"wuvo=//JSON//{\"largestsizefirst\":\"1\"}"); });
    Document loaded2;
    ASSERT_EQ(Load(loaded2, largest).imp, L"");
    EXPECT_EQ(loaded2.m_GetLargestSizeFirst(), 1);
}

TEST(PlanArchive, AnOptionsBlockOfBracketsIsReadWithinItsBoundAndLeftUnreadBeyond)
{
    Document plan;
    FillPlan(plan);
    plan.m_SetLargestSizeFirst(0);
    const Bytes good = Save(plan);
    // Loads the plan with the given JSON and returns the setting, which works as a signal: 1 means
    // the JSON was read, 0 that the saved value stayed. The load must succeed and the id in front
    // of the JSON must be read in both cases.
    const auto opened = [&](const std::wstring& json) {
        Document loaded;
        const Bytes bytes = WithTrailing(good, [&](CArchive& ar) { ar << CString(L"wuvo=W3//JSON//" + json); });
        EXPECT_EQ(Load(loaded, bytes).imp, L"");
        EXPECT_EQ(loaded.m_GetWebServiceId().imp, L"W3");
        return loaded.m_GetLargestSizeFirst();
    };
    // Each pair adds two characters: 32 * 1024 pairs make 65,536 characters, and eight times as
    // many make 524,288.
    const auto block = [](int nPairs) {
        std::wstring pairs;
        for (int i = 0; i < nPairs; ++i)
            pairs += L"[]";
        return L"{\"largestsizefirst\":\"1\",\"pad\":[" + pairs + L"]}";
    };
    // Within the bound the block is read, however many brackets it holds,
    // with work in proportion to its length.
    EXPECT_EQ(opened(block(32 * 1024)), 1);
    // The parser adds up its steps in these counters, so the test measures work rather than time
    // and does not depend on the speed of the machine.
    size_t work[2] = {0, 0};
    const int pairs[2] = {8 * 1024, 32 * 1024};
    for (int i = 0; i < 2; ++i) {
        auto root = std::make_unique<CJsonNode>();
        ParseJsonText(root, CString(block(pairs[i])), work[i]);
    }
    // The second text is about four times as long as the first. Work in step with the length gives
    // a ratio near 4, and 5 leaves some room; work growing with the square of the length would
    // give about 16.
    EXPECT_LE(work[1], 5 * work[0]) << work[0] << " then " << work[1];
    // Half a megabyte of pairs is far beyond any real block: left unread.
    EXPECT_EQ(opened(block(8 * 32 * 1024)), 0);
}

TEST(PlanArchive, DefaultThicknessesOutsideTheSettersRangeAreClamped)
{
    Document plan;
    FillPlan(plan);
    const Bytes good = Save(plan);
    struct Case {
        int32_t nInternal, nExternal, nExpectInternal, nExpectExternal;
    };
    // The range is 50 to 1000 for both values. The first two cases push each value past each end,
    // as INT32_MAX becomes 1000 and 0 becomes 50; the third, 120 and 300, must pass unchanged.
    for (const Case& c : {Case{INT32_MAX, INT32_MIN, 1000, 50}, Case{0, 1001, 50, 1000}, Case{120, 300, 120, 300}}) {
        // The empty options text has to come first, because the thicknesses are read after it and
        // would otherwise be taken for the start of a text.
        const Bytes bytes = WithTrailing(good, [&](CArchive& ar) { ar << CString(L"") << c.nInternal << c.nExternal; });
        Document loaded;
        ASSERT_EQ(Load(loaded, bytes).imp, L"");
        EXPECT_EQ(loaded.m_GetInternalWallThickness(), c.nExpectInternal) << c.nInternal;
        EXPECT_EQ(loaded.m_GetExternalWallThickness(), c.nExpectExternal) << c.nExternal;
    }
}

TEST(PlanArchive, APlanHoldingAnExternalRoomMarkerReadsBack)
{
    fuzzplan::Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = pFloor->m_AddNewRoom();
    pRoom->m_MakeSquare(&plan, &plan.m_Mapping, CMPoint(0, 0), CMVector(3000, 0));
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    std::unique_ptr<CRoomItem> pMarker = pFactory->m_CreateRoomItemOrExternal(
        ItemKind::kExternalRoom, 0, CString(), pRoom, pRoom->m_GetWall(0), CMPoint(1500, 0));
    ASSERT_NE(pMarker, nullptr);
    pRoom->m_AppendItem(std::move(pMarker));
    const Bytes first = Save(plan);

    fuzzplan::Plan loaded;
    ASSERT_EQ(Load(loaded, first).imp, L"");
    const CRoom* pRead = loaded.m_GetFloor(0)->m_GetRoom(0);
    ASSERT_EQ(pRead->m_GetItems().size(), 1u);
    EXPECT_EQ(pRead->m_GetItems()[0]->m_GetItemKind(), ItemKind::kExternalRoom);
    const Bytes second = Save(loaded);
    fuzzplan::Plan again;
    ASSERT_EQ(Load(again, second).imp, L"");
    // The second and third saves are compared, not the first: what is asked is that a plan which
    // has been read once no longer changes.
    EXPECT_EQ(Save(again), second);
}

namespace {

// A document that holds a compass, as the application's does.
class CompassDocument : public Document {
public:
    // CRoomItem is a virtual base, so this most derived class has to construct it itself, here
    // with no room, no wall and no id of its own choosing. m_ClearId writes the id field directly
    // to produce the compass without an id.
    struct Compass : CRoomItemCompass {
        explicit Compass(CZORData* pData)
            : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
            , CRoomItemCompass(pData, nullptr, nullptr, nullptr)
        {
        }
        void m_ClearId() { m_nID = 0; }
    };
    CRoomItem* m_GetCompass() override { return m_pCompass.get(); }
    // A document starts without a compass, and this is the one place that makes it. After a load,
    // a compass that is not null therefore shows that the load asked for one.
    void m_CreateCompass() override { m_pCompass = std::make_unique<Compass>(this); }
    std::unique_ptr<Compass> m_pCompass;
};

} // namespace

TEST(PlanArchive, ACompassRoundTripsAndOneWithoutAnIdIsLeftOut)
{
    CompassDocument plan;
    FillPlan(plan);
    plan.m_CreateCompass();
    plan.m_pCompass->m_SetWidth(800);
    // The x is negative, left of both rooms, so the position must be stored with its sign.
    plan.m_pCompass->m_SetPos(CMPoint(-300, 4500));
    const Bytes first = Save(plan);

    CompassDocument loaded;
    ASSERT_EQ(Load(loaded, first).imp, L"");
    ASSERT_NE(loaded.m_pCompass, nullptr);
    EXPECT_EQ(loaded.m_pCompass->m_GetID(), plan.m_pCompass->m_GetID());
    EXPECT_EQ(loaded.m_pCompass->m_GetWidth(), 800);
    EXPECT_EQ(loaded.m_pCompass->m_GetPos(), CMPoint(-300, 4500));
    EXPECT_EQ(Save(loaded), first);

    // A compass without an id is saved as no compass, and the file reads.
    plan.m_pCompass->m_ClearId();
    const Bytes without = Save(plan);
    EXPECT_EQ(without.size(), first.size() - 16) << "the compass record is left out";
    CompassDocument read;
    ASSERT_EQ(Load(read, without).imp, L"");
    EXPECT_EQ(read.m_pCompass, nullptr);
    EXPECT_EQ(read.m_GetTown().imp, L"Bath");
}

TEST(PlanArchive, EndingAtTheSentinelGivesANewPlansTrailingValues)
{
    Document plan;
    FillPlan(plan);
    // Writes nothing after the sentinel, so the archive ends there.
    const Bytes bytes = WithTrailing(Save(plan), [](CArchive&) {});
    // The plan read into held values of its own before: none of them stays.
    Document loaded;
    loaded.m_SetInternalWallThickness(150);
    loaded.m_AddAreaName(CString(L"Old name"));
    loaded.m_SetReservedText(CString(L"old"));
    ASSERT_EQ(Load(loaded, bytes).imp, L"");
    // The plan was saved with 110 and 290 and this document was given 150 before the load. Reading
    // 100 and 200 therefore shows new-plan values, not the saved or the earlier ones. The address
    // stands before the sentinel and is still read.
    EXPECT_EQ(loaded.m_GetInternalWallThickness(), 100);
    EXPECT_EQ(loaded.m_GetExternalWallThickness(), 200);
    EXPECT_TRUE(loaded.m_GetCustomAreaNames().empty());
    EXPECT_EQ(loaded.m_GetReservedText().imp, L"");
    EXPECT_EQ(loaded.m_GetWebServiceId().imp, L"");
    EXPECT_EQ(loaded.m_GetAddress().imp, L"12 High Street\r\nFlat £5, Café");

    // Loading the same archive twice does not double the area names.
    const Bytes full = Save(plan);
    Document twice;
    ASSERT_EQ(Load(twice, full).imp, L"");
    ASSERT_EQ(Load(twice, full).imp, L"");
    // The plan has one added name. A load that appended without emptying the list first would
    // leave two.
    EXPECT_EQ(twice.m_GetCustomAreaNames().size(), 1u);
}

TEST(PlanArchive, APlanWithoutFloorsIsNotWritten)
{
    Document plan;
    CXMemFile file;
    CArchive ar(&file, 0);
    // No floor has been added, so the save gives up, returns false and leaves the reason in the
    // error path.
    EXPECT_FALSE(plan.m_SavePlan(ar, false));
    EXPECT_EQ(plan.m_GetErrorPath().imp, L"NumFloors=0");
}

TEST(PlanNames, FromPaths)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\plans\\my.house.zorxml", L"my.house"},
        {L"/home/surveyor/plans/my.house.zorxml", L"my.house"},
        {L"C:\\my.plans\\house", L"house"},
        {L"house", L"house"},
        {L"", L""},
    };
    // Both kinds of slash end a folder, and a dot counts as the start of an extension only after
    // the last slash: "C:\my.plans\house" gives "house". Of several dots the last one decides.
    for (const auto& [path, name] : cases)
        EXPECT_EQ(CZORData::m_PlanNameFromPath(CString(path)).imp, name) << path;
}

TEST(PlanLoadingEntryPoints, FilesDocumentsAndUndoSnapshots)
{
    Document plan;
    FillPlan(plan);
    const Bytes bytes = Save(plan);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorin-plan-loading";
    std::filesystem::create_directories(folder);
    const std::filesystem::path good = folder / "Semi.zor";
    const std::filesystem::path bad = folder / "Broken.zor";
    std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    // The first 40 bytes keep the marker and the version intact, so the file passes for a plan and
    // fails later, while its contents are read.
    std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 40);

    Document loaded;
    EXPECT_TRUE(loaded.m_LoadFile(CString(good.wstring()), false));
    EXPECT_EQ(loaded.m_GetFileName().imp, L"Semi");
    EXPECT_TRUE(loaded.m_IsDocumentOpen());
    EXPECT_EQ(loaded.m_GetTown().imp, L"Bath");

    EXPECT_FALSE(loaded.m_LoadFile(CString((folder / "missing.zor").wstring()), false));
    // A missing file gives the heading alone. The damaged one below adds the reason under it, and
    // the quiet load keeps the reason without the heading.
    EXPECT_EQ(loaded.m_GetLastLoadMessage().imp, L"Could not load ZOR file.");
    EXPECT_FALSE(loaded.m_LoadFile(CString(bad.wstring()), false));
    EXPECT_EQ(loaded.m_GetLastLoadMessage().imp,
              L"Could not load ZOR file.\r\n\r\nAn unknown archive error occurred.");
    EXPECT_TRUE(loaded.m_IsDocumentOpen()) << "a fresh plan in its place";
    EXPECT_FALSE(loaded.m_IsMessageShowing());
    // A quiet load shows nothing and keeps the reason for its caller.
    EXPECT_FALSE(loaded.m_LoadFile(CString(bad.wstring()), true));
    EXPECT_EQ(loaded.m_GetLastLoadMessage().imp, L"An unknown archive error occurred.");
    EXPECT_FALSE(loaded.m_IsMessageShowing());

    // A load asked for while one runs is refused.
    loaded.m_SetLoadingState(1);
    EXPECT_FALSE(loaded.m_LoadFile(CString(good.wstring()), false));
    // Set back by hand, because the state was set by hand too and no load is there to end it.
    loaded.m_SetLoadingState(0);
    // The checks above are EXPECT ones, which do not leave the test when they fail, so the folder
    // is removed in that case as well.
    std::filesystem::remove_all(folder);

    // A document text carries the archive as a compressed tag buffer.
    CXMemFile archive;
    archive.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // The archive is compressed into text by m_File2Tag and wrapped in the ZOR element, the form
    // in which m_OpenText takes a plan. Content that is no such buffer makes it return false.
    const CString text = CString(L"<ZOR>") + CXmlDocument::m_File2Tag(archive) + CString(L"</ZOR>");
    Document opened;
    EXPECT_TRUE(opened.m_OpenText(CString(), text));
    EXPECT_EQ(opened.m_GetTown().imp, L"Bath");
    EXPECT_FALSE(opened.m_OpenText(CString(), CString(L"<ZOR>not a buffer</ZOR>")));

    // An undo snapshot keeps the plan's name; a damaged one says so.
    Document restored;
    restored.m_SetFileName(CString(L"Kept"));
    CXMemFile snapshot;
    snapshot.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    restored.m_RestoreUndo(snapshot);
    EXPECT_TRUE(restored.m_IsDocumentOpen());
    // The archive brings no name with it, so the one set before must survive the restore. The two
    // floors show that the snapshot's contents did arrive.
    EXPECT_EQ(restored.m_GetFileName().imp, L"Kept");
    EXPECT_EQ(restored.m_GetFloorCount(), 2);
    CXMemFile damaged;
    damaged.m_SetContents(bytes.data(), 30);
    restored.m_RestoreUndo(damaged);
    // Differs from a damaged file, which leaves a fresh plan open: after a damaged snapshot no
    // document is open.
    EXPECT_FALSE(restored.m_IsDocumentOpen());
    EXPECT_EQ(restored.m_GetLastLoadMessage().imp, L"The undo data is corrupted. Please reopen your file.");
}

namespace {

// One kind of id: the object met first and the one met later in floor and
// room order, in a plan built by SharedIdPlan.
struct IdKind {
    // The functions look their object up in whatever plan they are given, so one entry serves the
    // plan built, the plan loaded and the plan loaded again. Note the order, setSecond before
    // setFirst: both have the same type, so a row with the two swapped would still compile.
    const char* name;
    std::function<int32_t(CZORData&)> first;
    std::function<int32_t(CZORData&)> second;
    std::function<void(CZORData&, int32_t)> setSecond;
    std::function<void(CZORData&, int32_t)> setFirst;
};

CRoom* RoomOf(CZORData& plan, int nFloor, int nRoom) { return plan.m_GetFloor(nFloor)->m_GetRoom(nRoom); }
// A named area is known by the id of its title item, so this item stands for the area in the
// table.
CRoomItem* AreaTitle(CZORData& plan, int nRoom) { return RoomOf(plan, 0, nRoom)->m_GetFirstNamedArea()->m_GetTitleItem(); }
CRoomItem* WidthLabel(CZORData& plan, int nRoom)
{
    return RoomOf(plan, 0, nRoom)->m_GetFirstNamedArea()->m_GetWidthSizeItem();
}

// The pairs show which objects share one range of ids. An extra wall is paired with a normal wall
// of its room, since both take wall ids. The items are the door and the window in the order
// SharedIdPlan appends them. "First" is the one read earlier, on a lower floor, in an earlier room
// or earlier in the same room.
const IdKind kIdKinds[] = {
    {"walls", [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetWall(0)->m_GetId(); },
     [](CZORData& p) { return RoomOf(p, 1, 0)->m_GetWall(0)->m_GetId(); },
     [](CZORData& p, int32_t n) { RoomOf(p, 1, 0)->m_GetWall(0)->m_SetId(n); },
     [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_GetWall(0)->m_SetId(n); }},
    {"extra walls", [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetWall(1)->m_GetId(); },
     [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetExtraWalls()[0]->m_GetId(); },
     [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_GetExtraWalls()[0]->m_SetId(n); },
     [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_GetWall(1)->m_SetId(n); }},
    {"rooms", [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetId(); }, [](CZORData& p) { return RoomOf(p, 1, 0)->m_GetId(); },
     [](CZORData& p, int32_t n) { RoomOf(p, 1, 0)->m_SetId(n); }, [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_SetId(n); }},
    {"items", [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetItems()[0]->m_GetID(); },
     [](CZORData& p) { return RoomOf(p, 0, 0)->m_GetItems()[1]->m_GetID(); },
     [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_GetItems()[1]->m_SetID(n); },
     [](CZORData& p, int32_t n) { RoomOf(p, 0, 0)->m_GetItems()[0]->m_SetID(n); }},
    {"named areas", [](CZORData& p) { return AreaTitle(p, 0)->m_GetID(); }, [](CZORData& p) { return AreaTitle(p, 1)->m_GetID(); },
     [](CZORData& p, int32_t n) { AreaTitle(p, 1)->m_SetID(n); }, [](CZORData& p, int32_t n) { AreaTitle(p, 0)->m_SetID(n); }},
    {"size labels", [](CZORData& p) { return WidthLabel(p, 0)->m_GetID(); },
     [](CZORData& p) { return WidthLabel(p, 1)->m_GetID(); }, [](CZORData& p, int32_t n) { WidthLabel(p, 1)->m_SetID(n); },
     [](CZORData& p, int32_t n) { WidthLabel(p, 0)->m_SetID(n); }},
    {"floors", [](CZORData& p) { return p.m_GetFloor(0)->m_GetFloorNumber(); },
     [](CZORData& p) { return p.m_GetFloor(1)->m_GetFloorNumber(); },
     [](CZORData& p, int32_t n) { p.m_GetFloor(1)->m_SetFloorNumber(n); },
     [](CZORData& p, int32_t n) { p.m_GetFloor(0)->m_SetFloorNumber(n); }},
};

// Two rooms below, one above; the first room holds a door, a window and an
// extra wall.
void SharedIdPlan(fuzzplan::Plan& plan)
{
    plan.m_ResetDocument();
    CFloor* pGround = plan.m_GetCurrentFloor();
    CFloor* pUpper = plan.m_AddFloor();
    // The ground-floor rooms are 3000 wide and start at 0 and 3100, which leaves 100 between them.
    // The upper room lies over the first.
    const std::pair<CFloor*, CMPoint> rooms[] = {{pGround, CMPoint(0, 0)}, {pGround, CMPoint(3100, 0)},
                                                 {pUpper, CMPoint(0, 0)}};
    for (const auto& [pFloor, ptCorner] : rooms)
        pFloor->m_AddNewRoom()->m_MakeSquare(&plan, &plan.m_Mapping, ptCorner, CMVector(3000, 0));
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = RoomOf(plan, 0, 0);
    // Each point is the middle of its wall: (1500, 0) on wall 0, which runs from 0 to 3000, and
    // (0, 1500) on wall 3.
    const struct {
        int nKind, nSubType, nWall;
        CMPoint pt;
    } items[] = {{Factory::kKindDoor, 2, 0, CMPoint(1500, 0)}, {9, 1, 3, CMPoint(0, 1500)}};
    for (const auto& item : items) {
        CWall* pWall = pRoom->m_GetWall(item.nWall);
        std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateItem(item.nKind, item.nSubType, CString(), pWall, item.pt);
        // A failed ASSERT returns from this helper only, not from the test that called it. That is
        // why tests ask HasFatalFailure right after the plan is built.
        ASSERT_NE(pItem, nullptr);
        pItem->m_SetRoom(pRoom);
        pItem->m_SetWall(pWall);
        pItem->m_SetWidth(900);
        // The order of appending matters: the door becomes item 0 and the window item 1, and the
        // table of kinds relies on that.
        pRoom->m_AppendItem(std::move(pItem));
    }
    std::unique_ptr<CExtraWall> pExtra(pFactory->m_CreateExtraWall(pRoom));
    pExtra->m_SetStart(CMPoint(1000, 500));
    pExtra->m_SetEnd(CMPoint(1000, 2000));
    // The direction is worked out from both ends, so it has to follow the two setters and come
    // before the wall is handed to the room.
    pExtra->m_UpdateDirectionFromEnd();
    pRoom->m_AppendExtraWall(std::move(pExtra));
    pGround->m_CheckAfterLoad(&plan, false);
    pUpper->m_CheckAfterLoad(&plan, false);
}

// Each finder returns null when it meets no id twice. Tests also compare the two objects' ids
// directly, so a finder that overlooked a pair would not hide it.
bool HoldsNoIdTwice(CZORData& plan)
{
    return !plan.m_FindDuplicateWalls() && !plan.m_FindDuplicateRooms() && !plan.m_FindDuplicateItems() &&
           !plan.m_FindDuplicateFloors();
}

} // namespace

TEST(PlanArchive, AFileHoldingTwoObjectsOfOneIdLoadsWithTheLaterOneRenumberedAndSavesThemApart)
{
    constexpr int32_t kMarker = 0x05EED1D5;
    for (const IdKind& kind : kIdKinds) {
        SCOPED_TRACE(kind.name);
        fuzzplan::Plan plan;
        SharedIdPlan(plan);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        // Taken before anything is changed: this is the id the earlier object must still have
        // after the load.
        const int32_t nShared = kind.first(plan);
        // The file as damaged: the later object's id (written as a marker,
        // wherever the plan names the object) is the earlier one's.
        kind.setSecond(plan, kMarker);
        Bytes bytes = Save(plan);
        unsigned char marker[4];
        std::memcpy(marker, &kMarker, 4);
        int nPatched = 0;
        // Replaces every occurrence, because an id can stand in other records that refer to the
        // object as well as in its own. The search goes on four bytes later, past the int just
        // written, and the count proves that the marker was there at all.
        for (auto at = std::search(bytes.begin(), bytes.end(), marker, marker + 4); at != bytes.end();
             at = std::search(at + 4, bytes.end(), marker, marker + 4), ++nPatched)
            PutInt(bytes, static_cast<size_t>(at - bytes.begin()), nShared);
        ASSERT_GT(nPatched, 0);

        fuzzplan::Plan loaded;
        ASSERT_EQ(Load(loaded, bytes).imp, L"") << loaded.m_GetErrorPath().imp;
        EXPECT_EQ(kind.first(loaded), nShared);
        const int32_t nRenumbered = kind.second(loaded);
        EXPECT_NE(nRenumbered, nShared);
        EXPECT_TRUE(HoldsNoIdTwice(loaded));

        // What it saves reads back with the same ids: none is written twice.
        fuzzplan::Plan again;
        // The new id must be settled after one load: saving and reading again may not give the
        // object yet another one.
        ASSERT_EQ(Load(again, Save(loaded)).imp, L"");
        EXPECT_EQ(kind.first(again), nShared);
        EXPECT_EQ(kind.second(again), nRenumbered);
    }
}

TEST(PlanArchive, TwoObjectsOfOneKindAtTheLargestIdLoadWithTheLaterOneAtTheLowestFreeId)
{
    // The id counters stop at the largest id: a file holding it twice must
    // still load, the later object taking the lowest id no other holds, and
    // save apart. The counters are the process's own, and such a load leaves
    // them at their end: each kind's plan is made and loaded in a child
    // process of its own.
    constexpr int32_t kFirstMarker = 0x05EED1D5;
    constexpr int32_t kSecondMarker = 0x05EED1D6;
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // Runs in the child process and must end it itself, which the last statement does. Two
    // different markers keep the objects apart in the saved bytes until both are overwritten with
    // the largest id.
    const auto load = [&](const IdKind& kind) {
        fuzzplan::Plan plan;
        SharedIdPlan(plan);
        kind.setFirst(plan, kFirstMarker);
        kind.setSecond(plan, kSecondMarker);
        Bytes bytes = Save(plan);
        for (const int32_t nMarker : {kFirstMarker, kSecondMarker}) {
            unsigned char marker[4];
            std::memcpy(marker, &nMarker, 4);
            for (auto at = std::search(bytes.begin(), bytes.end(), marker, marker + 4); at != bytes.end();
                 at = std::search(at + 4, bytes.end(), marker, marker + 4))
                PutInt(bytes, static_cast<size_t>(at - bytes.begin()), kLargest);
        }
        fuzzplan::Plan loaded;
        EXPECT_EQ(Load(loaded, bytes).imp, L"") << loaded.m_GetErrorPath().imp;
        EXPECT_EQ(kind.first(loaded), kLargest);
        const int32_t nRenumbered = kind.second(loaded);
        EXPECT_GT(nRenumbered, 0);
        // Together with the check above, the new id must lie between 1 and 2147483646. Counting on
        // from the largest id would overflow.
        EXPECT_LT(nRenumbered, kLargest);
        EXPECT_TRUE(HoldsNoIdTwice(loaded));
        fuzzplan::Plan again;
        EXPECT_EQ(Load(again, Save(loaded)).imp, L"");
        EXPECT_EQ(kind.second(again), nRenumbered);
        // _Exit does not flush the output buffers, so the messages of failed checks would be lost
        // without this.
        std::fflush(stdout);
        // Failures noted in the child are unknown to the parent, so they travel as the exit code:
        // 1 if a check failed, 0 if none did. _Exit also skips the cleanup that belongs to the
        // parent's run.
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    for (const IdKind& kind : kIdKinds) {
        SCOPED_TRACE(kind.name);
        // Each kind gets a child of its own, so counters driven to their end for one kind are
        // fresh for the next. The empty pattern accepts whatever the child prints.
        EXPECT_EXIT(load(kind), testing::ExitedWithCode(0), "");
    }
}

TEST(PlanArchive, APlanThatCameToHoldTwoObjectsOfOneIdIsWrittenAsItIsAndReadBackWithThemApart)
{
    for (const IdKind& kind : kIdKinds) {
        SCOPED_TRACE(kind.name);
        fuzzplan::Plan plan;
        SharedIdPlan(plan);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const int32_t nShared = kind.first(plan);
        // Here the two objects share the id in memory and the bytes come straight from the save;
        // the earlier test changed the bytes after saving.
        kind.setSecond(plan, nShared);
        const Bytes bytes = Save(plan);
        // Writing leaves the plan as it was.
        EXPECT_EQ(kind.first(plan), nShared);
        EXPECT_EQ(kind.second(plan), nShared);
        // A save that quietly renumbered one of the objects would write different bytes the second
        // time.
        EXPECT_TRUE(Save(plan) == bytes);
        // Reading mends it: the later one takes another id.
        fuzzplan::Plan loaded;
        ASSERT_EQ(Load(loaded, bytes).imp, L"");
        EXPECT_EQ(kind.first(loaded), nShared);
        EXPECT_NE(kind.second(loaded), nShared);
        EXPECT_TRUE(HoldsNoIdTwice(loaded));
    }
}

TEST(PlanArchive, EveryIdReadRaisesItsCounterPastIt)
{
    // A file from another run: its ids lie beyond what this run has given.
    fuzzplan::Plan plan;
    SharedIdPlan(plan);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // The counters are peeked at, which gives no id away, and the new ids are put 5000 beyond
    // them, where this run has not been yet.
    const int32_t nWall = PlanIds::m_PeekWallId() + 5000;
    const int32_t nRoom = PlanIds::m_PeekRoomId() + 5000;
    const int32_t nItem = ItemIds::m_PeekItemId() + 5000;
    RoomOf(plan, 1, 0)->m_GetWall(0)->m_SetId(nWall);
    // The highest wall id goes to an extra wall and the highest item id, further down, to a size
    // label. The counters get past them only if those objects count as well as ordinary walls and
    // items.
    RoomOf(plan, 0, 0)->m_GetExtraWalls()[0]->m_SetId(nWall + 1);
    RoomOf(plan, 1, 0)->m_SetId(nRoom);
    RoomOf(plan, 0, 0)->m_GetItems()[1]->m_SetID(nItem);
    WidthLabel(plan, 1)->m_SetID(nItem + 1);
    const Bytes bytes = Save(plan);

    fuzzplan::Plan loaded;
    ASSERT_EQ(Load(loaded, bytes).imp, L"");
    // The counter must be beyond the highest id read, not level with it, or an object made after
    // the load could be given an id the plan already holds.
    EXPECT_GT(PlanIds::m_PeekWallId(), nWall + 1);
    EXPECT_GT(PlanIds::m_PeekRoomId(), nRoom);
    EXPECT_GT(ItemIds::m_PeekItemId(), nItem + 1);
}

