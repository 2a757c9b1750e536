#include "model/PlanIds.h"

#include "foundation/IdCounter.h"

namespace {

IdCounter g_RoomIds(1);
IdCounter g_WallIds(1);
IdCounter g_LoadedWallIds(100000);

} // namespace

int32_t PlanIds::m_TakeRoomId() { return g_RoomIds.m_Take(); }
int32_t PlanIds::m_TakeWallId() { return g_WallIds.m_Take(); }
int32_t PlanIds::m_PeekRoomId() { return g_RoomIds.m_Peek(); }
int32_t PlanIds::m_PeekWallId() { return g_WallIds.m_Peek(); }
int32_t PlanIds::m_PeekLoadedWallId() { return g_LoadedWallIds.m_Peek(); }
void PlanIds::m_RaiseRoomIdPast(int32_t nId) { g_RoomIds.m_RaisePast(nId); }
void PlanIds::m_RaiseWallIdPast(int32_t nId) { g_WallIds.m_RaisePast(nId); }

int32_t PlanIds::m_WallIdForLoaded(int32_t nStoredId)
{
    const int32_t nId = nStoredId > 0 ? nStoredId : g_LoadedWallIds.m_Take();
    // A new wall takes its id from the first counter, a wall loaded
    // without one from the second: neither may hand out this id again.
    g_WallIds.m_RaisePast(nId);
    g_LoadedWallIds.m_RaisePast(nId);
    return nId;
}
