// The element's attached pop-up group and the palette buttons' start of
// the add-item mode.

#include "app/ItemToAdd.h"
#include "drawing/ClickList.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHost.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

// The group is still alive during both clean-ups: m_OpenAttached gives the root a raw pointer to
// it, so the root has to forget that pointer before the reset frees the group.
void CUIEltObject::m_DeleteAttachedGroup()
{
    if (!m_pAttachedGroup)
        return;
    if (CUIRoot* pRoot = m_pAttachedGroup->m_GetRoot()) {
        if (IUIHost* pHost = pRoot->m_GetHost())
            if (CClickList* pClickList = pHost->m_GetClickList())
                pClickList->m_RemoveAll();
        pRoot->m_ForgetAttachedIn(m_pAttachedGroup.get());
    }
    m_pAttachedGroup.reset();
}

void CUIEltObject::m_ShowAttached(CUIRoot* pRoot, const CString& strPage, bool bEPCMode, bool bExtensionView)
{
    // An existing group is reused and only switched to the named page; pRoot and the two flags
    // matter only when a group is built.
    if (m_pAttachedGroup) {
        m_pAttachedGroup->m_ShowPageByName(strPage);
        return;
    }
    m_DeleteAttachedGroup();
    m_pAttachedGroup = std::make_unique<CUIGroupAttached>(pRoot, strPage, bEPCMode, bExtensionView);
}

void CUIEltObject::m_OpenAttached(CUIRoot* pRoot, CUIGroup*, const CRect& rc)
{
    if (!m_pAttachedGroup)
        return;
    m_pAttachedGroup->m_SetPagesRect(rc);
    // The open flag and the overlay redraw do not depend on a front page; registration with the
    // root and the tip do.
    m_bAttachedOpen = true;
    IUIHost* pHost = pRoot ? pRoot->m_GetHost() : nullptr;
    if (pHost)
        pHost->m_InvalidateOverlay();
    CUIMain* pPage = m_pAttachedGroup->m_GetFrontPage();
    if (!pRoot || !pPage)
        return;
    // The root gets a plain pointer under the page's name, while ownership stays with
    // m_pAttachedGroup.
    pRoot->m_SetAttached(pPage->m_GetName(), m_pAttachedGroup.get());
    if (pPage->m_IsDraggable() && pHost && pHost->m_ShouldOfferPaletteTip(pPage->m_GetName()))
        ShowAddItemHelp(pRoot->m_GetBottomToolbar(), pRoot);
}

void CUIEltObject::m_StartAddingItem(CZORInterface* pInterface, CUIMain* pPage)
{
    if (!pPage || !m_IsEnabled(pInterface, pPage))
        return;
    std::unique_ptr<ItemToAdd> pItem = pPage->m_CreateItemToAddFor(this);
    IUIHost* pHost = pPage->m_GetHost();
    // With no host the new item is simply destroyed on return; otherwise the host takes ownership
    // through the move.
    if (!pItem || !pHost)
        return;
    pItem->m_bPlaceAtOnce = true;
    pHost->m_StartAddItem(std::move(pItem));
}
