// CNormalWall, part: the services chain walls give items, editors and menus:
// item ends and corners, the walls an item puts in, spans and drag ranges,
// section points, the wall-position search, snapping to the adjoining wall,
// copying a room from the neighbouring floor and starting a room beside the
// wall; the out-of-scale flags after a drag.

#include "model/NormalWall.h"

#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "items/RoomItem.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/SmallRecords.h"
#include "model/WallFitting.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// An item end snaps to a crossing wall's face within this many pixels.
constexpr int kItemSnapPixels = 3;
// A neighbour whose line lies nearer than this to an item's end is touched.
constexpr int kNeighbourReach = 100;
// The room beyond the wall is looked for this far out.
constexpr int kNeighbourRoomProbe = 500;
// A face line shorter than this makes a small room.
constexpr int kSmallRoomLine = 1500;

// Without a mapping the length is 0, so m_FindItemPosition then searches with no snap tolerance at
// all.
int ScreenToWorld(const CZORMapping* pMapping, int nPixels)
{
    return pMapping != nullptr ? pMapping->m_ScreenToWorldLength(nPixels) : 0;
}

// The angle from one direction to the other, in [0, 2 pi).
double TurnBetween(const CMVector& vFrom, const CMVector& vTo)
{
    // The order of the arguments matters: from angle 0 to a quarter turn gives half pi, while the
    // same two directions swapped give three half pi. m_GetRoomFaceAt tells the two ends of a wall
    // apart by this.
    return NormaliseAngleTurn(vTo.m_GetAngle() - vFrom.m_GetAngle());
}

bool IsTurn(double dTurn, double dExpected)
{
    // The difference is not wrapped at 2 pi, so this suits expected turns well away from 0, such
    // as the half pi and three half pi used below.
    return std::fabs(dTurn - dExpected) < kGeomQuarterTurnTolerance;
}

// A direction turned into a wall's frame (x along the wall).
CMVector IntoWallFrame(const CWall& wall, const CMVector& v)
{
    CMVector turned = v;
    // Turning back by the wall's own angle lays the wall along x. This is a rotation without a
    // shift, so the caller must supply the origin.
    turned.m_Rotate(-wall.m_GetDirection().m_GetAngle());
    return turned;
}

CLine TrimStart(const CLine& line, int nBy)
{
    // The start moves forward and the direction shrinks by the same vector, so the end stays put:
    // a line of 3000 trimmed by 100 starts at 100, is 2900 long and still ends at 3000.
    const CMVector v(line.m_vDir, nBy);
    return CLine(line.m_ptStart + v, line.m_vDir - v);
}

CLine TrimEnd(const CLine& line, int nBy)
{
    return CLine(line.m_ptStart, line.m_vDir - CMVector(line.m_vDir, nBy));
}

} // namespace

// ---- spans and sections ----

CMPoint CNormalWall::m_GetEndLimitPoint() const
{
    // Where the last section adjoins another wall, that wall's start sets the limit; otherwise the
    // wall's own outer end does. m_GetUsableSpan projects the point back onto this wall.
    const CWallSection* pLast = m_GetLastSection();
    if (pLast != nullptr && pLast->m_GetAdjoiningWall() != nullptr)
        return pLast->m_GetAdjoiningWall()->m_GetStart();
    return m_GetOuterEnd();
}

std::pair<int, int> CNormalWall::m_GetFullSpan() const
{
    return {0, m_GetLength()};
}

std::pair<int, int> CNormalWall::m_GetUsableSpan() const
{
    // The outer corners can project outside the wall, so both ends are clamped to it: an outer
    // start at -100 counts as 0, and an end limit beyond the length counts as the length.
    return {std::max(0, m_GetProjectedOffset(m_ptOuterStart)),
            std::min(m_GetLength(), m_GetProjectedOffset(m_GetEndLimitPoint()))};
}

std::pair<int, int> CNormalWall::m_GetDragRange(const CMPoint& pt) const
{
    // An empty range {0, 0} is the answer for each case without a drag: fewer than two sections,
    // no section at the point, or a section covering the whole wall.
    if (m_GetSectionCount() < 2)
        return {0, 0};
    const CWallSection* pSection = m_GetSectionAt(m_GetProjectedOffset(pt));
    if (pSection == nullptr)
        return {0, 0};
    const int nLength = m_GetLength();
    int nStart = pSection->m_GetStart();
    int nEnd = pSection->m_GetEnd();
    if (nStart == 0 && nEnd == nLength)
        return {0, 0};
    if (pSection->m_IsOnPerimeter()) {
        // Inner ends of an outside stretch meet a neighbour's wall: keep a
        // wall's thickness clear of it.
        const int nInternal = m_GetInternalThickness();
        // Ends that coincide with the wall's own ends are left alone. On a wall of 5000 with an
        // internal thickness of 100, a perimeter section from 1000 to 5000 gives {1100, 5000}.
        if (nStart > 0)
            nStart += nInternal;
        if (nEnd < nLength)
            nEnd -= nInternal;
    }
    return {nStart, nEnd};
}

CMVector CNormalWall::m_GetThicknessNormalAt(int nOffset, int nInternal, int nExternal) const
{
    // The two thicknesses count only when a section is found; the fallback is the wall's own
    // normal, which ignores them.
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    return pSection != nullptr ? pSection->m_GetThicknessNormal(nInternal, nExternal) : m_GetThicknessNormal();
}

CMPoint CNormalWall::m_GetSectionStartPoint(int nIndex) const
{
    // An index without a section falls back to the start of the wall, and m_GetSectionEndPoint
    // falls back to its end, so the pair then describes the whole wall.
    const CWallSection* pSection = m_GetSection(nIndex);
    return pSection != nullptr ? m_GetPointAt(pSection->m_GetStart()) : m_ptStart;
}

CMPoint CNormalWall::m_GetSectionEndPoint(int nIndex) const
{
    const CWallSection* pSection = m_GetSection(nIndex);
    return pSection != nullptr ? m_GetPointAt(pSection->m_GetEnd()) : m_GetEnd();
}

int32_t CNormalWall::m_GetSectionVisibleLength(int nIndex) const
{
    const CWallSection* pSection = m_GetSection(nIndex);
    // A wall with a single section is measured as a whole, by its effective length; the section's
    // own visible length matters once the wall is divided.
    if (m_GetSectionCount() > 1 && pSection != nullptr)
        return pSection->m_GetVisibleLength();
    return m_GetEffectiveLength();
}

CMPoint CNormalWall::m_GetSectionLabelPoint(const CZORMapping* /*pMapping*/, int nIndex) const
{
    const CWallSection* pSection = m_GetSection(nIndex);
    if (pSection == nullptr || m_pRoom == nullptr)
        return m_ptStart;
    return m_pRoom->m_GetSectionLabelPos(this, pSection);
}

void CNormalWall::m_CollectUnmatchedOutsideSections(std::vector<WallAndIndex>& list,
                                                    const std::vector<CMPoint>& points)
{
    for (const int nIndex : m_GetUnmatchedOutsideSectionIndices(points))
        list.emplace_back(this, nIndex);
}

// ---- the wall-position search ----

WallMatch CNormalWall::m_FindWallPosition(CRoom* pRoom, const CMVector& vSearch, const CLine& line, int nTolerance,
                                          int nDefaultThickness, bool bUseAdjoining)
{
    // The adjoining wall is a shortcut that returns the line unchanged and searches nothing.
    // m_FindItemPosition passes false because it needs a wall found at the item's end, not just
    // one that adjoins.
    if (bUseAdjoining) {
        if (CWall* pAdjoining = m_GetFirstAdjoiningWall())
            return WallMatch{pAdjoining, line};
    }
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return WallMatch{nullptr, line};
    // The flag describes the search direction, not this wall: an item search runs along the wall's
    // normal, so a vertical wall is searched horizontally.
    const bool bHorizontal = vSearch.y == 0;
    WallMatch match = pFloor->m_FindMatchingWall(this, bHorizontal, vSearch, line, nTolerance, nDefaultThickness);
    if (match.m_pWall != nullptr)
        return match;
    // The adjacent floor is asked only after the room's own floor found nothing, so a wall on the
    // same floor wins even if both floors have a match.
    const CZORData* pData = pFloor->m_GetData();
    CFloor* pBelow = pData != nullptr ? pData->m_GetAdjacentFloor(pFloor, true) : nullptr;
    if (pBelow != nullptr)
        match = pBelow->m_FindMatchingWall(this, bHorizontal, vSearch, line, nTolerance, nDefaultThickness);
    return match;
}

// ---- items ----

void CNormalWall::m_FindItemPosition(CZORMapping* pMapping, CRoomItem* pItem, int nDefaultThickness)
{
    if (pItem == nullptr)
        return;
    // The tolerance is converted from pixels, so the snap distance follows the current scale of
    // the drawing instead of being a fixed world length.
    const int nTolerance = ScreenToWorld(pMapping, kItemSnapPixels);
    const long long nPos = pItem->m_GetWallPos();
    const long long nHalf = pItem->m_GetWidth() / 2;
    const CMVector vNormal = m_GetThicknessNormal();

    // Left end: snapped to a crossing wall, the right end staying put.
    long long l = nPos - nHalf;
    const CMPoint ptLeft = m_GetPointAt(static_cast<int>(l));
    const WallMatch left =
        m_FindWallPosition(m_pRoom, vNormal, CLine(ptLeft, vNormal), nTolerance, nDefaultThickness, false);
    if (left.m_pWall != nullptr) {
        CMPoint X = m_GetLine().m_Intersection(left.m_pWall->m_GetLine());
        if (X != ptLeft) {
            // The crossing point lies on the other wall's line. When that wall runs in this
            // direction, its thickness is added to reach the opposite face; the right end makes
            // the same step for the opposite rotation.
            if (m_vDirection.m_IsRotated270(left.m_pWall->m_GetDirection()))
                X = X + left.m_pWall->m_GetThicknessNormal();
            l = m_GetProjectedOffset(X);
            // For position 1000 and width 800 the right end is 1400. If the left end snaps from
            // 600 to 580, the width becomes 820 and the position 990, which leaves the right end
            // at 1400.
            pItem->m_SetWidth(static_cast<int32_t>(nHalf + nPos - l));
            pItem->m_SetWallPos(static_cast<int32_t>((nHalf + nPos + l) / 2));
            pItem->m_InvalidateDrawing();
        }
    }

    // Right end: the same from the other side.
    const long long r0 = nPos + nHalf;
    const CMPoint ptRight = m_GetPointAt(static_cast<int>(r0));
    const WallMatch right =
        m_FindWallPosition(m_pRoom, -vNormal, CLine(ptRight, -vNormal), nTolerance, nDefaultThickness, false);
    if (right.m_pWall != nullptr) {
        CMPoint X = m_GetLine().m_Intersection(right.m_pWall->m_GetLine());
        if (X != ptRight) {
            if (m_vDirection.m_IsRotated90(right.m_pWall->m_GetDirection()))
                X = X + right.m_pWall->m_GetThicknessNormal();
            const long long r = m_GetProjectedOffset(X);
            // Here l may already be the snapped left end, so both snaps combine: with l at 580 and
            // r at 1420 the item becomes 840 wide, centred on 1000.
            pItem->m_SetWidth(static_cast<int32_t>(r - l));
            pItem->m_SetWallPos(static_cast<int32_t>((r + l) / 2));
            pItem->m_InvalidateDrawing();
        }
    }
}

bool CNormalWall::m_CountItemOpenings(CZORMapping* pOptions, EPCTotals& totals, CRoomItem* pItem)
{
    if (pItem == nullptr)
        return false;
    // The section under the item's wall position decides: an item there counts if that section is
    // on the perimeter, even when other parts of the wall are not.
    const CWallSection* pSection = m_GetSectionAt(pItem->m_GetWallPos());
    if (pSection == nullptr || !pSection->m_IsOnPerimeter())
        return false;
    return pItem->m_AddEPCOpeningCounts(pOptions, totals);
}

CWall* CNormalWall::m_GetNeighbourNear(const CMPoint& ptA, const CMPoint& ptB, bool& bNext) const
{
    // The next wall is tested first, against ptB, and wins when both neighbours are in reach. The
    // previous wall is tested against ptA. bNext is written on each path, and is false when null
    // is returned.
    if (m_pNextWall != nullptr && m_pNextWall->m_GetLine().m_GetDistanceTo(ptB) < kNeighbourReach) {
        bNext = true;
        return m_pNextWall;
    }
    bNext = false;
    if (m_pPrevWall != nullptr && m_pPrevWall->m_GetLine().m_GetDistanceTo(ptA) < kNeighbourReach)
        return m_pPrevWall;
    return nullptr;
}

std::pair<int, int> CNormalWall::m_ClampItemSpan(int nStart, int nWidth, int nDepth) const
{
    // An item starting inside the wall keeps its width, and its start is held at least one
    // internal thickness before the wall's end: on a wall of 4000 with thickness 100, a start of
    // 3950 becomes 3900.
    if (nStart > 0)
        return {std::min(nStart, m_GetLength() - m_GetInternalThickness()), nWidth};
    if (m_GetStartTurn() < 0 || m_pPrevWall == nullptr)
        return {nStart, nWidth};
    // In the item's frame: the corner is P, and the previous wall's line
    // through it meets the item's far edge at x = m. The item keeps its end.
    const CMPoint P(std::min(-nStart, nWidth), 0);
    const CLine across(P, IntoWallFrame(*this, m_pPrevWall->m_GetDirection()));
    const CMPoint M = across.m_Intersection(CLine(CMPoint(0, nDepth), CMPoint(nWidth, nDepth)));
    // With start -200, width 900 and a square corner, P.x and M.x are both 200, so the item
    // becomes {0, 700}. If a slanting previous wall gives M.x = 150, it becomes {-50, 750}. Both
    // still end at 700.
    const int nNewStart = std::min(0, M.x - P.x);
    return {nNewStart, nWidth + nStart - nNewStart};
}

void CNormalWall::m_PlaceItemAroundStart(int nStart, int nWidth, CMPoint& ptP, CMPoint& ptQ, CMPoint& ptA,
                                         CMPoint& ptB) const
{
    // Coordinates are in the item's frame, with x = 0 at the item's start, so the wall's start
    // lies at -nStart. The cap at nWidth keeps P on the item when it lies wholly before the wall.
    if (nStart <= 0 && m_GetStartTurn() >= 0 && m_pPrevWall != nullptr) {
        ptP = CMPoint(std::min(-nStart, nWidth), 0);
        CMPoint X;
        // ptA moves only if the previous wall's line really cuts the far edge between A and B;
        // otherwise it keeps the caller's value.
        if (CLine(ptA, ptB).m_IntersectSegment(CLine(ptP, IntoWallFrame(*this, m_pPrevWall->m_GetDirection())), X, 0))
            ptA = X;
        // At least one internal thickness must remain beyond the corner. With P.x = 850 and
        // thickness 100, a Q.x of 900 is pushed out to 950, and B goes with it.
        const int v = m_GetInternalThickness() + ptP.x;
        if (ptQ.x < v) {
            ptQ.x = v;
            ptB.x = v;
        }
    }
    // The sum is made in 64 bits so that it cannot overflow. This runs after the start is handled,
    // so the next wall works on the A already moved.
    if (static_cast<long long>(nStart) + nWidth > m_GetLength())
        m_ContinueItemOnNextWall(nStart, ptA, ptQ, ptB);
}

void CNormalWall::m_ContinueItemOnNextWall(int nStart, CMPoint& ptA, CMPoint& ptQ, CMPoint& ptB) const
{
    if (m_pNextWall == nullptr || m_pNextWall->m_GetStartTurn() < 0)
        return;
    // Q becomes the wall's end as seen from the item: on a wall of 4000 with the item starting at
    // 3500, it lies at x = 500. B then follows the next wall's direction from there to the far
    // edge.
    ptQ = CMPoint(m_GetLength() - nStart, 0);
    CMPoint X;
    if (CLine(ptA, ptB).m_IntersectSegment(CLine(ptQ, IntoWallFrame(*this, m_pNextWall->m_GetDirection())), X, 0))
        ptB = X;
}

std::vector<CNormalWall*> CNormalWall::m_CreateItemWalls(CWall* pWall, CRoomItem* pItem, const ItemWallShape& shape,
                                                         Factory* pFactory)
{
    CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr || pWall->m_GetNormalWall() == nullptr)
        return {};
    std::vector<CNormalWall*> walls;
    CWall* pAfter = pWall;
    for (int i = 0; i < 4; ++i) {
        // Each new wall goes in after the one before, so the chain runs from pWall through walls 0
        // to 3 in order. The starts set below rely on that order.
        CNormalWall* pNew = pRoom->m_InsertWallAfter(pAfter, pFactory);
        if (pNew == nullptr) {
            // Without all four walls the shape cannot be made: the room
            // stays as it was.
            CZORData* pData = pRoom->m_GetData();
            for (auto it = walls.rbegin(); it != walls.rend(); ++it)
                pRoom->m_RemoveWall(pData, *it, pData != nullptr ? pData->m_GetMapping() : nullptr);
            return {};
        }
        walls.push_back(pNew);
        pAfter = pNew;
    }
    // The items beyond the shape move to the last new wall, which becomes the rest of pWall. Their
    // range is measured on pWall at its full length, so this must come before the wall vectors are
    // updated.
    walls[3]->m_TakeItemsFrom(*pWall, shape.m_nEnd, pWall->m_GetLength());

    const double dAngle = pWall->m_GetDirection().m_GetAngle();
    walls[0]->m_SetStart(pWall->m_GetPointAt(shape.m_nStart));
    // The shape's vectors are in pWall's frame and are turned by its angle. With ends 1000 and
    // 2000 and vectors (1000, 500) and (2000, 500), wall 0 goes out, wall 1 across, wall 2 back,
    // and wall 3 continues the line.
    walls[1]->m_SetStart(pWall->m_GetStart() + CMVector(shape.m_vFirst, dAngle));
    walls[2]->m_SetStart(pWall->m_GetStart() + CMVector(shape.m_vSecond, dAngle));
    walls[3]->m_SetStart(pWall->m_GetPointAt(shape.m_nEnd));

    if (pItem != nullptr && pItem->m_GetAttachIndex() != -1) {
        const std::vector<CExtraWall*> extras = pRoom->m_GetExtraWallsAt(pItem);
        // Extra walls hand their items to walls 0 to 2 in matching order; wall 3 is excluded
        // because it holds pWall's remaining stretch.
        for (size_t i = 0; i < extras.size() && i < 3; ++i)
            walls[i]->m_TakeItemsFrom(*extras[i], 0, extras[i]->m_GetLength());
    }
    // A wall ends where the next one starts, so the vectors are updated once, after all four
    // starts are in place.
    pRoom->m_UpdateWallVectors();
    return walls;
}

// ---- editing and menus ----

void CNormalWall::m_SnapToAdjoiningWall(CZORData* pData, CZORMapping* pMapping, const CWallSection* pSection)
{
    const CWall* pAdjoining = pSection != nullptr ? pSection->m_GetAdjoiningWall() : nullptr;
    if (pAdjoining == nullptr)
        return;
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : m_GetInternalThickness();
    const int b = m_GetDistanceTo(pAdjoining->m_GetStart());
    // Refused when the previous corner would come nearer than 500.
    m_MoveStartTo(m_ptStart + m_GetNormal(b - nInternal));
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    // The room is calculated before the floors, which then work from its new shape. Without pData
    // there is no factory, and the corner move is the only effect.
    if (pCalculator != nullptr)
        pCalculator->m_CalculateRoom(m_pRoom, pData, pMapping, false);
    if (pData != nullptr) {
        pData->m_RecalculateFloors();
        pData->m_RefreshView(false);
    }
}

bool CNormalWall::m_CanCopyRoomFromNeighbourFloor(CZORMapping* pMapping, int nOffset)
{
    CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    if (!m_vDirection.m_IsAxisAligned() || pFloor == nullptr || pFloor->m_IsMainFloor())
        return false;
    CFloor* pNeighbour = pFloor->m_GetNeighbourFloor();
    if (pNeighbour == nullptr)
        return false;
    // The probe point lies well past the wall's thickness, so the lookup lands inside a room on
    // the neighbouring floor rather than in the wall itself.
    const CMPoint ptBeyond = m_GetPointAt(nOffset) + m_GetNormal(kNeighbourRoomProbe);
    CRoom* pOther = pNeighbour->m_GetRoomAt(pMapping, ptBeyond);
    if (pOther == nullptr)
        return false;
    // The neighbouring floor must have a wall aligned with this one's start and angle, and this
    // floor must have space for the room that would be copied.
    return pNeighbour->m_HasAlignedWall(m_ptStart, m_vDirection.m_GetAngle()) && pFloor->m_IsClearOf(pOther);
}

CLine CNormalWall::m_GetRoomFaceAt(int nOffset, int nInternal, int nExternal) const
{
    // The face the new room stands against, drawn back where a wall turning
    // outwards at either end takes the room's side.
    CLine face = m_GetLine();
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    const CWallSection* pNextSection = pSection != nullptr ? pSection->m_GetNextPerimeterSection() : nullptr;
    const CWallSection* pPrevSection = pSection != nullptr ? pSection->m_GetPrevPerimeterSection() : nullptr;
    // Both perimeter neighbours are needed to use the section's own line; otherwise the whole wall
    // is the face and its chain neighbours decide the trimming.
    if (pNextSection != nullptr && pPrevSection != nullptr) {
        face = pSection->m_GetLine();
        // v refers to face and so follows it when the end is trimmed. The second test uses just
        // its angle, which a trim shorter than the face leaves unchanged.
        const CMVector& v = face.m_vDir;
        if (IsTurn(TurnBetween(v, pNextSection->m_GetLine().m_vDir), kGeomThreeHalfPi)
            && (pNextSection->m_GetRoom() == m_pRoom || pSection->m_GetEnd() < m_GetLength()))
            face = TrimEnd(face, pNextSection->m_GetThickness(nInternal, nExternal));
        if (IsTurn(TurnBetween(v, pPrevSection->m_GetLine().m_vDir), kGeomHalfPi)
            && (pPrevSection->m_GetRoom() == m_pRoom || pSection->m_GetStart() > 0))
            face = TrimStart(face, pPrevSection->m_GetThickness(nInternal, nExternal));
    } else {
        // With an internal thickness of 100 and both neighbours turning this way, a face of 3000
        // starts at 100 and is 2800 long.
        if (m_pNextWall != nullptr && IsTurn(TurnBetween(m_vDirection, m_pNextWall->m_GetDirection()), kGeomThreeHalfPi))
            face = TrimEnd(face, nInternal);
        if (m_pPrevWall != nullptr && IsTurn(TurnBetween(m_vDirection, m_pPrevWall->m_GetDirection()), kGeomHalfPi))
            face = TrimStart(face, nInternal);
    }
    return face;
}

std::vector<CMPolygon> CNormalWall::m_CreateRoomBeside(CZORData* pData, CRoom* pNewRoom, CZORMapping* pMapping,
                                                       int nOffset, int nThickness)
{
    if (pNewRoom == nullptr)
        return {};
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : m_GetInternalThickness();
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : m_GetExternalThickness();

    // The face and the corner p are taken before any merge below, so the new room is sized by the
    // stretch chosen here and not by the longer merged wall.
    const CLine face = m_GetRoomFaceAt(nOffset, nInternal, nExternal);
    const CMPoint p = face.m_GetEndPoint() + m_GetThicknessNormalAt(nOffset, nThickness, nThickness);

    // Straight neighbours become one wall with this one first; a curved
    // wall is merged with none, as the tidying merges none: the merge would
    // drop its curve.
    const auto mergeable = [this](const CNormalWall* pOther) {
        return pOther != nullptr && !m_IsCurved() && !pOther->m_IsCurved() && m_IsSameDirectionAs(*pOther);
    };
    // At most one neighbour is merged per call, the previous one first. With straight walls on
    // both sides, the next one stays separate.
    if (mergeable(m_pPrevWall))
        m_MergePrevIntoThis(pData, pMapping);
    else if (mergeable(m_pNextWall))
        m_MergeNextIntoThis(pData, pMapping);

    // The new room's first side starts at the far end of the face and runs backwards, so the two
    // rooms' walls run in opposite directions along their shared stretch.
    pNewRoom->m_MakeSquare(pData, pMapping, p, -face.m_vDir);
    if (face.m_vDir.m_IsAxisAligned() && m_pRoom != nullptr && !m_pRoom->m_IsExternalRoom()) {
        // A straight neighbour can still be present, since one side at most was merged and curves
        // were left out. The wall then continues past the face, so a short face alone does not
        // mark the room as small.
        const bool bStraightOn = (m_pPrevWall != nullptr && m_IsSameDirectionAs(*m_pPrevWall))
                              || (m_pNextWall != nullptr && m_IsSameDirectionAs(*m_pNextWall));
        const bool bSmall = !bStraightOn && face.m_vDir.m_GetLength() < kSmallRoomLine;
        // The outside walls are snapped only if the fitting reports success.
        if (FitRoomToNeighbours(pData, pMapping, pNewRoom, m_GetPointAt(nOffset), bSmall))
            SnapOutsideWallsToNeighbours(pData, pMapping, pNewRoom);
    }
    pNewRoom->m_TidyWalls(pData, pMapping);
    // The outlines are returned last, after tidying and the floor's recalculation, so they show
    // the room's final walls.
    if (CFloor* pFloor = pNewRoom->m_GetFloor()) {
        pFloor->m_RecalculateRoomsIfChanged(pMapping, pNewRoom);
        pFloor->m_RefreshWallIndexes(pMapping);
    }
    return pNewRoom->m_GetWallOutlines();
}

namespace {

// How far a typed length and a drawn length may differ before the wall no
// longer counts as drawn to scale.
constexpr int kOutOfScaleTolerance = 400;

int OutOfScaleFlag(const CNormalWall* pWall, const CLine& line)
{
    // A wall without a typed length has nothing to compare with, and one whose size counts as
    // entered is never flagged.
    if (pWall == nullptr || pWall->m_GetEnteredLength() <= 0 || pWall->m_IsSizeEntered())
        return 0;
    const long long nDrawn = line.m_vDir.m_GetLength();
    const long long nDiff = std::llabs(static_cast<long long>(pWall->m_GetEnteredLength()) - nDrawn);
    // The limit itself is still accepted: for a typed length of 5000, a drawn 4600 gives 0 and a
    // drawn 4599 gives 1.
    return nDiff > kOutOfScaleTolerance ? 1 : 0;
}

} // namespace

int WallDragOutOfScaleFlags(const CNormalWall* pFirst, const CNormalWall* pSecond, const CLine& lineFirst,
                            const CLine& lineSecond)
{
    // The first wall's flag is bit 0 and the second's is bit 8, so the results are 0, 1, 256 or,
    // for both, 257.
    return OutOfScaleFlag(pFirst, lineFirst) | (OutOfScaleFlag(pSecond, lineSecond) << 8);
}
