// The web view in the window under Xvfb, with stand-in pages served by a
// SoupServer on 127.0.0.1: which navigations reach the bridge as commands,
// and what the page receives of a script call's arguments.

#include "gtk/GtkWindowFixture.h"

#include "documents/ZORDataEdit.h"
#include "foundation/Text.h"
#include "platform/gtk/ZORAppGtk.h"
#include "platform/gtk/ZORBrowserGtk.h"

#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <map>
#include <string>

namespace gtktest {

namespace {

const char* const kPageScript = R"(<script>
window.done = [];
function $(selector) {
  var element = document.getElementById(selector.substring(1));
  return { html: function() { return element ? element.innerHTML : undefined; } };
}
function appCommandDone(command) { window.done.push(command); }
function onClickOpen() {}
function echo(a) { return a; }
function echo3(a, b, c) { return a + '|' + b + '|' + c; }
function boom() { throw new Error('boom'); }
</script>)";

// Pages by path, served on a port of 127.0.0.1 chosen by the system.
class StandInServer {
public:
    // The request handler keeps a raw pointer to this object, so the object has to stay at one
    // address for as long as the server runs.
    explicit StandInServer(std::map<std::string, std::string> pages) : m_pages(std::move(pages))
    {
        m_pServer = soup_server_new(nullptr, nullptr);
        // A null path makes this the handler for every path, which leaves the 404 for unknown
        // pages to OnRequest.
        soup_server_add_handler(m_pServer, nullptr, OnRequest, this, nullptr);
        GError* pError = nullptr;
        // Port 0 asks the system for a free port. If listening fails there is no URI to read
        // below, m_nPort stays 0 and the pages cannot load.
        soup_server_listen_local(m_pServer, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &pError);
        g_clear_error(&pError);
        GSList* pAddresses = soup_server_get_uris(m_pServer);
        if (pAddresses)
            m_nPort = g_uri_get_port(static_cast<GUri*>(pAddresses->data));
        // The list and the GUri objects in it belong to the caller, so both are freed here, after
        // the port has been read.
        g_slist_free_full(pAddresses, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~StandInServer()
    {
        // Disconnecting comes before the last unref so that no request reaches OnRequest with a
        // pointer to a destroyed object.
        soup_server_disconnect(m_pServer);
        g_object_unref(m_pServer);
    }
    // Host with port, the form in which the tests store ServiceHost. Two servers alive at once
    // differ only in the port.
    std::string m_Host() const { return "127.0.0.1:" + std::to_string(m_nPort); }
    std::string m_Address(const std::string& strPath) const { return "http://" + m_Host() + strPath; }

private:
    // Runs from the main loop, so pages are answered only while a test pumps events. pPath comes
    // without the query, so a request for "/start.aspx?ul=0" finds the page stored under
    // "/start.aspx".
    static void OnRequest(SoupServer*, SoupServerMessage* pMessage, const char* pPath, GHashTable*, gpointer pData)
    {
        const auto& pages = static_cast<StandInServer*>(pData)->m_pages;
        const auto it = pages.find(pPath);
        if (it == pages.end()) {
            soup_server_message_set_status(pMessage, 404, nullptr);
            return;
        }
        soup_server_message_set_status(pMessage, 200, nullptr);
        soup_server_message_set_response(pMessage, "text/html; charset=utf-8", SOUP_MEMORY_COPY, it->second.data(),
                                         it->second.size());
    }

    std::map<std::string, std::string> m_pages;
    SoupServer* m_pServer = nullptr;
    int m_nPort = 0;
};

class WebBridgeGtkTest : public GtkWindowTest {
protected:
    // The user defaults outlive the window: the next test starts offline.
    void TearDown() override
    {
        if (m_pWindow)
            m_App().m_SetSettingString(L"Settings", L"ServiceHost", CString());
        GtkWindowTest::TearDown();
    }
    CZORBrowserGtk& m_Browser() { return *m_pWindow->m_GetBrowser(); }
    // The service's host is the server's; then the page at the path loads.
    bool m_Load(const StandInServer& server, const std::string& strService, const std::string& strPath)
    {
        // The service host is passed separately from the server, so a test can load a page from a
        // server that is not the service. It is set before the load so that it already applies
        // when the page arrives.
        m_App().m_SetSettingString(L"Settings", L"ServiceHost", Text::m_FromUtf8(strService));
        m_Browser().m_LoadURL(Text::m_FromUtf8(server.m_Address(strPath)));
        return m_PumpUntil(
            [&] {
                // Being ready is not enough, as that could still describe an earlier page, so the
                // URL must match too and no events may be pending.
                return m_Browser().m_IsReady() && !m_Browser().m_HasPendingEvents() &&
                       m_Browser().m_GetURL() == Text::m_FromUtf8(server.m_Address(strPath)) ;
            },
            20000);
    }
    std::string m_Js(const char* pScript) { return Text::m_ToUtf8(m_Browser().m_EvaluateScript(Text::m_FromUtf8(pScript))); }
    // A saved plan's buffer, as the page would hold it.
    std::string m_PlanText()
    {
        // Builds a plan with a known address, takes its serialized text and closes it again. A
        // test that later finds "7 Bridge Street" in the open plan knows that the text made the
        // trip through the page.
        CZORData_Edit* pData = m_App().m_GetData();
        pData->m_NewDocument(true);
        pData->m_SetAddress(L"7 Bridge Street");
        const CString strBuffer = Text::m_GetTagValue(pData->getZORXML(true, true, false), CString(L"zorfile"));
        // The plan must be closed here, or m_IsPlanOpen would be true before any command was sent
        // and the waits for it would end at once.
        pData->m_CloseDocument();
        m_App().m_Update();
        return Text::m_ToUtf8(strBuffer);
    }
    bool m_IsPlanOpen() { return m_App().m_GetData() && m_App().m_GetData()->m_IsDocumentOpen(); }
    // renders/gtk-web-<name>.png of what the web view shows.
    void m_WebScreenshot(const std::string& strName)
    {
        // The view is null while no service host is set, and then no picture is taken.
        WebKitWebView* pView = m_Browser().m_GetWebView();
        if (pView == nullptr)
            return;
        // Filled in by the snapshot callback while m_PumpUntil runs. bDone is separate from
        // pSurface because a failed snapshot also finishes, with a null surface, and the wait
        // should end then too.
        struct Shot {
            bool bDone = false;
            cairo_surface_t* pSurface = nullptr;
        } shot;
        webkit_web_view_get_snapshot(
            pView, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
            [](GObject* pSource, GAsyncResult* pResult, gpointer pData) {
                auto* pShot = static_cast<Shot*>(pData);
                pShot->pSurface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(pSource), pResult, nullptr);
                pShot->bDone = true;
            },
            &shot);
        m_PumpUntil([&shot] { return shot.bDone; }, 5000);
        // A missing picture does not fail the test; the file is simply not written.
        if (shot.pSurface == nullptr)
            return;
        std::filesystem::create_directories(QUORIN_RENDER_DIR);
        cairo_surface_write_to_png(shot.pSurface,
                                   (std::string(QUORIN_RENDER_DIR) + "/gtk-web-" + strName + ".png").c_str());
        // The finish call handed over ownership of the surface, so it is released here.
        cairo_surface_destroy(shot.pSurface);
    }

};

TEST_F(WebBridgeGtkTest, WithoutAServiceHostNothingLoads)
{
    EXPECT_EQ(m_Browser().m_GetWebView(), nullptr) << "no web view is made";
    EXPECT_TRUE(m_App().m_IsWorkingOffline());
    EXPECT_FALSE(m_Browser().m_IsWebViewShown());
    EXPECT_EQ(m_Browser().m_GetPlatformName(), L"Linux");
}

TEST_F(WebBridgeGtkTest, WithAServiceHostTheWindowStartsOnTheStartPage)
{
    StandInServer server({{"/start.aspx", std::string("<html><body><h1>Start</h1><div id=\"divWUVO\">1-2-3-4</div>") +
                                              kPageScript + "</body></html>"}});
    m_App().m_SetSettingString(L"Settings", L"ServiceHost", Text::m_FromUtf8(server.m_Host()));
    // The old window is destroyed before the new one is built; assigning directly would have both
    // alive for a moment. The host set above outlives it, so the new window starts with a service.
    m_pWindow.reset();
    m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication(), std::make_unique<TestFactoryGtk>(&log));
    m_pWindow->m_Show();
    ASSERT_TRUE(m_PumpUntil([this] { return !m_App().m_IsWorkingOffline(); }, 20000)) << "the start page";
    const std::string strURL = Text::m_ToUtf8(m_Browser().m_GetURL());
    // rfind with position 0 matches only at the very start, so this checks a prefix and leaves the
    // value after "v=" open.
    EXPECT_EQ(strURL.rfind(server.m_Address("/start.aspx?ul=0&v="), 0), 0u) << strURL;
    EXPECT_NE(strURL.find("&nlid=&wuvo=&release=1"), std::string::npos) << strURL;
    EXPECT_FALSE(m_Browser().m_IsWebViewShown()) << "the plan view starts in front";
    m_Browser().m_BackToWebView();
    m_WebScreenshot("start-page");
}

// Tries three senders on one page: a form post, a sub-frame that navigates by a 300 ms timer, and
// a link in the main frame. Only the link may open the plan and be reported to the page.
TEST_F(WebBridgeGtkTest, OnlyTheServicesMainFrameSendsCommands)
{
    const std::string strPlan = m_PlanText();
    ASSERT_FALSE(strPlan.empty());
    StandInServer server({
        {"/",
         std::string("<!doctype html><html><body><h1>Stand-in service</h1>"
                     "<div id=\"divWUVO\">1-2-3-4</div><div id=\"zordata\">") +
             strPlan +
             "</div><a id=\"edit\" href=\"zorcmd:StartEdit?wuvo=1-2-3-4\">edit</a>"
             "<form id=\"post\" method=\"post\" action=\"zorcmd:StartEdit?wuvo=5-6-7-8\">"
             "<input name=\"a\" value=\"b\"></form>"
             "<iframe src=\"/sub.html\"></iframe>" +
             kPageScript + "</body></html>"},
        {"/sub.html", "<html><body><script>setTimeout(function() { location.href = 'zorcmd:setNLID?fromsub'; }, 300);</script></body></html>"},
    });
    ASSERT_TRUE(m_Load(server, server.m_Host(), "/")) << "the stand-in page did not load";
    EXPECT_FALSE(m_App().m_IsWorkingOffline()) << "the service's page with its marker";
    m_Browser().m_BackToWebView();
    EXPECT_TRUE(m_Browser().m_IsWebViewShown());
    m_PumpFor(300);
    m_WebScreenshot("service");

    // A form post is not examined; the sub-frame's document never loaded.
    m_Js("document.getElementById('post').submit()");
    // Nothing signals that a command was ignored, so a fixed time is pumped. Together with the 300
    // ms before the screenshot it also outlasts the sub-frame's timer.
    m_PumpFor(800);
    EXPECT_FALSE(m_IsPlanOpen());
    // Joining an empty list gives an empty string, so neither the post nor the sub-frame was
    // reported as a command.
    EXPECT_EQ(m_Js("window.done.join('|')"), "");

    // A link of the main frame: the page's plan opens with its id.
    m_Js("document.getElementById('edit').click()");
    ASSERT_TRUE(m_PumpUntil([this] { return m_IsPlanOpen(); }, 5000)) << "the command did not arrive";
    EXPECT_EQ(m_App().m_GetData()->m_GetAddress(), L"7 Bridge Street");
    EXPECT_EQ(m_App().m_GetData()->m_GetWebServiceId(), L"1-2-3-4");
    // The command arrives without its "zorcmd:" prefix. A second report would show up as another
    // entry after a "|".
    EXPECT_EQ(m_Js("window.done.join('|')"), "StartEdit?wuvo=1-2-3-4");
    EXPECT_FALSE(m_Browser().m_IsWebViewShown()) << "the plan view is in front";
    m_Screenshot("web-plan-opened");
}

// Follows the round trip: the link opens the plan, m_SaveAndFinish leads to the page's jsSave, and
// that stub answers 50 ms later by navigating to FinishSucceeded, upon which the plan closes and
// the page returns to the front.
TEST_F(WebBridgeGtkTest, FinishIsHandedToThePageWhichEndsThePlanView)
{
    const std::string strPlan = m_PlanText();
    StandInServer server({{"/",
                           std::string("<html><body><h1>Stand-in service</h1><div id=\"divWUVO\">1-2-3-4</div>"
                                       "<div id=\"zordata\">") +
                               strPlan +
                               "</div><a id=\"edit\" href=\"zorcmd:StartEdit?wuvo=1-2-3-4\">edit</a>"
                               "<script>window.saved = [];"
                               "function jsSave(c, mode, id) { window.saved.push(mode + ' ' + id);"
                               " setTimeout(function() { location.href = 'zorcmd:FinishSucceeded'; }, 50); }"
                               "</script>" +
                               kPageScript + "</body></html>"}});
    ASSERT_TRUE(m_Load(server, server.m_Host(), "/"));
    EXPECT_FALSE(m_App().m_IsWorkingOffline());
    m_Browser().m_BackToWebView();
    m_Js("document.getElementById('edit').click()");
    ASSERT_TRUE(m_PumpUntil([this] { return m_IsPlanOpen(); }, 5000)) << "the plan did not open";
    m_Screenshot("web-finish-plan");

    m_App().m_SaveAndFinish();
    ASSERT_TRUE(m_PumpUntil([this] { return !m_IsPlanOpen(); }, 5000)) << "the plan view did not end";
    // The stub stores mode and id with a space between them, so one call with "finish" and
    // "1-2-3-4" gives exactly this text.
    EXPECT_EQ(m_Js("window.saved.join('|')"), "finish 1-2-3-4");
    EXPECT_TRUE(m_Browser().m_IsWebViewShown()) << "the page is in front again";
    m_WebScreenshot("finished");
}

TEST_F(WebBridgeGtkTest, AnotherSitesPageSendsNothing)
{
    const std::string strPlan = m_PlanText();
    StandInServer service({{"/", std::string("<html><body><div id=\"divWUVO\">1</div>") + kPageScript +
                                     "</body></html>"}});
    StandInServer other({{"/", std::string("<html><body><div id=\"zordata\">") + strPlan +
                                   "</div><a id=\"edit\" href=\"zorcmd:StartEdit?wuvo=1-2-3-4\">edit</a>" +
                                   kPageScript + "</body></html>"}});
    // The page comes from one server while ServiceHost names the other, and the two differ only in
    // their port.
    ASSERT_TRUE(m_Load(other, service.m_Host(), "/"));
    EXPECT_TRUE(m_App().m_IsWorkingOffline()) << "another site's page";
    m_Browser().m_BackToWebView();
    m_Js("document.getElementById('edit').click()");
    // As no event marks a command that was not acted on, the test pumps for a fixed time before it
    // looks.
    m_PumpFor(700);
    EXPECT_FALSE(m_IsPlanOpen());
    m_WebScreenshot("other-site");
}

TEST_F(WebBridgeGtkTest, ScriptArgumentsReachThePageExactly)
{
    StandInServer server({{"/", std::string("<html><body><div id=\"divWUVO\">x</div>"
                                            "<div id=\"zordata\">a &amp; b</div>") +
                                    kPageScript + "</body></html>"}});
    ASSERT_TRUE(m_Load(server, server.m_Host(), "/"));
    m_Browser().m_BackToWebView();

    // Each hexadecimal escape is followed by a space or the end of the literal, because a hex
    // digit right after it would be read as part of the escape.
    const CString strText = L"back\\slash \"double\" it's\r\nCRLF lone\nLF lone\rCR \x2028 \x2029 tab\t caf\xE9 \x20AC";
    // With one argument the apostrophe arrives as %27 and the CRLF pair is dropped, so
    // "it's\r\nCRLF" becomes "it%27sCRLF". A lone LF or CR, the backslash, double quotes, tab, the
    // separators U+2028 and U+2029 and the non-ASCII letters arrive unchanged.
    EXPECT_EQ(m_Browser().m_CallScript1(L"echo", strText),
              L"back\\slash \"double\" it%27sCRLF lone\nLF lone\rCR \x2028 \x2029 tab\t caf\xE9 \x20AC");
    // With three arguments a CRLF pair is kept as %0D%0A instead of being dropped, so "x\r\ny"
    // becomes "x%0D%0Ay". In this call only the first argument arrives with the
    // "(AppleTranslated)" prefix.
    EXPECT_EQ(m_Browser().m_CallScript3(L"echo3", L"it's\r\nok", L"x\r\ny", L"'"),
              L"(AppleTranslated)it%27s%0D%0Aok|x%0D%0Ay|%27");
    EXPECT_EQ(m_Browser().m_CallScript1(L"echo", L"</script><b>"), L"</script><b>");
    // innerHTML returns markup, so the ampersand comes back as the entity and not as the plain
    // character.
    EXPECT_EQ(m_Browser().m_GetElementHtml(L"zordata"), L"a &amp; b");
    // The page's html() gives undefined here, which arrives as an empty string and, as the next
    // check shows, leaves no script error.
    EXPECT_EQ(m_Browser().m_GetElementHtml(L"nosuchelement"), L"") << "a missing element";
    EXPECT_TRUE(m_Browser().m_GetLastScriptError().IsEmpty());

    // A call that throws also returns an empty string, just like a missing element, so only the
    // last script error tells the two apart.
    EXPECT_EQ(m_Browser().m_CallScript0(L"boom"), L"");
    EXPECT_NE(m_Browser().m_GetLastScriptError().Find(L"boom"), -1) << Text::m_ToUtf8(m_Browser().m_GetLastScriptError());
    EXPECT_EQ(m_Browser().m_CallScript0(L"nosuchfunction"), L"");
    EXPECT_FALSE(m_Browser().m_GetLastScriptError().IsEmpty());
    m_WebScreenshot("script-calls");
}

} // namespace

} // namespace gtktest
