// The user interface, part: the application's start-dialog operations
// handed to the root.

#include "ui/UIHostInterface.h"

#include "app/ZORBaseAppEdit.h"
#include "ui/UIRoot.h"

void UIHostInterface::m_ShowStartDialog(int nMode)
{
    if (m_pRoot)
        m_pRoot->m_ShowStartDialog(nMode);
}

void UIHostInterface::m_StartDialogAction(CZORBaseApp_Edit* pApp)
{
    if (!m_pRoot)
        return;
    // A missing dialog comes through the application, which closes an open
    // plan first.
    m_pRoot->m_StartDialogAction(pApp, [pApp] {
        if (pApp)
            pApp->m_ShowStart();
    });
}

bool UIHostInterface::m_IsStartDialogFront() const
{
    return m_pRoot && m_pRoot->m_IsStartDialogFront();
}

void UIHostInterface::m_UpdateStartDialog(CZORDrawTextMeasurer* pMeasurer, const CString& strEmail, uint64_t nTime,
                                          bool bWorkOffline, bool bConnected)
{
    if (m_pRoot)
        m_pRoot->m_UpdateStartDialog(pMeasurer, strEmail, nTime, bWorkOffline, bConnected);
}

void UIHostInterface::m_ShowStartAccountInfo(int nTotalPlans, const CString& strEmail, uint64_t nTime,
                                             bool bReturnToStart)
{
    if (m_pRoot)
        m_pRoot->m_ShowStartAccountInfo(nTotalPlans, strEmail, nTime, bReturnToStart);
}
