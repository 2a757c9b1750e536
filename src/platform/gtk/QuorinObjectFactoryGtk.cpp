/*
 * Builds the platform's objects for the application: instance data with its element factory and
 * Linux mapping, and a GTK interface with its document. The instance data takes the picture store
 * from pApp, which must therefore not be null.
 */
#include "platform/gtk/QuorinObjectFactoryGtk.h"

#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "model/InstanceData.h"
#include "platform/cairo/MappingLinux.h"
#include "platform/gtk/UIFactoryGtk.h"
#include "platform/gtk/ZORInterfaceGtk.h"

std::unique_ptr<CZORInstanceData_Edit> CQuorinObjectFactoryGtk::m_CreateInstanceData(CZORBaseApp_Edit* pApp)
{
    // The element factory, the optional object (none here) and the mapping,
    // in this order.
    CUIFactory* pUIFactory = m_CreateUIFactory();
    return std::make_unique<CZORInstanceData_Edit>(pApp, pApp->m_GetPNGStore(), pUIFactory, nullptr,
                                                   std::make_unique<CZORMappingLinux>());
}

std::unique_ptr<CZORInterface> CQuorinObjectFactoryGtk::m_CreateInterface(CZORBaseApp_Edit* pApp,
                                                                          CZORInstanceData_Edit* pInstance,
                                                                          CPNGStore* pPNGStore,
                                                                          CUIFactory* pUIFactory,
                                                                          CZORSymbolList* pSymbols,
                                                                          const std::map<CString, CString>* pPages)
{
    // The interface comes first because the document is created with a pointer to it; the symbols
    // go to the document alone.
    auto pInterface = std::make_unique<CZORInterfaceGtk>(pApp, pInstance, pPNGStore, pUIFactory, pPages);
    pInterface->m_SetDocument(m_CreateDocument(pInterface.get(), pSymbols));
    return pInterface;
}

CUIFactory* CQuorinObjectFactoryGtk::m_CreateUIFactory()
{
    // A new factory at each call; this class neither keeps the pointer nor deletes it.
    return new CUIFactoryGtk();
}
