#pragma once

// The test platform's object factory: its interface (TestInterface) with a
// TestDocument, and the top toolbar.

#include "app/QuorinObjectFactory.h"

namespace testsupport {

class TestPlatformFactory : public CQuorinObjectFactory {
public:
    std::unique_ptr<CZORData_Edit> m_CreateDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols) override;
    std::unique_ptr<CTopToolbarBase> m_CreateTopToolbar(CZORInterface* pInterface) override;
    std::unique_ptr<CZORInterface> m_MakeInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                   CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                   const std::map<CString, CString>* pPages) override;
};

} // namespace testsupport
