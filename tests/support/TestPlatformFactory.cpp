/*
 * Supplies the objects an application instance is built from, putting in-memory versions where a
 * window would be needed. The document, interface and text boxes are test classes, while the
 * toolbar is the application's own. Each method only constructs and hands over its object.
 */
#include "TestPlatformFactory.h"

#include "TestDocument.h"
#include "TestInterface.h"
#include "TestTextBox.h"

#include "app/ZORInterface.h"
#include "screens/TopToolbar.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIFactory.h"

namespace testsupport {

namespace {

// Text boxes can be requested by tag or directly, and both ways are overridden so that neither
// yields another kind of box.
class PortableUIFactory : public CUIFactory {
public:
    // The pages' text boxes are the test platform's in-memory ones.
    std::unique_ptr<CUIEltObject> m_CreateElement(UIEltContainer* pParent, CZORInterface* pInterface,
                                                  const CString& strTag) override
    {
        if (strTag == L"TextBox")
            return std::make_unique<TestTextBox>();
        // Other tags keep the base factory's elements, so pages are otherwise built as usual.
        return CUIFactory::m_CreateElement(pParent, pInterface, strTag);
    }
    std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface*, const CString&) override
    {
        // Both arguments are ignored: the box starts with an empty field, which m_CreateNative
        // later fills from its Text attribute.
        return std::make_unique<TestTextBox>();
    }
};

} // namespace

CUIFactory* TestPlatformFactory::m_CreateUIFactory()
{
    // A raw pointer, unlike the other results here, so the receiver must take ownership.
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
