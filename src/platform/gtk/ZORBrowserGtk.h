#pragma once

// The bridge's GTK half: a WebKitGTK web view in the window's web place,
// made on the first load (with no service host the program never makes
// one). Navigations to "zorcmd:" and the browser links go to the portable
// bridge; documents of sub-frames are kept out by a content rule, so a
// command comes only from the main frame. Script calls are awaited in a
// nested loop with a bounded wait, during which the application's queue
// and timers wait; page commands and finished loads arriving meanwhile, or
// during another command, run afterwards in order.

#include "app/ZORBrowserBase.h"

#include <deque>
#include <functional>
#include <string>

class CZORAppGtk;

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentManager WebKitUserContentManager;

class CZORBrowserGtk : public CZORBrowserBase {
public:
    // The longest wait for a script's answer.
    static constexpr int kScriptWaitMilliseconds = 5000;

    // The place is the window's (an overlay child over the drawing view),
    // shown only while the web view is in front.
    CZORBrowserGtk(CZORAppGtk* pApp, GtkWidget* pPlace);
    ~CZORBrowserGtk() override;

    void m_LoadURL(const CString& strAddress) override;
    void m_BackToWebView() override;
    void m_ShowZORView() override;
    CZORBaseApp_Edit* m_GetApp() override;
    CString m_GetPlatformName() override { return CString(L"Linux"); }
    // Web addresses only, with GIO's default handler.
    void m_OpenURL(const CString& strAddress) override;
    CString m_EvaluateScript(const CString& strScript) override;
    void m_ReceivePageCommand(const CString& strCommand) override;

    // A command of the application: runs at once, inside the call.
    void m_RunCommandNow(const CString& strCommand);

    WebKitWebView* m_GetWebView() const { return m_pWebView; }
    bool m_IsWebViewShown() const;
    // The error of the last script call that failed ("" after a good one).
    const CString& m_GetLastScriptError() const { return m_strScriptError; }
    // Whether commands or finished loads wait to run.
    bool m_HasPendingEvents() const { return !m_Pending.empty(); }

    // For the view's signals.
    bool m_OnDecidePolicy(void* pDecision, int nType);
    void m_OnLoadFinished();
    void m_OnLoadFailed(const char* pAddress);

private:
    bool m_EnsureView();
    bool m_MakeContentRules(WebKitUserContentManager* pManager);
    // Runs now unless something runs; else after it, in order.
    void m_Post(std::function<void()> fnEvent);
    void m_ScheduleDrain();
    static int OnDrain(void* pData);
    void m_Drain();

    CZORAppGtk* m_pApp;
    GtkWidget* m_pPlace;
    WebKitWebView* m_pWebView = nullptr;
    bool m_bViewFailed = false;
    int m_nBusy = 0;
    std::deque<std::function<void()>> m_Pending;
    unsigned int m_nDrainSource = 0;
    CString m_strScriptError;
};
