/*
 * Drives the start page through the phases of going online, online, offline and failing, and keeps
 * its status bar in step. Connection results and account information come in from outside, set the
 * phase and flags, and end in the status bar and a redraw. The flags then decide what the page's
 * clicks do and whether "Existing" can be used. Commands for the web page are posted to the
 * application. The connection state is also stored in the application, so that a page shown later
 * can start from it.
 */
#include "screens/UIDlgStart.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "screens/AnimateDlgOfflineStatus.h"
#include "screens/AnimateDlgStartStatus.h"
#include "screens/AnimateUnableToConnect.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltText.h"
#include "ui/UIHost.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

namespace {

constexpr int kStatusColour = 0x222222;

void PostBrowserCommand(CZORBaseApp_Edit* pApp, const wchar_t* pszCommand)
{
    // The command's text is copied into a CString that the lambda owns, since the action runs
    // later from the queue.
    if (pApp)
        pApp->m_PostAction(WeakHandle(pApp),
                           [pApp, strCommand = CString(pszCommand)] { pApp->m_BrowserCommand(strCommand); });
}

// 3 or 4 with an e-mail, else 1 or 2.
int StateFor(bool bOnline, const CString& strEmail)
{
    // Odd states are online, even ones offline: online with an e-mail gives 3, offline without one
    // gives 2.
    if (bOnline)
        return strEmail.IsEmpty() ? 1 : 3;
    return strEmail.IsEmpty() ? 2 : 4;
}

} // namespace

CUIDlgStart::CUIDlgStart(int nMode)
    : CUIDialog(CString(L"start"))
    , m_nMode(nMode)
{
}

CUIDlgStart* CUIDlgStart::m_Find(CZORInterface* pInterface)
{
    CUIRoot* pRoot = pInterface ? UIHostInterface::m_RootOf(pInterface) : nullptr;
    return pRoot ? dynamic_cast<CUIDlgStart*>(pRoot->m_GetStartDialog()) : nullptr;
}

// ---- the page ----

void CUIDlgStart::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
#ifdef NDEBUG
    // The switch to the web page is for developers only.
    m_SetVisible(L"txtSwitchToBrowser", false);
#endif
    // The base call above comes first, because m_UpdateStatus does nothing while the page has no
    // layout. The e-mail and state are the application's, so they outlive a closed page.
    if (CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr)
        m_UpdateStatus(pApp->m_GetUserEmail(), pApp->m_GetConnectionStatus()->m_Get());
}

void CUIDlgStart::m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                                        CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                                        int nDPI)
{
    if (pInterface)
        pInterface->m_ResetSelection();
    CUIDialog::m_PrepareToDrawUIMain(rcArea, pPNGStore, pMeasurer, pInterface, bModal, bEPCMode, bExtensionView,
                                     nDPI);
}

void CUIDlgStart::m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                                  CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bModal,
                                  bool bEPCMode, bool bExtensionView, int nDPI)
{
    if (pInterface)
        pInterface->m_ResetSelection();
    CUIDialog::m_AddClickItems(clickList, rcArea, pPNGStore, pMeasurer, pInterface, bModal, bEPCMode,
                               bExtensionView, nDPI);
}

bool CUIDlgStart::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"New_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
                pData->m_StartNewPlan();
        });
        return true;
    }
    if (strHandler == L"Existing_MouseUp") {
        m_OnExisting(pApp);
        return true;
    }
    if (strHandler == L"SwitchToBrowser_Click") {
        PostBrowserCommand(pApp, L"debugswitchtobrowser");
    } else if (strHandler == L"aGoOnline_Click") {
        // The same flag picks the link's text in m_UpdateStatus, so "go offline" and "go online"
        // match what the click does.
        if (m_bOnline != 0)
            m_GoOffline(pApp);
        else
            m_OnStart(pApp);
    } else if (strHandler == L"aLogin_Click" && pApp) {
        // One link serves both ways: with an e-mail the user is logged in and the click logs out.
        PostBrowserCommand(pApp, pApp->m_GetUserEmail().IsEmpty() ? L"login" : L"logout");
    }
    return false;
}

bool CUIDlgStart::m_IsDisabled(const CString& strName, CZORInterface*) const
{
    if (strName != L"Existing")
        return false;
    // Confirmed offline is enough to enable "Existing". Confirmed online without the account
    // information still disables it, and so does an unconfirmed state.
    return m_bStatusConfirmed == 0 || (m_bOnline != 0 && m_bAccountInfoReceived == 0);
}

void CUIDlgStart::m_OnExisting(CZORBaseApp_Edit* pApp)
{
    if (!pApp)
        return;
    // The account's plans are listed in the web page only in phase 3 with the return-to-start flag
    // off. In all other cases the plans on this computer are shown, even when online.
    if (m_nPhase == 3 && !pApp->m_GetReturnToStart()) {
        PostBrowserCommand(pApp, L"listplans");
        return;
    }
    // The plans on this computer, over the start screen; the explanation
    // draws the eye.
    PostForInterface(this, pApp, [](CZORInterface* pInterface) {
        CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface);
        if (!pRoot)
            return;
        pRoot->m_ShowOfflineDialog([pInterface](CUIMain*, CUIEltText*) {
            // The time is read inside the callback, so the animation counts from when the callback
            // runs and not from the click.
            const uint64_t nNow = pInterface->m_GetApp()->m_GetTickCount();
            pInterface->m_AddAnimation(std::make_unique<AnimateDlgOfflineStatus>(nNow));
        });
        pInterface->m_RedrawAll();
    });
}

// ---- results ----

void CUIDlgStart::m_SetConnectionResult(CZORInterface* pInterface, const CString& strEmail, uint64_t nTime,
                                        bool bWorkOffline, bool bConnected)
{
    IUIHost* pHost = m_GetHost();
    // The layout is needed before the status is set, since m_UpdateStatus returns at once without
    // one and the result would not show.
    m_ObtainLayout(pHost && pHost->m_IsEPCMode());
    // Working offline is tested first and wins even if bConnected is true as well.
    if (bWorkOffline) {
        m_ShowOffline(pInterface, strEmail, nTime);
    } else if (bConnected) {
        m_ShowOnline(pInterface, strEmail, nTime);
        if (pInterface)
            pInterface->m_StopAnimations();
    } else {
        // The failure path may change the status text and start an animation, but does not redraw,
        // so that is done here.
        m_OnConnectionFailed(pInterface ? pInterface->m_GetApp() : nullptr, strEmail, nTime);
        if (pInterface)
            pInterface->m_RedrawAll();
    }
}

void CUIDlgStart::m_SetAccountInfo(CZORInterface* pInterface, int nTotalPlans, const CString& strEmail,
                                   uint64_t nTime, bool bReturnToStart)
{
    // Set before the page is shown as online or offline, because both redraw it and "Existing"
    // depends on this flag.
    m_SetPlanCount(nTotalPlans);
    // With bReturnToStart the page goes to the offline state, although the account information has
    // come.
    if (bReturnToStart)
        m_ShowOffline(pInterface, strEmail, nTime);
    else
        m_ShowOnline(pInterface, strEmail, nTime);
}

void CUIDlgStart::m_SetPlanCount(int)
{
    // Only that it came matters here; the page shows the plans themselves.
    m_bAccountInfoReceived = 1;
}

void CUIDlgStart::m_ShowOnline(CZORInterface* pInterface, const CString& strEmail, uint64_t)
{
    // Phase 3 is what lets m_OnExisting ask the web page for the plans.
    m_nPhase = 3;
    m_ShowConfirmed(pInterface, strEmail, true);
}

void CUIDlgStart::m_ShowOffline(CZORInterface* pInterface, const CString& strEmail, uint64_t)
{
    m_nPhase = 4;
    m_ShowConfirmed(pInterface, strEmail, false);
}

void CUIDlgStart::m_ShowConfirmed(CZORInterface* pInterface, const CString& strEmail, bool bOnline)
{
    m_bStatusConfirmed = 1;
    // Must be set before m_UpdateStatus, which reads it for the link's text and for showing the
    // login link.
    m_bOnline = bOnline ? 1 : 0;
    const int nState = StateFor(bOnline, strEmail);
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    // Stored in the application too, where m_OnShow reads it when the page is shown again.
    if (pApp)
        pApp->m_GetConnectionStatus()->m_Set(nState);
    m_UpdateStatus(strEmail, nState);
    if (pInterface)
        pInterface->m_RedrawAll();
}

// ---- going online and offline ----

void CUIDlgStart::m_OnStart(CZORBaseApp_Edit* pApp)
{
    if (!pApp)
        return;
    // m_GoOffline sets the start mode and the start dialog flag the other way round; the
    // return-to-start flag is set by both.
    pApp->m_SetStartMode(true);
    pApp->m_SetReturnToStart(true);
    pApp->m_SetStartDialogFlag(false);
    m_nPhase = 2;
    // With both flags cleared "Existing" is disabled until a new result confirms the state and, if
    // that is online, the account information has come.
    m_bStatusConfirmed = 0;
    m_bAccountInfoReceived = 0;
    CZORInterface* pInterface = pApp->m_GetInterface();
    m_ShowConnecting(pInterface);
    if (pInterface)
        pInterface->m_RedrawAll();
    // Posted after the page has been switched to connecting, so the command runs from the queue
    // with the phase and flags already set.
    PostBrowserCommand(pApp, L"openstart");
}

void CUIDlgStart::m_ShowConnecting(CZORInterface* pInterface)
{
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    if (!pApp)
        return;
    // The state goes into the application's status first, because the text shown next is read back
    // from it.
    pApp->m_GetConnectionStatus()->m_Set(5);
    m_SetStatusText(CString(pApp->m_GetConnectionStatus()->m_GetText()));
    // The links are hidden while connecting, so that they cannot be clicked. m_UpdateStatus brings
    // back "txtGoOnline" in every case and the others depending on the e-mail and on being online.
    for (const wchar_t* pszName : {L"txtEmail", L"txtGoOnline", L"txtDash", L"txtLogin"})
        m_SetVisible(pszName, false);
    m_RelayoutPanels();
    pInterface->m_AddAnimation(std::make_unique<AnimateDlgStartStatus>(pApp->m_GetTickCount()));
}

void CUIDlgStart::m_GoOffline(CZORBaseApp_Edit* pApp)
{
    if (!pApp)
        return;
    pApp->m_SetStartMode(false);
    pApp->m_SetReturnToStart(true);
    pApp->m_SetStartDialogFlag(true);
    // Cleared before m_UpdateStatus, so that the link already reads "go online". This path does
    // not go through m_ShowConfirmed and leaves m_bStatusConfirmed as it is.
    m_bOnline = 0;
    // With an e-mail this is state 4, without one state 2.
    const int nState = StateFor(false, pApp->m_GetUserEmail());
    pApp->m_GetConnectionStatus()->m_Set(nState);
    m_UpdateStatus(pApp->m_GetUserEmail(), nState);
    m_nPhase = 4;
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RedrawAll();
    // Choosing to go offline also ends the wait of a calling application, which is told "Failed".
    m_ReplyToCaller(pApp, CString(L"Failed"));
}

void CUIDlgStart::m_OnConnectionFailed(CZORBaseApp_Edit* pApp, const CString&, uint64_t nTime)
{
    if (!pApp)
        return;
    // The first failure sets phase 1, shows the text of state 5 and starts the animation. A
    // further failure while still in phase 1 just stores state 6, so the animation is not started
    // a second time.
    if (m_nPhase == 1) {
        pApp->m_GetConnectionStatus()->m_Set(6);
    } else {
        pApp->m_GetConnectionStatus()->m_Set(5);
        m_SetStatusText(CString(pApp->m_GetConnectionStatus()->m_GetText()));
        m_SetVisible(L"txtEmail", false);
        m_nPhase = 1;
        if (CZORInterface* pInterface = pApp->m_GetInterface()) {
            // Stopping comes before adding, so that it ends the connecting animation and cannot
            // touch the new one.
            pInterface->m_StopAnimations();
            pInterface->m_AddAnimation(std::make_unique<AnimateUnableToConnect>(nTime));
        }
    }
    const Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    // Without a request the verb is empty and passes the test below, but m_ReplyToCaller then
    // finds no request and returns. A caller that asked for "new" or "open" gets no reply here.
    const CString strVerb = pRequest ? pRequest->m_GetVerb() : CString();
    if (strVerb != L"new" && strVerb != L"open")
        m_ReplyToCaller(pApp, CString(L"UnableToConnect"));
}

void CUIDlgStart::m_ReplyToCaller(CZORBaseApp_Edit* pApp, const CString& strResult)
{
    const Quorin::CallingApp* pRequest = pApp->m_GetCallingApp();
    // A request without an application name has nobody to answer, so nothing is sent and the plan
    // view stays.
    if (!pRequest || pRequest->m_GetAppName().IsEmpty())
        return;
    // The upload id identifies the job if there is one, otherwise the property id does.
    const CString strYourId = pRequest->m_GetUploadID().IsEmpty() ? pRequest->m_GetPropertyID()
                                                                    : pRequest->m_GetUploadID();
    // The verb "open" is answered as "open-result", with strResult as the last value.
    pApp->m_SendCallingAppReply(pRequest->m_GetVerb() + L"-result", strYourId, CString(), CString(), strResult);
    // Leaving is posted, so it runs after the current handler has finished and the reply has been
    // handed over.
    pApp->m_PostAction(WeakHandle(pApp), [pApp] { pApp->m_AbandonEdit(); });
}

// ---- the status bar ----

void CUIDlgStart::m_UpdateStatus(const CString& strEmail, int nState)
{
    if (!m_HasLayout())
        return;
    // Undoes the hiding done by m_ShowConnecting; this link is shown whether online or offline.
    m_SetVisible(L"txtGoOnline", true);
    m_SetElementText(L"aGoOnline", CString(m_bOnline != 0 ? L"go offline" : L"go online"));
    // A local status serves just to turn nState into its text; the application's own state is left
    // alone.
    ConnectionStatus status;
    status.m_Set(nState);
    m_SetStatusText(CString(status.m_GetText()));
    // With an e-mail the logout link and the address show even when offline. Without one the login
    // link and the dash show only when online.
    if (!strEmail.IsEmpty()) {
        m_SetVisible(L"txtLogin", true);
        m_SetElementText(L"aLogin", CString(L"logout"));
        m_SetElementText(L"txtEmail", strEmail);
        m_SetVisible(L"txtEmail", true);
        m_SetVisible(L"txtDash", true);
    } else {
        m_SetElementText(L"aLogin", CString(L"login"));
        m_SetVisible(L"txtLogin", m_bOnline != 0);
        m_SetVisible(L"txtDash", m_bOnline != 0);
        m_SetVisible(L"txtEmail", false);
    }
    // Texts and visibility have changed above, so the panels must be laid out again after them and
    // not before.
    m_RelayoutPanels();
}

void CUIDlgStart::m_SetStatusText(const CString& strText) const
{
    // A page without this element, or with one that is not a text, is left as it is.
    CUIEltObject* pElement = m_FindElement(CString(L"txtStatus"));
    CUIEltText* pStatus = pElement ? pElement->m_AsText() : nullptr;
    if (!pStatus)
        return;
    pStatus->m_SetText(strText);
    pStatus->m_SetForeground(kStatusColour);
    pStatus->m_SetVisibility(CString(L"Visible"));
}

void CUIDlgStart::m_SetVisible(const wchar_t* pszName, bool bVisible) const
{
    // A name that is not on the page is skipped, so callers need not check for it.
    if (CUIEltObject* pElement = m_FindElement(CString(pszName)))
        pElement->m_SetVisibility(CString(bVisible ? L"Visible" : L"Collapsed"));
}

void CUIDlgStart::m_SetElementText(const wchar_t* pszName, const CString& strText) const
{
    if (CUIEltObject* pElement = m_FindElement(CString(pszName)))
        pElement->m_SetText(strText);
}

void CUIDlgStart::m_RelayoutPanels() const
{
    // These panels are marked for a new layout, which is done later and not in this call; a
    // missing panel is passed over.
    for (const wchar_t* pszName : {L"stackStatus", L"stackLogin"})
        if (CUIEltObject* pPanel = m_FindElement(CString(pszName)))
            pPanel->m_SetNeedsLayout(1, false);
}
