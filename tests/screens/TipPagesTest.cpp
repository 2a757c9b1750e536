// The tip pages, the add-room hint and the keypad, pressed at their laid-out
// pixels: what each release posts, and what is greyed and inert.

#include "screens/PlanCommandsFixture.h"

#include "screens/DialogCommands.h"
#include "screens/UINumpad.h"
#include "screens/UITips.h"
#include "ui/UIGroupKinds.h"

using namespace screenstest;

namespace {

// Drives the tip pages of the top toolbar and reads the result from the plan, the interface and
// the undo steps. The setup swaps two shared dialog commands for counters held in the fixture, so
// a press that would start copying rooms or the room creator only raises a number. A test builds
// its plan first, opens a creator if it needs one, and then shows and paints the page, because
// presses are aimed at laid-out elements. Teardown puts the shared commands back.
class TipPagesTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        // Copied after the base setup, so that teardown restores whatever the slots held at that
        // point.
        saved = DialogCommands();
        DialogCommands().fnStartCopyRooms = [this](CZORInterface*) { ++nCopyRooms; };
        DialogCommands().fnStartRoomCreator = [this](CZORInterface*) { ++nStartCreator; };
    }
    void TearDown() override
    {
        // The counting lambdas hold a pointer to this fixture, and each test gets a fixture of its
        // own. Left in the shared slots, they would point to a destroyed object.
        DialogCommands() = saved;
        PlanCommandsFixture::TearDown();
    }
    // The tip shown alone in the top toolbar.
    CUIMain* m_ShowTip(const wchar_t* pszName)
    {
        // The order matters: the page must be in front before it is given the screen as its
        // rectangle, and the paint must come last so that later presses find the elements in
        // place.
        m_Top()->m_ShowPageByName(CString(pszName));
        m_Top()->m_SetPagesRect(GetScreenRect());
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        return m_TopPage();
    }
    // Two floors, the upper one current and empty; the ground floor with
    // the rooms given.
    CFloor* m_OpenUpperFloor(int nGroundRooms)
    {
        CFloor* pGround = m_OpenAddressedPlan(nGroundRooms);
        CFloor* pUpper = m_Data().m_AddFloor();
        // Made current explicitly, so that the ground floor is the previous floor the copy buttons
        // refer to.
        m_Data().m_SetCurrentFloor(pUpper);
        (void)pGround;
        return pUpper;
    }
    DialogCommandSlots saved;
    int nCopyRooms = 0;
    int nStartCreator = 0;
};

} // namespace

TEST_F(TipPagesTest, OnTheFirstFloorCopyingRoomsIsGreyedAndInert)
{
    // With a single floor there is nothing to copy from, so both buttons are disabled. The page is
    // shown by name because the toolbar's own choice for one empty floor with a creator is
    // tt_roomcreator.
    m_OpenAddressedPlan(0);
    m_OpenCreator();
    CUIMain* pTip = m_ShowTip(L"tt_newfloor");
    ASSERT_NE(dynamic_cast<CUITTNewFloor*>(pTip), nullptr);
    EXPECT_TRUE(pTip->m_IsDisabled(CString(L"CopyRoom"), &m_Interface()));
    EXPECT_TRUE(pTip->m_IsDisabled(CString(L"CopyFloor"), &m_Interface()));
    m_PressTop(L"CopyRoom");
    m_PressTop(L"CopyFloor");
    // Only CopyRoom has a counter. That CopyFloor did nothing is seen from the creator, which a
    // successful floor copy closes.
    EXPECT_EQ(nCopyRooms, 0);
    EXPECT_TRUE(m_Interface().m_HasRoomCreator());
}

TEST_F(TipPagesTest, CopyingTheWholePreviousFloorNeedsRoomsOnIt)
{
    // An upper floor over an empty ground floor separates the two conditions: CopyRoom needs only
    // a previous floor, while CopyFloor also needs rooms on it.
    CFloor* pUpper = m_OpenUpperFloor(0);
    m_OpenCreator();
    CUIMain* pTip = m_ShowTip(L"tt_newfloor");
    EXPECT_FALSE(pTip->m_IsDisabled(CString(L"CopyRoom"), &m_Interface()));
    EXPECT_TRUE(pTip->m_IsDisabled(CString(L"CopyFloor"), &m_Interface()));
    m_PressTop(L"CopyFloor");
    EXPECT_EQ(pUpper->m_GetRoomCount(), 0);
    m_PressTop(L"CopyRoom");
    EXPECT_EQ(nCopyRooms, 1);
}

TEST_F(TipPagesTest, CopyingThePreviousFloorIsOneStepAndClosesTheCreator)
{
    CFloor* pUpper = m_OpenUpperFloor(2);
    // Runs before the steps are counted, so that anything recorded by this update belongs to the
    // baseline and not to the copy.
    m_App().m_Update();
    const int nSteps = m_StepCount();
    m_OpenCreator();
    CUIMain* pTip = m_ShowTip(L"tt_newfloor");
    EXPECT_FALSE(pTip->m_IsDisabled(CString(L"CopyFloor"), &m_Interface()));
    m_PressTop(L"CopyFloor");
    EXPECT_EQ(pUpper->m_GetRoomCount(), 2);
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    // Two rooms are copied but only one step is added: from 3 steps the count must go to 4, not 5,
    // so a single undo step covers the whole copy.
    EXPECT_EQ(m_StepCount(), nSteps + 1);
    EXPECT_EQ(m_LastStep(), "Create room");
}

TEST_F(TipPagesTest, CancelAndFinishCloseTheRoomCreator)
{
    m_OpenUpperFloor(1);
    for (const wchar_t* page : {L"tt_newfloor", L"tt_copyroombelow"}) {
        SCOPED_TRACE(Text::m_ToUtf8(page));
        // Opened again on each pass, because the button pressed at the end of the previous pass
        // closed the creator.
        m_OpenCreator();
        CUIMain* pTip = m_ShowTip(page);
        // The wrapping in CString makes this a comparison of text; two bare wide-character
        // pointers would be compared by address.
        const wchar_t* button = CString(page) == L"tt_newfloor" ? L"Cancel" : L"Finish";
        EXPECT_EQ(pTip->m_FindElement(CString(button))->m_GetKey(), L"Esc");
        m_PressTop(button);
        EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    }
}

TEST_F(TipPagesTest, DoneEndsSizingTheCurrentRoom)
{
    CFloor* pFloor = m_OpenAddressedPlan(1);
    CRoom* pRoom = pFloor->m_GetRooms().m_GetRooms().front();
    m_Data().m_SetCurrentRoom(pRoom, 0, 0, false);
    // View mode 1 on the current room is what makes the update below choose tt_checksizes. Done
    // sets the mode back to 0, which leads to tt_main again.
    pRoom->m_SetViewMode(1);
    m_Interface().m_UpdateToolbars();
    ASSERT_EQ(m_TopName(), L"tt_checksizes");
    m_PressTop(L"Done");
    EXPECT_EQ(pRoom->m_GetViewMode(), 0);
    EXPECT_EQ(m_LastStep(), "Finish sizing");
    EXPECT_EQ(m_TopName(), L"tt_main");
}

TEST_F(TipPagesTest, AnEmptyFloorOffersARoomOrItsDeletion)
{
    // The ground floor gets a room so that, once the empty upper floor is deleted, the remaining
    // floor calls for tt_main and not for tt_emptyfloor again.
    m_OpenUpperFloor(1);
    m_Interface().m_UpdateToolbars();
    ASSERT_EQ(m_TopName(), L"tt_emptyfloor");
    m_PressTop(L"AddRoom");
    // The command is only counted and no creator opens, so the empty-floor page is still there for
    // the second press.
    EXPECT_EQ(nStartCreator, 1);
    m_PressTop(L"DeleteFloor");
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    EXPECT_EQ(m_TopName(), L"tt_main");
}

// The plan keeps its last floor: on the only floor "Delete this floor" is
// drawn greyed where a second floor shows it blue, and a press on it
// deletes nothing and records nothing.
TEST_F(TipPagesTest, TheOnlyFloorsDeleteLinkIsGreyedAndInert)
{
    // The link's pixels drawn in the link blue and in the disabled grey.
    const auto inks = [this](const char* pszName) {
        m_Top()->m_ShowPageByName(CString(L"tt_emptyfloor"));
        m_Top()->m_SetPagesRect(GetScreenRect());
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        // Written before the link is looked up, so the picture exists for inspection even when the
        // link is not found.
        canvas.write(pszName);
        const CUIEltObject* pLink = m_TopPage()->m_FindElement(CString(L"DeleteFloor"));
        // A fatal assertion cannot be used in a lambda that returns a value, hence the separate
        // null check that returns zero counts.
        EXPECT_NE(pLink, nullptr);
        std::pair<int, int> counts{0, 0};
        if (pLink == nullptr)
            return counts;
        const CRect rc = pLink->m_GetRect();
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const int c = canvas.pixel(x, y);
                // For example, 0x00C04020 splits into blue 192, green 64 and red 32 and counts as
                // link blue. 0x00B4B4B4 gives 180 three times and counts as grey, while white at
                // 255 lies above the grey range.
                const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF; // 0x00BBGGRR
                counts.first += b > 150 && r < 90 && g < 90 ? 1 : 0;
                counts.second += r > 150 && r < 230 && r == g && g == b ? 1 : 0;
            }
        return counts;
    };
    m_OpenUpperFloor(1);
    const auto twoFloors = inks("tt_emptyfloor_two_floors");
    // This is the control for the zero expected later: it proves that the blue test does find the
    // link when it is enabled.
    EXPECT_GT(twoFloors.first, 10) << "blue on a plan of two floors";

    // A new plan: its one floor is empty.
    m_OpenAddressedPlan(0);
    m_Interface().m_UpdateToolbars();
    ASSERT_EQ(m_Data().m_GetFloorCount(), 1);
    EXPECT_EQ(m_TopName(), L"tt_emptyfloor");
    const auto oneFloor = inks("tt_emptyfloor_only_floor");
    EXPECT_EQ(oneFloor.first, 0) << "no blue on the only floor";
    EXPECT_GT(oneFloor.second, 10) << "greyed";
    EXPECT_TRUE(m_TopPage()->m_IsDisabled(CString(L"DeleteFloor"), &m_Interface()));
    EXPECT_FALSE(m_TopPage()->m_IsDisabled(CString(L"AddRoom"), &m_Interface()));

    // Name and number of steps are both kept. A new step with the same name would show only in the
    // number, and one replacing the last only in the name.
    const std::string strStep = m_LastStep();
    const size_t nSteps = m_Interface().m_GetUndoData()->m_GetStepNames().size();
    m_PressTop(L"DeleteFloor");
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    EXPECT_NE(m_Data().m_GetCurrentFloor(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().size(), nSteps);
    EXPECT_EQ(m_LastStep(), strStep);
}

TEST_F(TipPagesTest, CompassAndEnergyViewTipsEndTheirModes)
{
    m_OpenAddressedPlan(1);
    m_Interface().m_PlaceCompass(true);
    ASSERT_EQ(m_TopName(), L"tt_compass");
    m_PressTop(L"floorCompassDone");
    EXPECT_FALSE(m_Interface().m_IsSettingCompass());
    // Unlike m_PlaceCompass, which brings its page by itself, the view mode is followed by an
    // explicit toolbar update here.
    m_Interface().m_SetViewMode(2);
    m_Interface().m_UpdateToolbars();
    ASSERT_EQ(m_TopName(), L"tt_floorviewenergy");
    m_PressTop(L"floorEnergyDone");
    EXPECT_FALSE(m_Interface().m_IsExtensionView());
}

TEST_F(TipPagesTest, TheAddRoomHintOpensItsHelpDialog)
{
    m_OpenAddressedPlan(1);
    m_Interface().m_UpdateToolbars();
    CUIGroupHint* pHint = pRoot->m_GetHintGroup();
    ASSERT_EQ(pHint->m_GetFrontPageName(), L"hint_addroom");
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    m_Tap(m_CentreOf(pHint->m_GetFrontPage(), L"BtnHintAddRoom"));
    // The release posts its action, so the dialog's name can be read only after the posted work
    // has run.
    m_Run();
    EXPECT_EQ(m_DialogName(), L"dialogs/addaroomhelp");
}

// ---- the keypad ----

namespace {

class NumpadTest : public PlanCommandsFixture {
protected:
    RecordingPad* m_OpenPad()
    {
        auto pPad = std::make_unique<RecordingPad>();
        // The interface takes ownership below. This plain pointer stays usable for reading the
        // recorded keys only until the interface's pad is replaced or cleared.
        RecordingPad* p = pPad.get();
        m_Interface().m_SetNumberPad(std::move(pPad));
        pRoot->m_ShowNumpad(m_Interface().m_GetDrawingArea());
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        return p;
    }
    CUIMain* m_Numpad() const { return pRoot->m_GetNumpadPage(); }
    void m_PressKey(const wchar_t* pszKey)
    {
        // Passes a function instead of a page pointer, so that the keypad page is looked up when
        // the press needs it.
        m_Press([this] { return m_Numpad(); }, pszKey);
    }
};

} // namespace

TEST_F(NumpadTest, KeysSendTheirNamesAndTheUnitKeySwitchesUnits)
{
    for (int nUnits : {14, 15}) {
        SCOPED_TRACE(nUnits);
        m_OpenAddressedPlan(1);
        m_Data().m_SetMetresOrFeet(nUnits);
        RecordingPad* pPad = m_OpenPad();
        CUIMain* pPage = m_Numpad();
        ASSERT_NE(dynamic_cast<CUINumpad*>(pPage), nullptr);
        const bool bFeet = nUnits == 15;
        EXPECT_EQ(pPage->m_FindElement(CString(L"Units"))->m_GetImageSource(), bFeet ? L"num_f.png" : L"num_m.png");
        EXPECT_EQ(pPage->m_FindElement(CString(L"Decimal"))->m_GetImageSource(),
                  bFeet ? L"num_apostrophe.png" : L"num_decimal.png");
        for (const wchar_t* key : {L"Number7", L"Number0", L"Decimal", L"Units", L"Delete", L"Enter", L"Cancel"})
            m_PressKey(key);
        // The unit key sends the unit to change to, so it is m while feet are shown and f while
        // metres are. The decimal key sends a point in both cases, even when its picture is an
        // apostrophe.
        const std::vector<CString> expected = {L"7", L"0", L".", bFeet ? L"m" : L"f", L"Backspace", L"Enter", L"Esc"};
        EXPECT_EQ(pPad->keys, expected);
        m_Interface().m_SetNumberPad(nullptr);
    }
}

TEST_F(NumpadTest, WithNothingTypedInTheRoomCreatorCancelDeleteAndEnterAreDimmed)
{
    m_OpenAddressedPlan(1);
    RecordingPad* pPad = m_OpenPad();
    for (const wchar_t* key : {L"Cancel", L"Delete", L"Enter", L"Number5"})
        EXPECT_FALSE(m_Numpad()->m_IsDisabled(CString(key), &m_Interface()));
    // Set after the page was shown and painted, and seen without another paint: the page asks the
    // pad each time its keys are tested.
    pPad->bEmptyInCreator = true;
    for (const wchar_t* key : {L"Cancel", L"Delete", L"Enter"})
        EXPECT_TRUE(m_Numpad()->m_IsDisabled(CString(key), &m_Interface()));
    EXPECT_FALSE(m_Numpad()->m_IsDisabled(CString(L"Number5"), &m_Interface()));
    m_PressKey(L"Enter");
    m_PressKey(L"Number5");
    EXPECT_EQ(pPad->keys, std::vector<CString>{L"5"});
    // A press over the keypad never reaches the plan.
    EXPECT_TRUE(m_Numpad()->m_OnPressAt(&m_Interface(), CPoint(900, 400)));
}

TEST_F(NumpadTest, AKeyWithNoPadOpenIsIgnored)
{
    m_OpenAddressedPlan(1);
    m_OpenPad();
    m_Interface().m_SetNumberPad(nullptr);
    EXPECT_EQ(m_Numpad(), nullptr) << "the keypad goes with its pad";
    // The keypad shown with no pad behind it.
    pRoot->m_ShowNumpad(m_Interface().m_GetDrawingArea());
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    ASSERT_EQ(m_Interface().m_GetMenu(), nullptr);
    CUIMain* pPage = m_Numpad();
    ASSERT_NE(pPage, nullptr);
    // Calls the handler directly with a key but no pad to receive it. The release must still count
    // as handled.
    EXPECT_TRUE(pPage->m_OnMouseUp(pPage->m_FindElement(CString(L"Number1")), &m_App()));
}
