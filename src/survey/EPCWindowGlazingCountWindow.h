#pragma once

// The glazing counter of windows: a window counts as one window of its
// glazing, unless it stands outside the heat-loss perimeter or in a wall
// stretch the surveyor marked as glazed, or its glazing is none of the
// known kinds; then it falls under category 5, which the totals never
// count.

#include "geometry/Forward.h"
#include "survey/EPCWindowGlazingCount.h"

namespace Quorin {

class EPCWindowGlazingCountWindow : public EPCWindowGlazingCount {
public:
    static constexpr int32_t kNotCounted = 5;
    // The heat-loss type of a wall stretch that is glazed itself.
    static constexpr int32_t kGlazedWall = 6;

    std::pair<int32_t, int32_t> m_GetGlazingCount(const CRoomItem& item, CZORMapping* pMapping) const override;
};

} // namespace Quorin
