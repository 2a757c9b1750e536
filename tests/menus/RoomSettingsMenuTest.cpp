// The room side list's menus: the energy-survey room settings (opened by a
// tap on "EPC Settings"), the ceiling height menu and pad, and the
// description section menu (a tap on "Description"). Rows are tapped in
// view pixels after a layout, paint and click-list rebuild.

#include "editing/DefaultRoomFixture.h"
#include "support/TestUser.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "TestMenuContent.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/HyperList.h"
#include "editing/RoomItemHyperEditor.h"
#include "items/RoomItemTitle.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "menus/RoomSettingsMenu.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::wstring>;
using Quorin::RoomSettingsMenu;

// The tests drive the room list's menus on a default room in survey mode. A tap helper finds an
// entry or row by its exact text, clicks the centre of its rectangle and lets the posted work run;
// the test then reads the open menu's rows, the room's stored values and the undo count. Other
// tests call the functions of RoomSettingsMenu directly to reach a menu without the list. Step
// counts and plan bytes are compared with the base step that SetUp takes, so whatever a test
// changes after it shows up as a difference.
class RoomSettings : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        // The room list stands against the screen's right edge.
        SetScreenRect(CRect(0, 0, 1000, 700));
        m_OpenDefaultRoom();
        // The energy survey is the session's mode, not the plan's.
        m_Data().m_SetEPCMode(true);
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
        // Showing the side list makes the areas' description items.
        m_Interface().m_ShowRoomHyperList(m_Room());
        // Taken last, so that the description items made by showing the list belong to the
        // baseline and are not seen as a change later.
        m_TakeBaseStep();
    }
    void TearDown() override
    {
        // The user was built on the app and the interface, so it goes before the base fixture
        // takes those down.
        pUser.reset();
        DefaultRoomFixture::TearDown();
    }
    // Null when no menu is open, and also when the open one is not a Quorin::Menu, since the cast
    // then fails.
    Quorin::Menu* m_OpenMenu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    Rows m_Rows()
    {
        Quorin::Menu* pMenu = m_OpenMenu();
        // No open menu gives an empty list, so a comparison of rows fails with a message instead
        // of crashing.
        return pMenu != nullptr ? RowTexts(*pMenu->m_GetContent()) : Rows();
    }
    // Needs an open menu. A text without a row counts as unticked, so a false result does not
    // prove that the row is there; with several rows of the text the first decides.
    bool m_IsTicked(const wchar_t* pszText)
    {
        const std::vector<CItemMenuBar*> rows = m_OpenMenu()->m_FindRows(CString(pszText));
        return !rows.empty() && rows.front()->m_IsChecked();
    }
    testsupport::TestUser& m_User()
    {
        if (!pUser)
            pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        // The wait and the layout run on each call, not just when the user is made. Rectangles are
        // therefore read after calling m_User(), when they fit what is on the screen.
        m_Advance(1000);
        pUser->layoutPaintRebuild();
        return *pUser;
    }
    // A tap on the room list's entry of the text, then what it posted runs.
    void m_TapEntry(const wchar_t* pszText)
    {
        m_Interface().m_ShowRoomHyperList(m_Room());
        testsupport::TestUser& user = m_User();
        CHyperList* pList = m_Interface().m_GetRoomHyperList();
        for (int i = 0; i < pList->m_GetCount(); ++i) {
            if (pList->m_GetItem(i)->m_GetText() == pszText) {
                const CPoint pt = pList->m_GetEntryRects()[static_cast<size_t>(i)].CenterPoint();
                user.click(pt.x, pt.y);
                m_Advance(0);
                return;
            }
        }
        // Reached only when no entry matched, as the loop returns after its tap. The failure is
        // not fatal: the test goes on.
        ADD_FAILURE() << "no entry";
    }
    void m_TapRow(const wchar_t* pszText)
    {
        testsupport::TestUser& user = m_User();
        Quorin::Menu* pMenu = m_OpenMenu();
        // This leaves the helper only; the calling test carries on with its next line.
        ASSERT_NE(pMenu, nullptr);
        for (int i = 0; i < pMenu->m_GetRowCount(); ++i) {
            if (pMenu->m_GetContent()->m_GetRow(i)->m_GetText() == pszText) {
                const CPoint pt = pMenu->m_GetRowRect(m_Interface().m_GetMapping(), i).CenterPoint();
                user.click(pt.x, pt.y);
                m_Advance(0);
                return;
            }
        }
        ADD_FAILURE() << "no row";
    }
    // One step more than before, and one Undo gives the plan's bytes back
    // (the survey mode is the session's: reading a plan does not set it).
    void m_ExpectOneUndoableStep()
    {
        // Call it last for a change: the undo stays in effect, so a test that goes on afterwards
        // starts from the baseline plan again.
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        m_Interface().m_Undo();
        m_Data().m_SetEPCMode(true);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
    // Rooms added to the floor with the stored heights.
    void m_AddRoomsWithHeights(const std::vector<int32_t>& heights)
    {
        // A height of 0 makes a room that has none. The rooms go to the end of the floor's list in
        // the order given.
        for (int32_t h : heights)
            m_Data().m_GetCurrentFloor()->m_AddNewRoom()->m_SetCeilingHeight(h);
    }

    std::unique_ptr<testsupport::TestUser> pUser;
};

} // namespace

TEST_F(RoomSettings, TheEntryOpensTheSettingsAndATogglesRowIsOneStepThatReopensTheMenu)
{
    m_TapEntry(L"EPC Settings");
    // "-" stands for a separator. The parts are not in the order of their numbers: "Exclude" is
    // part 4 but comes after "N/S Conservatory", part 7, and "Alternative" is not offered.
    const Rows rows = {L"Main House",   L"Extension 1",      L"Extension 2", L"Extension 3",
                       L"Extension 4",  L"N/S Conservatory", L"Exclude",     L"-",
                       L"(not habitable)", L"-",             L"Ceiling height...", L"-",
                       L"Lights...",    L"Room in roof"};
    EXPECT_EQ(m_Rows(), rows) << "no heated row while not habitable; no heights on the floor: the pad's box";
    EXPECT_TRUE(m_IsTicked(L"Main House"));

    m_TapRow(L"(not habitable)");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_TRUE(m_IsTicked(L"Habitable"));
    EXPECT_FALSE(m_IsTicked(L"(unheated)")) << "the heated row is there, unticked";
    // An absent row would also count as unticked above, so the two possible texts are counted:
    // together they must give exactly one row.
    EXPECT_EQ(m_OpenMenu()->m_FindRows(CString(L"(unheated)")).size() +
                  m_OpenMenu()->m_FindRows(CString(L"Heated")).size(),
              1u);
    m_ExpectOneUndoableStep();
}

TEST_F(RoomSettings, WithoutTheEntryTheMenuAnchorsOnTheRoomsTitle)
{
    // With nothing selected, the menu has to find its own anchor, and it selects the title of the
    // room's first named area.
    m_Interface().m_DeselectAll();
    RoomSettingsMenu::m_ShowRoomSettingsMenu(m_Room(), &m_Interface());
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Room()->m_GetFirstNamedArea()->m_GetTitleItem());
}

TEST_F(RoomSettings, TheCommonHeightsAreTheFiveMostUsedSmallestFirst)
{
    // 2400 occurs twice and the five other heights once each, one more than the list holds. 2200,
    // added last, drops out although it is the smallest: a tie goes to the height met first, and
    // sorting comes after the cut.
    m_AddRoomsWithHeights({2400, 2400, 2500, 2300, 2700, 2600, 2200});
    EXPECT_EQ(RoomSettingsMenu::m_GetCommonHeights(*m_Data().m_GetCurrentFloor()),
              (std::vector<int32_t>{2300, 2400, 2500, 2600, 2700}));
}

TEST_F(RoomSettings, AHeightChosenFromTheMenuIsCopiedToRoomsWithoutOne)
{
    CRoom* pRoom = m_Room();
    // Rooms without walls carry the heights: the plan is not saved or
    // checked while they are there, so the actions run straight from the
    // queue.
    m_AddRoomsWithHeights({2400, 2500, 0});
    // The last room added, the one given height 0.
    CRoom* pWithout = m_Data().m_GetCurrentFloor()->m_GetRoom(m_Data().m_GetCurrentFloor()->m_GetRoomCount() - 1);
    RoomSettingsMenu::m_ShowCeilingHeightMenu(pRoom, &m_Interface());
    // Only the two heights in use are offered; the rooms with 0 add no row.
    EXPECT_EQ(m_Rows(), (Rows{L"Ceiling height:", L"2.40m", L"2.50m", L"Other...", L"-", L"< Back"}));
    EXPECT_TRUE(m_OpenMenu()->m_FindRows(CString(L"2.50m")).front()->m_Run(m_Interface().m_GetApp()));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(pRoom->m_GetStoredCeilingHeight(), 2500);
    // A copied height is stored negated, which tells it from one set on the room itself: choosing
    // 2500 gives 2500 here and -2500 in the room that had 0.
    EXPECT_EQ(pWithout->m_GetStoredCeilingHeight(), -2500);
    EXPECT_EQ(m_Interface().m_GetLastAction(), CString(L"Change ceiling height"));
    EXPECT_TRUE(m_IsTicked(L"2.50m")) << "the height menu shows again";
}

TEST_F(RoomSettings, TheHeightPadsEnterShowsTheSettingsAgainAndAnEmptyEnterChangesNothing)
{
    m_TapEntry(L"EPC Settings");
    // No room on the floor has a height yet, so this row leads straight to the pad and not to a
    // menu of heights.
    m_TapRow(L"Ceiling height...");
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr) << "the pad";
    m_User().keyCode(TestKeys::kReturn);
    m_Advance(0);
    EXPECT_EQ(m_Room()->m_GetStoredCeilingHeight(), 0);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    RoomSettingsMenu::m_ShowCeilingHeightPad(m_Room(), &m_Interface());
    testsupport::TestUser& user = m_User();
    // The pad takes metres and the room stores millimetres: "2.6" becomes 2600, and the settings
    // row shows it as 2.60m.
    for (char16_t c : std::u16string(u"2.6"))
        user.key(c);
    user.keyCode(TestKeys::kReturn);
    m_Advance(0);
    EXPECT_EQ(m_Room()->m_GetStoredCeilingHeight(), 2600);
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_OpenMenu()->m_FindRows(CString(L"Ceiling height: 2.60m")).size(), 1u);
    // One step in all also confirms that the empty Enter before it recorded nothing.
    m_ExpectOneUndoableStep();
}

TEST_F(RoomSettings, ANewPartReopensTheMenuInTheWholeHouseAndLeavesASinglePartsView)
{
    m_TapEntry(L"EPC Settings");
    m_TapRow(L"Extension 1");
    EXPECT_EQ(m_Room()->m_GetBuildingPart(), 1);
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_TRUE(m_IsTicked(L"Extension 1"));
    m_ExpectOneUndoableStep();

    // The undo above has put the room back in its first part. In this view the menu gains "Go to
    // room", and setting another part closes the menu where the whole-house view opens it again.
    // The shown extension is 1 afterwards, though the call passed 2.
    m_Interface().m_SetViewMode(1);
    RoomSettingsMenu::m_ShowRoomSettingsMenu(m_Room(), &m_Interface());
    EXPECT_EQ(m_OpenMenu()->m_FindRows(CString(L"Go to room")).size(), 1u);
    RoomSettingsMenu::m_SetExtension(m_Room(), &m_Interface(), 2);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetViewState()->m_GetShownExtension(), 1);
}

TEST_F(RoomSettings, TheExtensionNames)
{
    const struct {
        int32_t nPart;
        const wchar_t* pszName;
    } kCases[] = {{0, L"Main House"}, {1, L"Extension 1"}, {2, L"Extension 2"}, {3, L"Alternative"},
                  {4, L"Exclude"},    {5, L"Extension 3"}, {6, L"Extension 4"}, {7, L"N/S Conservatory"},
                  {-1, L"Alternative"}};
    // The digit in a name is not the part's number: 3 and 4 are "Alternative" and "Exclude", so
    // "Extension 3" is 5 and "Extension 4" is 6. The number -1 gets the same name as 3.
    for (const auto& c : kCases)
        EXPECT_EQ(RoomSettingsMenu::m_GetExtensionName(c.nPart), CString(c.pszName)) << c.nPart;
}

// ---- the description section menu ----

TEST_F(RoomSettings, TheDescriptionEntryOffersTheSectionsOfTheAreasKind)
{
    m_Room()->m_GetFirstNamedArea()->m_SetTitleText(CString(L"Kitchen"));
    m_Room()->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindKitchen);
    m_TapEntry(L"Description");
    ASSERT_NE(m_OpenMenu(), nullptr);
    const Rows rows = m_Rows();
    // Fatal, because the next lines index the first two rows.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"Units");
    EXPECT_EQ(rows[1], L"Appliances");
    // The row is known to exist from rows[0], so false here really means unticked.
    EXPECT_FALSE(m_IsTicked(L"Units")) << "no text yet";
}

TEST_F(RoomSettings, SectionNamesByAreaKind)
{
    using Quorin::RoomItemHyperEditor;
    // Copies the names into plain wide strings, so that whole lists can be compared at once.
    auto names = [](int32_t nKind) {
        Rows rows;
        for (const CString& s : RoomItemHyperEditor::m_GetSectionNames(nKind))
            rows.push_back(s.imp);
        return rows;
    };
    EXPECT_EQ(names(CNamedArea::kKindGarage), (Rows{L"Garage", L"Walls", L"Ceiling", L"Shape", L"Other"}));
    EXPECT_EQ(names(CNamedArea::kKindWC), (Rows{L"Suite", L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"}));
    EXPECT_EQ(names(CNamedArea::kKindConservatory),
              (Rows{L"Conservatory", L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"}));
    // These five are the common sections. A WC or a conservatory puts one name of its own in front
    // of them, while a garage has "Garage" in place of "Floor".
    EXPECT_EQ(names(CNamedArea::kKindReception), (Rows{L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"}));
}
