// The bottom toolbars pressed as a user presses them: the commands they
// post, what is greyed while the room creator is open, the floor buttons,
// the energy view switch, the transform sub-bars and the add-item help.

#include "screens/PlanCommandsFixture.h"

#include "documents/CallingApp.h"
#include "model/InstanceData.h"
#include "screens/UIBTSubBars.h"
#include "screens/UIBottomToolbar.h"
#include "ui/UIGroupKinds.h"

using namespace screenstest;

namespace {

// Drives the bottom toolbars through the test interface: a test opens a plan, puts a bar up with
// m_ShowBar, presses buttons by name or by pixel and reads the outcome from the dialogs, the
// floors, the view, the messages or the undo steps. m_ShowBar comes before the presses because it
// selects the edition and paints the bar that m_Bottom then returns. Greyed state is asked of the
// bar itself with m_IsDisabled, while m_SubBarOf reaches the page hanging on a button. The
// application object and its settings are shared by a test's steps, so a test that counts messages
// in a loop clears them first.
class BottomToolbarTest : public PlanCommandsFixture {
protected:
    CUIMain* m_ShowBar(bool bEPC)
    {
        // The mode goes in before the bar is shown, since the same call gives a CUIBTStandard or a
        // Quorin::CUIBTEpc depending on it.
        m_Data().m_SetEPCMode(bEPC);
        ShowMainBottomToolbar(pRoot);
        // Painted once before it is handed out, so that callers read tooltips, images and
        // rectangles from a bar that has been through a paint.
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        return m_Bottom();
    }
    // The sub-bar open above the button.
    CUIMain* m_SubBarOf(const wchar_t* pszButton) const
    {
        // A missing button and a button without an attached group both give nullptr, which the
        // tests read as "no sub-bar".
        CUIEltObject* pButton = m_Bottom()->m_FindElement(CString(pszButton));
        CUIGroup* pGroup = pButton ? pButton->m_GetAttachedGroup() : nullptr;
        return pGroup ? pGroup->m_GetFrontPage() : nullptr;
    }
};

} // namespace

TEST_F(BottomToolbarTest, EachBarsHelpToolTipNamesItsEditionAndTheVersionWithoutBuild)
{
    m_OpenAddressedPlan(1);
    // The same version text returns after the "v" in both tooltips below, so the three literals
    // have to change together.
    EXPECT_EQ(VersionWithoutBuild(), L"7.6.1");
    CUIMain* pStd = m_ShowBar(false);
    ASSERT_NE(dynamic_cast<CUIBTStandard*>(pStd), nullptr);
    EXPECT_EQ(pStd->m_FindElement(CString(L"Help"))->m_GetToolTip(), L"Help for Agent edition v7.6.1");
    // The standard bar lacks this button altogether; it is not merely greyed, so the search gives
    // null.
    EXPECT_EQ(pStd->m_FindElement(CString(L"EpcView")), nullptr);
    // The second call puts another bar at the bottom, and pStd is not used after it.
    CUIMain* pEpc = m_ShowBar(true);
    ASSERT_NE(dynamic_cast<Quorin::CUIBTEpc*>(pEpc), nullptr);
    EXPECT_EQ(pEpc->m_FindElement(CString(L"Help"))->m_GetToolTip(), L"Help for EPC edition v7.6.1");
    EXPECT_EQ(pEpc->m_FindElement(CString(L"EpcView"))->m_GetImageSource(), L"floorviewstd.png");
}

TEST_F(BottomToolbarTest, WithTheRoomCreatorOpenThePlanButtonsAreGreyedAndInert)
{
    m_OpenAddressedPlan(2);
    // EPC mode is needed here: EpcView is among the names checked, and the standard bar has no
    // such element.
    CUIMain* pBar = m_ShowBar(true);
    m_OpenCreator();
    for (const wchar_t* name :
         {L"Save", L"Finish", L"Rotate", L"FlipHorizontal", L"FlipVertical", L"FloorUp", L"FloorDown", L"EpcView"})
        EXPECT_TRUE(pBar->m_IsDisabled(CString(name), &m_Interface())) << Text::m_ToUtf8(name);
    for (const wchar_t* name : {L"Cancel", L"Help", L"Address"})
        EXPECT_FALSE(pBar->m_IsDisabled(CString(name), &m_Interface())) << Text::m_ToUtf8(name);
    // Undo follows the creator's own answer.
    EXPECT_TRUE(pBar->m_IsDisabled(CString(L"Undo"), &m_Interface()));
    // Changing the stub's answer is enough. The bar is neither shown nor painted again, so
    // m_IsDisabled works out its answer when asked.
    pCreatorStub->bCanUndo = true;
    EXPECT_FALSE(pBar->m_IsDisabled(CString(L"Undo"), &m_Interface()));

    // Being greyed and being inert are checked apart: these presses go to buttons already reported
    // as disabled, and must leave no notification, no view change, no sub-bar and no save.
    m_PressBottom(L"Save");
    m_PressBottom(L"EpcView");
    m_PressBottom(L"Rotate");
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    EXPECT_FALSE(m_Interface().m_IsExtensionView());
    EXPECT_EQ(m_SubBarOf(L"Rotate"), nullptr);
    EXPECT_EQ(m_App().nSaveAndContinue, 0);

    // Without the creator they act again.
    m_Interface().m_SetRoomCreator(nullptr);
    // The same bar is asked again without being reopened, and Undo is free now that there is no
    // creator to consult.
    EXPECT_FALSE(pBar->m_IsDisabled(CString(L"Undo"), &m_Interface()));
    EXPECT_FALSE(pBar->m_IsDisabled(CString(L"Save"), &m_Interface()));
}

TEST_F(BottomToolbarTest, AddressIsGreyedForAPlanOfAnotherSurveyApplication)
{
    m_OpenAddressedPlan(1);
    CUIMain* pBar = m_ShowBar(false);
    // The dialog opens for the plan as it stands, which shows that the empty group at the end
    // comes from the request parsed in between.
    m_PressBottom(L"Address");
    EXPECT_EQ(m_DialogName(), L"dialogs/address");
    // Left open, this dialog would make the final m_IsEmpty check fail whatever the second press
    // did.
    m_Interface().m_CloseDialogPages();
    m_App().m_GetCallingApp()->m_ParseRequest(L"edit?<appname>etech</appname><propertyid>P1</propertyid>");
    EXPECT_TRUE(pBar->m_IsDisabled(CString(L"Address"), &m_Interface()));
    m_PressBottom(L"Address");
    EXPECT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
}

TEST_F(BottomToolbarTest, EnergyViewPressedTwiceReturnsToTheWholeHouse)
{
    m_OpenAddressedPlan(1);
    CUIMain* pBar = m_ShowBar(true);
    m_PressBottom(L"EpcView");
    EXPECT_TRUE(m_Interface().m_IsExtensionView());
    EXPECT_EQ(m_TopName(), L"tt_floorviewenergy");
    testsupport::TestCanvas canvas(kWidth, kHeight);
    // The button's picture is read after a fresh paint that follows the switch of view.
    m_Paint(canvas);
    EXPECT_EQ(pBar->m_FindElement(CString(L"EpcView"))->m_GetImageSource(), L"floorviewenergy.png");
    m_PressBottom(L"EpcView");
    EXPECT_FALSE(m_Interface().m_IsExtensionView());
    // Leaving the view has to reset the shown extension as well as the flag, or the plan would
    // stay limited to one part.
    EXPECT_EQ(m_Interface().m_GetViewState()->m_GetShownExtension(), 8);
}

TEST_F(BottomToolbarTest, FloorButtonsMoveBetweenFloorsAndOfferANewOneAtTheEnds)
{
    // A floor without rooms: nothing, not even the new-floor question.
    CFloor* pGround = m_OpenAddressedPlan(0);
    m_ShowBar(false);
    m_PressBottom(L"FloorUp");
    EXPECT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
    EXPECT_EQ(m_Data().m_GetCurrentFloor(), pGround);

    // The top floor with rooms: the question for a floor above.
    m_AddRoomOn(pGround);
    m_PressBottom(L"FloorUp");
    EXPECT_EQ(m_DialogName(), L"dialogs/querynewfloor_up");
    // The question by itself adds nothing; the floor count stays at 1 while it is open.
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    m_Interface().m_CloseDialogPages();

    // With a floor above it moves there, and back down.
    CFloor* pUpper = m_Data().m_AddFloor();
    // The first part shows a floor button ignored on a floor without rooms, so the upper floor
    // gets a room before FloorDown is pressed from it.
    m_AddRoomOn(pUpper);
    m_PressBottom(L"FloorUp");
    EXPECT_EQ(m_Data().m_GetCurrentFloor(), pUpper);
    m_PressBottom(L"FloorDown");
    EXPECT_EQ(m_Data().m_GetCurrentFloor(), pGround);
    m_PressBottom(L"FloorDown");
    EXPECT_EQ(m_DialogName(), L"dialogs/querynewfloor_down");
}

TEST_F(BottomToolbarTest, EachSubBarSitsCentredAboveItsButtonAndRunsItsCommand)
{
    m_OpenAddressedPlan(1);
    m_ShowBar(false);
    struct Case {
        const wchar_t* button;
        const wchar_t* page;
        const wchar_t* element;
        const wchar_t* step;
    };
    // Each row opens a different button's sub-bar and presses one option on it. The options mix
    // whole-plan and single-floor commands, and the step text tells them apart: "Flip floor"
    // against "Flip all floors".
    const Case cases[] = {
        {L"Rotate", L"bt_sub_rotateclockwise", L"RotateAllFloorsAnti", L"Rotate plan"},
        {L"FlipHorizontal", L"bt_sub_fliphorizontal", L"FlipHorizontalCurrentFloors", L"Flip floor"},
        {L"FlipVertical", L"bt_sub_flipvertical", L"FlipVerticalAllFloors", L"Flip all floors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(c.button));
        m_PressBottom(c.button);
        CUIMain* pSub = m_SubBarOf(c.button);
        ASSERT_NE(pSub, nullptr);
        EXPECT_EQ(pSub->m_GetName(), c.page);
        const CRect rcButton = m_Bottom()->m_FindElement(CString(c.button))->m_GetRect();
        const CRect rcSub = pSub->m_GetBounds();
        // Centres are whole pixels, so an odd and an even width can differ by one: a button from 0
        // to 101 has its centre at 50, a sub-bar from 29 to 70 at 49.
        EXPECT_LE(std::abs(rcSub.CenterPoint().x - rcButton.CenterPoint().x), 1);
        // The sub-bar may touch the top of the main border but not cover it.
        EXPECT_LE(rcSub.bottom, m_Bottom()->m_FindElement(CString(L"bt_main_border"))->m_GetRect().top);
        // The sub-bar's button posts its command on the plan.
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        // Tapped at its pixel after a paint, then m_Run lets the posted command act before the
        // step is read.
        m_Tap(m_CentreOf(pSub, c.element));
        m_Run();
        EXPECT_EQ(m_LastStep(), Text::m_ToUtf8(c.step));
    }
}

TEST_F(BottomToolbarTest, AddItemHelpSwallowsPressesOnItsPanelButNotOnTheVeil)
{
    m_OpenAddressedPlan(1);
    // The help goes into the bottom toolbar's own group, which is why m_Bottom returns it below.
    ShowAddItemHelp(pRoot->m_GetBottomToolbar(), pRoot);
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CUIMain* pHelp = m_Bottom();
    ASSERT_NE(dynamic_cast<CUIBTAddItemHelp*>(pHelp), nullptr);
    const CRect rcVeil = pHelp->m_FindElement(CString(L"rectModal"))->m_GetRect();
    const CRect rcPanel = pHelp->m_FindElement(CString(L"Border"))->m_GetRect();
    EXPECT_EQ(rcPanel.bottom, kHeight - 250);
    // Veil and panel meet without a gap or an overlap, so a press falls to one or the other.
    EXPECT_EQ(rcVeil.bottom, rcPanel.top);
    // False leaves the press to the plan beneath; true means the help has taken it.
    EXPECT_FALSE(pHelp->m_OnPressAt(&m_Interface(), rcVeil.CenterPoint()));
    EXPECT_TRUE(pHelp->m_OnPressAt(&m_Interface(), CPoint(20, rcPanel.top + 20)));
    // Dragged as the user drags: on the panel nothing moves, on the veil
    // the plan pans.
    const auto drag = [this](const CPoint& from) {
        // The pan is measured as the change of the mapping's x offset: a drag of 40 pixels to the
        // right returns 40 if the plan followed and 0 if it was held.
        const CPoint ptBefore = m_Interface().m_GetMapping()->m_GetOffset();
        m_Interface().m_OnMouseDown(from);
        m_Interface().m_OnMouseMove(CPoint(from.x + 40, from.y), true);
        m_Interface().m_OnMouseUp(CPoint(from.x + 40, from.y));
        m_Run();
        return m_Interface().m_GetMapping()->m_GetOffset().x - ptBefore.x;
    };
    EXPECT_EQ(drag(CPoint(20, rcPanel.top + 20)), 0);
    // On the veil beside the plan, not on its room.
    EXPECT_EQ(drag(CPoint(rcVeil.left + 20, rcVeil.CenterPoint().y)), 40);
    // The plan has just been panned, so the view is painted again before the help's picture is
    // tapped.
    m_Paint(canvas);
    EXPECT_TRUE(pHelp->m_KeepsPopupOpen());
    EXPECT_TRUE(pHelp->m_RestoresHint());
    // The support picture opens help, or says that no address is set.
    m_Tap(m_CentreOf(pHelp, L"Support"));
    m_Run();
    ASSERT_EQ(m_App().messages.size(), 1u) << Text::m_ToUtf8(m_App().messages[0].strText);
    EXPECT_EQ(m_App().messages[0].strText, L"No help address is set.");
}

TEST_F(BottomToolbarTest, HelpOpensOnlyASecureAddressFromTheSettings)
{
    m_OpenAddressedPlan(1);
    m_ShowBar(false);
    struct Case {
        const wchar_t* setting;
        const wchar_t* command;
    };
    // A null command stands for a refused address. An empty one, one with plain http and one with
    // a space in it are refused; the last is passed on behind "openurl?".
    const Case cases[] = {{L"", nullptr},
                          {L"http://help.example.com/", nullptr},
                          {L"https://help.example.com/a b", nullptr},
                          {L"https://help.example.com/guide", L"openurl?https://help.example.com/guide"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(c.setting));
        // The setting is changed while the bar stays up, so it has to be read at the press and not
        // when the bar is built.
        m_App().settings[CString(L"Settings/HelpURL")] = CString(c.setting);
        // Both records are emptied in each round, so the counts below belong to this press alone.
        m_App().messages.clear();
        m_App().browserCommands.clear();
        m_PressBottom(L"Help");
        if (c.command) {
            ASSERT_EQ(m_App().browserCommands.size(), 1u);
            EXPECT_EQ(m_App().browserCommands[0], c.command);
            EXPECT_TRUE(m_App().messages.empty());
        } else {
            EXPECT_TRUE(m_App().browserCommands.empty());
            ASSERT_EQ(m_App().messages.size(), 1u) << Text::m_ToUtf8(m_App().messages[0].strText);
            EXPECT_EQ(m_App().messages[0].strText, L"No help address is set.");
        }
    }
}

TEST_F(BottomToolbarTest, AWaitingItemDimsTheWholeBar)
{
    m_OpenAddressedPlan(1);
    CUIMain* pBar = m_ShowBar(false);
    EXPECT_FALSE(pBar->m_IsInactive(&m_Interface()));
    // An empty item is enough: the bar goes inactive because something is waiting, whatever it is.
    // Ownership passes to the interface with the unique_ptr.
    m_Interface().m_SetItemToAdd(std::make_unique<ItemToAdd>());
    EXPECT_TRUE(pBar->m_IsInactive(&m_Interface()));
}

TEST_F(BottomToolbarTest, UndoTakesBackTheLastStep)
{
    m_OpenAddressedPlan(1);
    m_ShowBar(false);
    // Taken after the plan is set up, so the checks below count relative to it.
    const int nSteps = m_StepCount();
    m_Interface().m_AddFloor(CZORInterface::AboveOrBelow::Above);
    m_App().m_Update();
    ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
    ASSERT_EQ(m_StepCount(), nSteps + 1);
    // The new floor opened the room creator: its undo comes first and
    // closes it, with nothing drawn.
    ASSERT_TRUE(m_Interface().m_HasRoomCreator());
    m_PressBottom(L"Undo");
    m_Advance(0);
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    // The first undo was used up by the creator, so the floor is still there; the second one takes
    // it away and brings the step count back to its start.
    EXPECT_EQ(m_Data().m_GetFloorCount(), 2);
    m_PressBottom(L"Undo");
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    EXPECT_EQ(m_StepCount(), nSteps);
}
