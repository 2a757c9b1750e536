#pragma once

// What the plan model asks of the application object: the user settings it
// reads, the energy-survey switch, the load messages, posting work for
// later, and making the central interface of an editing instance. The
// application object implements it, so the model never includes the
// application layer.

#include "foundation/CString.h"
#include "foundation/WeakHandle.h"

#include "model/Forward.h"
#include "model/PlanInterface.h"

#include <functional>
#include <memory>
#include <vector>

class CUIFactory;
class CPNGStore;
class CZORSymbol;
// The application's symbol-name list (drawing/ZORSymbol.h).
using CZORSymbolList = std::vector<std::unique_ptr<CZORSymbol>>;

namespace Quorin {

class IAppHost : public WeakTarget {
public:
    IAppHost() = default;
    virtual ~IAppHost() = default;

    IAppHost(const IAppHost&) = delete;
    IAppHost& operator=(const IAppHost&) = delete;

    // The user setting of the key in the section, or the default.
    virtual int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) = 0;
    virtual bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) = 0;
    // Whether the application runs in energy-survey mode.
    virtual bool m_IsEPCEnabled() = 0;
    // Shows a message about loading a plan; the answer is the button chosen.
    virtual int m_ShowLoadMessage(const CString& /*strText*/, int /*nFlag*/) { return 0; }
    // Runs the callback after the current event, never at once, and only
    // while the handle still answers the object the callback works on.
    virtual void m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback) = 0;
    // ---- what the editable document asks ----
    // A new globally unique identifier as text.
    virtual CString m_NewGUID() { return CString(); }
    // Shows an error text; the answer is the button chosen.
    virtual int m_ShowErrorText(const CString& /*strText*/, int /*nFlag*/) { return 0; }
    virtual void m_BeginBusy() {}
    virtual void m_EndBusy() {}
    // The folder of plans saved offline, ending in "/".
    virtual CString m_GetOfflineFolder() { return CString(); }
    // Loads the description contents when the application has none.
    virtual void m_LoadContents() {}
    // The application's symbol-name list; none by default.
    virtual CZORSymbolList* m_GetSymbolNames() { return nullptr; }
    // The central interface of a new editing instance, made with the
    // instance's picture store, UI factory and the symbol-name list; none by
    // default.
    virtual std::unique_ptr<IPlanInterface> m_CreatePlanInterface(CZORInstanceData_Edit* /*pInstance*/,
                                                                  CPNGStore* /*pPNGStore*/,
                                                                  CUIFactory* /*pUIFactory*/,
                                                                  CZORSymbolList* /*pSymbols*/)
    {
        return nullptr;
    }
};

} // namespace Quorin
