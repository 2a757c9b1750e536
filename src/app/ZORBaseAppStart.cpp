// The application, part: the start dialog, reached through the interface's
// UI root. Without an interface or a root nothing is shown.

#include "app/ZORBaseAppEdit.h"

#include "app/UIRootBase.h"
#include "app/ZORInterface.h"

namespace {

// Passes the start dialog's calls from the application on to the UI root. StartRoot looks the root
// up anew for each call, so no pointer is kept between them, and each method tests the result
// before using it.
CUIRootBase* StartRoot(CZORBaseApp_Edit* pApp)
{
    CZORInterface* pInterface = pApp->m_GetInterface();
    return pInterface ? pInterface->m_GetUIRoot() : nullptr;
}

} // namespace

void CZORBaseApp_Edit::m_ShowStartDialog(bool bStartMode)
{
    if (CUIRootBase* pRoot = StartRoot(this))
        pRoot->m_ShowStartDialog(bStartMode ? 1 : 0);
}

void CZORBaseApp_Edit::m_StartDialogAction()
{
    if (CUIRootBase* pRoot = StartRoot(this))
        pRoot->m_StartDialogAction(this);
}

bool CZORBaseApp_Edit::m_IsStartDialogFront()
{
    CUIRootBase* pRoot = StartRoot(this);
    return pRoot && pRoot->m_IsStartDialogFront();
}

void CZORBaseApp_Edit::m_UpdateStartDialog(CZORDrawTextMeasurer* pMeasurer, const CString& strEmail,
                                           uint64_t nTicks, bool bWorkOffline, bool bPageLoaded)
{
    if (CUIRootBase* pRoot = StartRoot(this))
        pRoot->m_UpdateStartDialog(pMeasurer, strEmail, nTicks, bWorkOffline, bPageLoaded);
}

// The caller gives only the plan count; the email, the ticks and the return flag are read from the
// application at the moment of the call, whereas m_UpdateStartDialog takes its email and ticks as
// arguments.
void CZORBaseApp_Edit::m_ShowStartAccountInfo(int nTotalPlans)
{
    if (CUIRootBase* pRoot = StartRoot(this))
        pRoot->m_ShowStartAccountInfo(nTotalPlans, m_GetUserEmail(), m_GetTickCount(), m_GetReturnToStart());
}
