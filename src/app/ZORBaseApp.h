#pragma once

// The application object: settings, the energy-survey switch and the
// platform services that the portable code reaches through it.

#include "foundation/Action.h"
#include "foundation/CString.h"

#include "drawing/Forward.h"
#include "model/Forward.h"

#include <functional>
#include <memory>

class CUIFactory;
class CZORInstanceData_Edit;

class CZORBaseApp {
public:
    CZORBaseApp() = default;
    virtual ~CZORBaseApp() = default;

    CZORBaseApp(const CZORBaseApp&) = delete;
    CZORBaseApp& operator=(const CZORBaseApp&) = delete;

    // The settings readers: the stored value of the key in the section, or the default.
    virtual int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) = 0;
    virtual bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) = 0;
    virtual bool m_IsEPCEnabled() = 0;

    // The application's symbol-name list; none in the base.
    virtual CZORSymbolList* m_GetSymbolNames() { return nullptr; }
    // The central interface of a new document instance, made with the
    // instance's picture store, UI factory and the symbol-name list; none in
    // the base.
    virtual std::unique_ptr<Quorin::IPlanInterface> m_CreateFactoryObject(CZORInstanceData_Edit* pInstance,
                                                                           CPNGStore* pPNGStore,
                                                                           CUIFactory* pUIFactory,
                                                                           CZORSymbolList* pSymbols);

    // The error log "errorlog.txt" in the data folder. Each entry is CR LF
    // CR LF, the local time as "%Y%m%d %H:%M:%S", CR LF and the message.
    static CString m_GetErrorLogPath();
    static void m_LogError(const CString& strMessage);

    // ---- posted actions ----
    // The callback runs after the current event, when the queue is
    // processed; never at once.
    void m_PostAction(std::function<void()> fnCallback);
    // Runs the queued actions in order, those they post included, until the
    // queue is empty. A callback that leads back here does not run the queue
    // again.
    void m_ProcessActionQueue();
    bool m_HasPostedActions() const { return m_ActionQueue.m_HasActions(); }

private:
    CActionQueue m_ActionQueue;
    bool m_bProcessingActions = false;
};
