#pragma once

// The test platform's object factory: its interface (TestInterface) with a
// TestDocument, the top toolbar, and the portable element factory (its
// text boxes keep their text in memory: TestTextBox).

#include "app/QuorinObjectFactory.h"

namespace testsupport {

class TestPlatformFactory : public CQuorinObjectFactory {
public:
    std::unique_ptr<CZORData_Edit> m_CreateDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols) override;
    std::unique_ptr<CTopToolbarBase> m_CreateTopToolbar(CZORInterface* pInterface) override;
    std::unique_ptr<CZORInterface> m_MakeInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance,
                                                   CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                   const std::map<CString, CString>* pPages) override;
    // Owned by the interface's UI root once the instance is made.
    CUIFactory* m_CreateUIFactory() override;
};

} // namespace testsupport
