/*
 * Makes room items from a kind and a sub-type. m_CreateRoomItemOrExternal sets external rooms
 * apart and sends the rest to m_CreateItem, which makes splitters directly and passes other kinds
 * on to the kind table. Items on a wall are made by that wall's item creator, and a missing wall,
 * a missing creator or an unknown kind gives null instead of an item.
 */
#include "model/Factory.h"

#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "items/RoomItemTitle.h"
#include "model/Wall.h"
#include "model/WallItemCreator.h"
#include "model/RoomCalculator.h"

Factory::~Factory() = default;

std::unique_ptr<CRoomItem> Factory::m_CreateItem(int nKind, int nSubType, const CString& strText, CWall* pWall,
                                                 const CMPoint& pt)
{
    if (!pWall)
        return nullptr;
    // The point is projected onto the wall, and the resulting offset becomes the item's position
    // once it has been made, whichever branch makes it.
    const int nOffset = pWall->m_GetProjectedOffset(pt);
    std::unique_ptr<CRoomItem> pItem;
    // A splitter needs the point among its arguments, which m_CreateItemOfKind has no parameter
    // for, so it does not go through the table.
    if (nKind == kKindSplitter) {
        if (Quorin::WallItemCreator* pCreator = pWall->m_GetItemCreator()) {
            ItemMakeArgs args = MakeItemArgs(nKind, nSubType, strText);
            args.m_pt = pt;
            pItem = pCreator->m_CreateItemOfClass(ItemClass::Splitter, pWall, args);
        }
    } else {
        pItem = m_CreateItemOfKind(nKind, nSubType, strText, pWall);
    }
    if (pItem)
        pItem->m_SetWallPos(nOffset);
    return pItem;
}

std::unique_ptr<CRoomItemTitleFloor> Factory::m_CreateTitleFloor(CFloor* pFloor)
{
    return std::make_unique<CRoomItemTitleFloor>(pFloor, nullptr, nullptr, nullptr);
}

std::unique_ptr<CRoomItem> Factory::m_CreateCompass(CZORData* /*pData*/)
{
    return nullptr;
}

std::unique_ptr<Quorin::RoomCalculator> Factory::m_CreateRoomCalculator()
{
    return std::make_unique<Quorin::RoomCalculator>();
}

std::unique_ptr<CRoomItem> Factory::m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                       CWall* pWall)
{
    // The false refuses the rows marked as editing only.
    return m_CreateFromKindTable(nKind, nSubType, strText, pWall, false);
}

std::unique_ptr<CRoomItem> Factory::m_CreateFromKindTable(int nKind, int nSubType, const CString& strText,
                                                          CWall* pWall, bool bEditing)
{
    Quorin::WallItemCreator* pCreator = pWall ? pWall->m_GetItemCreator() : nullptr;
    if (!pCreator)
        return nullptr;
    // Doors are not looked up in the table: the wall must accept them, and the sub-type is then
    // read as the door kind. pWall is not null here, since the creator came from it.
    if (nKind == kKindDoor)
        return pWall->m_AcceptsDoor() ? m_CreateDoorOfKind(pCreator, pWall, nSubType) : nullptr;
    const ItemKindRow* pRow = FindItemKindRow(nKind, nSubType);
    if (!pRow || (pRow->m_bEditingOnly && !bEditing))
        return nullptr;
    return pCreator->m_CreateItemOfClass(pRow->m_class, pWall, MakeItemArgs(nKind, nSubType, strText));
}

CRoomItemHyper* Factory::m_CreateHyperEntry(CZORData* /*pData*/, CRoom* /*pRoom*/, int32_t /*nSubType*/,
                                            const CString& /*strText*/)
{
    return nullptr;
}

std::unique_ptr<CRoomItem> Factory::m_CreateExternalRoom(CRoom* /*pRoom*/)
{
    return nullptr;
}

std::unique_ptr<CRoomItem> Factory::m_CreateRoomItemOrExternal(int nKind, int nSubType, const CString& strText,
                                                               CRoom* pRoom, CWall* pWall, const CMPoint& pt)
{
    if (nKind == kKindExternalRoom) {
        // A factory without an external room of its own makes it through the
        // kind table, as plans that hold one are read.
        std::unique_ptr<CRoomItem> pItem = m_CreateExternalRoom(pRoom);
        // This fallback returns the item as made, without a position or default size being set
        // here.
        if (!pItem)
            return m_CreateItemOfKind(nKind, nSubType, strText, pWall);
        // The marker stands on no wall; it keeps the one it was made on so
        // that its record can be written.
        pItem->m_SetWall(pWall);
        return pItem;
    }
    std::unique_ptr<CRoomItem> pItem = m_CreateItem(nKind, nSubType, strText, pWall, pt);
    // m_CreateItem does not call m_SetDefaultSize, so its direct callers must see to the size
    // themselves.
    if (pItem)
        pItem->m_SetDefaultSize();
    return pItem;
}

std::unique_ptr<CRoomItem> Factory::m_CreateDoorOfKind(Quorin::WallItemCreator* pCreator, CWall* pWall,
                                                       int nDoorKind)
{
    // Only a starting value: the class is used only after GetDoorClass has accepted the door kind.
    ItemClass cls = ItemClass::DoorSingle;
    if (!pCreator || !GetDoorClass(nDoorKind, cls))
        return nullptr;
    return pCreator->m_CreateItemOfClass(cls, pWall, ItemMakeArgs());
}
