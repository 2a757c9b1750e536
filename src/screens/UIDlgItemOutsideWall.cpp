/*
 * Resolves items that no longer fit their walls by deleting them or by undoing the last step. Both
 * choices are posted as work, and the room is taken from the interface when that work runs.
 */
#include "screens/UIDlgItemOutsideWall.h"

#include "app/ZORInterface.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "model/Room.h"
#include "screens/DialogSupport.h"

bool CUIDlgItemOutsideWall::m_IsWithinWall(CRoomItem* pItem)
{
    // Each item answers for itself: some on a shrunken wall may still fit.
    const Quorin::IRoomItemEditor* pEditor = pItem != nullptr ? pItem->m_GetEditor() : nullptr;
    // A null item also ends up with a null editor, so the first test protects the dereference.
    // Both cases answer true, which keeps the item from being deleted.
    return pEditor == nullptr || pEditor->m_IsWithinWall(*pItem);
}

bool CUIDlgItemOutsideWall::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"Delete_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            CRoom* pRoom = CurrentRoom(pInterface);
            if (pRoom == nullptr) {
                pInterface->m_RefreshClickItemsAndRedraw();
                return;
            }
            pRoom->m_DeleteItemsOutsideWalls(pInterface, [](CRoomItem* pItem) { return m_IsWithinWall(pItem); });
        });
        return true;
    }
    if (strHandler == L"Undo_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            // The click items are refreshed before the undo changes the plan.
            pInterface->m_RefreshClickItems();
            pInterface->m_Undo();
        });
        return true;
    }
    return false;
}
