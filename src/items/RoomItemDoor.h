#pragma once

// CRoomItemDoor: the base of every hinged, sliding, folding and open-plan
// door that sits in a wall of a room. It adds to the room item the door's
// frame flag, the room on its other side (kept as an id and looked up on
// each use), its glazing and insulation, the openings it counts in the
// energy survey, and two strategies its kind hands in: the drawing of its
// leaves and the placer of its glazing label. The kinds are in
// RoomItemDoorKinds.h.

#include "items/RoomItem.h"

#include <cstdint>
#include <memory>

class RoomItemDoorBifold;

namespace Quorin {
class MetaDrawDoor;
class MetaDrawGlazingDoor;
struct DoorDrawArgs;
}

// The glazing of a door as the menus offer it; 6 is a door that counts in
// no glazing figure.
enum DOORGLAZINGS : int32_t {
    kDoorGlazingUnknown = 0,
    kDoorGlazingHalf = 1,
    kDoorGlazingSingle = 2,
    kDoorGlazingDouble = 3,
    kDoorGlazingPart = 4,
    kDoorGlazingSecondary = 5,
    kDoorGlazingNotCounted = 6,
};

// The draught proofing an item stores: "(Exclude)", "No", "Yes"; 0 none.
enum DRAFTPROOFING : int32_t {
    kDraftProofingNone = 0,
    kDraftProofingExclude = 1,
    kDraftProofingNo = 2,
    kDraftProofingYes = 3,
};

class CRoomItemDoor : public virtual CRoomItem {
public:
    static constexpr int32_t kDefaultSize = 600;
    static constexpr int32_t kDefaultHeight = 1981;

    // Takes ownership of the drawing and the glazing placer. The kind's
    // constructor builds the room item part first.
    CRoomItemDoor(CWall* pWall, int32_t nDoorKind, bool bShowFrame, int32_t nDefaultEPCOpenings,
                  Quorin::MetaDrawDoor* pMetaDrawDoor, Quorin::MetaDrawGlazingDoor* pMetaDrawGlazing);
    ~CRoomItemDoor() override = 0;

    // "?", "Half", "Sgl", "Dbl", "Part", "Sec"; "?" for any other value.
    static CString m_GetGlazingAbbreviation(int32_t nGlazing);

    void m_SetShowFrame(int32_t bShow) { m_bShowFrame = bShow; }
    void m_SetGlazing(int32_t nGlazing) { m_nGlazing = nGlazing; }
    bool m_IsInsulated() const { return m_bInsulated; }
    void m_SetInsulated(bool bInsulated) { m_bInsulated = bInsulated; }
    int32_t m_GetExtentBefore() const { return m_nExtentBefore; }
    int32_t m_GetExtentAfter() const { return m_nExtentAfter; }
    const Quorin::MetaDrawDoor* m_GetMetaDrawDoor() const { return m_pMetaDrawDoor.get(); }
    const Quorin::MetaDrawGlazingDoor* m_GetMetaDrawGlazing() const { return m_pMetaDrawGlazing.get(); }
    // Stores the leaves' extents on either side of the wall position;
    // answers the draw width.
    int32_t m_UpdateExtents();

    // ---- room item operations ----
    CRoomItemDoor* m_GetDoor() override { return this; }
    // A door on a chain wall follows its room's building part.
    bool m_FollowsBuildingPart(const CZORMapping* pMapping) const override;
    const CRoomItemDoor* m_GetDoor() const override { return this; }
    bool m_BlocksWallLabel(bool bFlag) const override;
    int32_t m_GetGlazing() const override { return m_nGlazing; }
    bool m_HasOptionBit1() const override;
    bool m_HasSymbolChoice() const override { return true; }
    // The width, or 600 for a width above 10000 or above twice the wall.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetLinkedRoomId() const override { return m_nLinkedRoomId; }
    void m_SetLinkedRoomId(int32_t nId) override { m_nLinkedRoomId = nId; }
    bool m_KeepsSwingSide() const override { return true; }
    // Words a room description's door text: clears it when the door does
    // not belong to the description, then adds " to " and the next room.
    void m_ApplyText(CString& text, CRoom* pRoom, int32_t nMode) override;
    // The same for the name the door is listed under in a room description,
    // given the room the description leads on to: a door is listed once,
    // among the room's doors or as the way on to the next room.
    void m_AdjustDescriptionName(CString& text, CRoom* pRoom, int32_t nMode) const override;
    bool m_HasOpening() const override { return true; }
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // The drawing inside the wall, with the size label of a door in an
    // alternative wall and the glazing abbreviation.
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    void m_SetDefaultSize() override;
    int32_t m_GetItemKind() const override { return 6; }
    int32_t m_GetEPCOpenings() const override;
    int32_t m_GetAdjoiningOpenings() const override;
    int32_t m_GetDraftProofing() const override;
    bool m_AddEPCOpeningCounts(CZORMapping* pArg, EPCTotals& counts) override;
    int64_t m_GetOpeningArea() const override;
    int32_t m_GetDefaultHeight() const override { return kDefaultHeight; }
    int32_t m_GetShowFrame() const override { return m_bShowFrame != 0 ? 1 : 0; }
    int32_t m_GetMinGap() const override { return 100; }
    // A cupboard's door: placed at the position with the width, frame off.
    void m_PlaceAt(int32_t nPos, int32_t nWidth) override;
    void m_CentreOnWall(int32_t nWidth) override;

    // ---- door operations ----
    virtual RoomItemDoorBifold* m_GetBifold() { return nullptr; }
    virtual const RoomItemDoorBifold* m_GetBifold() const { return nullptr; }
    // The room of the door's floor with the linked id, or none.
    virtual CRoom* m_GetLinkedRoom() const;
    virtual void m_DrawLeaf(CMetaDraw& list, const CDrawTransform& transform, const Quorin::DoorDrawArgs& args);
    virtual bool m_IsDoubleDoor() const { return false; }

protected:
    // The arguments of the leaf drawing for the wall, the plan and the
    // mapping as they are now, for the draw width.
    Quorin::DoorDrawArgs m_GetDrawArgs(CZORMapping* pContext, int32_t nWidth, bool bInWall) const;
    // Starts the item's drawing and draws the leaves at the draw width.
    void m_BeginDoorDrawing(CZORMapping* pContext, CMetaDraw& list, bool bInWall);
    // Whether the floor's heat-loss perimeter holds the door in an
    // alternative wall (which then shows its opening size).
    bool m_IsInAlternativeWall(CZORMapping* pContext) const;

    int32_t m_nExtentAfter = 0;
    int32_t m_nExtentBefore = 0;
    int32_t m_bShowFrame = 0;
    int32_t m_nLinkedRoomId = -1;
    int32_t m_nGlazing = kDoorGlazingUnknown;
    bool m_bInsulated = false;
    int32_t m_nDefaultEPCOpenings = 0;
    std::unique_ptr<Quorin::MetaDrawDoor> m_pMetaDrawDoor;
    std::unique_ptr<Quorin::MetaDrawGlazingDoor> m_pMetaDrawGlazing;
};
