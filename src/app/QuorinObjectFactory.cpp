/*
 * Builds the editor's main objects and connects them. m_CreateInterface takes an interface from
 * m_MakeInterface and gives it a document from m_CreateDocument. The top toolbar comes from a
 * maker function registered at run time, so this code names no concrete toolbar class.
 */
#include "app/QuorinObjectFactory.h"

#include "app/TopToolbarBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "model/InstanceData.h"

std::unique_ptr<CZORInstanceData_Edit> CQuorinObjectFactory::m_CreateInstanceData(CZORBaseApp_Edit* pApp)
{
    // The application is used here at once, so pApp must not be null.
    return std::make_unique<CZORInstanceData_Edit>(pApp, pApp->m_GetPNGStore(), m_CreateUIFactory(), nullptr,
                                                   std::make_unique<CZORMapping_Edit>());
}

std::unique_ptr<CZORInterface> CQuorinObjectFactory::m_CreateInterface(CZORBaseApp_Edit* pApp,
                                                                       CZORInstanceData_Edit* pInstance,
                                                                       CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                                                       CZORSymbolList* pSymbols,
                                                                       const std::map<CString, CString>* pPages)
{
    std::unique_ptr<CZORInterface> pInterface = m_MakeInterface(pApp, pInstance, pPNGStore, pUIFactory, pPages);
    // The document is constructed with a pointer to its interface, so the interface has to exist
    // first. The symbols go to the document alone; m_MakeInterface does not get them.
    if (pInterface)
        pInterface->m_SetDocument(m_CreateDocument(pInterface.get(), pSymbols));
    return pInterface;
}

std::unique_ptr<CZORInterface> CQuorinObjectFactory::m_MakeInterface(CZORBaseApp_Edit* /*pApp*/,
                                                                     CZORInstanceData_Edit* /*pInstance*/,
                                                                     CPNGStore* /*pPNGStore*/,
                                                                     CUIFactory* /*pUIFactory*/,
                                                                     const std::map<CString, CString>* /*pPages*/)
{
    // With null, m_CreateInterface makes no document and returns null as well.
    return nullptr;
}

std::unique_ptr<CZORData_Edit> CQuorinObjectFactory::m_CreateDocument(CZORInterface* pInterface,
                                                                      CZORSymbolList* pSymbols)
{
    return std::make_unique<CZORData_Edit>(pInterface, pSymbols);
}

namespace {

CQuorinObjectFactory::TopToolbarMaker& TopToolbarMakerSlot()
{
    // Built at first use, so a maker can be registered even from another source file's static
    // initialiser.
    static CQuorinObjectFactory::TopToolbarMaker s_fnMaker;
    return s_fnMaker;
}

} // namespace

void CQuorinObjectFactory::m_SetTopToolbarMaker(TopToolbarMaker fnMaker)
{
    // Replaces the maker set before; toolbars already made are not touched.
    TopToolbarMakerSlot() = std::move(fnMaker);
}

std::unique_ptr<CTopToolbarBase> CQuorinObjectFactory::m_CreateTopToolbar(CZORInterface* pInterface)
{
    const TopToolbarMaker& fnMaker = TopToolbarMakerSlot();
    // Until a maker is registered the slot is empty and the caller gets null.
    return fnMaker ? fnMaker(pInterface) : nullptr;
}
