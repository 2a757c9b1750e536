// The corner search of the corner tools' previews.

#include "model/Room.h"

#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Picks the wall whose start corner a point refers to, trying this room first and then the room
// its floor reports at the point. Both tries rank corners through NearestStart by squared
// distance, so the reach is squared once to match and no root is taken.
int64_t SquaredDistance(const CMPoint& a, const CMPoint& b)
{
    // Widened before subtracting, as the difference of two ints can overflow an int.
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return dx * dx + dy * dy;
}

// The room's chain wall whose start lies nearest the point, with that
// squared distance; null for a room without walls.
std::pair<CWall*, int64_t> NearestStart(const CRoom& room, const CMPoint& pt)
{
    CWall* pBest = nullptr;
    int64_t nBest = 0;
    for (const auto& pWall : room.m_GetWalls()) {
        const int64_t n = SquaredDistance(pWall->m_GetStart(), pt);
        // The strict comparison keeps the earlier wall on a tie.
        if (pBest == nullptr || n < nBest) {
            pBest = pWall.get();
            nBest = n;
        }
    }
    return {pBest, nBest};
}

} // namespace

CWall* CRoom::m_FindCornerWall(CZORMapping* pMapping, const CMPoint& pt)
{
    // With a thickness of 300 and 10 screen units worth 200, the reach is 300, so a corner off by
    // (180, 240) just counts: 32400 + 57600 = 90000.
    const int64_t nReach = std::max(pMapping != nullptr ? pMapping->m_ScreenToWorldLength(10) : 0,
                                    m_GetExternalWallThickness());
    const int64_t nReachSquared = nReach * nReach;
    const auto [pWall, nDistance] = NearestStart(*this, pt);
    // A hit on this room accepts its nearest corner at any distance; the other room's corner must
    // lie within reach.
    if (pWall != nullptr && (nDistance <= nReachSquared || m_HitTest(pMapping, pt)))
        return pWall;
    CRoom* pOther = m_pFloor != nullptr ? m_pFloor->m_GetRoomAt(pMapping, pt) : nullptr;
    if (pOther == nullptr || pOther == this)
        return nullptr;
    const auto [pOtherWall, nOtherDistance] = NearestStart(*pOther, pt);
    return pOtherWall != nullptr && nOtherDistance <= nReachSquared ? pOtherWall : nullptr;
}
