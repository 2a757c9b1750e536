// The user interface, part: what the interface's plan commands ask of the
// root (the save notices, the address dialog, the number-pad page, the
// bottom toolbar and the front dialog).

#include "ui/UIHostInterface.h"

#include "app/ZORInterface.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIRoot.h"

void UIHostInterface::m_ShowAddressDialogFor(int nValue1, int nValue2, const CString& strCountry)
{
    if (m_pRoot)
        m_pRoot->m_ShowAddressDialog(nValue1, nValue2, strCountry);
}

bool UIHostInterface::m_ShowSaveStarted(const CRect& rc)
{
    // False also stands for an interface without a root.
    return m_pRoot && m_pRoot->m_ShowSaveStarted(rc);
}

bool UIHostInterface::m_HasNotification() const
{
    return m_pRoot && !m_pRoot->m_GetNotifications()->m_IsEmpty();
}

CString UIHostInterface::m_GetNotificationName() const
{
    return m_pRoot ? m_pRoot->m_GetNotifications()->m_GetFrontPageName() : CString();
}

void UIHostInterface::m_ShowNotification(const CString& strName, const CRect& rc, const CString& strText)
{
    if (!m_pRoot)
        return;
    CUIGroupNotifications* pGroup = m_pRoot->m_GetNotifications();
    // Older notices go first, so the front page taken below is the one just shown, or none if the
    // name gave no page.
    pGroup->m_CloseAllPages(m_GetClickList());
    pGroup->m_ShowPageByName(strName);
    pGroup->m_SetPagesRect(rc);
    CUIMain* pPage = pGroup->m_GetFrontPage();
    if (pPage && !strText.IsEmpty()) {
        // A new page has no tree until its first layout pass, and m_FindElement finds nothing
        // without one. Building it now lets the text be set at once; the later pass in the same
        // mode keeps this tree, and the text with it.
        pPage->m_ObtainLayout(m_IsEPCMode());
        if (CUIEltObject* pNotice = pPage->m_FindElement(CString(L"txtNotice")))
            pNotice->m_SetText(strText);
    }
}

void UIHostInterface::m_CloseNotifications()
{
    if (m_pRoot)
        m_pRoot->m_GetNotifications()->m_CloseAllPages(m_GetClickList());
}

void UIHostInterface::m_RefreshNumpadPage(bool bExtensionView)
{
    // Runs the page's show handler again on the number pad already there; without one nothing
    // happens.
    if (CUIMain* pNumpad = m_pRoot ? m_pRoot->m_GetNumpadPage() : nullptr)
        pNumpad->m_OnShow(m_pInterface, bExtensionView);
}

void UIHostInterface::m_ShowMainBottomToolbar()
{
    if (m_pRoot)
        ShowMainBottomToolbar(m_pRoot.get());
}

bool UIHostInterface::m_CloseFrontDialog()
{
    if (!m_pRoot)
        return false;
    CUIGroupDialogs* pDialogs = m_pRoot->m_GetDialogs();
    if (pDialogs->m_IsEmpty())
        return false;
    pDialogs->m_CloseLastPage(m_pInterface);
    // Tells whether dialogs remain, not whether one was closed: with two open the answer is true,
    // with one open it is closed and the answer is false, the same as with none.
    return !pDialogs->m_IsEmpty();
}
