// The small one-question dialogs, shown as the plan shows them and
// answered at their laid-out buttons.

#include "DialogFixture.h"

#include "documents/CallingApp.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "documents/ZORDataEdit.h"
#include "drawing/HyperList.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "screens/UIDlgItemOutsideWall.h"
#include "screens/UIDlgRoomNames.h"
#include "support/TestUser.h"

#include <string>

namespace {

// Shows the small question dialogs by page name through the UI root, presses their buttons where
// the layout put them, and checks the plan, the list of recorded steps and the commands that were
// called. Many tests first replace an entry of DialogCommands() with a lambda that only counts or
// records its call, so the dialog is tested apart from the command; the test of the measuring
// questions uses the plan's own commands instead. Step and item counts are taken just before the
// action under test, so that setting up does not disturb the comparison. A derived fixture starts
// with a changed plan open and a calling application's request waiting for an answer.
class SmallDialogs : public DialogFixture {
protected:
    // The two numbers reach the page through UIPageArgs; "wallisdeduced", for one, is given the
    // room's id and then the wall's id. The layout follows at once because the buttons are pressed
    // at their laid-out places.
    CUIDialog* show(const wchar_t* pszName, int nValue1 = 0, int nValue2 = 0)
    {
        UIPageArgs args;
        args.m_nValue1 = nValue1;
        args.m_nValue2 = nValue2;
        CUIDialog* pDialog = pRoot->m_ShowDialog(CString(pszName), args);
        layOut();
        return pDialog;
    }
    // Doors on the room's wall (2000 mm; the first by default) at the
    // offsets, their step taken.
    std::vector<CRoomItem*> addDoors(const std::vector<int>& at = {500, 1500}, int nWall = 0)
    {
        CWall* pWall = room()->m_GetWall(nWall);
        std::vector<CRoomItem*> doors;
        for (int nAt : at) {
            // gtest's ASSERT macros need a function returning void, so a door that could not be
            // added is only reported here, and its null pointer still goes into the list.
            CRoomItem* pDoor = room()->m_AddItemAtPoint(&m_Data(), Factory::kKindDoor, 0, pWall->m_GetPointAt(nAt),
                                                        pWall, CString());
            EXPECT_NE(pDoor, nullptr) << nAt << " of " << pWall->m_GetLength();
            doors.push_back(pDoor);
        }
        // Named and taken once after the loop, so all the doors together make one step and a
        // single Undo removes them all.
        m_Interface().m_SetChanged(CString(L"Add door"));
        m_App().m_Update();
        return doors;
    }
};

TEST_F(SmallDialogs, CancelClosesEachOkCancelDialogAndChangesNothing)
{
    // Each page is paired with the button that dismisses it. The last two have only an "OK" to
    // press, yet it must carry the same cancel handler as the others.
    const std::pair<const wchar_t*, const wchar_t*> cancels[] = {
        {L"dialogs/querynewfloor_up", L"Cancel"}, {L"dialogs/querynewfloor_down", L"Cancel"},
        {L"dialogs/beforeaddtitle", L"Cancel"},   {L"dialogs/save_error", L"OK"},
        {L"dialogs/addaroomhelp", L"OK"},
    };
    int nCommands = 0;
    // Counts instead of adding a floor: a call from either new-floor page would show up in
    // nCommands after the loop.
    DialogCommands().fnAddFloor = [&](CZORInterface*, int) { ++nCommands; };
    const size_t nSteps = steps().size();
    const int nFloors = m_Data().m_GetFloorCount();
    for (const auto& [pszPage, pszButton] : cancels) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(pszPage)));
        show(pszPage);
        CUIEltObject* pButton = element(pszButton);
        // Stops the test when the page lacks the button, since the next check dereferences it.
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->m_GetMouseUpHandler(), CString(L"Cancel_MouseUp"));
        press(pszButton);
        EXPECT_FALSE(pRoot->m_HasDialog());
    }
    EXPECT_EQ(nCommands, 0);
    EXPECT_EQ(steps().size(), nSteps);
    EXPECT_EQ(m_Data().m_GetFloorCount(), nFloors);
}

TEST_F(SmallDialogs, DeletingTheProblemItemsWhenEveryItemFitsDeletesNothing)
{
    // A named room, whose side list has entries.
    room()->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindBedroom);
    room()->m_GetFirstNamedArea()->m_GetTitleItem()->m_SetUserName(CString(L"Bedroom"));
    // Items are counted before the doors are added and steps after, so the end must show two more
    // items but no further step.
    const size_t nBefore = room()->m_GetItems().size();
    addDoors();
    const size_t nSteps = steps().size();
    // Every item fits: nothing goes, the dialog closes, the side list shows.
    pRoot->m_ShowItemOutsideWall();
    layOut();
    press(L"Delete");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // The two doors are those at the default offsets 500 and 1500, both within the 2000 mm wall.
    EXPECT_EQ(room()->m_GetItems().size(), nBefore + 2);
    EXPECT_EQ(steps().size(), nSteps);
    EXPECT_GT(m_Interface().m_GetRoomHyperList()->m_GetCount(), 0);
}

TEST_F(SmallDialogs, DeletingTheProblemItemsKeepsTheDoorThatStillFitsAShrunkenWall)
{
    // Three doors on the wall whose size label shows at the right, typed down
    // from 2000 to 666 through its size pad: a door stays while its centre
    // lies less than half its width beyond the wall's new end.
    const std::vector<CRoomItem*> doors = addDoors({300, 1100, 1700}, 3);
    ASSERT_EQ(doors.size(), 3U);
    // The door is remembered by its id, so the search after the deletion does not depend on any of
    // the old item pointers.
    const int nId = doors[0]->m_GetID();
    // Counted with the three doors in place, which is why two fewer are expected after the
    // deletion and the same number after the Undo.
    const size_t nBefore = room()->m_GetItems().size();
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    CNormalWall* pWall = room()->m_GetWall(3)->m_GetNormalWall();
    // The label's rectangle is worked out before it is read below; it is in plan units and has to
    // go through the mapping to give the pixel to click.
    room()->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                 m_Data().m_GetExternalWallThickness());
    const CPoint ptLabel = m_Interface().m_GetMapping()->m_WorldToScreen(pWall->m_GetSizeLabelRect().m_CenterPoint());
    user.click(ptLabel.x, ptLabel.y);
    m_Advance(0);
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr) << "the size label opens the wall's pad";
    // The pad takes metres: 0.666 typed here becomes the length of 666 mm checked below.
    for (const char16_t c : std::u16string(u"0.666"))
        user.key(c);
    // Return commits the size. The posted steps and the update must then run before the new length
    // and the dialog about the problem items can be checked.
    user.keyCode(TestKeys::kReturn);
    m_Advance(0);
    m_App().m_Update();
    ASSERT_EQ(room()->m_GetWall(3)->m_GetLength(), 666);
    ASSERT_EQ(pRoot->m_GetDialogs()->m_GetFrontPageName(), CString(L"dialogs/itemoutsidewall"));
    // Taken after the wall was resized, so the one further step expected below is the deletion
    // alone.
    const size_t nSteps = steps().size();

    press(L"Delete");
    m_App().m_Update();
    EXPECT_FALSE(pRoot->m_HasDialog());
    // Against the new end at 666, the door at 300 is still on the wall, while the centres of those
    // at 1100 and 1700 lie 434 and 1034 mm beyond it. Those two go.
    ASSERT_EQ(room()->m_GetItems().size(), nBefore - 2);
    bool bKept = false;
    for (const auto& pItem : room()->m_GetItems())
        bKept = bKept || pItem->m_GetID() == nId;
    EXPECT_TRUE(bKept) << "the door that still fits";
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(lastStep(), CString(L"Delete the problem items"));

    // One Undo: the three doors on the 666 mm wall again.
    m_Interface().m_Undo();
    // Only the deletion is undone: the doors return, but the wall stays at 666 and does not go
    // back to 2000, because the resize was a step of its own.
    EXPECT_EQ(room()->m_GetItems().size(), nBefore);
    EXPECT_EQ(room()->m_GetWall(3)->m_GetLength(), 666);
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(SmallDialogs, PuttingTheRoomBackUndoesTheLastChange)
{
    const size_t nBefore = room()->m_GetItems().size();
    addDoors();
    const size_t nSteps = steps().size();
    // The dialog is shown directly although both doors fit the wall. Its Undo takes back the
    // latest step whatever that was, here the adding of the doors.
    pRoot->m_ShowItemOutsideWall();
    layOut();
    EXPECT_EQ(element(L"Undo")->m_GetKey(), CString(L"Esc"));
    press(L"Undo");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps - 1);
    // The room is asked for afresh after the Undo and checked, because the next line dereferences
    // it.
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->m_GetItems().size(), nBefore) << "the plan as it was before the doors";
}

TEST_F(SmallDialogs, TheNewFloorQuestionComesFromTheFloorAndPostsTheFloorInItsDirection)
{
    std::vector<int> added;
    // Records the direction but adds no floor, so the plan still has nowhere to go when the test
    // turns to going up, and the second question appears as well.
    DialogCommands().fnAddFloor = [&](CZORInterface* p, int nDirection) {
        added.push_back(nDirection);
        p->m_RefreshClickItemsAndRedraw();
    };
    // No floor below: going down asks.
    m_Data().m_GetCurrentFloor()->m_GetFloorEdit()->m_GoDown();
    layOut();
    ASSERT_NE(front(), nullptr);
    EXPECT_EQ(front()->m_GetName(), CString(L"dialogs/querynewfloor_down"));
    press(L"newfloorDown");
    m_Data().m_GetCurrentFloor()->m_GetFloorEdit()->m_GoUp();
    layOut();
    EXPECT_EQ(front()->m_GetName(), CString(L"dialogs/querynewfloor_up"));
    press(L"newfloorUp");
    // In the order pressed: down hands the command 1 and up hands it 0.
    EXPECT_EQ(added, (std::vector<int>{1, 0}));
    EXPECT_FALSE(pRoot->m_HasDialog());

    // Without the floors' command the button only closes the dialog.
    DialogCommands().fnAddFloor = nullptr;
    show(L"dialogs/querynewfloor_up");
    press(L"newfloorUp");
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(SmallDialogs, SaveFailedCloseSavesOfflineAndEndsEditing)
{
    std::vector<CString> modes;
    // Keeps the mode handed over with each call, so the single entry expected below also shows
    // that one press saves once.
    DialogCommands().fnSaveOffline = [&](CZORInterface*, const CString& strMode) { modes.push_back(strMode); };
    show(L"dialogs/save_failed");
    EXPECT_EQ(element(L"BtnSaveOffline")->m_GetToolTip(), CString(L"Close (Esc)"));
    press(L"BtnSaveOffline");
    EXPECT_EQ(modes, std::vector<CString>{CString()});
}

TEST_F(SmallDialogs, BeforeAddTitleNamesTheRoomInTheRoomNamesDialogOrOnlyCloses)
{
    CRoomItemTitleRoom* pTitle = room()->m_GetFirstNamedArea()->m_GetTitleItem();
    const CString strBefore = pTitle->m_GetName();
    show(L"dialogs/beforeaddtitle");
    press(L"NameRoom");
    auto* pNames = dynamic_cast<CUIDlgRoomNames*>(front());
    ASSERT_NE(pNames, nullptr) << "the room names replace the question";
    // One page means the names dialog took the question's place and was not stacked on top of it.
    EXPECT_EQ(pRoot->m_GetDialogs()->m_GetPageCount(), 1);
    // The names dialog must be aimed at this room by its id, and at index 0, its first named area,
    // which is the one whose title was read above.
    EXPECT_EQ(pNames->m_GetArea().m_nRoomId, room()->m_GetId());
    EXPECT_EQ(pNames->m_GetArea().m_nIndex, 0);

    // The names dialog has not been closed by the test at this point; after Cancel no dialog at
    // all may be left, and the title must still have the name it started with.
    show(L"dialogs/beforeaddtitle");
    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(pTitle->m_GetName(), strBefore);
}

TEST_F(SmallDialogs, AWorkedOutWallOffersToUnlockTheOthersOrToStopMeasuring)
{
    std::vector<CWall*> unlocked;
    int nCancelled = 0;
    // Stores the wall pointer it receives, so the test can tell that the dialog turned the ids it
    // was shown with back into the right wall.
    DialogCommands().fnUnlockOtherSizes = [&](CZORInterface* p, CWall* pWall) {
        unlocked.push_back(pWall);
        p->m_RefreshClickItemsAndRedraw();
    };
    DialogCommands().fnCancelMeasure = [&](CZORInterface* p) {
        ++nCancelled;
        p->m_RefreshClickItemsAndRedraw();
    };
    CWall* pWall = room()->m_GetWall(3);
    show(L"dialogs/wallisdeduced", room()->m_GetId(), pWall->m_GetId());
    press(L"NumpadUnlockOther");
    EXPECT_EQ(unlocked, std::vector<CWall*>{pWall});
    show(L"dialogs/wallisdeduced", room()->m_GetId(), pWall->m_GetId());
    press(L"RoomCancelMeasurements");
    EXPECT_EQ(nCancelled, 1);
    // A wall that is gone: the dialog closes, nothing is unlocked.
    show(L"dialogs/wallisdeduced", room()->m_GetId(), 99999);
    press(L"NumpadUnlockOther");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // Still the one entry from the first press: with an id that matches no wall, the command is
    // not called.
    EXPECT_EQ(unlocked.size(), 1u);
}

// The buttons' tagged keys press them as a click would, through the
// interface's key entry point: Enter the default button, Esc the other; a
// key with Ctrl held, or one no button names, presses nothing.
TEST_F(SmallDialogs, EnterAndEscPressTheButtonsTaggedWithThem)
{
    int nUnlocked = 0;
    int nCancelled = 0;
    DialogCommands().fnUnlockOtherSizes = [&](CZORInterface* p, CWall*) {
        ++nUnlocked;
        p->m_RefreshClickItemsAndRedraw();
    };
    DialogCommands().fnCancelMeasure = [&](CZORInterface* p) {
        ++nCancelled;
        p->m_RefreshClickItemsAndRedraw();
    };
    const int nRoom = room()->m_GetId();
    const int nWall = room()->m_GetWall(3)->m_GetId();
    // Only the key code and the mask are filled in, the first argument staying 0, so the button
    // has to be found from the code. The zero advance runs what the key press posted before
    // anything is checked.
    const auto keyDown = [&](unsigned int nCode, unsigned int nMask) {
        m_Interface().m_OnKeyDown(0, nCode, nMask);
        m_Advance(0);
    };
    // One key press, the number of calls each command should then have had, and whether the dialog
    // should be gone.
    struct Case {
        unsigned int nCode;
        unsigned int nMask;
        int nUnlocked;
        int nCancelled;
        bool bCloses;
    };
    // Return unlocks and Escape cancels, each closing the dialog. Return with Ctrl and the Left
    // key call neither command and leave it open.
    const Case cases[] = {
        {TestKeys::kReturn, 0, 1, 0, true},
        {TestKeys::kEscape, 0, 0, 1, true},
        {TestKeys::kReturn, TestKeys::kControlMask, 0, 0, false},
        {TestKeys::kLeft, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCode);
        nUnlocked = nCancelled = 0;
        // The Ctrl+Return case leaves its dialog open, so each case clears the dialogs first and
        // starts from a newly shown one.
        pRoot->m_GetDialogs()->m_CloseAllPages(m_Interface().m_GetClickList());
        show(L"dialogs/wallisdeduced", nRoom, nWall);
        keyDown(c.nCode, c.nMask);
        EXPECT_EQ(nUnlocked, c.nUnlocked);
        EXPECT_EQ(nCancelled, c.nCancelled);
        // The dialog is closed when the root has none, hence the negation before comparing with
        // bCloses.
        EXPECT_EQ(!pRoot->m_HasDialog(), c.bCloses);
    }
    // The save error's single "OK" closes on Enter.
    pRoot->m_GetDialogs()->m_CloseAllPages(m_Interface().m_GetClickList());
    show(L"dialogs/save_error");
    keyDown(TestKeys::kReturn, 0);
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(SmallDialogs, ChangedSizesAreCheckedNowOrAcceptedAsTheyAre)
{
    std::vector<CNamedArea*> checked;
    DialogCommands().fnCheckSizesNow = [&](CZORInterface* p, CNamedArea* pArea) {
        checked.push_back(pArea);
        p->m_RefreshClickItemsAndRedraw();
    };
    // Shown without any ids, yet the command must be handed the first named area of the fixture's
    // room.
    show(L"dialogs/sizesinvalidated");
    press(L"AreaCheckSizes");
    EXPECT_EQ(checked, std::vector<CNamedArea*>{room()->m_GetFirstNamedArea()});

    // Set to 1 so that accepting has something to clear; the button must bring it back to 0 and
    // record the step.
    room()->m_SetAutoMeasures(1);
    show(L"dialogs/sizesinvalidated");
    press(L"RoomSizesValid");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(room()->m_IsAutoMeasures(), 0);
    EXPECT_EQ(lastStep(), CString(L"Accept changed sizes"));
    // Accepted already: nothing changes, nothing is recorded.
    const size_t nSteps = steps().size();
    show(L"dialogs/sizesinvalidated");
    press(L"RoomSizesValid");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

// The measuring questions' buttons run the plan's own commands.
TEST_F(SmallDialogs, TheMeasuringQuestionsRunThePlansCommands)
{
    // Puts the plan's own commands where the other tests put lambdas. It has to come before the
    // buttons are pressed, as the checks below look at what those commands do to the room.
    PointDialogCommandsAtPlanCommands();
    // "Check sizes now" on the changed sizes.
    room()->m_SetAutoMeasures(1);
    show(L"dialogs/sizesinvalidated");
    press(L"AreaCheckSizes");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(room()->m_GetViewMode(), 1) << "the room shows its measures for checking";
    EXPECT_EQ(room()->m_IsAutoMeasures(), 0);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), room());

    // "Cancel measurements" on the worked-out wall: measuring stops.
    show(L"dialogs/wallisdeduced", room()->m_GetId(), room()->m_GetWall(3)->m_GetId());
    press(L"RoomCancelMeasurements");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // No menu may remain open once measuring has stopped.
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
}

// Begins each test with the question already showing, so a test only has to press one of its three
// answers and look at what became of the plan and of the request.
class ExistingPlanQuery : public SmallDialogs {
protected:
    void SetUp() override
    {
        SmallDialogs::SetUp();
        // A changed plan of another property is open when the request comes.
        m_Data().m_SetPropertyId(L"P1");
        m_Data().m_SetAddress(CString(L"1 Old Road"));
        m_Data().m_SetModified(true);
        // The request differs from the open plan in its address and sets greendeal to 1, so the
        // tests can tell from the plan's values whether the request was applied to it.
        ASSERT_TRUE(m_App().m_ReceiveCallingAppAddress(
            "quorin:new?<appname>etech</appname><propertyid>P2</propertyid><address>2 New Road</address>"
            "<greendeal>1</greendeal>"));
        layOut();
        ASSERT_NE(front(), nullptr) << "the question is shown";
        ASSERT_EQ(front()->m_GetName(), CString(L"dialogs/appnewqueryexistingplan"));
    }
};

TEST_F(ExistingPlanQuery, ReturnAnswersCancelledAndKeepsThePlan)
{
    EXPECT_EQ(element(L"Return")->m_GetKey(), CString(L"Esc"));
    EXPECT_EQ(element(L"UseAsNew")->m_GetKey(), CString()) << "Esc belongs to Return alone";
    EXPECT_EQ(element(L"Abandon")->m_GetKey(), CString(L"Enter"));
    press(L"Return");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // Declining is answered to the calling application with exactly one address. Find gives -1
    // when the text is absent, so the next line requires "Cancelled" somewhere in it.
    ASSERT_EQ(m_App().sentAddresses.size(), 1u);
    EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"Cancelled")), -1);
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetAddress(), CString(L"1 Old Road"));
}

TEST_F(ExistingPlanQuery, UseAsNewGivesTheRequestToTheOpenPlan)
{
    press(L"UseAsNew");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    // The plan stays open but takes over the request's values: "1 Old Road" becomes "2 New Road"
    // and the green deal value becomes 1. Nothing is sent back yet.
    EXPECT_EQ(m_Data().m_GetAddress(), CString(L"2 New Road"));
    EXPECT_EQ(m_Data().m_GetGreenDeal(), 1);
    EXPECT_TRUE(m_App().sentAddresses.empty());
}

TEST_F(ExistingPlanQuery, AbandonClosesThePlanAndRunsTheRequestByItsVerb)
{
    press(L"Abandon");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_App().sentAddresses.empty()) << "the request waits for its new plan";
    // The request outlives the plan that was closed: its verb, the "new" before the question mark
    // in the address, is still held by the calling app object.
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetVerb(), CString(L"new"));
}

} // namespace
