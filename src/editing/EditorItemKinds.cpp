// The editing build's table of item classes, one row per class.
//
// To add an item class once it is built: include its header and its
// editor's, write its maker below (the parts in the order its constructor
// takes them; the item owns them from then on) and put the maker in the
// class's row. For example, a bath made with its sub-type:
//
//     std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
//     {
//         auto pItem = std::make_unique<CRoomItemBath>(pRoom, args.m_nSubType, new RoomItemBathEditor(),
//                                                      new ItemMetaDrawEditor(), new ItemDescription());
//         pItem->m_SetWall(pWall);
//         return pItem;
//     }
//
//     {ItemClass::Bath, kBothWalls, &MakeBath},
//
// The plan's kind table (items/ItemKinds.cpp) already routes every kind and
// sub-type to its class.

#include "editing/EditorItemKinds.h"

#include "editing/EditorDoorItems.h"
#include "items/RoomItem.h"

namespace Quorin {

namespace {

// Whether only the walls of a room's closed chain carry the class.
constexpr bool kChainWallsOnly = true;
constexpr bool kBothWalls = false;

constexpr EditorItemClassRow kClassTable[] = {
    {ItemClass::StairsNormal, kChainWallsOnly, nullptr},
    {ItemClass::StairsSpiral, kChainWallsOnly, nullptr},
    {ItemClass::StairsCurved, kChainWallsOnly, nullptr},
    {ItemClass::AddCurve, kChainWallsOnly, nullptr},
    {ItemClass::AddDiag, kChainWallsOnly, nullptr},
    {ItemClass::AddTitle, kChainWallsOnly, nullptr},
    {ItemClass::Basin, kBothWalls, nullptr},
    {ItemClass::Bath, kBothWalls, nullptr},
    {ItemClass::CupboardNormal, kChainWallsOnly, &MakeCupboardNormal},
    {ItemClass::CupboardRoom, kChainWallsOnly, &MakeCupboardRoom},
    {ItemClass::Custom, kBothWalls, nullptr},
    {ItemClass::Fireplace, kBothWalls, nullptr},
    {ItemClass::GarageDoor, kBothWalls, &MakeGarageDoor},
    {ItemClass::Hob, kBothWalls, nullptr},
    {ItemClass::DoorSingle, kBothWalls, &MakeDoorSingle},
    {ItemClass::DoorDouble, kBothWalls, &MakeDoorDouble},
    {ItemClass::DoorPatio, kBothWalls, &MakeDoorPatio},
    {ItemClass::DoorBifold, kBothWalls, &MakeDoorBifold},
    {ItemClass::DoorFolding, kBothWalls, &MakeDoorFolding},
    {ItemClass::DoorSliding, kBothWalls, &MakeDoorSliding},
    {ItemClass::DoorOpening, kBothWalls, &MakeDoorOpening},
    {ItemClass::Radiator, kBothWalls, nullptr},
    {ItemClass::Shower, kBothWalls, nullptr},
    {ItemClass::Sink, kBothWalls, nullptr},
    {ItemClass::Space, kBothWalls, nullptr},
    {ItemClass::Splitter, kChainWallsOnly, nullptr},
    {ItemClass::Toilet, kBothWalls, nullptr},
    {ItemClass::WallItem, kBothWalls, nullptr},
    {ItemClass::WindowAngledBay, kBothWalls, nullptr},
    {ItemClass::WindowBow, kBothWalls, nullptr},
    {ItemClass::WindowSquareBay, kBothWalls, nullptr},
    {ItemClass::WindowNormal, kBothWalls, nullptr},
    {ItemClass::WindowSkylight, kBothWalls, nullptr},
    {ItemClass::Worktop, kChainWallsOnly, nullptr},
    {ItemClass::Worktop2, kChainWallsOnly, nullptr},
};

} // namespace

const EditorItemClassRow* FindEditorItemClass(ItemClass cls)
{
    for (const EditorItemClassRow& row : kClassTable) {
        if (row.m_class == cls)
            return &row;
    }
    return nullptr;
}

} // namespace Quorin
