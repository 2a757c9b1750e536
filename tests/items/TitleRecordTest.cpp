/*
 * Checks how room and floor titles are written to and read from an in-memory archive, and the text
 * they show. Titles are built with null constructor arguments, so no plan or room is set up. Each
 * record test fills an archive through m_Store, then reads it back through m_Load into a fresh
 * title. The title ID counter in ItemIds is shared state, so expectations about it are relative to
 * its current value.
 */
#include "RoomItemTestSupport.h"

#include "items/ItemIds.h"
#include "items/RoomItemTitle.h"

#include <gtest/gtest.h>

using itemtest::MemArchive;

TEST(TitleRecord, RoomTitleRoundTripsWithTheAreaIndexAfterIt)
{
    CRoomItemTitleRoom title(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(title.m_GetItemKind(), 19);
    EXPECT_EQ(title.m_GetTitle(), &title);
    EXPECT_EQ(title.m_GetTitleRoom(), &title);
    title.m_SetName(CString(L"Living_Room"));
    title.m_SetMarkers(CString(L"{Room}"));
    title.m_SetUserPlaced(true);
    title.m_SetUseCustomDescription(1);
    title.m_SetExtraText(CString(L"x"));
    title.m_SetNamedAreaIndex(1);
    title.m_SetPos(CMPoint(300, -400));
    title.m_SetCustomDescription(CString(L"desc"));
    title.m_SetTextSize(120);

    MemArchive mem;
    CArchive& out = mem.m_Store();
    ASSERT_TRUE(title.m_SaveTitle(out));
    // The text size is written apart from the title, so the reads below must follow the same
    // order.
    title.m_SaveTextSize(out);
    // A sentinel after the record: reading 4321 back shows that the two loads together consumed
    // exactly what was written.
    out << int32_t(4321);

    CArchive& ar = mem.m_Load();
    CRoomItemTitleRoom copy(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_LoadTitle(ar, nullptr, nullptr));
    copy.m_LoadTextSize(ar);
    EXPECT_EQ(copy.m_GetID(), title.m_GetID());
    EXPECT_EQ(copy.m_GetName(), L"Living_Room");
    EXPECT_EQ(copy.m_GetMarkers(), L"{Room}");
    EXPECT_TRUE(copy.m_IsUserPlaced());
    EXPECT_EQ(copy.m_GetUseCustomDescription(), 1);
    EXPECT_EQ(copy.m_GetExtraText(), L"x");
    EXPECT_EQ(copy.m_GetNamedAreaIndex(), 1);
    EXPECT_EQ(copy.m_GetPos(), CMPoint(300, -400));
    EXPECT_EQ(copy.m_GetVisibleCustomDescription(), L"desc");
    EXPECT_EQ(copy.m_GetTextSize(), 120);
    int32_t nNext = 0;
    ar >> nNext;
    EXPECT_EQ(nNext, 4321);
}

TEST(TitleRecord, StoredIdOfZeroOrLessTakesATitleId)
{
    for (const int32_t nStoredId : {0, -7}) {
        MemArchive mem;
        CArchive& out = mem.m_Store();
        // Written by hand, since the test needs chosen IDs. The ID comes first, and the order and
        // integer widths must match what m_LoadTitle reads.
        out << nStoredId << CString() << CString(L"Hall") << int32_t(0) << int32_t(0) << CString() << int32_t(0)
            << int32_t(0) << int32_t(0) << CString() << int32_t(-1);
        // Peeked before the load, because loading takes this ID and moves the counter on by one.
        const int32_t nExpected = ItemIds::m_PeekTitleId();
        CRoomItemTitleRoom title(nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(title.m_LoadTitle(mem.m_Load(), nullptr, nullptr));
        EXPECT_GE(nExpected, 100000);
        EXPECT_EQ(title.m_GetID(), nExpected) << nStoredId;
        EXPECT_EQ(ItemIds::m_PeekTitleId(), nExpected + 1);
    }
}

TEST(TitleRecord, TitleTextAndFloorTitleTexts)
{
    CRoomItemTitleRoom title(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(title.m_GetTitleText(), L"(No_Title)");
    title.m_SetName(CString(L"Bed\r\nroom"));
    // The line break is dropped without a space in its place.
    EXPECT_EQ(title.m_GetTitleText(), L"Bedroom");

    CRoomItemTitleFloor floor(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(floor.m_GetItemKind(), 20);
    EXPECT_EQ(floor.m_GetTitleFloor(), &floor);
    EXPECT_FALSE(floor.m_IsWallItem());
    EXPECT_EQ(floor.m_GetFloorTitleText(), L"(Unknown Floor)");
    floor.m_SetName(CString(L"  Ground Floor"));
    EXPECT_EQ(floor.m_GetFloorTitleText(), L"Ground Floor");

    // The area is in square millimetres: 10000000 is 10.0 square metres, or about 107.6 square
    // feet. With both flags false the text still falls back to feet.
    EXPECT_EQ(CRoomItemTitleFloor::m_GetAreaText(10000000, false, true), L"Approx. 107.6 sq. feet");
    EXPECT_EQ(CRoomItemTitleFloor::m_GetAreaText(10000000, true, true),
              L"Approx. 10.0 sq. metres (107.6 sq. feet)");
    EXPECT_EQ(CRoomItemTitleFloor::m_GetAreaText(10000000, true, false), L"Approx. 10.0 sq. metres");
    EXPECT_EQ(CRoomItemTitleFloor::m_GetAreaText(10000000, false, false), L"Approx. 107.6 sq. feet");
}

TEST(TitleRecord, FloorTitleLoadsForItsFloor)
{
    CRoomItemTitleFloor saved(nullptr, nullptr, nullptr, nullptr);
    saved.m_SetName(CString(L"First"));
    MemArchive mem;
    ASSERT_TRUE(saved.m_SaveRecord(mem.m_Store()));
    CRoomItemTitleFloor copy(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_LoadForFloor(mem.m_Load(), nullptr));
    EXPECT_EQ(copy.m_GetName(), L"First");
    EXPECT_EQ(copy.m_GetRoom(), nullptr);
}
