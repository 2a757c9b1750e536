#include "screens/UIDlgItemOutsideWall.h"

#include "app/ZORInterface.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "screens/DialogSupport.h"

#include <utility>

namespace {

CUIDlgItemOutsideWall::WithinWallTest& WithinWall()
{
    static CUIDlgItemOutsideWall::WithinWallTest s_fnTest;
    return s_fnTest;
}

} // namespace

void CUIDlgItemOutsideWall::m_SetWithinWallTest(WithinWallTest fnTest)
{
    WithinWall() = std::move(fnTest);
}

bool CUIDlgItemOutsideWall::m_IsWithinWall(CZORInterface* pInterface, CRoomItem* pItem)
{
    if (WithinWall())
        return WithinWall()(pInterface, pItem);
    return pInterface->m_CheckItemsInsideWalls(pItem->m_GetRoom());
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
            pRoom->m_DeleteItemsOutsideWalls(
                pInterface, [pInterface](CRoomItem* pItem) { return m_IsWithinWall(pInterface, pItem); });
        });
        return true;
    }
    if (strHandler == L"Undo_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            pInterface->m_RefreshClickItems();
            pInterface->m_Undo();
        });
        return true;
    }
    return false;
}
