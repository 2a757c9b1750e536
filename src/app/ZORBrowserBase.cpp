// The bridge's state, its start, the start page and the calls into the page.

#include "app/ZORBrowserBase.h"

#include "app/WebBridgeScript.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "foundation/VersionText.h"

namespace {

// Decides whether the program starts from the web service's page or offline, and carries calls
// into that page. m_Start goes one of three ways: the start page, the editor for work left in
// autosaves, or the offline start state. The page's address is built from m_GetServiceHost through
// m_GetServiceOrigin to m_GetStartPageAddress, and an empty result at one step makes the next one
// empty. m_OnPageLoaded later sets the online or offline state, which the m_CallPage methods check
// before sending a script.
const wchar_t* const kHostSection = L"Settings";
const wchar_t* const kHostKey = L"ServiceHost";
// The local host serves the tests' stand-in pages over plain http.
const wchar_t* const kLocalHost = L"127.0.0.1";

// Plain ranges keep the test independent of the locale and refuse letters outside ASCII.
bool IsHostCharacter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'.' ||
           c == L'-';
}

// "host" or "host:port": the host's name can only name a host, so the
// addresses built from it cannot point anywhere else.
bool IsHostForm(const CString& strHost)
{
    // The split is at the first colon, so "web:80:81" leaves "80:81" as the port, which is not a
    // decimal number.
    const auto [strName, strPort] = Text::m_SplitAtFirst(strHost, CString(L":"));
    if (strName.IsEmpty() || strName[0] == L'.' || strName[0] == L'-')
        return false;
    for (int i = 0; i < strName.GetLength(); ++i)
        if (!IsHostCharacter(strName[static_cast<size_t>(i)]))
            return false;
    // Asked of the whole text, because an empty port alone does not tell "web", which is accepted
    // here, from "web:", which is refused below.
    if (strHost.Find(L':') < 0)
        return true;
    return !strPort.IsEmpty() && strPort.GetLength() <= 5 && Text::m_IsDecimal(strPort);
}

} // namespace

// Cuts the text at the first " (": "7.6.1 (123)" becomes "7.6.1", and a text without that mark is
// returned whole.
CString CZORBrowserBase::m_GetAppVersion()
{
    const CString strVersion = VersionText::VersionWithBuild();
    const int nAt = strVersion.Find(CString(L" ("));
    return nAt < 0 ? strVersion : strVersion.Mid(0, static_cast<size_t>(nAt));
}

CZORBrowserBase::~CZORBrowserBase() = default;

// A missing application counts as offline, so the m_CallPage methods then send nothing.
bool CZORBrowserBase::m_IsWorkingOffline()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    return pApp == nullptr || pApp->m_IsWorkingOffline();
}

void CZORBrowserBase::m_EnsureAppInstance()
{
    if (CZORBaseApp_Edit* pApp = m_GetApp())
        pApp->m_EnsureInstance();
}

CZORData_Edit* CZORBrowserBase::m_GetData()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    return pApp ? pApp->m_GetData() : nullptr;
}

// ---- start ----

void CZORBrowserBase::m_Start(bool bIgnoreUpdates, const CString& /*strUnused*/, bool bOpenAsAgent)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // Loading again would lay the file's values over those changed in memory since.
    if (!pApp->m_AreSettingsLoaded())
        pApp->m_LoadSettings();
    m_bIgnoreUpdates = bIgnoreUpdates ? 1 : 0;
    m_bOpenWUVOAsAgent = bOpenAsAgent ? 1 : 0;
    if (pApp->m_GetUserID() == L"undefined") {
        // The stored values fill in only while the id still reads "undefined"; an id set before
        // the start is kept.
        pApp->m_SetUserID(pApp->m_GetStoredValue(CString(L"ID")));
        pApp->m_SetInitialWUVO(pApp->m_GetStoredValue(CString(L"InitialWUVO")));
    }
    const CString strCaller = pApp->m_GetCallingApp() ? pApp->m_GetCallingApp()->m_GetAppName() : CString();
    // Must be settled before the branches below, since the autosave branch passes the result on to
    // the editor.
    pApp->m_SetEPCEnabled(pApp->m_GetStoredValue(CString(L"AllowEPC")) == L"1" ||
                          CZORBaseApp_Edit::m_IsEPCCaller(strCaller));
    // Built here only to learn whether a service is set; m_LoadStartPage builds the address again
    // for itself.
    if (!m_GetStartPageAddress(CString()).IsEmpty()) {
        m_LoadStartPage(CString());
        return;
    }
    // No service: the program starts offline, as when the user chose to.
    // Work left by a run that never ended its plan (killed, a power cut)
    // comes back first: the plan session opens the last step's autosave.
    if (!FileSystem::m_ListFiles(pApp->m_GetDataFolder(), CString(L"*.autosave")).empty()) {
        m_StartEditor(CString(), CString(), pApp->m_IsEPCEnabled(), 0, 0);
        return;
    }
    pApp->m_SetStartDialogFlag(true);
    m_StartOffline();
}

// Takes the place of a page load: it sets the start state and the ready flag as m_OnPageLoaded
// does, but empties the address, so m_GetURL does not go on naming an earlier page.
void CZORBrowserBase::m_StartOffline()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    m_strURL.Empty();
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = pApp->m_CreateTextMeasurer();
    pApp->m_SetStartState(false, pMeasurer.get());
    m_bIsReady = true;
}

void CZORBrowserBase::m_StartEditor(const CString& strText, const CString& strWebId, bool bEPC, int nCopy,
                                    int nIdFlag)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    pApp->m_EnsureInstance();
    m_ShowEditorView();
    // Forgets the offline file of the plan before, so that the new session does not take it for
    // one it created itself.
    m_strWrittenOffline.Empty();
    pApp->m_StartPlanSession(strText, strWebId, bEPC, nCopy != 0, nIdFlag != 0);
}

// ---- the web service ----

CString CZORBrowserBase::m_GetServiceHost()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return CString();
    // Lower case, as the web view writes the host of the addresses it shows.
    CString strHost = pApp->m_GetSettingString(CString(kHostSection), CString(kHostKey), CString());
    strHost.MakeLower();
    if (strHost.IsEmpty())
        return CString();
    // An unset host returns silently above, while a malformed one is logged: both come back empty,
    // and callers could not tell them apart.
    if (!IsHostForm(strHost)) {
        CZORBaseApp::m_LogError(CString(L"The service host setting is not a host name; nothing is loaded."));
        return CString();
    }
    return strHost;
}

CString CZORBrowserBase::m_GetServiceOrigin()
{
    const CString strHost = m_GetServiceHost();
    if (strHost.IsEmpty())
        return CString();
    const bool bLocal = Text::m_SplitAtFirst(strHost, CString(L":")).first == kLocalHost;
    return CString(bLocal ? L"http://" : L"https://") + strHost;
}

bool CZORBrowserBase::m_IsServiceOrigin(const CString& strAddress)
{
    const CString strOrigin = m_GetServiceOrigin();
    // The slash ends the host part: without it, the host "web" would also match pages of
    // "web.other" or "web:81".
    return !strOrigin.IsEmpty() && Text::m_StartsWith(strAddress, strOrigin + L"/");
}

CString CZORBrowserBase::m_GetStartPageAddress(const CString& strExtra)
{
    const CString strOrigin = m_GetServiceOrigin();
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (strOrigin.IsEmpty() || pApp == nullptr)
        return CString();
    using Quorin::CallingApp;
    // Encoding keeps an "&" inside the user id from starting a new query field. strExtra is
    // appended as it is, so it must bring its own "&" and already be encoded.
    return strOrigin + L"/start.aspx?ul=0&v=" + CallingApp::m_PercentEncode(m_GetAppVersion()) + L"&nlid=" +
           CallingApp::m_PercentEncode(pApp->m_GetUserID()) + L"&wuvo=" +
           CallingApp::m_PercentEncode(pApp->m_GetInitialWUVO()) + L"&release=1" + strExtra;
}

void CZORBrowserBase::m_LoadStartPage(const CString& strExtra)
{
    const CString strAddress = m_GetStartPageAddress(strExtra);
    if (!strAddress.IsEmpty())
        m_LoadURL(strAddress);
    else
        // No service to load: the start screen hears the result at once.
        m_StartOffline();
}

bool CZORBrowserBase::m_IsWebAppAddress(const CString& strAddress)
{
    // Only the service's own pages: an empty page ("about:blank") or any
    // other cannot bring the program online.
    return !strAddress.IsEmpty() && m_IsServiceOrigin(strAddress);
}

// A script that fails also yields empty text, so it counts the same as an element without content.
bool CZORBrowserBase::m_ReadWUVO()
{
    return !m_GetElementHtml(CString(L"divWUVO")).IsEmpty();
}

void CZORBrowserBase::m_OnPageLoaded(const CString& strAddress)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (strAddress.IsEmpty() || pApp == nullptr)
        return;
    m_strURL = strAddress;
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = pApp->m_CreateTextMeasurer();
    // The address is tested first, so the script does not run in a page of another origin. A
    // service page whose "divWUVO" is empty still gives false.
    const bool bWebApp = m_IsWebAppAddress(strAddress) && m_ReadWUVO();
    pApp->m_SetStartState(bWebApp, pMeasurer.get());
    // Reads the state after m_SetStartState has run, so the two calls must stay in this order.
    if (!pApp->m_IsWorkingOffline())
        m_OnWebAppPageLoaded(strAddress);
    // Set for offline results too: ready means that the start state is settled, not that the
    // service was reached.
    m_bIsReady = true;
}

// ---- calls into the page ----

CString CZORBrowserBase::m_CallScript0(const CString& strName)
{
    return m_EvaluateScript(WebBridgeScript::m_CallText(strName, {}));
}

CString CZORBrowserBase::m_CallScript1(const CString& strName, const CString& a)
{
    return m_EvaluateScript(WebBridgeScript::m_CallText(strName, {WebBridgeScript::m_PlainArgument(a)}));
}

CString CZORBrowserBase::m_CallScript2(const CString& strName, const CString& a, const CString& b)
{
    return m_EvaluateScript(WebBridgeScript::m_CallText(
        strName, {WebBridgeScript::m_PlainArgument(a), WebBridgeScript::m_PlainArgument(b)}));
}

// The arguments are not prepared alike: a is translated while b and c keep their lines, so
// swapping them would change the text the page receives even though the types match.
CString CZORBrowserBase::m_CallScript3(const CString& strName, const CString& a, const CString& b, const CString& c)
{
    return m_EvaluateScript(WebBridgeScript::m_CallText(
        strName, {WebBridgeScript::m_TranslatedArgument(a), WebBridgeScript::m_LineKeepingArgument(b),
                  WebBridgeScript::m_LineKeepingArgument(c)}));
}

CString CZORBrowserBase::m_CallScript4(const CString& strName, const CString& a, const CString& b, const CString& c,
                                       const CString& d)
{
    return m_EvaluateScript(WebBridgeScript::m_CallText(
        strName, {WebBridgeScript::m_PlainArgument(a), WebBridgeScript::m_PlainArgument(b),
                  WebBridgeScript::m_PlainArgument(c), WebBridgeScript::m_PlainArgument(d)}));
}

CString CZORBrowserBase::m_GetElementHtml(const CString& strId)
{
    return m_EvaluateScript(WebBridgeScript::m_ElementHtmlScript(strId));
}

void CZORBrowserBase::m_SetElementHtml(const CString& strId, const CString& strHtml)
{
    // Only the html is turned into a literal. The id goes between the quotes as it is, so it must
    // not contain a quote itself.
    m_EvaluateScript(CString(L"$('#") + strId + L"').html(" + WebBridgeScript::m_Literal(strHtml) + L")");
}

// The m_CallPage methods test the state and the m_CallScript methods do not, so code that may run
// offline has to come through here.
CString CZORBrowserBase::m_CallPage0(const CString& strName)
{
    return m_IsWorkingOffline() ? CString() : m_CallScript0(strName);
}

CString CZORBrowserBase::m_CallPage1(const CString& strName, const CString& a)
{
    return m_IsWorkingOffline() ? CString() : m_CallScript1(strName, a);
}

CString CZORBrowserBase::m_CallPage2(const CString& strName, const CString& a, const CString& b)
{
    return m_IsWorkingOffline() ? CString() : m_CallScript2(strName, a, b);
}

CString CZORBrowserBase::m_CallPage3(const CString& strName, const CString& a, const CString& b, const CString& c)
{
    return m_IsWorkingOffline() ? CString() : m_CallScript3(strName, a, b, c);
}

// The state is asked at each call, since a page loaded in between may have changed it. An empty
// answer can mean offline, a failed script or an empty result.
CString CZORBrowserBase::m_CallPage4(const CString& strName, const CString& a, const CString& b, const CString& c,
                                     const CString& d)
{
    return m_IsWorkingOffline() ? CString() : m_CallScript4(strName, a, b, c, d);
}
