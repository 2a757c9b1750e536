#pragma once

// The editor every door kind holds: a room item editor that also answers
// the door menu's glazing choice.

#include "editing/RoomItemEditor.h"

#include <cstdint>

class CRoomItemDoor;

namespace Quorin {

class RoomItemDoorEditor : public RoomItemEditor {
public:
    using RoomItemEditor::RoomItemEditor;

    // Choosing the door's current glazing again takes it back to "Unknown";
    // any other choice becomes the glazing. The door is drawn again.
    void m_ChooseGlazing(CRoomItemDoor& door, int32_t nGlazing);
};

} // namespace Quorin
