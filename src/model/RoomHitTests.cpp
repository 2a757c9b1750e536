// CRoom, part: hit tests and wall lookups: whether a point lies in the room,
// which wall is under or nearest to a point, corners, crossings, walls by
// direction, the wall-position search over the room's walls and the
// adjoining walls.

#include "model/Room.h"

#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/SmallRecords.h"
#include "model/WallSectionsCalc.h"
#include "model/ZORData.h"

#include <cmath>

namespace {

// Searches start from this distance, which stands for none.
constexpr int32_t kNoDistance = 99999999;
// Pixels within which a point still finds a wall or a corner.
constexpr int kNearPixels = 10;

// Gives 0 without a mapping, so a pixel tolerance shrinks to nothing instead of failing; callers
// then accept only exact positions or fall back on another reach.
int ScreenToWorld(const CZORMapping* pMapping, int nPixels)
{
    return pMapping != nullptr ? pMapping->m_ScreenToWorldLength(nPixels) : 0;
}

// The room's outline: every chain wall's start, and along a curved wall its
// curve points.
CMPolygon RoomOutline(const std::vector<std::unique_ptr<CWall>>& walls)
{
    // Walls must come in chain order. Wall ends are not added, because the next wall's start is
    // taken as the same corner, and the curve points have to land between the two starts.
    CMPolygon outline;
    for (const auto& pWall : walls) {
        outline.m_AddPoint(pWall->m_GetStart());
        const CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal != nullptr && pNormal->m_HasCurves()) {
            for (int i = 0; i < CCurves::kCurvePoints; ++i)
                outline.m_AddPoint(pNormal->m_GetCurvePoint(i));
        }
    }
    return outline;
}

// The wall among those given whose hit area holds the point nearest to its
// line, below the limit; the first of equally near walls wins.
CWall* NearestHit(const std::vector<std::unique_ptr<CWall>>& walls, const CMPoint& pt, int32_t& nLimit)
{
    CWall* pBest = nullptr;
    for (const auto& pWall : walls) {
        const int d = pWall->m_HitTestOffset(pt);
        // A negative offset means the hit area misses the point. The limit goes back to the caller
        // lowered to the winner's distance, so a second call over another list finds only strictly
        // nearer walls.
        if (d >= 0 && d < nLimit) {
            pBest = pWall.get();
            nLimit = d;
        }
    }
    return pBest;
}

// Each accepted wall lowers the limit handed to m_MeasureWallDistance, which refuses distances
// equal to it, so the first of equally near walls wins. With distances 50, 30, 30 the second wall
// is returned. When no wall qualifies, the pair holds null and the limit as it was passed in, not
// -1.
std::pair<CWall*, int32_t> NearestByMeasure(const std::vector<std::unique_ptr<CWall>>& walls,
                                            const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                            const CWall* pExcluded, int nShift, int32_t nLimit)
{
    CWall* pBest = nullptr;
    for (const auto& pWall : walls) {
        if (pWall.get() == pExcluded)
            continue;
        const int32_t d = CRoom::m_MeasureWallDistance(*pWall, pMapping, pt, nLimit, nMode, nShift);
        if (d >= 0) {
            pBest = pWall.get();
            nLimit = d;
        }
    }
    return {pBest, nLimit};
}

// The section of the chain wall at the point's projected offset when the
// wall's band holds the point.
const CWallSection* SectionUnder(const CWall& wall, const CMPoint& pt)
{
    const CNormalWall* pNormal = wall.m_GetNormalWall();
    // Null covers both a wall without a normal wall and a point outside the band, so callers must
    // test the result before asking about adjoining walls.
    if (pNormal == nullptr || !pNormal->m_HitTestBand(pt))
        return nullptr;
    return pNormal->m_GetSectionAt(pNormal->m_GetProjectedOffset(pt));
}

// The walls whose line lies nearer than the distance to the point.
std::vector<CWall*> WallsNear(const std::vector<CWall*>& walls, const CMPoint& pt, int nDistance)
{
    std::vector<CWall*> near;
    for (CWall* pWall : walls) {
        // Null entries are dropped here, and a wall exactly at the distance is left out.
        if (pWall != nullptr && pWall->m_GetLine().m_GetDistanceTo(pt) < nDistance)
            near.push_back(pWall);
    }
    return near;
}

} // namespace

// Returns the distance from the point to the wall, or -1 when the wall does not qualify: too far,
// or the point's projection falls off the wall. Mode 0 wants the projection within 0..length, mode
// 1 lets it overrun either end by ten pixels, and other modes never match. With length 3000,
// projection -40 and ten pixels worth 50 units, mode 0 gives -1 and mode 1 gives the distance.
int32_t CRoom::m_MeasureWallDistance(const CWall& wall, const CZORMapping* pMapping, CMPoint pt, int32_t nLimit,
                                     int nMode, int nShift)
{
    // The point is a copy, so the shift along this wall's own normal does not carry over to the
    // next wall measured.
    if (nShift != 0)
        pt = pt + wall.m_GetNormal(nShift);
    const int32_t d = wall.m_GetDistanceTo(pt);
    if (d < 0 || d >= nLimit)
        return -1;
    const int t = wall.m_GetProjectedOffset(pt);
    // Held as long long so that adding the margin below cannot overflow an int.
    const long long nLength = wall.m_GetLength();
    if (nMode == 0)
        return (t < 0 || t > nLength) ? -1 : d;
    if (nMode == 1) {
        // Without a mapping the margin is 0 and mode 1 behaves like mode 0.
        const int m = ScreenToWorld(pMapping, kNearPixels);
        return (t < -m || t > nLength + m) ? -1 : d;
    }
    return -1;
}

// ---- points in the room ----

bool CRoom::m_HitTest(CZORMapping* pMapping, const CMPoint& pt)
{
    if (m_GetBounds().m_PtInRect(pt)) {
        // A regular room of four straight walls is taken to fill its bounds, so no outline is
        // built for it. Setting either flag late would make points outside the real shape count as
        // inside.
        if (m_bIrregular == 0 && m_bHasCurvedWall == 0 && m_Walls.size() == 4)
            return true;
        if (RoomOutline(m_Walls).m_PtInPolygon(pt, false))
            return true;
    }
    // The title takes taps for its room even where it sticks out of the walls.
    const CNamedArea* pArea = m_GetFirstNamedArea();
    return pArea != nullptr && pArea->m_TitleHitTest(pMapping, pt);
}

// Stricter than m_HitTest: the title does not count, and the outline is tested for four-walled
// rooms too.
bool CRoom::m_ContainsPoint(const CMPoint& pt)
{
    return m_GetBounds().m_PtInRect(pt) && RoomOutline(m_Walls).m_PtInPolygon(pt, false);
}

bool CRoom::m_IsOnSharedWall(const CMPoint& pt) const
{
    // Points outside the stored extent are refused before any wall is asked, so m_rcExtent has to
    // be current for this answer to hold.
    if (!m_rcExtent.m_PtInRect(pt))
        return false;
    for (const auto& pWall : m_Walls) {
        const CWallSection* pSection = SectionUnder(*pWall, pt);
        const int t = pWall->m_GetProjectedOffset(pt);
        // The section must have an adjoining wall and the projection must lie between the wall's
        // ends, both included. One matching wall is enough.
        if (pSection != nullptr && !pSection->m_HasNoAdjoiningWall() && t >= 0 && t <= pWall->m_GetLength())
            return true;
    }
    return false;
}

// True as soon as one wall has a section without an adjoining wall under the point. Unlike
// m_IsOnSharedWall, it checks neither the extent nor the projection against the wall's length.
bool CRoom::m_IsOnOutsideWall(const CMPoint& pt) const
{
    for (const auto& pWall : m_Walls) {
        const CWallSection* pSection = SectionUnder(*pWall, pt);
        if (pSection != nullptr && pSection->m_HasNoAdjoiningWall())
            return true;
    }
    return false;
}

// ---- walls under a point ----

CWall* CRoom::m_FindWallAtWithin(const CMPoint& pt, bool bWithExtra, int nLimit) const
{
    // One running limit serves both searches. If a chain wall is hit at 12, an extra wall at 12
    // loses and one at 11 replaces it. Resetting it in between would let a farther extra wall win.
    int32_t nBest = nLimit;
    CWall* pBest = NearestHit(m_Walls, pt, nBest);
    if (bWithExtra) {
        if (CWall* pExtra = NearestHit(m_ExtraWalls, pt, nBest))
            pBest = pExtra;
    }
    return pBest;
}

CWall* CRoom::m_FindWallAt(const CMPoint& pt) const
{
    return m_FindWallAtWithin(pt, true, kNoDistance);
}

CWall* CRoom::m_FindWallAtPreferring(const CMPoint& pt, bool bWithExtra, int nLimit, CWall* pPreferred) const
{
    // The preferred wall wins on being hit at all: a nearer wall does not displace it and nLimit
    // is not applied to it. It has to be a chain wall; otherwise the ordinary search decides.
    if (pPreferred != nullptr && pPreferred->m_IsChainWall() == 1 && pPreferred->m_HitTestOffset(pt) >= 0)
        return pPreferred;
    return m_FindWallAtWithin(pt, bWithExtra, nLimit);
}

std::vector<CWall*> CRoom::m_GetWallsHit(const CZORMapping* pMapping, const CMPoint& pt) const
{
    std::vector<CWall*> walls;
    for (const auto& pWall : m_Walls) {
        if (pWall->m_HitTest(pMapping, pt, -1))
            walls.push_back(pWall.get());
    }
    return walls;
}

std::vector<CWall*> CRoom::m_GetWallsInSquaredBand(const CMPoint& pt) const
{
    std::vector<CWall*> walls;
    for (const auto& pWall : m_Walls) {
        const CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal != nullptr && pNormal->m_HitTestSquaredBand(pt))
            walls.push_back(pWall.get());
    }
    return walls;
}

// ---- nearest walls ----

std::pair<CWall*, int32_t> CRoom::m_FindNearestChainWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                         const CWall* pExcluded, int nShift, int32_t nLimit) const
{
    // When nothing qualifies the distance returned is nLimit itself. m_FindNearestWall and
    // m_FindNearestChainWallWithin rely on this to recognise kNoDistance.
    return NearestByMeasure(m_Walls, pMapping, pt, nMode, pExcluded, nShift, nLimit);
}

std::pair<CWall*, int32_t> CRoom::m_FindNearestExtraWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                         const CWall* pExcluded, int nShift, int32_t nLimit) const
{
    return NearestByMeasure(m_ExtraWalls, pMapping, pt, nMode, pExcluded, nShift, nLimit);
}

std::pair<CWall*, int32_t> CRoom::m_FindNearestWall(const CZORMapping* pMapping, const CMPoint& pt, int nMode,
                                                    const CWall* pExcluded, int nShift, int nMax) const
{
    const auto chain = m_FindNearestChainWall(pMapping, pt, nMode, pExcluded, nShift, kNoDistance);
    // An extra wall must be strictly nearer than the chain wall.
    const auto extra = m_FindNearestExtraWall(pMapping, pt, nMode, pExcluded, nShift, chain.second);
    CWall* pWall = extra.first != nullptr ? extra.first : chain.first;
    int32_t nDistance = extra.first != nullptr ? extra.second : chain.second;
    if (nDistance == kNoDistance)
        nDistance = -1;
    // Beyond nMax the wall is withheld but its distance is still reported: a nearest wall at 80
    // with nMax 50 gives null and 80. Only a distance of -1 means that no wall qualified.
    return {nMax < nDistance ? nullptr : pWall, nDistance};
}

std::pair<CWall*, int32_t> CRoom::m_FindNearestChainWallWithin(const CZORMapping* pMapping, const CMPoint& pt,
                                                               int nMode, const CWall* pExcluded, int nShift,
                                                               int nMax) const
{
    const auto chain = m_FindNearestChainWall(pMapping, pt, nMode, pExcluded, nShift, kNoDistance);
    const int32_t nDistance = chain.second == kNoDistance ? -1 : chain.second;
    // Same result rules as m_FindNearestWall, but extra walls take no part.
    return {nMax < nDistance ? nullptr : chain.first, nDistance};
}

// Compares in doubles and cuts the fraction only on return, so 10.9 comes back as 10 while close
// corners are still told apart. A room without walls gives -1 and a null wall.
int32_t CRoom::m_FindNearestWallStart(const CMPoint& pt, CWall*& pWall) const
{
    pWall = nullptr;
    double dBest = 0.0;
    for (const auto& pChain : m_Walls) {
        const double d = pt.m_DistanceTo(pChain->m_GetStart());
        if (pWall == nullptr || d < dBest) {
            pWall = pChain.get();
            dBest = d;
        }
    }
    return pWall != nullptr ? static_cast<int32_t>(dBest) : -1;
}

// A corner is named by the wall that starts there. The room's own corners are tried first, then
// those of the room the floor finds under the point.
CWall* CRoom::m_FindCornerAt(CZORMapping* pMapping, const CMPoint& pt)
{
    const CZORData* pData = m_GetData();
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : m_GetExternalWallThickness();
    // The reach is the larger of ten pixels and the external wall thickness. If ten pixels are 150
    // units and the wall is 300 thick, corners up to 300 away count, even when zoomed in.
    const int nMax = std::max(ScreenToWorld(pMapping, kNearPixels), nExternal);
    CWall* pWall = nullptr;
    const int32_t d = m_FindNearestWallStart(pt, pWall);
    // Inside this room the nearest corner is returned however far away it is; the reach matters
    // only for points outside.
    if (pWall != nullptr && (d <= nMax || m_HitTest(pMapping, pt)))
        return pWall;
    CRoom* pUnder = m_pFloor != nullptr ? m_pFloor->m_GetRoomAt(pMapping, pt) : nullptr;
    if (pUnder != nullptr) {
        CWall* pOther = nullptr;
        const int32_t nOther = pUnder->m_FindNearestWallStart(pt, pOther);
        // For the other room the reach applies even when the point lies inside it.
        if (pOther != nullptr && nOther <= nMax)
            return pOther;
    }
    return nullptr;
}

// Tries ever looser matches and stops at the first: a direct hit on a chain wall, the wall found
// last, a close chain wall with the point in the room, the walls of the room under the point, then
// the whole floor within nLimit. The order matters, since a direct hit must be able to take over
// from the remembered wall.
CWall* CRoom::m_FindWallSticky(CZORMapping* pMapping, const CMPoint& pt, int nShift, int nLimit)
{
    const int nNear = ScreenToWorld(pMapping, kNearPixels);
    // Kept as a lambda so that every early return still passes through the update of m_nLastWallId
    // below.
    const auto find = [&]() -> CWall* {
        int32_t nBest = kNoDistance;
        if (CWall* pHit = NearestHit(m_Walls, pt, nBest))
            return pHit;
        // The wall found last keeps the pointer while it stays close.
        if (m_nLastWallId >= 0) {
            if (CWall* pLast = m_GetWallById(m_nLastWallId)) {
                // nShift moves the point along the remembered wall's normal for this test only;
                // the other stages use the point as given.
                const int d = pLast->m_GetDistanceTo(pt + pLast->m_GetNormal(nShift));
                // Closeness is judged in screen pixels, so the hold on the wall covers less of the
                // plan when zoomed in. Without a mapping the remembered wall is never kept.
                if (d >= 0 && pMapping != nullptr && pMapping->m_WorldToScreenLength(d) < kNearPixels)
                    return pLast;
            }
        }
        const auto nearest = m_FindNearestChainWall(pMapping, pt, 0, nullptr, 0, kNoDistance);
        if (nearest.first != nullptr && nearest.second <= nNear && m_HitTest(pMapping, pt))
            return nearest.first;
        if (m_pFloor == nullptr)
            return nullptr;
        if (CRoom* pUnder = m_pFloor->m_GetRoomAt(pMapping, pt)) {
            int32_t nUnder = kNoDistance;
            if (CWall* pHit = NearestHit(pUnder->m_Walls, pt, nUnder))
                return pHit;
            if (CWall* pNear = pUnder->m_FindNearestChainWallWithin(pMapping, pt, 0, nullptr, 0, nNear).first)
                return pNear;
        }
        return m_pFloor->m_FindNearestWall(pMapping, pt, 0, nLimit).first;
    };
    CWall* pWall = find();
    // Finding nothing clears the memory, so the next call starts without a remembered wall.
    m_nLastWallId = pWall != nullptr ? pWall->m_GetId() : -1;
    return pWall;
}

// ---- lines and directions ----

CWall* CRoom::m_FindWallCrossing(const CLine& line) const
{
    CMPoint pt;
    // Chain walls go before extra walls, and the first crossing in list order is returned, not the
    // one nearest to the line's start.
    for (const auto* pList : {&m_Walls, &m_ExtraWalls}) {
        for (const auto& pWall : *pList) {
            if (pWall->m_GetLine().m_IntersectSegment(line, pt, 1))
                return pWall.get();
        }
    }
    return nullptr;
}

// Only chain walls count here, so a line crossing just an extra wall gives false although
// m_FindWallCrossing would return that wall.
bool CRoom::m_IsCrossedBy(const CLine& line) const
{
    CMPoint pt;
    for (const auto& pWall : m_Walls) {
        if (pWall->m_GetLine().m_IntersectSegment(line, pt, 1))
            return true;
    }
    return false;
}

std::vector<CWall*> CRoom::m_GetWallsAtAngle(double dAngle) const
{
    std::vector<CWall*> walls;
    for (const auto& pWall : m_Walls) {
        // The angle is taken at half the length, so a curved wall is judged by its middle.
        const double a = pWall->m_GetAngleAt(pWall->m_GetLength() / 2);
        if (std::fabs(NormaliseAngle(a - dAngle)) < kGeomAngleSnap)
            walls.push_back(pWall.get());
    }
    return walls;
}

std::vector<CWall*> CRoom::m_GetOppositeWalls(const CWall* pWall, double dAngle) const
{
    std::vector<CWall*> walls;
    // Opposite means turned by half a circle. The wall itself and walls made of a single outside
    // section are left out; walls without a normal wall stay in.
    for (CWall* pOther : m_GetWallsAtAngle(NormaliseAngle(dAngle + kGeomPi))) {
        const CNormalWall* pNormal = pOther->m_GetNormalWall();
        if (pOther != pWall && (pNormal == nullptr || !pNormal->m_IsSingleOutsideSection()))
            walls.push_back(pOther);
    }
    return walls;
}

WallMatch CRoom::m_FindMatchingWall(CWall* pWall, bool bHorizontal, const CMVector& vSearch, const CLine& line,
                                    int nTolerance, int nDefaultThickness) const
{
    // A missing wall, normal wall or section all yield the default thickness, so such walls still
    // compare equal to walls of that thickness.
    const auto firstThickness = [nDefaultThickness](const CWall* p) {
        const CNormalWall* pNormal = p != nullptr ? p->m_GetNormalWall() : nullptr;
        const CWallSection* pFirst = pNormal != nullptr ? pNormal->m_GetFirstSection() : nullptr;
        return pFirst != nullptr ? pFirst->m_GetThickness(nDefaultThickness, nDefaultThickness) : nDefaultThickness;
    };
    const int32_t nThickness = firstThickness(pWall);
    for (const auto& pOther : m_Walls) {
        // Only walls whose first section is as thick as the given wall's are tried, and the first
        // that matches ends the search.
        if (pOther.get() == pWall || firstThickness(pOther.get()) != nThickness)
            continue;
        const WallMatch match =
            pOther->m_MatchWallPosition(bHorizontal, vSearch, line, nTolerance, nDefaultThickness);
        if (match.m_pWall != nullptr)
            return match;
    }
    // On failure the caller gets its own line back with a null wall, so the wall pointer must be
    // tested, not the line.
    return WallMatch{nullptr, line};
}

void CRoom::m_CollectAdjoiningWalls(std::vector<Quorin::SectionRange>& list, const CNormalWall* pWall,
                                    int nInternal, int /*nExternal*/) const
{
    if (pWall == nullptr)
        return;
    for (CNormalWall* pOther : m_GetChainWalls()) {
        if (pOther == pWall)
            continue;
        // One candidate at a time keeps the walls in the room's order.
        for (const Quorin::SectionRange& range : Quorin::CollectAdjoiningRanges(*pWall, {pOther}, nInternal)) {
            // Empty and reversed ranges are dropped: one from 400 to 400 adds nothing. Results are
            // appended, and what the list already held stays.
            if (range.m_nStart < range.m_nEnd)
                list.push_back(range);
        }
    }
}

// ---- over lists of walls ----

void CRoom::m_CollectOutsideEnds(const std::vector<CWall*>& walls, std::vector<CMPoint>& points)
{
    for (const CWall* pWall : walls) {
        if (const CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr) {
            const std::vector<CMPoint> ends = pNormal->m_GetOutsideSectionEnds();
            // Ends are appended without looking for duplicates, so a point reported by two walls
            // appears twice.
            points.insert(points.end(), ends.begin(), ends.end());
        }
    }
}

void CRoom::m_CollectOutsideEndsNear(const std::vector<CWall*>& walls, std::vector<CMPoint>& points,
                                     const CMPoint& pt, int nDistance)
{
    m_CollectOutsideEnds(WallsNear(walls, pt, nDistance), points);
}

void CRoom::m_CollectUnmatchedSections(const std::vector<CWall*>& walls, std::vector<WallAndIndex>& list,
                                       const std::vector<CMPoint>& points)
{
    for (CWall* pWall : walls) {
        if (CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr)
            pNormal->m_CollectUnmatchedOutsideSections(list, points);
    }
}

void CRoom::m_CollectUnmatchedSectionsNear(const std::vector<CWall*>& walls, std::vector<WallAndIndex>& list,
                                           const std::vector<CMPoint>& points, const CMPoint& pt, int nDistance)
{
    // The distance filters the walls only; the points are passed on whole.
    m_CollectUnmatchedSections(WallsNear(walls, pt, nDistance), list, points);
}
