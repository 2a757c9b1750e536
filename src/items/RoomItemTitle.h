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

// One line of a floor title: its text, its size and a second size that
// the drawing does not use.
struct FloorTitleLine {
    CString m_strText;
    int32_t m_nSize = 0;
    int32_t m_nSize2 = 0;
};

class CRoomItemTitle : public virtual CRoomItem {
public:
    ~CRoomItemTitle() override;

    CRoomItemTitle* m_GetTitle() override { return this; }
    bool m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const override { return true; }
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

    // The title's own text size one step larger or smaller than it is (its
    // default when it has none), from the plan's label sizes: a tenth up to
    // twice the default, a tenth down to half of it; a step that lands
    // within a twentieth of the default goes back to the default (0).
    void m_MakeTextLarger(const CTextSizes& sizes);
    void m_MakeTextSmaller(const CTextSizes& sizes);
    void m_ResetTextSize() { m_nTextSize = 0; }
    // The step from a size (0 for the default) given the default d.
    static int32_t m_GetSteppedTextSize(int32_t nCurrent, int32_t nDefault, bool bLarger);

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
    // The screen rectangle of a part: 30 the name block, 31 the size block
    // (split at the size lines' offset), 32 the title grown by 2, any other
    // the whole title.
    CRect m_GetHandleRect(CZORMapping* pMapping, int32_t nPart) override;
    bool m_HasSymbolChoice() const override { return true; }
    // In the cached rectangle (edges included) and, when the title has a
    // drawing, on it.
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt) const;
    int32_t m_GetItemKind() const override { return 19; }
    CRoom* m_GetRoom() const override;

    // The title record followed by the area's index in its room (-1 when
    // absent): what m_LoadTitle reads.
    bool m_SaveTitle(CArchive& ar);

    CNamedArea* m_GetNamedArea() const { return m_pNamedArea; }
    void m_SetNamedArea(CNamedArea* pArea) { m_pNamedArea = pArea; }
    CString m_GetTitleText() const;
    // The name broken into the lines the title shows: words, "_" read as a
    // blank, a one-character word kept with the word before it; "Unnamed"
    // for the default names; in the energy view the building part first.
    std::vector<CString> m_GetNameLines(bool bEnergyView) const;
    // Fills the title's lines (the name lines when asked; the size lines of
    // the room's main area when asked, or in the energy view the room's
    // energy flags; " " when both stay empty) and answers the name on one
    // line.
    CString m_BuildLines(std::vector<CString>& titleLines, std::vector<CString>& sizeLines, bool bEnergyView,
                         bool bTitleLines, bool bSizeLines) const;

    bool m_IsTitleShown() const;
    bool m_IsTitleShownEPC() const;
    bool m_AreSizesShown() const;
    static bool m_AreEPCLinesShown(const CRoom* pRoom);

    // A dragged title stays within the room's bounds grown by 500 on each
    // side; any other goes to the middle of the rectangle, a quarter down.
    void m_PlaceTitle(CRoom* pRoom, const CMRect& rc);
    // Applies a room-type key ("Kitchen", "Bedroom/habitable" ...) to the
    // area's kind and the room's habitable override.
    void m_ApplyRoomType(const CString& strKey, Factory* pFactory);
    // Passes the state to the room when this is its main title.
    void m_ResetRoomNameState(int32_t nState);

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
    // The floor's name, its main area, then one line per further
    // square-area group of its rooms.
    std::vector<FloorTitleLine> m_GetLines(const CFloor* pFloor, CZORData* pData) const;
    // The lines as texts centred one under the other, at the title's place.
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // Where the title stands unless the user dragged it: centred above the
    // floor's rooms (the floor places it, see CFloor_Edit::m_PrepareTitle).
    CMPoint m_GetAutoPlace(CZORMapping* pMapping) const;

protected:
    CFloor* m_pFloor = nullptr;
};
