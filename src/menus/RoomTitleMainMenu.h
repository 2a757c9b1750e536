#pragma once

// The main menu of a room title: its name, the sizes it shows (for the
// room's own area), its text size, the room's square-area membership, solid
// walls, the plan's size options, and deleting the room or the title.

#include "menus/RoomItemTitleRoomMenu.h"

class CNamedArea;
class CRoom;

namespace Quorin {

class RoomTitleMainMenu : public RoomItemTitleRoomMenu {
public:
    using RoomItemTitleRoomMenu::RoomItemTitleRoomMenu;

    void m_BuildRows(CZORInterface* pInterface) override;

    // ---- the actions; each records one step when it changes the plan ----
    // A placeholder name opens the room names instead.
    static void m_ToggleTitleOnPlan(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    // Nothing while the plan shows neither metres nor feet.
    static void m_ToggleSizesOnPlan(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    static void m_ToggleSizesInDescription(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    // The room's measures shown to be checked and dragged on the plan.
    static void m_CheckEditSizes(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    static void m_MakeTitleLarger(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    static void m_MakeTitleSmaller(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    static void m_ResetTitleSize(CZORInterface* pInterface, CRoomItemTitleRoom& title);
    static void m_SetRoomInSquareArea(CZORInterface* pInterface, CRoom& room, int32_t nGroup);
    static void m_ToggleSolidWalls(CZORInterface* pInterface, CRoom& room);
    // A further area is deleted; the room's own area deletes the room.
    static void m_DeleteRoomOrTitle(CZORInterface* pInterface, CRoomItemTitleRoom& title);

private:
    void m_AddNameRows(CZORInterface* pInterface, CNamedArea& area);
    void m_AddSizeRows(CZORInterface* pInterface, CNamedArea& area);
    void m_AddSquareAreaRows(CZORInterface* pInterface, CRoom& room);
};

} // namespace Quorin
