/*
 * Checks how choosing a phrase changes the description text and the list it is chosen from. In
 * loaded contents a toggle edits the text of codes, and m_ApplySelection reads such a text back
 * into the items' selected marks. The ordering and hit tests build small groups by hand and so
 * need no loaded contents.
 */
#include "survey/Contents.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>


namespace {

CString Order(const CContentsGroup& group)
{
    CString str;
    for (int i = 0; i < group.m_GetItemCount(); ++i)
        str += group.m_GetItem(i)->m_GetText();
    return str;
}

// Chooses or drops a phrase the way a tap does, then lets the group reorder.
void Tap(CContentsGroup& group, const wchar_t* pszText)
{
    CContentsItemBase* pItem = group.m_FindItemByText(CString(pszText));
    // A failed assertion leaves only this helper; the calling test runs on with the group as it
    // was.
    ASSERT_NE(pItem, nullptr);
    pItem->m_Toggle();
    pItem->m_UpdateClickOrder(group);
}

} // namespace

TEST(PhraseTree, SelectingInsertsBeforeTheSubDescriptions)
{
    CContents contents;
    contents.m_Load();
    CContentsSection* pSection = contents.m_FindSection(CString(L"Radiator"));
    ASSERT_NE(pSection, nullptr);
    CContentsItemBase* pDouble = pSection->m_FindGroupByName(CString(L"Main"))->m_FindItemByText(CString(L"Double"));
    ASSERT_NE(pDouble, nullptr);
    EXPECT_EQ(pDouble->m_GetSectionIndex(), contents.m_GetSectionIndex(pSection));

    // The bracketed part is a sub-description with a code of its own. The new code has to land
    // after the Single code and before the bracket, not at the end of the text.
    const CString strBefore(L"{Radiator!Quick!Single}[Radiator!Floor! 2:{Boiler!Fuel!Gas}:Radiator!Floor! 2]");
    contents.m_SetBaseText(strBefore);
    EXPECT_FALSE(TogglePhraseItem(contents, *pDouble));
    EXPECT_EQ(contents.m_GetLevelText(),
              L"{Radiator!Quick!Single}{Radiator!Main!Double}[Radiator!Floor! 2:{Boiler!Fuel!Gas}:Radiator!Floor! 2]");
    pSection->m_ApplySelection(contents.m_GetLevelText());
    EXPECT_TRUE(pDouble->m_IsSelected());
    // The code ends in Single but the item is found as "Single radiator", so a match by shown text
    // would miss it.
    EXPECT_TRUE(pSection->m_FindItemByText(CString(L"Single radiator"))->m_IsSelected());
    EXPECT_FALSE(pSection->m_FindItemByText(CString(L"Heated towel rail"))->m_IsSelected());

    EXPECT_FALSE(TogglePhraseItem(contents, *pDouble));
    EXPECT_FALSE(pDouble->m_IsSelected());
    EXPECT_EQ(contents.m_GetLevelText(), strBefore);

    // Codes inside a sub-description select nothing.
    pSection->m_ApplySelection(CString(L"[x:{Radiator!Main!Double}:x]"));
    EXPECT_FALSE(pDouble->m_IsSelected());

    // A phrase that belongs to no section of the contents has no group, and
    // choosing it still records its code.
    CContentsItemBase stray;
    stray.m_SetKey(CString(L"X!Y!Z"));
    EXPECT_EQ(contents.m_FindGroupOf(&stray), nullptr);
    contents.m_SetBaseText(CString());
    EXPECT_FALSE(TogglePhraseItem(contents, stray));
    EXPECT_EQ(contents.m_GetLevelText(), L"{X!Y!Z}");
}

TEST(PhraseTree, ClickOrderKeepsChosenPhrasesOnTopInTheOrderChosen)
{
    CContentsGroup group;
    group.m_SetClickOrder(1);
    for (const wchar_t* psz : {L"A", L"B", L"C"}) {
        CContentsItemBase* pItem = group.m_AddItem();
        pItem->m_SetText(CString(psz));
        pItem->m_SetRect(CRect(0, static_cast<int>(*psz), 10, static_cast<int>(*psz) + 5));
    }
    // C is chosen and moves to the top. A is chosen next and belongs after C, where it already
    // stands. Dropping C puts it behind the chosen A but ahead of B, which was never chosen.
    Tap(group, L"C");
    EXPECT_EQ(Order(group), L"CAB");
    Tap(group, L"A");
    EXPECT_EQ(Order(group), L"CAB");
    Tap(group, L"C");
    EXPECT_EQ(Order(group), L"ACB");
    // The data moves, the places on screen stay.
    EXPECT_EQ(group.m_GetItem(0)->m_GetRect().top, static_cast<int>(L'A'));
    EXPECT_EQ(group.m_GetItem(1)->m_GetRect().top, static_cast<int>(L'C'));

    // Nothing changes when the wanted place is already taken.
    CContentsItemBase* pA = group.m_GetItem(0);
    EXPECT_FALSE(pA->m_UpdateClickOrder(group));
}

TEST(PhraseTree, HitTestsIncludeEdgesAndMissTheFrame)
{
    CContents contents;
    CContentsSection section;
    CContentsGroup* pGroup = section.m_AddGroup(contents);
    pGroup->m_SetBoxed(1);
    pGroup->m_SetBoxRect(CRect(0, 0, 448, 100));
    CContentsItemBase* pA = pGroup->m_AddItem();
    pA->m_SetRect(CRect(10, 10, 50, 30));
    CContentsItemBase* pB = pGroup->m_AddItem();
    pB->m_SetRect(CRect(50, 10, 90, 30));
    // The point is the bottom right corner of A and also lies on B's left edge: both edges count
    // as inside, and the earlier item wins.
    EXPECT_EQ(section.m_FindItemAt(CPoint(50, 30)), pA);
    EXPECT_EQ(section.m_FindItemAt(CPoint(51, 10)), pB);
    EXPECT_EQ(section.m_FindItemAt(CPoint(0, 50)), nullptr);
    EXPECT_EQ(section.m_FindGroupOfItem(pB), pGroup);
}
