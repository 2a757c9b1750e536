#pragma once

// The process-wide id counters of rooms and walls. Both start at 1 and hand
// out each value once. A chain wall loaded with an id of 0 or less takes its
// id from a separate counter that starts at 100000.
//
// After a plan is read, the loader raises the counters past the highest ids
// it found, so that rooms and walls made later never repeat a loaded id.

#include <cstdint>

class PlanIds {
public:
    PlanIds() = delete;

    // The counter's value, which it then increments.
    static int32_t m_TakeRoomId();
    static int32_t m_TakeWallId();
    static int32_t m_TakeLoadedWallId();

    // The value the next take will answer.
    static int32_t m_PeekRoomId();
    static int32_t m_PeekWallId();
    static int32_t m_PeekLoadedWallId();

    // When the id is not below the counter, the counter becomes id + 1.
    static void m_RaiseRoomIdPast(int32_t nId);
    static void m_RaiseWallIdPast(int32_t nId);
};
