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
#include "editing/RoomItemWindowEditors.h"
#include "items/RoomItem.h"
#include "items/RoomItemWindow.h"
#include "survey/EPCWindowGlazingCountWindow.h"
#include "survey/ItemDescriptionKinds.h"

namespace Quorin {

namespace {

// Whether only the walls of a room's closed chain carry the class.
constexpr bool kChainWallsOnly = true;
constexpr bool kBothWalls = false;

// ---- windows: each kind with its editor, the window glazing counter and
// the window description with the kind's name and markers ----

template<typename Window, typename Editor>
std::unique_ptr<CRoomItem> MakeWindow(CWall* pWall, CRoom* pRoom, const wchar_t* pszName, const wchar_t* pszMarkers)
{
    return std::make_unique<Window>(
        pWall, pRoom, new Editor(), new ItemMetaDrawEditor(), new EPCWindowGlazingCountWindow(),
        new RoomItemWindowDescription(std::make_unique<SubTypeDescriptionSimple>(CString(pszName)),
                                      std::make_unique<DescriptionAutoMarkerSimple>(CString(pszMarkers))));
}

std::unique_ptr<CRoomItem> MakeWindowNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowNormal, RoomItemWindowNormalEditor>(pWall, pRoom, L"window*p*",
                                                                         L"{Window!Type!Window}");
}

std::unique_ptr<CRoomItem> MakeWindowSquareBay(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowSquareBay, RoomItemWindowSquareBayEditor>(
        pWall, pRoom, L"box window*p*", L"{Window!Type!Box}{Window!Type!Window}");
}

std::unique_ptr<CRoomItem> MakeWindowAngledBay(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowAngledBay, RoomItemWindowAngledBayEditor>(
        pWall, pRoom, L"bay window*p*", L"{Window!Type!Bay}{Window!Type!Window}");
}

std::unique_ptr<CRoomItem> MakeWindowBow(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowBow, RoomItemWindowBowEditor>(pWall, pRoom, L"bow window*p*",
                                                                   L"{Window!Type!Bow}{Window!Type!Window}");
}

std::unique_ptr<CRoomItem> MakeWindowSkylight(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowSkylight, RoomItemWindowSkylightEditor>(pWall, pRoom, L"skylight*p*",
                                                                             L"{Window!Type!Skylight}");
}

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
    {ItemClass::Space, kBothWalls, nullptr},
    {ItemClass::Splitter, kChainWallsOnly, nullptr},
    {ItemClass::Toilet, kBothWalls, nullptr},
    {ItemClass::WallItem, kBothWalls, nullptr},
    {ItemClass::WindowAngledBay, kBothWalls, &MakeWindowAngledBay},
    {ItemClass::WindowBow, kBothWalls, &MakeWindowBow},
    {ItemClass::WindowSquareBay, kBothWalls, &MakeWindowSquareBay},
    {ItemClass::WindowNormal, kBothWalls, &MakeWindowNormal},
    {ItemClass::WindowSkylight, kBothWalls, &MakeWindowSkylight},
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
