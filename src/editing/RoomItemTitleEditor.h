#pragma once

// The editor of titles, room titles and floor titles alike: a title stands
// free of the walls, so it never moves onto a wall and fills no gap, and a
// title the user dragged keeps its place (its user-placed flag).

#include "editing/RoomItemEditor.h"

namespace Quorin {

class RoomItemTitleEditor : public RoomItemEditor {
public:
    RoomItemTitleEditor() = default;
    ~RoomItemTitleEditor() override;

    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    // The free drag, after which the title is the user's to place.
    void m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CMPoint& ptPress) override;
};

} // namespace Quorin
