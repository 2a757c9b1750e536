// The bridge, part: the save hand-off to the page or to a waiting calling
// application, leaving the plan view, and the save-failed dialog. A save
// that failed is never reported as done: the user sees the save-error
// dialog and the error log gets the reason.

#include "app/ZORBrowserBase.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Action.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <memory>

namespace {

// Passes a finished or interim save to whoever is waiting for it. A container that is empty or an
// error is refused first; then m_SaveForCaller writes the offline file if a calling application
// has a request, and otherwise m_HandToPage gives the container to the page. Finishing also
// answers the caller and leaves the plan view, while continuing stays in it. m_strWrittenOffline
// carries the name of the offline file this plan view created from the save to the cancel, which
// deletes that file and no other.
const wchar_t* const kSaveError = L"dialogs/save_error";
const wchar_t* const kSaveDone = L"save_done";
// The dialogs after a save appear this long after the hand-off.
constexpr int32_t kSaveDialogDelay = 1000;

bool IsFailedContainer(const CString& strContainer)
{
    // A failed container carries its own reason: text starting with "<error>" is what
    // IsRefusedSave passes to the log.
    return strContainer.IsEmpty() || Text::m_StartsWith(strContainer, CString(L"<error>"));
}

// Shows the dialog page once the delay has passed.
void ShowDialogLater(CZORBaseApp_Edit* pApp, const wchar_t* pPage)
{
    CZORInterface* pInterface = pApp ? pApp->m_GetInterface() : nullptr;
    if (pInterface == nullptr)
        return;
    // Copied into a string the action can own, as the action runs long after this call has
    // returned.
    const CString strPage = pPage;
    pInterface->m_AddTimerWithAction(std::make_unique<CZORTimer>(pApp), kSaveDialogDelay,
                                     std::make_unique<CAction>([pApp, strPage] {
                                         // Looked up again when the timer fires, because the
                                         // interface or its root may have gone or changed during
                                         // the delay.
                                         CZORInterface* pNow = pApp->m_GetInterface();
                                         if (CUIRootBase* pRoot = pNow ? pNow->m_GetUIRoot() : nullptr)
                                             pRoot->m_ShowDialogPage(strPage, 0, CString());
                                         if (pNow)
                                             pNow->m_RedrawAll();
                                     }));
}

void ReportSaveFailure(CZORBaseApp_Edit* pApp, const CString& strReason)
{
    ShowDialogLater(pApp, kSaveError);
    CZORBaseApp::m_LogError(CString(L"CZORBrowserBase::m_EditorSave\r\n") + strReason);
}

// No application, or a container that is empty or an error (reported).
bool IsRefusedSave(CZORBaseApp_Edit* pApp, const CString& strContainer)
{
    // A missing application counts as refused, so after a false result callers may use pApp
    // without a test of their own.
    if (pApp == nullptr)
        return true;
    if (!IsFailedContainer(strContainer))
        return false;
    ReportSaveFailure(pApp, strContainer);
    return true;
}

} // namespace

// None means that no named caller or no document is there and nothing was written, so the page is
// the one to save. Failed has already been reported. Saved means the offline file is written, and
// also that the calling application's object exists, which callers rely on.
CZORBrowserBase::CallerSave CZORBrowserBase::m_SaveForCaller()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    Quorin::CallingApp* pRequest = pApp ? pApp->m_GetCallingApp() : nullptr;
    if (pRequest == nullptr || pRequest->m_GetAppName().IsEmpty())
        return CallerSave::None;
    CZORData_Edit* pData = pApp->m_GetData();
    if (pData == nullptr)
        return CallerSave::None;
    const CString strPropertyId = pRequest->m_GetPropertyID();
    // Looked up before the save: a file already there was not made by this plan view and must not
    // be marked as its own.
    const CString strBefore = pApp->m_FindOfflineFile(strPropertyId);
    const CString strResult = pData->m_LocalSave(pApp->m_GetOfflineFolder(), false, true);
    // m_LocalSave gives back the reason for a failure, and empty text means success. On failure
    // the autosaves are not archived and the modified mark is not cleared.
    if (!strResult.IsEmpty()) {
        ReportSaveFailure(pApp, strResult);
        return CallerSave::Failed;
    }
    // A file that appears with this plan view's first save is its own.
    const CString strAfter = pApp->m_FindOfflineFile(strPropertyId);
    if (strBefore.IsEmpty() && !strAfter.IsEmpty())
        m_strWrittenOffline = strAfter;
    pApp->m_ArchiveAutoSaves();
    pData->m_SetModified(false);
    return CallerSave::Saved;
}

bool CZORBrowserBase::m_SaveForCallingApp()
{
    return m_SaveForCaller() == CallerSave::Saved;
}

void CZORBrowserBase::m_SaveAndFinish(const CString& strContainer)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (IsRefusedSave(pApp, strContainer))
        return;
    const CallerSave save = m_SaveForCaller();
    if (save == CallerSave::Failed)
        return;
    if (save == CallerSave::None) {
        // The page answers a delivered finish with FinishSucceeded or
        // FinishFailed.
        if (!m_HandToPage(strContainer, L"finish"))
            ReportSaveFailure(pApp, CString(L"The web application did not take the plan."));
        return;
    }
    Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    // The reply and the caller's details are copied out before the plan view is left, so nothing
    // below depends on the request staying unchanged.
    const CString strReply = Quorin::CallingApp::m_MakeOKReply(strContainer, pRequest->m_GetPropertyID());
    const CString strAppName = pRequest->m_GetAppName();
    const CString strScheme = pRequest->m_GetCallingScheme();
    const CString strKey = pRequest->m_GetVerb() + L"-result";
    m_OnFinishSucceeded();
    m_ShowStartScreen();
    pApp->m_SendToCallingAppScheme(strAppName, strScheme, strKey, strReply);
    // The delivered file no longer belongs to a plan view, so a later cancel cannot delete it.
    m_strWrittenOffline.Empty();
    pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
}

void CZORBrowserBase::m_SaveAndContinue(const CString& strContainer)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (IsRefusedSave(pApp, strContainer))
        return;
    // With a caller the work ends here: a failure is already reported, and the caller gets its
    // reply only when the user finishes.
    if (m_SaveForCaller() != CallerSave::None)
        return;
    if (m_HandToPage(strContainer, L"continue"))
        ShowDialogLater(pApp, kSaveDone);
    else
        ReportSaveFailure(pApp, CString(L"The web application did not take the plan."));
}

bool CZORBrowserBase::m_HandToPage(const CString& strContainer, const wchar_t* pMode)
{
    if (m_IsWorkingOffline())
        return false;
    CZORData_Edit* pData = m_GetData();
    // Success is read from the count of failed scripts: 3 before and 3 after is true, 3 before and
    // 4 after is false. True says only that the script ran, not that the page has stored the plan.
    const size_t nFailed = m_nFailedScripts;
    m_CallPage3(CString(L"jsSave"), strContainer, CString(pMode), pData ? pData->m_GetWebServiceId() : CString());
    return m_nFailedScripts == nFailed;
}

void CZORBrowserBase::m_OnFinishFailed()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // The editor comes back first, since the dialog belongs to its interface and the page may be
    // in front. Unlike the other save errors, this one is shown without a delay.
    m_ShowEditorView();
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        if (CUIRootBase* pRoot = pInterface->m_GetUIRoot())
            pRoot->m_ShowDialogPage(CString(kSaveError), 0, CString());
    CZORBaseApp::m_LogError(CString(L"CZORBrowserBase::m_OnFinishFailed\r\nThe web application did not take the plan."));
}

void CZORBrowserBase::m_OnCancelEditor()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // Neither offline branch returns: the save for a calling application below runs in both cases.
    if (pApp->m_IsWorkingOffline()) {
        if (pApp->m_GetStartDialogFlag()) {
            m_StartOffline();
        } else {
            m_ShowEditorView();
            m_LoadStartPage(CString());
        }
    }
    const bool bSaved = m_SaveForCallingApp();
    // Read after the save, which may have set it, and cleared before the early return, so the next
    // plan view does not inherit the name.
    const CString strOwn = m_strWrittenOffline;
    m_strWrittenOffline.Empty();
    if (!bSaved)
        return;
    Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    // Found through the request's property id before the caller is told of the cancel.
    const CString strFile = pApp->m_FindOfflineFile(pRequest->m_GetPropertyID());
    pApp->m_SendCancelled();
    pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
    // Only a file this plan view made goes: the plan an "open" request
    // asked to edit stays.
    const CString strPath = FileSystem::m_JoinPath(pApp->m_GetOfflineFolder(), strFile);
    // An empty name would make the path the folder itself. A file found under another name than
    // strOwn was there before this plan view and is kept.
    if (!strFile.IsEmpty() && strFile == strOwn && FileSystem::m_IsPlainFile(strPath))
        FileSystem::m_DeleteFile(strPath);
}

void CZORBrowserBase::m_RequestWebSave(const CString& strFolder, const CString& strFile, const CString& strPlanId)
{
    m_strLastSaved = strFile;
    // The mode argument carries the file name: for "a.txt" it is "offline2online?a.txt", where the
    // editor's own saves pass "finish" or "continue".
    m_CallPage3(CString(L"jsSave"), FileSystem::m_ReadTextFile(FileSystem::m_JoinPath(strFolder, strFile)),
                CString(L"offline2online?") + strFile, strPlanId);
}
