#pragma once

// The editors of stairs. What every kind shares: the menus depend on the
// floor the stairs are seen from (their own or the one they lead to), a drag
// seen from the other floor moves that floor under the fixed stairs, the
// stairwell is edited from the other floor, and the menus lead up or down
// to the other floor (making it when it is missing). Each kind adds its
// placement and handles: spiral stairs their diameter and start angle,
// straight stairs their flights and stairwell, curved stairs their curve.
//
// What builds menu rows is defined with the menus (StairsMenus.cpp); the
// editing layer only names it.

#include "editing/RoomItemEditor.h"

#include "foundation/CString.h"

#include <cstdint>
#include <memory>

class CItemMenu;
class CRoomItemStairs;

namespace Quorin {

class RoomItemStairsMenu;

class RoomItemStairsEditor : public RoomItemEditor {
public:
    RoomItemStairsEditor() = default;

    RoomItemStairsEditor* m_AsStairsEditor() override { return this; }
    bool m_FitsInCupboard(const CRoomItem& /*item*/) const override { return false; }
    bool m_IsFreeStanding(const CRoomItem& /*item*/) const override { return true; }
    // Seen from the other floor, that floor's rooms move the other way and
    // the stairs go back: the plan is read again afterwards.
    void m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart) override;
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    // The start menu on the stairs' floor, the end menu on the other.
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
    void m_DrawHandles(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pTrackedItem,
                       int nSelectedHandle) override;
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    void m_DrawTrackedExtras(CRoomItem& item, CZORDrawing& drawing) override;
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    // The base placing; stairs stand in the room, so the span a wall gives
    // is no size of theirs: their own placing from the point sizes them.
    void m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                        bool bFlag) override;
    void m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface, CZORMapping* pMapping,
                         bool bDragging, bool bFlag) override;

    // ---- the stairs' own ----
    // The rows the kind adds to the start menu, and those of its options
    // menu; none here.
    virtual void m_AddMainMenuRows(CRoomItem& /*item*/, CZORInterface* /*pInterface*/, RoomItemStairsMenu& /*menu*/) {}
    virtual void m_AddMoreMenuRows(CRoomItem& /*item*/, CZORInterface* /*pInterface*/, RoomItemStairsMenu& /*menu*/) {}

    // ---- the menus' actions ----
    // To the floor the stairs lead to (made when missing) or back to their
    // own; the plan menu closed and the toolbars updated.
    void m_GoToOtherFloor(CRoomItem& item, CZORInterface* pInterface);
    // Editing state only: nothing recorded.
    void m_ToggleEditStairwell(CRoomItem& item, CZORInterface* pInterface);
    // The stored stairwell cleared ("Reset 3D Stairwell").
    void m_ResetStairwell(CRoomItem& item, CZORInterface* pInterface);
    // The arrow shown or hidden ("Show arrow").
    void m_ToggleItemProperty(CRoomItem& item, CZORInterface* pInterface);
    // The options menu of the kind opened for the item (StairsMenus.cpp).
    void m_ShowOptionsMenu(CRoomItem& item, CZORInterface* pInterface);

    // The first room of the stairs' floor under the middle of their placed
    // line; null when none is.
    static CRoom* m_GetRoomUnderStairs(CRoomItemStairs& stairs);
    // Whether the plan shows the stairs' own floor (no plan counts as yes).
    static bool m_IsOnOwnFloor(const CRoomItem& item);
    // "Go downstairs..." or "Go upstairs...": where the row leads from the
    // floor shown (the stairs' own or the other).
    static CString m_GoRowText(const CRoomItem& item, bool bOnOwnFloor);

protected:
    // The other floor made current; a new one is inserted when the stairs
    // lead nowhere yet. The row's text names the step that records it.
    void m_ChangeFloor(CRoomItem& item, CZORInterface* pInterface);
    void m_DrawStairwell(CRoomItemStairs& stairs, CZORDrawing& drawing);
    void m_DrawOnOtherFloor(CRoomItemStairs& stairs, CZORDrawing& drawing, IPlanInterface* pInterface);
    void m_UpdateOtherFloorDrawing(CRoomItemStairs& stairs, CZORMapping* pMapping);
};

class RoomItemStairsSpiralEditor : public RoomItemStairsEditor {
public:
    // The diameter and the start angle of the floor shown.
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
};

class RoomItemStairsNormalEditor : public RoomItemStairsEditor {
public:
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    // The flights from the palette entry and the drag span.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    // After the base move, an edge within 4 pixels of a parallel wall lies
    // on it.
    void m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CMPoint& ptPress) override;
    void m_RotateQuarter(CRoomItem& item, bool bClockwise) override;
    // "More..." (StairsMenus.cpp).
    void m_AddMainMenuRows(CRoomItem& item, CZORInterface* pInterface, RoomItemStairsMenu& menu) override;
    // The options rows (StairsMenus.cpp).
    void m_AddMoreMenuRows(CRoomItem& item, CZORInterface* pInterface, RoomItemStairsMenu& menu) override;

    // ---- the options menu's actions: each recorded after the change ----
    void m_ToggleAngledTurn(CRoomItem& item, CZORInterface* pInterface);
    void m_ToggleInnerRail(CRoomItem& item, CZORInterface* pInterface);
    void m_SetFirstStep(CRoomItem& item, CZORInterface* pInterface, int32_t nKind);

    // A stairwell handle (0 back, 1 forward, 2 width) dragged to the point.
    static void m_MoveStairwellHandle(CRoomItemStairs& stairs, int nHandleId, const CMPoint& pt);

private:
    void m_OptionChanged(CRoomItem& item, CZORInterface* pInterface, const wchar_t* pszUndoName);
};

class RoomItemStairsCurvedEditor : public RoomItemStairsEditor {
public:
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
};

} // namespace Quorin
