/*
 * Checks the readers of saved item headers and older item records by filling an in-memory archive
 * and reading it back. The stream is purely positional, so values must be written in the order and
 * width the reader expects. Where the reading position matters, a sentinel number follows the
 * data, and getting it back shows that the reader stopped exactly at the end of its own part.
 */
#include "../items/RoomItemTestSupport.h"

#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

using itemtest::MemArchive;

namespace {

void WriteLongHeader(CArchive& ar, int32_t nSubType)
{
    // Ones and zeros alternate after the kind 7, so a reader that slips by one integer gets a
    // wrong flag.
    ar << CString(L"<RI>") << int32_t(7) << int32_t(1) << int32_t(0) << int32_t(1) << int32_t(0) << CString(L"e")
       << CString(L"m") << CString(L"n") << nSubType;
}

} // namespace

TEST(RoomItemHeaders, LongHeaderReadsInOrderAndClampsTheSubType)
{
    // 20 is kept, while 21 and -1 both become 0 and the header still counts as valid.
    for (int32_t nSubType : {20, 21, -1}) {
        MemArchive mem;
        WriteLongHeader(mem.m_Store(), nSubType);
        LoadRoomItem header;
        header.PreLoadItem(mem.m_Load(), 4004);
        EXPECT_EQ(header.m_bValid, 1);
        EXPECT_EQ(header.m_nSubType, nSubType == 20 ? 20 : 0);
        EXPECT_EQ(header.m_strMarker, L"<RI>");
        EXPECT_EQ(header.m_nKind, 7);
        EXPECT_EQ(header.m_bUseCustomDescription, 1);
        EXPECT_EQ(header.m_nHinge, 1);
        EXPECT_EQ(header.m_strExtraText, L"e");
        EXPECT_EQ(header.m_strName, L"n");
    }
    // Before version 4004 there is no marker.
    MemArchive mem;
    mem.m_Store() << int32_t(8) << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0) << CString() << CString()
                  << CString() << int32_t(2);
    LoadRoomItem header;
    header.PreLoadItem(mem.m_Load(), 4003);
    EXPECT_EQ(header.m_nKind, 8);
    EXPECT_EQ(header.m_nSubType, 2);
}

TEST(RoomItemHeaders, ShortHeader)
{
    struct Case {
        std::vector<int32_t> values;
        int32_t nValid;
        int32_t nSubType;
        int32_t nNext;
    };
    // A kind of 0 or below ends the read at once, so 99 comes next. With kind 3 the sub type is
    // consumed too, but 25 makes the header invalid instead of being clamped as in the long form.
    const Case cases[] = {
        {{0, 99}, 0, 0, 99},
        {{-2, 99}, 0, 0, 99},
        {{3, 25, 99}, 0, 0, 99},
        {{3, 20, 99}, 1, 20, 99},
    };
    for (const Case& c : cases) {
        MemArchive mem;
        for (int32_t n : c.values)
            mem.m_Store() << n;
        CArchive& ar = mem.m_Load();
        LoadRoomItem header;
        header.m_LoadShort(ar);
        EXPECT_EQ(header.m_bValid, c.nValid);
        EXPECT_EQ(header.m_nSubType, c.nSubType);
        int32_t nNext = 0;
        ar >> nNext;
        EXPECT_EQ(nNext, c.nNext);
    }
}

TEST(RoomItemHeaders, LegacyItemRecordWithNegativeCountIsRejected)
{
    MemArchive mem;
    CArchive& out = mem.m_Store();
    for (int i = 0; i < 9; ++i)
        out << int32_t(0);
    // The count of -1 is consumed before the record is refused, which leaves 55 as the next value.
    out << CString(L"shape") << int32_t(-1) << int32_t(55);
    CArchive& ar = mem.m_Load();
    EXPECT_FALSE(SkipLegacyItemRecord(ar, 4950));
    int32_t nNext = 0;
    ar >> nNext;
    EXPECT_EQ(nNext, 55);
}

TEST(RoomItemHeaders, LegacyItemRecordIsSkippedWhole)
{
    // One curve entry of a version-530002 file with an arc block.
    MemArchive mem;
    CArchive& out = mem.m_Store();
    for (int i = 0; i < 9; ++i)
        out << int32_t(0);
    out << CString(L"shape") << int32_t(1);
    out << CString(L"<WL>") << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4) << int32_t(1);
    // These literals must stay doubles: an int32_t takes four bytes instead of eight, and 66 would
    // no longer be found.
    out << 1.0 << 2.0 << 3.0 << 4.0 << int32_t(0);
    out << int32_t(0) << 5.0 << 6.0 << int32_t(66);
    CArchive& ar = mem.m_Load();
    EXPECT_TRUE(SkipLegacyItemRecord(ar, 530002));
    int32_t nNext = 0;
    ar >> nNext;
    EXPECT_EQ(nNext, 66);
}

TEST(RoomItemHeaders, LegacyItemBodyIsSkippedAndItsDisplayListChecked)
{
    // Declared before the item, so it is destroyed after the item that was given its address.
    itemtest::TestWall wall(CMPoint(0, 0), CMVector(1000, 0));
    itemtest::TestItem item;
    item.m_SetWall(&wall);
    MemArchive mem;
    ASSERT_TRUE(item.m_Save(mem.m_Store()));
    mem.m_Store() << int32_t(77);
    CArchive& ar = mem.m_Load();
    LoadRoomItem header;
    // The header has to be read first, since the body skip starts where it stops.
    header.PreLoadItem(ar, 2018042701);
    EXPECT_TRUE(SkipLegacyItemBody(ar, 2018042701, 0));
    int32_t nNext = 0;
    ar >> nNext;
    EXPECT_EQ(nNext, 77);

    // A body of version 4938 whose display list names an unknown kind.
    MemArchive bad;
    CArchive& out = bad.m_Store();
    for (int i = 0; i < 12; ++i)
        out << int32_t(0);
    out << CString() << CString() << int32_t(0) << int32_t(0);
    out << int32_t(1) << int32_t(1) << int32_t(42);
    // Only the refusal is checked here, not where the archive stands afterwards.
    EXPECT_FALSE(SkipLegacyItemBody(bad.m_Load(), 4938, 0));
}
