// The editable document's refresh after rooms left a floor, and the radiator
// display switch handed to every floor's item editors.

#include "documents/ZORDataEdit.h"

#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"

void CZORData_Edit::m_OnRoomsChanged(CFloor* pFloor)
{
    if (pFloor == nullptr)
        return;
    CZORMapping* pMapping = m_GetMapping();
    pFloor->m_SetCurrentRoom(nullptr);
    pFloor->m_MergeWallSections();
    pFloor->m_RecalculateRooms(m_CreateRoomCalculator().get(), pMapping, false);
    m_ClearCurrentRoom();
    pFloor->m_ClearExtent();
    if (CFloor_Edit* pEdit = pFloor->m_GetFloorEdit())
        pEdit->m_RecomputeExtent(pMapping);
    m_RecalculateFloors();
    if (Quorin::IPlanInterface* pInterface = pFloor->m_GetPlanInterface()) {
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
    }
}

void CZORData_Edit::m_RefreshRadiators()
{
    for (CFloor* pFloor : m_GetFloors()) {
        if (CFloor_Edit* pEdit = pFloor->m_GetFloorEdit())
            pEdit->m_RefreshRadiators();
    }
}

// The floor and the room tell their items here, where the items' editor
// interface is known and the plan's own program still links without the
// editing layer.
void CFloor_Edit::m_RefreshRadiators()
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_RefreshRadiators();
}

void CRoom::m_RefreshRadiators()
{
    for (const auto& pItem : m_GetItems()) {
        if (Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor())
            pEditor->m_OnRadiator(*pItem);
    }
}
