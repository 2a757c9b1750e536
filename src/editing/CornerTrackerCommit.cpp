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
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kDiagonalTolerance = 0.043633231299858;
constexpr double kAxisTolerance = 0.087266462599716;
constexpr double kAxisToleranceHigh = 1.483529864195181;
// Items further along a wall than any plan reaches.
constexpr int kAllItems = 999999;

bool IsAxisOrDiagonal(const CMVector& v)
{
    return v.m_IsAxisAligned() || std::abs(v.x) == std::abs(v.y);
}

bool IsNearDiagonal(const CMVector& v)
{
    return !v.m_IsZero() && std::fabs(v.m_GetAngleModQuarter() - std::numbers::pi / 4) < kDiagonalTolerance;
}

bool IsNearAxis(const CMVector& v)
{
    if (v.m_IsZero() || v.m_IsAxisAligned())
        return false;
    const double a = v.m_GetAngleModQuarter();
    return a < kAxisTolerance || a > kAxisToleranceHigh;
}

CMVector Diagonal(const CMVector& v)
{
    return CMVector(v.x, (v.y < 0 ? -1 : 1) * std::abs(v.x));
}

CMVector Axis(const CMVector& v)
{
    return std::abs(v.x) < std::abs(v.y) ? CMVector(0, v.y) : CMVector(v.x, 0);
}

bool HasWall(const CRoom& room, const CNormalWall* pWall)
{
    for (const CNormalWall* p : room.m_GetChainWalls())
        if (p == pWall)
            return true;
    return false;
}

} // namespace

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
    return 0;
}

bool CCornerTracker::m_Commit(CZORData* pData, CZORMapping* pMapping, bool bExtensionView)
{
    CRoom* pRoom = m_pWall->m_GetRoom();
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    // A triangle cannot lose a wall: a corner dropped onto a far end of one
    // is refused.
    if (pRoom->m_GetWallCount() <= 3 && (m_ptCorner == m_ptPrevFar || m_ptCorner == m_ptWallFar)) {
        m_ClearRanges();
        m_pWall = nullptr;
        return false;
    }
    const bool bStraight = m_pWall->m_IsSameDirectionAs(*pPrev);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();

    // Only the run at the corner moves: the rest of W stays as a wall of
    // its own, keeping its items.
    if (m_ptWallFar != m_pWall->m_GetEnd()) {
        const int nSplit = m_pWall->m_GetLine().m_GetDistanceAlong(m_ptWallFar);
        if (CNormalWall* pNew = pRoom->m_InsertWallAfter(pPrev, pFactory.get())) {
            pNew->m_SetStart(m_pWall->m_GetStart());
            pNew->m_TakeItemsFrom(*m_pWall, 0, nSplit);
            m_pWall->m_TakeItemsFrom(*m_pWall, nSplit, kAllItems);
            m_pWall->m_SetStart(m_ptWallFar);
            if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pNew))
                pEditor->m_ClearDragRange();
            m_pWall = pNew;
            pPrev = pNew->m_GetPrevWall();
        }
    }
    if (m_ptPrevFar != pPrev->m_GetStart()) {
        if (CNormalWall* pNew = pRoom->m_InsertWallAfter(pPrev, pFactory.get()))
            pNew->m_SetStart(m_ptPrevFar);
    }
    pRoom->m_UpdateWallVectors();
    m_SquareCorner(pData);

    m_pWall->m_SetStart(m_ptCorner);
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
    pRoom->m_RemoveZeroLengthWalls(pData, pMapping);
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (CFloor* pFloor = pRoom->m_GetFloor())
        pFloor->m_RecalculateRooms(pCalculator.get(), pMapping, bExtensionView);
    if (HasWall(*pRoom, m_pWall))
        m_pWall->m_MergeCollinearNeighbours(pData, pMapping, bStraight);
    Quorin::RoomCalculatorEditor calculator;
    calculator.m_CalculateRoom(pRoom, pData, pMapping, false);
    m_pWall = nullptr;
    return true;
}

void CCornerTracker::m_SquareCorner(CZORData* /*pData*/)
{
    CLine l1(m_ptPrevFar, m_ptCorner);
    CLine l2(m_ptCorner, m_ptWallFar);
    if (IsAxisOrDiagonal(l1.m_vDir) && IsNearDiagonal(l2.m_vDir) && !IsAxisOrDiagonal(l2.m_vDir)) {
        m_ptCorner = CLine(m_ptWallFar, Diagonal(l2.m_vDir)).m_Intersection(l1);
    } else if (IsAxisOrDiagonal(l2.m_vDir) && IsNearDiagonal(l1.m_vDir) && !IsAxisOrDiagonal(l1.m_vDir)) {
        m_ptCorner = CLine(m_ptPrevFar, Diagonal(l1.m_vDir)).m_Intersection(l2);
    }
    l1 = CLine(m_ptPrevFar, m_ptCorner);
    l2 = CLine(m_ptCorner, m_ptWallFar);
    if (IsNearAxis(l2.m_vDir)) {
        l2 = CLine(m_ptWallFar, Axis(l2.m_vDir));
        m_ptCorner = l2.m_Intersection(l1);
        l1 = CLine(m_ptPrevFar, m_ptCorner);
    }
    if (IsNearAxis(l1.m_vDir)) {
        l1 = CLine(m_ptPrevFar, Axis(l1.m_vDir));
        m_ptCorner = l1.m_Intersection(l2);
    }
}
