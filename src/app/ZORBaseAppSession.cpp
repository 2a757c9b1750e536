// Starting and ending the plan view: recovery of a left-over autosave
// file, opening a plan or following the calling application's verb, and
// ending, cancelling or abandoning the plan.

#include "app/ZORBaseAppEdit.h"

#include "app/ZORInterface.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/InstanceData.h"

#include <ctime>

namespace {

bool IsPlanOpen(CZORData_Edit* pData)
{
    return pData != nullptr && pData->m_IsDocumentOpen() != 0;
}

} // namespace

void CZORBaseApp_Edit::m_ArchiveAutoSaves()
{
    CZORData_Edit* pData = m_GetData();
    if (!m_UsesAutoSave() || pData == nullptr)
        return;
    AutoSaveFiles::m_ArchiveAutoSavesIn(m_GetDataFolder(), pData->m_GetDocumentIdentifier(), std::time(nullptr));
}

void CZORBaseApp_Edit::m_StartPlanSession(const CString& strText, const CString& strWebId, bool bEPC,
                                          bool bOpenAsCopy, bool bIdFlag)
{
    m_EnsureInstance();
    if (IsPlanOpen(m_GetData()))
        m_EndPlanSession();
    const CString strFolder = m_GetDataFolder();
    const std::time_t now = std::time(nullptr);
    // Writes a crash cut short, in every folder the plan view writes to.
    AutoSaveFiles::m_RemoveStaleTemporaries(strFolder);
    AutoSaveFiles::m_RemoveStaleTemporaries(m_GetOfflineFolder());
    AutoSaveFiles::m_PruneOldBackups(strFolder, now);
    const auto [strName, strPlan] =
        AutoSaveFiles::m_TakeAutoSaveToRecover(strFolder, m_GetCallingApp(), m_GetData());
    if (strPlan.IsEmpty()) {
        m_OpenPlan(strText, strWebId, bEPC, bOpenAsCopy, bIdFlag);
        return;
    }
    // The left-over stays offered until the recovered plan is open and has
    // written its own autosave file: a crash before that finds it again at
    // the next start. Its bytes are kept under the recovered name at once.
    m_Recovery.m_TakeUp(strFolder, strName);
    m_PostAction(WeakHandle(this), [this] { m_Recovery.m_Arm(); });
    m_OpenRecovered(strName, strPlan);
    m_PostAction(WeakHandle(this), [this] {
        // A file that does not open as a plan is not offered again.
        if (m_Recovery.m_GetState() == AutoSaveRecovery::State::Armed && !IsPlanOpen(m_GetData()))
            m_Recovery.m_Retire();
    });
}

void CZORBaseApp_Edit::m_OnAutoSaveWritten(const CString& strPath)
{
    m_Recovery.m_OnAutoSaveWritten(strPath);
}

void CZORBaseApp_Edit::m_OpenRecovered(const CString& strName, const CString& strText)
{
    const auto [strWebId, bEPC] = AutoSaveFiles::m_ParseAutoSaveName(strName);
    if (!strText.IsEmpty())
        m_OpenPlan(strText, strWebId, bEPC, false, true);
}

void CZORBaseApp_Edit::m_OpenPlan(const CString& strText, const CString& strWebId, bool bEPC, bool bOpenAsCopy,
                                  bool bIdFlag)
{
    CZORData_Edit* pData = m_GetData();
    if (pData == nullptr)
        return;
    pData->m_SetEPCMode(bEPC);
    const bool bTakesWebId = AutoSaveFiles::m_TakesWebId(strWebId, bIdFlag);
    if (!strText.IsEmpty()) {
        // The open runs later and reads the plan afresh: it is handed the
        // mode set now and the web id, which win over the file's.
        pData->m_OpenDocument(strText, bOpenAsCopy, bIdFlag, bTakesWebId ? strWebId : CString());
    } else {
        const CString strVerb = m_GetCallingApp() ? m_GetCallingApp()->m_GetVerb() : CString();
        if (strVerb == L"new" || strVerb == L"open")
            pData->m_OpenAutoLater();
        else if (strVerb == L"edit" && m_IsWorkingOffline())
            m_PostAction(WeakHandle(this), [this] { m_StartDialogAction(); });
        else if (strVerb == L"edit")
            m_PostAction(WeakHandle(this), [this] { m_BrowserCommand(CString(L"ExtAppEdit")); });
        else
            m_ShowStartDialog(m_GetStartMode());
    }
    if (bTakesWebId)
        pData->m_SetWebServiceId(strWebId);
    if (CZORInterface* pInterface = m_GetInterface())
        pInterface->m_RedrawAll();
}

void CZORBaseApp_Edit::m_EndPlanSession()
{
    // A left-over still being recovered stays offered (or, when it is this
    // plan's, becomes a backup with its files below).
    m_Recovery.m_Drop();
    m_ArchiveAutoSaves();
    CZORInterface* pInterface = m_GetInterface();
    if (pInterface && IsPlanOpen(m_GetData()))
        pInterface->m_ClearForDocument();
    const CString strApp = m_GetCallingApp() ? m_GetCallingApp()->m_GetAppName() : CString();
    if (pInterface && (strApp.IsEmpty() || strApp == L"(web)"))
        pInterface->m_RedrawAll();
}

void CZORBaseApp_Edit::m_OnCancelEdit(bool bDeleteOfflineFile)
{
    CZORInterface* pInterface = m_GetInterface();
    if (!m_IsDocumentReady() || pInterface == nullptr)
        return;
    const CString strOffline = m_GetData() ? m_GetData()->m_GetOfflinePath() : CString();
    pInterface->m_ClearTimers();
    pInterface->m_StopAnimations();
    m_EndPlanSession();
    if (bDeleteOfflineFile && !strOffline.IsEmpty()) {
        // Only a file of the offline folder: the path comes with the plan.
        const CString strFolder = m_GetOfflineFolder();
        const bool bInside = Text::m_StartsWith(strOffline, strFolder) &&
                             FileSystem::m_IsContainedName(strOffline.Mid(strFolder.GetLength())) &&
                             strOffline.Mid(strFolder.GetLength()).Find(L'/') < 0;
        if (bInside && FileSystem::m_FileExists(strOffline))
            FileSystem::m_DeleteFile(strOffline);
    }
    pInterface->m_ResetForNextPlan();
    if (CZORInstanceData* pInstance = getInstanceData())
        pInstance->m_ResetViewState();
}

void CZORBaseApp_Edit::m_AbandonEdit()
{
    m_ArchiveAutoSaves();
    m_CancelZORView();
}

void CZORBaseApp_Edit::m_ShowStart()
{
    if (CZORData_Edit* pData = m_GetData(); IsPlanOpen(pData))
        pData->m_CloseDocument();
    if (!m_IsStartDialogFront())
        m_ShowStartDialog(m_GetStartMode());
}

void CZORBaseApp_Edit::m_SetStartState(bool bPageLoaded, CZORDrawTextMeasurer* pMeasurer)
{
    m_SetStartMode(false);
    m_EnsureInstance();
    m_SetWorkingOffline(!bPageLoaded);
    CZORInterface* pInterface = m_GetInterface();
    if (!IsPlanOpen(m_GetData()))
        m_RefreshStartDialog(bPageLoaded, pMeasurer);
    else if (pInterface && bPageLoaded)
        pInterface->m_StopAnimations();
    else if (pInterface)
        pInterface->m_RedrawAll();
}

void CZORBaseApp_Edit::m_RefreshStartDialog(bool bPageLoaded, CZORDrawTextMeasurer* pMeasurer)
{
    m_UpdateStartDialog(pMeasurer, m_GetUserEmail(), m_GetTickCount(), m_GetStartDialogFlag(), bPageLoaded);
}
