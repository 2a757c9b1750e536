#include "screens/UITTDraggableItems.h"

#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "ui/UIEltDraggableImageClickItem.h"
#include "ui/UIEltObject.h"
#include "ui/UIHost.h"
#include "ui/UIHostInterface.h"

bool CUITTDraggableItems::m_IsDebugButton(const CString& strName)
{
    return strName == L"bt_debug_simulate_offline" || strName == L"btnLocalOpen" || strName == L"btnLocalSave";
}

bool CUITTDraggableItems::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    std::unique_ptr<ItemToAdd> pItem = m_CreateItemToAddFor(pElement);
    if (!pItem)
        return CUIMain::m_OnMouseUp(pElement, pApp);
    IUIHost* pHost = m_GetHost();
    if (!pApp && pHost)
        pApp = pHost->m_GetApp();
    if (!pApp)
        return false;
    // A tap chooses the item; the plan is tapped next. A button whose
    // palette this release opened keeps the toolbar, so the palette stays.
    pItem->m_bPlaceAtOnce = false;
    PostStartAddingItem(pApp, std::move(pItem), pElement->m_IsAttachedOpen());
    return true;
}

bool CUITTDraggableItems::m_IsItemButton(CUIEltObject* pElement) const
{
    return pElement && !m_IsDebugButton(pElement->m_GetName());
}

std::unique_ptr<ClickItem> CUITTDraggableItems::m_CreateClickItem(CUIEltObject* pElement)
{
    if (!pElement || m_IsDebugButton(pElement->m_GetName()))
        return CUIMain::m_CreateClickItem(pElement);
    return std::make_unique<UIEltDraggableImageClickItem>(this, pElement, pElement->m_GetRect());
}

void PostStartAddingItem(CZORBaseApp_Edit* pApp, std::unique_ptr<ItemToAdd> pItem, bool bKeepPage)
{
    if (!pApp || !pItem)
        return;
    // The queue copies its actions, so the item travels in a shared holder;
    // the interface is looked up when the action runs.
    auto pHeld = std::make_shared<std::unique_ptr<ItemToAdd>>(std::move(pItem));
    pApp->m_PostAction(WeakHandle(pApp), [pApp, pHeld, bKeepPage] {
        CZORInterface* pInterface = pApp->m_GetInterface();
        auto* pUI = pInterface ? dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot()) : nullptr;
        if (pUI && *pHeld)
            pUI->m_StartAddingItem(std::move(*pHeld), bKeepPage);
    });
}
