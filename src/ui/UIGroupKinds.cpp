/*
 * Gives the group kinds their own behaviour on top of the plain group's showing and closing. Pages
 * are swapped first and given their rectangle afterwards, because the rectangle reaches only pages
 * already in the list.
 */
#include "ui/UIGroupKinds.h"

#include "drawing/Drawing.h"
#include "drawing/ClickList.h"
#include "foundation/Text.h"
#include "ui/UIHost.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

void CUIGroupBottomToolbar::m_OnEPCModeChanged(bool bEPCMode, bool)
{
    m_ShowPageByName(CString(bEPCMode ? L"bt_main_epc" : L"bt_main_std"));
    m_SetPagesRect(GetScreenRect());
}

void ShowAddItemHelp(CUIGroupBottomToolbar* pBottom, CUIRoot* pRoot)
{
    if (!pBottom)
        return;
    if (pRoot && pRoot->m_GetHintGroup())
        pRoot->m_GetHintGroup()->m_SetHidden(true);
    // Closing the help shows the hint group again (its page restores it).
    pBottom->m_ShowPageByName(CString(L"bt_additem_help"));
    pBottom->m_SetPagesRect(GetScreenRect());
}

void ShowMainBottomToolbar(CUIRoot* pRoot)
{
    if (!pRoot || !pRoot->m_GetBottomToolbar())
        return;
    IUIHost* pHost = pRoot->m_GetHost();
    // Calling the handler directly skips the mode comparison in m_PrepareToDraw, so the main page
    // replaces the help even when the mode has not changed. Without a host the standard page is
    // shown.
    pRoot->m_GetBottomToolbar()->m_OnEPCModeChanged(pHost && pHost->m_IsEPCMode(), false);
}

void CUIGroupModal::m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                                    CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                                    bool bExtensionView)
{
    if (m_Pages.empty())
        return;
    // This also removes items that toolbars added earlier, so toolbars must add theirs before a
    // modal group does; added later, they would be clickable despite the dialog.
    clickList.m_RemoveAll();
    m_Pages.back()->m_AddClickItems(clickList, rcArea, pPNGStore, pMeasurer, pInterface, true, bEPCMode,
                                    bExtensionView, m_GetDPI());
}

void CUIGroupHint::m_ShowHint(const CRect& rc, bool bShow)
{
    // Comparing names before and after leaves the rectangle alone when the hint was already in the
    // wanted state.
    const CString before = m_GetFrontPageName();
    if (bShow)
        m_ShowPageByName(CString(L"hint_addroom"));
    else
        m_CloseIfOpen();
    if (m_GetFrontPageName() != before)
        m_SetPagesRect(rc);
}

bool CUIGroupExtraToolbar::m_ShowPages(const CString& strNames, CZORInterface* pInterface, bool bFlag)
{
    if (!m_IsEmpty() && strNames == m_GetPageNames())
        return false;
    m_CloseAllPages(m_GetClickList());
    IUIHost* pHost = m_GetHost();
    for (const CString& name : Text::m_Split(strNames, CString(L","))) {
        // Empty pieces do occur: m_RemoveNumpad can pass a list such as "a,,b".
        if (name.IsEmpty())
            continue;
        if (name == L"numpad") {
            if (m_pRoot)
                m_pRoot->m_ShowNumpad(pHost ? pHost->m_GetDrawingArea() : GetScreenRect());
            continue;
        }
        std::unique_ptr<CUIMain> pPage = CreateUIPage(name, m_pRoot);
        pPage->m_OnShow(pInterface, bFlag);
        m_AddPage(std::move(pPage));
    }
    return true;
}

void CUIGroupExtraToolbar::m_RemoveNumpad(CZORInterface* pInterface, bool bFlag)
{
    CString names = m_GetPageNames();
    if (names.Find(CString(L"numpad")) < 0)
        return;
    // "a,numpad,b" becomes "a,,b", and "numpad" alone becomes an empty string, for which
    // m_ShowPages closes everything and adds nothing.
    names.Replace(CString(L"numpad"), CString());
    m_ShowPages(names, pInterface, bFlag);
    m_SetPagesRect(GetScreenRect());
    // Left with nothing to show (only separators, say), the group hides.
    if (names.IsEmpty() || m_IsEmpty())
        m_SetHidden(true);
}
