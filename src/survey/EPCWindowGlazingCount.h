#pragma once

// How a window or glazed door counts in the energy totals' window figures:
// a glazing category and the number of windows the item counts as.

#include "drawing/Forward.h"
#include "items/Forward.h"

#include <cstdint>
#include <utility>

namespace Quorin {

class EPCWindowGlazingCount {
public:
    virtual ~EPCWindowGlazingCount() = default;
    virtual std::pair<int32_t, int32_t> m_GetGlazingCount(const CRoomItem& item, CZORMapping* pMapping) const = 0;
};

} // namespace Quorin
