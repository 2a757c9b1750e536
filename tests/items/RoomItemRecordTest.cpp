/*
 * Checks how an item's record is written and read back, using an in-memory archive in place of a
 * file. A record comes either from m_Save or from OldRecord, which writes the layout of a chosen
 * version. It is then read in three steps that share one read position and so must keep their
 * order: PreLoadItem takes the header, InitialLoader the part with the wall id, and m_Load the
 * rest. The tests on ids compare against counters in ItemIds that outlive a single test, so they
 * peek at a counter first and expect values relative to it. Bad input is expected to end either in
 * a false result or in an exception, depending on where the record breaks.
 */
#include "RoomItemTestSupport.h"

#include "items/ItemIds.h"
#include "items/RoomItemHyper.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

#include <ios>

using itemtest::kCurrent;
using itemtest::LoadRecord;
using itemtest::MemArchive;
using itemtest::OldRecord;
using itemtest::TestItem;
using itemtest::TestWall;

TEST(RoomItemRecord, RoundTripKeepsEveryFieldButTheOpeningStart)
{
    TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetUseCustomDescription(1);
    item.m_SetSwingSide(1);
    item.m_SetHinge(1);
    item.m_SetAutoCreated(1);
    item.m_SetExtraText(CString(L"Stairwell:[1,2,3]"));
    item.m_SetMarkers(CString(L"{Window!Glazing!Double}"));
    item.m_SetName(CString(L"Bay"));
    item.m_SetSubType(4);
    item.m_SetNamedAreaIndex(2);
    item.m_SetWallPos(1234);
    item.m_SetDisplayDepth(300);
    item.m_SetGapLength(700);
    item.m_SetGapStart(900);
    item.m_SetAttachIndex(-7);
    item.m_SetWidth(-800);
    item.m_SetDepth(450);
    item.m_SetPos(CMPoint(-5, 6));
    item.m_SetCustomDescription(CString(L"text [x]"));
    item.m_SetSymbolName(CString(L"a|b"));
    item.m_SetProperties(5);
    item.m_SetWallOffset(25);
    item.m_SetRotation(1.25);
    item.m_SetHeight(2100);
    item.m_SetMixerType(2);
    item.m_SetDraftProofing(3);
    item.m_SetEPCOpenings(4);

    MemArchive mem;
    ASSERT_TRUE(item.m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    LoadRoomItem header;
    header.PreLoadItem(ar, kCurrent);
    // The sub-type is checked on the header, since PreLoadItem has read it before the copy exists.
    EXPECT_EQ(header.m_nSubType, 4);
    TestItem copy;
    InitialLoader body;
    body.m_Load(ar, kCurrent);
    EXPECT_EQ(body.m_nWallId, wall.m_GetId());
    ASSERT_TRUE(copy.m_Load(ar, nullptr, header, &body, kCurrent));

    EXPECT_EQ(copy.m_GetID(), item.m_GetID());
    EXPECT_EQ(copy.m_GetUseCustomDescription(), 1);
    EXPECT_EQ(copy.m_GetSwingSide(), 1);
    EXPECT_EQ(copy.m_GetHinge(), 1);
    EXPECT_TRUE(copy.m_IsAutoCreated());
    EXPECT_EQ(copy.m_GetExtraText(), L"Stairwell:[1,2,3]");
    EXPECT_EQ(copy.m_GetMarkers(), L"{Window!Glazing!Double}");
    EXPECT_EQ(copy.m_GetName(), L"Bay");
    EXPECT_EQ(copy.m_GetNamedAreaIndex(), 2);
    EXPECT_EQ(copy.m_GetWallPos(), 1234);
    EXPECT_EQ(copy.m_GetDisplayDepth(), 300);
    EXPECT_EQ(copy.m_GetGapLengthOverride(), 700);
    EXPECT_EQ(copy.m_GetGapStartOverride(), 900);
    // A negative attach index does not survive as it was: -7 was set above and -1 comes back.
    EXPECT_EQ(copy.m_GetAttachIndex(), -1);
    EXPECT_EQ(copy.m_GetWidth(), -800);
    EXPECT_EQ(copy.m_GetDepth(), 450);
    EXPECT_EQ(copy.m_GetPos(), CMPoint(-5, 6));
    // The getter cuts at the first bracket, so "text [x]" shows as "text " with its trailing
    // space.
    EXPECT_EQ(copy.m_GetVisibleCustomDescription(), L"text ");
    EXPECT_EQ(copy.m_GetSymbolName(), L"a|b");
    EXPECT_EQ(copy.m_GetProperties(), 5);
    EXPECT_EQ(copy.m_GetWallOffset(), 25);
    EXPECT_DOUBLE_EQ(copy.m_GetRotation(), 1.25);
    EXPECT_EQ(copy.m_GetHeight(), 2100);
    EXPECT_EQ(copy.m_GetMixerType(), 2);
    EXPECT_EQ(copy.m_GetDraftProofing(), 3);
    EXPECT_EQ(copy.m_GetEPCOpenings(), 4);
    // Nothing may be left over: a field saved but not loaded would leave bytes here and shift
    // whatever follows the item in a longer archive.
    EXPECT_EQ(ar.GetBytesAvailable(), 0);
}

namespace {

// Saves an item on the wall and loads its record into loaded, as stored
// with the given id.
void LoadWithStoredId(TestItem& loaded, TestWall& wall, int32_t nStoredId)
{
    TestItem saved;
    saved.m_SetWall(&wall);
    MemArchive mem;
    ASSERT_TRUE(saved.m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    LoadRoomItem header;
    header.PreLoadItem(ar, kCurrent);
    // The load takes the item's id from this header field, so overwriting it imitates a record
    // stored under nStoredId without building one by hand.
    header.m_nKind = nStoredId;
    InitialLoader body;
    body.m_Load(ar, kCurrent);
    ASSERT_TRUE(loaded.m_Load(ar, nullptr, header, &body, kCurrent));
    // The wall is set by hand because m_Save refuses an item without one, and a caller may save
    // the loaded item again.
    loaded.m_SetWall(&wall);
}

} // namespace

TEST(RoomItemRecord, ItemsMadeAfterALoadNeverRepeatALoadedId)
{
    TestWall wall(CMPoint(0, 0), CMVector(1000, 0));
    // The loaded id lies well ahead of the counter, as after opening a plan
    // made in an earlier session.
    TestItem loaded;
    // The counter is read before the helper makes its own item. If it stands at 10, the helper's
    // item takes 10 and the loaded one gets 60; a counter that ignored the load would then give
    // the fresh item 11.
    LoadWithStoredId(loaded, wall, ItemIds::m_PeekItemId() + 50);
    TestItem fresh;
    EXPECT_GT(fresh.m_GetID(), loaded.m_GetID());
}

TEST(RoomItemRecord, ALoadedIdFromTheTitleRangeLeavesTheItemCounterBelowIt)
{
    // An item once read with id 0 was saved with a title-range id; reading
    // it again keeps that id without moving new items into the range.
    TestWall wall(CMPoint(0, 0), CMVector(1000, 0));
    const int32_t nStored = ItemIds::m_PeekTitleId() + 20;
    TestItem loaded;
    LoadWithStoredId(loaded, wall, nStored);
    EXPECT_EQ(loaded.m_GetID(), nStored);
    TestItem fresh;
    // The stored id is far above this bound, so a fresh id below it shows that the load did not
    // push up the item counter. The title counter moves instead, to one past the loaded id.
    EXPECT_LT(fresh.m_GetID(), 100000);
    EXPECT_EQ(ItemIds::m_PeekTitleId(), nStored + 1);
}

TEST(RoomItemRecord, ItemsLoadedWithoutAUsableIdTakeAFreshOneAndSave)
{
    TestWall wall(CMPoint(0, 0), CMVector(1000, 0));
    for (const int32_t nStoredId : {0, -7}) {
        SCOPED_TRACE(nStoredId);
        // Peeked anew on each pass, because a pass uses up two title ids: nFresh for the plain
        // item and nFresh + 1 for the hyper item.
        const int32_t nFresh = ItemIds::m_PeekTitleId();
        TestItem loaded;
        LoadWithStoredId(loaded, wall, nStoredId);
        EXPECT_EQ(loaded.m_GetID(), nFresh);
        MemArchive again;
        EXPECT_TRUE(loaded.m_Save(again.m_Store()));

        // Hyper items load by a path of their own, which must replace an unusable id in the same
        // way. The archive is empty, so the load has to succeed on the header alone.
        HyperItemHeader record;
        record.m_nKind = nStoredId;
        RoomItemHyperGeneral hyper(nullptr, nullptr, 0, CString(), nullptr, nullptr, nullptr);
        MemArchive empty;
        ASSERT_TRUE(hyper.m_LoadHyper(empty.m_Load(), nullptr, record, kCurrent));
        EXPECT_EQ(hyper.m_GetID(), nFresh + 1);
        MemArchive hyperAgain;
        EXPECT_TRUE(hyper.m_Save(hyperAgain.m_Store()));
    }
}

TEST(RoomItemRecord, SavingFailsWithoutIdOrWall)
{
    TestItem noWall;
    MemArchive mem;
    EXPECT_FALSE(noWall.m_Save(mem.m_Store()));

    // A normal item gets an id when it is made, so the zero has to be forced in. This item does
    // have a wall, which leaves the id as the only reason for the save to fail.
    struct ZeroIdItem : TestItem {
        ZeroIdItem() { m_nID = 0; }
    } zeroId;
    TestWall wall(CMPoint(0, 0), CMVector(1000, 0));
    zeroId.m_SetWall(&wall);
    MemArchive mem2;
    EXPECT_FALSE(zeroId.m_Save(mem2.m_Store()));
    // Only the marker was written: its length prefix and four characters.
    EXPECT_LT(mem2.m_GetLength(), 16);
}

TEST(RoomItemRecord, OlderVersionsHoldOnlyTheirFields)
{
    struct Case {
        int32_t nVersion;
        int32_t nLinkedRoom;
        const wchar_t* pszCustom;
        int32_t nWallOffset;
        double dRotation;
        int32_t nHeight;
    };
    // Rows sit on either side of the versions where the layout changes. The linked room is read at
    // 4903 and gone at 4904, and the height is missing at 7010099 and present at 7010100. A field
    // that its version does not hold must keep its default, such as -1 for the room or 0 for the
    // height.
    const Case cases[] = {
        {4003, 77, L"", 0, 0.0, 0},          {4903, 77, L"custom", 0, 0.0, 0},
        {4904, -1, L"custom", 0, 0.0, 0},    {4937, -1, L"custom", 250, 0.0, 0},
        {4945, -1, L"custom", 250, 0.0, 0},  {4950, -1, L"custom", 250, 0.5, 0},
        {7010099, -1, L"custom", 250, 0.5, 0}, {7010100, -1, L"custom", 250, 0.5, 2400},
    };
    for (const Case& c : cases) {
        OldRecord record;
        record.nVersion = c.nVersion;
        MemArchive mem;
        record.m_Write(mem.m_Store());
        CArchive& ar = mem.m_Load();
        TestItem item;
        ASSERT_TRUE(LoadRecord(ar, item, c.nVersion)) << c.nVersion;
        EXPECT_EQ(item.m_GetLinkedRoomId(), c.nLinkedRoom) << c.nVersion;
        EXPECT_EQ(item.m_GetVisibleCustomDescription(), c.pszCustom) << c.nVersion;
        EXPECT_EQ(item.m_GetWallOffset(), c.nWallOffset) << c.nVersion;
        EXPECT_DOUBLE_EQ(item.m_GetRotation(), c.dRotation) << c.nVersion;
        EXPECT_EQ(item.m_GetHeight(), c.nHeight) << c.nVersion;
        EXPECT_EQ(item.m_GetWidth(), 900) << c.nVersion;
        // Reading one field too many or too few for a version would leave a remainder or run past
        // the end, even where the values above happen to match.
        EXPECT_EQ(ar.GetBytesAvailable(), 0) << c.nVersion;
    }
}

TEST(RoomItemRecord, SubTypeOutOfRangeReadsAsZero)
{
    // Values below and above the range both become 0, and the header still counts as valid, so a
    // bad sub-type alone does not lose the item.
    for (int32_t nSubType : {25, -1, 21}) {
        OldRecord record;
        record.nSubType = nSubType;
        MemArchive mem;
        record.m_Write(mem.m_Store());
        LoadRoomItem header;
        header.PreLoadItem(mem.m_Load(), kCurrent);
        EXPECT_EQ(header.m_nSubType, 0) << nSubType;
        EXPECT_EQ(header.m_bValid, 1);
    }
}

TEST(RoomItemRecord, StoredDisplayListIsReadAndDropped)
{
    // A pen, a text (four int32, a text, a point and an extent) and an end
    // of polygon.
    MemArchive mem;
    CArchive& out = mem.m_Store();
    OldRecord prefix;
    prefix.bTruncateTail = true;
    prefix.m_Write(out);
    // The 3 matches the three entries that follow. Each starts with its kind and has a length that
    // depends on it, so the reader must know every kind to find the next entry.
    out << int32_t(1) << int32_t(3);
    out << int32_t(0) << int32_t(1) << int32_t(2) << int32_t(3);
    out << int32_t(9) << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(6) << CString(L"Hall") << int32_t(1)
        << int32_t(2) << int32_t(3) << int32_t(4);
    out << int32_t(8);
    // The fields after the list start with the height. If an entry were skipped by the wrong
    // length, 2400 would not end up there.
    out << int32_t(2400) << int32_t(2) << int32_t(3) << int32_t(4);

    CArchive& ar = mem.m_Load();
    TestItem item;
    ASSERT_TRUE(LoadRecord(ar, item, kCurrent));
    EXPECT_EQ(item.m_GetMetaDraw(), nullptr);
    EXPECT_EQ(item.m_GetHeight(), 2400);
    EXPECT_EQ(ar.GetBytesAvailable(), 0);
}

TEST(RoomItemRecord, UnknownDisplayListKindFailsTheLoad)
{
    // Entries carry no length of their own, so a kind the reader does not know cannot be stepped
    // over and the load returns false.
    OldRecord record;
    record.displayList = {{12, 0, 0}};
    MemArchive mem;
    record.m_Write(mem.m_Store());
    TestItem item;
    EXPECT_FALSE(LoadRecord(mem.m_Load(), item, kCurrent));
}

TEST(RoomItemRecord, TruncatedRecordRaisesInsteadOfReadingPastTheEnd)
{
    OldRecord record;
    record.bTruncateTail = true;
    MemArchive mem;
    record.m_Write(mem.m_Store());
    TestItem item;
    try {
        LoadRecord(mem.m_Load(), item, kCurrent);
        // Reached when the load returns at all, whether true or false: here only an exception will
        // do.
        FAIL() << "a record cut short must not load";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()), "");
    }

    // A display list that ends early is reported, not thrown.
    OldRecord cut;
    cut.bTruncateTail = true;
    MemArchive mem2;
    cut.m_Write(mem2.m_Store());
    // Five entries are announced but the data stops after the kind of the first.
    mem2.m_Store() << int32_t(1) << int32_t(5) << int32_t(0);
    TestItem item2;
    EXPECT_FALSE(LoadRecord(mem2.m_Load(), item2, kCurrent));
}
