#pragma once

// The menus of stairs. Seen from their own floor the stairs offer the way
// to the other floor, their kind's rows, the direction they lead and the
// arrow; seen from the floor they lead to, the way back and the stairwell.
// Straight stairs add an options menu of their own, filled by their editor.

#include "menus/RoomItemMenu.h"

namespace Quorin {

// The plain stairs menu: the item (not owned) and the rows its editor adds.
class RoomItemStairsMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
};

class StairsStartMenu : public RoomItemStairsMenu {
public:
    using RoomItemStairsMenu::RoomItemStairsMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

class StairsEndMenu : public RoomItemStairsMenu {
public:
    using RoomItemStairsMenu::RoomItemStairsMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

} // namespace Quorin
