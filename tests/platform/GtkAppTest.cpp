// The GTK application object without a window: the user's defaults, the
// timers and updates on GLib's loop, the toolbar band, the drawing view's
// adapter and addresses it may open.

#include "platform/GtkAppFixture.h"

#include "app/NumberPadBase.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "documents/ZORDataEdit.h"
#include "foundation/KeyboardState.h"
#include "foundation/Text.h"
#include "drawing/Drawing.h"
#include "platform/gtk/DrawingViewAdapter.h"
#include "platform/gtk/KeyFileSettings.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>

#include "documents/ZORDataEdit.h"
#include "menus/ItemMenu.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"

#include <fstream>

namespace {

using namespace gtktest;

// The order of the members matters. The folder is made first, so the data folder is redirected
// before the application exists, and it is removed last. The log must outlive the application,
// because the factory and its interface hold plain pointers to it.
class GtkAppTest : public ::testing::Test {
protected:
    PrivateFolder folder;
    PaintLog log;
    std::unique_ptr<CZORAppGtk> pApp =
        std::make_unique<CZORAppGtk>(std::make_unique<TestFactoryGtk>(&log), folder.m_DefaultsPath());
};

} // namespace

TEST_F(GtkAppTest, SettingsSurviveAReloadAndBadValuesReadAsTheDefault)
{
    // Nothing has been stored yet, so the caller's own default of 7 comes back.
    EXPECT_EQ(pApp->m_GetSettingInt(L"Settings", L"ShowRads", 7), 7);
    EXPECT_FALSE(pApp->m_GetSettingBool(L"Settings", L"Energy", false));
    pApp->m_SetSettingInt(L"Settings", L"ShowRads", 1);
    // Brackets and the equals sign have a meaning in a key file, and one letter is outside ASCII;
    // the text must come back unchanged.
    pApp->m_SetSettingString(L"Survey", L"Surveyor", L"Ann \u00e9 [x]=y");
    pApp->m_SetSettingBool(L"Settings", L"Energy", true);

    // A new application reads the file the first one wrote.
    pApp.reset();
    // The old application is destroyed before this one is made, so the values read below can have
    // come only from the file.
    pApp = std::make_unique<CZORAppGtk>(std::make_unique<TestFactoryGtk>(&log), folder.m_DefaultsPath());
    EXPECT_EQ(pApp->m_GetSettingInt(L"Settings", L"ShowRads", 7), 1);
    EXPECT_EQ(pApp->m_GetSettingString(L"Survey", L"Surveyor", L""), CString(L"Ann \u00e9 [x]=y"));
    EXPECT_TRUE(pApp->m_GetSettingBool(L"Settings", L"Energy", false));

    const std::filesystem::path path = folder.m_Path() / "config" / "defaults.ini";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The stream closes at the end of this statement, before the settings object opens the file.
    // Of the four values only -4 is a whole number that fits: "abc" has no digits, "12x" has a
    // character left over and 99999999999 is beyond a 32-bit int, so those three read as the
    // default 3 and not as 0, 12 or a cut-off number.
    std::ofstream(path) << "[Settings]\nShowRads=abc\nGap=12x\nBig=99999999999\nSigned=-4\n";
    CKeyFileSettings settings(Text::m_FromUtf8(path.string()));
    EXPECT_EQ(settings.m_GetInt(L"Settings", L"ShowRads", 3), 3);
    EXPECT_EQ(settings.m_GetInt(L"Settings", L"Gap", 3), 3);
    EXPECT_EQ(settings.m_GetInt(L"Settings", L"Big", 3), 3);
    EXPECT_EQ(settings.m_GetInt(L"Settings", L"Signed", 3), -4);
    EXPECT_EQ(settings.m_GetString(L"Nowhere", L"Key", L"d"), CString(L"d"));
}

TEST_F(GtkAppTest, AnUnreadableDefaultsFileStartsEmptyAndIsReplaced)
{
    const std::filesystem::path path = folder.m_Path() / "broken.ini";
    std::ofstream(path) << "not a key file [[[\n\x01\x02";
    CKeyFileSettings settings(Text::m_FromUtf8(path.string()));
    EXPECT_EQ(settings.m_GetInt(L"Settings", L"ShowRads", 5), 5);
    EXPECT_TRUE(settings.m_SetInt(L"Settings", L"ShowRads", 2));
    // A second object reads the file afresh, which shows that the 2 was written out and not just
    // kept in memory.
    EXPECT_EQ(CKeyFileSettings(Text::m_FromUtf8(path.string())).m_GetInt(L"Settings", L"ShowRads", 5), 2);
}

TEST_F(GtkAppTest, StopAndRestartLeaveOnePendingCallForTheId)
{
    pApp->m_EnsureInstance();
    {
        // The inner block ends the timer's life while the application is still there to be asked
        // about it.
        CZORTimer timer(pApp.get());
        timer.m_SetRepeating(5, 30);
        pApp->m_StartTimer(&timer);
        // Starting the same timer again replaces the pending call for id 5, so the count stays at
        // 1.
        pApp->m_StartTimer(&timer);
        EXPECT_EQ(pApp->m_GetPendingTimerCount(), 1u);
        pApp->m_StopTimer(&timer);
        EXPECT_FALSE(pApp->m_HasPendingTimer(5));
        pApp->m_RestartTimer(&timer);
        EXPECT_EQ(pApp->m_GetPendingTimerCount(), 1u);
        EXPECT_TRUE(pApp->m_HasPendingTimer(5));
    }
    // The timer's end forgets its call.
    EXPECT_EQ(pApp->m_GetPendingTimerCount(), 0u);
}

TEST_F(GtkAppTest, ThreeSchedulesRunThreeUpdatesAndTheActionsOnce)
{
    pApp->m_EnsureInstance();
    ASSERT_TRUE(pApp->m_IsDocumentReady());
    // Whatever start-up left on the loop runs now, so the counts below belong to this test's calls
    // alone.
    PumpLoop();
    const int nBefore = pApp->m_GetUpdatesRun();
    std::vector<int> runs;
    // Posting schedules one update itself and the two calls below add one each, which makes three.
    // The first update takes the action off the queue and the other two find nothing to run. With
    // 4 updates before, the action sees 5 and the total ends at 7.
    pApp->m_PostAction(WeakHandle(pApp.get()), [&] { runs.push_back(pApp->m_GetUpdatesRun()); });
    pApp->m_ScheduleActionQueue();
    pApp->m_ScheduleActionQueue();
    EXPECT_TRUE(runs.empty()) << "nothing runs inside the call that schedules";
    EXPECT_EQ(pApp->m_GetPendingUpdateCount(), 3u);
    PumpLoop();
    EXPECT_EQ(pApp->m_GetUpdatesRun() - nBefore, 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], nBefore + 1) << "the first update runs the action";
}

TEST_F(GtkAppTest, UpdatesAndTimersWaitWhileAModalLoopRuns)
{
    pApp->m_EnsureInstance();
    PumpLoop();
    int nRuns = 0;
    pApp->m_BeginModalWait();
    pApp->m_PostAction(WeakHandle(pApp.get()), [&] { ++nRuns; });
    // The pump stops after 1000 turns at the latest, so it returns even if waiting work keeps the
    // loop busy.
    PumpLoop();
    EXPECT_EQ(nRuns, 0);
    // Ending the wait must release the held action: it is neither lost nor run twice.
    pApp->m_EndModalWait();
    PumpLoop();
    EXPECT_EQ(nRuns, 1);
}

TEST_F(GtkAppTest, TheToolbarBandAtHeight420)
{
    // The screen rectangle and the metrics do not belong to the fixture. They are cleared and put
    // back around the test, or later tests would be laid out for a height of 420.
    ClearUIMetrics();
    const CRect rcOld = GetScreenRect();
    SetScreenRect(CRect(0, 0, 700, 420));
    CZORInterfaceGtk interface(nullptr, nullptr, nullptr, nullptr, nullptr);
    // The band is 32 pixels high, from 30 to 62. The drawing area also starts at 30, so the band
    // lies over its top and takes no height from it.
    EXPECT_EQ(interface.m_GetToolbarArea(), CRect(0, 30, 700, 62));
    EXPECT_EQ(interface.m_GetDrawingArea(), CRect(0, 30, 700, 420));
    EXPECT_NE(interface.m_CreateKeyboardInterpreter(), nullptr);
    SetScreenRect(rcOld);
    ClearUIMetrics();
}

TEST_F(GtkAppTest, TheAdapterHandsOnViewPixelsDoublePressesAndZoomFactors)
{
    pApp->m_EnsureInstance();
    auto pOwned = std::make_unique<RecordingAdapter>(pApp.get());
    // The reference is taken before the adapter is handed over. Moving the pointer leaves the
    // object where it is, so the reference holds for as long as the application keeps this
    // adapter.
    RecordingAdapter& view = *pOwned;
    pApp->m_SetViewAdapter(std::move(pOwned));

    // Truncated toward zero; a quick second press at the spot is no press
    // (no wall menu), its release still is; the third is a press again.
    view.m_Press(100.9, 200.2);
    view.m_Release(100.9, 200.2);
    // Five pixels away in each direction still counts as the same spot, so this press is held back
    // while its release goes on. That completes the pair, which is why the press after it is a
    // plain "down".
    view.m_Press(105, 205);
    view.m_Release(105, 205);
    view.m_Press(105, 205);
    view.m_Release(105, 205);
    view.bWallMenuOpen = true;
    view.m_Press(105, 205); // the second half of a double press: passed on
    // The double press used up its pair, so this one is a "down" again although it is just as
    // close and as quick.
    view.m_Press(106, 206);
    view.m_Move(110.5, 210.5, true);
    view.m_Move(120, 220, false);
    const std::vector<std::string> expected = {"down 100,200", "up 100,200",  "up 105,205",   "down 105,205",
                                               "up 105,205",   "double 105,205", "down 106,206", "drag 110,210",
                                               "move 120,220"};
    EXPECT_EQ(view.calls, expected);

    view.calls.clear();
    // Only the direction of the wheel counts, not the distance: -0.25 gives 1.2 and 3 gives 0.8. A
    // delta of 0, or one as small as 1e-8, must send no zoom at all, so four wheel calls leave two
    // entries.
    view.m_Wheel(5, 6, -0.25);
    view.m_Wheel(5, 6, 3);
    view.m_Wheel(5, 6, 0);
    view.m_Wheel(5, 6, 1e-8);
    view.m_PinchBegin();
    // The scales 1.5 and 3.0 are expected as the factors 1.5 and 2.0, so the second is not handed
    // on as it came.
    view.m_Pinch(7, 8, 1.5);
    view.m_Pinch(7, 8, 3.0);
    // No press was sent for these keys; a release alone is enough to hand on the key. The digit
    // arrives as its character code, 55, and Return as 292.
    view.m_KeyRelease(GDK_KEY_7, 16, 0);
    view.m_KeyRelease(GDK_KEY_Return, 36, 0);
    const std::vector<std::string> expectedZoom = {"zoom 5,6", "zoom 5,6", "zoom 7,8", "zoom 7,8", "key 55", "key 292"};
    EXPECT_EQ(view.calls, expectedZoom);
    // This check ends the test on failure, because the lines below index the list.
    ASSERT_EQ(view.zooms.size(), 4u);
    // The mapping stays at zoom 1 (nothing applies the zoom here).
    EXPECT_DOUBLE_EQ(view.zooms[0], 1.2);
    EXPECT_DOUBLE_EQ(view.zooms[1], 0.8);
    EXPECT_DOUBLE_EQ(view.zooms[2], 1.5);
    EXPECT_DOUBLE_EQ(view.zooms[3], 2.0);
}

// A menu content that is a wall's menu or not.
class WallOrOtherMenu : public CItemMenu {
public:
    explicit WallOrOtherMenu(bool bWall) : m_bWall(bWall) {}
    bool m_IsWallMenu() const override { return m_bWall; }
    // The remaining overrides give neutral answers, as the test depends only on whether this is a
    // wall's menu.
    bool m_IsSubjectClickItem(const ClickItem*) const override { return false; }
    CRect m_GetSubjectRect(CZORMapping*, Quorin::Menu*, int, int) override { return CRect(); }

private:
    bool m_bWall;
};

TEST_F(GtkAppTest, TheSecondQuickPressGoesOnOnlyWhileTheOpenMenuIsAWallsMenu)
{
    pApp->m_EnsureInstance();
    auto pOwned = std::make_unique<RecordingAdapter>(pApp.get());
    RecordingAdapter& view = *pOwned;
    // The adapter now asks the interface, so the menu set on the document's data decides, and not
    // a flag of the test.
    view.bAskInterface = true;
    pApp->m_SetViewAdapter(std::move(pOwned));
    CZORData_Edit* pData = pApp->m_GetInterface()->m_GetDataEdit();
    ASSERT_NE(pData, nullptr);

    struct Case {
        const char* pszMenu; // none, another item's menu, a wall's menu
        // Null where the second press must not reach the interface at all.
        const char* pszSecond;
    };
    const Case cases[] = {{"none", nullptr}, {"item", nullptr}, {"wall", "double 50,50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMenu);
        if (std::string(c.pszMenu) == "none")
            pData->m_CloseMenu();
        else
            pData->m_SetMenu(std::make_unique<Quorin::Menu>(
                std::make_unique<WallOrOtherMenu>(std::string(c.pszMenu) == "wall"), std::make_unique<Quorin::MenuLayoutFloating>()));
        // This also drops the "down 300,300" that the round before left behind. That far press
        // keeps the first press here from pairing with an earlier one at the same spot.
        view.calls.clear();
        view.m_Press(50, 50);
        view.m_Press(50, 50);
        std::vector<std::string> expected = {"down 50,50"};
        if (c.pszSecond)
            expected.push_back(c.pszSecond);
        EXPECT_EQ(view.calls, expected);
        // The next press pairs with nothing.
        view.m_Press(300, 300);
    }
    pData->m_CloseMenu();
}

TEST_F(GtkAppTest, MovesWithoutAButtonWaitForADocument)
{
    // No instance is made in this test, so there is no document. The move without a button is
    // dropped, while the one with a button held still goes through.
    auto pOwned = std::make_unique<RecordingAdapter>(pApp.get());
    RecordingAdapter& view = *pOwned;
    pApp->m_SetViewAdapter(std::move(pOwned));
    view.m_Move(10, 10, false);
    view.m_Move(11, 11, true);
    EXPECT_EQ(view.calls, std::vector<std::string>{"drag 11,11"});
}

TEST(GtkApp, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(CZORAppGtk::m_IsWebAddress(L"https://example.com/help"));
    EXPECT_TRUE(CZORAppGtk::m_IsWebAddress(L"HTTP://example.com"));
    EXPECT_FALSE(CZORAppGtk::m_IsWebAddress(L"file:///etc/passwd"));
    EXPECT_FALSE(CZORAppGtk::m_IsWebAddress(L"javascript:alert(1)"));
    // A scheme with nothing after it is refused, and so is a leading space, which is not trimmed
    // off. The scheme itself may be in either case.
    EXPECT_FALSE(CZORAppGtk::m_IsWebAddress(L"https://"));
    EXPECT_FALSE(CZORAppGtk::m_IsWebAddress(L" https://example.com"));
}

TEST_F(GtkAppTest, GUIDsAreUpperCaseAndTimestampsHaveFourteenDigits)
{
    const CString guid = pApp->m_NewGUID();
    // The length is 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(guid.GetLength(), 36);
    CString upper = guid;
    upper.MakeUpper();
    // Digits and hyphens have no upper case, so the two are equal only if the text has no small
    // letter.
    EXPECT_EQ(guid, upper);
    EXPECT_NE(pApp->m_NewGUID(), guid);
    const CString stamp = pApp->m_GetTimestamp();
    EXPECT_EQ(stamp.GetLength(), 14);
}

namespace {

// A pad that takes every key and records its name.
class NamingPad : public CNumberPadBase {
public:
    explicit NamingPad(std::vector<std::string>* pKeys) : pKeys(pKeys) {}
    bool m_OnKeyboard(CZORInterface*, const KeyboardState& key) override
    {
        pKeys->push_back(Text::m_ToUtf8(key.m_GetKeyName()));
        return true;
    }
    std::vector<std::string>* pKeys;
};

} // namespace

TEST_F(GtkAppTest, AReleasedKeyReachesTheKeyRoutingReadByTheWindowsInterpreter)
{
    pApp->m_EnsureInstance();
    // The plain adapter is used here, not the recording one, so a key takes the whole way through
    // the interface to the number pad.
    pApp->m_SetViewAdapter(std::make_unique<CDrawingViewAdapter>(pApp.get()));
    CDrawingViewAdapter& view = *pApp->m_GetViewAdapter();
    CZORInterface* pInterface = pApp->m_GetInterface();
    pInterface->m_GetDataEdit()->m_NewDocument(false);
    std::vector<std::string> keys;
    pInterface->m_SetNumberPad(std::make_unique<NamingPad>(&keys));
    view.m_KeyRelease(GDK_KEY_7, 16, 0);
    view.m_KeyRelease(GDK_KEY_Return, 36, 0);
    // With no press before it, the release's own modifiers apply, so Ctrl gives "Undo" here.
    view.m_KeyRelease(GDK_KEY_z, 52, GDK_CONTROL_MASK);
    EXPECT_EQ(keys, (std::vector<std::string>{"7", "Enter", "Undo"}));

    // Keys act on release with the modifiers held when they went down: Ctrl
    // lifted before Z still undoes, Ctrl pressed only after Z went down does
    // not, and one press makes one call however often it repeats.
    keys.clear();
    // A press and its release are matched by this hardware code. The key value would not do, since
    // it can change with the modifiers held.
    const unsigned int kZ = 52;
    view.m_KeyPress(kZ, GDK_CONTROL_MASK);
    view.m_KeyRelease(GDK_KEY_z, kZ, 0);
    view.m_KeyPress(kZ, 0);
    // The state stored by the first press stands, so Ctrl here and on the release below changes
    // nothing and the name is "Z". The release then clears that state, and the next press with
    // Ctrl gives "Undo" again.
    view.m_KeyPress(kZ, GDK_CONTROL_MASK); // auto-repeat after Ctrl came down
    view.m_KeyRelease(GDK_KEY_z, kZ, GDK_CONTROL_MASK);
    view.m_KeyPress(kZ, GDK_CONTROL_MASK);
    view.m_KeyRelease(GDK_KEY_z, kZ, GDK_CONTROL_MASK);
    EXPECT_EQ(keys, (std::vector<std::string>{"Undo", "Z", "Undo"}));
}
