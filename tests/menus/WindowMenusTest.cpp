// The window menus driven as the surveyor drives them: the window selected,
// the click list rebuilt after a layout-and-paint pass, rows chosen by their
// pixels; each change one named step that one Undo takes back.

#include "editing/DoorWindowFixture.h"

#include "editing/RoomItemWindowEditors.h"
#include "items/ItemKinds.h"
#include "items/RoomItemWindow.h"
#include "menus/ItemHeightPads.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNormal = 0;
constexpr int kBow = 3;
constexpr int kRoofWindow = 4;

// A 3 m square room with one window of the sub-type 1500 along its first
// wall, selected as a tap selects it.
class WindowMenus : public DoorWindowFixture {
protected:
    // A bow window is opened with 2000 where the other sub-types get 1000. The plan is painted
    // once before the selection and once after it, because rows are chosen by their pixels and the
    // menu that selecting brings up has to be laid out before m_Choose can find a row.
    void m_Open(int nSubType, const std::function<void(CRoomItem&)>& fnSet = nullptr, bool bSurvey = false)
    {
        m_OpenWithItem(ItemKind::kWindow, nSubType, nSubType == kBow ? 2000 : 1000, fnSet, bSurvey);
        m_PaintAndRebuild();
        Quorin::EditorOf(m_Window())->m_OnSelect(*m_Window(), &m_Interface());
        m_PaintAndRebuild();
    }
    // Looked up again on each call, so after another m_Open it gives the item of the newly opened
    // plan.
    CRoomItem* m_Window() { return m_FirstItem(); }
};

} // namespace

TEST_F(WindowMenus, EachKindsMainMenuHasItsRows)
{
    // Of the three sub-types opened outside the survey only the bow has "Show line". The glazing
    // and "Height/Proofing..." rows are expected in the survey case, and "Panels..." there because
    // the switch is on as well.
    const struct {
        const char* name;
        int nSubType;
        bool bSurvey;
        bool bPanels;
        Texts rows;
    } cases[] = {
        {"bow window", kBow, false, false, {L"Description", L"On wall", L"-", L"Show line", L"-", L"Delete"}},
        {"roof window: no line", kRoofWindow, false, false, {L"Description", L"On wall", L"-", L"Delete"}},
        {"normal window", kNormal, false, false, {L"Description", L"On wall", L"-", L"Delete"}},
        {"normal window in the survey, panels offered", kNormal, true, true,
         {L"Description", L"On wall", L"-", L"Single", L"Double", L"Triple", L"Secondary", L"-", L"Height/Proofing...",
          L"Panels...", L"-", L"Delete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Open(c.nSubType, nullptr, c.bSurvey);
        m_Interface().m_SetShowWindowPanels(c.bPanels);
        // m_Open has already built the menu with the switch as it stood before, so the window is
        // selected again to get rows that follow the new setting.
        Quorin::EditorOf(m_Window())->m_OnSelect(*m_Window(), &m_Interface());
        EXPECT_EQ(m_Texts(), c.rows);
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(WindowMenus, TheInterfaceOffersNoPanelsUntilSwitchedOn)
{
    m_Open(kNormal, nullptr, true);
    EXPECT_FALSE(m_Interface().m_ShowsWindowPanels());
    EXPECT_FALSE(m_Has(L"Panels..."));
}

TEST_F(WindowMenus, ChoosingDoubleTwiceLeavesTheWindowDouble)
{
    m_Open(kNormal, nullptr, true);
    m_Choose(L"Double");
    // The second tap lands on a row that is already selected. Glazing rows choose a value and do
    // not toggle like "Show line", so the glazing stays 2.
    m_Choose(L"Double");
    EXPECT_EQ(m_Window()->m_GetGlazing(), 2);
    EXPECT_EQ(m_Selected(), (Texts{L"On wall", L"Double"}));
    EXPECT_EQ(m_LastStepName(), L"Double");
}

TEST_F(WindowMenus, TheHeightMenuSelectsAStandardHeightOrShowsTheCustomOne)
{
    // A height of 700 equals the standard 0.70m, so that row is selected and the last one reads
    // "Other...". 1200 equals none of the three, so the last row shows it as "Custom: 1.20m" and
    // is itself selected.
    const struct {
        int nHeight;
        Texts rows;
        Texts selected;
    } cases[] = {
        {700, {L"Height:", L"0.60m", L"0.70m", L"0.85m", L"Other..."}, {L"0.70m", L"(Exclude)"}},
        {1200, {L"Height:", L"0.60m", L"0.70m", L"0.85m", L"Custom: 1.20m"}, {L"Custom: 1.20m", L"(Exclude)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHeight);
        m_Open(kNormal, [&](CRoomItem& window) { window.m_SetHeight(c.nHeight); }, true);
        m_Choose(L"Height/Proofing...");
        const Texts texts = m_Texts();
        // The ranges below split the texts at the fifth entry, and with fewer entries begin() + 5
        // would run past the end.
        ASSERT_GE(texts.size(), 5U);
        EXPECT_EQ(Texts(texts.begin(), texts.begin() + 5), c.rows);
        // The proofing half is the same for both heights, with "(Exclude)" selected as long as no
        // proofing has been chosen.
        EXPECT_EQ(Texts(texts.begin() + 5, texts.end()),
                  (Texts{L"-", L"Draft proofing:", L"(Exclude)", L"No", L"Yes", L"-", L"< Back"}));
        EXPECT_EQ(m_Selected(), c.selected);
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(WindowMenus, AStandardHeightAndTheProofingAreRecordedByName)
{
    const struct {
        const wchar_t* pszRow;
        const wchar_t* pszStep;
    } cases[] = {{L"0.85m", L"Window-ChangeHeight"}, {L"No", L"setDraftProofing"}};
    for (const auto& c : cases) {
        // Opened afresh for each row, so the proofing case does not start with the height step of
        // the case before it.
        m_Open(kNormal, nullptr, true);
        m_Choose(L"Height/Proofing...");
        m_Choose(c.pszRow);
        // Choosing a value keeps the sub-menu open. The row is looked up anew, and the assertion
        // guards the dereference that follows.
        ASSERT_NE(m_Row(c.pszRow), nullptr) << "the sub-menu again";
        EXPECT_TRUE(m_Row(c.pszRow)->m_IsChecked());
        EXPECT_EQ(m_LastStepName(), c.pszStep);
        m_ExpectOneUndoableStepAfterLayout();
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(WindowMenus, TheCustomRowOpensTheWindowHeightPad)
{
    m_Open(kNormal, nullptr, true);
    m_Choose(L"Height/Proofing...");
    // The row has this text only while the window's height is a standard one, here 600 or 0.60m;
    // with a custom height it would read "Custom: ..." and not be found.
    m_Choose(L"Other...");
    auto* pPad = dynamic_cast<Quorin::RoomItemWindowHeightNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    EXPECT_EQ(pPad->m_GetCurrentValue(), 600);
    // The pad takes metres and the window stores millimetres, so 2.1 becomes 2100.
    for (const wchar_t* pszKey : {L"2", L".", L"1", L"Enter"})
        pPad->m_OnKey(CString(pszKey));
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Window()->m_GetHeight(), 2100);
    EXPECT_EQ(m_LastStepName(), L"Window-ChangeHeight");
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(WindowMenus, ShowLineOffStoresZeroAndOnAgainDrawsTheLine)
{
    // Properties of 1 make the row start checked, so the first tap turns the line off.
    m_Open(kBow, [](CRoomItem& window) { window.m_SetProperties(1); });
    ASSERT_TRUE(m_Row(L"Show line")->m_IsChecked());
    m_Choose(L"Show line");
    EXPECT_EQ(m_Window()->m_GetProperties(), 0);
    // The choice is also written to the settings. The last argument is 1, so the expected 0 has to
    // come from a stored value.
    EXPECT_EQ(m_App().m_GetSettingInt(CString(L"Settings"), CString(L"WindowLine"), 1), 0);
    EXPECT_EQ(m_LastStepName(), L"Show line");
    m_ExpectOneUndoableStepAfterLayout();
    // On again: the stored 0 reads as 1.
    m_Window()->m_SetProperties(0);
    // The property was set directly on the window, so it is selected again to build the menu from
    // the stored 0 before the row is tapped.
    Quorin::EditorOf(m_Window())->m_OnSelect(*m_Window(), &m_Interface());
    m_Choose(L"Show line");
    EXPECT_EQ(m_Window()->m_GetProperties(), 1);
    EXPECT_TRUE(m_Row(L"Show line")->m_IsChecked());
}

TEST_F(WindowMenus, ThePanelsMenuSetsTheCountInPlace)
{
    m_Open(kNormal, nullptr, true);
    m_Interface().m_SetShowWindowPanels(true);
    Quorin::EditorOf(m_Window())->m_OnSelect(*m_Window(), &m_Interface());
    m_Choose(L"Panels...");
    EXPECT_EQ(m_Texts(), (Texts{L"Panels", L"1", L"2", L"3", L"4", L"5", L"-", L"< Back"}));
    m_Choose(L"3");
    auto* pNormal = m_Window()->m_GetWindowNormal();
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(pNormal->m_GetPanels(), 3);
    // The count is changed with the panels menu still open, and its selection moves to the new
    // count.
    EXPECT_EQ(m_Selected(), Texts{L"3"});
    m_Choose(L"< Back");
    EXPECT_TRUE(m_Has(L"Panels..."));
    // Opening the sub-menu and going back record nothing themselves: after three taps the count is
    // the one step to undo.
    m_ExpectOneUndoableStepAfterLayout();
}
