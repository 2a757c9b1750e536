// The depth dimension an editor draws beside a dragged item.

#include "editing/RoomItemEditor.h"

#include "items/RoomItem.h"
#include "model/Wall.h"
#include "model/ZORData.h"

namespace Quorin {

void RoomItemEditor::m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                                 CZORDrawTextMeasurer* pMeasurer, bool bMetric)
{
    const CWall* pWall = item.m_GetWall();
    const CZORData* pData = item.m_GetData();
    if (pWall == nullptr || pData == nullptr)
        return;
    const CMPoint ptFrom = m_GetDepthLinePoint(item, true, false);
    const CMPoint ptTo = ptFrom + pWall->m_GetNormal(-m_GetDisplayDepth(item));
    EditorOperations::DrawDimension(drawing, pMeasurer, mapping, item, ptFrom, ptTo, 4, 2, 2, bMetric,
                                    pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
}

} // namespace Quorin
