#pragma once

// Titles: the room title that every named area of a room carries (its name,
// broken into lines, with the area's sizes), and the floor title drawn above
// a floor's rooms. Both share the user-placed flag, an own text size and the
// title record.

#include "items/RoomItem.h"

#include "geometry/MPoint.h"

#include <memory>
#include <vector>

// The lines of a room title in one view.
struct TitleLayout {
    CMVector m_vOffset;
    std::vector<CString> m_TitleLines;
    std::vector<CString> m_SizeLines;
};

class CRoomItemTitle : public virtual CRoomItem {
public:
    ~CRoomItemTitle() override;

    CRoomItemTitle* m_GetTitle() override { return this; }
    const CRoomItemTitle* m_GetTitle() const override { return this; }
    virtual CRoomItemTitleFloor* m_GetTitleFloor() { return nullptr; }
    virtual CRoomItemTitleRoom* m_GetTitleRoom() { return nullptr; }
    virtual const CRoomItemTitleRoom* m_GetTitleRoom() const { return nullptr; }
    // Reads the title record; the owning room (none for a floor title) is
    // set afterwards.
    virtual bool m_LoadTitle(CArchive& ar, CZORData* pData, CRoom* pRoom);
    bool m_IsWallItem() const override { return false; }
    bool m_AllowedOnExtraWall() const override { return false; }

    // Writes the title record that m_LoadTitle reads.
    bool m_SaveRecord(CArchive& ar);

    bool m_IsUserPlaced() const { return m_bUserPlaced != 0; }
    void m_SetUserPlaced(int32_t n) { m_bUserPlaced = n; }
    void m_SetUserPlaced(bool b) { m_bUserPlaced = b ? 1 : 0; }
    int32_t m_GetTextSize() const { return m_nTextSize; }
    void m_SetTextSize(int32_t n) { m_nTextSize = n; }
    void m_SaveTextSize(CArchive& ar) const;
    void m_LoadTextSize(CArchive& ar);

protected:
    CRoomItemTitle();

    int32_t m_bUserPlaced = 0;
    int32_t m_nTextSize = 0;
};

class CRoomItemTitleRoom : public CRoomItemTitle {
public:
    // Owner room: the area's room. Ownership of the three parts passes.
    CRoomItemTitleRoom(CNamedArea* pArea, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                       Quorin::IItemDescription* pDescription);
    ~CRoomItemTitleRoom() override;

    CRoomItemTitleRoom* m_GetTitleRoom() override { return this; }
    const CRoomItemTitleRoom* m_GetTitleRoom() const override { return this; }
    // The title record, then the index of the area in its room (dropped by
    // files of version 3008 and older).
    bool m_LoadTitle(CArchive& ar, CZORData* pData, CRoom* pRoom) override;
    bool m_HasOptionBit1() const override { return true; }
    bool m_HasSymbolChoice() const override { return true; }
    int32_t m_GetItemKind() const override { return 19; }
    CRoom* m_GetRoom() const override;
    // In the cached rectangle (edges included) and, when the title has a
    // drawing, on it.
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt) const;

    // The title record followed by the area's index in its room (-1 when
    // absent): what m_LoadTitle reads.
    bool m_SaveTitle(CArchive& ar);

    CNamedArea* m_GetNamedArea() const { return m_pNamedArea; }
    void m_SetNamedArea(CNamedArea* pArea) { m_pNamedArea = pArea; }
    CString m_GetTitleText() const;
    TitleLayout& m_GetLayout() { return *m_pLayout; }
    TitleLayout& m_GetLayoutEPC() { return *m_pLayoutEPC; }
    int32_t m_GetSizeLinesOffset() const { return m_nSizeLinesOffset; }
    void m_SetSizeLinesOffset(int32_t n) { m_nSizeLinesOffset = n; }

protected:
    int32_t m_nSizeLinesOffset = -1;
    CNamedArea* m_pNamedArea = nullptr;
    std::unique_ptr<TitleLayout> m_pLayout;
    std::unique_ptr<TitleLayout> m_pLayoutEPC;
};

class CRoomItemTitleFloor : public CRoomItemTitle {
public:
    // No owner room; ownership of the three parts passes.
    CRoomItemTitleFloor(CFloor* pFloor, Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                        Quorin::IItemDescription* pDescription);
    ~CRoomItemTitleFloor() override;

    CRoomItemTitleFloor* m_GetTitleFloor() override { return this; }
    CZORData* m_GetData() const override;
    int32_t m_GetItemKind() const override { return 20; }

    // Reads the title record with the floor's plan and no owner room; on
    // success the title belongs to that floor.
    bool m_LoadForFloor(CArchive& ar, CFloor* pFloor);

    CFloor* m_GetFloor() const { return m_pFloor; }
    void m_SetFloor(CFloor* pFloor) { m_pFloor = pFloor; }
    // The name without leading blanks; "(Unknown Floor)" when that is empty.
    CString m_GetFloorTitleText() const;
    // The floor area as the title shows it, in square metres, feet or both.
    static CString m_GetAreaText(int64_t nArea, bool bMetres, bool bFeet);

protected:
    CFloor* m_pFloor = nullptr;
};
