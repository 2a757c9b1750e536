// The bridge, part: the login, logout and new-account commands, the
// account information the page sends and the application information it
// asks for. Values from the page reach "settings.txt" and the names of
// plan files, so each is kept only when it has the form it must have; a
// refused value is logged without its text. No password or login hash is
// ever logged, and a password is never kept.

#include "app/ZORBrowserBase.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/UploadJob.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/TextHash.h"
#include "drawing/DrawingTypes.h"

#include <memory>

namespace {

// Answers the page's account commands: each handler takes its values from the command, checks the
// form of the ids, e-mail address and country code it stores, and then updates the application
// object or calls a function of the page by name. Account information takes the longest path:
// m_OnSetAccountInfo applies the values first, then refreshes the start dialog, writes the stored
// values, continues a calling application's upload and hands on the update addresses. Logging out
// offline runs the same path with an empty node.
const wchar_t* const kEtech = L"etech";

// "nTotalPlans" as the page sends it: up to nine digits, else 0.
int PlanCount(const CString& strValue)
{
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. An empty text skips the loop and gives 0.
    if (strValue.GetLength() > 9)
        return 0;
    int nCount = 0;
    for (int i = 0; i < strValue.GetLength(); ++i) {
        if (strValue[i] < L'0' || strValue[i] > L'9')
            return 0;
        nCount = nCount * 10 + (strValue[i] - L'0');
    }
    return nCount;
}

// Looks for the characters below the space, DEL, the range 0x80 to 0x9F and the Unicode line and
// paragraph separators. An empty text holds none of them, so callers must deal with emptiness
// themselves.
bool HasControlCharacter(const CString& strText)
{
    for (int i = 0; i < strText.GetLength(); ++i) {
        const wchar_t c = strText[static_cast<size_t>(i)];
        if (c < L' ' || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
            return true;
    }
    return false;
}

// Up to 64 letters, digits, "-" or "_".
bool IsSoundUserId(const CString& strId)
{
    if (strId.IsEmpty() || strId.GetLength() > 64)
        return false;
    for (int i = 0; i < strId.GetLength(); ++i) {
        const wchar_t c = strId[static_cast<size_t>(i)];
        // Spelled-out ranges keep this to ASCII: a letter such as "é" is refused whatever the
        // locale.
        const bool bPlain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                            c == L'-' || c == L'_';
        if (!bPlain)
            return false;
    }
    return true;
}

bool IsSoundCountry(const CString& strCountry)
{
    // The length test comes first and guards the two index reads. "DE" passes; "de" and "DEU" do
    // not.
    return strCountry.GetLength() == 2 && strCountry[0] >= L'A' && strCountry[0] <= L'Z' && strCountry[1] >= L'A' &&
           strCountry[1] <= L'Z';
}

void LogRefused(const wchar_t* pWhat)
{
    CZORBaseApp::m_LogError(CString(L"Web page:\r\nrefused ") + pWhat + L" that is not of its form.");
}

// The e-mail as given, or "" (and a log entry) when it holds a control
// character.
CString SoundEmail(const CString& strEmail)
{
    if (!HasControlCharacter(strEmail))
        return strEmail;
    LogRefused(L"an e-mail address");
    return CString();
}

// A JSON string: quotes, backslashes and control characters escaped.
CString JsonString(const CString& strText)
{
    CString strOut = L"\"";
    for (int i = 0; i < strText.GetLength(); ++i) {
        const wchar_t c = strText[static_cast<size_t>(i)];
        if (c == L'"' || c == L'\\') {
            strOut += L'\\';
            strOut += c;
        } else if (c < L' ' || c == 0x7F || c == 0x2028 || c == 0x2029) {
            wchar_t buffer[8];
            swprintf(buffer, 8, L"\\u%04X", static_cast<unsigned>(c));
            strOut += buffer;
        } else {
            strOut += c;
        }
    }
    return strOut + L"\"";
}

CString CallerName(CZORBaseApp_Edit* pApp)
{
    // Without a calling application the name is empty, so a comparison with a known name is simply
    // false. pApp itself must not be null.
    return pApp->m_GetCallingApp() ? pApp->m_GetCallingApp()->m_GetAppName() : CString();
}

} // namespace

bool CZORBrowserBase::m_IsSoundWUVO(const CString& strWUVO)
{
    // The form is four decimal numbers joined by "-", such as "15-2-7-31"; "15-2-7" and "15--7-31"
    // fail. Digits and dashes alone cannot form a path, and 18 digits still fit a signed 64-bit
    // integer.
    const std::vector<CString> parts = Text::m_Split(strWUVO, CString(L"-"));
    if (parts.size() != 4)
        return false;
    for (const CString& strPart : parts)
        if (strPart.IsEmpty() || strPart.GetLength() > 18 || !Text::m_IsDecimal(strPart))
            return false;
    return true;
}

void CZORBrowserBase::m_OnSetNLID(const CString& strUserId)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // Checked before anything is set, so a refused id leaves the earlier one in use and in the
    // file.
    if (!IsSoundUserId(strUserId)) {
        LogRefused(L"a user id");
        return;
    }
    pApp->m_SetUserID(strUserId);
    pApp->m_SetStoredValue(CString(L"ID"), strUserId);
    pApp->m_SaveStoredValues();
}

void CZORBrowserBase::m_OnLoginNow(const CJsonNode& json)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    const CString strEmail = FindJsonChild(json, CString(L"email"));
    // The check runs before the hash is made or stored: after a refusal the previous address and
    // hash still belong together, and the page gets no loginNow call.
    if (HasControlCharacter(strEmail)) {
        LogRefused(L"an e-mail address");
        return;
    }
    const CString strHash = LoginHash(strEmail, FindJsonChild(json, CString(L"password")));
    // In memory: they reach the file with the next account information.
    pApp->m_SetStoredValue(CString(L"lastemail"), strEmail);
    pApp->m_SetStoredValue(CString(L"lastloginhash"), strHash);
    m_CallPage2(CString(L"loginNow"), strHash, FindJsonChild(json, CString(L"then")));
}

void CZORBrowserBase::m_OnGetLastLogin()
{
    if (CZORBaseApp_Edit* pApp = m_GetApp())
        m_CallPage2(CString(L"setLastLogin"), pApp->m_GetStoredValue(CString(L"lastemail")), CString());
}

void CZORBrowserBase::m_OnNewAccount(const CJsonNode& json)
{
    const CString strEmail = FindJsonChild(json, CString(L"email"));
    // Nothing is stored here. The values go straight back to the page, with the hash in place of
    // the password.
    const CString strHash = LoginHash(strEmail, FindJsonChild(json, CString(L"password")));
    m_CallPage4(CString(L"backendNewAccountCall"), strEmail, strHash, FindJsonChild(json, CString(L"country")),
                FindJsonChild(json, CString(L"accttype")));
}

void CZORBrowserBase::m_OnLogout()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // Online, the page is told and nothing changes here. Offline, the logout is carried out below
    // by clearing the e-mail address and applying an empty node.
    if (!pApp->m_IsWorkingOffline()) {
        m_CallPage0(CString(L"onLogout"));
        return;
    }
    pApp->m_SetUserEmail(CString());
    const CJsonNode empty;
    m_OnSetAccountInfo(empty);
}

void CZORBrowserBase::m_OnLogin()
{
    if (m_IsWorkingOffline())
        return;
    m_CallPage1(CString(L"showLogin"), CString(L"switchToNewView"));
    m_BackToWebView();
}

// ---- account information ----

void CZORBrowserBase::m_OnSetAccountInfo(const CJsonNode& json)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // This must come first: the connection state below is worked out from the e-mail address it
    // sets.
    m_ApplyAccountInfo(json);
    if (pApp->m_IsStartDialogFront()) {
        const CString& strEmail = pApp->m_GetUserEmail();
        const bool bOffline = pApp->m_IsWorkingOffline();
        // Without an e-mail address the state is 1 online and 2 offline; with one it is 3 online
        // and 4 offline.
        const int nState = bOffline ? (strEmail.IsEmpty() ? 2 : 4) : (strEmail.IsEmpty() ? 1 : 3);
        pApp->m_GetConnectionStatus()->m_Set(nState);
        // The start screen shows the offline or the online state with it.
        pApp->m_ShowStartAccountInfo(PlanCount(FindJsonChild(json, CString(L"nTotalPlans"))));
        if (CZORInterface* pInterface = pApp->m_GetInterface())
            pInterface->m_RedrawAll();
    }
    // Runs whether or not the start dialog is in front, and so also writes the address and hash
    // that m_OnLoginNow left in memory.
    pApp->m_SaveStoredValues();
    if (pApp->m_GetCallingApp() && pApp->m_GetCallingApp()->m_GetUploadJob())
        m_UploadNextOfflineFile();
    // Nothing is downloaded: the update notice stays quiet.
    m_OnUpdateNotice(pApp, FindJsonChild(json, CString(L"mustupdateurl")),
                     FindJsonChild(json, CString(L"optionalupdateurl")));
}

void CZORBrowserBase::m_ApplyAccountInfo(const CJsonNode& json)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    const CString strEmail = SoundEmail(FindJsonChild(json, CString(L"email")));
    const CString strWUVO = FindJsonChild(json, CString(L"wuvo"));
    // A refused identifier leaves the earlier one, the EPC setting and the open plan alone, while
    // the e-mail address and the country are still handled below.
    if (!strWUVO.IsEmpty() && !m_IsSoundWUVO(strWUVO)) {
        LogRefused(L"an account identifier");
    } else if (!strWUVO.IsEmpty()) {
        const std::vector<CString> parts = Text::m_Split(strWUVO, CString(L"-"));
        pApp->m_SetInitialWUVO(strWUVO);
        pApp->m_SetStoredValue(CString(L"InitialWUVO"), strWUVO);
        if (!strEmail.IsEmpty())
            m_UpdateEPCFromAccount(parts);
        m_AdoptAccountWUVO(parts, strWUVO);
    }
    pApp->m_SetUserEmail(strEmail);
    // An empty address clears the current user but not the stored last one, so m_OnGetLastLogin
    // can still give it after a logout.
    if (!strEmail.IsEmpty())
        pApp->m_SetStoredValue(CString(L"lastemail"), strEmail);
    const CString strCountry = FindJsonChild(json, CString(L"country"));
    if (IsSoundCountry(strCountry))
        pApp->m_SetStoredValue(CString(L"CountryCode"), strCountry);
    else if (!strCountry.IsEmpty())
        LogRefused(L"a country code");
}

void CZORBrowserBase::m_UpdateEPCFromAccount(const std::vector<CString>& parts)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // The second number decides: "15-2-7-31" turns EPC on and "15-1-7-31" turns it off, unless the
    // caller's name is the one in kEtech, which turns it on in either case.
    const bool bEPC = (parts.size() == 4 && parts[1] == L"2") || CallerName(pApp) == kEtech;
    if (bEPC == pApp->m_IsEPCEnabled())
        return;
    pApp->m_SetEPCEnabled(bEPC);
    pApp->m_SetStoredValue(CString(L"AllowEPC"), CString(bEPC ? L"1" : L"0"));
    pApp->m_SaveStoredValues();
}

void CZORBrowserBase::m_AdoptAccountWUVO(const std::vector<CString>& parts, const CString& strWUVO)
{
    CZORData_Edit* pData = m_GetData();
    // Only an open plan that has no id yet is adopted; one that already has an id keeps it.
    if (pData == nullptr || !pData->m_IsDocumentOpen() || !pData->m_GetWebServiceId().IsEmpty())
        return;
    // Read before the id is set, because the autosave name can change with it and the old file
    // could then no longer be found.
    const CString strOldName = pData->m_GetAutoSaveName();
    // A last number of 0 is not adopted: "15-2-7-0" leaves the plan without an id, while
    // "15-2-7-31" becomes its id.
    if (parts.size() == 4 && parts[3] != L"0")
        pData->m_SetWebServiceId(strWUVO);
    if (pData->m_GetAutoSaveName() == strOldName)
        return;
    // The undo step writes the autosave files under the new name; the old
    // file goes only once the new one is there.
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (CZORInterface* pInterface = pApp ? pApp->m_GetInterface() : nullptr)
        pInterface->m_SaveUndo();
    // If no interface was there to save the undo step and no file has the new name, the old file
    // stays as the plan's autosave.
    if (FileSystem::m_FileExists(strOldName) && FileSystem::m_FileExists(pData->m_GetAutoSaveName()))
        FileSystem::m_DeleteFile(strOldName);
}

// ---- application information ----

void CZORBrowserBase::m_OnGetAppInfo()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return;
    // A calling application counts as waiting once its request has a verb; the page then gets
    // bIgnoreLoginStatus as true.
    const bool bCallerWaits = pApp->m_GetCallingApp() && !pApp->m_GetCallingApp()->m_GetVerb().IsEmpty();
    // The object is put together as text. JsonString adds the quotes around each string value,
    // while the last value is a bare true or false.
    const CString strInfo = CString(L"{ \"strAppVersion\": ") + JsonString(m_GetAppVersion()) +
                            L", \"strPlatform\": " + JsonString(m_GetPlatformName()) +
                            L", \"strLastLoginHash\": " +
                            JsonString(pApp->m_GetStoredValue(CString(L"lastloginhash"))) +
                            L", \"bIgnoreLoginStatus\": " + (bCallerWaits ? L"true" : L"false") + L" }";
    m_CallPage1(CString(L"setAppInfo"), strInfo);
}
