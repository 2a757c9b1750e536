#pragma once

// Hyper items: room items that carry a description (name, markers, custom
// description) for something that is not a fixture: a room as a whole, a
// room's shape, an entry of a hyper list. They stand on no wall and write a
// record of their own.

#include "items/RoomItem.h"

class CRoomItemHyper : public CRoomItem {
public:
    // No size policy, no glazing counter, EPC kind 0; ownership of the three
    // parts passes. The room may be null.
    CRoomItemHyper(CZORData* pData, CRoom* pRoom, int32_t nSubType, const CString& strExtraText,
                   Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                   Quorin::IItemDescription* pDescription);
    ~CRoomItemHyper() override;

    CRoomItemHyper* m_GetHyper() override { return this; }
    const CRoomItemHyper* m_GetHyper() const override { return this; }
    CZORData* m_GetData() const override { return m_pData; }
    bool m_IsWallItem() const override { return false; }
    bool m_AllowedOnExtraWall() const override { return false; }
    bool m_Save(CArchive& ar) override;

    virtual CRoomItemSize* m_GetSize() { return nullptr; }
    virtual const CRoomItemSize* m_GetSize() const { return nullptr; }
    // Fills the item from a hyper record read by LoadHyperHeader.
    virtual bool m_LoadHyper(CArchive& ar, CRoom* pRoom, const HyperItemHeader& record, int32_t nVersion);

protected:
    // The name as the record stores it: "(user)" before a user-written one.
    CString m_GetRecordName() const;
    // Takes the record's name, markers, extra text and custom description.
    void m_TakeTexts(const HyperItemHeader& record);

    CZORData* m_pData = nullptr;
};

// The item that describes a room as a whole (kind 21).
class CRoomItemHyperRoom : public CRoomItemHyper {
public:
    CRoomItemHyperRoom(CZORData* pData, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    int32_t m_GetItemKind() const override { return 21; }
};

// A room's shape item (kind 23); it belongs to no room.
class CRoomItemHyperRoomShape : public CRoomItemHyper {
public:
    CRoomItemHyperRoomShape(CZORData* pData, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                            Quorin::IItemDescription* pDescription);
    int32_t m_GetItemKind() const override { return 23; }
};

// An entry of a room's hyper list, carrying the entry's text as extra text.
class RoomItemHyperGeneral : public CRoomItemHyper {
public:
    RoomItemHyperGeneral(CZORData* pData, CRoom* pRoom, int32_t nSubType, const CString& strText,
                         Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                         Quorin::IItemDescription* pDescription);
    int32_t m_GetItemKind() const override { return 21; }
};
