// The application, part: requests of calling survey applications and the
// replies to them. A request arrives as a "quorin:" address; its texts are
// untrusted (its names reach file names and the caller's own scheme), so an
// address that is not plain UTF-8, too long or holds unsafe names is
// refused, and so is a request naming a reply scheme other than its
// caller's own. Every request is answered once; the reply leaves only for a
// caller on the accepted list, as an address of the caller's own scheme.

#include "app/ZORBaseAppEdit.h"

#include "documents/AutoSaveFiles.h"

#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <ctime>

namespace {

const wchar_t* const kAcceptedSection = L"Settings";
const wchar_t* const kAcceptedKey = L"CallingApps";
// The survey applications this program works with.
const wchar_t* const kDefaultAcceptedApps = L"etech;appraisal";

// The scheme suffix each caller takes its replies on; a caller not named
// here takes them on the scheme of its own name.
struct ReplyScheme {
    const wchar_t* pszAppName;
    const wchar_t* pszSuffix;
};
const ReplyScheme kReplySchemes[] = {
    {L"etech", L""},
    {L"appraisal", L""},
};

void LogRefused(const CString& strReason)
{
    CZORBaseApp::m_LogError(CString(L"Calling application:\r\n") + strReason);
}

// An outside text as the log shows it: its start only, on one line, so that
// it cannot fill the log or forge entries in it.
CString OneLine(const CString& strText)
{
    const size_t kShown = 200;
    std::wstring text = strText.imp.substr(0, kShown);
    for (wchar_t& c : text)
        if (c < L' ' || c == 0x7F)
            c = L' ';
    return CString(text) + (strText.imp.size() > kShown ? L"..." : L"");
}

} // namespace

// ---- receiving ----

CString CZORBaseApp_Edit::m_TakeCallingAppAddress(const std::string& strAddress)
{
    CString strRequest;
    CString strError;
    if (!Quorin::CallingApp::m_DecodeAddress(strAddress, strRequest, strError)) {
        LogRefused(CString(L"refused a request: ") + strError);
        return CString();
    }
    Quorin::CallingApp request;
    request.m_ParseRequest(strRequest);
    if (!m_CheckCallingAppRequest(request, strRequest, L"Calling application:\r\n"))
        return CString();
    if (m_RefuseWhileACallerWaits(request))
        return CString();
    return strRequest;
}

bool CZORBaseApp_Edit::m_CheckCallingAppRequest(const Quorin::CallingApp& request, const CString& strRequest,
                                                const wchar_t* pFrom)
{
    const CString strKey = request.m_GetVerb() + L"-result";
    const CString strAppName = request.m_GetAppName();
    const auto fnFailed = [&] {
        if (m_IsAcceptedCallingApp(strAppName))
            m_SendToCallingApp(strAppName, m_GetReplySchemeSuffix(strAppName), strKey,
                               Quorin::CallingApp::m_MakeReply(request.m_GetPropertyID(), L"Failed", L"", L""));
    };
    if (!request.m_HasSafeNames()) {
        CZORBaseApp::m_LogError(CString(pFrom) + L"refused a request whose names are not plain names: " +
                                OneLine(strRequest));
        fnFailed();
        return false;
    }
    if (request.m_GetVerb().IsEmpty()) {
        CZORBaseApp::m_LogError(CString(pFrom) + L"refused a request without a verb: " + OneLine(strRequest));
        return false;
    }
    if (request.m_GetCallingScheme() != m_GetReplySchemeSuffix(strAppName)) {
        CZORBaseApp::m_LogError(CString(pFrom) + L"refused a request naming a reply scheme not its caller's own: " +
                                OneLine(strRequest));
        fnFailed();
        return false;
    }
    return true;
}

CString CZORBaseApp_Edit::m_GetReplySchemeSuffix(const CString& strAppName)
{
    for (const ReplyScheme& scheme : kReplySchemes)
        if (strAppName == scheme.pszAppName)
            return CString(scheme.pszSuffix);
    return CString();
}

bool CZORBaseApp_Edit::m_RefuseWhileACallerWaits(const Quorin::CallingApp& request)
{
    if (m_pCallingApp->m_GetVerb().IsEmpty())
        return false;
    // Another caller still waits for its reply: that request stays, and
    // the new one's caller hears why it is not served.
    m_SendToCallingApp(
        request.m_GetAppName(), request.m_GetCallingScheme(), request.m_GetVerb() + L"-result",
        Quorin::CallingApp::m_MakeReply(request.m_GetPropertyID(), L"Failed-AnotherPlanIsOpen", L"", L""));
    return true;
}

bool CZORBaseApp_Edit::m_ReceiveCallingAppAddress(const std::string& strAddress)
{
    const CString strRequest = m_TakeCallingAppAddress(strAddress);
    if (strRequest.IsEmpty())
        return false;
    m_ParseCallingAppRequest(strRequest);
    m_EnsureInstance();
    m_RunCallingAppRequest(m_pCallingApp->m_GetVerb());
    return true;
}

void CZORBaseApp_Edit::m_ParseCallingAppRequest(const CString& strRequest)
{
    m_pCallingApp->m_ParseRequest(strRequest);
    if (strRequest.Find(L'?') < 0)
        return;
    const CString& strVerb = m_pCallingApp->m_GetVerb();
    if (strVerb != L"new" && strVerb != L"open")
        return;
    m_SetEPCEnabled(m_GetStoredValue(CString(L"AllowEPC")) == L"1" ||
                    m_IsEPCCaller(m_pCallingApp->m_GetAppName()));
    if (CZORData_Edit* pData = m_GetData())
        pData->m_SetPendingText(Text::m_SplitAtFirst(strRequest, CString(L"?")).second);
}

bool CZORBaseApp_Edit::m_IsEPCCaller(const CString& strAppName)
{
    // Further survey applications that switch the mode on are deployment
    // values; this build has none.
    return strAppName == L"etech" || strAppName == L"appraisal";
}

// ---- the handlers ----

bool CZORBaseApp_Edit::m_HasUnsavedPlan()
{
    CZORData_Edit* pData = m_GetData();
    return pData != nullptr && pData->m_IsDocumentOpen() && pData->m_IsModified();
}

void CZORBaseApp_Edit::m_StartPlanForRequest()
{
    // The plan view starts afresh for the request: the current plan ends
    // and old backups go. A left-over autosave file is only marked as
    // recovered (the request asks for another plan); the request it may
    // have kept must not replace the one being served, so no caller is
    // handed to the lookup. The empty plan text then follows the verb.
    m_EndPlanSession();
    const CString strFolder = m_GetDataFolder();
    const std::time_t now = std::time(nullptr);
    AutoSaveFiles::m_PruneOldBackups(strFolder, now);
    AutoSaveFiles::m_FindAutoSaveToRecover(strFolder, now, nullptr, nullptr);
    m_OpenPlan(CString(), CString(), m_IsEPCEnabled(), false, false);
}

void CZORBaseApp_Edit::m_RunCallingAppRequest(const CString& strVerb)
{
    if (strVerb == L"new")
        m_RunNewRequest();
    else if (strVerb == L"upload")
        m_RunUploadRequest();
    else
        m_RunOpenRequest();
}

void CZORBaseApp_Edit::m_RunNewRequest()
{
    const CString strRequest = m_pCallingApp->m_GetRequestText();
    const CString strPropertyId = Text::m_GetTagValue(strRequest, CString(L"propertyid"));
    CZORData_Edit* pData = m_GetData();
    if (pData == nullptr)
        return;
    if (!m_HasUnsavedPlan() && !strPropertyId.IsEmpty()) {
        // A plan of the property kept offline is taken up again; clearing
        // its path keeps finishing the plan from deleting that file.
        const CString strPrefix = strPropertyId + L" -- ";
        for (const FileSystemEntry& entry : FileSystem::m_ListEntries(m_GetOfflineFolder(), CString(L"*.*"))) {
            if (entry.m_bIsFolder || !Text::m_StartsWith(entry.m_strName, strPrefix))
                continue;
            pData->m_OpenOfflinePlan(entry.m_strName);
            pData->m_SetOfflinePath(CString());
            break;
        }
    }
    if (!pData->m_IsDocumentOpen()) {
        m_StartPlanForRequest();
        return;
    }
    if (pData->m_GetPropertyId() == strPropertyId || !pData->m_IsModified()) {
        pData->m_ApplyRequestAddress(strRequest);
        return;
    }
    // Another property over unsaved changes: the user chooses between
    // this plan and the request's in the plan view's query dialog; the
    // request waits for the answer.
    if (CZORInterface* pInterface = m_GetInterface())
        pInterface->m_ShowAppNewQueryExistingPlan();
}

void CZORBaseApp_Edit::m_AnswerAppNewQuery(const CString& strAnswer)
{
    CZORData_Edit* pData = m_GetData();
    if (strAnswer == L"Abandon") {
        m_PostAction(WeakHandle(this), [this] { m_SendCancelled(); });
    } else if (strAnswer == L"UseAsNew") {
        // The open plan's autosave files are archived by the plan view's
        // session once it keeps them.
        if (pData != nullptr)
            pData->m_ApplyEditRequest(m_pCallingApp->m_GetRequestText());
    } else if (strAnswer == L"Return") {
        // The handler finds no open plan and starts the plan view itself.
        m_EndPlanSession();
        m_RunCallingAppRequest(m_pCallingApp->m_GetVerb());
    }
}

void CZORBaseApp_Edit::m_RunUploadRequest()
{
    const CString strUploadId = m_pCallingApp->m_GetUploadID();
    const CString strQuestion = CString(L"\"") + m_pCallingApp->m_GetAppName() + L"\" asks to upload the plan \"" +
                                strUploadId + L"\". Upload it?";
    if (m_MessageBox(strQuestion, 4, nullptr, nullptr) != 1) {
        m_SendCallingAppReply(CString(L"upload-result"), strUploadId, CString(), CString(), CString(L"CancelledByUser"));
        return;
    }
    if (m_FindOfflineFile(strUploadId).IsEmpty()) {
        m_SendCallingAppReply(CString(L"upload-result"), strUploadId, CString(), CString(), CString(L"IDNotFound"));
        return;
    }
    if (m_HasUnsavedPlan()) {
        m_SendCallingAppReply(CString(L"upload-result"), strUploadId, CString(), CString(),
                              CString(L"Failed-AnotherPlanIsOpen"));
        return;
    }
    m_StartPlanForRequest();
    m_PostAction(WeakHandle(this), [this] { m_BrowserCommand(CString(L"ExtAppUpload")); });
}

void CZORBaseApp_Edit::m_RunOpenRequest()
{
    const CString strRequest = m_pCallingApp->m_GetRequestText();
    const CString strPropertyId = Text::m_GetTagValue(strRequest, CString(L"propertyid"));
    if (!m_HasUnsavedPlan()) {
        m_StartPlanForRequest();
        return;
    }
    CZORData_Edit* pData = m_GetData();
    if (pData->m_GetPropertyId() == strPropertyId)
        pData->m_ApplyRequestAddress(strRequest);
    else
        m_SendCallingAppReply(CString(L"open-result"), strPropertyId, CString(), CString(),
                              CString(L"Failed-AnotherPlanIsOpen"));
}

CString CZORBaseApp_Edit::m_FindOfflineFile(const CString& strId)
{
    const CString strAppName = m_pCallingApp->m_GetAppName();
    // The name joins a file pattern: only a plain one is looked for.
    if (strAppName.IsEmpty() || !Quorin::CallingApp::m_IsSafeName(strAppName) ||
        !Quorin::CallingApp::m_IsSafeName(strId))
        return CString();
    for (const CString& strName : FileSystem::m_ListFiles(m_GetOfflineFolder(), CString(L"*.") + strAppName))
        if (Text::m_StartsWith(strName, strId) && strName != L"." && strName != L"..")
            return strName;
    return CString();
}

// ---- replies ----

void CZORBaseApp_Edit::m_SendCallingAppReply(const CString& strKey, const CString& strYourId,
                                             const CString& strQuorinId, const CString& strRequestId,
                                             const CString& strResult)
{
    m_SendToCallingAppScheme(m_pCallingApp->m_GetAppName(), m_pCallingApp->m_GetCallingScheme(), strKey,
                             Quorin::CallingApp::m_MakeReply(strYourId, strResult, strQuorinId, strRequestId));
}

void CZORBaseApp_Edit::m_SendCancelled()
{
    m_SendToCallingAppScheme(m_pCallingApp->m_GetAppName(), m_pCallingApp->m_GetCallingScheme(),
                             m_pCallingApp->m_GetVerb() + L"-result",
                             Quorin::CallingApp::m_MakeReply(m_pCallingApp->m_GetPropertyID(), L"Cancelled", L"", L""));
}

void CZORBaseApp_Edit::m_SendToCallingAppScheme(const CString& strAppName, const CString& strSuffix,
                                                const CString& strKey, const CString& strValue)
{
    // Copies: the request ends below, and the caller's texts may be its own.
    const CString strName = strAppName;
    const CString strScheme = strSuffix;
    m_PrepareCallingAppReply(strScheme.IsEmpty() ? strName : strName + L"-" + strScheme, strKey, strValue);
    m_SendToCallingApp(strName, strScheme, strKey, strValue);
    m_pCallingApp->m_Clear();
}

void CZORBaseApp_Edit::m_SendToCallingApp(const CString& strApp, const CString& strSchemeSuffix,
                                          const CString& strKey, const CString& strValue)
{
    const CString strAbout = OneLine(strApp) + L"\" (" + OneLine(strKey) + L")";
    if (!m_IsAcceptedCallingApp(strApp)) {
        LogRefused(CString(L"no reply to a caller that is not accepted: \"") + strAbout);
        return;
    }
    if (strSchemeSuffix != m_GetReplySchemeSuffix(strApp)) {
        LogRefused(CString(L"no reply on a scheme that is not the caller's own: suffix \"") + OneLine(strSchemeSuffix) +
                   L"\" for \"" + strAbout);
        return;
    }
    const CString strAddress = Quorin::CallingApp::m_MakeReplyAddress(strApp, strSchemeSuffix, strKey, strValue);
    if (strAddress.IsEmpty()) {
        LogRefused(CString(L"no reply: no valid scheme with the suffix \"") + OneLine(strSchemeSuffix) +
                   L"\" for \"" + strAbout);
        return;
    }
    if (!m_OpenCallingAppURL(strAddress))
        LogRefused(CString(L"no handler took the reply to \"") + strAbout);
}

std::vector<CString> CZORBaseApp_Edit::m_GetAcceptedCallingApps()
{
    const CString strList = m_GetSettingString(kAcceptedSection, kAcceptedKey, kDefaultAcceptedApps);
    std::vector<CString> names;
    size_t nStart = 0;
    const std::wstring& text = strList.imp;
    while (nStart <= text.size()) {
        size_t nEnd = text.find(L';', nStart);
        if (nEnd == std::wstring::npos)
            nEnd = text.size();
        CString strName(text.substr(nStart, nEnd - nStart));
        strName.TrimLeftSpaces();
        strName.TrimRight();
        if (!strName.IsEmpty())
            names.push_back(strName);
        nStart = nEnd + 1;
    }
    return names;
}

bool CZORBaseApp_Edit::m_IsAcceptedCallingApp(const CString& strAppName)
{
    if (strAppName.IsEmpty())
        return false;
    for (const CString& strAccepted : m_GetAcceptedCallingApps())
        if (strAccepted == strAppName)
            return true;
    return false;
}
