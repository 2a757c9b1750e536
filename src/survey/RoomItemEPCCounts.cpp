// The room items' own counts in the energy-survey totals: the mixers of baths
// and showers, the fireplace's kind and the radiators with their valves.
// Only the survey's room counts ask for them, so they live with the survey's
// totals; each adds its own figures and then its wall openings through the
// item's base.

#include "items/RoomItemBathroom.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "survey/EPCTotals.h"

#include <cstdint>

namespace {

// A bath's or shower's mixer type, as the survey records it.
constexpr int32_t kMixerInCubicle = 1;
constexpr int32_t kMixerOverBath = 2;

} // namespace

bool CRoomItemBath::m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts)
{
    if (m_nMixerType == kMixerOverBath)
        counts.m_AddMixerOverBath();
    return CRoomItem::m_AddEPCCounts(pArg, counts);
}

bool CRoomItemShower::m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts)
{
    if (m_nMixerType == kMixerInCubicle)
        counts.m_AddMixerInCubicle();
    return CRoomItem::m_AddEPCCounts(pArg, counts);
}

bool CRoomItemFireplace::m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts)
{
    if (m_nEPCType != 0)
        counts.m_AddFireplace(m_nEPCType);
    return CRoomItem::m_AddEPCCounts(pArg, counts);
}

bool CRoomItemRadiator::m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts)
{
    counts.m_AddRadiator(m_GetSubType());
    if (m_HasTRV())
        counts.m_AddTRV(m_GetSubType());
    return CRoomItem::m_AddEPCCounts(pArg, counts);
}
