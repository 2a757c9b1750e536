#include "items/RoomItem.h"

#include <cstdlib>

int32_t CRoomItem::m_GetFixedWidthWithFrame(int32_t nFrameThickness) const
{
    const int32_t nWidth = m_nWidth == INT32_MIN ? INT32_MAX : std::abs(m_nWidth);
    return nWidth > 0 ? nWidth + 2 * nFrameThickness : 0;
}
