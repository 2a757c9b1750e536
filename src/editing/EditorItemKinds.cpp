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

#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "survey/ItemDescriptionKinds.h"

namespace Quorin {

namespace {

// The fireplace and the radiator are edited with the plain item editor
// until their own editors exist.
std::unique_ptr<CRoomItem> MakeFireplace(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    auto pDescription =
        new RoomItemFireplaceDescription(std::make_unique<SubTypeDescriptionSimple>(CString(L"fireplace*p*")),
                                         std::make_unique<DescriptionAutoMarkerSimple>(
                                             CString(L"{Fireplace!Main!Fireplace}")));
    auto pItem = std::make_unique<CRoomItemFireplace>(pRoom, args.m_nSubType, new RoomItemEditor(),
                                                      new ItemMetaDrawEditor(), pDescription);
    pItem->m_SetWall(pWall);
    return pItem;
}

std::unique_ptr<CRoomItem> MakeRadiator(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    auto pDescription = new RoomItemRadiatorDescription(std::make_unique<SubTypeDescriptionRadiator>(),
                                                        std::make_unique<DescriptionAutoMarkerRadiator>());
    auto pItem = std::make_unique<CRoomItemRadiator>(pRoom, args.m_nSubType, new RoomItemEditor(),
                                                     new ItemMetaDrawEditor(), pDescription);
    pItem->m_SetWall(pWall);
    return pItem;
}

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
    {ItemClass::CupboardNormal, kChainWallsOnly, nullptr},
    {ItemClass::CupboardRoom, kChainWallsOnly, nullptr},
    {ItemClass::Custom, kBothWalls, nullptr},
    {ItemClass::Fireplace, kBothWalls, &MakeFireplace},
    {ItemClass::GarageDoor, kBothWalls, nullptr},
    {ItemClass::Hob, kBothWalls, nullptr},
    {ItemClass::DoorSingle, kBothWalls, nullptr},
    {ItemClass::DoorDouble, kBothWalls, nullptr},
    {ItemClass::DoorPatio, kBothWalls, nullptr},
    {ItemClass::DoorBifold, kBothWalls, nullptr},
    {ItemClass::DoorFolding, kBothWalls, nullptr},
    {ItemClass::DoorSliding, kBothWalls, nullptr},
    {ItemClass::DoorOpening, kBothWalls, nullptr},
    {ItemClass::Radiator, kBothWalls, &MakeRadiator},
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
