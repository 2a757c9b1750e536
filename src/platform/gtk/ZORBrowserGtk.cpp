/*
 * Keeps one web view for the application and brings the page's asynchronous events into an order
 * the program can handle. The first load or show makes the view, and only after its content filter
 * is installed. Page commands and finished loads are queued in m_Pending, and an idle source runs
 * them one by one while m_nBusy is zero. Script calls turn the main loop until the answer or a
 * time limit, with m_nBusy raised so that nothing queued runs inside them. The records they wait
 * on live on the heap, because a late callback may outlast the call.
 */
#include "platform/gtk/ZORBrowserGtk.h"

#include "foundation/Text.h"
#include "platform/gtk/ZORAppGtk.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <stdexcept>
#include <string>

namespace {

// Documents of sub-frames never load: a command or link could otherwise
// come from a frame of any site inside the service's page, and the view's
// policy decision does not tell which frame navigates.
const char* const kContentRules =
    R"([{"trigger":{"url-filter":".*","resource-type":["document"],"load-context":["child-frame"]},)"
    R"("action":{"type":"block"}}])";
const char* const kContentRulesId = "quorin-subframes";
const int kContentRulesWaitMilliseconds = 10000;

// Null and text that is not valid UTF-8 both give an empty string. The exception is caught here
// because several callers run inside GLib callbacks, through which it must not pass.
CString FromUtf8(const char* pText)
{
    if (pText == nullptr)
        return CString();
    try {
        return Text::m_FromUtf8(pText);
    } catch (const std::range_error&) {
        return CString();
    }
}

// The address as the log shows it: without its query, which may hold ids.
std::string WithoutQuery(const char* pAddress)
{
    const std::string strAddress = pAddress ? pAddress : "";
    // The cut is at whichever sign comes first. With neither, find_first_of gives npos and the
    // whole address is kept.
    return strAddress.substr(0, strAddress.find_first_of("?#"));
}

// It does nothing on purpose: that it fires is enough to wake the loop in WaitUntil.
gboolean OnWakeUp(gpointer)
{
    return G_SOURCE_CONTINUE;
}

// Runs the main loop until the condition holds or the time is up.
template<class F>
bool WaitUntil(F fnDone, int nMilliseconds)
{
    // The monotonic clock counts microseconds, so 5000 milliseconds become 5,000,000. Setting the
    // system time does not move the limit.
    const gint64 nEnd = g_get_monotonic_time() + gint64(nMilliseconds) * 1000;
    // A blocking iteration sleeps until some source is ready. Without this tick every 20
    // milliseconds, a quiet loop could sleep far past the limit.
    const guint nWake = g_timeout_add(20, OnWakeUp, nullptr);
    while (!fnDone() && g_get_monotonic_time() < nEnd)
        g_main_context_iteration(nullptr, TRUE);
    g_source_remove(nWake);
    // The condition is asked once more, since the last iteration may have met it just as the time
    // ran out.
    return fnDone();
}

// Shared by m_EvaluateScript and OnScriptDone; whichever finishes last deletes it. The caller does
// so when bDone is set, the callback when the caller has set bAbandoned.
struct ScriptWait {
    bool bDone = false;
    bool bAbandoned = false;
    std::string strResult;
    std::string strError;
};

void OnScriptDone(GObject* pSource, GAsyncResult* pResult, gpointer pData)
{
    auto* pWait = static_cast<ScriptWait*>(pData);
    GError* pError = nullptr;
    JSCValue* pValue = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(pSource), pResult, &pError);
    if (pValue != nullptr) {
        // A script that returns undefined or null gives an empty result, not the words "undefined"
        // or "null".
        if (!jsc_value_is_undefined(pValue) && !jsc_value_is_null(pValue)) {
            char* pText = jsc_value_to_string(pValue);
            pWait->strResult = pText ? pText : "";
            g_free(pText);
        }
        g_object_unref(pValue);
    } else {
        pWait->strError = pError ? pError->message : "the script failed";
    }
    g_clear_error(&pError);
    pWait->bDone = true;
    // The caller gave up waiting and no longer looks at the record, so it is freed here.
    if (pWait->bAbandoned)
        delete pWait;
}

// Follows the same ownership rule as ScriptWait, and also carries a reference to the filter that
// its last user must release.
struct RulesWait {
    bool bDone = false;
    bool bAbandoned = false;
    WebKitUserContentFilter* pFilter = nullptr;
};

void OnRulesSaved(GObject* pSource, GAsyncResult* pResult, gpointer pData)
{
    auto* pWait = static_cast<RulesWait*>(pData);
    GError* pError = nullptr;
    pWait->pFilter =
        webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(pSource), pResult, &pError);
    if (pError != nullptr)
        g_message("The web view's content rules were not accepted: %s", pError->message);
    g_clear_error(&pError);
    pWait->bDone = true;
    if (pWait->bAbandoned) {
        // After a timeout nobody takes the filter over, so its reference is dropped together with
        // the record.
        if (pWait->pFilter)
            webkit_user_content_filter_unref(pWait->pFilter);
        delete pWait;
    }
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* pDecision, WebKitPolicyDecisionType type,
                        gpointer pData)
{
    return static_cast<CZORBrowserGtk*>(pData)->m_OnDecidePolicy(pDecision, static_cast<int>(type)) ? TRUE : FALSE;
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer pData)
{
    // The earlier stages of a load are ignored.
    if (event == WEBKIT_LOAD_FINISHED)
        static_cast<CZORBrowserGtk*>(pData)->m_OnLoadFinished();
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* pAddress, GError*, gpointer pData)
{
    static_cast<CZORBrowserGtk*>(pData)->m_OnLoadFailed(pAddress);
    // Handled: the page shown stays (no error page replaces it).
    return TRUE;
}

} // namespace

CZORBrowserGtk::CZORBrowserGtk(CZORAppGtk* pApp, GtkWidget* pPlace) : m_pApp(pApp), m_pPlace(pPlace)
{
    // The own reference keeps the pointer valid until the destructor, even if the window destroys
    // the widget earlier.
    if (m_pPlace)
        g_object_ref(m_pPlace);
}

CZORBrowserGtk::~CZORBrowserGtk()
{
    // The idle source holds a bare pointer to this object and must not fire after it is gone.
    if (m_nDrainSource)
        g_source_remove(m_nDrainSource);
    if (m_pWebView) {
        // The box may hold its own reference and keep the view alive after the unref below. Its
        // signals would then still reach the deleted object unless they are disconnected first.
        g_signal_handlers_disconnect_by_data(m_pWebView, this);
        g_object_unref(m_pWebView);
    }
    if (m_pPlace)
        g_object_unref(m_pPlace);
}

CZORBaseApp_Edit* CZORBrowserGtk::m_GetApp()
{
    return m_pApp;
}

// ---- the view ----

bool CZORBrowserGtk::m_MakeContentRules(WebKitUserContentManager* pManager)
{
    char* pPath = g_build_filename(g_get_user_cache_dir(), "quorin", "content-rules", nullptr);
    WebKitUserContentFilterStore* pStore = webkit_user_content_filter_store_new(pPath);
    g_free(pPath);
    // The bytes are not copied, which is fine for a constant that lasts as long as the program.
    GBytes* pRules = g_bytes_new_static(kContentRules, std::char_traits<char>::length(kContentRules));
    auto* pWait = new RulesWait;
    webkit_user_content_filter_store_save(pStore, kContentRulesId, pRules, nullptr, OnRulesSaved, pWait);
    g_bytes_unref(pRules);
    // The save reports its result through the main loop, so the loop has to turn here until
    // OnRulesSaved has run.
    WaitUntil([pWait] { return pWait->bDone; }, kContentRulesWaitMilliseconds);
    g_object_unref(pStore);
    if (!pWait->bDone) {
        // The save is still under way and will write to the record, so it must not be deleted
        // here. OnRulesSaved does that.
        pWait->bAbandoned = true;
        return false;
    }
    WebKitUserContentFilter* pFilter = pWait->pFilter;
    delete pWait;
    if (pFilter == nullptr)
        return false;
    // The manager takes its own reference, so the one from the save is released right after.
    webkit_user_content_manager_add_filter(pManager, pFilter);
    webkit_user_content_filter_unref(pFilter);
    return true;
}

bool CZORBrowserGtk::m_EnsureView()
{
    // The view is made once. After a failure m_bViewFailed stops further attempts, which could
    // each block for the full ten seconds and log the error again.
    if (m_pWebView || m_bViewFailed || m_pPlace == nullptr)
        return m_pWebView != nullptr;
    WebKitUserContentManager* pManager = webkit_user_content_manager_new();
    if (!m_MakeContentRules(pManager)) {
        // Without the rule a sub-frame could send commands: no web view.
        g_object_unref(pManager);
        m_bViewFailed = true;
        CZORBaseApp::m_LogError(CString(L"The web view could not keep sub-frames out; the program works offline."));
        return false;
    }
    // The content manager can be given only at construction, so the filter is in place before the
    // view can load anything.
    m_pWebView = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", pManager, nullptr));
    g_object_unref(pManager);
    // A new widget has a floating reference. Sinking it makes it this object's own, apart from the
    // one the box takes below.
    g_object_ref_sink(m_pWebView);
    WebKitSettings* pSettings = webkit_web_view_get_settings(m_pWebView);
    webkit_settings_set_javascript_can_open_windows_automatically(pSettings, FALSE);
    g_signal_connect(m_pWebView, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_pWebView, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_pWebView, "load-failed", G_CALLBACK(OnLoadFailed), this);
    gtk_box_pack_start(GTK_BOX(m_pPlace), GTK_WIDGET(m_pWebView), TRUE, TRUE, 0);
    gtk_widget_show(GTK_WIDGET(m_pWebView));
    return true;
}

void CZORBrowserGtk::m_LoadURL(const CString& strAddress)
{
    if (!m_EnsureView())
        return;
    webkit_web_view_load_uri(m_pWebView, Text::m_ToUtf8(strAddress).c_str());
}

void CZORBrowserGtk::m_BackToWebView()
{
    if (m_pPlace == nullptr || !m_EnsureView())
        return;
    // The overlay sizes its child to the window: the page follows it.
    gtk_widget_show(m_pPlace);
    gtk_widget_grab_focus(GTK_WIDGET(m_pWebView));
}

void CZORBrowserGtk::m_ShowZORView()
{
    if (m_pPlace)
        gtk_widget_hide(m_pPlace);
    // The keyboard focus moves along, so keys reach the plan and not the hidden page.
    if (GtkWidget* pDrawingArea = m_pApp ? m_pApp->m_GetDrawingArea() : nullptr)
        gtk_widget_grab_focus(pDrawingArea);
}

bool CZORBrowserGtk::m_IsWebViewShown() const
{
    return m_pPlace != nullptr && m_pWebView != nullptr && gtk_widget_get_visible(m_pPlace);
}

void CZORBrowserGtk::m_OpenURL(const CString& strAddress)
{
    if (m_pApp)
        m_pApp->m_OpenURL(strAddress);
}

// ---- scripts ----

CString CZORBrowserGtk::m_EvaluateScript(const CString& strScript)
{
    // Cleared first, so that m_GetLastScriptError does not report an earlier call's error after
    // this one.
    m_strScriptError = CString();
    if (m_pWebView == nullptr)
        return CString();
    std::string strUtf8;
    try {
        strUtf8 = Text::m_ToUtf8(strScript.imp);
    } catch (const std::range_error&) {
        m_strScriptError = L"The script is not text.";
        return CString();
    }
    auto* pWait = new ScriptWait;
    // No cancellable is passed: a script that takes too long is not stopped, and its callback
    // still comes later. The length is given, so the text need not end at a null byte.
    webkit_web_view_evaluate_javascript(m_pWebView, strUtf8.data(), static_cast<gssize>(strUtf8.size()), nullptr,
                                        nullptr, nullptr, OnScriptDone, pWait);
    // While the loop turns below, m_Post still queues events but schedules no drain.
    // m_BeginModalWait holds back the application's updates and timers in the same way.
    ++m_nBusy;
    if (m_pApp)
        m_pApp->m_BeginModalWait();
    WaitUntil([pWait] { return pWait->bDone; }, kScriptWaitMilliseconds);
    if (m_pApp)
        m_pApp->m_EndModalWait();
    --m_nBusy;
    CString strResult;
    if (!pWait->bDone) {
        // From here on the record belongs to OnScriptDone, and this function must not touch it
        // again.
        pWait->bAbandoned = true;
        m_strScriptError = L"The page did not answer in time.";
    } else {
        strResult = FromUtf8(pWait->strResult.c_str());
        m_strScriptError = FromUtf8(pWait->strError.c_str());
        delete pWait;
    }
    if (!m_strScriptError.IsEmpty()) {
        // The function's name only: its arguments may hold a password.
        const CString strName = Text::m_SplitAtFirst(strScript, CString(L"(")).first;
        // A call such as show("a", 1) is logged as show, cut to 64 characters.
        CZORBaseApp::m_LogError(CString(L"A call into the web page failed: ") + strName.Mid(0, 64));
        m_NoteScriptFailed();
    }
    // Events queued during the wait have no idle source yet. If this call came from inside a
    // command, m_nBusy goes from 2 back to 1 and the outer command sees to them when it ends.
    if (m_nBusy == 0 && !m_Pending.empty())
        m_ScheduleDrain();
    return strResult;
}

// ---- navigations, commands and loads ----

bool CZORBrowserGtk::m_OnDecidePolicy(void* pDecision, int nType)
{
    auto* pPolicy = static_cast<WebKitPolicyDecision*>(pDecision);
    // A link or script that asks for a new window gets none, and the page stays as it is.
    if (nType == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(pPolicy);
        return true;
    }
    if (nType != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        return false;
    WebKitNavigationAction* pAction =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(pPolicy));
    const WebKitNavigationType type = webkit_navigation_action_get_navigation_type(pAction);
    // Link clicks and navigations of type "other", such as those a script starts, are marked as
    // examined. Reloads, steps through the history and forms reach m_TakeNavigation with false.
    const bool bExamined = type == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED || type == WEBKIT_NAVIGATION_TYPE_OTHER;
    const char* pAddress = webkit_uri_request_get_uri(webkit_navigation_action_get_request(pAction));
    if (pAddress == nullptr)
        return false;
    if (!m_TakeNavigation(pAddress, FromUtf8(webkit_web_view_get_uri(m_pWebView)), bExamined))
        return false;
    // The bridge has taken the address, so the view must not load it as well.
    webkit_policy_decision_ignore(pPolicy);
    return true;
}

void CZORBrowserGtk::m_ReceivePageCommand(const CString& strCommand)
{
    // The command word only: arguments may hold a password.
    g_debug("Received a page command: %s",
            Text::m_ToUtf8(Text::m_SplitAtFirst(strCommand, CString(L"?")).first.Mid(0, 64)).c_str());
    // The command is captured by value, because it runs after this call has returned.
    m_Post([this, strCommand] { m_OnPageCommand(strCommand); });
}

void CZORBrowserGtk::m_OnLoadFinished()
{
    // The address is read now: by the time the queued event runs, the page may already be another
    // one.
    const CString strAddress = FromUtf8(webkit_web_view_get_uri(m_pWebView));
    m_Post([this, strAddress] { m_OnPageLoaded(strAddress); });
}

void CZORBrowserGtk::m_OnLoadFailed(const char* pAddress)
{
    g_message("Failed to load site %s", WithoutQuery(pAddress).c_str());
}

// Does not wait its turn, even when something else is running. The raised m_nBusy keeps page
// events queued until the command is done.
void CZORBrowserGtk::m_RunCommandNow(const CString& strCommand)
{
    ++m_nBusy;
    m_OnPageCommand(strCommand);
    --m_nBusy;
    if (m_nBusy == 0 && !m_Pending.empty())
        m_ScheduleDrain();
}

void CZORBrowserGtk::m_Post(std::function<void()> fnEvent)
{
    // Signal handlers of the view do not run commands themselves: a
    // command may wait for the page in a nested loop.
    m_Pending.push_back(std::move(fnEvent));
    // When something is running, no drain is scheduled here; the code that brings m_nBusy back to
    // zero takes care of the queue.
    if (m_nBusy == 0)
        m_ScheduleDrain();
}

void CZORBrowserGtk::m_ScheduleDrain()
{
    // One idle source is enough, since a drain empties the whole queue.
    if (m_nDrainSource == 0)
        m_nDrainSource = g_idle_add(OnDrain, this);
}

int CZORBrowserGtk::OnDrain(void* pData)
{
    auto* pBrowser = static_cast<CZORBrowserGtk*>(pData);
    // The source ends with this call. Its id is cleared first, so that the destructor does not
    // remove a source that is gone and a later m_ScheduleDrain can add a new one.
    pBrowser->m_nDrainSource = 0;
    pBrowser->m_Drain();
    return G_SOURCE_REMOVE;
}

void CZORBrowserGtk::m_Drain()
{
    // An event posted by a running event lands at the back and is run by this same loop.
    while (m_nBusy == 0 && !m_Pending.empty()) {
        // The event is taken out before it runs, because it may itself add to the queue.
        std::function<void()> fnEvent = std::move(m_Pending.front());
        m_Pending.pop_front();
        ++m_nBusy;
        fnEvent();
        --m_nBusy;
    }
}
