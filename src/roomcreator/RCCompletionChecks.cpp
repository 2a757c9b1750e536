/*
 * Decides whether a drawn room may be completed and builds the bands of the walls that close it.
 * m_Validate joins the real chosen corners and m_aAddedCorners into one closed outline and answers
 * the text of the first test that fails, or an empty string. m_IsLastCornerValid judges separately
 * whether the last wall may end where it does, and relies on m_IsEndThicknessConsistent for walls
 * in line with the main wall. m_BuildWallOutlines turns the same added corners into bands, so
 * m_aAddedCorners has to be filled before it or m_Validate runs.
 */
#include "roomcreator/RCCompletion.h"

#include "roomcreator/RCGeometry.h"

#include "roomcreator/RoomCreatorEdit.h"

#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cmath>

namespace {

using RCGeometry::Perpendicular;

// A wall reached at less than this angle to its own direction cannot end
// the new room's wall.
constexpr double kShallowAngle = kGeomPi / 6;
// How far back along the incoming wall the test looks when several walls
// meet at the end.
constexpr int kLookBack = 100;
// The thickest wall a new room may be attached to.
constexpr int kThickestAttached = 1000;

// A null floor gives an empty list, so loops over the rooms simply do nothing.
std::vector<CRoom*> RoomsOf(CFloor* pFloor)
{
    return pFloor != nullptr ? pFloor->m_GetRooms().m_GetRooms() : std::vector<CRoom*>();
}

// The incoming wall may end on the wall at the point: it does not run into
// the wall's middle at a shallow angle.
bool EndsWellOn(const CWall& wall, const CMPoint& pt, const CMVector& vIncoming, bool bPositiveTurn)
{
    // A point level with either end of the wall, or beyond it, passes at any angle. On a wall of
    // 3000 mm, offsets 0 and 3000 pass and 1200 goes on to the angle test.
    const int nOffset = wall.m_GetProjectedOffset(pt);
    if (nOffset <= 0 || nOffset >= wall.m_GetLength())
        return true;
    // Only one heading along the wall is refused, and the turn decides which. With a positive turn
    // and a wall at 0 degrees, coming in at 10 degrees fails and at 190 passes; with a negative
    // turn it is the other way round.
    double dWall = wall.m_GetAngleAt(0);
    if (!bPositiveTurn)
        dWall += kGeomPi;
    // The remainder brings the gap to at most half a turn either way. An incoming 350 degrees
    // against a wall at 10 gives -20, not 340, and is refused as shallow.
    const double dGap = std::remainder(vIncoming.m_GetAngle() - dWall, kGeomTwoPi);
    return std::fabs(dGap) >= kShallowAngle;
}

// The raw overrides are compared, so a section without one beside a section whose override equals
// the plan's thickness still counts as mixed. A wall with one section, or one that is no normal
// wall, is uniform.
bool HasMixedThickness(const CWall& wall)
{
    const CNormalWall* pNormal = wall.m_GetNormalWall();
    if (pNormal == nullptr)
        return false;
    for (int i = 1; i < pNormal->m_GetSectionCount(); ++i)
        if (pNormal->m_GetSection(i)->m_GetThicknessOverride() != pNormal->m_GetSection(0)->m_GetThicknessOverride())
            return true;
    return false;
}

// The crossing of two moved segments, or the second's start when they run
// parallel.
CMPoint JoinOf(const CLine& a, const CLine& b)
{
    // In m_BuildWallOutlines both lines come from neighbouring edges moved to the same side, so
    // for edges in one straight line the second's start is also where the first ends.
    return a.m_IsParallel(b) ? b.m_ptStart : a.m_Intersection(b);
}

bool SharesCorner(const CLine& a, const CLine& b)
{
    const CMPoint aEnd = a.m_GetEndPoint();
    const CMPoint bEnd = b.m_GetEndPoint();
    return a.m_ptStart == b.m_ptStart || a.m_ptStart == bEnd || aEnd == b.m_ptStart || aEnd == bEnd;
}

// Two edges that share a corner lie over each other: from the shared corner
// both head the same way, the far end of one within a millimetre of the
// other's line. Such an outline encloses nothing along them.
bool FoldsBack(const CLine& a, const CLine& b)
{
    const CMPoint aEnd = a.m_GetEndPoint();
    const CMPoint bEnd = b.m_GetEndPoint();
    CMPoint ptShared;
    CMPoint ptA;
    CMPoint ptB;
    // Relies on SharesCorner having answered true: if the first edge's start is not the shared
    // corner, its end is taken to be.
    if (a.m_ptStart == b.m_ptStart || a.m_ptStart == bEnd) {
        ptShared = a.m_ptStart;
        ptA = aEnd;
        ptB = a.m_ptStart == b.m_ptStart ? bEnd : b.m_ptStart;
    } else {
        ptShared = aEnd;
        ptA = a.m_ptStart;
        ptB = aEnd == b.m_ptStart ? bEnd : b.m_ptStart;
    }
    const double ax = static_cast<double>(ptA.x) - ptShared.x;
    const double ay = static_cast<double>(ptA.y) - ptShared.y;
    const double bx = static_cast<double>(ptB.x) - ptShared.x;
    const double by = static_cast<double>(ptB.y) - ptShared.y;
    // The cross product divided by the longer length is the distance of the shorter edge's end
    // from the longer line. Edges from (0,0) to (3000,0) and to (1000,1) give 3000 / 3000 = 1 and
    // fold back; with (1000,2) the result is 2 and they do not.
    const double dShorter = std::min(std::hypot(ax, ay), std::hypot(bx, by));
    const double dLonger = std::max(std::hypot(ax, ay), std::hypot(bx, by));
    // Seen from the shared corner, a straight continuation heads the opposite way and a square
    // corner gives a product of 0, so neither is a fold. An edge of no length is none either,
    // which also keeps the division below from being by zero.
    if (dShorter == 0.0 || ax * bx + ay * by <= 0.0)
        return false;
    // The shorter edge's far end, measured across the longer edge's line.
    return std::fabs(ax * by - ay * bx) / dLonger <= 1.0;
}

} // namespace

// Walls that continue the main wall in a straight line at the point must be as thick as the main
// wall is where the span starts. Without a main wall, or a floor to search, there is nothing to
// compare and the answer is true.
bool CRCCompletion::m_IsEndThicknessConsistent(const CRoomCreator_Edit& creator, CFloor* pFloor, const CMPoint& pt,
                                               int T)
{
    const CWall* pMain = creator.m_pMainWall;
    if (pMain == nullptr)
        return true;
    // The main wall's own floor is searched; the floor passed in serves only when that wall has no
    // room.
    CRoom* pMainRoom = pMain->m_GetRoom();
    CFloor* pMainFloor = pMainRoom != nullptr ? pMainRoom->m_GetFloor() : pFloor;
    if (pMainFloor == nullptr)
        return true;
    const CLine mainLine = pMain->m_GetLine();
    const int nMainThickness =
        pMain->m_GetThicknessAt(pMain->m_GetProjectedOffset(creator.m_SpanStart.m_GetPoint()), T, T);
    for (const CWall* pWall : pMainFloor->m_GetWallsAt(pt)) {
        // Leaves out the main wall itself, walls in another direction and parallel walls off its
        // line. With a main wall of 200 mm, a wall of 100 mm in line with it at the point fails
        // the test.
        if (pWall == pMain || !pWall->m_GetDirection().m_IsParallel(mainLine.m_vDir)
            || mainLine.m_GetDistanceTo(pWall->m_GetStart()) != 0)
            continue;
        if (pWall->m_GetThicknessAt(pWall->m_GetProjectedOffset(pt), T, T) != nMainThickness)
            return false;
    }
    return true;
}

bool CRCCompletion::m_IsLastCornerValid(const CRoomCreator_Edit& creator, CZORMapping& /*mapping*/, CFloor* pFloor,
                                        int T)
{
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    const int nReal = list.m_CountReal();
    if (nReal <= 1)
        return true;
    // The wall under test belongs to the corner before the last: its inner and outer lines and
    // m_vToNext describe the way to L.
    const int nL = list.m_GetLastRealIndex();
    const CRCChosenCorner& L = list.m_GetAt(nL);
    const CRCChosenCorner& L0 = list.m_GetPrevious(nL);
    // The middle of the last wall's end.
    const CMPoint X = L0.m_lineOuter.m_vDir.m_IsZero()
                          ? L.m_GetPoint()
                          : CMPoint((L0.m_lineInner.m_GetEndPoint().x + L0.m_lineOuter.m_GetEndPoint().x) / 2,
                                    (L0.m_lineInner.m_GetEndPoint().y + L0.m_lineOuter.m_GetEndPoint().y) / 2);
    const std::vector<CRoom*> rooms = RoomsOf(pFloor);
    // A refusal returns at once, but lying in an outside wall is only noted, because a later room
    // may still contain the point.
    bool bInUnsharedWall = false;
    for (CRoom* pRoom : rooms) {
        if (pRoom->m_ContainsPoint(X) || pRoom->m_IsOnSharedWall(X))
            return false;
        bInUnsharedWall = bInUnsharedWall || pRoom->m_IsOnOutsideWall(X);
    }
    if (nReal < 2 || !bInUnsharedWall)
        return true;

    // The floor cannot be null from here on: the flag is set only while going through the rooms of
    // a floor.
    const CMVector vIncoming = L0.m_vToNext;
    const std::vector<CWall*> walls = pFloor->m_GetWallsAt(X);
    bool bEndsOnWall = true;
    if (walls.size() == 1) {
        bEndsOnWall = EndsWellOn(*walls[0], X, vIncoming, creator.m_bPositiveTurn);
    } else if (walls.size() > 1) {
        // With several walls at the end, a point 100 mm back along the incoming wall may single
        // one out. For a wall running along x to (5000,0) that point is (4900,0). If exactly one
        // wall lies there, the angle is tested against it at that point; otherwise each wall at
        // the end must have one thickness throughout.
        const CMPoint ptBack = X - CMVector(vIncoming, kLookBack);
        const std::vector<CWall*> wallsBack = pFloor->m_GetWallsAt(ptBack);
        if (wallsBack.size() == 1) {
            bEndsOnWall = EndsWellOn(*wallsBack[0], ptBack, vIncoming, creator.m_bPositiveTurn);
        } else {
            for (const CWall* pWall : walls)
                bEndsOnWall = bEndsOnWall && !HasMixedThickness(*pWall);
        }
    }
    return bEndsOnWall && m_IsEndThicknessConsistent(creator, pFloor, X, T);
}

CString CRCCompletion::m_Validate(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor, int T)
{
    // Added corners follow the chosen ones because they lead from the last real corner back to the
    // first. Corners that are not real would bend the outline and are left out.
    std::vector<CMPoint> outline;
    for (int i = 0; i < creator.m_ChosenCorners.m_GetSize(); ++i)
        if (creator.m_ChosenCorners.m_GetAt(i).m_IsReal())
            outline.push_back(creator.m_ChosenCorners.m_GetAt(i).m_ptInner);
    outline.insert(outline.end(), m_aAddedCorners.begin(), m_aAddedCorners.end());
    CMPolygon polygon;
    for (const CMPoint& pt : outline)
        polygon.m_AddPoint(pt);
    // m_BuildWallOutlines picks the side for the wall bands from the same flag, so the outline has
    // to turn the way the flag says.
    if (polygon.m_IsPositiveTurning() != creator.m_bPositiveTurn)
        return L"Wrong way round";

    const CString strCrossing = m_CheckCrossings(outline, pFloor);
    if (!strCrossing.IsEmpty())
        return strCrossing;

    // A section's own thickness counts when above 0, otherwise the plan's. With T = 100, an
    // override of 0 passes, 1000 still passes and 1200 is refused. No section means the room
    // attaches to nothing here.
    if (const CWallSection* pSection = creator.m_GetAttachSection(mapping)) {
        const int nOwn = pSection->m_GetThicknessOverride();
        if ((nOwn > 0 ? nOwn : T) > kThickestAttached)
            return L"Attaching to too-thick wall";
    }

    if (pFloor != nullptr) {
        for (const CMPoint& pt : outline) {
            // Finding a room at the corner is not enough to refuse it; that room must also contain
            // the point.
            CRoom* pRoom = pFloor->m_GetRoomAt(&mapping, pt);
            if (pRoom != nullptr && pRoom->m_ContainsPoint(pt))
                return L"New corners are within existing rooms";
        }
    }
    return CString();
}

CString CRCCompletion::m_CheckCrossings(const std::vector<CMPoint>& outline, CFloor* pFloor) const
{
    const int nCount = static_cast<int>(outline.size());
    // The last edge wraps to the first corner: with 4 corners, edge 3 runs from corner 3 to corner
    // 0. An empty outline never gets here, so the remainder is not taken by zero.
    auto edge = [&](int b) {
        return CLine(outline[static_cast<size_t>(b)], outline[static_cast<size_t>((b + 1) % nCount)]);
    };
    const std::vector<CRoom*> rooms = RoomsOf(pFloor);
    for (int b = 0; b < nCount; ++b) {
        // Starting after b tests each pair once, 6 pairs for 4 edges. The rooms are tested per
        // edge, so edge 0 running into a room is reported before edges 1 and 3 crossing each
        // other.
        for (int c = b + 1; c < nCount; ++c) {
            // Edges that share a corner always touch; they cross over only
            // where they run back over each other.
            if (SharesCorner(edge(b), edge(c))) {
                if (FoldsBack(edge(b), edge(c)))
                    return L"Walls cross over";
                continue;
            }
            CMPoint pt;
            if (edge(b).m_IntersectSegment(edge(c), pt, 1))
                return L"Walls cross over";
        }
        for (const CRoom* pRoom : rooms)
            if (pRoom->m_IsCrossedBy(edge(b)))
                return L"Walls intersect ones in existing rooms";
    }
    return CString();
}

// Builds one band for each wall from the last real corner through the added corners to the first
// corner. Bands are appended to those already in m_aWallOutlines. The corner indices are used
// unchecked, so the list must hold a real corner.
void CRCCompletion::m_BuildWallOutlines(const CRoomCreator_Edit& creator, int T)
{
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    const int nL = list.m_GetLastRealIndex();
    const int nF = list.m_GetFirstIndex();
    // The first point and the last two only give the neighbouring walls their direction. With one
    // added corner there are 5 points, and bands start at points 1 and 2.
    struct Point {
        CMPoint pt;
        bool bStartsWall;
    };
    std::vector<Point> points;
    points.push_back({list.m_GetPrevious(nL).m_ptInner, false});
    points.push_back({list.m_GetAt(nL).m_ptInner, true});
    for (const CMPoint& pt : m_aAddedCorners)
        points.push_back({pt, true});
    points.push_back({list.m_GetAt(nF).m_ptInner, false});
    points.push_back({list.m_GetNext(nF).m_ptInner, false});

    const int nSide = creator.m_bPositiveTurn ? T : -T;
    auto moved = [&](const CMPoint& a, const CMPoint& b) {
        const CLine line(a, b);
        return line + Perpendicular(line.m_vDir, nSide);
    };
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        // A wall of no length (the outline closed on its first corner) has
        // no outline.
        if (!points[i].bStartsWall || points[i].pt == points[i + 1].pt)
            continue;
        // All three lines are moved to the wall's outer side, so that the outer corners can be
        // found where neighbouring outer lines meet.
        const CLine before = moved(points[i - 1].pt, points[i].pt);
        const CLine middle = moved(points[i].pt, points[i + 1].pt);
        const CLine after = moved(points[i + 1].pt, points[i + 2].pt);
        CMPolygon band;
        band.m_AddPoint(points[i].pt);
        band.m_AddPoint(points[i + 1].pt);
        // The outer corners are added end first, so the polygon goes round the band instead of
        // crossing itself.
        band.m_AddPoint(JoinOf(middle, after));
        band.m_AddPoint(JoinOf(before, middle));
        m_aWallOutlines.push_back(band);
    }
}
