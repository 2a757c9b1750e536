/*
 * Projects dragged points onto a wall and fits an undragged item into the span its editor offers,
 * setting width and position first and only then fitting it to the wall.
 */
#include "editing/WallSpanPlacing.h"

#include "editing/EditorOperations.h"
#include "editing/RoomItemEditor.h"
#include "geometry/MLine.h"
#include "items/RoomItem.h"
#include "model/Wall.h"

namespace Quorin {

SpanProjection ProjectSpan(const CWall& wall, const CLineSpan& span)
{
    return {wall.m_GetProjectedOffset(span.m_ptFirst), wall.m_GetProjectedOffset(span.m_ptSecond)};
}

void FillSpanOnWall(RoomItemEditor& editor, CRoomItem& item, bool bFlag)
{
    if (!item.m_IsWallItem() || item.m_GetWall() == nullptr || item.m_GetRoom() == nullptr)
        return;
    const auto [nFrom, nTo] = editor.m_GetSpanOnWall(item, item.m_GetRoom(), item.m_GetWallPos());
    if (nTo <= nFrom)
        return;
    item.m_InvalidateDrawing();
    // A negative width keeps its sign: a span of 200 to 1100 turns -600 into -900, centred at 650.
    item.m_SetWidth(item.m_GetWidth() < 0 ? -(nTo - nFrom) : nTo - nFrom);
    item.m_SetWallPos(nFrom + (nTo - nFrom) / 2);
    EditorOperations::FitToWall(item, editor, EditorOperations::FitVariant::Placing, bFlag);
    item.m_CalcAnchor();
}

} // namespace Quorin
