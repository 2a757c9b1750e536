/*
 * Checks what the base item description answers with and without its two parts, how its simple
 * variant opts out of labels and tables, and in which order the parts are destroyed. Without parts
 * the texts are a single blank, and a name set on the item takes the place of the item text in
 * descriptions and titles.
 */
#include "items/RoomItemTestSupport.h"
#include "survey/Contents.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

#include <string>

using itemtest::TestItem;

namespace {

// Parts that note when they are destroyed.
class NotingSubType : public Quorin::SubTypeDescriptionSimple {
public:
    // The log is kept by reference and written to in the destructor, so the string must outlive
    // the part.
    explicit NotingSubType(std::wstring& strLog) : SubTypeDescriptionSimple(CString(L"x")), m_strLog(strLog) {}
    ~NotingSubType() override { m_strLog += L"S"; }

private:
    std::wstring& m_strLog;
};

class NotingMarker : public Quorin::DescriptionAutoMarkerSimple {
public:
    explicit NotingMarker(std::wstring& strLog) : DescriptionAutoMarkerSimple(CString(L"{x}")), m_strLog(strLog) {}
    ~NotingMarker() override { m_strLog += L"M"; }

private:
    std::wstring& m_strLog;
};

} // namespace

TEST(ItemDescription, DefaultsWithAndWithoutParts)
{
    const Quorin::ItemDescription bare;
    TestItem item;
    EXPECT_EQ(bare.m_GetItemText(item), L" ");
    EXPECT_EQ(bare.m_GetAutoMarkerText(item), L" ");
    EXPECT_EQ(bare.m_GetKindName(item), L"Unknown");
    EXPECT_TRUE(bare.m_IsDescribable(item));
    EXPECT_EQ(bare.m_GetDescription(item), L" ");
    EXPECT_EQ(bare.m_GetTitleText(item), L" ");
    EXPECT_EQ(bare.m_GetAutoMarker(), nullptr);
    // The description is worked out on each call, so the new name shows at once.
    item.m_SetName(CString(L"Oak door"));
    EXPECT_EQ(bare.m_GetDescription(item), L"Oak door");
    EXPECT_EQ(bare.m_GetTitleText(item), L"Oak door");

    const Quorin::ItemDescription skylight(
        std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(L"skylight*p*")),
        std::make_unique<Quorin::DescriptionAutoMarkerSimple>(CString(L"{Window!Type!Skylight}")));
    // The simple sub-type part ignores the number, negative ones included.
    for (int nSubType : {0, 3, -7})
        EXPECT_EQ(skylight.m_GetSubTypeName(nSubType), L"skylight*p*") << nSubType;
    TestItem window(nullptr, 0, 5);
    EXPECT_EQ(skylight.m_GetItemText(window), L"skylight*p*");
    EXPECT_EQ(skylight.m_GetAutoMarkerText(window), L"{Window!Type!Skylight}");
    // The getter lends out the part it holds instead of making a new one for each call.
    EXPECT_EQ(skylight.m_GetAutoMarker(), skylight.m_GetAutoMarker());
    EXPECT_NE(skylight.m_GetAutoMarker(), nullptr);

    // Items that are not described draw no label and name no table.
    const Quorin::ItemDescriptionSimple simple;
    EXPECT_FALSE(simple.m_IsDescribable(window));
    EXPECT_EQ(simple.m_GetKindName(window), L"");
    EXPECT_EQ(simple.m_GetTitleText(window), L"");
    EXPECT_EQ(simple.m_GetItemText(window), L" ");
    CContents contents;
    contents.m_Load();
    // Neither the empty name nor "Unknown" matches a loaded section, so a lookup with them yields
    // null.
    EXPECT_EQ(contents.m_FindSection(simple.m_GetKindName(window)), nullptr);
    EXPECT_EQ(contents.m_FindSection(bare.m_GetKindName(window)), nullptr);
}

TEST(ItemDescription, AutoMarkerGoesBeforeTheSubTypeDescription)
{
    std::wstring strLog;
    {
        const Quorin::ItemDescription description(std::make_unique<NotingSubType>(strLog),
                                                  std::make_unique<NotingMarker>(strLog));
    }
    // The marker's destructor logs first. Members are destroyed in reverse order of declaration,
    // so the order in which the class declares its parts matters here.
    EXPECT_EQ(strLog, L"MS");
}
