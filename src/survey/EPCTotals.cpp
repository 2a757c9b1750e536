/*
 * Gathers the energy counts of one record and merges records into larger totals. Windows, doors
 * and fireplaces sit in fixed arrays indexed by their stored number, while heaters and their TRVs
 * sit in two maps keyed by kind. Radiators and other heating share those maps and are told apart
 * only by m_IsRadiatorKind when they are read. A kind can be present with a count of 0, and the
 * lists made from the maps keep such entries.
 */
#include "survey/EPCTotals.h"

#include "foundation/Text.h"
#include "items/RoomItemRadiator.h"

namespace {

// Plans carry glazing and fireplace numbers as they were stored; a number
// outside the array is counted nowhere rather than written past its end.
template<int N>
void AddAt(int32_t (&counts)[N], int32_t nIndex, int32_t nCount)
{
    if (nIndex >= 0 && nIndex < N)
        counts[nIndex] += nCount;
}

// Mirrors AddAt: a number that could not be counted reads back as 0.
template<int N>
int32_t CountAt(const int32_t (&counts)[N], int32_t nIndex)
{
    return nIndex >= 0 && nIndex < N ? counts[nIndex] : 0;
}

int32_t CountOf(const std::map<int32_t, int32_t>& map, int32_t nKind)
{
    // Looks the kind up with find, because indexing would insert a missing kind and is not
    // possible on a const map.
    const auto it = map.find(nKind);
    return it == map.end() ? 0 : it->second;
}

// The sum over the map's entries of radiator kinds, or of the other kinds.
int32_t SumOf(const std::map<int32_t, int32_t>& map, bool bRadiators)
{
    int32_t n = 0;
    for (const auto& [nKind, nCount] : map)
        if (EPCTotals::m_IsRadiatorKind(nKind) == bRadiators)
            n += nCount;
    return n;
}

} // namespace

// Clears every count but keeps the known heater kinds at 0, so they still appear in the lists
// afterwards. The kinds must be collected before the assignment, which empties the maps. Both maps
// are refilled from the radiator kinds, so a kind found only among the TRVs disappears.
void EPCTotals::m_Reset()
{
    std::map<int32_t, int32_t> kinds;
    for (const auto& entry : m_Radiators)
        kinds[entry.first] = 0;
    *this = EPCTotals();
    m_Radiators = kinds;
    m_TRVs = kinds;
}

// Adds the other record field by field. A new counter that is to be merged needs its own line
// here, whereas m_Reset clears it through the assignment of a fresh object.
void EPCTotals::m_Add(const EPCTotals& other)
{
    for (int i = 0; i < kWindowCategories; ++i)
        m_nWindows[i] += other.m_nWindows[i];
    for (int i = 0; i < kDoorGlazings; ++i)
        m_nDoors[i] += other.m_nDoors[i];
    for (int i = 0; i < kFireplaceTypes; ++i)
        m_nFireplaces[i] += other.m_nFireplaces[i];
    m_nHabitableRooms += other.m_nHabitableRooms;
    m_nHeatedRooms += other.m_nHeatedRooms;
    m_nLowEnergyLights += other.m_nLowEnergyLights;
    m_nStandardLights += other.m_nStandardLights;
    m_nBathShowerRooms += other.m_nBathShowerRooms;
    m_nMixersInCubicles += other.m_nMixersInCubicles;
    m_nMixersOverBaths += other.m_nMixersOverBaths;
    m_nDoorDraftProofed += other.m_nDoorDraftProofed;
    m_nDoorNotDraftProofed += other.m_nDoorNotDraftProofed;
    m_nDoorDraftProofingIgnored += other.m_nDoorDraftProofingIgnored;
    m_nInsulatedDoors += other.m_nInsulatedDoors;
    // A flag rather than a count: once set on either side it stays set.
    if (other.m_bHasDoors != 0)
        m_bHasDoors = 1;
    m_nOpenings += other.m_nOpenings;
    m_nWindowDraftProofed += other.m_nWindowDraftProofed;
    m_nWindowNotDraftProofed += other.m_nWindowNotDraftProofed;
    m_nWindowDraftProofingIgnored += other.m_nWindowDraftProofingIgnored;
    m_nExcludedItems += other.m_nExcludedItems;
    m_nFloorArea += other.m_nFloorArea;
    m_nRoomInRoofArea += other.m_nRoomInRoofArea;
    // TRVs follow the other record's radiator kinds; a TRV entry of a kind
    // without radiators there is not carried over.
    for (const auto& [nKind, nCount] : other.m_Radiators) {
        // Indexing creates a missing kind at 0 first, so 2 here and 3 there make 5, and a kind new
        // to this record starts at the other's count. Kinds with a count of 0 are carried over
        // too.
        m_Radiators[nKind] += nCount;
        m_TRVs[nKind] += CountOf(other.m_TRVs, nKind);
    }
}

void EPCTotals::m_AddWindows(int32_t nCategory, int32_t nCount)
{
    AddAt(m_nWindows, nCategory, nCount);
}

void EPCTotals::m_AddDoor(int32_t nGlazing)
{
    AddAt(m_nDoors, nGlazing, 1);
}

void EPCTotals::m_AddFireplace(int32_t nType)
{
    AddAt(m_nFireplaces, nType, 1);
}

int32_t EPCTotals::m_GetWindows(int32_t nCategory) const
{
    return CountAt(m_nWindows, nCategory);
}

int32_t EPCTotals::m_GetDoors(int32_t nGlazing) const
{
    return CountAt(m_nDoors, nGlazing);
}

int32_t EPCTotals::m_GetFireplaces(int32_t nType) const
{
    return CountAt(m_nFireplaces, nType);
}

int32_t EPCTotals::m_GetRadiators(int32_t nKind) const
{
    return CountOf(m_Radiators, nKind);
}

int32_t EPCTotals::m_GetTRVs(int32_t nKind) const
{
    return CountOf(m_TRVs, nKind);
}

int32_t EPCTotals::m_GetRadiatorCount() const
{
    // Must select the same kinds as m_GetRadiatorTRVs, since the TRV percentage divides one sum by
    // the other.
    return SumOf(m_Radiators, true);
}

int32_t EPCTotals::m_GetOtherHeatingCount() const
{
    return SumOf(m_Radiators, false);
}

int32_t EPCTotals::m_GetRadiatorTRVs() const
{
    return SumOf(m_TRVs, true);
}

int32_t EPCTotals::m_GetOtherTRVs() const
{
    return SumOf(m_TRVs, false);
}

std::vector<CString> EPCTotals::m_GetRadiatorLines() const
{
    std::vector<CString> lines;
    // The map is sorted by kind, so the lines come in ascending order of kind number.
    for (const auto& [nKind, nCount] : m_Radiators)
        if (m_IsRadiatorKind(nKind))
            lines.push_back(CRoomItemRadiator::m_GetTypeName(nKind) + L"s: " + Text::m_Int2String(nCount));
    return lines;
}

// Returns the kinds that m_GetRadiatorLines leaves out, as numbers for the caller to word. An
// empty result means no such kind is known, while a pair with 0 means the kind is known but has no
// heaters.
std::vector<std::pair<int32_t, int32_t>> EPCTotals::m_GetOtherHeating() const
{
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const auto& entry : m_Radiators)
        if (!m_IsRadiatorKind(entry.first))
            pairs.emplace_back(entry);
    return pairs;
}
