/*
 * Appends the row that leads from an item's sub-menu back to its main menu, by invoking the
 * double-click handler of the item's editor.
 */
#include "menus/MainMenuBackRow.h"

#include "editing/EditorOperations.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "menus/ItemMenu.h"

namespace Quorin {

void AddBackToMainMenuRow(CItemMenu& menu, CZORInterface* pInterface, CRoomItem& item)
{
    menu.m_AddSeparator();
    menu.m_AddCommand(CString(L"< Back"),
                      EditorOperations::MakeItemAction(pInterface, item, [](CZORInterface* p, CRoomItem& target) {
                          // For an item without an editor the row does nothing.
                          if (RoomItemEditor* pEditor = EditorOf(&target))
                              pEditor->m_OnDoubleClick(target, p);
                      }));
}

} // namespace Quorin
