// CRoom, part: building and reshaping the chain of walls, extra walls, the
// passes that run one wall operation over every wall, and the wall queries.

#include "model/Room.h"

#include "model/NamedArea.h"

#include "geometry/Curves.h"
#include "geometry/MPolygon.h"
#include "geometry/PlanTurn.h"
#include "items/RoomItem.h"
#include "model/ChainWalls.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NormalWall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A wall made for the room by the factory handed in, else by a new one from
// the plan root; null when none is made.
template <class TWall>
std::unique_ptr<TWall> MakeWall(CRoom* pRoom, Factory* pGiven, TWall* (Factory::*pMake)(CRoom*))
{
    std::unique_ptr<Factory> pOwned;
    Factory* pFactory = pGiven;
    if (pFactory == nullptr && pRoom->m_GetData() != nullptr) {
        pOwned = pRoom->m_GetData()->m_CreateFactory();
        pFactory = pOwned.get();
    }
    if (pFactory == nullptr)
        return nullptr;
    return std::unique_ptr<TWall>((pFactory->*pMake)(pRoom));
}

// An extra wall mirrored about the y axis (bY false) or the x axis, then
// turned round so that its thickness stays on the same side of its line.
void MirrorExtraWall(CExtraWall& wall, bool bY)
{
    CMPoint ptEnd = wall.m_GetEnd();
    ptEnd.m_Mirror(bY);
    if (bY)
        wall.m_MirrorY();
    else
        wall.m_MirrorX();
    wall.m_SetEnd(ptEnd);
    wall.m_UpdateDirectionFromEnd();
    wall.m_Reverse();
    wall.m_DropDisplayList();
}

// A handle's turn seen in the mirror runs the other way (a zero turn stays
// a plain zero).
CHandleTransform Mirrored(const CHandleTransform& transform)
{
    return CHandleTransform(transform.m_dAngle == 0.0 ? 0.0 : -transform.m_dAngle, transform.m_dScale);
}

// A mirror turns every extra wall round, so the walls an item puts up (a
// bay's or a bow's sides, in order from one end of the window to the other)
// would then follow one another backwards, each ending where the one before
// it starts. Taking each item's walls in the opposite order keeps them a
// chain in the room's direction, as the item's outline and the floor it
// adds to the room are read from them.
void ReverseEachItemsWalls(std::vector<std::unique_ptr<CWall>>& walls)
{
    std::vector<std::pair<const CRoomItem*, std::vector<size_t>>> runs;
    for (size_t i = 0; i < walls.size(); ++i) {
        const CExtraWall* pExtra = walls[i]->m_GetExtraWall();
        const CRoomItem* pItem = pExtra != nullptr ? pExtra->m_GetAnchor() : nullptr;
        if (pItem == nullptr)
            continue;
        auto it = std::find_if(runs.begin(), runs.end(), [pItem](const auto& run) { return run.first == pItem; });
        if (it == runs.end())
            it = runs.insert(runs.end(), {pItem, {}});
        it->second.push_back(i);
    }
    for (const auto& [pItem, indices] : runs)
        for (size_t a = 0, b = indices.size(); a + 1 < b; ++a, --b)
            std::swap(walls[indices[a]], walls[indices[b - 1]]);
}

struct KeptCurve {
    CNormalWall* pWall;
    CHandleTransform start;
    CHandleTransform end;
    bool bOwner;
};

void MirrorRoom(CRoom& room, bool bY)
{
    // A curve turns over with its wall: after the mirror its start handle is
    // the old end handle, each turned the other way.
    std::vector<KeptCurve> curves;
    for (CNormalWall* pWall : room.m_GetChainWalls())
        if (pWall->m_IsCurved())
            curves.push_back({pWall, pWall->m_GetStartHandle(), pWall->m_GetEndHandle(), pWall->m_GetCurveOwnerFlag()});
    room.m_DeleteCurves();
    room.m_ReverseWalls();
    for (CNormalWall* pWall : room.m_GetChainWalls()) {
        if (bY)
            pWall->m_MirrorY();
        else
            pWall->m_MirrorX();
    }
    for (const auto& pWall : room.m_GetExtraWalls()) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            MirrorExtraWall(*pExtra, bY);
    }
    // Every wall now runs the other way, so an item keeps its place by
    // measuring its position from the other end; items on extra walls are
    // treated like those on chain walls, as their walls were turned round
    // the same way.
    for (const auto& pItem : room.m_GetItems()) {
        pItem->m_Flip(bY);
        if (const CWall* pWall = pItem->m_GetWall())
            pItem->m_SetWallPos(pWall->m_GetLength() - pItem->m_GetWallPos());
    }
    for (int i = 0; i < room.m_GetNamedAreaCount(); ++i)
        room.m_GetNamedArea(i)->m_Transform(CPlanTurn::m_Mirror(bY));
    for (const KeptCurve& curve : curves) {
        curve.pWall->m_SetCurve(Mirrored(curve.end), Mirrored(curve.start), curve.pWall->m_GetInternalThickness(),
                                curve.pWall->m_GetExternalThickness());
        if (curve.bOwner && curve.pWall->m_GetCurves() != nullptr)
            curve.pWall->m_GetCurves()->m_SetOwnerFlag(true);
    }
}

} // namespace

// ---- building and reshaping the chain ----

CNormalWall* CRoom::m_AppendWall(Factory* pFactory)
{
    std::unique_ptr<CNormalWall> pWall = MakeWall(this, pFactory, &Factory::m_CreateNormalWall);
    if (!pWall)
        return nullptr;
    CNormalWall* pNew = pWall.get();
    CNormalWall* pFirst = m_Walls.empty() ? pNew : m_Walls.front()->m_GetNormalWall();
    if (!m_Walls.empty()) {
        CNormalWall* pLast = m_Walls.back()->m_GetNormalWall();
        pNew->m_SetPrevWall(pLast);
        pLast->m_SetNextWall(pNew);
    }
    m_Walls.push_back(std::move(pWall));
    pFirst->m_SetPrevWall(pNew);
    pNew->m_SetNextWall(pFirst);
    return pNew;
}

CNormalWall* CRoom::m_InsertWallAfter(CWall* pWall, Factory* pFactory)
{
    auto it = std::find_if(m_Walls.begin(), m_Walls.end(), [pWall](const auto& p) { return p.get() == pWall; });
    if (pWall == nullptr || it == m_Walls.end() || pWall->m_GetNormalWall() == nullptr)
        return nullptr;
    std::unique_ptr<CNormalWall> pNewWall = MakeWall(this, pFactory, &Factory::m_CreateNormalWall);
    if (!pNewWall)
        return nullptr;
    CNormalWall* pNew = pNewWall.get();
    CNormalWall* pAfter = pWall->m_GetNormalWall();
    m_Walls.insert(it + 1, std::move(pNewWall));
    pNew->m_InsertBetween(pAfter, pAfter->m_GetNextWall());
    return pNew;
}

void CRoom::m_RemoveAllWalls(CZORData* pData, CZORMapping* pMapping)
{
    while (!m_Walls.empty()) {
        const size_t nBefore = m_Walls.size();
        m_RemoveWall(pData, m_Walls.back().get(), pMapping);
        if (m_Walls.size() >= nBefore)
            break;
    }
    m_pCurrentWall = nullptr;
}

void CRoom::m_ReverseWalls()
{
    const size_t n = m_Walls.size();
    if (n == 0)
        return;
    m_UpdateWallVectors();
    std::vector<CMPoint> starts;
    starts.reserve(n);
    for (const auto& pWall : m_Walls)
        starts.push_back(pWall->m_GetStart());
    for (const auto& pWall : m_Walls)
        pWall->m_Reverse();
    // A chain wall ends where its next wall starts, and by the time the last
    // wall turned round the first had already moved its start: every wall
    // is given the start of its old next wall here.
    for (size_t i = 0; i < n; ++i)
        m_Walls[i]->m_SetStart(starts[(i + 1) % n]);
    std::reverse(m_Walls.begin(), m_Walls.end());
    m_UpdateWallVectors();
}

void CRoom::m_DeleteCurves()
{
    for (CNormalWall* pWall : m_GetChainWalls()) {
        if (pWall->m_IsCurved())
            pWall->m_DeleteCurve();
    }
}

void CRoom::m_MirrorX()
{
    MirrorRoom(*this, false);
    ReverseEachItemsWalls(m_ExtraWalls);
}

void CRoom::m_MirrorY()
{
    MirrorRoom(*this, true);
    ReverseEachItemsWalls(m_ExtraWalls);
}

CExtraWall* CRoom::m_AddExtraWall(Factory* pFactory)
{
    std::unique_ptr<CExtraWall> pWall = MakeWall(this, pFactory, &Factory::m_CreateExtraWall);
    if (!pWall)
        return nullptr;
    return m_AppendExtraWall(std::move(pWall));
}

// ---- one operation over every wall ----

void CRoom::m_CalcCorners(int nInternal, int nExternal)
{
    ForEachChainWall(*this, [&](CNormalWall* pWall) { pWall->m_CalcOuterCorner(nInternal, nExternal); });
}

void CRoom::m_MergeWallSections()
{
    for (CNormalWall* pWall : m_GetChainWalls())
        pWall->m_MergeEqualSections();
}

void CRoom::m_ForgetWallInSections(const CWall* pWall)
{
    for (CNormalWall* pOther : m_GetChainWalls()) {
        if (pOther != pWall)
            pOther->m_ForgetWallInSections(pWall);
    }
}

void CRoom::m_SetBalcony(int32_t nFlag)
{
    for (CNormalWall* pWall : m_GetChainWalls())
        pWall->m_SetBalconyAll(nFlag);
}

void CRoom::m_AddToPerimeter(CPerimeter* pPerimeter)
{
    for (CNormalWall* pWall : m_GetChainWalls())
        pWall->m_AddToPerimeter(pPerimeter);
}

void CRoom::m_CopyThicknessFromOpposite()
{
    for (CNormalWall* pWall : m_GetChainWalls())
        pWall->m_CopyThicknessFromOpposite();
}

void CRoom::m_UpdateOutOfScale()
{
    for (CNormalWall* pWall : m_GetChainWalls())
        pWall->m_UpdateNeighboursOutOfScale();
}

void CRoom::m_UpdateExtraWallDirections()
{
    for (const auto& pWall : m_ExtraWalls) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_UpdateDirectionFromEnd();
    }
}

void CRoom::m_RefreshCurvedWalls()
{
    CZORData* pData = m_GetData();
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : m_GetInternalWallThickness();
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : m_GetExternalWallThickness();
    for (CNormalWall* pWall : m_GetChainWalls()) {
        if (!pWall->m_HasCurves())
            continue;
        pWall->m_RefreshCurve();
        pWall->m_UpdateCurveOutline(pWall->m_GetThicknessAt(0, nInternal, nExternal));
        pWall->m_RefreshPartnerCurve(nInternal, nExternal);
    }
}

void CRoom::m_CollectWalls(std::vector<CWall*>& walls) const
{
    for (const auto& pWall : m_Walls)
        walls.push_back(pWall.get());
}

// ---- wall queries ----

CWall* CRoom::m_GetWallById(int32_t nId) const
{
    for (const auto& pWall : m_Walls) {
        if (pWall->m_GetId() == nId)
            return pWall.get();
    }
    return nullptr;
}

std::vector<CMPoint> CRoom::m_GetWallStarts() const
{
    std::vector<CMPoint> starts;
    starts.reserve(m_Walls.size());
    for (const auto& pWall : m_Walls)
        starts.push_back(pWall->m_GetStart());
    return starts;
}

std::vector<CMPolygon> CRoom::m_GetWallOutlines() const
{
    std::vector<CMPolygon> outlines(m_Walls.size());
    for (size_t i = 0; i < m_Walls.size(); ++i)
        m_Walls[i]->m_GetOutline(outlines[i]);
    return outlines;
}

CMRect CRoom::m_GetCornerRect() const
{
    CMRect rc;
    if (m_Walls.empty())
        return rc;
    rc.m_SetRect(m_Walls.front()->m_GetStart(), m_Walls.front()->m_GetStart());
    for (const auto& pWall : m_Walls)
        rc.m_ExtendTo(pWall->m_GetStart());
    return rc;
}

bool CRoom::m_IsNear(const CMRect& rc)
{
    CMRect rcNear = m_GetBounds();
    rcNear.m_InflateRect(1000, 1000);
    rcNear.m_NormalizeRect();
    CMRect rcOther = rc;
    rcOther.m_NormalizeRect();
    // An intersection of rectangles that do not meet comes out inverted, so
    // the overlap is tested on the edges themselves.
    return rcNear.left <= rcOther.right && rcOther.left <= rcNear.right && rcNear.top <= rcOther.bottom
        && rcOther.top <= rcNear.bottom;
}

int CRoom::m_CountWallStartsAtX(int x) const
{
    return static_cast<int>(std::count_if(m_Walls.begin(), m_Walls.end(),
                                          [x](const auto& pWall) { return pWall->m_GetStart().x == x; }));
}

int CRoom::m_CountWallStartsAtY(int y) const
{
    return static_cast<int>(std::count_if(m_Walls.begin(), m_Walls.end(),
                                          [y](const auto& pWall) { return pWall->m_GetStart().y == y; }));
}

int CRoom::m_CountSizeEnteredWalls() const
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    return static_cast<int>(
        std::count_if(walls.begin(), walls.end(), [](const CNormalWall* p) { return p->m_IsSizeEntered(); }));
}

int CRoom::m_CountTypedOnlyWalls() const
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    return static_cast<int>(std::count_if(walls.begin(), walls.end(), [](const CNormalWall* p) {
        return !p->m_IsSizeEntered() && p->m_GetEnteredLength() > 0;
    }));
}

bool CRoom::m_AllLengthsEntered() const
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    return std::none_of(walls.begin(), walls.end(),
                        [](const CNormalWall* p) { return p->m_GetEnteredLength() == 0; });
}

int CRoom::m_GetCornerCutLength(const CWall* pWall) const
{
    if (pWall == nullptr)
        return 0;
    const CNormalWall* pNormal = pWall->m_GetNormalWall();
    const CNormalWall* pNext = pNormal != nullptr ? pNormal->m_GetNextWall() : nullptr;
    const int nLength = pWall->m_GetLength();
    if (pNext == nullptr)
        return nLength / 3;
    return std::min(nLength, pNext->m_GetLength()) / 3;
}
