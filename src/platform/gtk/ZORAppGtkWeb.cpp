// The GTK application, part: the plan view's commands that go through the
// web bridge.

#include "platform/gtk/ZORAppGtk.h"

#include "documents/ZORDataEdit.h"
#include "platform/gtk/ZORBrowserGtk.h"

void CZORAppGtk::m_CancelZORView()
{
    // The plan's files stay (no delete); the start dialog comes back.
    m_OnCancelEdit(false);
    m_SetReturnToStart(true);
    m_EnsureInstance();
    m_ShowStartDialog(false);
    if (m_pBrowser)
        m_pBrowser->m_OnCancelEditor();
}

void CZORAppGtk::m_SaveAndContinue()
{
    CZORData_Edit* pData = m_GetData();
    if (pData == nullptr || m_pBrowser == nullptr)
        return;
    m_pBrowser->m_SaveAndContinue(pData->getZORXML(true, true, pData->m_GetEPCMode()));
}

void CZORAppGtk::m_SaveAndFinish()
{
    CZORData_Edit* pData = m_GetData();
    if (pData == nullptr || m_pBrowser == nullptr)
        return;
    m_pBrowser->m_SaveAndFinish(pData->getZORXML(true, true, pData->m_GetEPCMode()));
}

void CZORAppGtk::m_BrowserCommand(const CString& strCommand)
{
    if (m_pBrowser)
        m_pBrowser->m_RunCommandNow(strCommand);
}
