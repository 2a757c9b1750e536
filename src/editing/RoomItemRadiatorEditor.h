#pragma once

// The radiator's editor: radiators are at least 500 wide, and a radiator is
// drawn or left out by the process-wide radiator display setting, so its
// drawing is made again when that is switched. It owns the actions of the
// radiator menu's boxes (FireplaceMenus.cpp).

#include "editing/RoomItemEditor.h"

#include "items/RoomItem.h"

namespace Quorin {

class RoomItemRadiatorEditor : public RoomItemEditor {
public:
    RoomItemRadiatorEditor() : RoomItemEditor(10, 500, 500) {}

    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 100; }
    // Over the dragged span, centred on it within the wall; at least 500.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    void m_OnRadiator(CRoomItem& item) override { item.m_InvalidateDrawing(); }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;

    // "Has TRV": the valve flag turned over and recorded as "Has TRV"; the
    // plan menu closes.
    static void m_ToggleTRV(CRoomItem& radiator, CZORInterface* pInterface);
    // The radiator display switched for every plan and stored in the
    // settings ("ShowRads"); every item hears it. No undo step: the plan
    // itself does not change.
    static void m_ToggleShowRadiators(CZORInterface* pInterface);
};

} // namespace Quorin
