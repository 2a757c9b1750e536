/*
 * Builds the door, garage door and cupboard items that are placed on a wall of a room. Each public
 * function picks an item class, its editor and its description, and hands them to a shared
 * template, except the garage door, which does the same steps itself. The path is the same
 * throughout: NewItemParts creates the parts around the editor, the description is set on them,
 * and AssembleItem turns them into the finished item, which the caller owns. No state is kept
 * between calls.
 */
#include "editing/EditorDoorItems.h"

#include "editing/EditorItemParts.h"
#include "editing/RoomItemDoorEditor.h"
#include "editing/RoomItemCupboardEditors.h"
#include "items/RoomItemCupboard.h"
#include "items/RoomItemDoorKinds.h"
#include "survey/ItemDescriptionKinds.h"

namespace Quorin {

namespace {

// A door's description: its phrase and the markers its kind adds.
template<typename Description>
std::unique_ptr<IItemDescription> SimpleDescription(const wchar_t* pszPhrase, std::unique_ptr<DescriptionAutoMarker> pMarker)
{
    // The phrase is copied into a CString, and the marker object passes to the new description,
    // leaving pMarker empty.
    return std::make_unique<Description>(std::make_unique<SubTypeDescriptionSimple>(CString(pszPhrase)),
                                         std::move(pMarker));
}

// One string may hold several markers in braces, one after the other, as the double door's does.
std::unique_ptr<DescriptionAutoMarker> Markers(const wchar_t* pszMarkers)
{
    return std::make_unique<DescriptionAutoMarkerSimple>(CString(pszMarkers));
}

// Each door kind's editor with its smallest width and end gap.
template<typename Door, typename Editor>
std::unique_ptr<CRoomItem> MakeDoor(CWall* pWall, CRoom* pRoom, int32_t nMinWidth, int32_t nGap,
                                    const wchar_t* pszPhrase, std::unique_ptr<DescriptionAutoMarker> pMarker)
{
    // The description has to be set before AssembleItem, which receives the parts as they stand.
    EditorItemParts parts = NewItemParts<Editor>(nMinWidth, nGap);
    parts.pDescription = SimpleDescription<RoomItemDoorDescription>(pszPhrase, std::move(pMarker));
    return AssembleItem<Door>(parts, pWall, pRoom);
}

// Unlike the doors, cupboards pass a sub-type on to AssembleItem, and they leave NewItemParts to
// its defaults for width and end gap.
template<typename Cupboard, typename Editor>
std::unique_ptr<CRoomItem> MakeCupboard(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewItemParts<Editor>();
    parts.pDescription = std::make_unique<RoomItemCupboardDescription>(std::make_unique<SubTypeDescriptionCupboard>(),
                                                                       std::make_unique<DescriptionAutoMarkerCupboard>());
    // A palette choice with no kind (-1) is a storage cupboard (0): plans read
    // every sub-type outside 0..20 as 0, so keeping -1 would not come back.
    return AssembleItem<Cupboard>(parts, pWall, pRoom, args.m_nSubType < 0 ? 0 : args.m_nSubType);
}

} // namespace

// Doors have no use for the palette arguments: the function called already fixes the kind.
std::unique_ptr<CRoomItem> MakeDoorSingle(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeDoor<CRoomItemDoorSingle, RoomItemDoorSingleEditor>(pWall, pRoom, 100, 0, L"door*p*", Markers(L"{Door!Type!Door}"));
}

std::unique_ptr<CRoomItem> MakeDoorDouble(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // Carries the marker for its own type and the general door marker as well; the patio, sliding
    // and folding doors follow the same pattern.
    return MakeDoor<CRoomItemDoorDouble, RoomItemDoorDoubleEditor>(pWall, pRoom, 100, 0, L"double door*p*",
                                         Markers(L"{Door!Type!Double}{Door!Type!Door}"));
}

std::unique_ptr<CRoomItem> MakeDoorPatio(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // Needs a width of at least 300 and an end gap of 100, against 100 and 0 for a single door.
    return MakeDoor<CRoomItemDoorPatio, RoomItemDoorPatioEditor>(pWall, pRoom, 300, 100, L"patio door*p*",
                                        Markers(L"{Door!Type!Patio}{Door!Type!Door}"));
}

std::unique_ptr<CRoomItem> MakeDoorOpening(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // Has the largest minimum width here, 600. It carries only the open plan marker and not the
    // general door marker, so text that looks for {Door!Type!Door} does not find it.
    return MakeDoor<CRoomItemDoorOpening, RoomItemDoorOpeningEditor>(pWall, pRoom, 600, 100, L"open plan", Markers(L"{Door!OpenPlan!OpenPlan}"));
}

std::unique_ptr<CRoomItem> MakeDoorSliding(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeDoor<CRoomItemDoorSliding, RoomItemDoorSlidingEditor>(pWall, pRoom, 100, 0, L"sliding door*p*",
                                          Markers(L"{Door!Type!Sliding}{Door!Type!Door}"));
}

std::unique_ptr<CRoomItem> MakeDoorFolding(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeDoor<CRoomItemDoorFolding, RoomItemDoorFoldingEditor>(pWall, pRoom, 300, 100, L"folding door*p*",
                                          Markers(L"{Door!Type!Folding}{Door!Type!Door}"));
}

std::unique_ptr<CRoomItem> MakeDoorBifold(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // The markers come from a class of their own instead of a fixed string. Its minimum width is
    // 300 like the folding door's, but it has no end gap.
    return MakeDoor<RoomItemDoorBifold, RoomItemDoorBifoldEditor>(pWall, pRoom, 300, 0, L"bi-fold door*p*",
                                        std::make_unique<RoomItemDoorBifoldDescriptionAutoMarker>());
}

std::unique_ptr<CRoomItem> MakeGarageDoor(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    // Does not go through MakeDoor, because that always uses RoomItemDoorDescription and passes a
    // width and a gap; this item has its own description class and keeps the default parts.
    EditorItemParts parts = NewItemParts<RoomItemGarageDoorEditor>();
    parts.pDescription = SimpleDescription<RoomItemGarageDoorDescription>(
        L"Up and over door", Markers(L"{GarageDoor!Type!UpAndOver}{GarageDoor!Type!Door}"));
    return AssembleItem<CRoomItemGarageDoor>(parts, pWall, pRoom);
}

std::unique_ptr<CRoomItem> MakeCupboardNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    // The arguments are passed on for the sub-type, where a negative value becomes 0.
    return MakeCupboard<CRoomItemCupboardNormal, RoomItemCupboardNormalEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeCupboardRoom(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    // Differs from the normal cupboard only in its item class and editor; the description and the
    // sub-type rule are shared.
    return MakeCupboard<CRoomItemCupboardRoom, RoomItemCupboardRoomEditor>(pWall, pRoom, args);
}

} // namespace Quorin
