#pragma once

// The start screen "start": the full-screen page the plan view shows while
// no plan is open. "New" starts a plan with the room creator, "Existing"
// lists the plans on this computer (or, online, the account's plans in the
// web page); the status bar tells whether the program is online and as
// whom, and its links log in or out and switch between working online and
// offline. The connection's results drive it (m_SetConnectionResult), two
// animations show the connecting and the failure, and the application
// hands it the account information (m_SetAccountInfo).

#include "ui/UIMain.h"

#include <cstdint>

class CUIEltObject;

class CUIDlgStart : public CUIDialog {
public:
    // The mode is kept and never read.
    explicit CUIDlgStart(int nMode);

    // The start dialog of the interface's dialogs group; none when closed.
    static CUIDlgStart* m_Find(CZORInterface* pInterface);

    // ---- the page ----
    CUIMain* m_GetStartDialog() override { return this; }
    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    // One layout in both modes.
    bool m_HasEPCVariant() const override { return false; }
    // Both clear the plan's selection first.
    void m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                               CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                               int nDPI) override;
    void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                         CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                         bool bExtensionView, int nDPI) override;
    // True for "New_MouseUp" and "Existing_MouseUp"; the links' handlers
    // run and answer false.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // Go online: the application's start action.
    void m_OnStart(CZORBaseApp_Edit* pApp) override;
    // "Existing" is disabled until the state is confirmed and, online,
    // until the account information came.
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;
    void m_SetConnectionResult(CZORInterface* pInterface, const CString& strEmail, uint64_t nTime, bool bWorkOffline,
                               bool bConnected) override;
    void m_SetAccountInfo(CZORInterface* pInterface, int nTotalPlans, const CString& strEmail, uint64_t nTime,
                          bool bReturnToStart) override;

    // ---- the states ----
    void m_SetPlanCount(int nTotalPlans);
    void m_ShowOnline(CZORInterface* pInterface, const CString& strEmail, uint64_t nTime);
    void m_ShowOffline(CZORInterface* pInterface, const CString& strEmail, uint64_t nTime);
    void m_GoOffline(CZORBaseApp_Edit* pApp);
    void m_ShowConnecting(CZORInterface* pInterface);
    void m_OnConnectionFailed(CZORBaseApp_Edit* pApp, const CString& strEmail, uint64_t nTime);
    // The status bar from the e-mail and the connection state; nothing
    // while the page has no tree.
    void m_UpdateStatus(const CString& strEmail, int nState);

    int m_GetMode() const { return m_nMode; }
    // 0 at creation, 1 failing, 2 going online, 3 online, 4 offline.
    int32_t m_GetPhase() const { return m_nPhase; }
    bool m_IsStatusConfirmed() const { return m_bStatusConfirmed != 0; }
    bool m_IsAccountInfoReceived() const { return m_bAccountInfoReceived != 0; }
    bool m_IsOnline() const { return m_bOnline != 0; }

private:
    void m_OnExisting(CZORBaseApp_Edit* pApp);
    // Online or offline: the state confirmed, the status shown, redrawn.
    void m_ShowConfirmed(CZORInterface* pInterface, const CString& strEmail, bool bOnline);
    // A waiting calling application hears the result (verb + "-result")
    // and the plan view is left.
    void m_ReplyToCaller(CZORBaseApp_Edit* pApp, const CString& strResult);
    void m_SetVisible(const wchar_t* pszName, bool bVisible) const;
    void m_SetElementText(const wchar_t* pszName, const CString& strText) const;
    void m_SetStatusText(const CString& strText) const;
    void m_RelayoutPanels() const;

    int m_nMode;
    int32_t m_nPhase = 0;
    int32_t m_bStatusConfirmed = 0;
    int32_t m_bAccountInfoReceived = 0;
    uint8_t m_bOnline = 0;
};
