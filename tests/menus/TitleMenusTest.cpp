// The menus of room and floor titles: their rows as the plan's state
// decides them, each road through them as one named undo step that one Undo
// takes back byte for byte (or nothing at all where nothing changed), the
// title text size steps, the plan's size options kept in the settings, the
// square-area groups, and the menus reached and chosen by taps in view
// pixels.

#include "editing/DefaultRoomFixture.h"
#include "support/TestApp.h"
#include "support/TestUser.h"
#include "TestMenuContent.h"

#include "app/NumberPadBase.h"
#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "items/TextSizes.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "menus/RoomItemFloorTitleMenu.h"
#include "menus/RoomTitleGlobalOptionsMenu.h"
#include "menus/RoomTitleMainMenu.h"
#include "menus/RoomTitleSquareAreaGroup.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "screens/UIDlgFloorNames.h"
#include "screens/UIDlgRoomNames.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::wstring>;

// Works the title menus on a real plan and checks what the user would find: the rows and ticks,
// the changed model, and the undo history. SetUp opens the default room and takes a base step;
// m_ShowMain opens a menu, m_Choose runs a row directly, and m_User with m_RowCentre gives the
// places for real taps. The result is then compared with m_nSteps and the last step's name. A test
// that first prepares the plan by hand takes the base step again, so that its preparation is not
// counted as part of the step under test. Row rectangles need a fresh layout, so m_User comes
// before a tap.
class TitleMenus : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_TakeBaseStep();
    }
    void TearDown() override
    {
        // The group names dialog is set through a static function, so it would outlive the test.
        // One test sets a lambda that refers to a local variable, which must not be called once
        // that test has ended.
        Quorin::RoomTitleSquareAreaGroup::m_SetGroupNamesDialog(nullptr);
        // The user was made from the app and the interface, so it goes before the base fixture
        // takes those down.
        pUser.reset();
        DefaultRoomFixture::TearDown();
    }
    CNamedArea* m_Area() { return m_Room()->m_GetFirstNamedArea(); }
    CRoomItemTitleRoom* m_Title() { return m_Area()->m_GetTitleItem(); }
    CRoomItemTitleFloor* m_FloorTitle() { return m_Data().m_GetCurrentFloor()->m_GetTitleItem(); }
    // Null both when no menu is open and when the open one is of another kind, so the tests use it
    // to check that a menu has closed.
    Quorin::Menu* m_OpenMenu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    Rows m_Rows()
    {
        Quorin::Menu* pMenu = m_OpenMenu();
        // Without a menu the list is empty, so a comparison of rows fails with a message instead
        // of reading through a null pointer.
        return pMenu != nullptr ? RowTexts(*pMenu->m_GetContent()) : Rows();
    }
    void m_ShowMain(CRoomItemTitleRoom* pTitle = nullptr)
    {
        // Without an argument the menu is that of the room's first named area, the one the room
        // has from the start.
        Quorin::RoomItemTitleRoomMenu::m_ShowMainMenu(pTitle != nullptr ? pTitle : m_Title(), &m_Interface());
    }
    // The open menu's first (or last) row of the text chosen, then what it
    // posted runs and the change is recorded.
    void m_Choose(const wchar_t* pszText, bool bLast = false)
    {
        // The menu and its rows are looked up afresh for each choice, because the action of the
        // row before may have closed or rebuilt them.
        Quorin::Menu* pMenu = m_OpenMenu();
        // A failed ASSERT leaves this helper but not the test that called it, so the lines after
        // the call still run.
        ASSERT_NE(pMenu, nullptr) << Text(pszText);
        // A text can stand in the menu twice: a named title has "Show on floorplan" for the title
        // and again under "Sizes:". The first match is the title's box, the last is the box of the
        // sizes.
        const std::vector<CItemMenuBar*> rows = pMenu->m_FindRows(CString(pszText));
        ASSERT_FALSE(rows.empty()) << Text(pszText);
        EXPECT_TRUE((bLast ? rows.back() : rows.front())->m_Run(m_Interface().m_GetApp()));
        m_App().m_Update();
    }
    bool m_IsTicked(const wchar_t* pszText, bool bLast = false)
    {
        // A menu must be open here. A row that is not there counts as unticked.
        const std::vector<CItemMenuBar*> rows = m_OpenMenu()->m_FindRows(CString(pszText));
        return !rows.empty() && (bLast ? rows.back() : rows.front())->m_IsChecked();
    }
    static std::string Text(const wchar_t* psz) { return std::string(CString(psz).imp.begin(), CString(psz).imp.end()); }
    CUIMain* m_FrontDialog()
    {
        CUIRoot* pRoot = UIHostInterface::m_RootOf(&m_Interface());
        return pRoot != nullptr ? pRoot->m_GetDialogs()->m_GetFrontPage() : nullptr;
    }
    // The user's view of the plan: laid out, painted, its click items made.
    testsupport::TestUser& m_User()
    {
        // One user serves the whole test and is made when first asked for.
        if (!pUser)
            pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        // A second goes by before the layout, so two taps with a call of this between them are
        // never close together in time.
        m_Advance(1000);
        pUser->layoutPaintRebuild();
        return *pUser;
    }
    // The centre of the open menu's row of the text, in view pixels.
    CPoint m_RowCentre(const wchar_t* pszText)
    {
        Quorin::Menu* pMenu = m_OpenMenu();
        for (int i = 0; pMenu != nullptr && i < pMenu->m_GetRowCount(); ++i) {
            // The content gives the text and the menu gives the rectangle, both by the same index.
            // The text must match in full, dots included.
            if (pMenu->m_GetContent()->m_GetRow(i)->m_GetText() == pszText)
                return pMenu->m_GetRowRect(m_Interface().m_GetMapping(), i).CenterPoint();
        }
        // A function that returns a value cannot use ASSERT, so a missing row is recorded as a
        // failure and the test goes on with an empty point.
        ADD_FAILURE() << "no row " << Text(pszText);
        return CPoint();
    }
    CPoint m_Screen(const CMRect& rc)
    {
        return m_Interface().m_GetMapping()->m_WorldToScreen(rc.m_CenterPoint());
    }
    // A second named area of the room, with its title.
    CNamedArea* m_AddSecondArea()
    {
        // The factory is needed just for this call and is gone when it returns. With the second
        // area in place, both titles offer "Delete title" where the menu ended in "Delete room".
        std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
        return m_Room()->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Study"));
    }

    std::unique_ptr<testsupport::TestUser> pUser;
};

// ---- the floor title ----

TEST_F(TitleMenus, AFloorTitleTappedShowsItsMenuAndResetPositionPutsItBack)
{
    // Never dragged: the name and a separator only.
    testsupport::TestUser& user = m_User();
    const CPoint ptTitle = m_Screen(m_FloorTitle()->m_GetPartRect(-1));
    user.click(ptTitle.x, ptTitle.y);
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::RoomItemFloorTitleMenu*>(m_OpenMenu()->m_GetContent()), nullptr);
    // As built (the layout drops the trailing separator when it shows it).
    Quorin::RoomItemFloorTitleMenu built(m_FloorTitle());
    built.m_BuildRows(&m_Interface());
    EXPECT_EQ(RowTexts(built), (Rows{L"Change Title...", L"-"}));

    // Dragged (user-placed): "Reset position" is tapped and the title goes
    // back to its automatic place as one step.
    const CMPoint ptAuto = m_FloorTitle()->m_GetPos();
    // The drag is imitated in the model: the title is marked as placed by the user and moved by
    // (3000, -2000) from ptAuto, which was read beforehand as the place it must return to.
    m_FloorTitle()->m_SetUserPlaced(1);
    m_FloorTitle()->m_SetPos(CMPoint(ptAuto.x + 3000, ptAuto.y - 2000));
    m_FloorTitle()->m_InvalidateDrawing();
    m_Data().m_CloseMenu();
    // Taken after the move, so Undo has to bring back the dragged title and the step holds the
    // reset alone.
    m_TakeBaseStep();
    Quorin::EditorOf(m_FloorTitle())->m_ShowMenu(*m_FloorTitle(), &m_Interface());
    EXPECT_EQ(m_Rows(), (Rows{L"Change Title...", L"-", L"Reset position"}));
    testsupport::TestUser& again = m_User();
    const CPoint ptRow = m_RowCentre(L"Reset position");
    again.click(ptRow.x, ptRow.y);
    // No time passes, but what the tap posted gets its turn.
    m_Advance(0);
    EXPECT_FALSE(m_FloorTitle()->m_IsUserPlaced());
    EXPECT_EQ(m_OpenMenu(), nullptr);
    // The flag is already cleared by the action; the position is compared after a new layout has
    // placed the title.
    m_User();
    EXPECT_EQ(m_FloorTitle()->m_GetPos(), ptAuto);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Reset position");
    m_ExpectOneUndoableStep();
}

TEST_F(TitleMenus, ChangeTitleShowsTheFloorNamesWithTheFloorsName)
{
    m_FloorTitle()->m_SetName(CString(L"Ground Floor"));
    Quorin::EditorOf(m_FloorTitle())->m_ShowMenu(*m_FloorTitle(), &m_Interface());
    m_Choose(L"Change Title...");
    EXPECT_NE(dynamic_cast<CUIDlgFloorNames*>(m_FrontDialog()), nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    // Opening the dialog changes nothing in the plan, so the count is still that of SetUp.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

// ---- the main menu's rows ----

TEST_F(TitleMenus, TheRowsFollowTheAreaTheRoomAndThePlan)
{
    // The room's own, unnamed area: "Choose...", the sizes, the text size,
    // the square area (group 1, "Main"), solid walls, "Delete room".
    m_ShowMain();
    // The one "Show on floorplan" here belongs to the sizes. A title without a name has
    // "Choose..." in place of a box of its own.
    EXPECT_EQ(m_Rows(), (Rows{L"Title:", L"Choose...", L"-", L"Sizes:", L"Show on floorplan", L"Show in description",
                              L"Check/Edit...", L"-", L"Larger", L"Smaller", L"-", L"Include in square area",
                              L"Group: Main...", L"-", L"Solid walls", L"-", L"Global options...", L"-",
                              L"Delete room"}));
    EXPECT_TRUE(m_IsTicked(L"Show on floorplan"));
    EXPECT_TRUE(m_IsTicked(L"Solid walls"));

    // A second area's title: its name, no sizes, and "Delete title".
    CNamedArea* pSecond = m_AddSecondArea();
    ASSERT_NE(pSecond, nullptr);
    pSecond->m_SetTitleOnPlan(1);
    m_ShowMain(pSecond->m_GetTitleItem());
    Rows rows = m_Rows();
    // A named title starts with its own box, followed by "Change..." instead of "Choose...".
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 3), (Rows{L"Title:", L"Show on floorplan", L"Change..."}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), L"Sizes:"), 0);
    EXPECT_EQ(rows.back(), L"Delete title");
    m_ShowMain();
    EXPECT_EQ(m_Rows().back(), L"Delete title") << "the own area's title too, once the room has two";

    // Groups: 7 is the plan's first own name; 8 has no name with one own
    // name, so no "Group:" row; 0 has neither.
    m_Data().m_AddAreaName(CString(L"Stables"));
    struct Case {
        int nGroup;
        const wchar_t* pszRow;
    };
    // The group menu lists six fixed names, "Main" as 1 to "Roof Terrace" as 6, so the plan's own
    // names start at 7. "Stables" is therefore 7, and 8 would need a second own name.
    for (const Case& c : {Case{7, L"Group: Stables..."}, Case{8, nullptr}, Case{0, nullptr}}) {
        m_Room()->m_SetInSquareArea(c.nGroup);
        m_ShowMain();
        rows = m_Rows();
        const auto it = std::find(rows.begin(), rows.end(), L"Include in square area");
        ASSERT_NE(it, rows.end());
        EXPECT_EQ(m_IsTicked(L"Include in square area"), c.nGroup != 0);
        // Where there is no group row, the separator follows the box directly.
        EXPECT_EQ(*(it + 1), c.pszRow != nullptr ? c.pszRow : L"-") << c.nGroup;
    }
    // Out of the square area in an energy survey: the area counts for the
    // marketing plan only.
    m_Data().m_SetEPCMode(true);
    // The loop's last case left the room in group 0, and this check depends on that.
    m_ShowMain();
    rows = m_Rows();
    const auto it = std::find(rows.begin(), rows.end(), L"Include in square area");
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(*(it + 1), L"(Marketing plan only)");
}

// The plan's settings override the area's: with metres and feet both off the boxes show no tick,
// whatever mode the area keeps.
TEST_F(TitleMenus, WithBothSizeSettingsOffTheSizesBoxIsUntickedAndInert)
{
    m_Data().m_SetFPShowsMetres(0);
    m_Data().m_SetFPShowsFeet(0);
    m_ShowMain();
    EXPECT_FALSE(m_IsTicked(L"Show on floorplan"));
    EXPECT_FALSE(m_IsTicked(L"Show in description"));
    // The area's stored mode is read first, to show that choosing the row leaves it alone and adds
    // no step.
    const int32_t nMode = m_Area()->m_GetSizesOnPlan();
    m_Choose(L"Show on floorplan");
    EXPECT_EQ(m_Area()->m_GetSizesOnPlan(), nMode);
    EXPECT_FALSE(m_IsTicked(L"Show on floorplan"));
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(TitleMenus, ShowOnFloorplanOfAPlaceholderNameOpensTheRoomNames)
{
    // A name in brackets counts as a placeholder. The choice then leads to the room names and
    // leaves the title on the plan, without a step.
    m_Area()->m_SetTitleText(CString(L"(Cupboard)"));
    m_Area()->m_SetTitleOnPlan(1);
    m_TakeBaseStep();
    m_ShowMain();
    // The first row of this text is the title's own box; the one for the sizes comes further down.
    m_Choose(L"Show on floorplan");
    // The queue gets a second pass before the dialog is looked for.
    m_App().m_Update();
    EXPECT_TRUE(m_Area()->m_IsTitleOnPlan());
    EXPECT_NE(dynamic_cast<CUIDlgRoomNames*>(m_FrontDialog()), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    // A real name toggles, and the box follows.
    m_Interface().m_CloseDialogPages();
    m_Area()->m_SetTitleText(CString(L"Kitchen"));
    m_TakeBaseStep();
    m_ShowMain();
    m_Choose(L"Show on floorplan");
    EXPECT_FALSE(m_Area()->m_IsTitleOnPlan());
    EXPECT_FALSE(m_IsTicked(L"Show on floorplan"));
    m_ExpectOneUndoableStep();
}

// ---- text sizes ----

TEST_F(TitleMenus, LargerAndSmallerStepTheTitleByATenthWithinHalfAndTwiceTheDefault)
{
    // A plan whose title height is 100.
    m_Data().m_GetTextSizes().m_SetCustomHeight(100);
    // The sizes are recalculated after the custom height is set and before a menu reads them.
    m_Data().m_GetTextSizes().m_Recalculate();
    struct Case {
        int nFrom;
        const wchar_t* pszRow;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0, L"Larger", {110, 121, 133, 146, 160, 176, 193, 200, 200}},
        {0, L"Smaller", {90, 81, 72, 64, 57, 51, 50, 50}},
        {95, L"Larger", {0}},
        {96, L"Larger", {105}},
    };
    // A size of 0 means the title follows the default of 100. Each step cuts off the fraction: 121
    // * 11 / 10 is 133 and 81 * 9 / 10 is 72. From 193 the next would be 212 and is held at 200;
    // from 51 it would be 45 and is held at 50. A result close to the default falls back to 0: 95
    // gives 104 and becomes 0, while 96 gives 105 and keeps it.
    for (const Case& c : cases) {
        // The start is written straight into the title. The menu is opened once per case, as it
        // stays open from one choice to the next.
        m_Title()->m_SetTextSize(c.nFrom);
        m_ShowMain();
        for (const int nExpected : c.steps) {
            m_Choose(c.pszRow);
            EXPECT_EQ(m_Title()->m_GetTextSize(), nExpected) << Text(c.pszRow) << " from " << c.nFrom;
            // "Reset" only while the title has a size of its own.
            const Rows rows = m_Rows();
            EXPECT_EQ(std::count(rows.begin(), rows.end(), L"Reset"), nExpected > 0 ? 1 : 0);
        }
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(),
                  c.pszRow == std::wstring(L"Larger") ? L"Made title text larger" : L"Made title text smaller");
    }
    // The last case left the title at 105, so the "Reset" row is there to be chosen.
    m_Choose(L"Reset");
    EXPECT_EQ(m_Title()->m_GetTextSize(), 0);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Reset title size");
}

TEST_F(TitleMenus, ATappedTitleSizeRowIsOneStep)
{
    m_Area()->m_SetTitleText(CString(L"Kitchen"));
    m_Area()->m_SetTitleOnPlan(1);
    m_Title()->m_InvalidateDrawing();
    m_TakeBaseStep();
    testsupport::TestUser& user = m_User();
    const CPoint ptName = m_Screen(m_Title()->m_GetPartRect(30));
    user.click(ptName.x, ptName.y);
    m_Advance(0);
    ASSERT_NE(m_OpenMenu(), nullptr);
    // The menu opened after the last layout, so its rows have no place to tap until the view is
    // laid out again.
    m_User();
    const CPoint ptRow = m_RowCentre(L"Larger");
    pUser->click(ptRow.x, ptRow.y);
    m_Advance(0);
    // The plan's default height is not set in this test, so no exact size is expected.
    EXPECT_GT(m_Title()->m_GetTextSize(), 0);
    ASSERT_NE(m_OpenMenu(), nullptr) << "the menu stays, rebuilt";
    const Rows rows = m_Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), L"Reset"), 1);
    m_ExpectOneUndoableStep();
}

TEST_F(TitleMenus, ATitleMadeLargerTakesItsMeasuresAlongInTheSameStep)
{
    // The room's measures cross at the middle of its title. A larger text
    // moves that middle: the width line runs through the new middle as soon
    // as the step is kept, not only after the room's next recalculation.
    m_Area()->m_SetTitleText(CString(L"Kitchen"));
    m_Area()->m_SetTitleOnPlan(1);
    m_Title()->m_InvalidateDrawing();
    m_TakeBaseStep();
    testsupport::TestUser& user = m_User();
    // The middle is worked out anew at each call, from a rectangle put in order first, so it can
    // be compared before and after the steps.
    auto titleMiddle = [this] {
        CMRect rc = m_Title()->m_GetPartRect(-1);
        rc.m_NormalizeRect();
        return rc.m_CenterPoint();
    };
    const CMPoint ptBefore = titleMiddle();
    CMeasureLine* pWidth = m_Area()->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine();
    // The line must start out at the title's middle, or its place at the end would prove nothing.
    ASSERT_EQ(pWidth->m_GetStart()->m_GetPos().y, ptBefore.y) << "laid out about the title before";
    const CPoint ptName = m_Screen(m_Title()->m_GetPartRect(30));
    user.click(ptName.x, ptName.y);
    m_Advance(0);
    ASSERT_NE(m_OpenMenu(), nullptr);
    m_User();
    // The row is searched again on every pass, since the rebuilt menu gains a "Reset" row after
    // the first step and its rows may shift.
    for (int i = 0; i < 3; ++i) {
        const CPoint ptRow = m_RowCentre(L"Larger");
        pUser->click(ptRow.x, ptRow.y);
        m_Advance(0);
        m_User();
    }
    // Shows that the last tap did reach the row before the measures are judged.
    ASSERT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Made title text larger");
    const CMPoint ptAfter = titleMiddle();
    ASSERT_NE(ptAfter.y, ptBefore.y) << "a larger text moves the title's middle";
    // The line is fetched again rather than kept from before the steps. Both of its ends must lie
    // at the new height, so it is still level.
    pWidth = m_Area()->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine();
    EXPECT_EQ(pWidth->m_GetStart()->m_GetPos().y, ptAfter.y);
    EXPECT_EQ(pWidth->m_GetEnd()->m_GetPos().y, ptAfter.y);
}

TEST_F(TitleMenus, GlobalTextSizeStepsThePlansTitleHeight)
{
    struct Case {
        int nCustom;
        bool bLarger;
        int nExpected;
    };
    // Read before the loop sets custom heights, as the case with 0 starts from this default.
    const int nDefault = m_Data().m_GetTextSizes().m_GetTextHeight(1);
    // A custom height of 0 stands for none. From 50 a step up gives 110, as much as a tenth above
    // 100. On the way down 112 becomes 101, but 111 and 90 stay as they are.
    for (const Case& c : {Case{0, true, nDefault * 11 / 10}, Case{50, true, 110}, Case{112, false, 101},
                          Case{111, false, 111}, Case{90, false, 90}}) {
        m_Data().m_GetTextSizes().m_SetCustomHeight(c.nCustom);
        m_Data().m_GetTextSizes().m_Recalculate();
        // The starting height belongs to the base, so Undo goes back to it and not to the case
        // before.
        m_TakeBaseStep();
        Quorin::RoomItemTitleRoomMenu::m_ShowMenu(std::make_unique<Quorin::RoomTitleGlobalOptionsMenu>(m_Title()),
                                                  &m_Interface());
        m_Choose(c.bLarger ? L"Larger" : L"Smaller");
        EXPECT_EQ(m_Data().m_GetTextSizes().m_GetCustomHeight(), c.nExpected) << c.nCustom;
        // A case that expects its own starting value is one where the choice has no effect, so
        // there is no step to name or undo.
        if (c.nExpected == c.nCustom) {
            EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << c.nCustom;
            continue;
        }
        // The plan's steps bear the plain row text, unlike the title's own "Made title text
        // larger".
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), c.bLarger ? L"Larger" : L"Smaller");
        m_ExpectOneUndoableStep();
    }
}

// ---- the plan's size options ----

TEST_F(TitleMenus, SizeFormatAndOrderAreKeptInTheSettings)
{
    // Starts from empty settings, so what is found later was written by the choices below.
    m_App().settings.clear();
    auto showOptions = [this] {
        Quorin::RoomItemTitleRoomMenu::m_ShowMenu(std::make_unique<Quorin::RoomTitleGlobalOptionsMenu>(m_Title()),
                                                  &m_Interface());
    };
    showOptions();
    EXPECT_EQ(m_Rows(), (Rows{L"Text size:", L"Larger", L"Smaller", L"-", L"Size format:", L"Metres and feet",
                              L"Metres only", L"Feet only", L"(Never show)", L"-", L"Size order:", L"Largest first",
                              L"Length first", L"-", L"< Back"}));
    EXPECT_TRUE(m_IsTicked(L"Metres and feet"));
    EXPECT_TRUE(m_IsTicked(L"Length first"));

    struct Case {
        const wchar_t* pszRow;
        const wchar_t* pszMetres;
        const wchar_t* pszFeet;
        const wchar_t* pszLargest;
    };
    // The cases build on each other, so their order matters. "Largest first" keeps the 0 and 0 of
    // "(Never show)", and "Metres only" keeps the 1 that "Largest first" set.
    for (const Case& c : {Case{L"Feet only", L"0", L"1", L"0"}, Case{L"(Never show)", L"0", L"0", L"0"},
                          Case{L"Largest first", L"0", L"0", L"1"}, Case{L"Metres only", L"1", L"0", L"1"}}) {
        m_TakeBaseStep();
        showOptions();
        m_Choose(c.pszRow);
        EXPECT_EQ(m_App().settings[CString(L"Settings/FPShowsMetres")], CString(c.pszMetres)) << Text(c.pszRow);
        EXPECT_EQ(m_App().settings[CString(L"Settings/FPShowsFeet")], CString(c.pszFeet)) << Text(c.pszRow);
        EXPECT_EQ(m_App().settings[CString(L"Settings/LargestSizeFirst")], CString(c.pszLargest)) << Text(c.pszRow);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Changed global size settings");
    }
    // What the settings say is what a new plan reads.
    m_Data().m_ReadDisplaySettings();
    EXPECT_EQ(m_Data().m_GetFPShowsMetres(), 1);
    EXPECT_EQ(m_Data().m_GetFPShowsFeet(), 0);
    EXPECT_EQ(m_Data().m_GetLargestSizeFirst(), 1);
    // The base is the one taken in the loop's last pass, so this covers "Metres only" and also
    // shows that reading the settings added no step.
    m_ExpectOneUndoableStep();
}

// ---- square-area groups ----

TEST_F(TitleMenus, TheGroupMenuSetsTheRoomsGroupAndOtherOpensTheGroupNames)
{
    m_Data().m_AddAreaName(CString(L"Stables"));
    m_ShowMain();
    m_Choose(L"Group: Main...");
    EXPECT_NE(dynamic_cast<Quorin::RoomTitleSquareAreaGroup*>(m_OpenMenu()->m_GetContent()), nullptr);
    EXPECT_EQ(m_Rows(), (Rows{L"Square Area Group:", L"Main", L"Garages", L"Outbuildings", L"Annex", L"Balconies",
                              L"Roof Terrace", L"Stables", L"Other...", L"-", L"< Back"}));
    EXPECT_TRUE(m_IsTicked(L"Main"));

    // The group menu stays open after the choice and moves its tick, so both rows can be read
    // without opening it again.
    m_Choose(L"Stables");
    EXPECT_EQ(m_Room()->m_IsInSquareArea(), 7);
    EXPECT_TRUE(m_IsTicked(L"Stables"));
    EXPECT_FALSE(m_IsTicked(L"Main"));
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Stables");
    m_ExpectOneUndoableStep();

    CRoom* pShownFor = nullptr;
    Quorin::RoomTitleSquareAreaGroup::m_SetGroupNamesDialog(
        [&pShownFor](CZORInterface*, CRoom* pRoom) { pShownFor = pRoom; });
    // The check above has undone the step, so the room is back in group 1 and the row reads
    // "Group: Main..." again.
    m_ShowMain();
    m_Choose(L"Group: Main...");
    m_Choose(L"Other...");
    EXPECT_EQ(pShownFor, m_Room());
    EXPECT_EQ(m_OpenMenu(), nullptr);

    m_ShowMain();
    m_Choose(L"Group: Main...");
    m_Choose(L"< Back");
    EXPECT_NE(dynamic_cast<Quorin::RoomTitleMainMenu*>(m_OpenMenu()->m_GetContent()), nullptr);
}

// ---- each road is one step ----

TEST_F(TitleMenus, EachRoadThroughTheMainMenuIsOneStepThatUndoTakesBack)
{
    struct Road {
        const wchar_t* pszRow;
        bool bLast;
        const wchar_t* pszStep;
    };
    // The first road takes the last row of its text, which is the box of the sizes whether or not
    // the title has one of its own.
    const Road roads[] = {
        {L"Show on floorplan", true, L"Show on floorplan"},
        {L"Show in description", false, L"Show in description"},
        {L"Check/Edit...", false, L"Check/Edit..."},
        {L"Include in square area", false, L"Include in square area"},
        {L"Solid walls", false, L"Solid walls"},
        {L"Delete room", false, L"Delete room"},
    };
    // Each pass ends with its step undone, so every road starts from the same plan, and even the
    // deleted room is back afterwards.
    for (const Road& road : roads) {
        m_TakeBaseStep();
        m_ShowMain();
        m_Choose(road.pszRow, road.bLast);
        m_App().m_Update();
        // Taking the last name of an empty list would be undefined, so the test stops here if
        // nothing was recorded.
        ASSERT_FALSE(m_Interface().m_GetUndoData()->m_GetStepNames().empty());
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), road.pszStep);
        m_ExpectOneUndoableStep();
        // Some roads leave the menu open; the next one starts without it.
        m_Data().m_CloseMenu();
    }
}

TEST_F(TitleMenus, SolidWallsAndIncludeInSquareAreaToggleAndReopenTheMenu)
{
    m_ShowMain();
    m_Choose(L"Solid walls");
    // The model keeps the opposite of the row: hollow walls are on when "Solid walls" is unticked.
    EXPECT_TRUE(m_Room()->m_IsHollowWalls());
    EXPECT_FALSE(m_IsTicked(L"Solid walls"));
    m_Choose(L"Solid walls");
    EXPECT_FALSE(m_Room()->m_IsHollowWalls());

    m_Choose(L"Include in square area");
    // Taking the room out sets group 0. Putting it back gives group 1, "Main".
    EXPECT_EQ(m_Room()->m_IsInSquareArea(), 0);
    EXPECT_FALSE(m_IsTicked(L"Include in square area"));
    m_Choose(L"Include in square area");
    EXPECT_EQ(m_Room()->m_IsInSquareArea(), 1);
}

TEST_F(TitleMenus, DeleteTitleRemovesOnlyTheSecondArea)
{
    CNamedArea* pSecond = m_AddSecondArea();
    ASSERT_NE(pSecond, nullptr);
    // The second area is part of the base, so undoing the deletion has to bring it back.
    m_TakeBaseStep();
    m_ShowMain(pSecond->m_GetTitleItem());
    m_Choose(L"Delete title");
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Delete title");
    m_ExpectOneUndoableStep();
    // The check before has undone the step, hence two areas again.
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 2);
}

TEST_F(TitleMenus, TheInterfaceDeletesANamedAreaWithItsMenuAndPadClosedRecordingNothing)
{
    CNamedArea* pSecond = m_AddSecondArea();
    ASSERT_NE(pSecond, nullptr);
    m_TakeBaseStep();
    m_ShowMain(pSecond->m_GetTitleItem());
    // The pad is held by the interface and the menu by the plan, so deleting the area has to close
    // two separate things.
    m_Interface().m_SetNumberPad(std::make_unique<CNumberPadBase>());
    m_Interface().m_DeleteNamedArea(pSecond);
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr) << "the pad closed";
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << "the caller records the step";
    // Null is accepted; the test passes here if the call simply returns.
    m_Interface().m_DeleteNamedArea(nullptr);
}

} // namespace
