#pragma once

// The application object: settings, the energy-survey switch, the factory,
// the embedded page table and the platform services that the portable code
// reaches through it. The platform derives from the editing application
// (CZORBaseApp_Edit) and fills the operations left to it.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include "drawing/Forward.h"
#include "model/AppHost.h"
#include "model/Forward.h"

#include <cstdint>
#include <map>
#include <memory>

class CQuorinObjectFactory;
class CUIFactory;
class CZORBaseApp_Edit;
class CZORInterface;
class CZORTimer;

class CZORBaseApp : public Quorin::IAppHost {
public:
    // Takes the factory over and makes the data folder when it is missing
    // (one level, the user's alone; nothing while the platform has set no
    // base folder); a failure is not reported.
    explicit CZORBaseApp(std::unique_ptr<CQuorinObjectFactory> pFactory);
    ~CZORBaseApp() override;

    // ---- virtual operations ----
    virtual CZORBaseApp_Edit* m_GetEditApp() { return nullptr; }
    virtual CZORInstanceData* getInstanceData() { return nullptr; }
    virtual CZORInterface* m_GetInterface() { return nullptr; }
    // The platform invalidates these rectangles of the drawing view and of
    // its overlay.
    virtual void m_InvalidateMainRect(const CRect& /*rect*/) {}
    virtual void m_InvalidateOverlayRect(const CRect& /*rect*/) {}
    // The platform calls the interface's m_OnTimerFired with the timer's id
    // after its interval; stopping forgets a pending call.
    virtual void m_StartTimer(CZORTimer* /*pTimer*/) {}
    virtual void m_StopTimer(CZORTimer* /*pTimer*/) {}
    virtual void m_RestartTimer(CZORTimer* /*pTimer*/) {}
    virtual void m_SendToCallingApp(const CString& /*strApp*/, const CString& /*strSchemeSuffix*/,
                                    const CString& /*strKey*/, const CString& /*strValue*/)
    {
    }
    // The interface of a new instance; none in the base.
    virtual std::unique_ptr<CZORInterface> m_CreateInterface(CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                                                             CUIFactory* pUIFactory, CZORSymbolList* pSymbols);
    virtual CZORInstanceData* m_CreateInstance() { return nullptr; }
    virtual void m_InitInstance() {}
    virtual void m_EnsureInstance() {}
    // The data folder followed by "/"; the offline folder in it, with "/".
    virtual CString m_GetDataFolder();
    CString m_GetOfflineFolder() override;
    // User settings by section and key; the base answers the default.
    int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) override;
    virtual CString m_GetSettingString(const CString& strSection, const CString& strKey, const CString& strDefault);
    bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) override;
    // A monotonic clock in milliseconds.
    virtual uint64_t m_GetTickCount() = 0;
    void m_BeginBusy() override = 0;
    void m_EndBusy() override = 0;
    virtual CPNGStore* m_GetPNGStore() { return nullptr; }
    virtual bool m_UseDockedMenus() { return false; }
    // ---- the pointer's cursor (0 the arrow, 3 over a room the room
    // creator can copy, 12 the panning hand); the platform shows the one
    // last set ----
    virtual void m_SetCursor(int nCursor) { m_nCursor = nCursor; }
    int m_GetCursor() const { return m_nCursor; }
    // Shows an error text; the answer is the button chosen. The base shows
    // nothing.
    int m_ShowErrorText(const CString& /*strText*/, int /*nFlag*/) override { return 0; }

    // The interface is always the application's own kind.
    std::unique_ptr<Quorin::IPlanInterface> m_CreatePlanInterface(CZORInstanceData_Edit* pInstance,
                                                                  CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                                  CZORSymbolList* pSymbols) final;

    // ---- energy-survey mode ----
    bool m_IsEPCEnabled() override { return m_bEPCEnabled; }
    void m_SetEPCEnabled(bool b) { m_bEPCEnabled = b; }

    // The extension of plan archive files, without the dot.
    static CString m_GetPlanExtension() { return CString(L"zor"); }

    // The error log "errorlog.txt" in the data folder. Each entry is CR LF
    // CR LF, the local time as "%Y%m%d %H:%M:%S", CR LF and the message.
    static CString m_GetErrorLogPath();
    static void m_LogError(const CString& strMessage);

    CQuorinObjectFactory* m_GetFactory() const { return m_pFactory.get(); }
    // The embedded page table, filled by the first UI root's page store.
    std::map<CString, CString>* m_GetPages() { return &m_mapPages; }

protected:
    // The change waiting to become an undo step (see the update).
    CString m_strPendingUndo;
    // Set while actions run, and by the platform while it paints.
    bool m_bProcessingActions = false;

private:
    std::unique_ptr<CQuorinObjectFactory> m_pFactory;
    std::map<CString, CString> m_mapPages;
    bool m_bEPCEnabled = false;
    int m_nCursor = 0;
};
