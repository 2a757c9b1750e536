#pragma once

// The plan's size options, reached from a room title's menu: the plan's
// title text size, the size format (metres, feet, both or none) and the
// size order. Format and order are kept in the application's settings.

#include "menus/RoomItemTitleRoomMenu.h"

namespace Quorin {

class RoomTitleGlobalOptionsMenu : public RoomItemTitleRoomMenu {
public:
    using RoomItemTitleRoomMenu::RoomItemTitleRoomMenu;

    void m_BuildRows(CZORInterface* pInterface) override;

    // The plan's title height a tenth up ("larger") or down ("smaller");
    // smaller only above 111. Whether it changed.
    static bool m_ChangeTextSize(CZORInterface* pInterface, bool bLarger);
    static void m_SetSizeFormat(CZORInterface* pInterface, bool bMetres, bool bFeet);
    static void m_SetSizeOrder(CZORInterface* pInterface, bool bLargestFirst);
    // The three size settings written to the application's settings, the
    // plan worked out again and its titles refreshed ("Changed global size
    // settings").
    static void m_StoreSizeSettings(CZORInterface* pInterface);
};

} // namespace Quorin
