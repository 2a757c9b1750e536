#pragma once

// How a window or glazed door counts in the energy totals' window figures:
// a glazing category and the number of windows the item counts as.

#include "drawing/Forward.h"
#include "geometry/Forward.h"
#include "items/Forward.h"

#include <cstdint>
#include <utility>

namespace Quorin {

class EPCWindowGlazingCount {
public:
    virtual ~EPCWindowGlazingCount() = default;
    virtual std::pair<int32_t, int32_t> m_GetGlazingCount(const CRoomItem& item, CZORMapping* pMapping) const = 0;
};

// Patio doors, door openings and bifold doors: a single, double or
// secondary glazed door in a heat-loss wall counts as two windows of that
// glazing; any other door, or one in a glazed or inside wall, as none.
class EPCWindowGlazingCountPatioDoor : public EPCWindowGlazingCount {
public:
    std::pair<int32_t, int32_t> m_GetGlazingCount(const CRoomItem& item, CZORMapping* pMapping) const override;
};

} // namespace Quorin
