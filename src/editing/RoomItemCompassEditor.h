#pragma once

// The editor of the plan's north arrow: its handle sizes it by its
// distance from the centre, and a drag carries its centre under the
// pointer.

#include "editing/RoomItemEditor.h"

namespace Quorin {

class RoomItemCompassEditor : public RoomItemEditor {
public:
    // Handle 1: the width becomes the point's distance from the compass's
    // position; every handle redraws it.
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    // The centre follows the pointer itself, without the press offset.
    void m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CMPoint& ptPress) override;
    // Its own menu (made with the menus): "Edit direction" and "Delete".
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

} // namespace Quorin
