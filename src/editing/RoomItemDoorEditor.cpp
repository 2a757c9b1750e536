#include "editing/RoomItemDoorEditor.h"

#include "items/RoomItemDoor.h"

namespace Quorin {

void RoomItemDoorEditor::m_ChooseGlazing(CRoomItemDoor& door, int32_t nGlazing)
{
    door.m_SetGlazing(door.m_GetGlazing() == nGlazing ? kDoorGlazingUnknown : nGlazing);
    door.m_InvalidateDrawing();
}

} // namespace Quorin
