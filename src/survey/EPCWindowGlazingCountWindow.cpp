#include "survey/EPCWindowGlazingCountWindow.h"

#include "items/RoomItem.h"
#include "model/Wall.h"
#include "survey/HeatLoss.h"

namespace Quorin {

std::pair<int32_t, int32_t> EPCWindowGlazingCountWindow::m_GetGlazingCount(const CRoomItem& item,
                                                                           CZORMapping* pMapping) const
{
    // The first heat-loss section of the perimeter wall over the window's
    // wall; none when the wall is not on the perimeter. The stored type
    // decides, not the type it counts as.
    CWall* pWall = item.m_GetWall();
    const CHeatLossSection* pSection = pWall != nullptr ? pWall->m_GetHeatLossSection(pMapping) : nullptr;
    const int32_t nGlazing = item.m_GetGlazing();
    if (nGlazing < 0 || nGlazing > 4 || pSection == nullptr || pSection->m_GetType() == kGlazedWall)
        return {kNotCounted, 1};
    return {nGlazing, 1};
}

} // namespace Quorin
