#pragma once

// "< Back" of an item's sub-menu: the item's main menu replaces it.

class CItemMenu;
class CRoomItem;
class CZORInterface;

namespace Quorin {

// A separator and "< Back", which opens the item's main menu through its
// editor.
void AddBackToMainMenuRow(CItemMenu& menu, CZORInterface* pInterface, CRoomItem& item);

} // namespace Quorin
