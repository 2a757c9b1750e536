// The interface's plan commands as the bottom bar and the dialogs run them:
// saving through the page or into the offline folder with its notices and
// failures, finishing for a calling application, abandoning, adding a
// floor, switching units, and the steps they record.

#include "screens/PlanCommandsFixture.h"

#include "documents/CallingApp.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "foundation/FileSystem.h"
#include "drawing/HyperList.h"
#include "screens/DialogCommands.h"
#include "ui/UIGroupKinds.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace screenstest;

namespace {

// Each test begins with one floor holding one room, an address the save check accepts, the bottom
// bar shown and the plan marked as changed. Tests that need another state alter it first, as the
// incomplete address and the online cases do.
class PlanCommandsTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        m_OpenAddressedPlan(1);
        ShowMainBottomToolbar(pRoot);
        // Set last, after the plan has been built and recorded. The save tests read this flag to
        // tell a plan that was stored from one that was not, so it has to start out true.
        m_Data().m_SetModified(true);
    }
    CString m_NoticeText()
    {
        // With no notice showing, or one without a txtNotice element, the result is an empty
        // string. A missing notice then fails the text comparison instead of dereferencing null.
        CUIMain* pPage = pRoot->m_GetNotifications()->m_GetFrontPage();
        CUIEltObject* pText = pPage ? pPage->m_FindElement(CString(L"txtNotice")) : nullptr;
        return pText ? pText->m_GetDisplayText() : CString();
    }
};

} // namespace

TEST_F(PlanCommandsTest, AnIncompleteAddressOpensTheAddressDialogInsteadOfSaving)
{
    // Replaces the two-line address from the fixture and leaves the postcode as it was, so the
    // address alone turns the save away.
    m_Data().m_SetAddress(CString(L"12A"));
    m_PressBottom(L"Save");
    EXPECT_EQ(m_DialogName(), L"dialogs/address");
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    // Three seconds is well past the one second a normal save waits before its done notice, so a
    // timer started by mistake would have run by now. The changed flag must survive too, as
    // nothing was stored.
    m_Advance(3000);
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    EXPECT_TRUE(m_Data().m_IsModified());
}

TEST_F(PlanCommandsTest, AnOfflineSaveShowsDoneForOneSecondAfterOneSecond)
{
    m_PressBottom(L"Save");
    EXPECT_EQ(m_NotificationName(), L"save_started");
    // The flag is already cleared while the notice still says the save has started: the plan is
    // stored during the press, and only the notices wait for the clock.
    EXPECT_FALSE(m_Data().m_IsModified());
    // 999 ms and then 1 ms pin the change to exactly 1000 ms; a single longer step would also pass
    // with a shorter delay.
    m_Advance(999);
    EXPECT_EQ(m_NotificationName(), L"save_started");
    m_Advance(1);
    EXPECT_EQ(m_NotificationName(), L"save_done");
    EXPECT_EQ(m_NoticeText(), L"Done.");
    // A second notice while it shows is not stacked on it.
    m_Interface().m_ShowSaveDone();
    // The one timer is the one that takes the notice down after its second. Two would mean the
    // repeated call had scheduled a closing of its own.
    EXPECT_EQ(m_Interface().m_GetTimerCount(), 1u);
    m_Advance(1000);
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    EXPECT_TRUE(m_Interface().m_IsSaveIdle());
    // The plan's container lies in the offline folder.
    bool bFound = false;
    // The iterator does not go into subfolders, so the container has to lie directly in the
    // offline folder. If the folder does not exist, the iterator throws and the test fails there.
    for (const auto& entry : std::filesystem::directory_iterator(Text::m_ToUtf8(m_App().m_GetOfflineFolder())))
        bFound = bFound || entry.is_regular_file();
    EXPECT_TRUE(bFound);
}

TEST_F(PlanCommandsTest, SaveWhileASaveIsShownDoesNothing)
{
    // Only the notice is put up here and no save is begun, so no timer stands behind it. If m_Save
    // went ahead regardless, the notice would have moved on within the three seconds and the
    // changed flag would be cleared.
    ASSERT_TRUE(pRoot->m_ShowSaveStarted(GetScreenRect()));
    m_Interface().m_Save();
    m_Run();
    m_Advance(3000);
    EXPECT_EQ(m_NotificationName(), L"save_started");
    EXPECT_TRUE(m_Data().m_IsModified());
}

TEST_F(PlanCommandsTest, AnUnwritableOfflineFolderIsLoggedAndReportedAfterASecond)
{
    // A file where the folder should be.
    CString strFolder = m_App().m_GetOfflineFolder();
    std::filesystem::remove_all(Text::m_ToUtf8(strFolder));
    // The last character, the closing separator, is cut off so that the file takes the folder's
    // own name. With a file at that path the folder can neither be created nor written into.
    const CString strFile = strFolder.Left(strFolder.GetLength() - 1);
    ASSERT_TRUE(FileSystem::m_WriteTextFile(strFile, CString(L"not a folder"), true));
    m_PressBottom(L"Save");
    // Checked before the clock moves: the failure is logged during the press, while the dialog
    // that tells the user waits the full 1000 ms.
    EXPECT_NE(m_ErrorLog().Find(CString(L"\r\nCZORInterface::m_cmd_saveoffline")), -1) << Text::m_ToUtf8(m_ErrorLog());
    m_Advance(999);
    EXPECT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
    m_Advance(1);
    EXPECT_EQ(m_DialogName(), L"dialogs/save_error");
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    // A failed save leaves the plan marked as changed, so its work still counts as unsaved, and
    // returns to idle so that another save can be started.
    EXPECT_TRUE(m_Data().m_IsModified());
    EXPECT_TRUE(m_Interface().m_IsSaveIdle());
}

TEST_F(PlanCommandsTest, FinishingOfflineForACallerRepliesThenLeaves)
{
    // The request is parsed directly, which stands for the plan having been opened by another
    // application. Finishing then owes that caller one reply address, besides leaving the view
    // once.
    m_App().m_GetCallingApp()->m_ParseRequest(L"edit?<appname>etech</appname><propertyid>P1</propertyid>");
    m_PressBottom(L"Finish");
    ASSERT_EQ(m_App().sentAddresses.size(), 1u);
    EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"edit-result")), -1) << Text::m_ToUtf8(m_App().sentAddresses[0]);
    EXPECT_EQ(m_App().nCancelViews, 1);
    EXPECT_FALSE(m_Data().m_IsModified());
}

TEST_F(PlanCommandsTest, FinishingOfflineWithoutACallerOnlyLeaves)
{
    m_PressBottom(L"Finish");
    EXPECT_TRUE(m_App().sentAddresses.empty());
    EXPECT_EQ(m_App().nCancelViews, 1);
}

TEST_F(PlanCommandsTest, OnlineSaveSendsThePlanAndSaysSent)
{
    // This flag alone sends Save to the page instead of the offline folder. The notices keep the
    // same timing, but the text becomes "Sent." where the offline save says "Done."
    m_App().m_SetWorkingOffline(false);
    m_PressBottom(L"Save");
    EXPECT_EQ(m_App().nSaveAndContinue, 1);
    EXPECT_EQ(m_NotificationName(), L"save_started");
    m_Advance(1000);
    EXPECT_EQ(m_NotificationName(), L"save_done");
    EXPECT_EQ(m_NoticeText(), L"Sent.");
    m_Advance(1000);
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
}

TEST_F(PlanCommandsTest, OnlineFinishShowsSavingAndHandsThePlanToThePage)
{
    m_App().m_SetWorkingOffline(false);
    m_PressBottom(L"Finish");
    EXPECT_EQ(m_NotificationName(), L"save_started");
    EXPECT_EQ(m_App().nSaveAndFinish, 1);
    // Unlike the offline finish, the view is not left yet and the save stays open: the plan has
    // only been handed over, and nothing in this test reports an outcome.
    EXPECT_FALSE(m_Interface().m_IsSaveIdle());
    EXPECT_EQ(m_App().nCancelViews, 0);
}

TEST_F(PlanCommandsTest, AbandoningAsksFirstWhenThePlanHasChanges)
{
    // An empty webId is a plan never saved, which gets the longer question. A null question means
    // none may be asked, nAnswer is the reply given to it, and nLeft is how often the view must be
    // left: answer 1 leaves, answer 0 stays.
    struct Case {
        bool bModified;
        const wchar_t* webId;
        int nAnswer;
        const wchar_t* question;
        int nLeft;
    };
    const Case cases[] = {
        {false, L"", 0, nullptr, 1},
        {true, L"", 0,
         L"Completely abandon this plan?\r\n\r\nThis plan has not been saved at all,\r\nso all work on it will be lost.",
         0},
        {true, L"1-2-3-4", 0, L"Abandon your changes?", 0},
        {true, L"1-2-3-4", 1, L"Abandon your changes?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(c.webId) + (c.bModified ? " modified" : " saved"));
        // The cases share one application object, so the count and the messages of the case before
        // must be cleared or they would add up.
        m_App().nCancelViews = 0;
        m_App().messages.clear();
        m_Data().m_SetModified(c.bModified);
        m_Data().m_SetWebServiceId(CString(c.webId));
        // The answer has to be in place before the press, because the question comes up while
        // m_PressBottom runs the posted steps.
        m_App().messageAnswers = {c.nAnswer};
        m_PressBottom(L"Cancel");
        if (c.question) {
            ASSERT_EQ(m_App().messages.size(), 1u);
            EXPECT_EQ(m_App().messages[0].strText, c.question);
            EXPECT_EQ(m_App().messages[0].nButtons, 4);
        } else {
            EXPECT_TRUE(m_App().messages.empty());
        }
        m_Run();
        EXPECT_EQ(m_App().nCancelViews, c.nLeft);
    }
}

TEST_F(PlanCommandsTest, AddingAFloorWhereOneIsOnlyMovesThere)
{
    CFloor* pGround = m_Data().m_GetCurrentFloor();
    // Later counts are relative to this one, since the fixture has already recorded the plan as
    // its first step. In the calls below, 0 asks for the floor above and 1 for the floor below.
    const int nSteps = m_StepCount();
    // None above: one is added, as one step.
    DialogCommands().fnAddFloor(&m_Interface(), 0);
    m_App().m_Update();
    ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
    CFloor* pUpper = m_Data().m_GetCurrentFloor();
    EXPECT_NE(pUpper, pGround);
    EXPECT_EQ(m_StepCount(), nSteps + 1);
    EXPECT_EQ(m_LastStep(), "Add floor");
    EXPECT_TRUE(m_Interface().m_HasRoomCreator()) << "the empty floor is drawn from its first room";
    // Below the upper floor lies the ground floor: only a move.
    ASSERT_EQ(pGround->m_GetRoomCount(), 1);
    DialogCommands().fnAddFloor(&m_Interface(), 1);
    m_App().m_Update();
    EXPECT_EQ(m_Data().m_GetFloorCount(), 2);
    EXPECT_EQ(m_Data().m_GetCurrentFloor(), pGround);
    EXPECT_EQ(m_StepCount(), nSteps + 1);
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    EXPECT_DOUBLE_EQ(m_Interface().m_GetMapping()->m_GetZoom(), 0.8) << "its one room in view";
}

TEST_F(PlanCommandsTest, SwitchingUnitsTwiceReturnsAndStoresEachValue)
{
    // The keypad is shown so that the picture on its Units key can be followed along with the
    // value: 14 goes with num_m.png and 15 with num_f.png.
    pRoot->m_ShowNumpad(m_Interface().m_GetDrawingArea());
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CUIEltObject* pUnits = pRoot->m_GetNumpadPage()->m_FindElement(CString(L"Units"));
    ASSERT_EQ(m_Data().m_GetMetresOrFeet(), 14);
    m_Interface().m_ToggleUnits();
    EXPECT_EQ(m_Data().m_GetMetresOrFeet(), 15);
    EXPECT_EQ(m_App().settings[CString(L"Settings/MetresOrFeet")], L"15");
    EXPECT_EQ(pUnits->m_GetImageSource(), L"num_f.png");
    m_Interface().m_ToggleUnits();
    EXPECT_EQ(m_Data().m_GetMetresOrFeet(), 14);
    EXPECT_EQ(m_App().settings[CString(L"Settings/MetresOrFeet")], L"14");
    EXPECT_EQ(pUnits->m_GetImageSource(), L"num_m.png");
    // Both switches come before this one update. The newest step is still named after the change,
    // although the value is back at 14 where it began.
    m_App().m_Update();
    EXPECT_EQ(m_LastStep(), "Change units");
}

TEST_F(PlanCommandsTest, SaveFailedAndSaveErrorDropTheNoticeForTheirDialog)
{
    ASSERT_TRUE(pRoot->m_ShowSaveStarted(GetScreenRect()));
    // Together with the notice this imitates a save under way. Without it the later check for idle
    // would pass even if m_ShowSaveFailed never reset the state.
    m_Interface().m_SetSaveIdle(false);
    m_Interface().m_ShowSaveFailed();
    EXPECT_TRUE(pRoot->m_GetNotifications()->m_IsEmpty());
    EXPECT_EQ(m_DialogName(), L"dialogs/save_failed");
    EXPECT_TRUE(m_Interface().m_IsSaveIdle());
    m_Interface().m_CloseFrontDialog();
    EXPECT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
    m_Interface().m_ShowSaveError();
    EXPECT_EQ(m_DialogName(), L"dialogs/save_error");
}

TEST_F(PlanCommandsTest, AnInvalidSizeIsWarnedInARedFramedBox)
{
    // The mapping and the view are set to fixed values, so the place of the box and the picture
    // written below do not depend on how the plan was last fitted.
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(100);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(600, 400));
    m_Interface().m_SetViewRect(CRect(0, 0, kWidth, kHeight));
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front();
    testsupport::TestCanvas canvas(kWidth, kHeight);
    CRect rcBox;
    canvas.paint(
        m_App(),
        [&](CZORDrawing& drawing) {
            drawing.m_FillRect(CRect(0, 0, kWidth, kHeight), 0xFFFFFF);
            // The drawing call returns the box it drew, which is kept outside the lambda so that
            // the pixels can be checked after painting.
            rcBox = m_Interface().m_DrawSizeInvalid(drawing, &measurer, pRoom->m_GetWall(0));
        },
        &mapping);
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
    std::filesystem::create_directories(dir);
    // The picture is there to be looked at; no check in this test compares it.
    cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / "size_invalid.png").string().c_str());
    ASSERT_GT(rcBox.Width(), 0);
    // Centred on the view, framed in red (192, 0, 0).
    EXPECT_LE(std::abs(rcBox.CenterPoint().x - kWidth / 2), 2);
    const int nFrame = canvas.pixel(rcBox.left, rcBox.CenterPoint().y);
    // The low byte is red and the next one green. On the white background a missing frame would
    // read 255 in both: 255 - 192 = 63 is over the 40 allowed, and so is the green, so bare
    // background cannot pass for the frame.
    EXPECT_LE(std::abs((nFrame & 0xFF) - 192), 40) << std::hex << nFrame;
    EXPECT_LE((nFrame >> 8) & 0xFF, 40) << std::hex << nFrame;
}

namespace {

// The side list's choice of the room's second area: the menu closes, the
// area becomes current and its items take its place in the room's list.
TEST_F(PlanCommandsTest, SelectingANamedAreaMakesItCurrentAndRenumbersItsItems)
{
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front();
    std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
    CNamedArea* pSecond = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindBedroom, CString(L"Bed 2"));
    ASSERT_NE(pSecond, nullptr);
    CRoomItem* pItem = pSecond->m_EnsureSectionItem(pFactory.get(), CString(L"Walls"), 1);
    ASSERT_NE(pItem, nullptr);
    // The item is deliberately given index 0 instead of its own area's, so the match below can
    // come only from the selection renumbering it.
    pItem->m_SetNamedAreaIndex(0);
    m_Interface().m_SelectNamedArea(pSecond);
    EXPECT_EQ(pRoom->m_GetCurrentNamedArea(), pSecond);
    EXPECT_EQ(pItem->m_GetNamedAreaIndex(), pRoom->m_GetNamedAreaIndex(pSecond));
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);
}

} // namespace

TEST_F(PlanCommandsTest, PlacingTheCompassTurnsItTowardsEachTapAndEndsAsOneStep)
{
    // The round size gives the figures below: the middle is at (500, 300), and a quarter of 600 is
    // 150.
    m_Interface().m_SetViewRect(CRect(0, 0, 1000, 600));
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Interface().m_PlaceCompass(true);
    m_Run();
    ASSERT_TRUE(m_Interface().m_IsSettingCompass());
    ASSERT_NE(m_Data().m_GetCompass(), nullptr) << "the plan gets its compass";
    // The compass being placed stands in the middle of the view, a quarter
    // of its height (600 px) across.
    CRoomItem* pPlacing = m_Interface().m_GetPlacingCompass();
    ASSERT_NE(pPlacing, nullptr);
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    const CPoint ptMiddle = pMapping->m_WorldToScreen(pPlacing->m_GetPos());
    EXPECT_NEAR(ptMiddle.x, 500, 1);
    EXPECT_NEAR(ptMiddle.y, 300, 1);
    EXPECT_NEAR(pMapping->m_WorldToScreenLength(pPlacing->m_GetWidth()), 150, 1);

    // North points from the middle towards the tap: right of it a quarter
    // turn, left of it three quarters.
    m_Tap(CPoint(700, 300));
    // Both taps are level with the middle, so the expected angles are exact. They are in radians,
    // clockwise from straight up, and left gives 3π/2 rather than -π/2.
    EXPECT_NEAR(m_Data().m_GetCompassDirection(), 3.14159265 / 2, 1e-6);
    m_Tap(CPoint(300, 300));
    EXPECT_NEAR(m_Data().m_GetCompassDirection(), 3 * 3.14159265 / 2, 1e-6);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << "nothing recorded while placing";

    m_Interface().m_PlaceCompass(false);
    m_App().m_Update();
    EXPECT_FALSE(m_Interface().m_IsSettingCompass());
    EXPECT_EQ(m_Interface().m_GetPlacingCompass(), nullptr);
    // Making the compass and turning it twice are recorded together, once placing has ended and
    // the update has run.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_LastStep(), "Place compass");
}

// "Describe outside" is offered below the plan of a main floor with two or
// more rooms, only while 30 px of the view are left under the plan.
TEST_F(PlanCommandsTest, DescribeOutsideIsOfferedOnlyBelowAMainFloorOfSeveralRooms)
{
    CFloor* pMain = m_Data().m_GetCurrentFloor();
    CHyperList* pList = m_Interface().m_GetMainHyperList();
    // The floors are recalculated before each look, because that is when the entry is added to the
    // list or taken out of it.
    const auto offered = [&] {
        m_Data().m_RecalculateFloors();
        return pList->m_FindEntry(CString(L"Describe outside")) >= 0;
    };
    m_Interface().m_SetViewRect(CRect(0, 0, 1000, 700));
    EXPECT_FALSE(offered()) << "one room";
    m_AddRoomOn(pMain);
    EXPECT_TRUE(offered());
    EXPECT_EQ(pList->m_GetCount(), 1) << "offered once however often the floors are recalculated";

    // A view that ends above the plan's lowest edge leaves no room for it.
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    const CMRect rcRoom = pMain->m_GetRoom(0)->m_GetBounds();
    // Either edge of the bounds may be the upper one on the screen, depending on which way y runs,
    // so the smaller pixel value is taken. A view ending there stops above the room's lower edge,
    // leaving less than the 30 px needed.
    const int nRoomTop = std::min(pMapping->m_WorldToScreen(CMPoint(rcRoom.left, rcRoom.top)).y,
                                  pMapping->m_WorldToScreen(CMPoint(rcRoom.left, rcRoom.bottom)).y);
    m_Interface().m_SetViewRect(CRect(0, 0, 1000, nRoomTop));
    EXPECT_FALSE(offered()) << "no room below the plan";
    EXPECT_EQ(pList->m_GetCount(), 0);
    m_Interface().m_SetViewRect(CRect(0, 0, 1000, 700));
    // The full view brings the entry back, which the next step relies on when it takes item 0 of
    // the list.
    EXPECT_TRUE(offered());

    // The entry opens the outside description.
    pList->m_GetItem(0)->m_RunAction();
    m_Run();
    EXPECT_EQ(m_DialogName(), L"dialogs/describeoutside");

    // Not on an upper floor, whatever its rooms.
    m_Interface().m_CloseDialogPages();
    CFloor* pUpper = m_Data().m_AddFloor();
    m_AddRoomOn(pUpper);
    m_AddRoomOn(pUpper);
    // m_AddRoomOn puts the current floor back after each room, so the upper floor is made current
    // explicitly. It has two rooms, enough on the main floor, which leaves the kind of floor as
    // the reason for the refusal.
    m_Data().m_SetCurrentFloor(pUpper);
    EXPECT_FALSE(offered());
}
