#include "TestPlatformFactory.h"

#include "TestDocument.h"
#include "TestInterface.h"

#include "app/ZORInterface.h"
#include "screens/TopToolbar.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIFactory.h"

namespace testsupport {

namespace {

class PortableUIFactory : public CUIFactory {
public:
    std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface*, const CString&) override { return nullptr; }
};

} // namespace

CUIFactory* TestPlatformFactory::m_CreateUIFactory()
{
    return new PortableUIFactory();
}

std::unique_ptr<CZORData_Edit> TestPlatformFactory::m_CreateDocument(CZORInterface* pInterface,
                                                                     CZORSymbolList* pSymbols)
{
    return std::make_unique<TestDocument>(pInterface, pSymbols);
}

std::unique_ptr<CTopToolbarBase> TestPlatformFactory::m_CreateTopToolbar(CZORInterface* pInterface)
{
    return std::make_unique<CTopToolbar>(pInterface);
}

std::unique_ptr<CZORInterface> TestPlatformFactory::m_MakeInterface(CZORBaseApp_Edit* pApp,
                                                                   CZORInstanceData_Edit* pInstance,
                                                                   CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                                   const std::map<CString, CString>* pPages)
{
    return std::make_unique<TestInterface>(pApp, pInstance, pPNGStore, pUIFactory, pPages);
}

} // namespace testsupport
