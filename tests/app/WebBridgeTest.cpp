// The web bridge's dispatcher on the test platform's recording browser:
// which handler a command runs, what the page is called with, and the
// texts of the calls into the page.

#include "support/AppFixture.h"
#include "support/TestBrowser.h"
#include "support/TestDocument.h"

#include "app/WebBridgeCommand.h"
#include "app/WebBridgeScript.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testsupport::AppFixture;
using testsupport::TestBrowser;

namespace {

// Drives the web bridge on a recording browser: a test sets page elements and the host setting,
// sends a command or a navigation, then reads the recorded scripts, views and loads and the state
// of the application and its document. The script and command classes are tested directly, without
// the fixture. The browser is built on the application, so SetUp makes the instance first and
// TearDown drops the browser before the base class takes the application away. The program starts
// offline.
class WebBridgeTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_pBrowser = std::make_unique<TestBrowser>(m_App());
    }
    void TearDown() override
    {
        m_pBrowser.reset();
        AppFixture::TearDown();
    }
    TestBrowser& m_Browser() { return *m_pBrowser; }
    // Needed before a test that expects scripts from the page commands: "listplans", for one,
    // sends nothing to the page while the program is offline.
    void m_Online() { m_App().m_SetWorkingOffline(false); }
    // A saved plan's buffer with the address given, as the page holds it.
    CString m_PlanText(const wchar_t* pAddress)
    {
        m_Data().m_NewDocument(true);
        m_Data().m_SetAddress(pAddress);
        // Only the content of the zorfile tag is kept; this is the form the tests put into the
        // page's "zordata" element for StartEdit to read.
        const CString strBuffer = Text::m_GetTagValue(m_Data().getZORXML(true, true, false), CString(L"zorfile"));
        // The plan is closed again after its text is taken, so that a document found open later
        // can only come from the command under test.
        m_Data().m_CloseDocument();
        m_App().m_Update();
        return strBuffer;
    }

    std::unique_ptr<TestBrowser> m_pBrowser;
};

// ---- the call texts ----

TEST(WebBridgeScriptTest, CallTextsCarryTheEscapesThePageUndoes)
{
    using S = WebBridgeScript;
    EXPECT_EQ(S::m_CallText(L"f", {}), L"f()");
    // The argument step turns the apostrophe into %27 before the quotes are put round it, so the
    // quoted text holds no bare quote. Arguments are joined by a comma and a space.
    EXPECT_EQ(S::m_CallText(L"f", {S::m_PlainArgument(L"x"), S::m_PlainArgument(L"y's")}), L"f('x', 'y%27s')");
    // A CR LF pair goes; a lone line feed stays (as an escape of the literal).
    EXPECT_EQ(S::m_PlainArgument(L"it's\r\nok"), L"it%27sok");
    EXPECT_EQ(S::m_PlainArgument(L"a\nb"), L"a\nb");
    // The translated form differs from the plain one in two ways: it carries a prefix, and line
    // ends are kept as %0D%0A instead of being dropped. A lone line feed becomes the full pair as
    // well, as the next case shows.
    EXPECT_EQ(S::m_TranslatedArgument(L"it's\r\nok"), L"(AppleTranslated)it%27s%0D%0Aok");
    EXPECT_EQ(S::m_TranslatedArgument(L"a\nb"), L"(AppleTranslated)a%0D%0Ab");
    EXPECT_EQ(S::m_TranslatedArgument(L"plain\rtext"), L"plain\rtext") << "no line feed, no quote: unchanged";
    // This form adds no prefix and escapes only the CR LF pair and the quote; the lone line feed
    // at the end stays as it is.
    EXPECT_EQ(S::m_LineKeepingArgument(L"a\r\nb'\n"), L"a%0D%0Ab%27\n");
}

TEST(WebBridgeScriptTest, LiteralsCannotEndEarly)
{
    const struct {
        const wchar_t* pText;
        const wchar_t* pLiteral;
    } cases[] = {
        {L"a\\b", L"'a\\\\b'"},
        {L"say \"hi\"", L"'say \\\"hi\\\"'"},
        {L"it's", L"'it\\'s'"},
        {L"a\r\nb\nc", L"'a\\r\\nb\\nc'"},
        {L"x\x2028y\x2029z", L"'x\\u2028y\\u2029z'"},
        {L"t\tb\x7F", L"'t\\u0009b\\u007F'"},
        {L"caf\xE9 \x20AC", L"'caf\xE9 \x20AC'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebBridgeScript::m_Literal(c.pText), c.pLiteral) << Text::m_ToUtf8(c.pText);
}

TEST_F(WebBridgeTest, ScriptCallsGoThroughTheTransformsAndLiterals)
{
    m_Browser().m_CallScript2(L"f", L"x", L"y's");
    // The same text goes to "g" here and to "jsSave" on the next line. For "g" the line end is
    // dropped; the first argument of "jsSave" takes the translated form and keeps it as %0D%0A.
    m_Browser().m_CallScript1(L"g", L"it's\r\nok");
    m_Browser().m_CallScript3(L"jsSave", L"it's\r\nok", L"continue", L"1-2-3-4");
    // The argument step leaves a backslash alone, so the literal step has to double it; a single
    // one would escape the closing quote and run the literal into the next argument.
    m_Browser().m_CallScript4(L"h", L"a", L"b\\", L"c", L"d");
    EXPECT_EQ(m_Browser().scripts, (std::vector<CString>{L"f('x', 'y%27s')", L"g('it%27sok')",
                                                          L"jsSave('(AppleTranslated)it%27s%0D%0Aok', 'continue', "
                                                          L"'1-2-3-4')",
                                                          L"h('a', 'b\\\\', 'c', 'd')"}));
}

// ---- the command text ----

TEST(WebBridgeCommandTest, TheTextAfterTheSchemeIsDecoded)
{
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("zorcmd:StartEdit"), L"StartEdit");
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("zorcmd:getTextFile?a%20b"), L"getTextFile?a b");
    // The scheme is matched without regard to case, and only "zorcmd:" is cut off.
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("ZORCMD://x"), L"//x") << "two slashes stay with the command";
    // Escapes are decoded to bytes first and the bytes then read as UTF-8: C3 A9 is one character,
    // E9. If either step fails, the whole command comes back empty rather than a part of it, as
    // the next two cases show.
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("zorcmd:caf%C3%A9"), L"caf\xE9");
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("zorcmd:bad%FF"), L"") << "not UTF-8";
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("zorcmd:half%4"), L"") << "an escape without two digits";
    // The scheme counts only at the very start of the address, not somewhere inside it.
    EXPECT_EQ(WebBridgeCommand::m_FromAddress("https://x/zorcmd:a"), L"");
}

TEST(WebBridgeCommandTest, ArgumentsReadAsQueryOrJson)
{
    // The first question mark ends the word, and within a pair the first equals sign ends the key.
    // So "x=a=b?c" gives the key "x" with the value "a=b?c", the later signs staying in the value.
    const WebBridgeCommand query(L"StartEdit?wuvo=1-2-3-4&wuvo=9&flag&x=a=b?c");
    EXPECT_EQ(query.m_strWord, L"StartEdit");
    EXPECT_EQ(query.m_Get(L"wuvo"), L"1-2-3-4") << "the first value of a doubled key";
    EXPECT_EQ(query.m_Get(L"flag"), L"");
    // m_Get answers an empty text both for a key without a value and for a missing key, so the
    // presence of "flag" has to be checked in the map itself.
    EXPECT_EQ(query.m_Query.count(L"flag"), 1u);
    EXPECT_EQ(query.m_Get(L"x"), L"a=b?c");

    // Arguments in JSON form are read into m_pJson and leave the query keys empty, so a handler
    // has to look in the right one of the two.
    const WebBridgeCommand json(L"StartEdit?{\"wuvo\":\"1-2-3-4\"}");
    EXPECT_EQ(json.m_Get(L"wuvo"), L"") << "JSON arguments give no query keys";
    EXPECT_EQ(FindJsonChild(*json.m_pJson, L"wuvo"), L"1-2-3-4");

    const WebBridgeCommand bare(L"listplans");
    EXPECT_EQ(bare.m_strWord, L"listplans");
    EXPECT_TRUE(bare.m_strArguments.IsEmpty());
}

// ---- the dispatcher ----

TEST_F(WebBridgeTest, StartEditOpensThePagesPlanInEnergyMode)
{
    // StartEdit takes the plan from this element of the page; the command itself carries only the
    // id and the switches.
    m_Browser().elements[L"zordata"] = m_PlanText(L"1 High Street");
    // Energy mode is turned off beforehand, so that finding it on afterwards, and stored as "1",
    // is the work of "epc=1".
    m_App().m_SetEPCEnabled(false);
    m_Browser().m_OnPageCommand(L"StartEdit?wuvo=1-2-3-4&epc=1");
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetAddress(), L"1 High Street");
    EXPECT_TRUE(m_Data().m_GetEPCMode());
    EXPECT_TRUE(m_App().m_IsEPCEnabled());
    EXPECT_EQ(m_App().m_GetStoredValue(L"AllowEPC"), L"1");
    EXPECT_EQ(m_Data().m_GetWebServiceId(), L"1-2-3-4");
    EXPECT_EQ(m_Browser().views, std::vector<CString>{L"plan"});
}

// Each row opens the plan; what differs is whether the id is taken over. It must be four numbers,
// and a last number of 0 passes only with "cpy=1": "1-2-3-0" alone gives no id, with the switch it
// is kept. The switch does not help an id of the wrong form such as "1-2". With a doubled key the
// first value wins.
TEST_F(WebBridgeTest, StartEditTakesOnlyWebIds)
{
    const CString strPlan = m_PlanText(L"2 Low Road");
    const struct {
        const wchar_t* pCommand;
        const wchar_t* pWebId;
    } cases[] = {
        {L"StartEdit?wuvo=1-2-3-4", L"1-2-3-4"},
        {L"StartEdit?wuvo=1-2-3-0", L""},
        {L"StartEdit?wuvo=1-2-3-0&cpy=1", L"1-2-3-0"},
        {L"StartEdit?wuvo=1-2", L""},
        {L"StartEdit?wuvo=1-2&cpy=1", L""},
        {L"StartEdit?wuvo=5-6-7-8&wuvo=1-2-3-4", L"5-6-7-8"},
        {L"StartEdit?wuvo=1-2-3-..%2Fx", L""},
        {L"StartEdit?wuvo=1-2-3-a&cpy=1", L""},
    };
    m_Browser().elements[L"zordata"] = strPlan;
    for (const auto& c : cases) {
        m_Browser().m_OnPageCommand(c.pCommand);
        EXPECT_TRUE(m_Data().m_IsDocumentOpen()) << Text::m_ToUtf8(c.pCommand);
        EXPECT_EQ(m_Data().m_GetWebServiceId(), c.pWebId) << Text::m_ToUtf8(c.pCommand);
        // Without this close a plan left over from the row before would satisfy the open check of
        // the next one.
        m_Data().m_CloseDocument();
        m_App().m_Update();
    }
}

TEST_F(WebBridgeTest, CommandWordsMatchWithCaseExceptTheOpeners)
{
    m_Browser().m_OnPageCommand(L"OpenURL?https://example.com/a");
    m_Browser().m_OnPageCommand(L"openIE?https://example.com/b");
    // The misspelt command gets a plan it could open, so the closed document at the end is due to
    // the spelling of the word and not to an empty page.
    m_Browser().elements[L"zordata"] = m_PlanText(L"3 Mill Lane");
    m_Browser().m_OnPageCommand(L"startedit?wuvo=1-2-3-4");
    EXPECT_EQ(m_Browser().openedURLs, std::vector<CString>{L"https://example.com/a"});
    EXPECT_EQ(m_Browser().openedIE, std::vector<CString>{L"https://example.com/b"});
    EXPECT_FALSE(m_Data().m_IsDocumentOpen()) << "\"startedit\" is no command";
}

TEST_F(WebBridgeTest, ListPlansCallsThePageOnlyOnline)
{
    m_Browser().m_OnPageCommand(L"listplans");
    EXPECT_TRUE(m_Browser().calls.empty()) << "offline nothing reaches the page";
    EXPECT_TRUE(m_Browser().views.empty());

    m_Online();
    m_Browser().m_OnPageCommand(L"listplans");
    // The acknowledgement comes after the handler's own call, so the page hears that the command
    // is done only once its effect has been sent.
    EXPECT_EQ(m_Browser().scripts, (std::vector<CString>{L"onClickOpen()", L"appCommandDone('listplans')"}));
    EXPECT_EQ(m_Browser().views, std::vector<CString>{L"web"});
}

// The one command without an acknowledgement is "debugswitchtobrowser": five are sent and four are
// answered. A word the dispatcher does not know is acknowledged too, and the text goes back with
// its arguments, not just the word.
TEST_F(WebBridgeTest, EveryCommandButOneIsAcknowledgedWithItsWholeText)
{
    m_Online();
    for (const wchar_t* pCommand : {L"nosuchcommand?a=1&b", L"setNLID?42", L"debugswitchtobrowser",
                                    L"getTextFile?errorlog.txt", L"LoginNow?{\"email\":\"a\",\"password\":\"p\"}"})
        m_Browser().m_OnPageCommand(pCommand);
    std::vector<CString> acknowledged;
    // Handlers may call the page themselves, so the acknowledgements are picked out by name before
    // they are counted.
    for (const TestBrowser::Call& call : m_Browser().calls)
        if (call.strName == L"appCommandDone")
            acknowledged.push_back(call.arguments.at(0));
    ASSERT_EQ(acknowledged.size(), 4u);
    EXPECT_EQ(acknowledged[0], L"nosuchcommand?a=1&b");
    EXPECT_EQ(acknowledged[1], L"setNLID?42");
    EXPECT_EQ(acknowledged[2], L"getTextFile?errorlog.txt");
    EXPECT_EQ(m_Browser().calls.back().strName, L"appCommandDone");
}

TEST_F(WebBridgeTest, NothingRunsAboutToQuit)
{
    m_Online();
    m_Browser().m_SetAboutToQuit();
    // A plan is ready on the page, so StartEdit would have something to open if the quit state did
    // not stop it.
    m_Browser().elements[L"zordata"] = m_PlanText(L"4 Quay");
    EXPECT_EQ(m_Browser().m_OnPageCommand(L"StartEdit?wuvo=1-2-3-4"), L"");
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_Browser().scripts.empty());
    EXPECT_TRUE(m_Browser().m_IsAboutToQuit());
}

TEST_F(WebBridgeTest, ServiceHostDecidesWhatLoads)
{
    m_Browser().m_Start(true, CString(), false);
    EXPECT_TRUE(m_Browser().loads.empty()) << "no host: nothing loads";
    EXPECT_TRUE(m_App().m_IsWorkingOffline());

    // The setting must be a bare host with an optional numeric port. A path, a space, an empty or
    // non-numeric port, a leading hyphen or a user part makes it read as empty, which is the same
    // as having no host.
    for (const wchar_t* pBad : {L"evil.com/x", L"a b", L"host:", L"host:80a", L"-x", L"user@host"}) {
        m_App().settings[L"Settings/ServiceHost"] = pBad;
        EXPECT_EQ(m_Browser().m_GetServiceHost(), L"") << Text::m_ToUtf8(pBad);
    }
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_App().m_SetUserID(L"77");
    m_App().m_SetInitialWUVO(L"1-2-3-4");
    m_Browser().m_LoadStartPage(CString());
    ASSERT_EQ(m_Browser().loads.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(m_Browser().loads[0], L"https://plans.example.com/start.aspx?ul=0&v="));
    // The user id goes out as "nlid" and the initial plan id as "wuvo". Only the start and the end
    // of the address are compared, which leaves the value of "v" open.
    EXPECT_TRUE(Text::m_EndsWith(m_Browser().loads[0].imp, L"&nlid=77&wuvo=1-2-3-4&release=1"));
    EXPECT_TRUE(m_Browser().m_IsServiceOrigin(L"https://plans.example.com/start.aspx"));
    EXPECT_FALSE(m_Browser().m_IsServiceOrigin(L"http://plans.example.com/start.aspx"));
    // This address begins with the whole service origin, so a plain prefix comparison would accept
    // it; the host has to end where the origin ends. The case before it shows that the scheme
    // counts as well.
    EXPECT_FALSE(m_Browser().m_IsServiceOrigin(L"https://plans.example.com.evil.org/"));

    m_App().settings[L"Settings/ServiceHost"] = L"127.0.0.1:8080";
    // The loopback address with a port gets http, whereas the named host above was loaded by
    // https.
    EXPECT_EQ(m_Browser().m_GetServiceOrigin(), L"http://127.0.0.1:8080");
}

TEST_F(WebBridgeTest, DDFinishLoadsTheStartPageForThePlanAndKeepsTheAccount)
{
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    // An initial id different from the command's shows two things: the address carries the
    // command's id, and the stored one is still 9-9-9-9 afterwards.
    m_App().m_SetInitialWUVO(L"9-9-9-9");
    m_Browser().m_OnPageCommand(L"dd_finish?1-2-3-4");
    ASSERT_EQ(m_Browser().loads.size(), 1u);
    EXPECT_TRUE(Text::m_EndsWith(m_Browser().loads[0].imp, L"&wuvo=1-2-3-4&release=1&SwitchToPlan=1"));
    EXPECT_EQ(m_App().m_GetInitialWUVO(), L"9-9-9-9");
    // An id cannot add keys to the address.
    m_Browser().m_OnPageCommand(L"dd_finish?1&ul=1");
    // The ampersand and the equals sign are escaped to %26 and %3D, so "1&ul=1" stays one value of
    // "wuvo" and cannot override the "ul" set earlier in the address.
    EXPECT_TRUE(Text::m_EndsWith(m_Browser().loads[1].imp, L"&wuvo=1%26ul%3D1&release=1&SwitchToPlan=1"));
}

// Going online needs both the service's origin and the marker element in the page. The three loads
// give the origin alone, the marker alone and then both, and only the last changes the state. The
// page counts as ready after the first load already, so readiness does not mean online.
TEST_F(WebBridgeTest, AWebAppPageWithItsMarkerBringsTheProgramOnline)
{
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_Browser().m_OnPageLoaded(L"https://plans.example.com/start.aspx");
    EXPECT_TRUE(m_App().m_IsWorkingOffline()) << "no marker element";
    EXPECT_TRUE(m_Browser().m_IsReady());

    m_Browser().elements[L"divWUVO"] = L"1-2-3-4";
    m_Browser().m_OnPageLoaded(L"https://other.example.com/start.aspx");
    EXPECT_TRUE(m_App().m_IsWorkingOffline()) << "another site";
    m_Browser().m_OnPageLoaded(L"https://plans.example.com/start.aspx");
    EXPECT_FALSE(m_App().m_IsWorkingOffline());
    EXPECT_EQ(m_Browser().m_GetURL(), L"https://plans.example.com/start.aspx");
}

TEST_F(WebBridgeTest, FinishSucceededShowsThePageAndEndsThePlanViewAfterwards)
{
    m_Browser().elements[L"zordata"] = m_PlanText(L"5 Green");
    m_Browser().m_OnPageCommand(L"StartEdit?wuvo=1-2-3-4");
    // Stops here if the plan never opened; otherwise the closed document checked at the end would
    // prove nothing.
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    m_Browser().m_OnPageCommand(L"FinishSucceeded");
    EXPECT_EQ(m_Browser().views.back(), L"web");
    EXPECT_FALSE(m_Data().m_IsDocumentOpen()) << "ended by the posted action";
}

TEST_F(WebBridgeTest, ShowStartAndBrowserCommandsOfTheApplication)
{
    m_Browser().elements[L"zordata"] = m_PlanText(L"6 Church Walk");
    // The command enters through the application instead of the browser, yet it reads the same
    // "zordata" element and opens the plan.
    m_App().m_BrowserCommand(L"StartEdit?wuvo=1-2-3-4");
    EXPECT_TRUE(m_Data().m_IsDocumentOpen()) << "the application's command runs at once";
    m_Browser().m_OnPageCommand(L"showstart");
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    // "showstart" ends the plan but leaves the plan view in front, unlike "FinishSucceeded", which
    // brings up the web view.
    EXPECT_EQ(m_Browser().views.back(), L"plan");
}

TEST_F(WebBridgeTest, CalledByExternalAppTakesOnlyPlainRequests)
{
    m_Browser().m_OnPageCommand(L"calledByExternalApp?new?<appname>..%2Fx</appname><propertyid>P1</propertyid>");
    EXPECT_TRUE(m_App().m_GetCallingApp()->m_GetVerb().IsEmpty());
    EXPECT_NE(m_ErrorLog().Find(L"not plain"), -1);
    // A reply scheme other than the caller's own: its caller hears
    // "Failed" on its own scheme, and no plan is made for the request.
    m_Browser().m_OnPageCommand(L"calledByExternalApp?new?<appname>etech</appname><propertyid>P1</propertyid>"
                                L"<callingscheme>evil</callingscheme>");
    EXPECT_TRUE(m_App().m_GetCallingApp()->m_GetVerb().IsEmpty());
    // Two requests have been refused by now but only one address was sent: the one with the
    // unclean application name got no reply, as only the error log tells of it.
    ASSERT_EQ(m_App().sentAddresses.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(m_App().sentAddresses[0], CString(L"etech://quorin?new-result=")));
    EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"Failed")), -1);
    m_Advance(0);
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    // The same request without the foreign reply scheme is accepted, which shows that the scheme
    // alone was the reason for the refusal.
    m_Browser().m_OnPageCommand(L"calledByExternalApp?new?<appname>etech</appname><propertyid>P1</propertyid>");
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetVerb(), L"new");
}

TEST_F(WebBridgeTest, APagesCallerRequestLeavesADesktopCallerWaitingForItsReplyServed)
{
    // A desktop caller's "new" is served and waits for its reply.
    ASSERT_TRUE(m_App().m_ReceiveCallingAppAddress("quorin:new?<appname>etech</appname><propertyid>P1</propertyid>"));
    // Cleared so that the counts and indexes below start with the page's request.
    m_App().sentAddresses.clear();
    // The page's request does not replace it: its own caller is told why.
    m_Browser().m_OnPageCommand(
        L"calledByExternalApp?open?<appname>appraisal</appname><propertyid>P9</propertyid>");
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetAppName(), L"etech");
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetPropertyID(), L"P1");
    ASSERT_EQ(m_App().sentAddresses.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(m_App().sentAddresses[0], CString(L"appraisal://quorin?open-result=")));
    EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"Failed-AnotherPlanIsOpen")), -1);
    EXPECT_NE(m_ErrorLog().Find(L"while another caller waits"), -1);
    // The waiting caller still gets its one reply (here: the window closes).
    m_App().m_SendCancelled();
    // Two in total, one for each caller: the refusal went to the page's caller on its scheme, and
    // the cancellation goes to the waiting one under its own verb, "new".
    ASSERT_EQ(m_App().sentAddresses.size(), 2u);
    EXPECT_TRUE(Text::m_StartsWith(m_App().sentAddresses[1], CString(L"etech://quorin?new-result=")));
    EXPECT_NE(m_App().sentAddresses[1].Find(CString(L"Cancelled")), -1);
}

TEST_F(WebBridgeTest, StartEditorStartsThePlanView)
{
    m_Browser().m_StartEditor(CString(), CString(), true, 0, 0);
    EXPECT_EQ(m_Browser().views, std::vector<CString>{L"plan"});
    EXPECT_EQ(m_Browser().m_GetPlatformName(), L"Linux");
}

} // namespace

namespace {

TEST_F(WebBridgeTest, ACommandOfSixteenMebibytesIsRefusedUndecodedAndEchoedByItsStart)
{
    // The host has to be set and the shown page has to lie on it, or the command would be dropped
    // for its origin before its length mattered, and nothing would be echoed.
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_Online();
    const CString strShown = L"https://plans.example.com/list.aspx";
    const auto fnScriptBytes = [this] {
        size_t n = 0;
        for (const CString& strScript : m_Browser().scripts)
            n += strScript.imp.size();
        return n;
    };
    // An id of 16 MiB, the start of it escaped ("%C3%A9" is one character).
    const std::string strHuge = "zorcmd:setNLID?%C3%A9" + std::string(16 * 1024 * 1024, '7');
    const CString strUserId = m_App().m_GetUserID();
    // True means that the bridge has dealt with the address, not that the command ran; a refused
    // command is still kept from loading as a page.
    EXPECT_TRUE(m_Browser().m_TakeNavigation(strHuge, strShown, true));
    EXPECT_EQ(m_Browser().nDecodedBytes, 0u);
    EXPECT_EQ(m_Browser().nParsedCharacters, 0u);
    ASSERT_EQ(m_Browser().scripts.size(), 1u);
    EXPECT_LE(fnScriptBytes(), 100u);
    // The echo is cut from the still escaped text, 64 characters after the scheme: "setNLID?" is
    // 8, "%C3%A9" is 6 and 50 sevens fill the rest. Only this piece is decoded. In the decoded
    // case below the same 64 are 8 and 56 sevens.
    EXPECT_EQ(m_Browser().scripts[0], CString(L"appCommandDone('setNLID?\xE9") + std::wstring(50, L'7') + L"')");
    EXPECT_EQ(m_App().m_GetUserID(), strUserId);
    EXPECT_NE(m_ErrorLog().Find(CString(L"refused a command longer than 256 KiB.")), -1);

    // The same text handed over decoded is refused as well.
    m_Browser().scripts.clear();
    m_Browser().m_OnPageCommand(CString(L"setNLID?") + std::wstring(16 * 1024 * 1024, L'7'));
    EXPECT_EQ(m_Browser().nParsedCharacters, 0u);
    EXPECT_EQ(m_Browser().scripts, std::vector<CString>{CString(L"appCommandDone('setNLID?") + std::wstring(56, L'7') + L"')"});
    EXPECT_EQ(m_App().m_GetUserID(), strUserId);

    // A command at the bound is decoded, read and echoed whole.
    m_Browser().scripts.clear();
    // "zorcmd:x?" is 9 characters long, so the address comes to exactly kMaxAddressBytes; the
    // bound itself is still allowed.
    const std::string strLongest = "zorcmd:x?" + std::string(WebBridgeCommand::kMaxAddressBytes - 9, 'a');
    EXPECT_TRUE(m_Browser().m_TakeNavigation(strLongest, strShown, true));
    EXPECT_EQ(m_Browser().nDecodedBytes, strLongest.size());
    EXPECT_EQ(m_Browser().nParsedCharacters, strLongest.size() - 7);
    // The command is the address less the 7 characters of "zorcmd:", and the call round it,
    // "appCommandDone('" with "')", adds 16 and 2.
    EXPECT_EQ(fnScriptBytes(), strLongest.size() - 7 + 18);
    EXPECT_EQ(m_App().m_GetUserID(), strUserId);
}

// Being taken and being carried out are separate. An address with one of the bridge's schemes is
// taken even from a foreign page, so that it never loads, but it has an effect only when the shown
// page is the service's over https. With bExamined false nothing is taken, and an ordinary https
// address is left to the browser.
TEST_F(WebBridgeTest, OnlyTheServicePageCommandsAndOpensLinks)
{
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_Online();
    const struct {
        const char* pAddress;
        const wchar_t* pShown;
        bool bExamined;
        bool bTaken;
    } cases[] = {
        {"zorcmd:setNLID?1", L"https://plans.example.com/list.aspx", true, true},
        {"zorcmd:setNLID?2", L"https://other.example.com/", true, true},
        {"zorcmd:setNLID?3", L"http://plans.example.com/list.aspx", true, true},
        {"zorcmd:setNLID?4", L"https://plans.example.com/list.aspx", false, false},
        {"browser://example.org/help", L"https://plans.example.com/list.aspx", true, true},
        {"ie://example.org/ie", L"https://plans.example.com/list.aspx", true, true},
        {"browser://example.org/x", L"https://other.example.com/", true, true},
        {"browser:file:///etc/passwd", L"https://plans.example.com/list.aspx", true, true},
        {"browser://", L"https://plans.example.com/list.aspx", true, true},
        {"https://plans.example.com/next.aspx", L"https://plans.example.com/list.aspx", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Browser().m_TakeNavigation(c.pAddress, c.pShown, c.bExamined), c.bTaken) << c.pAddress;
    // Only the first command came from the service's page.
    EXPECT_EQ(m_Browser().scripts, std::vector<CString>{L"appCommandDone('setNLID?1')"});
    // Two of the five link addresses are opened, both rewritten to http. The foreign page's link,
    // the file address and the empty one are taken without effect, and "ie:" lands in the same
    // list as "browser:".
    EXPECT_EQ(m_Browser().openedURLs, (std::vector<CString>{L"http://example.org/help", L"http://example.org/ie"}));
}

} // namespace
