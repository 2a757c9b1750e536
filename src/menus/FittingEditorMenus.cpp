// The fitting editors' menus, and the garage door's, which shares their
// short form. Defined with the menus, which the editing
// layer only names.

#include "editing/FittingEditors.h"
#include "editing/RoomItemCustomEditor.h"
#include "editing/RoomItemDoorEditor.h"

#include "items/RoomItem.h"
#include "menus/FittingMenus.h"

namespace Quorin {

namespace {

// Makes a menu of the given class for the item and returns it as the base type. Menu must derive
// from CItemMenu and be constructible from a CRoomItem pointer. The menu is given only a pointer,
// so the item stays with its owner and has to outlive it. No rows are added here.
template <class Menu>
std::unique_ptr<CItemMenu> MenuFor(CRoomItem& item)
{
    return std::make_unique<Menu>(&item);
}

} // namespace

std::unique_ptr<CItemMenu> RoomItemShowerEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemShowerMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemBathEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemBathMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemBasinEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemBasinMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemToiletEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemToiletMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemHobEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemHobMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemSinkEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemSinkMenu>(item);
}

// Shares the menu of the ordinary sink; the rows that differ are chosen there by the item's symbol
// name, so no second class is needed.
std::unique_ptr<CItemMenu> RoomItemSinkButlerEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemSinkMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemWorktop2Editor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemWorktop2Menu>(item);
}

std::unique_ptr<CItemMenu> RoomItemSpaceEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemSpaceMenu>(item);
}

// The wall item's menu is the freehand wall one, which offers deletion only.
std::unique_ptr<CItemMenu> RoomItemWallEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemFreehandWallMenu>(item);
}

// One menu class serves the custom items, as its title is taken from the item's own text.
std::unique_ptr<CItemMenu> RoomItemCustomEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemCustomMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemGarageDoorEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MenuFor<RoomItemGarageDoorMenu>(item);
}

} // namespace Quorin
