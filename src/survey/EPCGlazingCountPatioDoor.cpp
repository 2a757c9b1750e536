#include "survey/EPCWindowGlazingCount.h"

#include "items/RoomItem.h"
#include "model/Wall.h"
#include "survey/HeatLoss.h"

namespace Quorin {

namespace {

// The window category 5 is counted nowhere.
constexpr std::pair<int32_t, int32_t> kNotCounted = {5, 0};
// The stored heat-loss type of a glazed stretch of wall.
constexpr int32_t kHeatLossGlazed = 6;

} // namespace

std::pair<int32_t, int32_t> EPCWindowGlazingCountPatioDoor::m_GetGlazingCount(const CRoomItem& item,
                                                                                CZORMapping* pMapping) const
{
    CWall* pWall = item.m_GetWall();
    const CHeatLossSection* pSection = pWall != nullptr ? pWall->m_GetHeatLossSection(pMapping) : nullptr;
    if (pSection == nullptr || pSection->m_GetType() == kHeatLossGlazed)
        return kNotCounted;
    // Door glazings 2 single, 3 double and 5 secondary; window categories
    // 1 single, 2 double and 4 secondary.
    switch (item.m_GetGlazing()) {
    case 2:
        return {1, 2};
    case 3:
        return {2, 2};
    case 5:
        return {4, 2};
    default:
        return kNotCounted;
    }
}

} // namespace Quorin
