/*
 * Turns typed keys into an item that is being placed. The page store maps the keys to a
 * "page/button" target, a page made for the lookup supplies the button's item, and the interface's
 * UI object starts adding it. OfferItemShortcut is reached through the hook that
 * RegisterItemShortcuts sets, so that call has to come before keys are offered there.
 */
#include "screens/ItemCodes.h"

#include "foundation/PageStore.h"
#include "foundation/Text.h"
#include "ui/UIEltObject.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

ShortcutItem FindShortcutItem(CUIRoot* pRoot, const std::vector<KeyboardState>& keys, bool bEPCMode)
{
    ShortcutItem found;
    CPageStore* pStore = pRoot ? pRoot->m_GetPageStore() : nullptr;
    if (!pStore)
        return found;
    const CPageStore::Shortcut shortcut = pStore->m_FindShortcut(keys);
    // Copied before the checks below, so the flag can be set while pItem is null; callers test
    // pItem first.
    found.bByDefault = shortcut.bByDefault;
    const auto [strPage, strButton] = Text::m_SplitAtFirst(shortcut.strTarget, CString(L"/"));
    if (strPage.IsEmpty() || strButton.IsEmpty() || !pStore->m_HasPage(strPage))
        return found;
    // The palette is made for the lookup alone and goes with it.
    std::unique_ptr<CUIMain> pPage = CreateUIPage(strPage, pRoot);
    pPage->m_ObtainLayout(bEPCMode);
    CUIEltObject* pButton = pPage->m_FindElement(strButton);
    if (pButton && pPage->m_IsItemButton(pButton))
        found.pItem = pPage->m_CreateItemToAddFor(pButton);
    return found;
}

CZORInterface::ShortcutOffer OfferItemShortcut(CZORInterface* pInterface, const std::vector<KeyboardState>& keys)
{
    CZORInterface::ShortcutOffer offer;
    auto* pUI = pInterface ? dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot()) : nullptr;
    CUIRoot* pRoot = pUI ? pUI->m_GetRoot() : nullptr;
    ShortcutItem found = FindShortcutItem(pRoot, keys, pInterface && pInterface->m_IsEPCMode());
    // An item also proves pUI is not null: without it pRoot is null and the lookup finds nothing.
    if (!found.pItem)
        return offer;
    std::unique_ptr<ItemToAdd> pItem = std::move(found.pItem);
    pItem->m_bPlaceAtOnce = true;
    pUI->m_StartAddingItem(std::move(pItem), false);
    offer.bItemChosen = true;
    // A default choice leaves the key open as the start of a longer code.
    offer.bLongerMatches = found.bByDefault;
    return offer;
}

bool StartItemByCode(CZORInterface* pInterface, const std::vector<KeyboardState>& keys)
{
    return OfferItemShortcut(pInterface, keys).bItemChosen;
}

void RegisterItemShortcuts()
{
    CZORInterface::m_SetShortcutPagesHook(&OfferItemShortcut);
}
