// The bridge's start, login and account commands on the recording browser:
// what reaches the start page, "settings.txt", the energy-survey mode and
// an open plan, and what is refused.

#include "WebBridgeFixture.h"

#include "documents/ZORDataEdit.h"

using namespace webbridgetest;

namespace {

// Sends the bridge page commands as text, a name and then a payload after "?" that is JSON or
// plain text, and checks what each one leaves behind. Results are read from the addresses the
// recording browser loaded, the page functions it was asked to call, the application's stored
// values, and the text of the settings file and the error log. State carries over from one command
// to the next within a test, so several tests first reset or snapshot a value to tie a change to
// one command. The application itself is made anew for each test.
class WebBridgeAccountTest : public WebBridgeFixture {};

TEST_F(WebBridgeAccountTest, StartPageCarriesTheStoredAccountEncoded)
{
    // Written before m_Start, because the address of the first load is built from these stored
    // values.
    m_Write(m_DataPath(L"settings.txt"), "ID=ab 7&x\r\nInitialWUVO=1-2-3-4\r\n");
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    // The expected nlid is the ID from the settings file, so this user id must not show up in the
    // address.
    m_App().m_SetUserID(L"undefined");
    m_Browser().m_Start(false, CString(), false);
    ASSERT_EQ(m_Browser().loads.size(), 1u);
    // The blank becomes %20 and the ampersand %26. Left as it is, the ampersand would end nlid and
    // begin another parameter.
    EXPECT_EQ(m_Browser().loads[0],
              L"https://plans.example.com/start.aspx?ul=0&v=7.6.1&nlid=ab%207%26x&wuvo=1-2-3-4&release=1");
    m_Online();
    // The payload takes the place of the stored 1-2-3-4 as wuvo, and the address gains
    // SwitchToPlan, while nlid stays as it was.
    m_Browser().m_OnPageCommand(L"dd_finish?5-6-7-8");
    ASSERT_EQ(m_Browser().loads.size(), 2u);
    EXPECT_EQ(m_Browser().loads[1],
              L"https://plans.example.com/start.aspx?ul=0&v=7.6.1&nlid=ab%207%26x&wuvo=5-6-7-8&release=1"
              L"&SwitchToPlan=1");
}

TEST_F(WebBridgeAccountTest, WithoutHostOrOnAnEmptyPageTheProgramIsOffline)
{
    m_StartApp().bStartFront = true;
    // With no host set there is no address to load, so the start ends offline at once instead of
    // waiting for a page.
    m_Browser().m_Start(false, CString(), false);
    EXPECT_TRUE(m_Browser().loads.empty());
    EXPECT_TRUE(m_App().m_IsWorkingOffline());
    EXPECT_TRUE(m_Browser().m_IsReady()) << "the start state is set, offline";

    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    // The element is present for both loads below, so only the page's address can explain why the
    // first leaves the program offline.
    m_Browser().elements[L"divWUVO"] = L"1-2-3-4";
    m_Browser().m_OnPageLoaded(L"about:blank");
    EXPECT_TRUE(m_App().m_IsWorkingOffline()) << "an empty page is no page of the web application";
    m_Browser().m_OnPageLoaded(L"https://plans.example.com/start.aspx");
    EXPECT_FALSE(m_App().m_IsWorkingOffline());
}

TEST_F(WebBridgeAccountTest, AccountIdentifierDecidesTheEnergySurveyMode)
{
    // The second part of the identifier decides: 2 switches the mode on and 1 switches it off,
    // except that the caller "etech" keeps it on. The value is stored only when the mode changes,
    // so the last two rows expect nothing written.
    const struct {
        const wchar_t* pCaller; // "" for none
        bool bBefore;
        const wchar_t* pWUVO;
        bool bAfter;
        const wchar_t* pStored; // "AllowEPC" afterwards, "" when not written
    } cases[] = {
        {L"", false, L"1-2-3-4", true, L"1"},
        {L"", true, L"1-1-3-4", false, L"0"},
        {L"etech", true, L"1-1-3-4", true, L""},
        {L"", true, L"1-2-3-4", true, L""},
    };
    for (const auto& c : cases) {
        // The caller of the third row would otherwise still count in the fourth.
        m_App().m_GetCallingApp()->m_Clear();
        if (*c.pCaller)
            m_Request((CString(L"open?<appname>") + c.pCaller + L"</appname>").imp.c_str());
        m_App().m_SetEPCEnabled(c.bBefore);
        // Emptied right before the command, so whatever is found afterwards was written by it and
        // an empty value means that it wrote nothing.
        m_App().m_SetStoredValue(L"AllowEPC", L"");
        m_Browser().m_OnPageCommand(CString(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"") + c.pWUVO + L"\"}");
        EXPECT_EQ(m_App().m_IsEPCEnabled(), c.bAfter) << Narrow(c.pWUVO) << " " << Narrow(c.pCaller);
        EXPECT_EQ(m_App().m_GetStoredValue(L"AllowEPC"), c.pStored) << Narrow(c.pWUVO);
        EXPECT_EQ(m_App().m_GetInitialWUVO(), c.pWUVO);
    }
}

TEST_F(WebBridgeAccountTest, UnsoundValuesFromThePageAreNotKept)
{
    // Starts with the mode off, since the bad identifiers below have 2 as their second part: one
    // that was accepted would switch it on and be noticed.
    m_App().m_SetEPCEnabled(false);
    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"1-1-3-4\",\"country\":\"GB\"}");
    ASSERT_EQ(m_App().m_GetInitialWUVO(), L"1-1-3-4");
    // In turn a part too few, a part that is no number, an empty part, and a line break. The break
    // is written as a JSON escape, so it only becomes a real one when the payload is parsed; kept,
    // it would start a settings line of its own.
    for (const wchar_t* pBad : {L"1-2-3", L"1-2-3-x", L"1-2--4", L"1-2-3-4\\r\\nAllowEPC=1"}) {
        m_Browser().m_OnPageCommand(CString(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"") + pBad +
                                    L"\",\"country\":\"gb\"}");
        EXPECT_EQ(m_App().m_GetInitialWUVO(), L"1-1-3-4") << Narrow(pBad);
        EXPECT_FALSE(m_App().m_IsEPCEnabled()) << Narrow(pBad);
    }
    EXPECT_EQ(m_App().m_GetStoredValue(L"CountryCode"), L"GB");
    // This payload is plain text and not JSON, so the line break is a real one here.
    m_Browser().m_OnPageCommand(L"setNLID?x\r\nAllowEPC=1");
    m_Browser().m_OnPageCommand(L"setNLID?../../x");
    EXPECT_EQ(m_App().m_GetStoredValue(L"ID"), L"");
    EXPECT_EQ(m_Settings().Find(CString(L"AllowEPC")), -1);
    EXPECT_EQ(m_ErrorLog().Find(CString(L"AllowEPC")), -1) << "a refused value is logged without its text";
    EXPECT_NE(m_ErrorLog().Find(CString(L"refused an account identifier")), -1);

    // Letters, digits, hyphen and underscore are accepted, which shows that the two refusals above
    // were due to the other characters.
    m_Browser().m_OnPageCommand(L"setNLID?a-7_Z");
    EXPECT_EQ(m_App().m_GetUserID(), L"a-7_Z");
    EXPECT_NE(m_Settings().Find(CString(L"ID=a-7_Z")), -1);
}

TEST_F(WebBridgeAccountTest, PlanWithoutIdTakesTheAccountsAndItsAutosaveMoves)
{
    m_Data().m_NewDocument(true);
    // Makes the autosave file that the rest of the test follows; the assertion below makes sure it
    // exists before it can move.
    m_Interface().m_SaveUndo();
    // Kept as a copy, because the name changes once the plan gets an id.
    const CString strOld = m_Data().m_GetAutoSaveName();
    ASSERT_TRUE(FileSystem::m_FileExists(strOld));

    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"5-6-7-0\"}");
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"") << "a fourth part 0 is given to no plan";
    EXPECT_TRUE(FileSystem::m_FileExists(strOld));

    // The plan has no id yet, so it takes this one. The autosave file must then be found under the
    // new name alone; a file left under the old name would be a second copy of the same plan.
    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"5-6-7-8\"}");
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"5-6-7-8");
    const CString strNew = m_Data().m_GetAutoSaveName();
    EXPECT_NE(strNew, strOld);
    EXPECT_TRUE(FileSystem::m_FileExists(strNew));
    EXPECT_FALSE(FileSystem::m_FileExists(strOld));

    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"email\":\"a@b.c\",\"wuvo\":\"1-1-1-1\"}");
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"5-6-7-8") << "a plan keeps the id it has";
}

TEST_F(WebBridgeAccountTest, EmailAndLogoutReachTheStartScreen)
{
    m_StartApp().bStartFront = true;
    m_Online();
    // The count comes as a JSON string and reaches the start screen as the number 3.
    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"email\":\"a@b.c\",\"nTotalPlans\":\"3\"}");
    EXPECT_EQ(m_App().m_GetUserEmail(), L"a@b.c");
    EXPECT_EQ(m_App().m_GetConnectionStatus()->m_GetText(), std::wstring(L"You are logged in as"));
    EXPECT_EQ(m_StartApp().planCounts, std::vector<int>{3}) << "the start screen hears the plan count";
    EXPECT_NE(m_Settings().Find(CString(L"lastemail=a@b.c")), -1);

    m_Browser().m_OnPageCommand(L"setAccountInfo?{\"country\":\"FR\"}");
    EXPECT_EQ(m_App().m_GetUserEmail(), L"") << "no e-mail empties the user's";
    EXPECT_EQ(m_App().m_GetStoredValue(L"lastemail"), L"a@b.c") << "but keeps the last login's";
    EXPECT_EQ(m_App().m_GetConnectionStatus()->m_Get(), 1);

    m_Browser().m_OnPageCommand(L"logout");
    EXPECT_EQ(m_CallsOf(L"onLogout").size(), 1u) << "online the page logs out";

    // The account information without an e-mail emptied the address, so it is set again to give
    // the offline logout something to clear.
    m_App().m_SetUserEmail(L"a@b.c");
    m_App().m_SetWorkingOffline(true);
    m_Browser().m_OnPageCommand(L"logout");
    EXPECT_EQ(m_App().m_GetUserEmail(), L"");
    EXPECT_EQ(m_App().m_GetConnectionStatus()->m_GetText(), std::wstring(L"You are currently offline."));
}

TEST_F(WebBridgeAccountTest, LoginHashGoesToThePageButNeverToALog)
{
    m_Online();
    // One account information is handled before the snapshot, so that a difference from strBefore
    // could only come from LoginNow.
    m_Browser().m_OnPageCommand(L"setAccountInfo?{}");
    const CString strBefore = m_Settings();
    m_Browser().m_OnPageCommand(L"LoginNow?{\"email\":\"me@x.org\",\"password\":\"s3cret\",\"then\":\"plans\"}");
    const auto calls = m_CallsOf(L"loginNow");
    ASSERT_EQ(calls.size(), 1u);
    // The page gets the hash as first argument, eight decimal digits and not the password, and the
    // "then" value unchanged as second.
    const CString strHash = calls[0].arguments.at(0);
    EXPECT_EQ(strHash.GetLength(), 8);
    EXPECT_TRUE(Text::m_IsDecimal(strHash));
    EXPECT_EQ(calls[0].arguments.at(1), L"plans");
    EXPECT_EQ(m_Settings(), strBefore) << "nothing is written until the next account information";
    // The value is already held in memory although the file is still the same; the next account
    // information writes the file.
    EXPECT_EQ(m_App().m_GetStoredValue(L"lastloginhash"), strHash);

    m_Browser().m_OnPageCommand(L"setAccountInfo?{}");
    EXPECT_NE(m_Settings().Find(CString(L"lastemail=me@x.org")), -1);
    EXPECT_EQ(m_Settings().Find(CString(L"s3cret")), -1) << "the password is never stored";
    m_Browser().m_OnPageCommand(L"NewAccount?{\"email\":\"n@x.org\",\"password\":\"pw2\",\"country\":\"GB\"}");
    EXPECT_EQ(m_CallsOf(L"backendNewAccountCall").size(), 1u);
    // Searched after both commands, so one pass covers the login and the new account.
    for (const wchar_t* pSecret : {L"s3cret", L"pw2"})
        EXPECT_EQ(m_ErrorLog().Find(CString(pSecret)), -1);
    EXPECT_EQ(m_ErrorLog().Find(strHash), -1);
}

TEST_F(WebBridgeAccountTest, AppInfoIsJsonWithItsValuesEscaped)
{
    m_Online();
    m_App().m_SetStoredValue(L"lastloginhash", L"12\"34\\");
    m_Browser().m_OnPageCommand(L"getappinfo");
    auto calls = m_CallsOf(L"setAppInfo");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments.at(0), L"{ \"strAppVersion\": \"7.6.1\", \"strPlatform\": \"Linux\", "
                                        L"\"strLastLoginHash\": \"12\\\"34\\\\\", \"bIgnoreLoginStatus\": false }");
    m_Request(L"edit?<appname>etech</appname>");
    m_Browser().m_OnPageCommand(L"getappinfo");
    // Calls accumulate over the test, so the newest answer is the last one.
    calls = m_CallsOf(L"setAppInfo");
    EXPECT_TRUE(Text::m_EndsWith(calls.back().arguments.at(0).imp, L"\"bIgnoreLoginStatus\": true }"));
}

} // namespace
