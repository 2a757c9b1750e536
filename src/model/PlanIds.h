#pragma once

// The process-wide id counters of rooms and walls. Both start at 1 and hand
// out each value once. A chain wall loaded with an id of 0 or less takes its
// id from a separate counter that starts at 100000.
//
// Every room and wall read from a file raises the counters past its id, so
// that rooms and walls made later never repeat a loaded id.

#include <cstdint>

class PlanIds {
public:
    PlanIds() = delete;

    // The counter's value, which it then increments.
    static int32_t m_TakeRoomId();
    static int32_t m_TakeWallId();

    // The value the next take will answer.
    static int32_t m_PeekRoomId();
    static int32_t m_PeekWallId();
    static int32_t m_PeekLoadedWallId();

    // When the id is not below the counter, the counter becomes id + 1.
    static void m_RaiseRoomIdPast(int32_t nId);
    static void m_RaiseWallIdPast(int32_t nId);
    // The id a wall read from a file goes on with: the stored id, or, for
    // a stored id of 0 or less, which could never be saved again, a fresh
    // one from the counter of loaded walls. Both counters are raised past
    // it, so that no wall made later repeats it.
    static int32_t m_WallIdForLoaded(int32_t nStoredId);
};
