#include "items/RoomItem.h"

#include <algorithm>
#include <cstdlib>

int32_t CRoomItem::m_GetFixedWidthWithFrame(int32_t nFrameThickness) const
{
    // The sign only says which way the item is mirrored.
    const int64_t nWidth = std::llabs(static_cast<int64_t>(m_nWidth));
    if (nWidth == 0)
        return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(nWidth + 2 * static_cast<int64_t>(nFrameThickness), INT32_MIN,
                                                    INT32_MAX));
}
