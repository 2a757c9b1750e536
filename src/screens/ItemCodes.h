#pragma once

// Typed item codes: the keys typed so far (a group letter, then an item
// letter) name a palette button through the item-code table; its item
// starts with its ghost at the pointer. The interface's key handling offers
// it the pending key and the current one through the shortcut pages hook
// (RegisterItemShortcuts).

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "foundation/KeyboardState.h"

#include <memory>
#include <vector>

class CUIRoot;

// The item a palette button bound to the keys would add, and whether the
// group's "default=1" row chose that button among several.
struct ShortcutItem {
    std::unique_ptr<ItemToAdd> pItem;
    bool bByDefault = false;
};

// No item for keys no row names, a palette the program lacks, a button the
// page does not have or does not count as an item button, or a button that
// adds nothing. The palette is made in the mode's variant for the lookup
// alone.
ShortcutItem FindShortcutItem(CUIRoot* pRoot, const std::vector<KeyboardState>& keys, bool bEPCMode);

// Starts adding the keys' item, its ghost at the pointer. The offer tells
// whether an item started and whether the group's default chose it, so the
// key may yet begin a two-key code.
CZORInterface::ShortcutOffer OfferItemShortcut(CZORInterface* pInterface, const std::vector<KeyboardState>& keys);

// False when the keys name no item.
bool StartItemByCode(CZORInterface* pInterface, const std::vector<KeyboardState>& keys);

// Points the interface's shortcut pages hook at OfferItemShortcut.
void RegisterItemShortcuts();
