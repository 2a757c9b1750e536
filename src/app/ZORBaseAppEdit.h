#pragma once

// The application as it edits plans: it owns the instance (and through it
// the central interface), the action queue, the description contents, the
// picture store, the editor views, the current calling-application request,
// the stored values of "settings.txt" and the generated data. Every event
// ends in m_Update: the posted actions run, then the pending undo step is
// written and the views are updated.

#include "foundation/ActionQueueHost.h"
#include "app/ZORBaseApp.h"

#include "foundation/Action.h"
#include "foundation/ScopedAssign.h"
#include "documents/AutoSaveFiles.h"

#include "drawing/DrawingTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CActionQueue;
class CContents;
class CGeneratedDataBase;
class CPageCache;
class CZORData_Edit;
class EditorViews;

namespace Quorin {
class CallingApp;
}

// The connection state of the web service; the web bridge fills it.
// The connection state the start screen shows: 1 online, 2 offline, 3
// logged in as, 4 offline as (3 and 4 with the user's e-mail after the
// text), 5 trying to connect, 6 unable to connect.
struct ConnectionStatus {
    int m_nState = 5;
    int m_Get() const { return m_nState; }
    void m_Set(int nState) { m_nState = nState; }
    const wchar_t* m_GetText() const
    {
        switch (m_nState) {
        case 1: return L"You are working online.";
        case 2: return L"You are currently offline.";
        case 3: return L"You are logged in as";
        case 4: return L"You are working offline as";
        case 5: return L"Trying to connect...";
        case 6: return L"Unable to connect";
        default: return L"Unknown";
        }
    }
};

class CZORBaseApp_Edit : public CZORBaseApp, public IActionQueueHost {
public:
    // Takes the factory, the picture store and the generated data over.
    CZORBaseApp_Edit(std::unique_ptr<CQuorinObjectFactory> pFactory, std::unique_ptr<CPNGStore> pPNGStore,
                     std::unique_ptr<CGeneratedDataBase> pGeneratedData);
    // Marks the instance not alive before it goes, so nothing runs on it.
    ~CZORBaseApp_Edit() override;

    // ---- virtual operations ----
    CZORBaseApp_Edit* m_GetEditApp() override { return this; }
    CZORInstanceData* getInstanceData() override;
    CZORInterface* m_GetInterface() override;
    std::unique_ptr<CZORInterface> m_CreateInterface(CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                                                     CUIFactory* pUIFactory, CZORSymbolList* pSymbols) override;
    CZORInstanceData* m_CreateInstance() override;
    void m_InitInstance() override;
    void m_EnsureInstance() override;
    CPNGStore* m_GetPNGStore() override { return m_pPNGStore.get(); }
    // Shown with one OK button and logged unchanged.
    int m_ShowErrorText(const CString& strText, int nFlag) override;
    virtual CContents* m_GetContents() { return m_pContents.get(); }
    // Checks the images folder against the picture pack (see ImagesFolder).
    virtual bool m_UnpackImages(const CString& strFolder) = 0;
    // Makes the description contents when there are none.
    void m_LoadContents() override;
    virtual int m_GetDPI() { return 0; }
    virtual void m_CancelZORView() = 0;
    virtual void m_SaveAndContinue() = 0;
    virtual void m_SaveAndFinish() = 0;
    virtual void m_LocalSave(const CString& strText) = 0;
    virtual void m_BrowserCommand(const CString& /*strCommand*/) {}
    CString m_NewGUID() override = 0;
    virtual void m_PrepareCallingAppReply(const CString& /*strScheme*/, const CString& /*strKey*/,
                                          const CString& /*strValue*/)
    {
    }
    virtual void m_OnOpenOther(bool /*bFlag*/) {}
    // The local time as "yyyyMMddHHmmss".
    virtual CString m_GetTimestamp() = 0;
    virtual bool m_CanRunActions() { return true; }
    // The platform calls m_Update after a zero delay.
    virtual void m_ScheduleActionQueue() = 0;
    virtual void m_SaveUndoIfChanged(CZORInterface* pInterface);
    // Shows the text with the buttons (0: OK; 4: "No" and "Yes") and runs
    // the chosen button's action; the answer is the button chosen.
    virtual int m_MessageBox(const CString& /*strText*/, int /*nButtons*/, std::unique_ptr<CAction> /*pAction1*/,
                             std::unique_ptr<CAction> /*pAction2*/)
    {
        return 0;
    }
    virtual CPageCache* m_GetPageCache() = 0;
    virtual std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() { return nullptr; }
    // A failure report of saving or loading: shown with one OK button and
    // logged unchanged; the close flag is logged, the program does not quit.
    virtual void m_ReportError(const CString& strMessage, const CString& strActionWord, bool bClose);
    virtual bool m_CanSaveUndo(const CString& /*strName*/) { return true; }
    virtual bool m_UsesAutoSave() { return true; }
    virtual void m_LoadSettings();
    virtual void m_SaveSettings(const CString& strText);
    virtual void m_SetSettingInt(const CString& strSection, const CString& strKey, int nValue) = 0;
    virtual void m_SetSettingString(const CString& strSection, const CString& strKey, const CString& strValue) = 0;
    virtual void m_SetSettingBool(const CString& strSection, const CString& strKey, bool bValue) = 0;

    // ---- the instance ----
    // True when actions may run, the instance exists and is alive.
    bool m_IsDocumentReady();
    CZORData_Edit* m_GetData();
    Quorin::CallingApp* m_GetCallingApp() const { return m_pCallingApp.get(); }
    EditorViews* m_GetEditorViews() const { return m_pEditor.get(); }
    CGeneratedDataBase* m_GetGeneratedData() const { return m_pGeneratedData.get(); }
    // The data folder, "/" and "images".
    CString m_GetImagesFolder();

    // ---- actions and the update ----
    // Wraps the callback in an action that runs it only while the handle
    // answers its object, and queues it.
    void m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback) override;
    // Queues the action and asks the platform to come back for the queue.
    void m_QueueAction(std::unique_ptr<CAction> pAction) override;
    bool m_HasPostedActions() const;
    // Runs the queued actions, those they post included, unless the
    // instance is not ready or the queue is already running (or a paint).
    void m_ProcessActionQueue();
    bool m_IsProcessingActions() const { return m_bProcessingActions; }
    // Nothing queued runs while the answer lives: the platform holds it
    // while it paints.
    [[nodiscard]] ScopedAssign<bool> m_HoldActions() { return {m_bProcessingActions, true}; }
    // Actions, the pending undo step, then the views.
    void m_Update();
    void m_PrepareUpdate();
    void m_UpdateViews();
    const CString& m_GetPendingUndo() const { return m_strPendingUndo; }
    void m_SetPendingUndo(const CString& strName) { m_strPendingUndo = strName; }

    // ---- stored values ("settings.txt") ----
    CString m_GetSettingsPath();
    CString m_GetStoredValue(const CString& strKey) const;
    // In memory only. A key that is empty, holds "=" or a line end, or a
    // value holding a line end, is refused: the old value stays.
    bool m_SetStoredValue(const CString& strKey, const CString& strValue);
    void m_SaveStoredValues();
    // The file's text: key=value CR LF for each value that is not empty.
    CString m_GetStoredValuesText() const;
    void m_ParseStoredValues(const CString& strText);
    bool m_AreSettingsLoaded() const { return m_bSettingsLoaded; }
    const std::map<CString, CString>& m_GetStoredValues() const { return m_mapStoredValues; }

    // ---- start-screen state ----
    bool m_IsWorkingOffline() const { return m_bWorkingOffline; }
    void m_SetWorkingOffline(bool b) { m_bWorkingOffline = b; }
    bool m_GetStartDialogFlag() const { return m_bStartDialogFlag; }
    void m_SetStartDialogFlag(bool b) { m_bStartDialogFlag = b; }
    bool m_GetStartMode() const { return m_bStartMode; }
    void m_SetStartMode(bool b) { m_bStartMode = b; }
    const CString& m_GetUserID() const { return m_strUserID; }
    void m_SetUserID(const CString& s) { m_strUserID = s; }
    const CString& m_GetInitialWUVO() const { return m_strInitialWUVO; }
    void m_SetInitialWUVO(const CString& s) { m_strInitialWUVO = s; }
    const CString& m_GetUserEmail() const { return m_strUserEmail; }
    void m_SetUserEmail(const CString& s) { m_strUserEmail = s; }
    ConnectionStatus* m_GetConnectionStatus() { return &m_ConnectionStatus; }
    // The return-to-start flag is the working-offline flag under the name
    // the platform's cancel and the start screen use: set when the plan
    // view was cancelled or no service page is loaded, so that the next plan
    // opened for an "edit" request returns to the start screen and the
    // start screen offers the plans on this computer.
    void m_SetReturnToStart(bool b) { m_bWorkingOffline = b; }
    bool m_GetReturnToStart() const { return m_bWorkingOffline; }

    // ---- calling applications (app/ZORBaseAppCallingApp.cpp) ----
    // A "quorin:" address handed over by the platform: decoded, checked and
    // parsed, then run. A refused address is logged (and answered "Failed"
    // when its caller is accepted); one that arrives while another caller
    // waits for its reply is answered "Failed-AnotherPlanIsOpen" and the
    // waiting request stays. True when the request became the current one.
    bool m_ReceiveCallingAppAddress(const std::string& strAddress);
    // The checks of m_ReceiveCallingAppAddress alone: the request text of an
    // address that may become the current request (a platform keeps it
    // until its window shows), empty after a refusal.
    CString m_TakeCallingAppAddress(const std::string& strAddress);
    // While a caller waits for its reply no other request replaces it: the
    // new request's caller is answered "Failed-AnotherPlanIsOpen" and true
    // answered.
    bool m_RefuseWhileACallerWaits(const Quorin::CallingApp& request);
    // Parses the request into the current one; for "new" and "open" also
    // decides energy-survey mode and hands the body to the document.
    void m_ParseCallingAppRequest(const CString& strRequest);
    // Whether the caller switches energy-survey mode on by its name.
    static bool m_IsEPCCaller(const CString& strAppName);
    // The handler of the verb: "new", "upload", any other opens.
    void m_RunCallingAppRequest(const CString& strVerb);
    // The answer to the query of a "new" over another property's unsaved
    // plan: "Abandon" answers "Cancelled", "UseAsNew" takes the request as
    // an edit of the open plan, "Return" ends the open plan and runs the
    // request again.
    void m_AnswerAppNewQuery(const CString& strAnswer);
    // The first offline file named "*." + the caller's name that begins
    // with the id; empty when there is none.
    CString m_FindOfflineFile(const CString& strId);
    void m_SendCallingAppReply(const CString& strKey, const CString& strYourId, const CString& strQuorinId,
                               const CString& strRequestId, const CString& strResult);
    // The "Cancelled" reply to the current request.
    void m_SendCancelled();
    // Hands the reply to the platform and ends the current request.
    void m_SendToCallingAppScheme(const CString& strAppName, const CString& strSuffix, const CString& strKey,
                                  const CString& strValue);
    // Delivers a reply to an accepted caller's scheme through
    // m_OpenCallingAppURL; anything else is logged and nothing leaves.
    void m_SendToCallingApp(const CString& strApp, const CString& strSchemeSuffix, const CString& strKey,
                            const CString& strValue) override;
    // The platform opens the address with the scheme's handler; false when
    // it could not (no handler). The base has none.
    virtual bool m_OpenCallingAppURL(const CString& /*strAddress*/) { return false; }
    // The names of the callers replies may go to: the user defaults'
    // "Settings"/"CallingApps", names separated by ";" (by default the
    // survey applications this program works with).
    std::vector<CString> m_GetAcceptedCallingApps();
    bool m_IsAcceptedCallingApp(const CString& strAppName);
    // The suffix of the scheme a caller takes its replies on, fixed for
    // each caller (empty: the scheme is the caller's name). A request
    // naming another suffix is refused and no reply leaves on it.
    static CString m_GetReplySchemeSuffix(const CString& strAppName);
    // A request's checks before it becomes the current one: plain names,
    // a verb and the caller's own reply scheme. A refusal is logged under
    // strFrom, and an accepted caller is answered "Failed" on its own
    // scheme. True when the request passes.
    bool m_CheckCallingAppRequest(const Quorin::CallingApp& request, const CString& strRequest,
                                  const wchar_t* pFrom);

    // Whether the images folder was checked in this process (all
    // application objects share it).
    static bool m_WereImagesChecked();

    // ---- starting and ending the plan view (ZORBaseAppSession.cpp) ----
    // The current plan's autosave files become backups (when autosave is used).
    void m_ArchiveAutoSaves();
    // The plan view starts: a plan that is open ends, old backups are
    // pruned, and a left-over autosave file, when there is one, is opened
    // instead of the plan given.
    void m_StartPlanSession(const CString& strText, const CString& strWebId, bool bEPC, bool bOpenAsCopy,
                            bool bIdFlag);
    // Opens the text, or follows the calling application's verb ("new",
    // "open", "edit"; otherwise the start dialog). The web id is stored
    // only when it is four decimal numbers joined by "-": always with the
    // id flag (then also the empty one), otherwise when its last part is
    // not "0".
    void m_OpenPlan(const CString& strText, const CString& strWebId, bool bEPC, bool bOpenAsCopy, bool bIdFlag);
    void m_OpenRecovered(const CString& strName, const CString& strText);
    // An undo step reached the plan's autosave file (the path): a left-over
    // being recovered is safe in it and leaves the offer.
    void m_OnAutoSaveWritten(const CString& strPath);
    // Archives the autosave files and clears the interface; redraws unless
    // a calling application waits for its reply.
    void m_EndPlanSession();
    // Nothing before the instance is ready. The offline copy is deleted
    // when asked, and only when it lies in the offline folder.
    void m_OnCancelEdit(bool bDeleteOfflineFile);
    void m_AbandonEdit();
    void m_ShowStart();
    // The web page's report after it loaded (or failed to).
    void m_SetStartState(bool bPageLoaded, CZORDrawTextMeasurer* pMeasurer);
    void m_RefreshStartDialog(bool bPageLoaded, CZORDrawTextMeasurer* pMeasurer);
    // What the interface's UI root does with the start dialog
    // (app/ZORBaseAppStart.cpp); nothing without an interface or a root.
    virtual void m_ShowStartDialog(bool bStartMode);
    virtual void m_StartDialogAction();
    virtual bool m_IsStartDialogFront();
    // A connection result: the e-mail, the time, whether the user chose to
    // work offline and whether the service page loaded.
    virtual void m_UpdateStartDialog(CZORDrawTextMeasurer* pMeasurer, const CString& strEmail, uint64_t nTicks,
                                     bool bWorkOffline, bool bPageLoaded);
    // The account information reached the open start dialog with the
    // number of the account's plans.
    virtual void m_ShowStartAccountInfo(int nTotalPlans);
    // ---- end of starting and ending the plan view ----

private:
    // ---- calling applications ----
    // A plan is open and has changes not saved yet.
    bool m_HasUnsavedPlan();
    // Ends the current plan and starts the plan view for the current
    // request (the verb decides what follows).
    void m_StartPlanForRequest();
    void m_RunNewRequest();
    void m_RunUploadRequest();
    void m_RunOpenRequest();

    std::unique_ptr<CZORInstanceData_Edit> m_pInstanceData;
    std::unique_ptr<CActionQueue> m_pActionQueue;
    std::unique_ptr<CContents> m_pContents;
    std::unique_ptr<CPNGStore> m_pPNGStore;
    std::unique_ptr<EditorViews> m_pEditor;
    std::unique_ptr<Quorin::CallingApp> m_pCallingApp;
    bool m_bFirstUpdateDone = false;
    ConnectionStatus m_ConnectionStatus;
    bool m_bWorkingOffline = true;
    bool m_bStartDialogFlag = false;
    bool m_bStartMode = true;
    CString m_strUserID;
    CString m_strInitialWUVO;
    CString m_strUserEmail;
    std::map<CString, CString> m_mapStoredValues;
    bool m_bSettingsLoaded = false;
    std::unique_ptr<CGeneratedDataBase> m_pGeneratedData;
    // The left-over autosave file a start recovers.
    AutoSaveRecovery m_Recovery;
};
