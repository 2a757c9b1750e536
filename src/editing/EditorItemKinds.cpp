// The editing build's table of item classes, one row per class.
//
// To add an item class once it is built: include its header and its
// editor's, write its maker below (its parts held by EditorItemParts until the
// item takes them) and put the maker in the
// class's row. For example, a bath made with its sub-type:
//
//     std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
//     {
//         EditorItemParts parts = NewPlainItemParts<RoomItemBathEditor>();
//         return AssembleItem<CRoomItemBath>(parts, pWall, pRoom, args.m_nSubType);
//     }
//
//     {ItemClass::Bath, kBothWalls, &MakeBath},
//
// The plan's kind table (items/ItemKinds.cpp) already routes every kind and
// sub-type to its class.

#include "editing/EditorItemKinds.h"

#include "drawing/ItemMetaDraw.h"
#include "editing/ActionItemEditors.h"
#include "editing/EditorDoorItems.h"
#include "editing/EditorFittingItems.h"
#include "editing/EditorItemParts.h"
#include "editing/FittingEditors.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemCompassEditor.h"
#include "editing/RoomItemCustomEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemFireplaceEditor.h"
#include "editing/RoomItemRadiatorEditor.h"
#include "editing/RoomItemStairsEditor.h"
#include "editing/RoomItemTitleFloorEditor.h"
#include "editing/RoomItemWindowEditors.h"
#include "items/RoomItem.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "items/RoomItemSimple.h"
#include "items/RoomItemStairsCurved.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemStairsSpiral.h"
#include "items/RoomItemTitle.h"
#include "items/RoomItemWindow.h"
#include "survey/EPCWindowGlazingCountWindow.h"
#include "survey/ItemDescription.h"
#include "survey/ItemDescriptionKinds.h"

namespace Quorin {

namespace {

// ---- stairs: the flag says they go up (sub-type 0), else down (1); each
// kind with its editor. ----

std::unique_ptr<IItemDescription> NewStairsDescription()
{
    // Each inner part is owned by its own unique_ptr before the outer description takes it, so a
    // failed allocation between them leaks nothing. A fresh description is built on each call
    // because the item that receives it becomes its sole owner.
    return std::make_unique<RoomItemStairsDescription>(
        std::make_unique<SubTypeDescriptionSimple>(CString(L"stairs")),
        std::make_unique<DescriptionAutoMarkerSimple>(CString(L"{Stairs!Main!Stairs}")));
}

// Shared by the three stairs makers, which differ in item class, editor, builder and whether a
// description is added. The builder has to be named by each caller, as this template gives it no
// default.
template<typename Stairs, typename Editor, typename MetaDraw>
std::unique_ptr<CRoomItem> MakeStairs(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args, bool bDescribed)
{
    EditorItemParts parts = NewItemParts<Editor, MetaDraw>();
    // When bDescribed is false the pointer stays empty, and releasing it passes null to the
    // constructor as the description.
    if (bDescribed)
        parts.pDescription = NewStairsDescription();
    // The flag is turned round on its way to the sub-type: true gives 0 and false gives 1. Passing
    // m_bFlag straight through would swap up and down. The requested m_nSubType is not used for
    // stairs.
    return AssembleItem<Stairs>(parts, pWall, pRoom, args.m_bFlag ? 0 : 1);
}

std::unique_ptr<CRoomItem> MakeStairsNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeStairs<CRoomItemStairsNormal, RoomItemStairsNormalEditor, ItemMetaDrawEditor>(pWall, pRoom, args, true);
}

std::unique_ptr<CRoomItem> MakeStairsSpiral(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeStairs<CRoomItemStairsSpiral, RoomItemStairsSpiralEditor, ItemMetaDrawEditor>(pWall, pRoom, args, true);
}

// Curved stairs are drawn by the plain builder and not described.
std::unique_ptr<CRoomItem> MakeStairsCurved(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeStairs<CRoomItemStairsCurved, RoomItemStairsCurvedEditor, ItemMetaDrawGeneral>(pWall, pRoom, args,
                                                                                            false);
}

// Unlike most makers here, this one cannot pass the wall to the constructor, which takes the room
// and sub-type before the three parts. The wall is therefore set in a second step, and the item is
// not ready to hand out until that is done.
std::unique_ptr<CRoomItem> MakeFireplace(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewItemParts<RoomItemFireplaceEditor>();
    parts.pDescription = std::make_unique<RoomItemFireplaceDescription>(
        std::make_unique<SubTypeDescriptionSimple>(CString(L"fireplace*p*")),
        std::make_unique<DescriptionAutoMarkerSimple>(CString(L"{Fireplace!Main!Fireplace}")));
    // The requested sub-type goes through m_SubTypeToKeep first, so the constructor sees that
    // function's result and not the raw m_nSubType. AssembleItem returns the concrete type, which
    // is kept for the call below.
    auto pItem = AssembleItem<CRoomItemFireplace>(parts, pRoom, CRoomItemFireplace::m_SubTypeToKeep(args.m_nSubType));
    // The constructor was given no wall, so leaving this out would lose the pWall the caller asked
    // for.
    pItem->m_SetWall(pWall);
    return pItem;
}

// Follows the fireplace's order, with the wall set after construction, but passes the requested
// sub-type on unchanged.
std::unique_ptr<CRoomItem> MakeRadiator(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewItemParts<RoomItemRadiatorEditor>();
    // Both inner parts are made without a name or marker text, where the stairs, fireplace and
    // windows pass theirs in as strings.
    parts.pDescription = std::make_unique<RoomItemRadiatorDescription>(std::make_unique<SubTypeDescriptionRadiator>(),
                                                                       std::make_unique<DescriptionAutoMarkerRadiator>());
    auto pItem = AssembleItem<CRoomItemRadiator>(parts, pRoom, args.m_nSubType);
    pItem->m_SetWall(pWall);
    return pItem;
}

// Whether only the walls of a room's closed chain carry the class.
constexpr bool kChainWallsOnly = true;
// Used for m_bChainWallsOnly in the table below, so that a row reads as words and not as a bare
// true or false.
constexpr bool kBothWalls = false;

// The simple kinds with their own editors: custom symbols, spaces and
// freehand walls.

std::unique_ptr<CRoomItem> MakeCustom(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewPlainItemParts<RoomItemCustomEditor>();
    return AssembleItem<CRoomItemCustom>(parts, pWall, pRoom, args.m_nSubType);
}

std::unique_ptr<CRoomItem> MakeSpace(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewPlainItemParts<RoomItemSpaceEditor>();
    return AssembleItem<CRoomItemSpace>(parts, pWall, pRoom, args.m_nSubType);
}

// Takes no sub-type. The unused arguments stay in the signature because the table stores each
// maker as an EditorItemMaker, and a function with other parameters would not convert to it.
std::unique_ptr<CRoomItem> MakeWallItem(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    EditorItemParts parts = NewPlainItemParts<RoomItemWallEditor>();
    return AssembleItem<CRoomItemWall>(parts, pWall, pRoom);
}

// The palette's action entries: each editor runs its action where the entry
// is dropped. They have no description; the splitter has the plain one and
// draws with the plain builder.

std::unique_ptr<CRoomItem> MakeSplitter(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // The builder is named to replace the template's default, ItemMetaDrawEditor, which the
    // custom, space and wall makers above get by leaving it out.
    EditorItemParts parts = NewPlainItemParts<RoomItemSplitterEditor, ItemMetaDrawGeneral>();
    return AssembleItem<CRoomItemSplitter>(parts, pWall, pRoom);
}

// Uses NewItemParts and adds nothing, so the item's constructor receives a null description. An
// action class made this way must accept that, and must take just the wall and the room before its
// parts.
template<typename Action, typename Editor>
std::unique_ptr<CRoomItem> MakeAction(CWall* pWall, CRoom* pRoom)
{
    EditorItemParts parts = NewItemParts<Editor>();
    return AssembleItem<Action>(parts, pWall, pRoom);
}

std::unique_ptr<CRoomItem> MakeAddCurve(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeAction<CRoomItemAddCurve, RoomItemAddCurveEditor>(pWall, pRoom);
}

std::unique_ptr<CRoomItem> MakeAddDiag(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeAction<CRoomItemAddDiag, RoomItemAddDiagEditor>(pWall, pRoom);
}

std::unique_ptr<CRoomItem> MakeAddTitle(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeAction<CRoomItemAddTitle, RoomItemAddTitleEditor>(pWall, pRoom);
}

// ---- windows: each kind with its editor, the window glazing counter and
// the window description with the kind's name and markers ----

template<typename Window, typename Editor>
std::unique_ptr<CRoomItem> MakeWindow(CWall* pWall, CRoom* pRoom, const wchar_t* pszName, const wchar_t* pszMarkers)
{
    // Windows need a fourth part, the glazing counter, for which EditorItemParts has no place, so
    // the parts are held in separate owners here and AssembleItem is not used. A change to how
    // that function hands over parts has to be repeated here.
    auto pEditor = std::make_unique<Editor>();
    auto pGlazing = std::make_unique<EPCWindowGlazingCountWindow>();
    auto pMetaDraw = std::make_unique<ItemMetaDrawEditor>();
    auto pDescription = std::make_unique<RoomItemWindowDescription>(
        std::make_unique<SubTypeDescriptionSimple>(CString(pszName)),
        std::make_unique<DescriptionAutoMarkerSimple>(CString(pszMarkers)));
    // The constructor's order is editor, builder, glazing counter, description, which is not the
    // order in which they were made above. The memory for the window is taken before any release
    // runs, so if that allocation fails the four owners still free their parts.
    return std::unique_ptr<CRoomItem>(
        new Window(pWall, pRoom, pEditor.release(), pMetaDraw.release(), pGlazing.release(), pDescription.release()));
}

// The window kinds ignore the arguments altogether: the class picked in the table settles the
// kind, and no sub-type or flag reaches the constructor.
std::unique_ptr<CRoomItem> MakeWindowNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowNormal, RoomItemWindowNormalEditor>(pWall, pRoom, L"window*p*",
                                                                         L"{Window!Type!Window}");
}

// Two markers are joined in one string, the kind's own first and then the Window marker that the
// normal window uses alone. The angled bay and the bow follow the same pattern.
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

// Carries only its own marker; the general Window marker that the bays and the bow add is absent
// here.
std::unique_ptr<CRoomItem> MakeWindowSkylight(CWall* pWall, CRoom* pRoom, const ItemMakeArgs&)
{
    return MakeWindow<CRoomItemWindowSkylight, RoomItemWindowSkylightEditor>(pWall, pRoom, L"skylight*p*",
                                                                             L"{Window!Type!Skylight}");
}

// Adding a class means adding a row, since a class without one is reported as null by the lookup.
// The rows are in alphabetical order for the reader only, as the search does not depend on it.
constexpr EditorItemClassRow kClassTable[] = {
    {ItemClass::AddCurve, kChainWallsOnly, &MakeAddCurve},
    {ItemClass::AddDiag, kChainWallsOnly, &MakeAddDiag},
    {ItemClass::AddTitle, kChainWallsOnly, &MakeAddTitle},
    {ItemClass::Basin, kBothWalls, &MakeBasin},
    {ItemClass::Bath, kBothWalls, &MakeBath},
    {ItemClass::CupboardNormal, kChainWallsOnly, &MakeCupboardNormal},
    {ItemClass::CupboardRoom, kChainWallsOnly, &MakeCupboardRoom},
    {ItemClass::Custom, kBothWalls, &MakeCustom},
    {ItemClass::DoorBifold, kBothWalls, &MakeDoorBifold},
    {ItemClass::DoorDouble, kBothWalls, &MakeDoorDouble},
    {ItemClass::DoorFolding, kBothWalls, &MakeDoorFolding},
    {ItemClass::DoorOpening, kBothWalls, &MakeDoorOpening},
    {ItemClass::DoorPatio, kBothWalls, &MakeDoorPatio},
    {ItemClass::DoorSingle, kBothWalls, &MakeDoorSingle},
    {ItemClass::DoorSliding, kBothWalls, &MakeDoorSliding},
    {ItemClass::Fireplace, kBothWalls, &MakeFireplace},
    {ItemClass::GarageDoor, kBothWalls, &MakeGarageDoor},
    {ItemClass::Hob, kBothWalls, &MakeHob},
    {ItemClass::Radiator, kBothWalls, &MakeRadiator},
    {ItemClass::Shower, kBothWalls, &MakeShower},
    {ItemClass::Sink, kBothWalls, &MakeSink},
    {ItemClass::Space, kBothWalls, &MakeSpace},
    {ItemClass::Splitter, kChainWallsOnly, &MakeSplitter},
    {ItemClass::StairsCurved, kChainWallsOnly, &MakeStairsCurved},
    {ItemClass::StairsNormal, kChainWallsOnly, &MakeStairsNormal},
    {ItemClass::StairsSpiral, kChainWallsOnly, &MakeStairsSpiral},
    {ItemClass::Toilet, kBothWalls, &MakeToilet},
    {ItemClass::WallItem, kBothWalls, &MakeWallItem},
    {ItemClass::WindowAngledBay, kBothWalls, &MakeWindowAngledBay},
    {ItemClass::WindowBow, kBothWalls, &MakeWindowBow},
    {ItemClass::WindowNormal, kBothWalls, &MakeWindowNormal},
    {ItemClass::WindowSkylight, kBothWalls, &MakeWindowSkylight},
    {ItemClass::WindowSquareBay, kBothWalls, &MakeWindowSquareBay},
    {ItemClass::Worktop, kChainWallsOnly, &MakeWorktop},
    {ItemClass::Worktop2, kChainWallsOnly, &MakeWorktop2},
};

} // namespace

// Walks the table from the top and returns the first match, so a second row for the same class
// would never be reached. The pointer leads into a constant table that lasts as long as the
// program, so callers may keep it and must not delete it.
const EditorItemClassRow* FindEditorItemClass(ItemClass cls)
{
    for (const EditorItemClassRow& row : kClassTable) {
        if (row.m_class == cls)
            return &row;
    }
    // Callers have to test for this before reading the row or calling its maker.
    return nullptr;
}

// Stands outside the class table because it is made from a floor, not from a wall, room and
// arguments, and so does not match EditorItemMaker. It returns the concrete title type.
std::unique_ptr<CRoomItemTitleFloor> MakeEditorFloorTitle(CFloor* pFloor)
{
    EditorItemParts parts = NewItemParts<RoomItemTitleFloorEditor>();
    // NewItemParts supplies only the editor and builder, so the floor title's own description has
    // to be added before assembly.
    parts.pDescription = std::make_unique<RoomItemTitleFloorDescription>();
    return AssembleItem<CRoomItemTitleFloor>(parts, pFloor);
}

// Also outside the table, being made from the plan data alone. It takes the plain description, so
// nothing needs adding between the two steps.
std::unique_ptr<CRoomItemCompass> MakeEditorCompass(CZORData* pData)
{
    EditorItemParts parts = NewPlainItemParts<RoomItemCompassEditor>();
    return AssembleItem<CRoomItemCompass>(parts, pData);
}

} // namespace Quorin
