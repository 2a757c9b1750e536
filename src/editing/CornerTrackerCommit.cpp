// The corner tracker's release: writing the corner into the room, splitting
// the walls of which only a part moves and squaring nearly straight walls.

#include "editing/CornerTracker.h"

#include "app/ZORInterface.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallEditor.h"
#include "editing/WallMenus.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/OppositeWallSnap.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <cstdlib>
#include <numbers>

namespace {

// In radians this is 2.5 degrees either side of 45.
constexpr double kDiagonalTolerance = 0.043633231299858;
constexpr double kAxisTolerance = 0.087266462599716;
// 90 degrees less the 5 of kAxisTolerance. Angles are taken modulo a quarter turn, so a wall just
// short of an axis shows up near 90 rather than near 0.
constexpr double kAxisToleranceHigh = 1.483529864195181;
// Items further along a wall than any plan reaches.
constexpr int kAllItems = 999999;
// W keeps the moving part only where it lies on the outside this far past it.
constexpr int kOutsideProbe = 500;

// A zero vector passes too, since its components are equal.
bool IsAxisOrDiagonal(const CMVector& v)
{
    return v.m_IsAxisAligned() || std::abs(v.x) == std::abs(v.y);
}

bool IsNearDiagonal(const CMVector& v)
{
    return !v.m_IsZero() && std::fabs(v.m_GetAngleModQuarter() - std::numbers::pi / 4) < kDiagonalTolerance;
}

// Vectors exactly on an axis give false, so only walls that still need squaring are reported.
bool IsNearAxis(const CMVector& v)
{
    if (v.m_IsZero() || v.m_IsAxisAligned())
        return false;
    const double a = v.m_GetAngleModQuarter();
    return a < kAxisTolerance || a > kAxisToleranceHigh;
}

// Keeps x and the sign of y and makes y as long as x: (1000, -980) becomes (1000, -1000).
CMVector Diagonal(const CMVector& v)
{
    return CMVector(v.x, (v.y < 0 ? -1 : 1) * std::abs(v.x));
}

// Drops the shorter component, so (1000, 40) becomes (1000, 0). With equal components x is kept.
CMVector Axis(const CMVector& v)
{
    return std::abs(v.x) < std::abs(v.y) ? CMVector(0, v.y) : CMVector(v.x, 0);
}

// Compares pointers only and never reads through pWall, so it may be asked about a wall that the
// room has already dropped.
bool HasWall(const CRoom& room, const CNormalWall* pWall)
{
    for (const CNormalWall* p : room.m_GetChainWalls())
        if (p == pWall)
            return true;
    return false;
}

} // namespace

// The release point is ignored: the corner goes where the last drag step left m_ptCorner, which is
// already snapped and tested.
int CCornerTracker::m_OnEnd(CZORInterface* pInterface, const CMPoint& /*pt*/)
{
    if (pInterface == nullptr || m_pWall == nullptr)
        return 0;
    if (m_ptCorner == m_ptDragStart) {
        // A click: a corner that only splits a straight wall offers to
        // merge such walls again.
        m_ClearRanges();
        CNormalWall* pPrev = m_pWall->m_GetPrevWall();
        if (pPrev != nullptr && m_pWall->m_IsSameDirectionAs(*pPrev))
            ShowSplitWallMenu(pInterface, m_pWall);
        pInterface->m_RedrawAll();
        return 0;
    }
    // Fetched before m_Commit, which sets m_pWall to null whether it succeeds or refuses.
    CRoom* pRoom = m_pWall->m_GetRoom();
    pInterface->m_ClearClickList();
    if (!m_Commit(pInterface->m_GetData(), pInterface->m_GetMapping(), pInterface->m_IsExtensionView())) {
        pInterface->m_RedrawAll();
        return 0;
    }
    CZORData* pData = pInterface->m_GetData();
    pData->m_RefreshCurrentRoom();
    pData->m_RecalculateFloors();
    pInterface->m_OnCornerMoved();
    pInterface->m_ShowRoomHyperList(pRoom);
    pInterface->m_CheckRoomItems(pRoom);
    return 0;
}

// The order matters. The splits settle which walls meet at the corner and where their far ends
// are, squaring and lining up then adjust m_ptCorner against those ends, and only after that is
// the corner written to the wall. Cleaning up and recalculating come last, on the final outline.
bool CCornerTracker::m_Commit(CZORData* pData, CZORMapping* pMapping, bool bExtensionView)
{
    CRoom* pRoom = m_pWall->m_GetRoom();
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    // A triangle cannot lose a wall: a corner dropped onto a far end of one
    // is refused.
    if (pRoom->m_GetWallCount() <= 3 && (m_ptCorner == m_ptPrevFar || m_ptCorner == m_ptWallFar)) {
        m_ClearRanges();
        // With no wall, the drawing methods and a further m_OnEnd return at once.
        m_pWall = nullptr;
        return false;
    }
    // Read before the splits, which can put other walls on either side of the corner; the merge at
    // the end needs to know how the corner was before the drag.
    const bool bStraight = m_pWall->m_IsSameDirectionAs(*pPrev);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();

    // This may replace m_pWall by a new wall, so it runs before m_SplitPrevWall, which looks up
    // the previous wall through m_pWall.
    m_SplitWall(pFactory.get());
    m_SplitPrevWall(pFactory.get());
    pRoom->m_UpdateWallVectors();
    m_SquareCorner(pData);
    m_LineUpWithRooms(pData);

    m_pWall->m_SetStart(m_ptCorner);
    // Taken after the corner has its final place, because squaring and lining up can change both
    // lengths. A value of 0x101 marks both walls.
    const int nFlags = m_GetOutOfScaleFlags();
    m_pWall->m_GetPrevWall()->m_SetOutOfScale(nFlags & 1);
    m_pWall->m_SetOutOfScale((nFlags >> 8) & 1);
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pWall))
            pEditor->m_ClearDragRange();

    pData->m_SetEdited(1);
    pRoom->m_UpdateWallVectors();
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        if (pWall->m_IsCurved())
            pWall->m_RefreshCurve();
    // A corner dropped onto a far end leaves a wall of no length, which goes here.
    pRoom->m_RemoveZeroLengthWalls(pData, pMapping);
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (CFloor* pFloor = pRoom->m_GetFloor())
        pFloor->m_RecalculateRooms(pCalculator.get(), pMapping, bExtensionView);
    // The removal above may have taken m_pWall itself, so it is looked up in the chain before it
    // is used.
    if (HasWall(*pRoom, m_pWall))
        m_pWall->m_MergeCollinearNeighbours(pData, pMapping, bStraight);
    Quorin::RoomCalculatorEditor calculator;
    calculator.m_CalculateRoom(pRoom, pData, pMapping, false);
    m_pWall = nullptr;
    return true;
}

// The sign of a cross product: for a wall running (1, 0), a point 5 below zero in y gives 0 * 0 -
// (-5) * 1 = 5, which is inner. A point exactly on the line gives 0 and is not inner. The products
// are 64-bit because 50000 * 50000 already overflows 32 bits.
bool CCornerTracker::m_IsOnInnerSide(const CWall& wall, const CMPoint& pt)
{
    const CMVector d = wall.m_GetDirection();
    const CMVector v = pt - wall.m_GetStart();
    return static_cast<int64_t>(v.x) * d.y - static_cast<int64_t>(v.y) * d.x > 0;
}

// Cuts W at m_ptWallFar when only the part up to there is being dragged. On return m_pWall is the
// moving part, either W itself or a new wall put before it.
void CCornerTracker::m_SplitWall(Factory* pFactory)
{
    // The far point is W's own end, so the whole wall moves and there is nothing to cut.
    if (m_ptWallFar == m_pWall->m_GetEnd())
        return;
    CRoom* pRoom = m_pWall->m_GetRoom();
    // Measured from W's present start, so the items have to be shared out by this distance before
    // that start is changed.
    const int nSplit = m_pWall->m_GetLine().m_GetDistanceAlong(m_ptWallFar);
    // The room's current wall is never the one shortened here. With a split at 2000 the outside
    // test is made at 2500.
    if (pRoom->m_GetCurrentWall() != m_pWall && m_pWall->m_IsOutsideAt(nSplit + kOutsideProbe) != 0) {
        // W keeps the moving part; the rest becomes a wall of its own with
        // the items standing on it.
        if (CNormalWall* pRest = pRoom->m_InsertWallAfter(m_pWall, pFactory)) {
            pRest->m_SetStart(m_ptWallFar);
            pRest->m_TakeItemsFrom(*m_pWall, nSplit, kAllItems);
            if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pWall))
                pEditor->m_ClearDragRange();
        }
        return;
    }
    // The moving part becomes a new wall before W, taking W's items on it;
    // W keeps the rest.
    CNormalWall* pNew = pRoom->m_InsertWallAfter(m_pWall->m_GetPrevWall(), pFactory);
    if (pNew == nullptr)
        return;
    pNew->m_SetStart(m_pWall->m_GetStart());
    pNew->m_TakeItemsFrom(*m_pWall, 0, nSplit);
    m_pWall->m_TakeItemsFrom(*m_pWall, nSplit, kAllItems);
    // Decided while W still has its old start, since the side is measured from it. The section
    // count is checked because m_OffsetAlongSection reads section 1.
    const bool bInner = m_IsOnInnerSide(*m_pWall, m_ptCorner) && m_pWall->m_GetSectionCount() > 1;
    m_pWall->m_SetStart(bInner ? m_OffsetAlongSection(m_ptWallFar) : m_ptWallFar);
    if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pNew))
        pEditor->m_ClearDragRange();
    // From here the tracker works on the new wall. Its far end is read back from the room because
    // the offset above may have moved W's start away from the split point.
    m_pWall = pNew;
    m_ptWallFar = pNew->m_GetNextWall()->m_GetStart();
}

// Cuts V in the same way at m_ptPrevFar, but only if its last section is on the perimeter and the
// one before it is not. The new wall lands between V and W and so becomes the previous wall that
// m_Commit marks and squares against.
void CCornerTracker::m_SplitPrevWall(Factory* pFactory)
{
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    const int nSections = pPrev->m_GetSectionCount();
    if (nSections < 2 || m_ptPrevFar == pPrev->m_GetStart() || !pPrev->m_GetLastSection()->m_IsOnPerimeter() ||
        pPrev->m_GetSection(nSections - 2)->m_IsOnPerimeter())
        return;
    // Worked out before the insertion, because V ends where the new wall starts from then on.
    const bool bInner = m_IsOnInnerSide(*pPrev, m_ptCorner);
    const CMPoint ptStart = bInner ? m_OffsetAlongPrevSection(pPrev, m_ptPrevFar) : m_ptPrevFar;
    if (CNormalWall* pNew = m_pWall->m_GetRoom()->m_InsertWallAfter(pPrev, pFactory)) {
        pNew->m_SetStart(ptStart);
        // Changed only if the wall was really inserted, so that m_SquareCorner turns the line
        // about a point that exists in the room.
        m_ptPrevFar = ptStart;
    }
}

namespace {

// The end of the wall of the neighbouring room along a section, seen
// across the partition: where that wall's line meets the line of the wall
// turning away from it (pTurn), shifted one thickness over.
std::optional<CMPoint> NeighbourEnd(const CWallSection* pSection, bool bNext, int nThickness)
{
    const CWall* pOther = pSection != nullptr ? pSection->m_GetAdjoiningWall() : nullptr;
    const CNormalWall* pChain = pOther != nullptr ? pOther->m_GetNormalWall() : nullptr;
    const CNormalWall* pTurn = pChain != nullptr ? (bNext ? pChain->m_GetNextWall() : pChain->m_GetPrevWall()) : nullptr;
    // Parallel lines have no crossing, so the callers fall back to the plain split point.
    if (pTurn == nullptr || pTurn->m_GetLine().m_IsParallel(pChain->m_GetLine()))
        return std::nullopt;
    return pChain->m_GetLine().m_Intersection(pTurn->m_GetLine() + pTurn->m_GetNormal(nThickness));
}

// The point projected onto the wall's line along the direction.
std::optional<CMPoint> AlongOnto(const CMPoint& pt, const CMVector& vAlong, const CLine& wall)
{
    const CLine line(pt, vAlong);
    // A zero direction arises when the corner lies on the split point; it gives no line to follow.
    if (vAlong.m_IsZero() || line.m_IsParallel(wall))
        return std::nullopt;
    return line.m_Intersection(wall);
}

// The floor's line-up asks the tracker through this.
class OppositeWallSnap : public Quorin::IOppositeWallSnap {
public:
    // Keeps a reference, so the tracker must outlive this object; m_LineUpWithRooms uses it as a
    // temporary for one call.
    explicit OppositeWallSnap(CCornerTracker& tracker) : m_Tracker(tracker) {}
    bool m_IsOppositeWall(const CWall* pWall, const CLine& line) override
    {
        return m_Tracker.m_IsOppositeWall(pWall, line);
    }
    CLine m_SnapToWall(CWall* pWall, const CLine& line) override { return m_Tracker.m_SnapToWall(pWall, line); }
    void m_Run(CFloor_Edit& floor, CRoom* pRoom, CWall* pWall, const CLine& line)
    {
        floor.m_SnapCornerToOppositeWall(*this, pRoom, pWall, nullptr, line);
    }

private:
    CCornerTracker& m_Tracker;
};

} // namespace

// Carries the neighbouring wall's end onto W's line, parallel to the dragged line, then steps back
// one internal thickness against W's direction. If any step has no answer, the split point is
// returned unchanged.
CMPoint CCornerTracker::m_OffsetAlongSection(const CMPoint& ptSplit) const
{
    const auto ptEnd = NeighbourEnd(m_pWall->m_GetSection(1), true, m_nInternal);
    const auto ptOn = ptEnd ? AlongOnto(*ptEnd, ptSplit - m_ptCorner, m_pWall->m_GetLine()) : std::nullopt;
    if (!ptOn)
        return ptSplit;
    return *ptOn - CMVector(m_pWall->m_GetDirection(), m_nInternal);
}

// The mirror image for V: it looks at the first section and the neighbour's previous wall, and
// steps forward along V instead of back.
CMPoint CCornerTracker::m_OffsetAlongPrevSection(CNormalWall* pPrev, const CMPoint& ptSplit) const
{
    const auto ptEnd = NeighbourEnd(pPrev->m_GetSection(0), false, m_nInternal);
    const auto ptOn = ptEnd ? AlongOnto(*ptEnd, ptSplit - m_ptCorner, pPrev->m_GetLine()) : std::nullopt;
    if (!ptOn)
        return ptSplit;
    return *ptOn + CMVector(pPrev->m_GetDirection(), m_nInternal);
}

// Both must lie exactly on the same axis and point opposite ways: (0, 2000) matches (0, -1500) but
// not (0, 1500). The distance test is strict, so 299 passes and 300 does not.
bool CCornerTracker::m_IsOppositeWall(const CWall* pWall, const CLine& line) const
{
    const CMVector a = pWall->m_GetDirection();
    const CMVector& b = line.m_vDir;
    const bool bVertical = a.x == 0 && b.x == 0 && a.y != 0 && b.y != 0 && (a.y > 0) != (b.y > 0);
    const bool bHorizontal = a.y == 0 && b.y == 0 && a.x != 0 && b.x != 0 && (a.x > 0) != (b.x > 0);
    return (bVertical || bHorizontal) && line.m_GetDistanceTo(pWall->m_GetStart()) < kLineUpDistance;
}

// Replaces the line's present offset from pWall by one thickness along its normal: at 250 with a
// thickness of 100, the line moves 150 closer. It returns the line unchanged, with nothing
// written, when it is already there or cannot cross its neighbours.
CLine CCornerTracker::m_SnapToWall(CWall* pWall, const CLine& line)
{
    const CMVector vNormal = pWall->m_GetNormal(m_nInternal);
    const CMVector vOffset = pWall->m_GetOffsetTo(line.m_ptStart);
    CNormalWall* pNext = m_pWall->m_GetNextWall();
    // Built from the corner before it moves, so that the corner slides along the previous wall's
    // line.
    const CLine prevLine(m_ptPrevFar, m_ptCorner);
    if (vNormal == vOffset || pNext == nullptr)
        return line;
    const CLine moved = line + vNormal - vOffset;
    if (moved.m_IsParallel(pNext->m_GetLine()) || moved.m_IsParallel(prevLine))
        return line;
    // The next wall's start changes in the room at once, while the corner stays in m_ptCorner
    // until m_Commit writes it. The vectors are refreshed below for that reason.
    pNext->m_SetStart(moved.m_Intersection(pNext->m_GetLine()));
    m_ptWallFar = pNext->m_GetStart();
    m_ptCorner = moved.m_Intersection(prevLine);
    m_pWall->m_GetRoom()->m_UpdateWallVectors();
    return moved;
}

// Handles W's line first, then V's. Lines that are not on an axis are left alone, and without a
// floor editor nothing is lined up.
void CCornerTracker::m_LineUpWithRooms(CZORData* /*pData*/)
{
    CRoom* pRoom = m_pWall->m_GetRoom();
    CFloor* pFloor = pRoom->m_GetFloor();
    CFloor_Edit* pEdit = pFloor != nullptr ? pFloor->m_GetFloorEdit() : nullptr;
    if (pEdit == nullptr)
        return;
    const CLine l2(m_ptCorner, m_ptWallFar - m_ptCorner);
    if (!l2.m_vDir.m_IsZero() && l2.m_vDir.m_IsAxisAligned())
        OppositeWallSnap(*this).m_Run(*pEdit, pRoom, m_pWall, l2);
    // Built only now, because the first pass may have moved m_ptCorner through m_SnapToWall.
    const CLine l1(m_ptPrevFar, m_ptCorner - m_ptPrevFar);
    if (l1.m_vDir.m_IsZero() || !l1.m_vDir.m_IsAxisAligned())
        return;
    const auto [moved, bMoved] = pEdit->m_SnapLineToOppositeWall(l1, pRoom, m_pWall, kLineUpDistance);
    const CLine l2Now(m_ptCorner, m_ptWallFar - m_ptCorner);
    if (!bMoved || l2Now.m_vDir.m_IsZero() || moved.m_IsParallel(l2Now))
        return;
    m_ptPrevFar = m_pWall->m_GetPrevWall()->m_GetStart();
    // The corner slides along W's line, so lining up V does not turn W.
    m_ptCorner = moved.m_Intersection(l2Now);
}

void CCornerTracker::m_SquareCorner(CZORData* /*pData*/)
{
    CLine l1(m_ptPrevFar, m_ptCorner);
    CLine l2(m_ptCorner, m_ptWallFar);
    // When one wall is exact and the other nearly diagonal, the second is turned to 45 degrees
    // about its far end and the corner slides along the first. With V from (0, 0) to (1000, 0) and
    // W's far end at (2000, 980), the corner goes to (1020, 0) and W becomes (980, 980).
    if (IsAxisOrDiagonal(l1.m_vDir) && IsNearDiagonal(l2.m_vDir) && !IsAxisOrDiagonal(l2.m_vDir)) {
        m_ptCorner = CLine(m_ptWallFar, Diagonal(l2.m_vDir)).m_Intersection(l1);
    } else if (IsAxisOrDiagonal(l2.m_vDir) && IsNearDiagonal(l1.m_vDir) && !IsAxisOrDiagonal(l1.m_vDir)) {
        m_ptCorner = CLine(m_ptPrevFar, Diagonal(l1.m_vDir)).m_Intersection(l2);
    }
    // Rebuilt because the corner may have moved above.
    l1 = CLine(m_ptPrevFar, m_ptCorner);
    l2 = CLine(m_ptCorner, m_ptWallFar);
    // W is turned about its far end: with V running up x = 0 and W going from (0, 0) to (1000,
    // 40), the corner moves to (0, 40).
    if (IsNearAxis(l2.m_vDir)) {
        l2 = CLine(m_ptWallFar, Axis(l2.m_vDir));
        m_ptCorner = l2.m_Intersection(l1);
        l1 = CLine(m_ptPrevFar, m_ptCorner);
    }
    // V comes second and its corner slides along l2, so a W just squared stays on its axis.
    if (IsNearAxis(l1.m_vDir)) {
        l1 = CLine(m_ptPrevFar, Axis(l1.m_vDir));
        m_ptCorner = l1.m_Intersection(l2);
    }
}
