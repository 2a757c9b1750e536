#pragma once

// The small menus of the fittings, spaces, freehand walls, custom symbols
// and garage doors. Each only fills its rows, from the item's state when it
// is shown: its title, "On wall", the hinge swap where the symbol has ends,
// the mixer radios in the energy survey, and "Delete".

#include "menus/RoomItemMenu.h"

namespace Quorin {

class RoomItemBathMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemShowerMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemBasinMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// Toilets and bidets.
class RoomItemToiletMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// Sinks and butler sinks.
class RoomItemSinkMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemHobMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemWorktop2Menu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemSpaceMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemFreehandWallMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// Titled with the item's caption.
class RoomItemCustomMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemGarageDoorMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

} // namespace Quorin
