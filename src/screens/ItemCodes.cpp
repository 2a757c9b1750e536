#include "screens/ItemCodes.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "foundation/PageStore.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

bool StartItemByCode(CZORInterface* pInterface, const std::vector<KeyboardState>& keys)
{
    auto* pUI = pInterface ? dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot()) : nullptr;
    CUIRoot* pRoot = pUI ? pUI->m_GetRoot() : nullptr;
    if (!pRoot)
        return false;
    const CString strTarget = pRoot->m_GetPageStore()->m_FindShortcut(keys).strTarget;
    const int nSlash = strTarget.Find(L'/');
    if (nSlash <= 0)
        return false;
    // The palette is made for the lookup alone and goes with it.
    const CString strPage = strTarget.Left(nSlash);
    if (!pRoot->m_GetPageStore()->m_HasPage(strPage))
        return false;
    std::unique_ptr<CUIMain> pPage = CreateUIPage(strPage, pRoot);
    pPage->m_ObtainLayout(pInterface->m_IsEPCMode());
    CUIEltObject* pButton = pPage->m_FindElement(strTarget.Mid(static_cast<size_t>(nSlash) + 1));
    if (!pButton || !pPage->m_IsItemButton(pButton))
        return false;
    std::unique_ptr<ItemToAdd> pItem = pPage->m_CreateItemToAddFor(pButton);
    if (!pItem)
        return false;
    pItem->m_bPlaceAtOnce = true;
    pUI->m_StartAddingItem(std::move(pItem), false);
    return true;
}
