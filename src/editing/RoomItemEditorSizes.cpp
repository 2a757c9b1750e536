// The depth dimension an editor draws beside a dragged item.

#include "editing/RoomItemEditor.h"

#include "items/RoomItem.h"
#include "model/Wall.h"

namespace Quorin {

// Nothing is drawn for an item without a wall, since the wall gives the direction to measure in.
void RoomItemEditor::m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                                 CZORDrawTextMeasurer* pMeasurer, bool bMetric)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    const CMPoint ptFrom = m_GetDepthLinePoint(item, true, false);
    // The second end lies off the first along the wall's normal by the negated display depth,
    // square to the wall.
    const CMPoint ptTo = ptFrom + pWall->m_GetNormal(-m_GetDisplayDepth(item));
    EditorOperations::DrawDepthDimension(drawing, pMeasurer, mapping, item, ptFrom, ptTo, bMetric);
}

} // namespace Quorin
