// Splitting a chain wall in two at a point along it.

#include "model/Wall.h"

#include "geometry/Curves.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"

#include <cmath>
#include <limits>

namespace {

// Neither part may be shorter than this.
constexpr int kMinimumPart = 250;

CLine PrevLine(const CNormalWall& wall)
{
    const CNormalWall* pPrev = wall.m_GetPrevWall();
    return pPrev != nullptr ? pPrev->m_GetLine() : wall.m_GetLine();
}

CLine NextLine(const CNormalWall& wall)
{
    const CNormalWall* pNext = wall.m_GetNextWall();
    return pNext != nullptr ? pNext->m_GetLine() : wall.m_GetLine();
}

CMPoint Between(const CMPoint& a, const CMPoint& b, double t)
{
    return CMPoint(static_cast<int32_t>(std::lround(a.x + (b.x - a.x) * t)),
                   static_cast<int32_t>(std::lround(a.y + (b.y - a.y) * t)));
}

// The handles a curved wall's curve has now.
std::pair<CMVector, CMVector> HandlesOf(const CNormalWall* pWall)
{
    if (pWall == nullptr || pWall->m_GetCurve() == nullptr)
        return {};
    return pWall->m_GetCurve()->m_GetHandles(pWall->m_GetLine(), PrevLine(*pWall), NextLine(*pWall));
}

// A piece of a split curve keeps its part of the old curve: its handles
// are stored as the turn and stretch of the handles its own corners give.
void SetPieceCurve(CNormalWall& piece, const CMVector& vStart, const CMVector& vEnd, int nInternal, int nExternal)
{
    const auto base = CWallCurve::m_CalcHandles(piece.m_GetLine(), PrevLine(piece), NextLine(piece));
    CHandleTransform start;
    CHandleTransform end;
    start.m_FromVectors(vStart, base.first);
    end.m_FromVectors(vEnd, base.second);
    piece.m_SetCurve(start, end, nInternal, nExternal);
}

} // namespace

CNormalWall* CWall::m_SplitAt(CZORMapping* pMapping, CZORData* pData, const CMPoint& pt, bool bExtensionView)
{
    CNormalWall* pWall = m_GetNormalWall();
    CRoom* pRoom = m_GetRoom();
    if (pWall == nullptr || pRoom == nullptr || pData == nullptr)
        return nullptr;
    const int nOffset = m_GetProjectedOffset(pt);
    if (nOffset < kMinimumPart || nOffset > m_GetLength() - kMinimumPart)
        return nullptr;
    // On a curve the point at the offset lies on the curve, at the same
    // share of it as the offset is of the chord.
    const CMPoint ptSplit = m_GetPointAt(nOffset);
    CQuad curve;
    const bool bCurved = pWall->m_IsCurved() && pWall->m_GetCurve() != nullptr;
    if (bCurved)
        curve = pWall->m_GetCurve()->m_GetBezier(m_GetLine(), PrevLine(*pWall), NextLine(*pWall));
    const double t = static_cast<double>(nOffset) / m_GetLength();
    // Curved neighbours take their handles from this wall's line, which
    // turns: they keep the handles they have.
    CNormalWall* pPrev = pWall->m_GetPrevWall();
    CNormalWall* pNext = pWall->m_GetNextWall();
    const auto prevHandles = HandlesOf(pPrev);
    const auto nextHandles = HandlesOf(pNext);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    CNormalWall* pNew = pRoom->m_InsertWallAfter(this, pFactory.get());
    if (pNew == nullptr)
        return nullptr;
    // The typed length was the whole wall's.
    pWall->m_SetEnteredLengthValue(0);
    pNew->m_SetStart(ptSplit);
    pNew->m_TakeItemsFrom(*this, nOffset, std::numeric_limits<int>::max());
    pRoom->m_UpdateWallVectors();
    if (bCurved) {
        // The two halves of the curve, cut where the split point lies on it.
        const CMPoint a = Between(curve.m_pt[0], curve.m_pt[1], t);
        const CMPoint b = Between(curve.m_pt[1], curve.m_pt[2], t);
        const CMPoint c = Between(curve.m_pt[2], curve.m_pt[3], t);
        const CMPoint ab = Between(a, b, t);
        const CMPoint bc = Between(b, c, t);
        const int nInternal = pData->m_GetInternalWallThickness();
        const int nExternal = pData->m_GetExternalWallThickness();
        SetPieceCurve(*pWall, a - curve.m_pt[0], ab - ptSplit, nInternal, nExternal);
        SetPieceCurve(*pNew, bc - ptSplit, c - curve.m_pt[3], nInternal, nExternal);
        if (pPrev != nullptr && pPrev != pWall && pPrev->m_IsCurved())
            SetPieceCurve(*pPrev, prevHandles.first, prevHandles.second, nInternal, nExternal);
        if (pNext != nullptr && pNext != pWall && pNext != pPrev && pNext->m_IsCurved())
            SetPieceCurve(*pNext, nextHandles.first, nextHandles.second, nInternal, nExternal);
    }
    pRoom->m_Recalculate(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
        pFloor->m_RecalculateRooms(pCalculator.get(), pMapping, bExtensionView);
    }
    pRoom->m_RebuildWallIndexListAndLabels(pMapping);
    pData->m_RefreshCurrentRoom();
    pData->m_UpdateInterface();
    return pNew;
}
