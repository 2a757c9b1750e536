#pragma once

// Cupboards. A normal cupboard is a box built against a wall of its room:
// it puts up three walls of its own (two sides and a front, extra walls of
// the room anchored to it) and a door of its door kind in the front wall,
// and lays those walls out again whenever it moves or changes size. A
// cupboard room marks a whole room as a cupboard of a kind and draws
// nothing.

#include "items/RoomItem.h"

#include "geometry/MPoint.h"

#include <cstdint>

// The kinds of cupboard, kept as the item's sub-type.
enum CUPBOARDSUBTYPES : int32_t {
    kCupboardStorage = 0,
    kCupboardAiring = 1,
    kCupboardBoiler = 2,
    kCupboardWardrobe = 3,
};

class CRoomItemCupboard : public virtual CRoomItem {
public:
    static constexpr int kOutlinePoints = 4;
    // The smallest width and depth of a cupboard that has its walls.
    static constexpr int32_t kMinSize = 500;

    explicit CRoomItemCupboard(CWall* pWall);
    ~CRoomItemCupboard() override = 0;

    int32_t m_GetDoorKind() const { return m_nDoorKind; }
    void m_SetDoorKind(int32_t nKind) { m_nDoorKind = nKind; }
    // Corner 0 to 3 in wall coordinates: x along the host wall from its
    // start, y out from its line.
    const CMVector& m_GetOutlinePoint(int i) const { return m_Outline[i]; }
    bool m_IsDoorPending() const { return m_nDoorPending == 1; }
    void m_SetDoorPending(int32_t nValue) { m_nDoorPending = nValue; }
    // The door's state: -1 not yet tested, 0 the user changed the door (the
    // cupboard leaves it alone), 1 the cupboard's own default door (sized
    // again with the cupboard's walls).
    int32_t m_GetDoorState() const { return m_nDoorPending; }
    void m_SetDoorState(int32_t nState) { m_nDoorPending = nState; }
    // The frame each side of the door: 70 for single and double doors, 100
    // for folding ones, 160 for any other kind (also none).
    int32_t m_GetFrameThickness() const;
    void m_SetFitsToWalls(int32_t bFits) { m_bFitsToWalls = bFits; }

    // The box of the cupboard's width and depth at its position, on the
    // swing side's face of the host wall.
    void m_CalcOutline();
    // The width of a door of the kind that fits a wall of the length: 0
    // when none does.
    int32_t m_GetDoorWidth(CWall* pWall, int32_t nLength, int32_t nDoorKind) const;
    // A door of the cupboard's kind in the middle of the front wall, when
    // one fits.
    void m_PlaceDoor(CRoom* pRoom, CWall* pFrontWall);
    // The doors on the front wall sized again and centred on it.
    void m_ResizeDoor();
    // The cupboard's three handles for its drawing's transform: the two
    // width ends beside its side walls of the thickness, halfway out, and
    // the depth handle in the middle of its front wall
    // (RoomItemCupboardHandles.cpp).
    void m_UpdateHandles(const CDrawTransform& transform, int32_t nWallThickness);

    // ---- room item operations ----
    CRoomItemCupboard* m_GetCupboard() override { return this; }
    const CRoomItemCupboard* m_GetCupboard() const override { return this; }
    bool m_AllowedOnExtraWall() const override { return false; }
    int32_t m_GetMinGap() const override { return 100; }
    bool m_FitsToWalls() const override { return m_bFitsToWalls != 0; }
    CMRect m_GetProjectionRect() const override { return CMRect(); }
    // The item record, then the four outline corners.
    bool m_Save(CArchive& ar) override;
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;

protected:
    // The host wall's point for an outline corner (in wall coordinates).
    CMPoint m_ToPlan(const CMVector& v) const;
    // The front wall: the second of the walls the cupboard put up.
    CWall* m_GetFrontWall() const;

    int32_t m_nDoorKind = 0;
    CMVector m_Outline[kOutlinePoints];
    int32_t m_bFitsToWalls = 1;
    int32_t m_nDoorPending = -1;
};

class CRoomItemCupboardNormal : public virtual CRoomItemCupboard {
public:
    // The cupboard kind is the sub-type; the item owns the three parts.
    CRoomItemCupboardNormal(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                            Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    int32_t m_GetItemKind() const override { return 4; }
    bool m_UsesMetaDraw() const override { return false; }
    bool m_IsContainer() const override { return true; }
    // Puts up the two sides and the front (enlarging the cupboard to at
    // least 500 by 500 first), lays them out and puts the door in.
    bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) override;
    // Lays the cupboard's walls along its outline again; false for a
    // cupboard too small to have walls or without its three walls.
    bool m_UpdateItemWalls(CRoomItem* pItem) override;
};

class CRoomItemCupboardRoom : public virtual CRoomItemCupboard {
public:
    CRoomItemCupboardRoom(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                          Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    int32_t m_GetItemKind() const override { return 28; }
    void m_BuildMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
    void m_BuildAltMetaDraw(CZORData* /*pData*/, CZORMapping* /*pMapping*/) override {}
};
