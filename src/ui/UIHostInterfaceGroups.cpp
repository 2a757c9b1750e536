/*
 * Passes the interface's requests about click items, the extra toolbar and the number pad to the
 * UI root or one of its groups, adding what the caller does not supply, such as the interface
 * itself and its energy-survey mode. Calls that go through the dialog or extra toolbar group do
 * nothing, or answer false or empty, when the root has no such group.
 */
#include "ui/UIHostInterface.h"

#include "app/ZORInterface.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIRoot.h"

void UIHostInterface::m_AddToolbarClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView)
{
    m_pRoot->m_AddToolbarClickItems(list, pMeasurer, m_pInterface, m_IsEPCMode(), bExtensionView);
}

// Despite the name, this is the root's own dialog pass; m_AddDialogClickItems below bypasses it
// and asks the dialog group for its view items.
void UIHostInterface::m_AddLateClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView)
{
    m_pRoot->m_AddDialogClickItems(list, pMeasurer, m_pInterface, m_IsEPCMode(), bExtensionView);
}

void UIHostInterface::m_AddDialogClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView)
{
    CUIGroupDialogs* pDialogs = m_pRoot->m_GetDialogs();
    if (pDialogs && pDialogs->m_GetPageCount() > 0)
        pDialogs->m_AddViewClickItems(list, pMeasurer, m_pInterface, m_IsEPCMode(), bExtensionView);
}

bool UIHostInterface::m_ShowExtraPageSet(const CString& strNames)
{
    CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar();
    // The view flag comes from the interface here, not from the caller.
    return pExtra && pExtra->m_ShowPages(strNames, m_pInterface, m_pInterface->m_IsExtensionView());
}

CString UIHostInterface::m_GetExtraPageSet() const
{
    CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar();
    return pExtra ? pExtra->m_GetPageNames() : CString();
}

void UIHostInterface::m_SetExtraPagesRect(const CRect& rect)
{
    if (CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar()) {
        pExtra->m_SetPagesRect(rect);
        pExtra->m_SetHidden(false);
    }
}

void UIHostInterface::m_HideExtraToolbar()
{
    if (CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar()) {
        // The click list goes along with the closing, and the group is hidden only afterwards;
        // m_SetExtraPagesRect shows it again.
        pExtra->m_CloseAllPages(m_GetClickList());
        pExtra->m_SetHidden(true);
    }
}

void UIHostInterface::m_ShowNumpad(const CRect& rect)
{
    m_pRoot->m_ShowNumpad(rect);
}

void UIHostInterface::m_RemoveNumpad(bool bExtensionView)
{
    m_pRoot->m_RemoveNumpad(m_pInterface, bExtensionView);
}

