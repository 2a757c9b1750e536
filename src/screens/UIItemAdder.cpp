/*
 * Starts adding an item when the element's shortcut key is pressed, through the same queue call
 * that a tap on a palette picture uses.
 */
#include "screens/UIItemAdder.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "foundation/KeyboardState.h"
#include "screens/UITTDraggableItems.h"

namespace Quorin {

bool UIItemAdder::m_OnKey(CZORInterface* pInterface, CUIMain*, const KeyboardState& key)
{
    // Without a shortcut, a match or an interface, the key counts as unhandled.
    if (m_strKey.IsEmpty() || !KeyboardState::m_MatchesShortcut(m_strKey, key) || !pInterface)
        return false;
    auto pItem = std::make_unique<ItemToAdd>();
    pItem->m_nKind = m_nItemKind;
    pItem->m_strPlacingPage = m_strHintPage;
    pItem->m_strImage = m_strImageName;
    PostStartAddingItem(pInterface->m_GetApp(), std::move(pItem));
    return true;
}

} // namespace Quorin
