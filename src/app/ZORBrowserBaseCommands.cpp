// The bridge, part: the page-command dispatcher and the handlers of the
// commands that open, end and leave the plan view.

#include "app/ZORBrowserBase.h"

#include "app/WebBridgeCommand.h"
#include "app/WebBridgeScript.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Text.h"

#include <cctype>
#include <stdexcept>

namespace {

// The command the page sends to switch to itself: never acknowledged.
const wchar_t* const kUnacknowledged = L"debugswitchtobrowser";

} // namespace

// Prepares the application, runs the handler and acknowledges the command. The return value is
// empty on every path; the page hears back only through the functions called on it, such as
// appCommandDone.
CString CZORBrowserBase::m_OnPageCommand(const CString& strCommand)
{
    if (m_isAboutToQuit)
        return CString();
    // Tested before parsing, so an oversized command costs no more than the copy of its first
    // bytes. m_TakeNavigation applies the same limit to an address before decoding it.
    if (strCommand.imp.size() > WebBridgeCommand::kMaxAddressBytes) {
        m_RefusePageCommand(CString(strCommand.imp.substr(0, WebBridgeCommand::kShownBytes)));
        return CString();
    }
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return CString();
    pApp->m_EnsureInstance();
    // Settings are loaded before the start screen and the handler, since handlers read and write
    // stored values.
    if (!pApp->m_AreSettingsLoaded())
        pApp->m_LoadSettings();
    CZORData_Edit* pData = pApp->m_GetData();
    // The start screen is shown before the handler runs, so a command that opens a plan or changes
    // the view has the last word.
    if (pData == nullptr || !pData->m_IsDocumentOpen())
        pApp->m_ShowStart();
    const std::unique_ptr<WebBridgeCommand> pCommand = m_ParseCommand(strCommand);
    // The handler gets references into this object, so pCommand has to live until m_RunHandler has
    // returned.
    const WebBridgeCommand& command = *pCommand;
    m_RunHandler(command.m_strWord, command.m_strArguments, command.m_Query, *command.m_pJson);
    // The handler's result is not looked at: a word without a handler is acknowledged too. The
    // acknowledgement carries the whole command text.
    if (command.m_strWord != kUnacknowledged)
        m_CallPage1(CString(L"appCommandDone"), strCommand);
    pApp->m_Update();
    return CString();
}

void CZORBrowserBase::m_RefusePageCommand(const CString& strShownStart)
{
    // m_TakeNavigation calls this directly, past the same test in m_OnPageCommand, so it is
    // repeated here.
    if (m_isAboutToQuit)
        return;
    // Said without the page's own words: they are outside text.
    CZORBaseApp::m_LogError(CString(L"Web page:\r\nrefused a command longer than 256 KiB."));
    m_CallPage1(CString(L"appCommandDone"), strShownStart);
}

CString CZORBrowserBase::m_DecodeCommandAddress(const std::string& strAddress)
{
    return WebBridgeCommand::m_FromAddress(strAddress);
}

std::unique_ptr<WebBridgeCommand> CZORBrowserBase::m_ParseCommand(const CString& strCommand)
{
    return std::make_unique<WebBridgeCommand>(strCommand);
}

// Picks the handler by the command's first word. Words are compared exactly, except openurl and
// openie, which ignore case. A handler takes its data as the raw arguments, the query values or
// the JSON node, whichever its command uses; an unknown word runs nothing and gives false.
bool CZORBrowserBase::m_RunHandler(const CString& strWord, const CString& strArguments,
                                   const std::map<CString, CString>& query, const CJsonNode& json)
{
    // A missing key reads as empty, so a StartEdit without "epc" or "cpy" means false for that
    // option.
    const auto fnGet = [&query](const wchar_t* pKey) {
        const auto it = query.find(CString(pKey));
        return it == query.end() ? CString() : it->second;
    };
    if (strWord == L"StartEdit")
        m_StartEdit(m_GetElementHtml(CString(L"zordata")), fnGet(L"wuvo"), fnGet(L"epc") == L"1",
                    fnGet(L"cpy") == L"1");
    else if (strWord == L"FinishSucceeded")
        m_OnFinishSucceeded();
    else if (strWord == L"FinishFailed")
        m_OnFinishFailed();
    else if (strWord == L"OfflineUploadFailed")
        m_OnOfflineUploadFailed();
    else if (strWord == L"offline2online")
        m_OnOffline2Online(strArguments);
    else if (strWord == L"setAccountInfo")
        m_OnSetAccountInfo(json);
    else if (strWord == L"ExtAppUpload")
        m_OnExtAppUpload();
    else if (strWord == L"ExtAppEdit")
        m_OnExtAppEdit();
    else if (strWord == L"CheckOfflineFiles")
        m_OnCheckOfflineFiles();
    else if (strWord == L"UploadToCurrent")
        m_OnUploadToCurrent();
    else if (strWord == L"CancelUpload")
        m_OnCancelUpload();
    else if (strWord == L"setNLID")
        m_OnSetNLID(strArguments);
    else if (strWord == L"LoginNow")
        m_OnLoginNow(json);
    else if (strWord == L"getLastLogin")
        m_OnGetLastLogin();
    else if (strWord == L"NewAccount")
        m_OnNewAccount(json);
    else if (strWord == L"clearErrorLog")
        m_OnClearErrorLog();
    else if (strWord == L"getDirectory")
        m_OnGetDirectory();
    else if (strWord == L"getTextFile")
        m_OnGetTextFile(strArguments);
    else if (strWord == L"getOtherFile")
        m_OnGetOtherFile(strArguments);
    else if (strWord == L"openstart") {
        m_ShowEditorView();
        m_LoadStartPage(CString());
    } else if (strWord == L"listplans")
        m_OnListPlans();
    else if (strWord == L"showstart")
        m_ShowStartScreen();
    else if (strWord == L"logout")
        m_OnLogout();
    else if (strWord == L"login")
        m_OnLogin();
    else if (strWord.CompareNoCase(CString(L"openurl")) == 0)
        m_OpenURL(strArguments);
    else if (strWord.CompareNoCase(CString(L"openie")) == 0)
        m_OpenIE(strArguments);
    else if (strWord == L"dd_finish")
        m_OnDDFinish(strArguments);
    else if (strWord == L"getappinfo")
        m_OnGetAppInfo();
    else if (strWord == L"calledByExternalApp")
        m_OnCalledByExternalApp(strArguments);
    else
        return false;
    return true;
}

void CZORBrowserBase::m_StartEdit(const CString& strText, const CString& strWebId, bool bEPC, bool bCopy)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // The setting is saved only when it changes, so opening plans of the same kind one after
    // another does not rewrite the file.
    if (bEPC != pApp->m_IsEPCEnabled()) {
        pApp->m_SetEPCEnabled(bEPC);
        pApp->m_SetStoredValue(CString(L"AllowEPC"), CString(bEPC ? L"1" : L"0"));
        pApp->m_SaveStoredValues();
    }
    pApp->m_EnsureInstance();
    m_ShowEditorView();
    // A new plan view: no calling application's file is its own yet.
    m_strWrittenOffline.Empty();
    CZORData_Edit* pData = pApp->m_GetData();
    if (pData == nullptr)
        return;
    // The document has its own EPC mode. It is set on each start, even when the application's
    // setting already matched, and before the open is asked for.
    pData->m_SetEPCMode(bEPC);
    // The open runs as a posted action and gives the plan it reads the id.
    // An id reaches the names of the plan's files: only the web-id form is
    // taken.
    pData->m_OpenDocument(strText, bCopy, false, AutoSaveFiles::m_TakesWebId(strWebId, bCopy) ? strWebId : CString());
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RedrawAll();
}

void CZORBrowserBase::m_OnFinishSucceeded()
{
    m_BackToWebView();
    // Posted rather than called, so the edit is not ended while the command that asked for it is
    // still running.
    if (CZORBaseApp_Edit* pApp = m_GetApp())
        pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_OnCancelEdit(true); });
}

void CZORBrowserBase::m_OnListPlans()
{
    // The list of plans belongs to the page, so offline the command does nothing and the plan view
    // stays.
    if (m_IsWorkingOffline())
        return;
    m_CallPage0(CString(L"onClickOpen"));
    m_BackToWebView();
}

void CZORBrowserBase::m_ShowStartScreen()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // The start screen ends a calling application's upload.
    if (pApp->m_GetCallingApp())
        pApp->m_GetCallingApp()->m_DropUploadJob();
    pApp->m_EnsureInstance();
    // Only the upload job was dropped above; the calling application's object stays.
    // m_SaveAndFinish relies on that, as it comes through here before it sends its reply.
    pApp->m_ShowStart();
    m_ShowZORView();
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RedrawAll();
}

void CZORBrowserBase::m_OnDDFinish(const CString& strWebId)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // The given id stands in as the initial identifier only during the m_LoadStartPage call. The
    // old value must be put back on every way out, or the account's identifier would be lost to
    // the plan's.
    const CString strKept = pApp->m_GetInitialWUVO();
    pApp->m_SetInitialWUVO(strWebId);
    m_ShowEditorView();
    m_LoadStartPage(CString(L"&SwitchToPlan=1"));
    pApp->m_SetInitialWUVO(strKept);
}

void CZORBrowserBase::m_OnCalledByExternalApp(const CString& strRequest)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr || pApp->m_GetCallingApp() == nullptr)
        return;
    // The request's names reach file names and a caller's scheme: the
    // checks of a request from a "quorin:" address hold here too.
    Quorin::CallingApp request;
    // Parsed into a local object first, so a request refused below never touches the one the
    // application holds.
    request.m_ParseRequest(strRequest);
    if (!pApp->m_CheckCallingAppRequest(request, strRequest, L"Web page:\r\n"))
        return;
    // A caller still waiting keeps its request: replaced silently, it would
    // never hear a reply.
    if (pApp->m_RefuseWhileACallerWaits(request)) {
        CZORBaseApp::m_LogError(
            CString(L"Web page:\r\nrefused a calling application's request while another caller waits."));
        return;
    }
    // Parsed a second time, now into the application's own object, since both checks have passed.
    // The verb run below is read from there.
    pApp->m_ParseCallingAppRequest(strRequest);
    pApp->m_EnsureInstance();
    m_ShowEditorView();
    pApp->m_RunCallingAppRequest(pApp->m_GetCallingApp()->m_GetVerb());
}

// ---- navigations ----

bool CZORBrowserBase::m_IsWebAddressWithHost(const CString& strAddress)
{
    CString strRest;
    if (Text::m_StartsWithNoCase(strAddress, CString(L"http://")))
        strRest = strAddress.Mid(7);
    else if (Text::m_StartsWithNoCase(strAddress, CString(L"https://")))
        strRest = strAddress.Mid(8);
    else
        return false;
    // The host is what stands before the first slash, with its port: "host:80/a" gives "host:80".
    const CString strHost = Text::m_SplitAtFirst(strRest, CString(L"/")).first;
    // A leading colon is a port without a host. With "@" the text before it would be a user name
    // and the real host would follow, so the address could look like one host and open another.
    if (strHost.IsEmpty() || strHost[0] == L':' || strHost.Find(L'@') >= 0)
        return false;
    // The first test refuses spaces and control characters. Browsers read a backslash in a web
    // address as a slash, so the host would end elsewhere than where it was cut here.
    for (int i = 0; i < strHost.GetLength(); ++i)
        if (strHost[static_cast<size_t>(i)] <= L' ' || strHost[static_cast<size_t>(i)] == L'\\')
            return false;
    return true;
}

// True means the address was dealt with here and is not a page to load, even when it was refused
// or opened nothing. False leaves the navigation to the caller.
bool CZORBrowserBase::m_TakeNavigation(const std::string& strAddress, const CString& strShownAddress,
                                       bool bExamined)
{
    if (!bExamined)
        return false;
    const auto fnHasScheme = [&strAddress](const char* pScheme) {
        const std::string strScheme = pScheme;
        if (strAddress.size() < strScheme.size())
            return false;
        // Only the address is lowered, so the scheme must be passed in lower case. The cast is
        // needed because std::tolower is undefined for a negative char.
        for (size_t i = 0; i < strScheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(strAddress[i])) != strScheme[i])
                return false;
        return true;
    };
    // Judged by the address of the page shown, not by the address asked for: it decides who may
    // send commands or open links.
    const bool bFromService = m_IsServiceOrigin(strShownAddress);
    if (WebBridgeCommand::m_IsCommandAddress(strAddress)) {
        if (bFromService && strAddress.size() > WebBridgeCommand::kMaxAddressBytes)
            m_RefusePageCommand(WebBridgeCommand::m_ShownStart(strAddress));
        else if (bFromService)
            m_ReceivePageCommand(m_DecodeCommandAddress(strAddress));
        else
            // Said without the page's own words: they are outside text.
            CZORBaseApp::m_LogError(CString(L"Web page:\r\nrefused a command from a page that is not the service's."));
        return true;
    }
    size_t nSchemeLength = 0;
    // Only the word is cut off and "http" is put in its place: "browser:" becomes "http:" and
    // "browsers:" becomes "https:". For "ie:" two characters are cut, so the colon stays.
    if (fnHasScheme("browser"))
        nSchemeLength = 7;
    else if (fnHasScheme("ie:"))
        nSchemeLength = 2;
    else
        return false;
    CString strLink;
    try {
        strLink = CString(L"http") + Text::m_FromUtf8(strAddress.substr(nSchemeLength));
    } catch (const std::range_error&) {
        // Text that is not valid UTF-8 opens nothing, yet the navigation still counts as taken.
        return true;
    }
    // A link from a page that is not the service's is taken but not opened.
    if (bFromService && m_IsWebAddressWithHost(strLink))
        m_OpenURL(strLink);
    return true;
}
