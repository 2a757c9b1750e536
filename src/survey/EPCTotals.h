#pragma once

// The energy-survey totals of one floor or of the whole house: rooms, lights,
// heaters and their TRVs, fireplaces, windows and doors by glazing and draft
// proofing, openings, bath and shower rooms, and the floor's areas, average
// height and perimeter lengths. The plan model and the room items fill it;
// the property export writes it and the floor totals dialog words it.

#include "foundation/CString.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class EPCTotals {
public:
    // Windows by glazing: 0 unknown, 1 single, 2 double, 3 triple, 4 secondary.
    static constexpr int kWindowCategories = 5;
    // Doors by glazing: 0 unknown, 1 half, 2 single, 3 double, 4 part, 5 secondary.
    static constexpr int kDoorGlazings = 6;
    // Fireplaces by type: 1 open to 9 fixed electric fire; 0 is no type.
    static constexpr int kFireplaceTypes = 10;

    // Radiator kinds: 0 single, 1 double, 2 warm air vent, 3 storage heater,
    // 4 heated towel rail, 5 electric heater, 6 water or oil filled heater.
    // Kinds 0, 1 and 4 are radiators, the others other heating.
    static bool m_IsRadiatorKind(int32_t nKind) { return nKind == 0 || nKind == 1 || nKind == 4; }

    // Every count, area and length 0; the radiator kinds seen so far keep
    // their entries with zero counts.
    void m_Reset();
    // Adds the other record's counts and areas; the per-floor values
    // (average height and perimeter lengths) are not added.
    void m_Add(const EPCTotals& other);

    // ---- per-floor values, set rather than added ----
    void m_SetFloorArea(int64_t n) { m_nFloorArea = n; }
    void m_SetRoomInRoofArea(int64_t n) { m_nRoomInRoofArea = n; }
    void m_SetAverageHeight(int32_t n) { m_nAverageHeight = n; }
    void m_SetHeatLossPerimeter(int32_t n) { m_nHeatLossPerimeter = n; }
    void m_SetUHCorrAltWallLength(int32_t n) { m_nUHCorrAltWallLength = n; }
    void m_SetGlazedPerimeter(int32_t n) { m_nGlazedPerimeter = n; }
    void m_SetPartyWallLength(int32_t n) { m_nPartyWallLength = n; }

    // ---- counters; an index outside its array counts nowhere ----
    void m_AddWindows(int32_t nCategory, int32_t nCount);
    void m_AddDoor(int32_t nGlazing);
    void m_AddFireplace(int32_t nType);
    void m_AddRadiator(int32_t nKind) { ++m_Radiators[nKind]; }
    void m_AddTRV(int32_t nKind) { ++m_TRVs[nKind]; }
    void m_AddHabitableRoom() { ++m_nHabitableRooms; }
    void m_AddHeatedRoom() { ++m_nHeatedRooms; }
    void m_AddBathShowerRoom() { ++m_nBathShowerRooms; }
    void m_AddMixerInCubicle() { ++m_nMixersInCubicles; }
    void m_AddMixerOverBath() { ++m_nMixersOverBaths; }
    void m_AddDoorDraftProofed() { ++m_nDoorDraftProofed; }
    void m_AddDoorNotDraftProofed() { ++m_nDoorNotDraftProofed; }
    void m_AddDoorDraftProofingIgnored() { ++m_nDoorDraftProofingIgnored; }
    void m_AddInsulatedDoor() { ++m_nInsulatedDoors; }
    // Set once a door counted in a glazing figure has been met.
    void m_SetHasDoors() { m_bHasDoors = 1; }
    void m_AddWindowDraftProofed() { ++m_nWindowDraftProofed; }
    void m_AddWindowNotDraftProofed() { ++m_nWindowNotDraftProofed; }
    void m_AddWindowDraftProofingIgnored() { ++m_nWindowDraftProofingIgnored; }
    void m_AddLowEnergyLights(int32_t n) { m_nLowEnergyLights += n; }
    void m_AddStandardLights(int32_t n) { m_nStandardLights += n; }
    void m_AddOpenings(int32_t n) { m_nOpenings += n; }
    // Items of rooms left out of the survey (building part "n/a").
    void m_AddExcludedItems(int32_t n) { m_nExcludedItems += n; }

    // ---- getters; an index outside its array answers 0 ----
    int32_t m_GetWindows(int32_t nCategory) const;
    int32_t m_GetDoors(int32_t nGlazing) const;
    int32_t m_GetFireplaces(int32_t nType) const;
    // The count of the kind in the radiator map, 0 when it has no entry.
    int32_t m_GetRadiators(int32_t nKind) const;
    int32_t m_GetTRVs(int32_t nKind) const;
    int32_t m_GetHabitableRooms() const { return m_nHabitableRooms; }
    int32_t m_GetHeatedRooms() const { return m_nHeatedRooms; }
    int32_t m_GetLowEnergyLights() const { return m_nLowEnergyLights; }
    int32_t m_GetStandardLights() const { return m_nStandardLights; }
    int32_t m_GetBathShowerRooms() const { return m_nBathShowerRooms; }
    int32_t m_GetMixersInCubicles() const { return m_nMixersInCubicles; }
    int32_t m_GetMixersOverBaths() const { return m_nMixersOverBaths; }
    int32_t m_GetDoorDraftProofed() const { return m_nDoorDraftProofed; }
    int32_t m_GetDoorNotDraftProofed() const { return m_nDoorNotDraftProofed; }
    int32_t m_GetDoorDraftProofingIgnored() const { return m_nDoorDraftProofingIgnored; }
    int32_t m_GetInsulatedDoors() const { return m_nInsulatedDoors; }
    int32_t m_GetHasDoors() const { return m_bHasDoors; }
    int32_t m_GetOpenings() const { return m_nOpenings; }
    int32_t m_GetWindowDraftProofed() const { return m_nWindowDraftProofed; }
    int32_t m_GetWindowNotDraftProofed() const { return m_nWindowNotDraftProofed; }
    int32_t m_GetWindowDraftProofingIgnored() const { return m_nWindowDraftProofingIgnored; }
    int32_t m_GetExcludedItems() const { return m_nExcludedItems; }
    int64_t m_GetFloorArea() const { return m_nFloorArea; }
    int64_t m_GetRoomInRoofArea() const { return m_nRoomInRoofArea; }
    int32_t m_GetAverageHeight() const { return m_nAverageHeight; }
    int32_t m_GetHeatLossPerimeter() const { return m_nHeatLossPerimeter; }
    int32_t m_GetUHCorrAltWallLength() const { return m_nUHCorrAltWallLength; }
    int32_t m_GetGlazedPerimeter() const { return m_nGlazedPerimeter; }
    int32_t m_GetPartyWallLength() const { return m_nPartyWallLength; }

    // ---- derived sums over the radiator kinds and the other kinds ----
    int32_t m_GetRadiatorCount() const;
    int32_t m_GetOtherHeatingCount() const;
    int32_t m_GetRadiatorTRVs() const;
    int32_t m_GetOtherTRVs() const;
    // "Double radiators: 3": one line per radiator kind in the map, zero
    // counts included, in ascending kind order.
    std::vector<CString> m_GetRadiatorLines() const;
    // (kind, count) of the other kinds in the map, in ascending kind order.
    std::vector<std::pair<int32_t, int32_t>> m_GetOtherHeating() const;

private:
    int32_t m_nWindows[kWindowCategories] = {};
    int32_t m_nDoors[kDoorGlazings] = {};
    int32_t m_nFireplaces[kFireplaceTypes] = {};
    std::map<int32_t, int32_t> m_Radiators;
    std::map<int32_t, int32_t> m_TRVs;
    int32_t m_nHabitableRooms = 0;
    int32_t m_nHeatedRooms = 0;
    int32_t m_nLowEnergyLights = 0;
    int32_t m_nStandardLights = 0;
    int32_t m_nBathShowerRooms = 0;
    int32_t m_nMixersInCubicles = 0;
    int32_t m_nMixersOverBaths = 0;
    int32_t m_nDoorDraftProofed = 0;
    int32_t m_nDoorNotDraftProofed = 0;
    int32_t m_nDoorDraftProofingIgnored = 0;
    int32_t m_nInsulatedDoors = 0;
    int32_t m_bHasDoors = 0;
    int32_t m_nOpenings = 0;
    int32_t m_nWindowDraftProofed = 0;
    int32_t m_nWindowNotDraftProofed = 0;
    int32_t m_nWindowDraftProofingIgnored = 0;
    int32_t m_nExcludedItems = 0;
    int64_t m_nFloorArea = 0;
    int64_t m_nRoomInRoofArea = 0;
    int32_t m_nAverageHeight = 0;
    int32_t m_nHeatLossPerimeter = 0;
    int32_t m_nUHCorrAltWallLength = 0;
    int32_t m_nGlazedPerimeter = 0;
    int32_t m_nPartyWallLength = 0;
};
