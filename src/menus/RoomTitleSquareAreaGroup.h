#pragma once

// The square-area groups a room can be counted in, reached from its
// title's menu: the six fixed groups, the plan's own groups and "Other..."
// for naming a new one.

#include "menus/RoomItemTitleRoomMenu.h"

#include <cstdint>
#include <functional>

namespace Quorin {

class RoomTitleSquareAreaGroup : public RoomItemTitleRoomMenu {
public:
    using RoomItemTitleRoomMenu::RoomItemTitleRoomMenu;

    void m_BuildRows(CZORInterface* pInterface) override;

    // The room counted in the group (1 the first fixed group).
    static void m_SetGroup(CZORInterface* pInterface, CRoom& room, int32_t nGroup);
    // The group names dialog for the room; the open menu closes.
    static void m_ShowGroupNames(CZORInterface* pInterface, CRoom& room);

    // ==== the square-area group names dialog (a seam) ====
    // The screens show the dialog; they hand its opening over here at start
    // (the dialog, given the room, shows itself in the dialogs group). Until
    // they do, "Other..." only closes the menu. An empty function takes it
    // back.
    using GroupNamesDialog = std::function<void(CZORInterface* pInterface, CRoom* pRoom)>;
    static void m_SetGroupNamesDialog(GroupNamesDialog fnShow);
    // ==== end of the seam ====
};

} // namespace Quorin
