#pragma once

// The maker of plan objects: room items, title items, walls, rooms and room
// calculators. The plan root hands out a new factory for each operation
// that needs one (CZORData::m_CreateFactory); the editing build's factory
// attaches editors to what it makes. Every operation hands the new object to
// the caller as its single owner.

#include "items/ItemKinds.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>

class CMPoint;
class CRoomItem;
class CRoomItemHyper;
class CRoomItemTitleRoom;
class CRoomItemTitleFloor;
class CString;

namespace Quorin {
class RoomCalculator;
class WallItemCreator;
}

class Factory {
public:
    // Item kinds the plan model itself tells apart.
    static constexpr int kKindDoor = ItemKind::kDoor;
    static constexpr int kKindExternalRoom = ItemKind::kExternalRoom;
    static constexpr int kKindSplitter = ItemKind::kSplitter;

    Factory() = default;
    virtual ~Factory();

    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // An item of the kind on the wall, placed at the foot of the point; a
    // splitter is made from the point by the wall's item creator.
    virtual std::unique_ptr<CRoomItem> m_CreateItem(int nKind, int nSubType, const CString& strText, CWall* pWall,
                                                    const CMPoint& pt);
    virtual std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) = 0;
    // The floor's title item: here the plain one, without editor, display-
    // list builder or description; the editing build makes it with its own.
    virtual std::unique_ptr<CRoomItemTitleFloor> m_CreateTitleFloor(CFloor* pFloor);
    // The plan's north arrow with its editor: none here (the document then
    // makes the plain one); the editing build makes it.
    virtual std::unique_ptr<CRoomItem> m_CreateCompass(CZORData* pData);
    virtual std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nSectionCode) = 0;
    // These three answer a new object that the caller owns and deletes.
    virtual Quorin::Measures* m_CreateItemSize() = 0;
    virtual CNormalWall* m_CreateNormalWall(CRoom* pRoom) = 0;
    virtual CExtraWall* m_CreateExtraWall(CRoom* pRoom) = 0;
    // A new room of the floor and list together with its shape item; the
    // floor's room count is the room's palette index.
    virtual std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) = 0;
    virtual std::unique_ptr<Quorin::RoomCalculator> m_CreateRoomCalculator();
    // An item of the class that the kind table gives for the kind and
    // sub-type, made by the wall's item creator; a door only on a wall that
    // accepts doors. Null for a kind that has no item here, or when the wall
    // has no creator.
    virtual std::unique_ptr<CRoomItem> m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                          CWall* pWall);
    virtual std::unique_ptr<CRoomItem> m_CreateExternalRoom(CRoom* pRoom);
    // ---- hyper list entries ----
    // The item an entry of a hyper list stands for, carrying the entry's
    // text, owned by the caller: none here (the list then makes a plain
    // one); the editing build gives it the hyper editor (whose menus anchor
    // on it).
    virtual CRoomItemHyper* m_CreateHyperEntry(CZORData* pData, CRoom* pRoom, int32_t nSubType,
                                               const CString& strText);
    // ---- end of hyper list entries ----

    // The entry used by room loading and item placement: kind 24 is an
    // external room (made through the kind table when m_CreateExternalRoom
    // gives none), every other kind an item with its default size.
    std::unique_ptr<CRoomItem> m_CreateRoomItemOrExternal(int nKind, int nSubType, const CString& strText,
                                                          CRoom* pRoom, CWall* pWall, const CMPoint& pt);
    // A door of kind 0..6 made by the creator, without asking the wall.
    std::unique_ptr<CRoomItem> m_CreateDoorOfKind(Quorin::WallItemCreator* pCreator, CWall* pWall, int nDoorKind);
    // The frame allowance cupboards use when they size a door of the kind.
    static int32_t m_GetDoorAllowance(int32_t nDoorKind) { return GetDoorAllowance(nDoorKind); }

protected:
    // The kind dispatch; the action items, which only the editing build
    // knows, only with bEditing.
    std::unique_ptr<CRoomItem> m_CreateFromKindTable(int nKind, int nSubType, const CString& strText, CWall* pWall,
                                                     bool bEditing);
};
