#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CItemMenu;
class CItemMenuBar;
class CItemMenuCheckbox;
class CItemMenuCommand;
class CItemMenuRadioButton;
class CItemMenuSeparator;
class CItemMenuText;
class CItemMenuTitle;
class CNumberPad;
class ItemMenuClickItem;
class MenuTextClickItem;

namespace Quorin {
class Menu;
class MenuLayout;
class MenuLayoutBottomRight;
class MenuLayoutDocked;
class MenuLayoutFloating;
}

// The room and floor title menus.
namespace Quorin {
class RoomItemFloorTitleMenu;
class RoomItemTitleRoomMenu;
class RoomTitleGlobalOptionsMenu;
class RoomTitleMainMenu;
class RoomTitleSquareAreaGroup;
}
