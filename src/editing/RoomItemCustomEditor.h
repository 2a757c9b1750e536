#pragma once

// The editor of the custom symbol items added from the symbol palettes
// (wall fills among them): a symbol stands free in its room where it is
// dropped away from the wall, or on the wall; its size comes from the drag
// unless its symbol fixes it.

#include "editing/RoomItemEditor.h"

namespace Quorin {

class RoomItemCustomEditor : public RoomItemEditor {
public:
    bool m_IsFreeStanding(const CRoomItem& /*item*/) const override { return true; }
    bool m_DepthFollowsDrag() const override { return true; }
    // The palette's option flags give the mode (2, 1, else 3), its
    // "wallfill" property exactly "1" the wall fill.
    void m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd) override;
    // Nothing without the item's symbol.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

} // namespace Quorin
