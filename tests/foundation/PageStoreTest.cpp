/*
 * Checks page lookup by name, the choice of a palette button from one or two typed keys, and the
 * table of rows behind those shortcuts. The shortcut tests pass null for both constructor
 * arguments and still find targets, so shortcuts do not depend on any page being present. The last
 * test reads the ItemCodeTable rows directly and guards their format and the size of each group.
 */
#include "foundation/ItemCodeTable.h"
#include "foundation/PageStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

KeyboardState Char(char16_t c)
{
    return KeyboardState(KeyboardState::kCharacter, c, 0);
}

} // namespace

TEST(PageStore, PagesAreFoundByTheirExactName)
{
    std::map<CString, CString> pages{{L"tt_main", L"<Page/>"}};
    const CPageStore store(nullptr, &pages);
    EXPECT_EQ(store.m_GetPageText(L"tt_main"), CString(L"<Page/>"));
    // Case counts, and a name that is not found gives an empty text instead of an error.
    EXPECT_EQ(store.m_GetPageText(L"TT_MAIN"), CString());
    EXPECT_TRUE(store.m_HasPage(L"tt_main"));
    EXPECT_FALSE(store.m_HasPage(L"numpad"));
    EXPECT_FALSE(CPageStore(nullptr, nullptr).m_HasPage(L"tt_main"));
}

TEST(PageStore, ShortcutsPickPaletteButtons)
{
    struct Case {
        std::vector<KeyboardState> keys;
        const wchar_t* target;
        bool byDefault;
    };
    // A single key picks the default row of its group and sets bByDefault. Two keys pick an exact
    // row, so B, B reaches the same basin as B alone but with bByDefault false. A pair without a
    // row, such as B, Q, gives nothing and does not fall back to the group's default.
    const Case cases[] = {
        {{Char(u'B')}, L"tt_sub_basin/basin", true}, // eight rows begin with B
        {{Char(u'B'), Char(u'1')}, L"tt_sub_basin/basin_small", false},
        {{Char(u'B'), Char(u'2')}, L"tt_sub_basin/basin_sqr_small", false},
        {{Char(u'B'), Char(u'B')}, L"tt_sub_basin/basin", false},
        {{Char(u'B'), Char(u'Q')}, L"", false},
        {{Char(u'B'), Char(u'X')}, L"", false},
        {{Char(u'D'), Char(u'P')}, L"tt_sub_doors/door_patio", false},
        {{Char(u'O')}, L"tt_sub_worktop/worktop", true},
        {{Char(u'O'), Char(u'S')}, L"tt_sub_worktop/space", false},
        {{Char(u'Z')}, L"", false},
        {{Char(u'b')}, L"", false}, // letter case counts
        {{KeyboardState(KeyboardState::kCharacter, u'B', KeyboardState::kShift)}, L"", false},
    };
    CPageStore store(nullptr, nullptr);
    for (const Case& c : cases) {
        const CPageStore::Shortcut found = store.m_FindShortcut(c.keys);
        EXPECT_EQ(found.strTarget, CString(c.target)) << c.keys.size() << " keys, first " << int(c.keys[0].m_GetChar());
        EXPECT_EQ(found.bByDefault, c.byDefault) << CString(c.target).imp.size();
    }
}

TEST(PageStore, NoKeysOrThreeKeysPickNothingWithoutReadingTheTable)
{
    CPageStore store(nullptr, nullptr);
    // B and 1 alone would pick basin_small; the third key empties the result instead of being
    // ignored.
    const CPageStore::Shortcut three = store.m_FindShortcut({Char(u'B'), Char(u'1'), Char(u'1')});
    EXPECT_EQ(three.strTarget, CString());
    EXPECT_FALSE(three.bByDefault);
    EXPECT_EQ(store.m_FindShortcut({}).strTarget, CString());
    // The table is read on demand: the count stays 0 until the first lookup with a usable number
    // of keys.
    EXPECT_EQ(store.m_GetShortcutCount(), 0u);
    store.m_FindShortcut({Char(u'B')});
    EXPECT_EQ(store.m_GetShortcutCount(), 82u);
}

TEST(ItemCodeTable, EightyTwoRowsInFourteenGroupsWithOneDefaultEach)
{
    std::map<wchar_t, int> rowsOfGroup;
    std::map<wchar_t, int> defaultsOfGroup;
    std::set<CString> keys;
    for (const ItemCodeRow& row : ItemCodeTable::m_GetRows()) {
        const CString strKeys(row.pszKeys);
        // These two are assertions because the indexes 1 and 2 read below need a text of at least
        // three characters.
        ASSERT_GE(strKeys.size(), 3u);
        ASSERT_EQ(strKeys[1], L',') << row.pszKeys;
        const wchar_t cGroup = strKeys[0];
        ++rowsOfGroup[cGroup];
        keys.insert(strKeys);
        if (strKeys.find(CString(L";default=1")) != std::wstring::npos) {
            ++defaultsOfGroup[cGroup];
            EXPECT_EQ(strKeys[2], cGroup) << "the default's second key repeats the first: " << row.pszKeys;
        }
        // The target names an item palette and one of its buttons.
        const CString strTarget(row.pszTarget);
        // A backward search from position 0 can match only at the start, which makes this a prefix
        // test.
        EXPECT_EQ(strTarget.imp.rfind(L"tt_sub_", 0), 0u) << row.pszTarget;
        EXPECT_NE(strTarget.find(L'/'), std::wstring::npos) << row.pszTarget;
    }
    EXPECT_EQ(ItemCodeTable::m_GetRows().size(), 82u);
    EXPECT_EQ(keys.size(), 82u) << "no two rows share their keys";
    // The counts add up to 82, so adding a row means changing its group here, the totals above and
    // the shortcut count in the test before.
    const std::map<wchar_t, int> expectedRows{{L'A', 5}, {L'B', 8}, {L'C', 8}, {L'D', 11}, {L'F', 4},
                                              {L'H', 6}, {L'K', 6}, {L'M', 4}, {L'O', 2},  {L'P', 11},
                                              {L'R', 7}, {L'S', 2}, {L'T', 3}, {L'W', 5}};
    EXPECT_EQ(rowsOfGroup, expectedRows);
    // A group without a default reads as 0 from the map and so fails too.
    for (const auto& [cGroup, nRows] : expectedRows)
        EXPECT_EQ(defaultsOfGroup[cGroup], 1) << char(cGroup);
}
