#pragma once

// The size policy of a room item: where the item's opening in the wall
// starts and how long it is, for a given width.

#include "items/Forward.h"

#include <cstdint>

namespace Quorin {

class ItemSize {
public:
    virtual ~ItemSize() = default;
    virtual int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const = 0;
    virtual int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const = 0;
};

} // namespace Quorin
