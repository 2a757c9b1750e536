/*
 * Round-trips named label items through an in-memory archive and checks how older record versions
 * are read. Loading takes two steps on one archive: LoadHyperHeader fills a HyperItemHeader, then
 * m_LoadHyper takes that record and reads on from where the header stopped, so the order matters.
 * The version passed to each step decides which fields it expects.
 */
#include "RoomItemTestSupport.h"

#include "items/RoomItemSize.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

using itemtest::MemArchive;

namespace {

constexpr int32_t kCurrent = 2018042701;

} // namespace

TEST(HyperItem, UserNameRoundTripsWithItsPrefix)
{
    RoomItemHyperGeneral item(nullptr, nullptr, 3, CString(L"Section"), nullptr, nullptr, nullptr);
    item.m_SetName(CString(L"Lounge"));
    item.m_SetUseCustomDescription(1);
    item.m_SetMarkers(CString(L"{Room!Type!Lounge}"));
    item.m_SetCustomDescription(CString(L"A lounge"));
    EXPECT_FALSE(item.m_IsWallItem());
    EXPECT_EQ(item.m_GetHyper(), &item);

    MemArchive mem;
    ASSERT_TRUE(item.m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    HyperItemHeader record;
    ASSERT_TRUE(LoadHyperHeader(ar, record, kCurrent));
    // The stored name carries the "(user)" prefix, while m_GetName on the loaded copy gives
    // "Lounge" without it.
    EXPECT_EQ(record.m_strName, L"(user)Lounge");
    EXPECT_EQ(record.m_nSubType, 3);

    // Built with sub-type 0 and empty text, so the values matched below have to come from the
    // archive and the record.
    RoomItemHyperGeneral copy(nullptr, nullptr, 0, CString(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_LoadHyper(ar, nullptr, record, kCurrent));
    EXPECT_EQ(copy.m_GetID(), item.m_GetID());
    EXPECT_EQ(copy.m_GetName(), L"Lounge");
    EXPECT_EQ(copy.m_GetUseCustomDescription(), 1);
    EXPECT_EQ(copy.m_GetMarkers(), L"{Room!Type!Lounge}");
    EXPECT_EQ(copy.m_GetExtraText(), L"Section");
    EXPECT_EQ(copy.m_GetVisibleCustomDescription(), L"A lounge");
}

TEST(HyperItem, PrefixAloneGivesAnEmptyUserName)
{
    HyperItemHeader record;
    record.m_nKind = 5;
    record.m_strName = CString(L"(user)");
    CRoomItemHyperRoom item(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    MemArchive mem;
    // The archive is empty, so the name and the flag can come only from the record. A bare prefix
    // still counts as a user's name, which is why the flag is 1.
    ASSERT_TRUE(item.m_LoadHyper(mem.m_Load(), nullptr, record, kCurrent));
    EXPECT_TRUE(item.m_GetName().IsEmpty());
    EXPECT_EQ(item.m_GetUseCustomDescription(), 1);
}

TEST(HyperItem, HeaderFieldsFollowTheVersion)
{
    struct Case {
        int32_t nVersion;
        bool bSubType;
        bool bCustom;
    };
    // Versions on either side of each change: the sub-type is stored from 4008, the custom
    // description from 4941.
    for (const Case& c : {Case{4007, false, false}, Case{4008, true, false}, Case{4940, true, false},
                          Case{4941, true, true}}) {
        MemArchive mem;
        CArchive& out = mem.m_Store();
        out << int32_t(9) << CString(L"{M}") << CString(L"Name") << CString(L"X");
        if (c.bSubType)
            out << int32_t(-4);
        if (c.bCustom)
            out << CString(L"custom");
        out << int32_t(1234);
        CArchive& ar = mem.m_Load();
        HyperItemHeader record;
        ASSERT_TRUE(LoadHyperHeader(ar, record, c.nVersion));
        // A stored -4 is read as 0, the same value a 4007 record gets with no sub-type field.
        EXPECT_EQ(record.m_nSubType, 0) << c.nVersion;
        EXPECT_EQ(record.m_strCustomDescription, c.bCustom ? L"custom" : L"") << c.nVersion;
        int32_t nNext = 0;
        // The marker 1234 shows that the header read exactly its own fields. Reading a sub-type at
        // 4007, for example, would swallow it.
        ar >> nNext;
        EXPECT_EQ(nNext, 1234) << c.nVersion;
    }
}

TEST(HyperItem, SizeItemShowsMaxAndKeepsItsFlagAcrossVersions)
{
    CRoomItemSize size(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(size.m_GetSize(), &size);
    EXPECT_TRUE(size.m_GetMaxText().IsEmpty());
    size.m_SetMax(true);
    EXPECT_EQ(size.m_GetMaxText(), L"max");
    // The text needs both flags: the item is still a maximum here, but no longer shows it.
    size.m_SetShowMax(false);
    EXPECT_TRUE(size.m_GetMaxText().IsEmpty());

    MemArchive mem;
    ASSERT_TRUE(size.m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    HyperItemHeader record;
    LoadHyperHeader(ar, record, kCurrent);
    CRoomItemSize copy(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_LoadHyper(ar, nullptr, record, 7010400));
    EXPECT_FALSE(copy.m_GetShowMax());
    // The label takes the id it was saved with.
    EXPECT_EQ(copy.m_GetID(), size.m_GetID());

    CRoomItemSize old(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    MemArchive empty;
    // Below 7010400 the flag is not read, so the empty archive suffices and the label shows its
    // maximum.
    ASSERT_TRUE(old.m_LoadHyper(empty.m_Load(), nullptr, record, 7010399));
    EXPECT_TRUE(old.m_GetShowMax());
}

TEST(HyperItem, ItemWithoutIdRefusesToSave)
{
    struct NoId : CRoomItemHyperRoom {
        NoId() : CRoomItemHyperRoom(nullptr, nullptr, 0, nullptr, nullptr, nullptr) { m_nID = 0; }
    } item;
    MemArchive mem;
    EXPECT_FALSE(item.m_Save(mem.m_Store()));
    // The refusal comes before the first byte is written, so no partial record is left in the
    // archive.
    EXPECT_EQ(mem.m_GetLength(), 0);
}
