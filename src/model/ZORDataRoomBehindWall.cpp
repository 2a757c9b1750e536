// CZORData, part: a room made in one step on the far side of a wall.

#include "model/ZORData.h"

#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/WallSection.h"

#include <memory>

namespace {

// How far the new room reaches along a neighbour that is more than one
// section long.
constexpr int kReachAlongNeighbour = 500;

// The corner angle at a wall's start: between its previous wall's direction
// and its own, in (-pi, pi].
double CornerAngleAtStart(const CNormalWall& wall)
{
    const CNormalWall* pPrev = wall.m_GetPrevWall();
    if (pPrev == nullptr)
        return 0.0;
    return NormaliseAngle(pPrev->m_GetDirection().m_GetAngle() - wall.m_GetDirection().m_GetAngle() + kGeomPi);
}

bool IsObtuseOrRight(double dAngle)
{
    return dAngle >= kGeomHalfPi && dAngle < kGeomPi;
}

bool IsSingleSection(const CNormalWall& wall)
{
    return wall.m_GetSectionCount() == 1;
}

// The line the new room stops at beside a neighbour: the neighbour's face,
// or the face of the other room's wall its only section lies against when
// that wall is horizontal or vertical.
CLine NeighbourFace(const CNormalWall& wall, const CWallSection* pSection, int nThickness)
{
    if (IsSingleSection(wall) && pSection != nullptr) {
        const CWall* pOther = pSection->m_GetAdjoiningWall();
        if (pOther != nullptr && pOther->m_GetRoom() != wall.m_GetRoom()
            && pOther->m_GetDirection().m_IsAxisAligned())
            return pOther->m_GetLine() + pOther->m_GetNormal(nThickness);
    }
    return wall.m_GetLine() + wall.m_GetNormal(nThickness);
}

// The section of the new room's walls that lies against the old wall at
// the point.
CWallSection* FacingSection(const CRoom& room, const CWall& wall, const CMPoint& pt)
{
    for (const auto& pWall : room.m_GetWalls()) {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal == nullptr)
            continue;
        CWallSection* pSection = pNormal->m_GetSectionAt(pNormal->m_GetProjectedOffset(pt));
        if (pSection != nullptr && pSection->m_GetAdjoiningWall() == &wall)
            return pSection;
    }
    return nullptr;
}

} // namespace

CRoom* CZORData::m_CreateRoomBehindWall(CZORMapping* pMapping, CWall* pWall, int nOffset)
{
    CNormalWall* pBehind = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    CRoom* pOldRoom = pBehind != nullptr ? pBehind->m_GetRoom() : nullptr;
    CFloor* pFloor = pOldRoom != nullptr ? pOldRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return nullptr;
    CRoom* pRoom = pFloor->m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    if (pOldRoom->m_IsExternalRoom())
        pRoom->m_SetExternalRoom(true);
    // A negative height marks one taken over from another room.
    pRoom->m_SetCeilingHeight(-pOldRoom->m_GetCeilingHeight(0));

    const int nThickness = m_GetInternalWallThickness();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = m_CreateRoomCalculator();
    pBehind->m_CreateRoomBeside(this, pRoom, pMapping, nOffset, nThickness);
    // The old room's shape is the same, but it has a new neighbour to cut
    // its walls against.
    pOldRoom->m_MarkShapeChanged();
    pFloor->m_RecalculateRooms(pCalculator.get(), pMapping, false);
    if (const CWallSection* pSection = pBehind->m_GetSectionAt(nOffset)) {
        if (CWallSection* pFacing = FacingSection(*pRoom, *pBehind, pBehind->m_GetPointAt(nOffset)))
            pFacing->m_SetThickness(pSection->m_GetThicknessOverride());
    }

    // The new room's wall along the old one, on the far face.
    CLine lineAlong = pBehind->m_GetRoomFaceAt(nOffset, nThickness, nThickness);
    lineAlong = lineAlong + pBehind->m_GetNormal(pBehind->m_GetThickness());
    CNormalWall* pPrev = pBehind->m_GetPrevWall();
    CNormalWall* pNext = pBehind->m_GetNextWall();
    if (!lineAlong.m_vDir.m_IsAxisAligned() && pPrev != nullptr && pNext != nullptr
        && !pPrev->m_GetDirection().m_IsParallel(pNext->m_GetDirection()) && pBehind->m_IsCurved()
        && IsObtuseOrRight(CornerAngleAtStart(*pBehind)) && IsObtuseOrRight(CornerAngleAtStart(*pNext)))
        m_WrapRoomAroundNeighbours(pMapping, pRoom, pPrev, pNext, nThickness);
    if (pBehind->m_IsCurved()) {
        // The new wall runs the other way along the curve: it takes the
        // curve mirrored, so that it bulges the same way as the old one
        // and not into the old room.
        if (CWall* pCurrent = pRoom->m_GetCurrentWall(); pCurrent != nullptr && pCurrent->m_GetNormalWall())
            pBehind->m_MirrorCurveTo(*pCurrent->m_GetNormalWall(), nThickness, m_GetExternalWallThickness());
    }
    m_SelectAndRecalculateRoom(pMapping, pFloor, pRoom);
    return pRoom;
}

void CZORData::m_WrapRoomAroundNeighbours(CZORMapping* pMapping, CRoom* pRoom, CNormalWall* pPrev,
                                          CNormalWall* pNext, int nThickness)
{
    CWall* pCurrent = pRoom != nullptr ? pRoom->m_GetCurrentWall() : nullptr;
    if (pCurrent == nullptr || pPrev == nullptr || pNext == nullptr || pRoom->m_GetWallCount() != 4)
        return;
    const CMVector vPrev = pPrev->m_GetOffsetTo(pRoom->m_GetWall(2)->m_GetStart());
    const CMVector vNext = pNext->m_GetOffsetTo(pRoom->m_GetWall(3)->m_GetStart());
    const CLine lineCurrent = pCurrent->m_GetLine();
    const CMPoint ptNextCut =
        lineCurrent.m_Intersection(NeighbourFace(*pNext, pNext->m_GetSection(0), nThickness));
    const CMPoint ptPrevCut =
        lineCurrent.m_Intersection(NeighbourFace(*pPrev, pPrev->m_GetLastSection(), nThickness));
    pCurrent->m_SetStart(ptNextCut);

    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    CNormalWall* pFirst = pRoom->m_InsertWallAfter(pCurrent, pFactory.get());
    CNormalWall* pSecond = pFirst != nullptr ? pRoom->m_InsertWallAfter(pFirst, pFactory.get()) : nullptr;
    CNormalWall* pCurrentNormal = pCurrent->m_GetNormalWall();
    CNormalWall* pBefore = pCurrentNormal != nullptr ? pCurrentNormal->m_GetPrevWall() : nullptr;
    CNormalWall* pThird = pSecond != nullptr && pBefore != nullptr ? pRoom->m_InsertWallAfter(pBefore, pFactory.get())
                                                                  : nullptr;
    if (pThird == nullptr || pRoom->m_GetWallCount() != 7)
        return;
    const auto wall = [pRoom](int i) { return pRoom->m_GetWall(i); };
    wall(1)->m_SetStart(ptPrevCut);
    wall(2)->m_SetStart(IsSingleSection(*pPrev) ? ptPrevCut
                                                : ptPrevCut - CMVector(pPrev->m_GetDirection(), kReachAlongNeighbour));
    wall(6)->m_SetStart(IsSingleSection(*pNext) ? ptNextCut
                                                : ptNextCut + CMVector(pNext->m_GetDirection(), kReachAlongNeighbour));
    wall(3)->m_SetStart(wall(2)->m_GetStart() + vPrev);
    wall(5)->m_SetStart(wall(6)->m_GetStart() + vNext);
    const CLine lineFromThird(wall(3)->m_GetStart(), pPrev->m_GetDirection());
    const CLine lineFromFifth(wall(5)->m_GetStart(), pNext->m_GetDirection());
    wall(4)->m_SetStart(lineFromThird.m_Intersection(lineFromFifth));
    pRoom->m_UpdateWallVectors();
    pRoom->m_RemoveZeroLengthWalls(this, pMapping);
}

void CZORData::m_SelectAndRecalculateRoom(CZORMapping* pMapping, CFloor* pFloor, CRoom* pRoom)
{
    if (pFloor != nullptr)
        pFloor->m_SetCurrentRoom(pRoom);
    m_SetCurrentRoom(pRoom, 0, 0, false);
    if (pRoom != nullptr)
        m_CreateRoomCalculator()->m_CalculateRoom(pRoom, this, pMapping, false);
    m_RecalculateFloors();
}

std::unique_ptr<Quorin::RoomCalculator> CZORData::m_CreateRoomCalculator()
{
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (pCalculator == nullptr)
        pCalculator = std::make_unique<Quorin::RoomCalculator>();
    return pCalculator;
}
