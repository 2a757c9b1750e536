// The bridge, part: handing offline plans to the page one at a time, a
// calling application's upload job and its status reply. The page's
// reports name files that are then deleted or marked, so a name is taken
// only when it is a plain name of the offline folder and the file is the
// one last handed over.

#include "app/ZORBrowserBase.h"

#include "app/ZORBaseAppEdit.h"
#include "documents/CallingApp.h"
#include "documents/UploadJob.h"
#include "documents/XmlDocument.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <algorithm>
#include <vector>

namespace {

const wchar_t* const kUploadResult = L"upload-result";

void LogUpload(const wchar_t* pText)
{
    // The text goes to the error log under a "Web page:" heading, which tells these refusals apart
    // from errors raised elsewhere.
    CZORBaseApp::m_LogError(CString(L"Web page:\r\n") + pText);
}

// A bare file name: no folder part, no "..", no backslash.
bool IsBareName(const CString& strName)
{
    // The last test refuses ".." anywhere in the name, so "a..b.zorxml" is refused as well as a
    // real step up to the parent folder.
    return !strName.IsEmpty() && strName != L"." && strName != L".." && strName.Find(L'/') < 0 &&
           strName.Find(L'\\') < 0 && strName.Find(CString(L"..")) < 0;
}

} // namespace

// Sends the calling application its reply, then has the edit abandoned. The parameters are
// references and the job ends with the reply, so callers pass copies of the job's strings and do
// not touch the job afterwards.
void CZORBrowserBase::m_ReplyUpload(const CString& strId, const CString& strQuorinId, const CString& strRequestId,
                                    const CString& strStatus)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    pApp->m_SendCallingAppReply(CString(kUploadResult), strId, strQuorinId, strRequestId, strStatus);
    pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
}

// Names the file whose presence proves that a caller's upload arrived: id "12" and short name
// "abc" give "12.abc-uploaded" in the offline folder. m_OnOffline2Online writes the marker from
// the file's own extension, so the two meet when that extension is the short name. The answer is
// empty when either word is empty or not plain, and the caller must test for that.
CString CZORBrowserBase::m_UploadMarkerPath(const CString& strId)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr || pApp->m_GetCallingApp() == nullptr)
        return CString();
    const CString strWord = pApp->m_GetCallingApp()->m_GetAppShortName();
    if (strId.IsEmpty() || strWord.IsEmpty() || !Quorin::CallingApp::m_IsSafeName(strId) ||
        !Quorin::CallingApp::m_IsSafeName(strWord))
        return CString();
    return FileSystem::m_JoinPath(pApp->m_GetOfflineFolder(), strId + L"." + strWord + L"-uploaded");
}

// Answers true only when a file was handed over through m_RequestWebSave. False means there was no
// application, no file left, or a job that waits for the user's choice of account. A job's file
// goes first; the *.zorxml plans follow on later calls.
bool CZORBrowserBase::m_UploadNextOfflineFile()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return false;
    const CString strFolder = pApp->m_GetOfflineFolder();
    Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    CUploadJob* pJob = pRequest ? pRequest->m_GetUploadJob() : nullptr;
    CString strJobFile;
    // An empty status marks a job not yet started. When its file is missing the job fails here,
    // which skips both job branches below and leads straight to the failure reply.
    if (pJob && pJob->m_strStatus.IsEmpty()) {
        strJobFile = pApp->m_FindOfflineFile(pJob->m_strID);
        if (strJobFile.IsEmpty()) {
            pJob->m_bFailed = true;
            pJob->m_strStatus = CUploadJob::kIDNotFound;
        }
    }
    if (pJob && pJob->m_strStatus.IsEmpty() && !pJob->m_bUploadToCurrent) {
        // The page shows the account to upload to and answers later.
        const CString strText = FileSystem::m_ReadTextFile(FileSystem::m_JoinPath(strFolder, strJobFile));
        m_CallPage1(CString(L"showAccountForUpload"), CXmlDocument::m_GetTagText(strText, CString(L"FILENAME")));
        m_BackToWebView();
        // The status is still empty here, so m_OnUploadToCurrent can set its flag and call again
        // to start the upload; m_OnCancelUpload replies instead.
        return false;
    }
    std::vector<CString> files;
    bool bJobFile = false;
    if (pJob && !pJob->m_bFailed && pJob->m_strStatus.IsEmpty()) {
        files.push_back(strJobFile);
        // Set before the hand-over, so that the next call no longer takes the job's file but goes
        // on to the plans in the folder.
        pJob->m_strStatus = CUploadJob::kAttemptingUpload;
        bJobFile = true;
    } else {
        if (pJob && pJob->m_bFailed) {
            // The reply ends the request and its job.
            const CString strId = pJob->m_strID;
            const CString strStatus = pJob->m_strStatus;
            m_ReplyUpload(strId, CString(), CString(), strStatus);
            // The code below still asks the request for its verb and application name, so the
            // pointer to the ended request must not reach it.
            pRequest = nullptr;
        }
        // By name, so the order does not depend on the folder's listing.
        files = FileSystem::m_ListFiles(strFolder, CString(L"*.zorxml"));
        std::sort(files.begin(), files.end());
    }
    if (files.empty()) {
        // An "edit" request goes on to its plan only when no offline plan is left to upload.
        if (pRequest && pRequest->m_GetVerb() == L"edit")
            pApp->m_BrowserCommand(CString(L"ExtAppEdit"));
        return false;
    }
    // Just one file goes out per call. The folder is listed afresh each time, so a plan comes up
    // again until m_OnOffline2Online has deleted it.
    const CString strFile = files.front();
    CString strTitle = FileSystem::m_RemoveExtension(strFile);
    // A two-word caller's files carry its whole name as a double extension.
    const CString strAppName = pRequest ? pRequest->m_GetAppName() : CString();
    const int nDot = strAppName.Find(L'.');
    if (nDot > 0) {
        // For the application name "First.Second", the file "12 -- Main St.First.Second" has
        // already lost ".Second"; ".First" is cut here and "12 -- Main St" remains. The length
        // test keeps a title that is nothing but the word from becoming empty.
        const CString strFirstWord = CString(L".") + strAppName.Mid(0, static_cast<size_t>(nDot));
        if (strTitle.GetLength() > strFirstWord.GetLength() && strTitle.Right(strFirstWord.GetLength()) == strFirstWord)
            strTitle = strTitle.Left(strTitle.GetLength() - strFirstWord.GetLength());
    }
    if (bJobFile) {
        // A job's file name starts with the property id: "12 -- Main St$ 45" becomes "Main St$
        // 45". A title with nothing after the separator is kept whole.
        const CString strAfter = Text::m_SplitAtFirst(strTitle, CString(L" -- ")).second;
        if (!strAfter.IsEmpty())
            strTitle = strAfter;
    }
    CString strPlanId;
    // The plan id follows the last "$": "Main St$ 45" gives "45". An id starting with "-" counts
    // as none, so "$-1" is sent without an id.
    const int nDollar = strTitle.ReverseFind(L'$');
    if (nDollar >= 0) {
        strPlanId = strTitle.Mid(static_cast<size_t>(nDollar) + 1);
        strPlanId.TrimLeftSpaces();
        strPlanId.TrimRight();
        if (Text::m_StartsWith(strPlanId, CString(L"-")))
            strPlanId.Empty();
    }
    m_RequestWebSave(strFolder, strFile, strPlanId);
    return true;
}

// Splits the page's report: "plan%201.zorxml&wuvo=45&reqid=7" gives the file "plan 1.zorxml", plan
// id "45" and request id "7". Without a value after "&wuvo=" the whole text stays the file name
// and both ids are empty.
void CZORBrowserBase::m_ParseOffline2OnlineArgs(const CString& strArguments, CString& strFile, CString& strPlanId,
                                                CString& strRequestId)
{
    strFile = strArguments;
    strFile.Replace(CString(L"%20"), CString(L" "));
    strPlanId.Empty();
    strRequestId.Empty();
    const auto [strBefore, strAfter] = Text::m_SplitAtFirst(strFile, CString(L"&wuvo="));
    if (strAfter.IsEmpty())
        return;
    strFile = strBefore;
    strPlanId = strAfter;
    const auto [strId, strRequest] = Text::m_SplitAtFirst(strPlanId, CString(L"&reqid="));
    if (!strRequest.IsEmpty()) {
        strRequestId = strRequest;
        strPlanId = strId;
    }
}

// Handles the page's report that a file was uploaded: the file is checked, marked if it belongs to
// a caller, and deleted, and the next one is handed over. Only when none follows is the page or
// the calling application told the outcome, so a job's reply also waits for the remaining plans.
void CZORBrowserBase::m_OnOffline2Online(const CString& strArguments)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    CString strFile;
    CString strPlanId;
    CString strRequestId;
    m_ParseOffline2OnlineArgs(strArguments, strFile, strPlanId, strRequestId);
    const CString strFolder = pApp->m_GetOfflineFolder();
    const CString strPath = FileSystem::m_JoinPath(strFolder, strFile);
    // The bare-name test refuses an empty name too, which would otherwise equal m_strLastSaved
    // after it has been emptied.
    if (!IsBareName(strFile) || strFile != m_strLastSaved || !FileSystem::m_IsPlainFile(strPath)) {
        LogUpload(L"an uploaded file that is not the offline file handed over was refused.");
        return;
    }
    // The ids go back to the caller: only plain ones are kept.
    if (!Quorin::CallingApp::m_IsSafeName(strPlanId) || !Quorin::CallingApp::m_IsSafeName(strRequestId)) {
        // Both ids go even if only one fails the test. The upload itself still counts, and the
        // file is marked and deleted as usual.
        LogUpload(L"an uploaded file's plan or request id that is not plain was dropped.");
        strPlanId.Empty();
        strRequestId.Empty();
    }
    const CString strExtension = FileSystem::m_GetExtension(strFile);
    Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    // Any other extension belongs to a calling application's file. "12 -- Main St.abc" leaves the
    // marker "12.abc-uploaded", which the status check at the end looks for; a *.zorxml plan
    // leaves none.
    if (strExtension != L"zorxml") {
        const CString strPropertyId = Text::m_SplitAtFirst(strFile, CString(L" -- ")).first;
        if (Quorin::CallingApp::m_IsSafeName(strPropertyId) && Quorin::CallingApp::m_IsSafeName(strExtension) &&
            !strPropertyId.IsEmpty()) {
            FileSystem::m_WriteTextFile(
                FileSystem::m_JoinPath(strFolder, strPropertyId + L"." + strExtension + L"-uploaded"), CString(L"ok"),
                true);
        } else {
            LogUpload(L"no upload marker for a file whose property id is not plain.");
        }
        CUploadJob* pJob = pRequest ? pRequest->m_GetUploadJob() : nullptr;
        // Only the job's own file supplies the ids for the reply; an upload for another property
        // must not overwrite them.
        if (pJob && pJob->m_strID == strPropertyId) {
            pJob->m_strQuorinID = strPlanId;
            pJob->m_strRequestID = strRequestId;
        }
    }
    FileSystem::m_DeleteFile(strPath);
    // A repeated report of this file no longer matches and is refused. The name is cleared before
    // the next hand-over, since the next report is compared with the same member.
    m_strLastSaved.Empty();
    if (m_UploadNextOfflineFile())
        return;
    // Fetched again because the call above may have replied for a failed job, which ends the
    // request the old pointer named.
    pRequest = pApp->m_GetCallingApp();
    CUploadJob* pJob = pRequest ? pRequest->m_GetUploadJob() : nullptr;
    if (pJob == nullptr) {
        m_CallPage0(CString(L"finishedUploadingOfflineFiles"));
        return;
    }
    CString strStatus = pJob->m_strStatus;
    const CString strMarker = m_UploadMarkerPath(pJob->m_strID);
    // The marker outweighs the stored status. It is deleted once read, so that it cannot confirm a
    // later job with the same id.
    if (!strMarker.IsEmpty() && FileSystem::m_FileExists(strMarker)) {
        FileSystem::m_DeleteFile(strMarker);
        strStatus = CUploadJob::kUploaded;
    }
    // A job still marked as attempting, with no marker to prove the upload, is reported as failed.
    if (strStatus.IsEmpty() || strStatus == CUploadJob::kAttemptingUpload)
        strStatus = CUploadJob::kFailed;
    const CString strId = pJob->m_strID;
    const CString strQuorinId = pJob->m_strQuorinID;
    const CString strRequest = pJob->m_strRequestID;
    m_ReplyUpload(strId, strQuorinId, strRequest, strStatus);
}

// ---- the other upload commands ----

void CZORBrowserBase::m_OnOfflineUploadFailed()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    CUploadJob* pJob = pApp && pApp->m_GetCallingApp() ? pApp->m_GetCallingApp()->m_GetUploadJob() : nullptr;
    if (pJob == nullptr)
        return;
    pJob->m_bFailed = true;
    pJob->m_strStatus = CUploadJob::kFailed;
    m_UploadNextOfflineFile();
}

void CZORBrowserBase::m_OnCheckOfflineFiles()
{
    m_UploadNextOfflineFile();
}

void CZORBrowserBase::m_OnUploadToCurrent()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    CUploadJob* pJob = pApp && pApp->m_GetCallingApp() ? pApp->m_GetCallingApp()->m_GetUploadJob() : nullptr;
    if (pJob)
        pJob->m_bUploadToCurrent = true;
    m_UploadNextOfflineFile();
}

void CZORBrowserBase::m_OnCancelUpload()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    CUploadJob* pJob = pApp && pApp->m_GetCallingApp() ? pApp->m_GetCallingApp()->m_GetUploadJob() : nullptr;
    if (pJob == nullptr)
        return;
    const CString strId = pJob->m_strID;
    // The reply carries the job's id only. The file is not deleted, so it stays in the offline
    // folder.
    m_ReplyUpload(strId, CString(), CString(), CString(CUploadJob::kCancelledByUser));
}

void CZORBrowserBase::m_OnExtAppUpload()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // Uploading needs a connection; while working offline the application's dialog action is
    // posted instead.
    if (!pApp->m_IsWorkingOffline())
        m_UploadNextOfflineFile();
    else
        pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_StartDialogAction(); });
}

void CZORBrowserBase::m_OnExtAppEdit()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp && pApp->m_GetCallingApp())
        m_CallPage1(CString(L"extappEditNow"), pApp->m_GetCallingApp()->m_GetQuorinID());
}
