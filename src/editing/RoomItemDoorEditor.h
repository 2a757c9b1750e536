#pragma once

// The editors of the door family: how doors and openings are placed on
// their walls, how wide they are, when they may change wall, and the
// glazing and frame menu of a door. Each kind's member gives its two
// numbers (smallest width, end gap) and its own menu; single and double
// doors keep their standard width wherever they are dropped.
//
// What builds menu rows and number pads is defined with the menus
// (DoorEditorMenus.cpp); the editing layer only names it.

#include "editing/RoomItemSimpleEditor.h"

#include <cstdint>
#include <memory>

class CItemMenu;
class CNumberPadTarget_DoorHeight;
class CRoomItemDoor;
class CZORObject;

namespace Quorin {

class DoorGlazingAndFrameMenu;

class RoomItemDoorEditor : public RoomItemSimpleEditor {
public:
    RoomItemDoorEditor(int32_t nMinimumWidth, int32_t nDefaultGap);
    // The height target goes before the base.
    ~RoomItemDoorEditor() override;

    RoomItemDoorEditor* m_AsDoorEditor() override { return this; }
    bool m_FitsInCupboard(const CRoomItem& /*item*/) const override { return false; }
    // The free stretch around the centre, or the kind's placing width
    // centred there when it has one for the stretch's length.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    bool m_UsesInnerWallSpan() const override { return true; }
    int32_t m_GetMinimumHandleWidth(const CRoomItem& /*item*/) const override { return 300; }
    bool m_CanMove(const CRoomItem& /*item*/) override { return false; }
    // A door that leads into a room of its own stays on its wall.
    bool m_CanMoveToOtherWall(const CRoomItem& item, const CMPoint& pt) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
    // In the energy view a door of an uncounted room is drawn when it leads
    // into a counted room.
    void m_DrawOverRoom(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                        bool bRoomCounted) override;
    // A dropped door without a width takes the span on its wall.
    void m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag) override;
    // Over the span when it is dragged along the wall and wider than the
    // minimum; a click leaves the width to the span on the wall.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    // The width given, in the middle of its wall (a double door a quarter of
    // its width before it).
    bool m_IsAtDefaultPlace(const CRoomItem& item, int32_t nWidth) override;
    // The door's own leaf drawing, with the same arguments.
    void m_DrawDoorLeaf(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform,
                        const DoorDrawArgs& args) override;
    // The glazing and frame menu opened for the door.
    void m_ShowGlazingMenu(CRoomItem& item, CZORInterface* pInterface) override;
    // The door's glazing again clears it; the menu shows the new state.
    void m_SetGlazing(CRoomItem& item, CZORInterface* pInterface, int32_t nGlazing) override;

    // ---- the door family's own ----
    // The glazing radio rows, the kind's frame box and "< Back".
    virtual void m_AddGlazingRows(CZORInterface* pInterface, int32_t nGlazing, CRoomItemDoor& door,
                                  DoorGlazingAndFrameMenu& menu);
    // 2000 on a stretch of 2500 or more; 0: the whole stretch.
    virtual int32_t m_GetPlacingWidth(int32_t nLength) { return nLength < 2500 ? 0 : 2000; }
    virtual bool m_OffersPartGlazing() { return true; }

    // The target of the door's height pad, made on first use and kept.
    CNumberPadTarget_DoorHeight* m_GetHeightTarget(CRoomItem& door);
    // A room made behind the door's wall at the door and linked to it (the
    // room creator closed first; the plan menu closed and everything
    // redrawn after); null when no room could be made.
    CRoom* m_CreateRoomBehindDoor(CRoomItem& door, CZORInterface* pInterface);

protected:
    // Single, double and bifold doors offer the frame box in the glazing
    // menu.
    virtual bool m_OffersFrameInGlazingMenu() const { return false; }

private:
    // Held as the plain object it is to this layer.
    std::unique_ptr<CZORObject> m_pHeightTarget;
};

// A new room on the far side of the wall at the offset along it, recorded
// as "Create room" (the interface's own operation) and redrawn; null when
// none could be made or the wall is not a room's chain wall.
CRoom* CreateRoomFromWall(CZORInterface* pInterface, CWall* pWall, int nOffset);

class RoomItemDoorSingleEditor : public RoomItemDoorEditor {
public:
    RoomItemDoorSingleEditor(int32_t nMinimumWidth, int32_t nDefaultGap) : RoomItemDoorEditor(nMinimumWidth, nDefaultGap) {}
    int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const override { return 600; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    // 600 wide at the release point, hinged on the flag's side.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    int32_t m_GetPlacingWidth(int32_t /*nLength*/) override { return 600; }

protected:
    bool m_OffersFrameInGlazingMenu() const override { return true; }
};

class RoomItemDoorDoubleEditor : public RoomItemDoorEditor {
public:
    RoomItemDoorDoubleEditor(int32_t nMinimumWidth, int32_t nDefaultGap) : RoomItemDoorEditor(nMinimumWidth, nDefaultGap) {}
    int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const override { return 1200; }
    int32_t m_GetMinimumHandleWidth(const CRoomItem& /*item*/) const override { return 600; }
    // Narrower by d, not below the minimum; the place moves by three
    // quarters of the change (the leaves are drawn a quarter before it).
    void m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const override;
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    // 1200 wide between press and release; the hinge stays.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    int32_t m_GetPlacingWidth(int32_t /*nLength*/) override { return 1200; }
    // The leaves start a quarter of the width back along the wall.
    void m_DrawDoorLeaf(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform,
                        const DoorDrawArgs& args) override;

protected:
    bool m_OffersFrameInGlazingMenu() const override { return true; }
};

class RoomItemDoorPatioEditor : public RoomItemDoorEditor {
public:
    using RoomItemDoorEditor::RoomItemDoorEditor;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemDoorSlidingEditor : public RoomItemDoorEditor {
public:
    using RoomItemDoorEditor::RoomItemDoorEditor;
    int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const override { return 300; }
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 100; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemDoorFoldingEditor : public RoomItemDoorEditor {
public:
    using RoomItemDoorEditor::RoomItemDoorEditor;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemDoorBifoldEditor : public RoomItemDoorEditor {
public:
    using RoomItemDoorEditor::RoomItemDoorEditor;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
    // The palette entry's "leftPanels" and "rightPanels"; a count outside 0
    // to 3, or no panel on either side, leaves the door's 2 + 0.
    void m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd) override;

protected:
    bool m_OffersFrameInGlazingMenu() const override { return true; }
};

class RoomItemDoorOpeningEditor : public RoomItemDoorEditor {
public:
    using RoomItemDoorEditor::RoomItemDoorEditor;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// The garage door: no glazing menu and no end numbers of its own beyond
// these.
class RoomItemGarageDoorEditor : public RoomItemEditor {
public:
    RoomItemGarageDoorEditor() : RoomItemEditor(10, 1000, 1000) {}
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 100; }
    int32_t m_GetPlacedDepth(const CRoomItem& /*item*/) const override { return 300; }
    bool m_DepthFollowsDrag() const override { return true; }
    // Its own short menu: its description and "Delete".
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

} // namespace Quorin
