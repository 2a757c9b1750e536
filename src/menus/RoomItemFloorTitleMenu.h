#pragma once

// The menu of a floor's title: renaming the floor and, once the title has
// been dragged, putting it back in its automatic place. A floor title
// cannot be deleted.

#include "menus/RoomItemMenu.h"

class CFloor;
class CRoomItemTitleFloor;

namespace Quorin {

class RoomItemFloorTitleMenu : public RoomItemMenu {
public:
    // The title is not owned: the menu is closed before its floor goes.
    explicit RoomItemFloorTitleMenu(CRoomItemTitleFloor* pTitle);

    void m_BuildRows(CZORInterface* pInterface) override;

    // The title back in its automatic place ("Reset position").
    static void m_ResetPosition(CZORInterface* pInterface, CFloor& floor);

private:
    CRoomItemTitleFloor* m_pTitle;
};

} // namespace Quorin
