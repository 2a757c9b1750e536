// Which wall an item dragged or added at a point goes on.

#include "editing/EditorOperations.h"

#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdlib>

namespace Quorin {

namespace EditorOperations {

namespace {

// Pixel distances are turned into plan lengths through the mapping at each use, so the reach on
// the screen stays the same whatever the zoom.
constexpr int kNearPixels = 10;
constexpr int kCloseToRememberedPixels = 8;
constexpr int kOuterSearch = 1000;
constexpr int kFreeStandingSearch = 99999999;
// A wall this short loses to nothing but a point on it.
constexpr int kShortWall = 999;
// Mode 1 of the rooms' wall searches: a point's foot may lie a little
// beyond the wall's ends.
constexpr int kSearchMode = 1;

CWall* WallWithId(CRoom* pRoom, int nWallId)
{
    // FindWallForPoint stores -1 when it finds no wall, so an id fed back from such a call names
    // no remembered wall.
    if (pRoom == nullptr || nWallId < 0)
        return nullptr;
    for (const auto& pWall : pRoom->m_GetWalls()) {
        if (pWall->m_GetId() == nWallId)
            return pWall.get();
    }
    return nullptr;
}

bool IsOnWall(const CWall& wall, const CMPoint& pt)
{
    return IsNearRoomWall(wall, pt, std::max(wall.m_GetMaxThickness(), 1));
}

bool TakesItem(const CWall& wall, const CRoomItem& item, const EditorRules& rules)
{
    // An extra wall is judged by the item alone; the cupboard rule is asked only for other walls.
    if (wall.m_GetExtraWall() != nullptr)
        return item.m_AllowedOnExtraWall();
    const CRoom* pRoom = wall.m_GetRoom();
    return pRoom == nullptr || !pRoom->m_IsCupboard() || rules.m_FitsInCupboard(item);
}

} // namespace

bool IsNearRoomWall(const CWall& wall, const CMPoint& pt, int nLimit)
{
    const int nAlong = wall.m_GetProjectedOffset(pt);
    // Both ends count as on the wall: with a length of 3000, offset 3000 passes and 3001 does not.
    if (nAlong < 0 || nAlong > wall.m_GetLength())
        return false;
    const int nAcross = std::abs(wall.m_GetDistanceTo(pt));
    return nAcross <= nLimit;
}

CWall* FindWallForPoint(CZORData& data, CZORMapping& mapping, const CRoomItem& item, const EditorRules& rules,
                        int& nWallId, const CMPoint& pt, bool bWithExtra)
{
    CRoom* pRoom = data.m_GetCurrentRoom();
    CFloor* pFloor = data.m_GetCurrentFloor();
    const int nHalf = std::abs(item.m_GetDepth()) / 2;
    const int nNear = mapping.m_ScreenToWorldLength(kNearPixels);
    const int nSearch = rules.m_IsFreeStanding(item) ? kFreeStandingSearch : nNear + nHalf;
    CWall* pRemembered = WallWithId(pRoom, nWallId);
    CWall* pFound = pRoom ? pRoom->m_FindNearestWall(&mapping, pt, kSearchMode, nullptr, 0, nSearch).first : nullptr;
    // The current room's wall stands if it is the remembered one or the point lies in that room.
    // Otherwise the floor decides; without a floor the first result is kept.
    if (pFound == nullptr || (pFound != pRemembered && !(pRoom && pRoom->m_ContainsPoint(pt)))) {
        CRoom* pUnder = pFloor ? pFloor->m_GetRoomAt(&mapping, pt) : nullptr;
        if (pUnder != nullptr) {
            pFound = pUnder->m_FindWallAtWithin(pt, bWithExtra, nNear);
            if (pFound == nullptr)
                pFound = pUnder->m_FindNearestWall(&mapping, pt, kSearchMode, nullptr, 0, nNear + nHalf).first;
        } else if (pFloor != nullptr) {
            pFound = pFloor->m_FindNearestWall(&mapping, pt, kSearchMode, kOuterSearch).first;
        }
    }
    const int nClose = mapping.m_ScreenToWorldLength(kCloseToRememberedPixels) + nHalf;
    // The remembered wall wins over a nearer one while the point stays this close to it, so an
    // item does not jump to and fro at a corner. With a half depth of 300 and 8 pixels worth 40,
    // the limit is 340. A found wall of at most 999 with the point on it is the exception.
    if (pRemembered != nullptr && pFound != pRemembered && IsNearRoomWall(*pRemembered, pt, nClose)) {
        const bool bShortWallHit = pFound != nullptr && pFound->m_GetLength() <= kShortWall && IsOnWall(*pFound, pt);
        if (!bShortWallHit)
            pFound = pRemembered;
    }
    // A refusal ends the search: no second-best wall is tried, and the id becomes -1.
    if (pFound != nullptr && !TakesItem(*pFound, item, rules))
        pFound = nullptr;
    nWallId = pFound ? pFound->m_GetId() : -1;
    return pFound;
}

} // namespace EditorOperations

} // namespace Quorin
