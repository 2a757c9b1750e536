#pragma once

// The door kinds 0 to 6 (single, double, patio, opening, sliding, folding,
// bifold) and the garage door. A kind chooses its size policy, glazing
// counter, drawing and glazing placer and the numbers it hands its bases;
// beyond that it answers the width of a door that fits a cupboard's span
// and, for some kinds, places a cupboard's door its own way.
//
// Each constructor takes the wall, the room, the editor, the display-list
// builder and the description; the item owns them from then on.

#include "items/RoomItemDoor.h"

class CRoomItemDoorSingle : public virtual CRoomItemDoor {
public:
    CRoomItemDoorSingle(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                        Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    // 0, 250, 400 or 600: the largest of them the clear span takes.
    int32_t m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const override;
    void m_PlaceAt(int32_t nPos, int32_t nWidth) override;
};

class CRoomItemDoorDouble : public virtual CRoomItemDoor {
public:
    CRoomItemDoorDouble(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                        Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    // 0, 500, 800 or 1200.
    int32_t m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const override;
    void m_PlaceAt(int32_t nPos, int32_t nWidth) override;
    bool m_IsDoubleDoor() const override { return true; }
};

class CRoomItemDoorPatio : public virtual CRoomItemDoor {
public:
    CRoomItemDoorPatio(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
};

class CRoomItemDoorOpening : public virtual CRoomItemDoor {
public:
    CRoomItemDoorOpening(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
};

class CRoomItemDoorSliding : public virtual CRoomItemDoor {
public:
    CRoomItemDoorSliding(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    // The clear span when it is 600 or more, else 0.
    int32_t m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const override;
};

class CRoomItemDoorFolding : public virtual CRoomItemDoor {
public:
    CRoomItemDoorFolding(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                         Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    int32_t m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const override;
};

// Folding panels on either side; a new one has two on the left and none on
// the right.
class RoomItemDoorBifold : public virtual CRoomItemDoor {
public:
    static constexpr int32_t kMaxPanels = 3;

    RoomItemDoorBifold(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    RoomItemDoorBifold* m_GetBifold() override { return this; }
    const RoomItemDoorBifold* m_GetBifold() const override { return this; }
    int32_t m_GetLeftPanels() const { return m_nLeftPanels; }
    void m_SetLeftPanels(int32_t n) { m_nLeftPanels = n; }
    int32_t m_GetRightPanels() const { return m_nRightPanels; }
    void m_SetRightPanels(int32_t n) { m_nRightPanels = n; }
    // The door record, then the two counts. Stored counts are brought into
    // 0..3, and a door stored with none on either side gets the new door's
    // two on the left.
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;

private:
    int32_t m_nLeftPanels = 2;
    int32_t m_nRightPanels = 0;
};

// The up-and-over garage door: a plain room item, drawn as a box at least
// 1000 wide and 300 deep whose width is also its opening in the wall.
class CRoomItemGarageDoor : public virtual CRoomItem {
public:
    CRoomItemGarageDoor(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                        Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemGarageDoor() override;

    int32_t m_GetItemKind() const override { return 7; }
    void m_GetAutoMarkers(PropertySummary& tally) const override;
    bool m_HasOpening() const override { return true; }
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_AllowedOnExtraWall() const override { return false; }
    int32_t m_GetMinGap() const override { return 100; }
};
