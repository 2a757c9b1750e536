#pragma once

// The platform's object factory: instances get the Linux mapping and the
// GTK interface. There is no optional object on this platform.

#include "app/QuorinObjectFactory.h"

class CQuorinObjectFactoryGtk : public CQuorinObjectFactory {
public:
    std::unique_ptr<CZORInstanceData_Edit> m_CreateInstanceData(CZORBaseApp_Edit* pApp) override;
    std::unique_ptr<CZORInterface> m_CreateInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                     CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                     CZORSymbolList* pSymbols,
                                                     const std::map<CString, CString>* pPages) override;
    // The window's element factory; the instance's UI root owns it.
    CUIFactory* m_CreateUIFactory() override;
};
