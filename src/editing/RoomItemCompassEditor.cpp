/*
 * Sizes and moves the compass straight from the pointer's plan position, keeping no state of its
 * own between calls.
 */
#include "editing/RoomItemCompassEditor.h"

#include "items/RoomItem.h"

namespace Quorin {

namespace {

constexpr int kSizeHandle = 1;

} // namespace

bool RoomItemCompassEditor::m_MoveHandle(CRoomItem& item, CZORMapping* /*pMapping*/, int nHandleId, const CMPoint& pt,
                                         int32_t /*nInternalThickness*/)
{
    const int32_t nWidth = item.m_GetWidth();
    // With the position at (0, 0), a pointer at (300, 400) gives a width of 500; fractions are cut
    // off.
    if (nHandleId == kSizeHandle)
        item.m_SetWidth(static_cast<int32_t>(item.m_GetPos().m_DistanceTo(pt)));
    item.m_InvalidateDrawing();
    // Reports a change only when the stored width differs.
    return item.m_GetWidth() != nWidth;
}

void RoomItemCompassEditor::m_DragTo(CRoomItem& item, CZORInterface* /*pInterface*/, const CMPoint& pt,
                                     const CMPoint& /*ptPress*/)
{
    item.m_SetPos(pt);
}

} // namespace Quorin
