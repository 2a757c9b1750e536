#pragma once

// The application object of the GTK window. It fills the platform slots of
// the editing application on GLib's main loop: the monotonic clock, timers
// as GLib timeouts by id, the action queue's update as one zero-delay source
// per request, alerts as modal GTK message dialogs (during which the queue
// and the timers wait), the user's defaults in a key file, GUIDs, the page
// cache, the images folder; and it paints the drawing view.

#include "app/ZORBaseAppEdit.h"
#include "drawing/ZORSymbol.h"
#include "platform/cairo/ScreenSaveCairo.h"

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class CDrawingViewAdapter;
class CZORBrowserGtk;
class CKeyFileSettings;

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

class CZORAppGtk : public CZORBaseApp_Edit {
public:
    // The documents folder (XDG's) and the support folder
    // ($XDG_DATA_HOME/quorin) for the portable file helpers; before the
    // first application object, which makes its data folder there.
    static void m_SetPlatformFolders();
    // $XDG_CONFIG_HOME/quorin/defaults.ini.
    static CString m_GetDefaultsPath();

    // The platform's factory unless another is given (the tests give one
    // whose interface has a test document); the defaults file by its path.
    explicit CZORAppGtk(std::unique_ptr<CQuorinObjectFactory> pFactory = nullptr,
                        const CString& strDefaultsPath = m_GetDefaultsPath());
    // Every pending source goes first, so none calls back into a dying
    // object.
    ~CZORAppGtk() override;

    // ---- the window ----
    // The drawing area (invalidated), the layer holding the native text
    // fields and the window the alerts belong to; none of them owned.
    void m_AttachView(GtkWidget* pDrawingArea, GtkWidget* pFieldLayer, GtkWindow* pWindow);
    GtkWidget* m_GetDrawingArea() const { return m_pDrawingArea; }
    GtkWidget* m_GetFieldLayer() const { return m_pFieldLayer; }
    GtkWindow* m_GetWindow() const { return m_pWindow; }
    CDrawingViewAdapter* m_GetViewAdapter() const { return m_pViewAdapter.get(); }
    void m_SetViewAdapter(std::unique_ptr<CDrawingViewAdapter> pAdapter);

    // Paints the plan view on the context (below the fold: the first paint
    // of a ready document lays the pages out and builds the click list).
    void m_Draw(cairo_t* pContext);
    // The drawing area's new size in pixels.
    void m_OnSetExtent(int nWidth, int nHeight);
    // Called once, after the first painted frame of a ready document.
    void m_SetFirstFrameCallback(std::function<void()> fnCallback) { m_fnFirstFrame = std::move(fnCallback); }
    bool m_IsFirstPaintDone() const { return m_bFirstPaintDone; }
    // Before a press: the click list built again when a paint came since
    // the last build. Handles placed while drawing (the room creator's
    // grabbers, its size labels) are where the paint put them only then.
    void m_RefreshClickItemsAfterPaint();
    // The first showing of the window starts the plan view.
    void m_OnFirstMap();
    // The window closes and the program ends, without a question and
    // without writing the plan: its autosave files are kept for the next
    // start to offer. A calling application still waiting for its reply
    // hears "Cancelled".
    void m_OnWindowClose();
    // Opens only http and https addresses, with GIO's default handler.
    bool m_OpenURL(const CString& strURL);
    static bool m_IsWebAddress(const CString& strURL);

    // ---- calling applications (ZORAppGtkCallingApp.cpp) ----
    // A "quorin:" address the desktop handed to the program. Before the
    // window first shows, the checked request is kept (and is already the
    // current one, so that another caller hears a plan is open) and starts
    // with the plan view; later it is served at once, as the page's
    // "calledByExternalApp" is.
    void m_ReceiveDesktopAddress(const std::string& strAddress);
    const CString& m_GetKeptRequest() const { return m_strKeptRequest; }
    // The start of the plan view on the window's first showing: a kept
    // request is parsed now that there is an instance, then the plan view
    // starts as the web bridge's editor start does (empty texts, the
    // energy-survey flag, no flags).
    void m_StartPlanView();
    // The reply address, with GIO's default handler of its scheme; false
    // (nothing leaves) for this program's own scheme, a scheme without a
    // handler or a handler that could not be started.
    bool m_OpenCallingAppURL(const CString& strAddress) override;
    // The window closes: a caller still waiting for its reply hears
    // "Cancelled", since its plan is given up.
    void m_CancelCallingAppRequest();
    // ---- end of calling applications ----

    // ---- what the loop holds (for the tests) ----
    size_t m_GetPendingTimerCount() const { return m_mapTimerSources.size(); }
    bool m_HasPendingTimer(int32_t nID) const { return m_mapTimerSources.count(nID) != 0; }
    size_t m_GetPendingUpdateCount() const { return m_setUpdateSources.size(); }
    int m_GetUpdatesRun() const { return m_nUpdatesRun; }
    bool m_IsModal() const { return m_nModalDepth > 0; }
    // A nested loop (an alert's, a page script's wait) holds the queue's
    // updates and the timers' calls; they run once the last one ends.
    void m_BeginModalWait();
    void m_EndModalWait();

    // ---- the platform slots ----
    uint64_t m_GetTickCount() override;
    void m_BeginBusy() override {}
    void m_EndBusy() override {}
    void m_InvalidateMainRect(const CRect& rect) override;
    void m_InvalidateOverlayRect(const CRect& rect) override { m_InvalidateMainRect(rect); }
    void m_StartTimer(CZORTimer* pTimer) override;
    void m_StopTimer(CZORTimer* pTimer) override;
    void m_RestartTimer(CZORTimer* pTimer) override { m_StartTimer(pTimer); }
    CZORSymbolList* m_GetSymbolNames() override { return &m_Symbols; }
    int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) override;
    CString m_GetSettingString(const CString& strSection, const CString& strKey, const CString& strDefault) override;
    bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) override;
    void m_SetSettingInt(const CString& strSection, const CString& strKey, int nValue) override;
    void m_SetSettingString(const CString& strSection, const CString& strKey, const CString& strValue) override;
    void m_SetSettingBool(const CString& strSection, const CString& strKey, bool bValue) override;
    bool m_UnpackImages(const CString& strFolder) override;
    int m_GetDPI() override { return 72; }
    // The drawing area shows the cursor at once: the arrow (the default),
    // the copy cursor (3) or the hand of panning (12).
    void m_SetCursor(int nCursor) override;
    // Shows the stored cursor on the drawing area once it has a window.
    void m_ShowCursor();
    // ---- the web bridge (ZORAppGtkWeb.cpp) ----
    // The window's bridge, not owned; none clears it.
    void m_SetBrowser(CZORBrowserGtk* pBrowser) { m_pBrowser = pBrowser; }
    CZORBrowserGtk* m_GetBrowser() const { return m_pBrowser; }
    // Leaves the plan view for the start dialog, then the bridge finishes.
    void m_CancelZORView() override;
    // The plan's container (getZORXML with both flags and its energy mode)
    // handed to the bridge.
    void m_SaveAndContinue() override;
    void m_SaveAndFinish() override;
    // Runs the command through the bridge at once.
    void m_BrowserCommand(const CString& strCommand) override;
    // ---- end of the web bridge ----
    void m_LocalSave(const CString& /*strText*/) override {}
    CString m_NewGUID() override;
    CString m_GetTimestamp() override;
    void m_ScheduleActionQueue() override;
    // 0: "OK"; 4: "No" (the default, also for Esc) and "Yes". The chosen
    // button's action runs before the call returns; the answer is 0 for the
    // first button, 1 for the second. Other kinds show nothing.
    int m_MessageBox(const CString& strText, int nButtons, std::unique_ptr<CAction> pAction1,
                     std::unique_ptr<CAction> pAction2) override;
    CPageCache* m_GetPageCache() override { return m_pPageCache.get(); }
    std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() override;

private:
    static int OnUpdateSource(void* pData);
    static int OnTimerSource(void* pData);
    void m_AddUpdateSource();
    void m_AddTimerSource(int32_t nID, unsigned int nInterval);
    void m_CancelTimerSource(int32_t nID);
    // The answer of the dialog: the index of the button chosen.
    int m_RunDialog(const CString& strText, int nButtons);
    void m_PaintDocument(cairo_t* pContext);

    std::unique_ptr<CKeyFileSettings> m_pSettings;
    std::unique_ptr<CPageCache> m_pPageCache;
    std::unique_ptr<CDrawingViewAdapter> m_pViewAdapter;
    CZORSymbolList m_Symbols;
    CCairoScreenPicture m_ScreenPicture;
    GtkWidget* m_pDrawingArea = nullptr;
    GtkWidget* m_pFieldLayer = nullptr;
    GtkWindow* m_pWindow = nullptr;
    std::function<void()> m_fnFirstFrame;

    std::map<int32_t, unsigned int> m_mapTimerSources;
    std::set<unsigned int> m_setUpdateSources;
    int m_nModalDepth = 0;
    int m_nDeferredUpdates = 0;
    std::set<int32_t> m_setDeferredTimers;
    int m_nUpdatesRun = 0;

    bool m_bFirstPaintDone = false;
    bool m_bPaintedSinceClickItems = false;
    bool m_bExtentSeen = false;
    bool m_bFirstFrameNoted = false;
    bool m_bStarted = false;
    // A calling application's request that came before the first showing.
    CString m_strKeptRequest;

    CZORBrowserGtk* m_pBrowser = nullptr;
};
