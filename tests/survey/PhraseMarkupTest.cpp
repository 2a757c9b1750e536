/*
 * Checks the conversions between a phrase as written in the tables and its other forms: the
 * marked-up text for composing, the text shown or measured on the panel, the plan label, and
 * number words. It also checks the counted references to items that are appended to a description.
 * AddItemReference edits the string it is given, so the later tests pass one string through
 * several calls and each result builds on the one before.
 */
#include "items/RoomItemTestSupport.h"
#include "survey/ItemDescription.h"
#include "survey/PhraseMarkup.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>

using itemtest::TestItem;

namespace {

CContentsItemBase Phrase(const wchar_t* pszText, bool bKeepCaps = false, bool bPlural = false, bool bListHead = false)
{
    CContentsItemBase item;
    item.m_SetText(CString(pszText));
    item.m_SetKeepCaps(bKeepCaps ? 1 : 0);
    item.m_SetPlural(bPlural ? 1 : 0);
    item.m_SetListHead(bListHead ? 1 : 0);
    return item;
}

// A door that, like the real ones, gives no name on the second pass.
class TestDoor : public TestItem {
public:
    using TestItem::TestItem;
    int32_t m_GetItemKind() const override { return 6; }
    void m_AdjustDescriptionName(CString& strName, CRoom*, int32_t nFlag) const override
    {
        // The name is cleared for flag 1 and left alone for 0, so one door can serve for both
        // outcomes.
        if (nFlag == 1)
            strName.Empty();
    }
};

} // namespace

TEST(PhraseMarkup, ComposerForm)
{
    // A plural "(s)" becomes "*s*", while other brackets turn into "*o*" and "*c*". The first
    // letter is lowered unless the phrase keeps its capitals.
    EXPECT_EQ(Phrase(L"Telephone point(s)").m_GetComposeText(), L"telephone point*s*");
    EXPECT_EQ(Phrase(L"(Unit)").m_GetComposeText(), L"*o*unit*c*");
    EXPECT_EQ(Phrase(L"Wardrobe(s)", false, true).m_GetComposeText(), L"wardrobe*s**p*");
    EXPECT_EQ(Phrase(L"uPVC double glazed windows", true).m_GetComposeText(), L"uPVC double glazed windows");
    EXPECT_EQ(Phrase(L"With", false, true, true).m_GetComposeText(), L"*w*with*p*");
}

TEST(PhraseMarkup, PanelForm)
{
    EXPECT_EQ(PhrasePanelText(Phrase(L"Telephone point(s)")), L"Telephone point(s)");
    EXPECT_EQ(PhrasePanelText(Phrase(L"s")), L" s ");
    // The asterisks go first and the single character left is then padded, just like "s" above.
    EXPECT_EQ(PhrasePanelText(Phrase(L"*2*")), L" 2 ");
    EXPECT_EQ(PhrasePanelText(Phrase(L"Fitted wardrobe~s~")), L"Fitted wardrobe(s)");

    CContentsItemBase link = Phrase(L"Boiler...");
    link.m_SetSubLinkText(CString(L"*2* gas boiler~s~"));
    // The sub-link text, once set, replaces the phrase's own text on the panel.
    EXPECT_EQ(PhrasePanelText(link), L"2 gas boiler(s)");
    // Measuring uses the phrase's own text, unpadded, and one blank.
    EXPECT_EQ(PhraseMeasureText(link), L"Boiler... ");
    EXPECT_EQ(PhraseMeasureText(Phrase(L"s")), L"s ");
}

TEST(PhraseMarkup, PlanLabelsAndNumberWords)
{
    EXPECT_EQ(StripDescriptionMarkup(CString(L"Fitted wardrobe~s~*p*")), L"Fitted wardrobe(s)");
    // Leading blanks, "*w*", the bold tags and "*p*" all go, and the first letter is raised.
    EXPECT_EQ(StripDescriptionMarkup(CString(L"  *w*with <+b>oak<-b> floor*p*")), L"With oak floor");
    EXPECT_EQ(StripDescriptionMarkup(CString(L"ab")), L"ab");
    // Number placeholders are left alone here; ReplaceNumberPlaceholders deals with them.
    EXPECT_EQ(StripDescriptionMarkup(CString(L"*2* doors")), L"*2* doors");

    // "*1*" vanishes but the blank after it stays, hence the leading blank. 2 to 9 become words,
    // while "*10*" below just loses its asterisks.
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*1* Door *2* Windows")), L" Door two Windows");
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*3**4**5**6**7**8**9*")), L"threefourfivesixseveneightnine");
    EXPECT_EQ(ReplaceNumberPlaceholders(CString(L"*10* doors")), L"10 doors");
    EXPECT_EQ(ReplaceNumberPlaceholders(CString()), L"");
}

TEST(PhraseMarkup, ItemReferencesAreCounted)
{
    TestItem kitchen(new Quorin::ItemDescription());
    kitchen.m_SetName(CString(L"Kitchen  "));
    CString strText(L"door to:");
    EXPECT_FALSE(AddItemReference(kitchen, strText, nullptr, 0));
    // The name's trailing blanks are trimmed before it goes into the brackets.
    EXPECT_EQ(strText, L"door to:, *1*(Kitchen)");
    EXPECT_FALSE(AddItemReference(kitchen, strText, nullptr, 0));
    // The second mention raises the count in place instead of adding another entry.
    EXPECT_EQ(strText, L"door to:, *2*(Kitchen)");

    // Counts go on past nine with more digits rather than wrapping round.
    for (int i = 0; i < 9; ++i)
        AddItemReference(kitchen, strText, nullptr, 0);
    // The count stood at 2 and nine more calls bring it to 11.
    EXPECT_EQ(strText, L"door to:, *11*(Kitchen)");

    // A reference with no count in front of it counts as the first.
    CString strBare(L"(Kitchen)");
    AddItemReference(kitchen, strBare, nullptr, 0);
    EXPECT_EQ(strBare, L"*2*(Kitchen)");
}

TEST(PhraseMarkup, ItemsWithoutNameAddNothing)
{
    CString strText(L"door to:");
    TestItem undescribed(new Quorin::ItemDescriptionSimple());
    // False is also what a successful addition returns, so the string has to be checked to see
    // that nothing was added.
    EXPECT_FALSE(AddItemReference(undescribed, strText, nullptr, 0));
    TestItem bare;
    EXPECT_FALSE(AddItemReference(bare, strText, nullptr, 0));
    EXPECT_EQ(strText, L"door to:");

    // A door that gives no name says so.
    TestDoor door(new Quorin::ItemDescription(std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(L"door*p*"))));
    // True reports that the door's name was emptied under flag 1; the text stays as it was.
    EXPECT_TRUE(AddItemReference(door, strText, nullptr, 1));
    EXPECT_EQ(strText, L"door to:");
    EXPECT_FALSE(AddItemReference(door, strText, nullptr, 0));
    EXPECT_EQ(strText, L"door to:, *1*(door*p*)");
}
