// The floor's searches for the corner and wall trackers and the room
// creator: snapping a dragged line or point onto the walls of the other
// rooms, finding walls a line crosses or a point is near, and collecting the
// outside sections and ends of every room's chain walls.

#include "model/Floor.h"

#include "geometry/MLine.h"
#include "model/NormalWall.h"
#include "model/OppositeWallSnap.h"
#include "model/Room.h"
#include "model/SmallRecords.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <cstdlib>

namespace {

// The search box of a dragged line grows by this much in width and height.
constexpr int kSearchBoxGrowth = 100;
// Walls whose line lies nearer than this to the point count as near.
constexpr int kNearbyWallDistance = 4000;
// The kind of a nearby-wall entry that gives a slanted wall's angle.
constexpr int kSlantedWallEntry = 4;

// The box is normalised first because a dragged line may run left or up, which gives a rectangle
// with its sides swapped. The growth also gives width to the box of a vertical line and height to
// that of a horizontal one, which would otherwise be flat.
CMRect SearchBoxOf(const CLine& line)
{
    CMRect rc(line.m_ptStart, line.m_GetEndPoint());
    rc.m_NormalizeRect();
    rc.m_InflateRect(kSearchBoxGrowth, kSearchBoxGrowth);
    return rc;
}

int Sign(int n)
{
    return (n > 0) - (n < 0);
}

// Both run vertically the opposite way, or both horizontally.
bool RunsOpposite(const CMVector& a, const CMVector& b)
{
    // The tests for non-zero keep out vectors without length, which have no direction to compare.
    // (0, 5) and (0, -3) run opposite; (0, 5) and (4, 0) do not, and a slanted vector never does.
    if (a.x == 0 && b.x == 0 && a.y != 0 && b.y != 0)
        return Sign(a.y) != Sign(b.y);
    if (a.y == 0 && b.y == 0 && a.x != 0 && b.x != 0)
        return Sign(a.x) != Sign(b.x);
    return false;
}

std::vector<CWall*> ChainWallsOf(const CRoom& room)
{
    std::vector<CWall*> walls;
    room.m_CollectWalls(walls);
    return walls;
}

} // namespace

// The first wall that fits, in room order, decides; it need not be the nearest. The flag is false
// when no wall fits and also when the line is already in place, and the line returned is then an
// empty one, not the line given. A snap can also move the start of the wall before pWall.
std::pair<CLine, bool> CFloor_Edit::m_SnapLineToOppositeWall(const CLine& line, CRoom* pExcept, CWall* pWall,
                                                             int nTolerance)
{
    const CMRect rcBox = SearchBoxOf(line);
    const int nThickness = m_pData->m_GetInternalWallThickness();
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom == pExcept || !pRoom->m_IsNear(rcBox))
            continue;
        for (const auto& pOther : pRoom->m_GetWalls()) {
            if (!RunsOpposite(pOther->m_GetDirection(), line.m_vDir) ||
                line.m_GetDistanceTo(pOther->m_GetStart()) >= nTolerance)
                continue;
            const CMVector vNormal = pOther->m_GetNormal(nThickness);
            const CMVector vOffset = pOther->m_GetOffsetTo(line.m_ptStart);
            // The line already lies one thickness off this wall. The search ends here, so that
            // another wall cannot pull it away again.
            if (vNormal == vOffset)
                return {CLine(), false};
            // Takes off the offset the line has now and adds the one it should have. With a normal
            // of (0, 100) and an offset of (0, 130) the line moves by (0, -30).
            const CLine snapped = line + vNormal - vOffset;
            // Each step back along the chain may give null, and then the snapped line is returned
            // without any corner being moved.
            CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
            CNormalWall* pPrevious = pChain != nullptr ? pChain->m_GetPrevWall() : nullptr;
            CNormalWall* pBefore = pPrevious != nullptr ? pPrevious->m_GetPrevWall() : nullptr;
            // The previous wall's start slides along the wall before it onto
            // the moved line (the line as given meets it where it starts now).
            if (pBefore != nullptr && !snapped.m_IsParallel(pBefore->m_GetLine()))
                pPrevious->m_SetStart(snapped.m_Intersection(pBefore->m_GetLine()));
            // A moved start changes the walls on both sides of it, so the vectors of the room are
            // brought up to date before the caller reads them.
            if (pExcept != nullptr)
                pExcept->m_UpdateWallVectors();
            return {snapped, true};
        }
    }
    return {CLine(), false};
}

// The tracker decides both which wall counts as opposite and where the line goes; this method only
// offers it the walls of nearby rooms. The first wall accepted ends the search, and without one
// the line comes back as given.
CLine CFloor_Edit::m_SnapCornerToOppositeWall(Quorin::IOppositeWallSnap& tracker, const CRoom* pExcept,
                                              CWall* /*pWall*/, CWall* /*pOther*/, const CLine& line)
{
    const CMRect rcBox = SearchBoxOf(line);
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom == pExcept || !pRoom->m_IsNear(rcBox))
            continue;
        for (const auto& pCandidate : pRoom->m_GetWalls()) {
            if (tracker.m_IsOppositeWall(pCandidate.get(), line))
                return tracker.m_SnapToWall(pCandidate.get(), line);
        }
    }
    return line;
}

// pt is a copy that moves as walls match. The result is the last wall that matched in the first
// room with a match, together with the moved point. Rooms after that one are not looked at.
std::pair<CWall*, CMPoint> CFloor_Edit::m_SnapToWallStarts(const CWall* pExcept, CMPoint pt, int nTolerance,
                                                          bool bSnapX, bool bSnapY, bool bNearMode)
{
    const int nThickness = m_pData->m_GetInternalWallThickness();
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsExternalRoom() || pRoom->m_GetWallCount() == 0)
            continue;
        CWall* pTaken = nullptr;
        for (const auto& pWall : pRoom->m_GetWalls()) {
            if (pWall.get() == pExcept)
                continue;
            const CMPoint& ptStart = pWall->m_GetStart();
            const int dx = std::abs(ptStart.x - pt.x);
            const int dy = std::abs(ptStart.y - pt.y);
            if (bNearMode) {
                // One axis may be off by less than the tolerance while the other must be within a
                // wall's thickness. With a tolerance of 300 and a thickness of 100, a start 250
                // and 100 away is taken, one 250 and 150 away is not.
                if ((dx < nTolerance && dy <= nThickness) || (dx <= nThickness && dy < nTolerance)) {
                    // The walls that follow in this room are measured from the moved point, not
                    // from the one the caller gave.
                    pt = ptStart;
                    pTaken = pWall.get();
                }
            } else if (bSnapX && dx < nTolerance) {
                // A wall sets one coordinate at most, x before y. The other can come from a later
                // wall of the same room, so the point may end up on the x of one start and the y
                // of another.
                pt.x = ptStart.x;
                pTaken = pWall.get();
            } else if (bSnapY && dy < nTolerance) {
                pt.y = ptStart.y;
                pTaken = pWall.get();
            }
        }
        if (pTaken != nullptr)
            return {pTaken, pt};
    }
    // pt changes only together with pTaken, which returns above, so here it is still the point
    // given.
    return {nullptr, pt};
}

// Returns the first wall crossed in room order, which need not be the one nearest the start of the
// line. The crossing point is not handed on.
CWall* CFloor_Edit::m_FindWallCrossing(const CLine& line) const
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            CMPoint ptCrossing;
            if (line.m_IntersectSegment(pWall->m_GetLine(), ptCrossing, 1))
                return pWall.get();
        }
    }
    return nullptr;
}

// Shares its loop and its treatment of the limit with CFloor::m_FindNearestWall; only the search
// run in each room differs.
std::pair<CWall*, int32_t> CFloor_Edit::m_FindNearestWallOrExtra(CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                                 int nLimit)
{
    return m_FindNearestOverRooms(&CRoom::m_FindNearestWall, pMapping, pt, nMode, nLimit);
}

// The first list holds a wall with the index of an outside section, one entry for each section.
// The second holds an entry kind with an angle, added for slanted walls. One near wall may add to
// both lists or to neither.
std::pair<std::vector<WallAndIndex>, std::vector<std::pair<int, double>>> CFloor_Edit::m_GetNearbyWallInfo(
    const CRoom* pExcept, const CMPoint& pt) const
{
    std::pair<std::vector<WallAndIndex>, std::vector<std::pair<int, double>>> info;
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom == pExcept)
            continue;
        for (const auto& pWall : pRoom->m_GetWalls()) {
            if (pWall->m_GetLine().m_GetDistanceTo(pt) >= kNearbyWallDistance)
                continue;
            if (!pWall->m_GetDirection().m_IsAxisAligned())
                info.second.emplace_back(kSlantedWallEntry, pWall->m_GetDirection().m_GetAngle());
            // A wall that is not part of a chain has no sections to list, but its angle has
            // already been added above if it is slanted.
            if (const CNormalWall* pChain = pWall->m_GetNormalWall()) {
                for (const int nIndex : pChain->m_GetOutsideSectionIndices())
                    info.first.emplace_back(pWall.get(), nIndex);
            }
        }
    }
    return info;
}

void CFloor_Edit::m_CollectUnmatchedSections(std::vector<WallAndIndex>& list,
                                             const std::vector<CMPoint>& points) const
{
    // The rooms add to one shared list, but the walls are passed room by room, so each call sees
    // the chain walls of a single room.
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        CRoom::m_CollectUnmatchedSections(ChainWallsOf(*pRoom), list, points);
}

void CFloor_Edit::m_CollectUnmatchedSectionsNear(std::vector<WallAndIndex>& list, const std::vector<CMPoint>& points,
                                                 const CMPoint& pt, int nDistance) const
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        CRoom::m_CollectUnmatchedSectionsNear(ChainWallsOf(*pRoom), list, points, pt, nDistance);
}

void CFloor_Edit::m_CollectOutsideEnds(std::vector<CMPoint>& points) const
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        CRoom::m_CollectOutsideEnds(ChainWallsOf(*pRoom), points);
}

// The same walk as m_CollectOutsideEnds, with the point and the distance handed on to each room's
// search.
void CFloor_Edit::m_CollectOutsideEndsNear(std::vector<CMPoint>& points, const CMPoint& pt, int nDistance) const
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        CRoom::m_CollectOutsideEndsNear(ChainWallsOf(*pRoom), points, pt, nDistance);
}
