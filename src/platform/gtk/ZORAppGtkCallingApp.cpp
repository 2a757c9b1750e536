// The application's side of calling applications on the desktop: requests
// handed over as "quorin:" addresses, kept until the window first shows,
// and replies opened with the handler of the caller's own scheme.

#include "platform/gtk/ZORAppGtk.h"

#include "documents/CallingApp.h"
#include "foundation/Text.h"
#include "platform/gtk/GlibText.h"
#include "platform/gtk/ZORBrowserGtk.h"

#include <gio/gio.h>
#include <glib.h>

// Until m_StartPlanView has run, a request can only be kept. Once m_bStarted is set, the whole
// address goes on at once instead.
void CZORAppGtk::m_ReceiveDesktopAddress(const std::string& strAddress)
{
    if (m_bStarted) {
        m_ReceiveCallingAppAddress(strAddress);
        return;
    }
    const CString strRequest = m_TakeCallingAppAddress(strAddress);
    if (strRequest.IsEmpty())
        return;
    // One request is kept at most: a second address arriving before the start replaces the first.
    // The request is parsed here already, and m_StartPlanView hands the same text over again.
    m_strKeptRequest = strRequest;
    if (Quorin::CallingApp* pCaller = m_GetCallingApp())
        pCaller->m_ParseRequest(strRequest);
}

void CZORAppGtk::m_StartPlanView()
{
    m_EnsureInstance();
    bool bRequest = false;
    if (!m_strKeptRequest.IsEmpty()) {
        // The request is copied and the member emptied before parsing, so it is handed over once
        // even if parsing leads back here.
        const CString strRequest = m_strKeptRequest;
        m_strKeptRequest.Empty();
        m_ParseCallingAppRequest(strRequest);
        bRequest = true;
    }
    // With the browser its start comes first, and the editor opens over it only for a request or
    // when m_GetStartMode says so. Without one the plan session starts directly.
    if (m_pBrowser) {
        m_pBrowser->m_Start(true, CString(), false);
        if (bRequest || m_GetStartMode())
            m_pBrowser->m_StartEditor(CString(), CString(), m_IsEPCEnabled(), 0, 0);
    } else {
        m_StartPlanSession(CString(), CString(), m_IsEPCEnabled(), false, false);
    }
}

void CZORAppGtk::m_CancelCallingAppRequest()
{
    // A caller without a name counts as no caller, so closing the window then sends nothing.
    Quorin::CallingApp* pCaller = m_GetCallingApp();
    if (pCaller != nullptr && !pCaller->m_GetAppName().IsEmpty())
        m_SendCancelled();
}

bool CZORAppGtk::m_OpenCallingAppURL(const CString& strAddress)
{
    const std::string address = Text::m_ToUtf8(strAddress);
    // GLib returns a new string, or null when the text has no valid scheme. It is freed below as
    // soon as the handler has been looked up.
    gchar* pScheme = g_uri_parse_scheme(address.c_str());
    if (pScheme == nullptr)
        return false;
    // A reply on this program's own scheme would come back as a request.
    const bool bOwnScheme = g_ascii_strcasecmp(pScheme, "quorin") == 0;
    GAppInfo* pHandler = bOwnScheme ? nullptr : g_app_info_get_default_for_uri_scheme(pScheme);
    g_free(pScheme);
    if (pHandler == nullptr)
        return false;
    // A list of one element on the stack is enough, since GLib only reads it during the launch
    // call. Nothing of it needs freeing.
    GList uris = {const_cast<char*>(address.c_str()), nullptr, nullptr};
    GError* pError = nullptr;
    const bool bLaunched = g_app_info_launch_uris(pHandler, &uris, nullptr, &pError) != FALSE;
    if (pError != nullptr) {
        m_LogError(CString(L"Calling application:\r\nthe handler of the reply could not be started: ") +
                   TextFromGlib(pError->message));
        g_error_free(pError);
    }
    g_object_unref(pHandler);
    return bLaunched;
}
