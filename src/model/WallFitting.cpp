#include "model/WallFitting.h"

#include "geometry/MLine.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"


namespace {

// Rays along the current wall reach this far.
constexpr int kEndRayLength = 10000;
// They start this far inside the room, clear of the wall itself.
constexpr int kEndRayInset = 80;
// A wall found along the current wall is taken up to this far past its end.
constexpr int kEndReachBeyond = 1000;
// Walls of the neighbouring floor are looked for from this far out, and win
// when this much nearer.
constexpr int kNeighbourFloorMinimum = 1500;
constexpr int kNeighbourFloorAdvantage = 500;
// The second cast against the rooms' rectangle reaches this much further.
constexpr int kRectRayExtra = 2000;
// Outside walls snap to walls this near.
constexpr int kOutsideSnap = 500;

constexpr int kNoMinimum = -1;

// Where the wall's start goes so that its far face (its line moved by its
// thickness) passes through the point.
CMPoint FarFaceThrough(const CWall& wall, const CMPoint& pt)
{
    const CLine farFace(wall.m_GetStart() + wall.m_GetThicknessNormal(), wall.m_GetDirection());
    return wall.m_GetStart() + farFace.m_GetPerpendicularTo(pt);
}

} // namespace

bool FitRoomToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom, const CMPoint& pt, bool bFitEnds)
{
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    CWall* pCurrent = pRoom != nullptr ? pRoom->m_GetCurrentWall() : nullptr;
    CNormalWall* pC = pCurrent != nullptr ? pCurrent->m_GetNormalWall() : nullptr;
    CNormalWall* pP = pC != nullptr ? pC->m_GetPrevWall() : nullptr;
    CNormalWall* pN = pC != nullptr ? pC->m_GetNextWall() : nullptr;
    CNormalWall* pNN = pN != nullptr ? pN->m_GetNextWall() : nullptr;
    if (pFloor == nullptr || pP == nullptr || pNN == nullptr)
        return false;

    bool bMoved = false;
    if (bFitEnds)
        bMoved = FitWallEndsToNeighbours(pData, pMapping, pRoom, pt, pC, pN, pP, pC->m_GetLine()).second;

    // Out along the next wall: the nearest wall of another room, or of the
    // neighbouring floor when that is clearly nearer.
    const CLine next = pN->m_GetLine();
    std::pair<CMPoint, bool> hit = pFloor->m_CastRay(next, pRoom, false, kNoMinimum);
    if (CFloor* pNeighbour = pFloor->m_GetNeighbourFloor()) {
        const std::pair<CMPoint, bool> other = pNeighbour->m_CastRay(next, pRoom, false, kNeighbourFloorMinimum);
        if (other.second
            && (!hit.second
                || next.m_GetDistanceAlong(other.first)
                       < next.m_GetDistanceAlong(hit.first) - kNeighbourFloorAdvantage))
            hit = other;
    }
    CMPoint ptAlongNext;
    if (hit.second) {
        ptAlongNext = FarFaceThrough(*pNN, hit.first);
        pNN->m_MoveStartTo(ptAlongNext);
        bMoved = true;
    } else {
        std::pair<CMPoint, bool> edge = pFloor->m_CastRay(next, pRoom, true, kNoMinimum);
        if (!edge.second) {
            const CMVector v(next.m_vDir, next.m_vDir.m_GetLength() + kRectRayExtra);
            edge = pFloor->m_CastRay(CLine(next.m_ptStart, v), pRoom, true, kNoMinimum);
        }
        if (edge.second) {
            pNN->m_MoveStartTo(edge.first);
            bMoved = true;
        }
    }

    // Back along the previous wall; of the two walls met, the one nearer to
    // the current wall stops the room.
    const std::pair<CMPoint, bool> back =
        pFloor->m_CastRay(CLine(pP->m_GetEnd(), -pP->m_GetDirection()), pRoom, false, kNoMinimum);
    if (back.second) {
        const CMPoint ptAlongPrev = FarFaceThrough(*pNN, back.first);
        const CLine current = pC->m_GetLine();
        if (!hit.second || current.m_GetDistanceTo(ptAlongPrev) < current.m_GetDistanceTo(ptAlongNext)) {
            pNN->m_MoveStartTo(ptAlongPrev);
            bMoved = true;
        }
    }
    return bMoved;
}

std::pair<CMPoint, bool> FitWallEndsToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom,
                                                 const CMPoint& pt, CNormalWall* pC, CNormalWall* pN,
                                                 CNormalWall* pP, const CLine& line)
{
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr || pC == nullptr || pN == nullptr || pP == nullptr)
        return {CMPoint(), false};

    const CMPoint ptFoot = pt - pC->m_GetOffsetTo(pt);
    CMVector vInside = line.m_vDir;
    vInside.m_Rotate90();
    vInside.m_SetLength(kEndRayInset);
    const CMPoint S = ptFoot + vInside;
    const CMVector vAlong(line.m_vDir, kEndRayLength);

    // Forward: the next wall moves to the wall met along the current wall,
    // unless that lies too far past its end.
    bool bForward = false;
    std::pair<CMPoint, bool> hit = pFloor->m_CastRay(CLine(S, vAlong), pRoom, false, kNoMinimum);
    if (hit.second) {
        const CMPoint Y = FarFaceThrough(*pN, hit.first);
        if (pC->m_GetProjectedOffset(Y) < line.m_vDir.m_GetLength() + kEndReachBeyond) {
            pN->m_MoveStartTo(Y);
            bForward = true;
        }
    } else {
        hit = pFloor->m_CastRay(CLine(ptFoot, line.m_GetEndPoint()), pRoom, true, kNoMinimum);
        if (hit.second) {
            pN->m_MoveStartTo(hit.first);
            bForward = true;
        }
    }

    // Backward: the previous wall likewise.
    hit = pFloor->m_CastRay(CLine(S, -vAlong), pRoom, false, kNoMinimum);
    if (hit.second) {
        pP->m_MoveStartTo(FarFaceThrough(*pP, hit.first));
    } else {
        hit = pFloor->m_CastRay(CLine(ptFoot, line.m_ptStart), pRoom, true, kNoMinimum);
        if (hit.second)
            pP->m_MoveStartTo(pP->m_GetStart() + pP->m_GetOffsetTo(hit.first));
        else if (!bForward)
            return {hit.first, false};
    }
    pRoom->m_SquareUpWalls(pData, pMapping);
    return {hit.first, true};
}

void SnapOutsideWallsToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom)
{
    if (pRoom == nullptr)
        return;
    if (pData != nullptr)
        pData->m_SetEdited(1);
    pRoom->m_TidyWalls(pData, pMapping);
    pRoom->m_Recalculate(pData, pMapping);
    const int nDefault = pData != nullptr ? pData->m_GetInternalWallThickness() : pRoom->m_GetInternalWallThickness();
    // The walls are looked up afresh each time: tidying may remove walls.
    const auto pick = [pRoom](int nWhich) -> CNormalWall* {
        CWall* pCurrent = pRoom->m_GetCurrentWall();
        CNormalWall* pC = pCurrent != nullptr ? pCurrent->m_GetNormalWall() : nullptr;
        if (pC == nullptr)
            return nullptr;
        if (nWhich == 0)
            return pC->m_GetPrevWall();
        CNormalWall* pN = pC->m_GetNextWall();
        return nWhich == 1 || pN == nullptr ? pN : pN->m_GetNextWall();
    };
    for (int nWhich = 0; nWhich < 3; ++nWhich) {
        CNormalWall* pWall = pick(nWhich);
        if (pWall == nullptr || !pWall->m_IsSingleOutsideSection())
            continue;
        const WallMatch match = pWall->m_FindWallPosition(pRoom, pWall->m_GetDirection(), pWall->m_GetLine(),
                                                          kOutsideSnap, nDefault, true);
        if (match.m_pWall == nullptr)
            continue;
        pWall->m_MoveStartTo(match.m_Line.m_ptStart);
        pRoom->m_TidyWalls(pData, pMapping);
        pRoom->m_Recalculate(pData, pMapping);
    }
}
