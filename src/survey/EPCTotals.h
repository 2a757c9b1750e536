#pragma once

// The energy-survey totals of a plan. So far this holds the window figures
// that room items add and the per-room counts that rooms add; the areas,
// heights and perimeter lengths come with the totals themselves.

#include <cstdint>

class EPCTotals {
public:
    static constexpr int kWindowCategories = 5;

    // Categories 0 to 4 only.
    void m_AddWindows(int32_t nCategory, int32_t nCount)
    {
        if (nCategory >= 0 && nCategory < kWindowCategories)
            m_nWindows[nCategory] += nCount;
    }
    void m_AddWindowDraftProofed() { ++m_nWindowDraftProofed; }
    void m_AddWindowNotDraftProofed() { ++m_nWindowNotDraftProofed; }
    void m_AddWindowDraftProofingIgnored() { ++m_nWindowDraftProofingIgnored; }
    void m_AddOpenings(int32_t n) { m_nOpenings += n; }
    void m_AddHabitableRoom() { ++m_nHabitableRooms; }
    void m_AddHeatedRoom() { ++m_nHeatedRooms; }
    void m_AddLowEnergyLights(int32_t n) { m_nLowEnergyLights += n; }
    void m_AddStandardLights(int32_t n) { m_nStandardLights += n; }
    // Items of rooms left out of the survey (building part "n/a").
    void m_AddExcludedItems(int32_t n) { m_nExcludedItems += n; }

    int32_t m_GetWindows(int32_t nCategory) const
    {
        return (nCategory >= 0 && nCategory < kWindowCategories) ? m_nWindows[nCategory] : 0;
    }
    int32_t m_GetWindowDraftProofed() const { return m_nWindowDraftProofed; }
    int32_t m_GetWindowNotDraftProofed() const { return m_nWindowNotDraftProofed; }
    int32_t m_GetWindowDraftProofingIgnored() const { return m_nWindowDraftProofingIgnored; }
    int32_t m_GetOpenings() const { return m_nOpenings; }
    int32_t m_GetHabitableRooms() const { return m_nHabitableRooms; }
    int32_t m_GetHeatedRooms() const { return m_nHeatedRooms; }
    int32_t m_GetLowEnergyLights() const { return m_nLowEnergyLights; }
    int32_t m_GetStandardLights() const { return m_nStandardLights; }
    int32_t m_GetExcludedItems() const { return m_nExcludedItems; }

private:
    int32_t m_nWindows[kWindowCategories] = {};
    int32_t m_nWindowDraftProofed = 0;
    int32_t m_nWindowNotDraftProofed = 0;
    int32_t m_nWindowDraftProofingIgnored = 0;
    int32_t m_nOpenings = 0;
    int32_t m_nHabitableRooms = 0;
    int32_t m_nHeatedRooms = 0;
    int32_t m_nLowEnergyLights = 0;
    int32_t m_nStandardLights = 0;
    int32_t m_nExcludedItems = 0;
};
