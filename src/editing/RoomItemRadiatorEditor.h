#pragma once

// The radiator's editor: a radiator is drawn or left out by the radiator
// display setting, so its drawing is made again when that is switched.

#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"

namespace Quorin {

class RoomItemRadiatorEditor : public RoomItemEditor {
public:
    void m_OnRadiator(CRoomItem& item) override { item.m_InvalidateDrawing(); }
};

} // namespace Quorin
