#pragma once

// Makes the per-document objects of the platform: the instance data with
// its mapping and element factory, and the central interface with its plan
// document. The application owns it; a platform derives from it to install
// its own kinds.

#include "foundation/CString.h"

#include "drawing/Forward.h"
#include "model/Forward.h"

#include <functional>
#include <map>
#include <memory>

class CUIFactory;
class CZORBaseApp_Edit;
class CZORData_Edit;
class CZORInterface;
class CTopToolbarBase;

class CQuorinObjectFactory {
public:
    CQuorinObjectFactory() = default;
    virtual ~CQuorinObjectFactory() = default;

    CQuorinObjectFactory(const CQuorinObjectFactory&) = delete;
    CQuorinObjectFactory& operator=(const CQuorinObjectFactory&) = delete;

    // A new editing instance for the application; the instance asks the
    // application for its interface while it is made.
    virtual std::unique_ptr<CZORInstanceData_Edit> m_CreateInstanceData(CZORBaseApp_Edit* pApp);
    // The central interface of the instance, with its plan document; the
    // platform's kind, none in the base.
    virtual std::unique_ptr<CZORInterface> m_CreateInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                             CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                             CZORSymbolList* pSymbols,
                                                             const std::map<CString, CString>* pPages);
    // The platform's interface before its document is given to it.
    virtual std::unique_ptr<CZORInterface> m_MakeInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                           CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                           const std::map<CString, CString>* pPages);
    // The plan document the interface owns.
    virtual std::unique_ptr<CZORData_Edit> m_CreateDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols);
    // The interface's top toolbar: the registered maker's, none without one.
    virtual std::unique_ptr<CTopToolbarBase> m_CreateTopToolbar(CZORInterface* pInterface);
    // The screens' layer registers the top toolbar's maker (RegisterScreens).
    using TopToolbarMaker = std::function<std::unique_ptr<CTopToolbarBase>(CZORInterface* pInterface)>;
    static void m_SetTopToolbarMaker(TopToolbarMaker fnMaker);
    // The element factory of a new instance; none in the base.
    virtual CUIFactory* m_CreateUIFactory() { return nullptr; }
};
