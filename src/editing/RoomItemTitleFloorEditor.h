#pragma once

// The editor of a floor's title: selecting it opens nothing, a title
// dropped over the building goes back to where its drag started, and its
// menu renames it or resets its place.

#include "editing/RoomItemTitleEditor.h"

namespace Quorin {

class RoomItemTitleFloorEditor : public RoomItemTitleEditor {
public:
    RoomItemTitleFloorEditor() = default;
    ~RoomItemTitleFloorEditor() override;

    void m_OnSelect(CRoomItem& /*item*/, CZORInterface* /*pInterface*/) override {}
    // The drag starts; whether the user had placed the title is kept, so a
    // title sent back is placed as it was.
    void m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CPoint& ptScreen,
                       int nPart) override;
    // Over the building the title goes back to the drag's start.
    void m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart) override;
    // The floor title menu (defined with the menus).
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;

private:
    bool m_bWasUserPlaced = false;
};

} // namespace Quorin
