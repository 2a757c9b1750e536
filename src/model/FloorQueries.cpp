// CFloor, part: geometry queries over all the floor's rooms: rays cast
// against walls or the rooms' rectangle, the nearest wall, walls lined up
// with a point, crossings and the wall-position search.

#include "model/Floor.h"

#include "items/RoomItemStairs.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <cmath>
#include <cstdint>

namespace {

// Casts start with this best distance; a negative minimum becomes the
// smallest one.
constexpr int kRayReach = 999999;
constexpr int kNoMinimum = -999999;
// The nearest-wall search starts with this best distance.
constexpr int32_t kNearestStart = 9999999;

// The best crossing of a ray so far.
struct RayHit {
    CMPoint m_pt;
    int m_nDistance = kRayReach;
    bool m_bFound = false;

    // A crossing nearer than the best by more than the margin is taken.
    void m_Try(const CLine& segment, const CLine& ray, int nMinimum, int nMargin = 0)
    {
        CMPoint pt;
        if (!segment.m_IntersectSegment(ray, pt, 1))
            return;
        const int d = static_cast<int>(pt.m_DistanceTo(ray.m_ptStart));
        if (static_cast<int64_t>(d) < static_cast<int64_t>(m_nDistance) - nMargin && d >= nMinimum) {
            m_pt = pt;
            m_nDistance = d;
            m_bFound = true;
        }
    }
};

} // namespace

std::pair<CMPoint, bool> CFloor::m_CastRay(const CLine& ray, const CRoom* pExcept, bool bRect, int nMinimum)
{
    if (nMinimum < 0)
        nMinimum = kNoMinimum;
    RayHit hit;
    if (bRect) {
        CMRect rc = m_GetRoomsRect(pExcept);
        if (CFloor* pBelow = m_pData->m_GetAdjacentFloor(this, true))
            rc.m_UnionRect(pBelow->m_GetRoomsRect(nullptr));
        const CMPoint ptTopLeft(rc.left, rc.top);
        const CMPoint ptTopRight(rc.right, rc.top);
        const CMPoint ptBottomRight(rc.right, rc.bottom);
        const CMPoint ptBottomLeft(rc.left, rc.bottom);
        hit.m_Try(CLine(ptTopLeft, ptTopRight), ray, nMinimum);
        hit.m_Try(CLine(ptTopRight, ptBottomRight), ray, nMinimum);
        hit.m_Try(CLine(ptBottomRight, ptBottomLeft), ray, nMinimum);
        hit.m_Try(CLine(ptBottomLeft, ptTopLeft), ray, nMinimum);
    } else {
        for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
            if (pRoom == pExcept || pRoom->m_IsExternalRoom())
                continue;
            for (const auto& pWall : pRoom->m_GetWalls())
                hit.m_Try(pWall->m_GetLine(), ray, nMinimum);
        }
        // Away from the main floor, the stairwell of stairs that reach the
        // floor stops a ray at its sides, running from both ends of the
        // stairs' top edge across it, once it is nearer by a wall's
        // thickness than any wall.
        if (this != m_pData->m_GetMainFloor()) {
            const int nThickness = m_pData->m_GetInternalWallThickness();
            for (CRoomItemStairs* pStairs : m_Stairs) {
                const CLine line = pStairs->m_GetPlacedLine();
                CMVector vAcross = line.m_vDir;
                vAcross.m_Rotate90();
                hit.m_Try(CLine(line.m_ptStart, vAcross), ray, nMinimum, nThickness);
                hit.m_Try(CLine(line.m_GetEndPoint(), vAcross), ray, nMinimum, nThickness);
            }
        }
    }
    return {hit.m_pt, hit.m_bFound};
}

CMRect CFloor::m_GetRoomsRect(const CRoom* pExcept)
{
    CMRect rc;
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept && !pRoom->m_IsExternalRoom())
            rc.m_UnionRect(pRoom->m_GetCornerRect());
    }
    return rc;
}

std::pair<CWall*, int32_t> CFloor::m_FindNearestWall(CZORMapping* pMapping, const CMPoint& pt, int nMode, int nLimit)
{
    CWall* pBest = nullptr;
    int32_t nBest = kNearestStart;
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const auto found = pRoom->m_FindNearestChainWallWithin(pMapping, pt, nMode, nullptr, 0, nBest);
        if (found.first != nullptr) {
            pBest = found.first;
            nBest = found.second;
        }
    }
    if (pBest == nullptr)
        return {nullptr, -1};
    return {nLimit < nBest ? nullptr : pBest, nBest};
}

bool CFloor::m_HasAlignedWall(const CMPoint& pt, double dAngle)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            const CMVector& v = pWall->m_GetDirection();
            if (std::fabs(NormaliseAngle(v.m_GetAngle() - dAngle)) >= kGeomQuarterTurnTolerance)
                continue;
            const CMPoint& ptStart = pWall->m_GetStart();
            if ((ptStart.x == pt.x && v.x == 0) || (ptStart.y == pt.y && v.y == 0))
                return true;
        }
    }
    return false;
}

bool CFloor::m_IsClearOf(CRoom* pRoom)
{
    if (pRoom == nullptr)
        return true;
    for (CRoom* pOwn : m_Rooms.m_GetRooms()) {
        for (const auto& pWall : pOwn->m_GetWalls()) {
            if (pRoom->m_IsCrossedBy(pWall->m_GetLine()))
                return false;
        }
    }
    return true;
}

WallMatch CFloor::m_FindMatchingWall(CWall* pWall, bool bHorizontal, const CMVector& vSearch, const CLine& line,
                                     int nTolerance, int nDefaultThickness)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const WallMatch match =
            pRoom->m_FindMatchingWall(pWall, bHorizontal, vSearch, line, nTolerance, nDefaultThickness);
        if (match.m_pWall != nullptr)
            return match;
    }
    return WallMatch{nullptr, line};
}

void CFloor::m_RefreshWallIndexes(CZORMapping* pMapping)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_RebuildWallIndexList(pMapping);
}
