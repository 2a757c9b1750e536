// CRoomCreator_Edit, part: the quick room that "Complete" makes while too
// few corners are placed for a drawn room.

#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"

namespace {

// The floor's outline and title take in the new room.
void RefreshCurrentFloor(CZORInterface& interface)
{
    CZORData_Edit* pData = interface.m_GetDataEdit();
    CFloor* pFloor = pData != nullptr ? pData->m_GetCurrentFloor() : nullptr;
    if (pFloor == nullptr)
        return;
    pFloor->m_RebuildPerimeter(interface.m_GetMapping(), 1);
    pFloor->m_UpdateTitleItem(interface.m_GetMapping(), 1);
}

} // namespace

void CRoomCreator_Edit::m_Complete()
{
    // Closing the creator deletes it: everything needed afterwards is
    // taken out first.
    CZORInterface* pInterface = m_pInterface;
    if (pInterface == nullptr)
        return;
    pInterface->m_SetRoomCreatorUsed(true);
    CRoomItem* pDoor = m_pItem;
    CWall* pWall = pDoor != nullptr ? pDoor->m_GetWall() : m_pMainWall;
    const int nOffset = pDoor != nullptr ? pDoor->m_GetWallOffset() : m_nMainWallOffset;
    if (pWall != nullptr && pWall->m_GetNormalWall() != nullptr) {
        pInterface->m_CloseRoomCreator();
        CRoom* pRoom = pInterface->m_CreateRoomFromWall(pWall->m_GetNormalWall(), nOffset);
        if (pRoom != nullptr && pDoor != nullptr)
            pDoor->m_SetLinkedRoomId(pRoom->m_GetId());
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
    } else if (pWall == nullptr) {
        m_CreatePresetRoom();
    } else {
        // A start on a wall that is no room's chain wall makes nothing.
        return;
    }
    RefreshCurrentFloor(*pInterface);
}

void CRoomCreator_Edit::m_CreatePresetRoom()
{
    CZORInterface* pInterface = m_pInterface;
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    // The room is added while the creator is open; adding it must not close
    // the creator under this call.
    m_bCanClose = false;
    pData->m_AddDefaultRoom(false);
    pInterface->m_SetChanged(CString(L"Create room"));
    m_bCanClose = true;
    pInterface->m_CancelRoomCreator();
}
