// CFloor, part: queries over all the floor's rooms: areas, counts and texts
// (the energy-survey totals and the external rooms' descriptions are with
// the survey, in survey/RoomSurveyTexts.cpp), the room wall check, rays cast against walls or
// the rooms' rectangle, the nearest wall, walls lined up with a point,
// crossings and the wall-position search.

#include "model/Floor.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/RoomItemStairs.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/WallSectionsCalc.h"
#include "model/ZORData.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Casts start with this best distance; a negative minimum becomes the
// smallest one.
constexpr int kRayReach = 999999;
// A distance is never negative, so with this minimum the lower bound turns no crossing away.
constexpr int kNoMinimum = -999999;
// The nearest-wall search starts with this best distance.
constexpr int32_t kNearestStart = 9999999;

// The full area of a room: floor, items and shared walls.
constexpr int kFullArea = 1 | 2 | 4;
// A room wall check makes at most this many passes.
constexpr int kWallCheckPasses = 10;
// What a room's shape check answers.
constexpr int kShapeValid = 0;
// Kept apart from the problem codes 1 to 6: a repaired room does not make the floor invalid, and
// its code must not reach WallProblemText, which has no text for it.
constexpr int kShapeRepaired = 9;

// Part -1 takes in the rooms of whichever part.
bool InPart(const CRoom& room, int32_t nPart)
{
    return nPart == -1 || room.m_GetBuildingPart() == nPart;
}

// Despite its name, m_IsInSquareArea answers with a group number, not with yes or no. 1 is the
// main group and higher numbers are the groups m_GetAreaGroups lists, so testing it for non-zero
// would mix them.
bool IsMainGroup(const CRoom& room)
{
    return room.m_IsInSquareArea() == 1;
}

// The message of a shape check's code.
CString WallProblemText(int nCode)
{
    // m_CheckRoomWalls handles the valid and repaired codes before it asks for a text, so the
    // default is left for codes without a message.
    switch (nCode) {
    case 1:
        return CString(L"One or more walls are too small.");
    case 2:
        return CString(L"One or more walls are too large.");
    case 3:
        return CString(L"Two or more walls are crossed over each other.");
    case 4:
        return CString(L"One or more angles are too acute.");
    case 5:
        return CString(L"The room is inside out.");
    case 6:
        return CString(L"The room has no walls.");
    default:
        return CString(L"No such problem!");
    }
}

int32_t FirstAreaKind(const CRoom& room)
{
    const CNamedArea* pArea = room.m_GetFirstNamedArea();
    // A room without named areas gets a kind of its own, so the counters below can compare kinds
    // without testing for null.
    return pArea != nullptr ? pArea->m_GetKind() : CNamedArea::kKindNone;
}

// The best crossing of a ray so far.
struct RayHit {
    // Means something only once m_bFound is set; until then it is a default point.
    CMPoint m_pt;
    int m_nDistance = kRayReach;
    bool m_bFound = false;

    // A crossing nearer than the best by more than the margin is taken.
    void m_Try(const CLine& segment, const CLine& ray, int nMinimum, int nMargin = 0)
    {
        CMPoint pt;
        if (!segment.m_IntersectSegment(ray, pt, 1))
            return;
        // The fraction is cut off, so a crossing 99.9 away counts as 99, both against the best
        // distance and against the minimum.
        const int d = static_cast<int>(pt.m_DistanceTo(ray.m_ptStart));
        // With a best of 500 and a margin of 100, a crossing at 399 is taken and one at 400 is
        // not. Without a margin, equal distances keep the earlier crossing. The minimum itself is
        // allowed. The 64-bit sum keeps the subtraction from overflowing.
        if (static_cast<int64_t>(d) < static_cast<int64_t>(m_nDistance) - nMargin && d >= nMinimum) {
            m_pt = pt;
            m_nDistance = d;
            m_bFound = true;
        }
    }
};

} // namespace

// ---- areas, counts and texts ----

int64_t CFloor::m_GetTotalArea(int32_t nPart) const
{
    // The sums are kept in 64 bits, as areas in square units outgrow 32 bits quickly: 50000 by
    // 50000 is already 2500000000.
    int64_t nArea = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsCountedRoom() && InPart(*pRoom, nPart))
            nArea += pRoom->m_GetArea(kFullArea);
    }
    return nArea;
}

// Picks rooms by area group and not by m_IsCountedRoom as m_GetTotalArea does, so the two can
// differ for the same part. External rooms and the sides of the house are left out even if they
// are in the main group.
int64_t CFloor::m_GetFloorArea(int32_t nPart) const
{
    int64_t nArea = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (IsMainGroup(*pRoom) && InPart(*pRoom, nPart) && !pRoom->m_IsExternalRoom() && !pRoom->m_IsSideOfHouse())
            nArea += pRoom->m_GetArea(kFullArea);
    }
    return nArea;
}

int64_t CFloor::m_GetRoomInRoofArea(int32_t nPart) const
{
    int64_t nArea = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        // A room must pass both selections here, counted and in the main group, besides lying in
        // the roof.
        if (pRoom->m_IsCountedRoom() && IsMainGroup(*pRoom) && InPart(*pRoom, nPart) && pRoom->m_IsRoomInRoof())
            nArea += pRoom->m_GetArea(kFullArea);
    }
    return nArea;
}

// Takes the group number alone. Unlike m_GetFloorArea it does not leave out external rooms or
// sides of the house, so group 1 here can give a larger area than the floor area.
int64_t CFloor::m_GetAreaGroupArea(int32_t nGroup) const
{
    int64_t nArea = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsInSquareArea() == nGroup)
            nArea += pRoom->m_GetArea(kFullArea);
    }
    return nArea;
}

std::vector<int32_t> CFloor::m_GetAreaGroups() const
{
    // The set drops repeats and sorts: rooms in groups 3, 1, 2 and 3 give 2 and 3. The main group
    // and group 0 are not listed.
    std::set<int32_t> groups;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsInSquareArea() > 1)
            groups.insert(pRoom->m_IsInSquareArea());
    }
    return std::vector<int32_t>(groups.begin(), groups.end());
}

// One entry for each group above 1, in rising order of group number. Without plan data the names
// are empty but the areas are still given.
std::vector<std::pair<CString, int64_t>> CFloor::m_GetAreaGroupTotals(CZORData* pData) const
{
    std::vector<std::pair<CString, int64_t>> totals;
    for (const int32_t nGroup : m_GetAreaGroups())
        totals.emplace_back(pData != nullptr ? pData->m_GetAreaName(nGroup) : CString(), m_GetAreaGroupArea(nGroup));
    return totals;
}

// Only the first named area of a room is looked at, so a room adds one at most, and a bedroom that
// is a later area of its room is not counted. m_CountReceptions works the same way.
int CFloor::m_CountBedrooms() const
{
    int n = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        n += FirstAreaKind(*pRoom) == CNamedArea::kKindBedroom ? 1 : 0;
    return n;
}

int CFloor::m_CountReceptions() const
{
    int n = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        n += FirstAreaKind(*pRoom) == CNamedArea::kKindReception ? 1 : 0;
    return n;
}

// Null when the floor has no rooms or nothing but cupboards.
CRoom* CFloor::m_GetFirstNonCupboardRoom() const
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (!pRoom->m_IsCupboard())
            return pRoom;
    }
    return nullptr;
}

bool CFloor::m_FindExternalRoom(int32_t nHouseSide) const
{
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsExternalRoom() && pRoom->m_GetHouseSide() == nHouseSide)
            return true;
    }
    return false;
}

// The texts are joined in room order, so the result depends on the order of the rooms as well as
// on their shapes.
CString CFloor::m_GetRoomFingerprints() const
{
    CString strText;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        strText += pRoom->m_GetShapeFingerprintText();
    return strText;
}

// An empty answer means that no room objected. The first text a room answers with ends the walk
// and is returned; options applied to earlier rooms by then are not taken back. Entries without an
// id, or with an id this floor does not know, are passed over.
CString CFloor::m_ApplyRoomOptions(const CJsonNode& node)
{
    for (const auto& pChild : node.m_Children) {
        if (pChild->m_strName != CString(L"rooms"))
            continue;
        for (const auto& pEntry : pChild->m_Children) {
            const CString strId = FindJsonChild(*pEntry, CString(L"id"));
            if (strId.IsEmpty())
                continue;
            CRoom* pRoom = m_GetRoomById(Text::m_String2Int(strId.imp));
            if (pRoom == nullptr)
                continue;
            const CString strAnswer = pRoom->m_ApplyOptions(*pEntry);
            if (!strAnswer.IsEmpty())
                return strAnswer;
        }
    }
    return CString();
}

// ---- the room wall check ----

bool CFloor::m_CheckRoomWalls(CZORMapping* pMapping, bool bReport, bool bWithUndoSentence, bool bRepair)
{
    // Turns false only for a problem that was not repaired, and no later pass sets it back to
    // true.
    bool bValid = true;
    // A repair can upset a room that was found valid earlier in the same pass, so the rooms are
    // checked again after one. The fixed number of passes ends the loop even if repairs keep
    // undoing each other. A floor without rooms is valid.
    for (int nPass = 0; nPass < kWallCheckPasses && !m_Rooms.m_IsEmpty(); ++nPass) {
        bool bRepaired = false;
        for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
            // Without bRepair the check is asked only to judge the shape. The code decides between
            // three ways on: valid, repaired, or a problem to report.
            const int nCode = pRoom->m_CheckShape(m_pData, pMapping, bRepair);
            if (nCode == kShapeValid)
                continue;
            if (nCode == kShapeRepaired) {
                // The repair moved walls of the room: the rooms it lay
                // against and those it lies against now are cut again by
                // the recalculation that follows, or they would keep
                // sections against walls that are no longer there, which
                // the next read of the plan would not give.
                m_MarkNeighboursChanged({pRoom}, true);
                // The walk goes on to the other rooms, and the flag asks for one more pass after
                // this one.
                bRepaired = true;
                continue;
            }
            bValid = false;
            if (bReport) {
                // A room without a title still has to be named in the message, so it is called
                // untitled there.
                const CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
                const CString strRoom = pArea != nullptr && pArea->m_HasTitle() ? pRoom->m_GetTitleText()
                                                                                : CString(L"Room (untitled)");
                CString strText = CString(L"There is a problem with the walls in this room:\r\n\r\n") + m_GetTitle() +
                                  L" - " + strRoom + L"\r\n\r\n" + WallProblemText(nCode);
                if (bWithUndoSentence)
                    strText += L"\r\n\r\nThe last change will be undone.";
                m_ReportProblem(strText);
            }
            // Leaves the walk over the rooms, not the passes, so one pass reports one problem at
            // most. Another pass follows only if a room before this one was repaired.
            break;
        }
        // Only a repair can change what the next pass finds.
        if (!bRepaired)
            break;
    }
    return bValid;
}

// Returns an empty text when the rooms were recalculated, otherwise the reason why they were not.
// In that case the title drawing is left as it was too, although repairs already made to walls
// remain.
CString CFloor::m_ValidateAndRecalculate(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping,
                                         bool bCountedOnly, bool bAcceptInvalid)
{
    // The check gets a mapping of its own, so it leaves the caller's mapping alone until the
    // recalculation.
    CZORMapping checkMapping;
    // The check stands first in the condition so that it runs, repairs and reports even when the
    // caller accepts invalid walls; bAcceptInvalid only decides whether to go on.
    if (!m_CheckRoomWalls(&checkMapping, true, false, true) && !bAcceptInvalid)
        return CString(L"The walls were not valid.");
    // Has to follow the check, because repaired rooms have marked their neighbours as changed and
    // rely on this run to cut them again.
    m_RecalculateAllRooms(pCalculator, bCountedOnly, pMapping);
    m_InvalidateTitleDrawing();
    return CString();
}

// ---- geometry ----

void CFloor::m_AddStairsRects(CMRect& rc, CZORMapping* pMapping) const
{
    for (CRoomItemStairs* pStairs : m_Stairs) {
        // The drawing is built before its rectangle is asked for, so that the rectangle fits the
        // stairs as they are now. rc is only added to, so what the caller had in it stays covered.
        pStairs->m_BuildMetaDraw(m_pData, pMapping);
        rc.m_UnionRect(pStairs->m_GetPartRect(-1));
    }
}

// Returns the nearest crossing and whether there was one; the point has no meaning when the flag
// is false. With bRect the ray meets the outline around the rooms, without it the walls
// themselves. The distance is measured from the start of the ray, and crossings nearer than
// nMinimum are passed over.
std::pair<CMPoint, bool> CFloor::m_CastRay(const CLine& ray, const CRoom* pExcept, bool bRect, int nMinimum)
{
    if (nMinimum < 0)
        nMinimum = kNoMinimum;
    RayHit hit;
    if (bRect) {
        CMRect rc = m_GetRoomsRect(pExcept);
        // The floor below widens the rectangle, with no room left out, since pExcept is a room of
        // this floor.
        if (CFloor* pBelow = m_pData->m_GetAdjacentFloor(this, true))
            rc.m_UnionRect(pBelow->m_GetRoomsRect(nullptr));
        const CMPoint ptTopLeft(rc.left, rc.top);
        const CMPoint ptTopRight(rc.right, rc.top);
        const CMPoint ptBottomRight(rc.right, rc.bottom);
        const CMPoint ptBottomLeft(rc.left, rc.bottom);
        // The four sides share one hit, so their order does not matter except between equal
        // distances: a ray that leaves through a corner keeps the side tried first.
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
                // The walls must have been tried by now, since the margin is measured against the
                // best hit so far. With a thickness of 100 and the nearest wall at 1000, a side at
                // 899 stops the ray and one at 900 leaves it to the wall.
                hit.m_Try(CLine(line.m_ptStart, vAcross), ray, nMinimum, nThickness);
                hit.m_Try(CLine(line.m_GetEndPoint(), vAcross), ray, nMinimum, nThickness);
            }
        }
    }
    return {hit.m_pt, hit.m_bFound};
}

// Leaves out external rooms as well as pExcept. If no room remains, the result is the rectangle as
// constructed.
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
    return m_FindNearestOverRooms(&CRoom::m_FindNearestChainWallWithin, pMapping, pt, nMode, nLimit);
}

// The search is a member function of CRoom, which lets the floor classes run different searches
// through one loop. Each room is given the best distance so far as its bound. The loop takes any
// wall a room returns without comparing distances, so a search passed in here must return only
// walls nearer than that bound.
std::pair<CWall*, int32_t> CFloor::m_FindNearestOverRooms(RoomWallSearch search, CZORMapping* pMapping,
                                                          const CMPoint& pt, int nMode, int nLimit)
{
    CWall* pBest = nullptr;
    int32_t nBest = kNearestStart;
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const auto found = (pRoom->*search)(pMapping, pt, nMode, nullptr, 0, nBest);
        if (found.first != nullptr) {
            pBest = found.first;
            nBest = found.second;
        }
    }
    // No wall at all is told apart by the distance -1.
    if (pBest == nullptr)
        return {nullptr, -1};
    // Beyond the limit the wall is withheld but its distance is still given: a limit of 200 and a
    // best of 350 return null and 350. A wall at exactly 200 is returned.
    return {nLimit < nBest ? nullptr : pBest, nBest};
}

// True when some wall runs close to the given angle and its start shares the exact x of the point,
// if the wall is vertical, or the exact y, if it is horizontal. A slanted wall never qualifies,
// however well its angle fits.
bool CFloor::m_HasAlignedWall(const CMPoint& pt, double dAngle)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            const CMVector& v = pWall->m_GetDirection();
            // The difference is normalised before it is measured, so two angles a full turn apart
            // count as the same direction.
            if (std::fabs(NormaliseAngle(v.m_GetAngle() - dAngle)) >= kGeomQuarterTurnTolerance)
                continue;
            const CMPoint& ptStart = pWall->m_GetStart();
            if ((ptStart.x == pt.x && v.x == 0) || (ptStart.y == pt.y && v.y == 0))
                return true;
        }
    }
    return false;
}

// Clear means that no wall of this floor crosses the room. A null room is clear. The room is not
// skipped if it is on this floor itself, so its own walls are then tested too.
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

// The first room with a match decides, and the rooms after it are not asked for a better one.
// Without a match the result has no wall and carries the line as given.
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

// Does not stop at the first room with a hit, so where rooms lie back to back the walls of both
// can be in the list, in room order.
std::vector<CWall*> CFloor::m_GetWallsAt(const CMPoint& pt) const
{
    std::vector<CWall*> walls;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const std::vector<CWall*> hit = pRoom->m_GetWallsInSquaredBand(pt);
        walls.insert(walls.end(), hit.begin(), hit.end());
    }
    return walls;
}

// Answers 4 for lined up and 0 for not, so the result should not be compared with true or 1.
int CFloor::m_IsLinedUp(const CWall* pWall, const CMPoint& pt, bool bHorizontal) const
{
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsExternalRoom())
            continue;
        for (const auto& pOther : pRoom->m_GetWalls()) {
            if (pOther.get() == pWall)
                continue;
            const CMVector& v = pOther->m_GetDirection();
            const CMPoint& ptStart = pOther->m_GetStart();
            // The start must match the coordinate exactly, without a tolerance. For a point at
            // (300, 500), a horizontal wall that starts at y 500 lines up and one that starts at y
            // 501 does not.
            if (bHorizontal ? (v.y == 0 && ptStart.y == pt.y) : (v.x == 0 && ptStart.x == pt.x))
                return 4;
        }
    }
    return 0;
}

std::vector<Quorin::SectionRange> CFloor::m_CollectAdjoiningSections(const CNormalWall* pWall, bool bCountedOnly,
                                                                     int nInternal, int nExternal) const
{
    std::vector<Quorin::SectionRange> list;
    // The room of the wall is left out below, so its other walls are not taken as adjoining.
    // Without a wall there is no such room to leave out.
    const CRoom* pOwnRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        // Rooms with hollow walls never adjoin here, whatever the flag; rooms that are not counted
        // drop out only when bCountedOnly is set.
        if (pRoom->m_IsHollowWalls() || pRoom == pOwnRoom || (bCountedOnly && !pRoom->m_IsCountedRoom()))
            continue;
        pRoom->m_CollectAdjoiningWalls(list, pWall, nInternal, nExternal);
    }
    return list;
}

// Adds up the counts of the rooms, external ones included, so walls of two rooms that start on the
// same x both count.
int CFloor::m_CountWallStartsAtX(int x) const
{
    int n = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        n += pRoom->m_CountWallStartsAtX(x);
    return n;
}

int CFloor::m_CountWallStartsAtY(int y) const
{
    int n = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        n += pRoom->m_CountWallStartsAtY(y);
    return n;
}
