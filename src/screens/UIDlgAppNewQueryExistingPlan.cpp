/*
 * Turns a click on one of three answers into a posted call of the matching static method. Those
 * methods take the application rather than the page, because the page is closed by the time they
 * finish.
 */
#include "screens/UIDlgAppNewQueryExistingPlan.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "screens/DialogSupport.h"
#include "ui/UIHost.h"

bool UIDlgAppNewQueryExistingPlan::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    void (*pfnAnswer)(CZORBaseApp_Edit*) = nullptr;
    if (strHandler == L"Abandon_MouseUp")
        pfnAnswer = &m_Abandon;
    else if (strHandler == L"UseAsNew_MouseUp")
        pfnAnswer = &m_UseAsNew;
    else if (strHandler == L"Return_MouseUp")
        pfnAnswer = &m_Return;
    // An unknown handler is left to the caller before the application is looked up.
    if (pfnAnswer == nullptr)
        return false;
    if (pApp == nullptr && m_GetHost() != nullptr)
        pApp = m_GetHost()->m_GetApp();
    // Each answer closes this page, so it runs after the click.
    if (pApp != nullptr)
        pApp->m_PostAction(WeakHandle(pApp), [pApp, pfnAnswer] { pfnAnswer(pApp); });
    // The click counts as handled even if no application was found and nothing was posted.
    return true;
}

void UIDlgAppNewQueryExistingPlan::m_Abandon(CZORBaseApp_Edit* pApp)
{
    // The open plan ends and the request runs again by its verb, finding
    // no plan open now.
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RefreshClickItems();
    // "Return" here is the answer for abandoning; the Return link goes through m_SendCancelled
    // instead.
    pApp->m_AnswerAppNewQuery(CString(L"Return"));
}

void UIDlgAppNewQueryExistingPlan::m_UseAsNew(CZORBaseApp_Edit* pApp)
{
    // The interface is fetched after answering, so the refresh uses whichever one the application
    // holds then.
    pApp->m_AnswerAppNewQuery(CString(L"UseAsNew"));
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RefreshClickItems();
}

void UIDlgAppNewQueryExistingPlan::m_Return(CZORBaseApp_Edit* pApp)
{
    pApp->m_SendCancelled();
    if (CZORInterface* pInterface = pApp->m_GetInterface())
        pInterface->m_RefreshClickItems();
}
