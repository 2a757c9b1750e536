#pragma once

// The editors of the window kinds: how normal windows, the three bays and
// roof windows are placed on (or, for roof windows, beside) their walls,
// how bays are hit and drawn, and which rows the window menus get. The bay
// editors draw their bay and keep its opening (and the bow's inner arc and
// bulge, the angled bay's outline) on the window in plan coordinates, where
// their pointer tests read them.
//
// What builds menu rows and number pads is defined with the menus
// (WindowEditorMenus.cpp); the editing layer only names it.

#include "editing/RoomItemEditor.h"

#include <cstdint>
#include <memory>

class CItemMenu;
class CNumberPadTarget_WindowHeight;
class CZORObject;

namespace Quorin {

class RoomItemMenu;

class RoomItemWindowEditor : public RoomItemEditor {
public:
    // The height target goes before the base.
    ~RoomItemWindowEditor() override;

    RoomItemWindowEditor* m_AsWindowEditor() override { return this; }
    // The free stretch around the centre; on a stretch longer than 2500 the
    // window's standard width centred there.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetDepth(const CRoomItem& /*item*/) override { return 0; }
    bool m_UsesInnerWallSpan() const override { return true; }
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 100; }
    bool m_SearchesOtherRooms() override { return false; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
    // A dropped window without a width takes the span on its wall.
    void m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag) override;
    // Over the span when it is dragged along the wall and wider than the
    // minimum; a click leaves the width to the span on the wall.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    // The depth dimension from the middle of the opening, square to the
    // wall.
    void m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                     CZORDrawTextMeasurer* pMeasurer, bool bMetric) override;

    // ---- the window family's own ----
    // The family's rows of the window main menu.
    virtual void m_AddWindowRows(CZORInterface* /*pInterface*/, RoomItemMenu& /*menu*/) {}

    // The target of the window's height pad, made on first use and kept.
    CNumberPadTarget_WindowHeight* m_GetHeightTarget(CRoomItem& window);
    // A bay: the window placement, then a depth of the drag out from the
    // wall, but at least 200 beyond the wall's thickness.
    void m_PlaceBay(CRoomItem& item, const CLineSpan& span);

private:
    // Held as the plain object it is to this layer.
    std::unique_ptr<CZORObject> m_pHeightTarget;
};

class RoomItemWindowNormalEditor : public RoomItemWindowEditor {
public:
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// Roof windows stand in the room beside their wall.
class RoomItemWindowSkylightEditor : public RoomItemWindowEditor {
public:
    bool m_IsFreeStanding(const CRoomItem& /*item*/) const override { return true; }
    // The standard width centred on the point, whatever the stretch.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetDepth(const CRoomItem& item) override;
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    // The depth dimension beyond the item's end, as for any item.
    void m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                     CZORDrawTextMeasurer* pMeasurer, bool bMetric) override
    {
        RoomItemEditor::m_DrawSizes(item, drawing, mapping, pMeasurer, bMetric);
    }
    // A click: 1000 square. A drag: as wide as it went along the wall and as
    // deep as it went away from it, off the wall where it started inside the
    // room.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    void m_AddWindowRows(CZORInterface* pInterface, RoomItemMenu& menu) override;
};

// The bays: a press inside the bay's floor is not on the bay, so it reaches
// what lies behind it.
class RoomItemWindowBayEditor : public RoomItemWindowEditor {
public:
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                               ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/) override
    {
        m_PlaceBay(item, span);
    }
    bool m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart) override;
    void m_AddWindowRows(CZORInterface* pInterface, RoomItemMenu& menu) override;

protected:
    // Whether the point lies in the bay's floor.
    virtual bool m_IsInBayFloor(CRoomItem& item, const CMPoint& pt) = 0;
};

class RoomItemWindowBowEditor : public RoomItemWindowBayEditor {
public:
    int32_t m_GetDefaultDepth(const CRoomItem& item) override;
    // A bow whose band is thinner than the pick tolerance (a shallow bow,
    // or any bow far zoomed out) is hit only within the tolerance of its
    // arc; a thicker one as the other bays.
    bool m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart) override;
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;

protected:
    bool m_IsInBayFloor(CRoomItem& item, const CMPoint& pt) override;
};

class RoomItemWindowAngledBayEditor : public RoomItemWindowBayEditor {
public:
    int32_t m_GetDefaultDepth(const CRoomItem& item) override;
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;

protected:
    bool m_IsInBayFloor(CRoomItem& item, const CMPoint& pt) override;
};

class RoomItemWindowSquareBayEditor : public RoomItemWindowBayEditor {
public:
    int32_t m_GetDefaultDepth(const CRoomItem& item) override;
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;

protected:
    bool m_IsInBayFloor(CRoomItem& item, const CMPoint& pt) override;
};

} // namespace Quorin
