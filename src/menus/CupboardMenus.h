#pragma once

// The cupboards' menus: a normal cupboard's kind radios, "Description" and
// "Delete"; a cupboard room's title only (selecting a cupboard room opens
// its room title's menu instead).

#include "menus/RoomItemMenu.h"

namespace Quorin {

class RoomItemCupboardNormalMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemCupboardRoomMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

} // namespace Quorin
