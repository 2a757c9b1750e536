// The start screen driven through its connection results and pressed at
// its laid-out pixels: when "Existing" may be used, what the status bar
// shows, the connecting and failure animations on the manual clock, and
// what a waiting calling application hears.

#include "StartFixture.h"


using namespace screenstest;

namespace {

// Starts each test with the start screen already shown and laid out, in the state before any
// connection result. The tests feed results in with result(), press links with tap(), and read
// back the page's texts, the phase, the commands recorded for the browser and the addresses sent
// to a caller.
class StartScreenTest : public StartFixture {
protected:
    // The base goes first because it creates the user that paints. A fatal failure here makes
    // GoogleTest skip the test body, so the tests call start() without checking it for null.
    void SetUp() override
    {
        StartFixture::SetUp();
        m_App().m_ShowStartDialog(false);
        ASSERT_NE(start(), nullptr);
        user().layoutPaintRebuild();
    }
    // Looks through everything recorded since the test began or the list was last cleared, not
    // just the latest press.
    bool hasCommand(const wchar_t* pszCommand) const
    {
        for (const CString& s : m_pApp->browserCommands)
            if (s == pszCommand)
                return true;
        return false;
    }
    // Counts the animations of the whole interface, not only those of the start page.
    size_t animations() { return m_Interface().m_GetAnimationCount(); }
};

// One page is taken through four states in turn: no result, offline, online without account
// information, online with it. Only the second and the last let "Existing" act, and they act
// differently: offline opens a dialog, online sends a command.
TEST_F(StartScreenTest, ExistingWaitsForTheConfirmedStateAndOnlineForTheAccount)
{
    // Before any result: dimmed and inert.
    EXPECT_TRUE(start()->m_IsDisabled(CString(L"Existing"), &m_Interface()));
    tap(L"start", L"Existing");
    EXPECT_EQ(dialogs(), L"start");
    EXPECT_TRUE(m_App().browserCommands.empty());

    // Offline: the plans on this computer open over the start screen.
    result(true, false);
    EXPECT_FALSE(start()->m_IsDisabled(CString(L"Existing"), &m_Interface()));
    tap(L"start", L"Existing");
    EXPECT_EQ(dialogs(), L"start,dialogs/offline");

    // Online: dimmed until the account information, then the page lists
    // the account's plans.
    m_Interface().m_CloseFrontDialog();
    // The switch back to online is made directly here, without pressing the "go online" link.
    m_App().m_SetWorkingOffline(false);
    result(false, true, L"a@b.c");
    EXPECT_TRUE(start()->m_IsDisabled(CString(L"Existing"), &m_Interface()));
    tap(L"start", L"Existing");
    // The list is not cleared in between, so this absence is what ties the command found further
    // down to the later steps.
    EXPECT_FALSE(hasCommand(L"listplans"));
    m_App().m_ShowStartAccountInfo(4);
    EXPECT_TRUE(start()->m_IsAccountInfoReceived());
    EXPECT_EQ(start()->m_GetPhase(), 3);
    tap(L"start", L"Existing");
    EXPECT_TRUE(hasCommand(L"listplans"));
    EXPECT_EQ(dialogs(), L"start");
}

TEST_F(StartScreenTest, TheStatusBarFollowsTheStateAndTheEmail)
{
    struct Case {
        bool bWorkOffline;
        bool bConnected;
        const wchar_t* pszEmail;
        const wchar_t* pszStatus;
        const wchar_t* pszEmailShown; // "Collapsed" when hidden
        const wchar_t* pszLogin;      // the login link's text, or "Collapsed"
        const wchar_t* pszGoOnline;
    };
    const Case cases[] = {
        {true, false, L"", L"You are currently offline.", L"Collapsed", L"Collapsed", L"go online"},
        {true, false, L"a@b.c", L"You are working offline as", L"a@b.c", L"logout", L"go online"},
        {false, true, L"a@b.c", L"You are logged in as", L"a@b.c", L"logout", L"go offline"},
        {false, true, L"", L"You are working online.", L"Collapsed", L"login", L"go offline"},
    };
    // The rows run on the same page without a reset, so each also checks that what the row before
    // showed is hidden again: the last row must collapse the address that the third made visible.
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszStatus)));
        result(c.bWorkOffline, c.bConnected, c.pszEmail);
        EXPECT_EQ(text(L"txtStatus"), c.pszStatus);
        // Yields the text while the element is visible and the visibility word otherwise, so one
        // table column covers both.
        EXPECT_EQ(visibility(L"txtEmail") == L"Visible" ? text(L"txtEmail") : visibility(L"txtEmail"),
                  c.pszEmailShown);
        // Visibility is read from "txtLogin" but the words from "aLogin", which are separate
        // elements.
        EXPECT_EQ(visibility(L"txtLogin") == L"Visible" ? text(L"aLogin") : visibility(L"txtLogin"), c.pszLogin);
        // The dash goes with the login link, not with the address: in the last row the address is
        // collapsed and the dash still shows. Wrapping the pointer in CString makes == compare the
        // characters, not the addresses.
        EXPECT_EQ(visibility(L"txtDash"), CString(c.pszLogin) == L"Collapsed" ? L"Collapsed" : L"Visible");
        EXPECT_EQ(visibility(L"txtGoOnline"), L"Visible");
        EXPECT_EQ(text(L"aGoOnline"), c.pszGoOnline);
    }
}

TEST_F(StartScreenTest, AFailureTriesForASecondThenFadesIntoTheOfflineState)
{
    // All checkpoints below are measured from this moment, whatever was advanced before. Each
    // target must lie at or after the present clock, as the unsigned subtraction would wrap round
    // otherwise.
    const uint64_t t0 = m_App().m_GetTickCount();
    result(false, false);
    EXPECT_EQ(start()->m_GetPhase(), 1);
    EXPECT_EQ(text(L"txtStatus"), L"Trying to connect...");
    ASSERT_EQ(animations(), 1u);

    // A second failure keeps the animation and only sets the state.
    m_Advance(300);
    result(false, false);
    EXPECT_EQ(animations(), 1u);
    EXPECT_EQ(m_App().m_GetConnectionStatus()->m_Get(), 6);
    EXPECT_EQ(text(L"txtStatus"), L"Trying to connect...");

    // 300 ms have passed, so this advances by 690. 990 is 33 steps of 30 ms, the last step before
    // the first second ends.
    m_Advance(t0 + 990 - m_App().m_GetTickCount());
    EXPECT_EQ(text(L"txtStatus"), L"Trying to connect...");
    // The animation timer's steps fall every 30 ms: 1500 is one of them.
    m_Advance(t0 + 1500 - m_App().m_GetTickCount());
    EXPECT_EQ(text(L"txtStatus"), L"Unable to connect");
    // Half-way from 22 22 22 to DB A2 8A: 7E 62 56.
    EXPECT_EQ(foreground(L"txtStatus"), 0x7E6256);
    // 1980 is the 66th step, just before two seconds are up; 2040 is the 68th, safely past them.
    m_Advance(t0 + 1980 - m_App().m_GetTickCount());
    EXPECT_EQ(start()->m_GetPhase(), 1);
    m_Advance(t0 + 2040 - m_App().m_GetTickCount());
    EXPECT_EQ(start()->m_GetPhase(), 4);
    EXPECT_EQ(text(L"txtStatus"), L"You are currently offline.");
    EXPECT_EQ(foreground(L"txtStatus"), 0x222222);
    EXPECT_EQ(animations(), 0u);
    EXPECT_FALSE(start()->m_IsDisabled(CString(L"Existing"), &m_Interface()));
}

TEST_F(StartScreenTest, AConnectionMadeWhileTheFailureFadesKeepsTheOnlineState)
{
    result(false, false);
    m_Advance(1500);
    result(false, true, L"a@b.c");
    EXPECT_EQ(animations(), 0u) << "a connected result stops the animations";
    // Goes well beyond the two seconds after which a failure still running would have put the page
    // into phase 4.
    m_Advance(3000);
    EXPECT_EQ(start()->m_GetPhase(), 3);
    EXPECT_EQ(text(L"txtStatus"), L"You are logged in as");
}

TEST_F(StartScreenTest, GoingOnlinePulsesTheStatusWhileTheStartPageLoads)
{
    result(true, false);
    tap(L"start", L"aGoOnline");
    // Taken after the press, since the pulse starts with it.
    const uint64_t t0 = m_App().m_GetTickCount();
    EXPECT_TRUE(hasCommand(L"openstart"));
    EXPECT_EQ(start()->m_GetPhase(), 2);
    EXPECT_FALSE(start()->m_IsStatusConfirmed());
    EXPECT_TRUE(m_App().m_GetStartMode()) << "connecting";
    EXPECT_FALSE(m_App().m_GetStartDialogFlag()) << "no longer working offline by choice";
    EXPECT_EQ(text(L"txtStatus"), L"Trying to connect...");
    for (const wchar_t* pszName : {L"txtEmail", L"txtGoOnline", L"txtDash", L"txtLogin"})
        EXPECT_EQ(visibility(pszName), L"Collapsed") << Text::m_ToUtf8(CString(pszName));
    ASSERT_EQ(animations(), 1u);
    // Half-way from 22 22 22 to CB 92 7A: 76 5A 4E.
    m_Interface().m_StepAnimations(t0 + 500);
    EXPECT_EQ(foreground(L"txtStatus"), 0x765A4E);
    m_Interface().m_StepAnimations(t0 + 1000);
    EXPECT_EQ(foreground(L"txtStatus"), 0xCB927A);
    m_Advance(20000);
    EXPECT_EQ(foreground(L"txtStatus"), 0x222222);
    EXPECT_EQ(animations(), 0u) << "ten pulses in twenty seconds, then done";
}

TEST_F(StartScreenTest, TheLinksLogInOutAndGoOffline)
{
    result(true, false);
    tap(L"start", L"aGoOnline");
    m_App().m_SetUserEmail(CString(L"a@b.c"));
    result(false, true, L"a@b.c");
    // Drops the "openstart" of the first press, so that the comparison below can demand "logout"
    // as the sole command.
    m_App().browserCommands.clear();
    tap(L"start", L"aLogin");
    EXPECT_EQ(m_App().browserCommands, std::vector<CString>{CString(L"logout")});
    // The same link now reads "go offline", so this second press does the reverse of the first.
    tap(L"start", L"aGoOnline");
    EXPECT_EQ(text(L"aGoOnline"), L"go online");
    EXPECT_EQ(text(L"txtStatus"), L"You are working offline as");
    EXPECT_EQ(start()->m_GetPhase(), 4);
    EXPECT_TRUE(m_App().m_GetStartDialogFlag());
    EXPECT_TRUE(m_App().m_GetReturnToStart());
}

// With a failed connection, "upload" and "edit" are answered at once, while "new" and "open" stay
// unanswered; "new" is answered with a failure once the user chooses to work offline.
TEST_F(StartScreenTest, AWaitingCallerHearsOfTheFailureByItsVerb)
{
    struct Case {
        const wchar_t* pszRequest;
        bool bGoOffline; // the user chooses to work offline instead
        const wchar_t* pszReply; // in the reply sent, or none
    };
    const Case cases[] = {
        {L"upload?<appname>etech</appname><id>U1</id>", false, L"UnableToConnect"},
        {L"edit?<appname>etech</appname><propertyid>P1</propertyid>", false, L"UnableToConnect"},
        {L"new?<appname>etech</appname><propertyid>P1</propertyid>", false, nullptr},
        {L"open?<appname>etech</appname><propertyid>P1</propertyid>", false, nullptr},
        {L"new?<appname>etech</appname><propertyid>P1</propertyid>", true, L"Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszRequest)));
        m_App().sentAddresses.clear();
        // The counter runs on through all cases, so each compares with its value at the start.
        const int nCancels = m_App().nCancelViews;
        m_App().m_ParseCallingAppRequest(CString(c.pszRequest));
        if (c.bGoOffline) {
            // The link offers "go offline" only in the online state, so a connected result has to
            // come first.
            result(false, true);
            tap(L"start", L"aGoOnline");
        } else {
            result(false, false);
        }
        m_Advance(0);
        if (!c.pszReply) {
            EXPECT_TRUE(m_App().sentAddresses.empty());
            EXPECT_EQ(m_App().nCancelViews, nCancels);
            m_App().m_SendCancelled(); // the next case begins without a waiting caller
            continue;
        }
        // Fatal on a mismatch, because the lines below index the first address.
        ASSERT_EQ(m_App().sentAddresses.size(), 1u);
        EXPECT_NE(m_App().sentAddresses[0].Find(CString(c.pszReply)), -1);
        EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"-result")), -1);
        EXPECT_EQ(m_App().nCancelViews, nCancels + 1) << "the plan view is left";
        // Keeps an animation begun by a failed result from running on into the next case.
        m_Interface().m_StopAnimations();
    }
}

} // namespace
