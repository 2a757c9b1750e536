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

#include "drawing/ItemMetaDraw.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "items/RoomItemSimple.h"
#include "survey/ItemDescription.h"
#include "items/RoomItemStairsCurved.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemStairsSpiral.h"
#include "survey/ItemDescriptionKinds.h"

namespace Quorin {

namespace {

// ---- stairs: the flag says they go up (sub-type 0), else down (1) ----

IItemDescription* NewStairsDescription()
{
    return new RoomItemStairsDescription(std::make_unique<SubTypeDescriptionSimple>(CString(L"stairs")),
                                         std::make_unique<DescriptionAutoMarkerSimple>(
                                             CString(L"{Stairs!Main!Stairs}")));
}

std::unique_ptr<CRoomItem> MakeStairsNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemStairsNormal>(pWall, pRoom, args.m_bFlag ? 0 : 1, new RoomItemEditor(),
                                                   new ItemMetaDrawEditor(), NewStairsDescription());
}

std::unique_ptr<CRoomItem> MakeStairsSpiral(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemStairsSpiral>(pWall, pRoom, args.m_bFlag ? 0 : 1, new RoomItemEditor(),
                                                   new ItemMetaDrawEditor(), NewStairsDescription());
}

// Curved stairs are drawn by the plain builder and not described.
std::unique_ptr<CRoomItem> MakeStairsCurved(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemStairsCurved>(pWall, pRoom, args.m_bFlag ? 0 : 1, new RoomItemEditor(),
                                                   new ItemMetaDrawGeneral(), nullptr);
}

// Whether only the walls of a room's closed chain carry the class.
constexpr bool kChainWallsOnly = true;
constexpr bool kBothWalls = false;

// The simple kinds and the tool items. Their own editors (space, wall
// block, custom item, the tools' actions) come with the item editing; the
// plain room item editor stands in for them until then. The tool items
// have no description; the splitter draws with the plain builder.

std::unique_ptr<CRoomItem> MakeCustom(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemCustom>(pWall, pRoom, args.m_nSubType, new RoomItemEditor(),
                                             new ItemMetaDrawEditor(), new ItemDescription());
}

std::unique_ptr<CRoomItem> MakeSpace(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return std::make_unique<CRoomItemSpace>(pWall, pRoom, args.m_nSubType, new RoomItemEditor(),
                                            new ItemMetaDrawEditor(), new ItemDescription());
}

std::unique_ptr<CRoomItem> MakeWallItem(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemWall>(pWall, pRoom, new RoomItemEditor(), new ItemMetaDrawEditor(),
                                           new ItemDescription());
}

std::unique_ptr<CRoomItem> MakeSplitter(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemSplitter>(pWall, pRoom, new RoomItemEditor(), new ItemMetaDrawGeneral(),
                                               new ItemDescription());
}

std::unique_ptr<CRoomItem> MakeAddCurve(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemAddCurve>(pWall, pRoom, new RoomItemEditor(), new ItemMetaDrawEditor(), nullptr);
}

std::unique_ptr<CRoomItem> MakeAddDiag(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemAddDiag>(pWall, pRoom, new RoomItemEditor(), new ItemMetaDrawEditor(), nullptr);
}

std::unique_ptr<CRoomItem> MakeAddTitle(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return std::make_unique<CRoomItemAddTitle>(pWall, pRoom, new RoomItemEditor(), new ItemMetaDrawEditor(), nullptr);
}

constexpr EditorItemClassRow kClassTable[] = {
    {ItemClass::StairsNormal, kChainWallsOnly, &MakeStairsNormal},
    {ItemClass::StairsSpiral, kChainWallsOnly, &MakeStairsSpiral},
    {ItemClass::StairsCurved, kChainWallsOnly, &MakeStairsCurved},
    {ItemClass::AddCurve, kChainWallsOnly, &MakeAddCurve},
    {ItemClass::AddDiag, kChainWallsOnly, &MakeAddDiag},
    {ItemClass::AddTitle, kChainWallsOnly, &MakeAddTitle},
    {ItemClass::Basin, kBothWalls, nullptr},
    {ItemClass::Bath, kBothWalls, nullptr},
    {ItemClass::CupboardNormal, kChainWallsOnly, nullptr},
    {ItemClass::CupboardRoom, kChainWallsOnly, nullptr},
    {ItemClass::Custom, kBothWalls, &MakeCustom},
    {ItemClass::Fireplace, kBothWalls, nullptr},
    {ItemClass::GarageDoor, kBothWalls, nullptr},
    {ItemClass::Hob, kBothWalls, nullptr},
    {ItemClass::DoorSingle, kBothWalls, nullptr},
    {ItemClass::DoorDouble, kBothWalls, nullptr},
    {ItemClass::DoorPatio, kBothWalls, nullptr},
    {ItemClass::DoorBifold, kBothWalls, nullptr},
    {ItemClass::DoorFolding, kBothWalls, nullptr},
    {ItemClass::DoorSliding, kBothWalls, nullptr},
    {ItemClass::DoorOpening, kBothWalls, nullptr},
    {ItemClass::Radiator, kBothWalls, nullptr},
    {ItemClass::Shower, kBothWalls, nullptr},
    {ItemClass::Sink, kBothWalls, nullptr},
    {ItemClass::Space, kBothWalls, &MakeSpace},
    {ItemClass::Splitter, kChainWallsOnly, &MakeSplitter},
    {ItemClass::Toilet, kBothWalls, nullptr},
    {ItemClass::WallItem, kBothWalls, &MakeWallItem},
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
