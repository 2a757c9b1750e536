#include "model/PlanIds.h"

#include <cstdint>
#include <limits>

namespace {

// Kept in 64 bits so that raising past the largest 32-bit id read from a
// damaged file cannot overflow; ids handed out stay within 32 bits.
int64_t g_nNextRoomId = 1;
int64_t g_nNextWallId = 1;
int64_t g_nNextLoadedWallId = 100000;

int32_t Take(int64_t& counter)
{
    const int64_t value = counter;
    if (counter < std::numeric_limits<int32_t>::max())
        ++counter;
    return static_cast<int32_t>(value);
}

void RaisePast(int64_t& counter, int32_t nId)
{
    const int64_t next = static_cast<int64_t>(nId) + 1;
    if (next > counter)
        counter = next > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : next;
}

} // namespace

int32_t PlanIds::m_TakeRoomId() { return Take(g_nNextRoomId); }
int32_t PlanIds::m_TakeWallId() { return Take(g_nNextWallId); }
int32_t PlanIds::m_TakeLoadedWallId() { return Take(g_nNextLoadedWallId); }
int32_t PlanIds::m_PeekRoomId() { return static_cast<int32_t>(g_nNextRoomId); }
int32_t PlanIds::m_PeekWallId() { return static_cast<int32_t>(g_nNextWallId); }
int32_t PlanIds::m_PeekLoadedWallId() { return static_cast<int32_t>(g_nNextLoadedWallId); }
void PlanIds::m_RaiseRoomIdPast(int32_t nId) { RaisePast(g_nNextRoomId, nId); }
void PlanIds::m_RaiseWallIdPast(int32_t nId) { RaisePast(g_nNextWallId, nId); }
