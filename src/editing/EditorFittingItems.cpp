/*
 * Builds bathroom and kitchen fittings in two steps: an EditorItemParts gathers the editor,
 * display-list builder and description, then AssembleItem hands them to the new item. One template
 * passes on the requested sub-type; the other serves the worktops, which take none and have their
 * own description. The basin uses neither, since it passes a flag. MakeWorktop2 itself also calls
 * into the room once its item exists.
 */
#include "editing/EditorFittingItems.h"

#include "editing/EditorItemParts.h"
#include "editing/FittingEditors.h"
#include "items/RoomItemBathroom.h"
#include "items/RoomItemKitchen.h"
#include "model/Room.h"

namespace Quorin {

namespace {

template<class Item, class Editor>
std::unique_ptr<CRoomItem> MakeWithSubType(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewPlainItemParts<Editor>();
    return AssembleItem<Item>(parts, pWall, pRoom, args.m_nSubType);
}

template<class Worktop, class Editor>
std::unique_ptr<Worktop> MakeWorktopOf(CWall* pWall, CRoom* pRoom)
{
    EditorItemParts parts = NewItemParts<Editor>();
    // NewItemParts leaves the description empty, so without this line the worktop's constructor
    // would be given null for it.
    parts.pDescription = std::make_unique<ItemDescriptionSimple>();
    return AssembleItem<Worktop>(parts, pWall, pRoom);
}

} // namespace

std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemBath, RoomItemBathEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeBasin(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    EditorItemParts parts = NewPlainItemParts<RoomItemBasinEditor>();
    // The flag goes where the other fittings pass m_nSubType, which is ignored here.
    return AssembleItem<CRoomItemBasin>(parts, pWall, pRoom, args.m_bFlag);
}

std::unique_ptr<CRoomItem> MakeToilet(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemToilet, RoomItemToiletEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeShower(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemShower, RoomItemShowerEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeSink(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    // The choice of editor is made once, when the sink is made, and only
    // the whole name chooses the butler sink's.
    if (args.m_strName == CString(L"sink_butler"))
        return MakeWithSubType<CRoomItemSink, RoomItemSinkButlerEditor>(pWall, pRoom, args);
    // A longer name that merely starts with "sink_butler" ends up here, with the same item class
    // but the ordinary editor.
    return MakeWithSubType<CRoomItemSink, RoomItemSinkEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeHob(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args)
{
    return MakeWithSubType<CRoomItemHob, RoomItemHobEditor>(pWall, pRoom, args);
}

std::unique_ptr<CRoomItem> MakeWorktop(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    return MakeWorktopOf<CRoomItemWorktop, RoomItemWorktopEditor>(pWall, pRoom);
}

std::unique_ptr<CRoomItem> MakeWorktop2(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& /*args*/)
{
    auto pItem = MakeWorktopOf<CRoomItemWorktop2, RoomItemWorktop2Editor>(pWall, pRoom);
    // Counted only after the item is made, so a failed allocation leaves the room's count
    // unchanged; without a room there is nothing to count.
    if (pRoom != nullptr)
        pRoom->m_AddWorktop();
    return pItem;
}

} // namespace Quorin
