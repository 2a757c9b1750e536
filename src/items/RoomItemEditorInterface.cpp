#include "items/RoomItemEditorInterface.h"

#include "items/RoomItem.h"
#include "model/Wall.h"

#include <cstdint>

bool Quorin::IRoomItemEditor::m_IsWithinWall(const CRoomItem& item) const
{
    const CWall* pWall = item.m_GetWall();
    if (!item.m_IsWallItem() || item.m_GetWallOffset() != 0 || pWall == nullptr)
        return true;
    // In doubled units, so that the half widths stay exact and nothing
    // overflows: -w < 2p < 2L + w.
    const int64_t nTwicePos = 2 * static_cast<int64_t>(item.m_GetWallPos());
    const int64_t nWidth = item.m_GetWidth();
    const int64_t nTwiceLength = 2 * static_cast<int64_t>(pWall->m_GetLength());
    return -nWidth < nTwicePos && nTwicePos < nTwiceLength + nWidth;
}
