// What a room computes from its walls: bounds, the rectangles for the area
// titles, the dominant direction, the screen rectangle, the shape check, the
// walls the automatic measures run between, and the room's areas.

#include "model/Room.h"

#include "geometry/Mapping.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/RoomShape.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// A flat room is given a square of this side.
constexpr int kPointRoomSide = 200;
// The title rectangles may reach this far past the bounds in total.
constexpr int kTitleAreaMargin = 100;
// Further named areas are placed this far from the first.
constexpr int kAreaStep = 1000;
// Walls shorter or longer than these are out of scale; the fix resizes them
// to the second pair.
constexpr int kShortestWall = 11;
constexpr int kLongestWall = 30000;
constexpr int kFixedShortWall = 500;
constexpr int kFixedLongWall = 10000;
constexpr double kSharpestCorner = 0.392699081698724;
// The reference lines of the measure edges.
constexpr int kReferenceLength = 1000;

int ClampedSum(int a, int64_t b)
{
    const int64_t n = a + b;
    return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

int64_t AreaOf(const CMRect& rc)
{
    return static_cast<int64_t>(rc.m_Width()) * rc.m_Height();
}

// The angle brought into [0, 2 pi) by whole turns.
double WholeTurns(double a)
{
    double d = std::fmod(a, kGeomTwoPi);
    if (d < 0)
        d += kGeomTwoPi;
    return d;
}

// The smaller (larger) side value of an edge list: the edge holding it and
// the edge it took over from.
struct MeasureSide {
    int nEdge = -1;
    int nRunnerUp = -1;
};

// Feeds one candidate into the two sides of an axis.
void Offer(int nEdge, int64_t nValue, bool& bAny, int64_t& nMin, int64_t& nMax, MeasureSide& low,
           MeasureSide& high)
{
    if (!bAny) {
        bAny = true;
        nMin = nMax = nValue;
        low.nEdge = high.nEdge = nEdge;
        return;
    }
    if (nValue < nMin) {
        nMin = nValue;
        low.nRunnerUp = low.nEdge;
        low.nEdge = nEdge;
    }
    if (nValue > nMax) {
        nMax = nValue;
        high.nRunnerUp = high.nEdge;
        high.nEdge = nEdge;
    }
}

} // namespace

// ---- bounds ----

CMRect CRoom::m_GetBounds()
{
    if (m_rcBounds.m_IsRectNull())
        m_ComputeBounds();
    return m_rcBounds;
}

void CRoom::m_ComputeBounds()
{
    CMRect rc = m_GetWallBounds();
    m_rcBounds = rc;
    m_rcExtent.m_SetRectEmpty();
    if (m_pFloor != nullptr)
        m_pFloor->m_ClearExtent();
    for (const auto& pWall : m_ExtraWalls) {
        rc.m_ExtendTo(pWall->m_GetStart());
        rc.m_ExtendTo(pWall->m_GetEnd());
    }
    if (rc.m_Width() == 0)
        rc.right = ClampedSum(rc.left, rc.m_Height());
    else if (rc.m_Height() == 0)
        rc.bottom = ClampedSum(rc.top, rc.m_Width());
    if (rc.m_Width() == 0 && rc.m_Height() == 0) {
        rc.right = ClampedSum(rc.left, kPointRoomSide);
        rc.bottom = ClampedSum(rc.top, kPointRoomSide);
    }
    if (m_bExternalRoom != 0 && m_bHouseSideFixed == 0 && m_pFloor != nullptr) {
        const CMPoint ptCentre = rc.m_CenterPoint();
        const CMRect& rcFloor = m_pFloor->m_GetBounds();
        if (ptCentre.y < rcFloor.top)
            m_nHouseSide = 3;
        else if (ptCentre.x > rcFloor.right)
            m_nHouseSide = 2;
        else if (ptCentre.x < rcFloor.left)
            m_nHouseSide = 1;
        else
            m_nHouseSide = 0;
    }
    m_rcBounds = rc;
}

// ---- title areas ----

void CRoom::m_ComputeTitleAreas()
{
    CMRect rcLimit = m_GetBounds();
    rcLimit.m_InflateRect(kTitleAreaMargin, kTitleAreaMargin);

    // The areas follow from the walls' places, the items' projections and
    // the bounds alone: with all of them as they were last time, the areas
    // worked out then still hold, and only the named areas are placed
    // again below.
    std::vector<int32_t>& inputs = m_TitleAreaScratch;
    inputs.clear();
    inputs.reserve(6 + 5 * m_Walls.size() + 4 * m_Items.size());
    inputs.push_back(static_cast<int32_t>(m_Walls.size()));
    for (const auto& pWall : m_Walls) {
        const CMPoint& pt = pWall->m_GetStart();
        const CMVector& v = pWall->m_GetDirection();
        inputs.insert(inputs.end(), {pt.x, pt.y, v.x, v.y, pWall->m_IsCurved() ? 1 : 0});
    }
    inputs.push_back(static_cast<int32_t>(m_Items.size()));
    for (const auto& pItem : m_Items) {
        const CMRect rc = pItem->m_GetProjectionRect();
        inputs.insert(inputs.end(), {rc.left, rc.top, rc.right, rc.bottom});
    }
    inputs.insert(inputs.end(), {m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom});
    if (inputs != m_TitleAreaInputs) {
        m_WorkOutTitleAreas(rcLimit);
        // Kept only now: adding the areas above forgets any kept inputs.
        m_TitleAreaInputs.swap(m_TitleAreaScratch);
    }

    const CMRect rcLargest = m_GetLargestTitleArea();
    CWall* pFirstWall = m_Walls.empty() ? nullptr : m_Walls.front().get();
    for (size_t i = 0; i < m_NamedAreas.size(); ++i) {
        CNamedArea* pArea = m_NamedAreas[i].get();
        if (i == 0)
            pArea->m_SetRect(rcLargest);
        else if (i == 1)
            pArea->m_SetRect(rcLargest + CMVector(kAreaStep, 0));
        else
            pArea->m_SetRect(rcLargest + CMVector(0, kAreaStep));
        CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem();
        pTitle->m_SetWall(pFirstWall);
        pTitle->m_InvalidateDrawing();
        pArea->m_ClearScreenRect();
    }
}

void CRoom::m_WorkOutTitleAreas(const CMRect& rcLimit)
{
    const size_t n = m_Walls.size();
    m_bIrregular = 0;
    m_bHasCurvedWall = 0;
    for (const auto& pWall : m_Walls) {
        if (!pWall->m_GetDirection().m_IsAxisAligned())
            m_bIrregular = 1;
        if (pWall->m_IsCurved())
            m_bHasCurvedWall = 1;
    }
    m_TitleAreas.clear();

    // An oblique wall between two parallel walls keeps its corner; any other
    // oblique wall is left for the straightening to square off.
    std::vector<RoomCorner> corners;
    for (size_t i = 0; i < n; ++i) {
        CWall* pWall = m_Walls[i].get();
        const CWall* pPrev = m_Walls[(i + n - 1) % n].get();
        const CWall* pNext = m_Walls[(i + 1) % n].get();
        if (n < 4 || pWall->m_GetDirection().m_IsAxisAligned() || pPrev->m_GetLine().m_IsParallel(pNext->m_GetLine()))
            corners.emplace_back(pWall);
    }
    if (m_bIrregular != 0) {
        StraightenCorners(corners);
        MarkSquareCorners(corners);
    }
    AddTitleAreasFromCorners(corners, *this, rcLimit);
    if (n < 4)
        m_bIrregular = 1;

    for (const auto& pItem : m_Items) {
        const CMRect rc = pItem->m_GetProjectionRect();
        if (!rc.m_IsRectNull() && rcLimit.m_PtInRect(rc.m_TopLeft()) && rcLimit.m_PtInRect(rc.m_BottomRight()))
            m_AddTitleArea(rc.m_TopLeft(), rc.m_BottomRight());
    }
    if (m_TitleAreas.empty())
        m_AddTitleArea(m_rcBounds.m_TopLeft(), m_rcBounds.m_BottomRight());

    // Compared in 64 bits: a large room's width times height does not fit
    // in 32.
    m_nLargestTitleArea = 0;
    for (size_t i = 1; i < m_TitleAreas.size(); ++i) {
        if (AreaOf(*m_TitleAreas[i]) > AreaOf(*m_TitleAreas[static_cast<size_t>(m_nLargestTitleArea)]))
            m_nLargestTitleArea = static_cast<int32_t>(i);
    }
}

void CRoom::m_AddTitleArea(const CMPoint& ptA, const CMPoint& ptB)
{
    // An area added from outside is no longer what the kept inputs gave.
    m_TitleAreaInputs.clear();
    auto pRect = std::make_unique<CMRect>(ptA, ptB);
    pRect->m_NormalizeRect();
    m_TitleAreas.push_back(std::move(pRect));
}

CMRect CRoom::m_GetTitleArea(int nIndex) const
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_TitleAreas.size())
        return CMRect();
    return *m_TitleAreas[static_cast<size_t>(nIndex)];
}

void CRoom::m_UpdateMaxMarks()
{
    CNamedArea* pArea = m_GetFirstNamedArea();
    if (pArea == nullptr)
        return;
    pArea->m_GetWidthSizeItem2()->m_SetMax(false);
    pArea->m_GetHeightSizeItem2()->m_SetMax(false);
    CRoomItemSize* pWidth = pArea->m_GetWidthSizeItem();
    CRoomItemSize* pHeight = pArea->m_GetHeightSizeItem();
    pWidth->m_SetMax(false);
    pHeight->m_SetMax(false);
    if (m_TitleAreas.size() < 2)
        return;

    // S is the last area that widened the union: the side part that makes
    // the room larger than its main rectangle.
    const CMRect rcLargest = m_GetLargestTitleArea();
    CMRect rcUnion = rcLargest;
    CMRect rcSide;
    for (const auto& pRect : m_TitleAreas) {
        if (*pRect == rcLargest)
            continue;
        CMRect rcGrown = rcUnion;
        rcGrown.m_UnionRect(*pRect);
        if (rcGrown != rcUnion) {
            rcUnion = rcGrown;
            rcSide = *pRect;
        }
    }
    CMRect rcBoth = rcLargest;
    rcBoth.m_UnionRect(rcSide);
    if (rcBoth != rcUnion)
        return;
    const int nWidth = rcLargest.m_Width();
    const int nHeight = rcLargest.m_Height();
    if ((rcUnion.m_Width() == nWidth && rcSide.m_Width() >= nWidth / 2)
        || (rcUnion.m_Height() == nHeight && rcSide.m_Height() >= nHeight / 2)) {
        pWidth->m_SetMax(rcUnion.m_Width() > nWidth);
        pHeight->m_SetMax(rcUnion.m_Height() > nHeight);
    }
}

// ---- angle and screen ----

void CRoom::m_ComputeAngle()
{
    const size_t n = m_Walls.size();
    size_t nAxis = 0;
    for (const auto& pWall : m_Walls) {
        if (pWall->m_GetDirection().m_IsAxisAligned())
            ++nAxis;
    }
    if (2 * nAxis >= n) {
        m_dAngle = 0.0;
        return;
    }
    std::vector<double> angles;
    std::vector<int> counts(n, 0);
    angles.reserve(n);
    for (const auto& pWall : m_Walls)
        angles.push_back(pWall->m_GetDirection().m_GetAngleModQuarter());
    size_t nBest = 0;
    for (size_t i = 1; i < n; ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (std::fabs(NormaliseAngle(angles[i] - angles[j])) < kGeomQuarterTurnTolerance) {
                if (counts[j] >= counts[nBest])
                    nBest = j;
                ++counts[j];
                break;
            }
        }
    }
    m_dAngle = angles[nBest];
}

bool CRoom::m_IsIrregular() const
{
    return m_Walls.size() != 4 || !m_ExtraWalls.empty() || m_bIrregular != 0;
}

void CRoom::m_UpdateScreenRect(CZORMapping* pMapping)
{
    m_rcScreen = CRect(9999, 9999, 0, 0);
    for (const auto& pItem : m_Items) {
        pItem->m_SetCachedRect(CMRect());
        pItem->m_InvalidateDrawing();
    }
    m_pCurrentNamedArea = m_GetFirstNamedArea();
    for (const auto& pArea : m_NamedAreas) {
        pArea->m_GetTitleItem()->m_InvalidateDrawing();
        pArea->m_ClearScreenRect();
    }
    if (pMapping == nullptr)
        return;
    const auto widen = [this](const CPoint& a, const CPoint& b) {
        m_rcScreen.left = std::min({m_rcScreen.left, a.x, b.x});
        m_rcScreen.top = std::min({m_rcScreen.top, a.y, b.y});
        m_rcScreen.right = std::max({m_rcScreen.right, a.x, b.x});
        m_rcScreen.bottom = std::max({m_rcScreen.bottom, a.y, b.y});
    };
    for (const auto& pWall : m_Walls) {
        const CPoint pt = pMapping->m_WorldToScreen(pWall->m_GetStart());
        widen(pt, pt);
    }
    for (const auto& pWall : m_Walls) {
        if (pWall->m_IsCurved()) {
            const CRect rc = pWall->m_GetScreenRect(pMapping, -1);
            widen(CPoint(rc.left, rc.top), CPoint(rc.right, rc.bottom));
        }
    }
}

CRect CRoom::m_GetTitleRect(CZORMapping* pMapping, int nWidth, int nHeight) const
{
    const CNamedArea* pArea = m_GetFirstNamedArea();
    if (pArea != nullptr && pMapping != nullptr) {
        const CMRect rc = pArea->m_GetTitleItem()->m_GetPartRect(-1);
        if (!rc.m_IsRectNull())
            return pMapping->m_WorldToScreenRect(rc);
    }
    const int cx = static_cast<int>((static_cast<int64_t>(m_rcScreen.left) + m_rcScreen.right) / 2);
    const int cy = static_cast<int>((static_cast<int64_t>(m_rcScreen.top) + m_rcScreen.bottom) / 2);
    return CRect(cx - nWidth / 2, cy - nHeight / 2, cx + nWidth / 2, cy + nHeight / 2);
}

// ---- shape check ----

int32_t CRoom::m_GetWallStartHash() const
{
    uint32_t h = 0;
    for (const auto& pWall : m_Walls) {
        const CMPoint& pt = pWall->m_GetStart();
        h = h * 33u + static_cast<uint32_t>(pt.x);
        h = h * 33u + static_cast<uint32_t>(pt.y);
    }
    return static_cast<int32_t>(h);
}

int CRoom::m_CheckShape(CZORData* pData, CZORMapping* pMapping, bool bFix)
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    const size_t n = walls.size();
    if (n < 3)
        return 6;
    if (m_pCurrentWall == nullptr)
        return 7;
    const int32_t nHash = m_GetWallStartHash();
    if (nHash == m_nValidatedHash)
        return 0;
    for (CNormalWall* pWall : walls) {
        const CNormalWall* pNext = pWall->m_GetNextWall();
        if (pNext != nullptr && pWall->m_GetStart() + pWall->m_GetDirection() != pNext->m_GetStart())
            pWall->m_SetDirectionToNext();
    }

    // The reference corner, the topmost and of those the leftmost, turns
    // the way every room must run: an extreme corner is never a re-entrant
    // one, so its turn tells which way the whole room runs.
    const CNormalWall* pReference = walls.front();
    for (size_t i = 0; i < n; ++i) {
        CNormalWall* pWall = walls[i];
        const CMPoint& pt = pWall->m_GetStart();
        const CMPoint& ptRef = pReference->m_GetStart();
        if (pt.y < ptRef.y || (pt.y == ptRef.y && pt.x < ptRef.x))
            pReference = pWall;

        const int nLength = pWall->m_GetLength();
        if (nLength < kShortestWall || nLength > kLongestWall) {
            if (!bFix)
                return nLength < kShortestWall ? 1 : 2;
            for (CNormalWall* pOther : walls) {
                pOther->m_SetEnteredLengthValue(0);
                pOther->m_SetOutOfScale(0);
            }
            const CMVector vOld = pWall->m_GetDirection();
            CMVector vNew = vOld;
            vNew.m_SetLength(nLength < kShortestWall ? kFixedShortWall : kFixedLongWall);
            if (CNormalWall* pNext = pWall->m_GetNextWall()) {
                pNext->m_MoveStartTo(pNext->m_GetStart() + (vNew - vOld));
                pWall->m_SetDirectionToNext();
            }
            m_RecalculateIfChanged(pData, pMapping);
            return 9;
        }

        const CLine line = pWall->m_GetLine();
        const CMPoint ptEnd = pWall->m_GetEnd();
        for (size_t j = i + 1; j < n; ++j) {
            CMPoint ptCross;
            if (line.m_IntersectSegment(walls[j]->m_GetLine(), ptCross, 1) && ptCross != pt && ptCross != ptEnd)
                return 3;
        }

        const CNormalWall* pNext = walls[(i + 1) % n];
        if (WholeTurns(pWall->m_GetAngleAt(0) - pNext->m_GetAngleAt(0) + kGeomPi) < kSharpestCorner)
            return 4;
    }
    if (NormaliseAngle(pReference->m_GetStartTurn()) < 0)
        return 5;
    m_nValidatedHash = nHash;
    return 0;
}

// ---- measure edges ----

CRect CRoom::m_GetMeasureEdges() const
{
    CRoomShape shape;
    for (const auto& pWall : m_Walls)
        shape.m_AddPoint(pWall->m_GetStart());
    int k = -1;
    for (size_t i = 0; i < m_Walls.size(); ++i) {
        if (m_Walls[i].get() == m_pCurrentWall)
            k = static_cast<int>(i);
    }
    const int n = shape.m_GetCount();
    if (n == 0)
        return CRect(k, k, k, k);

    const CMPoint& ptFirst = shape.m_GetPoint(0);
    const CLine lineQ(ptFirst, CMVector(kReferenceLength, m_dAngle));
    const CLine lineR(ptFirst, CMVector(kReferenceLength, m_dAngle + kGeomHalfPi));
    MeasureSide left;
    MeasureSide right;
    MeasureSide top;
    MeasureSide bottom;
    bool bAcross = false;
    bool bDown = false;
    int64_t nMinU = 0;
    int64_t nMaxU = 0;
    int64_t nMinV = 0;
    int64_t nMaxV = 0;
    for (int i = 0; i < n; ++i) {
        const CLine edge = shape.m_GetEdge(i);
        if (edge.m_vDir.y != 0)
            Offer(i, lineR.m_GetPerpendicularTo(edge.m_ptStart).x, bAcross, nMinU, nMaxU, left, right);
        if (edge.m_vDir.x != 0)
            Offer(i, lineQ.m_GetPerpendicularTo(edge.m_ptStart).y, bDown, nMinV, nMaxV, top, bottom);
    }
    for (MeasureSide* pSide : {&left, &right, &top, &bottom}) {
        if (pSide->nEdge < 0)
            pSide->nEdge = k;
    }
    const int64_t nWidth = bAcross ? nMaxU - nMinU : 0;
    const int64_t nHeight = bDown ? nMaxV - nMinV : 0;
    // A short edge at the extreme (a bay, a chimney breast) gives way to the
    // edge it displaced.
    const auto preferLonger = [&shape](MeasureSide& side, int64_t nSpan) {
        if (side.nEdge >= 0 && side.nRunnerUp >= 0 && shape.m_GetEdge(side.nEdge).m_vDir.m_GetLength() < nSpan / 2)
            side.nEdge = side.nRunnerUp;
    };
    preferLonger(left, nHeight);
    preferLonger(right, nHeight);
    preferLonger(top, nWidth);
    preferLonger(bottom, nWidth);
    return CRect(left.nEdge, top.nEdge, right.nEdge, bottom.nEdge);
}

// ---- areas ----

int64_t CRoom::m_GetArea(int nParts) const
{
    int64_t nArea = 0;
    if ((nParts & 1) != 0)
        nArea += m_GetFloorArea();
    if ((nParts & 2) != 0)
        nArea += m_GetItemsArea();
    if ((nParts & 4) != 0)
        nArea += m_GetSharedWallArea();
    return nArea;
}

int64_t CRoom::m_GetFloorArea() const
{
    // Typed lengths decide the area even where the drawing is out of scale.
    // A floor is never less than nothing, though: where typed lengths the
    // drawing has since left behind turn the walls' chain inside out, the
    // drawn walls give the area.
    const auto chainArea = [this](bool bTyped) {
        CMPolygon outline;
        CMPoint pt(0, 0);
        outline.m_AddPoint(pt);
        for (const CNormalWall* pWall : m_GetChainWalls()) {
            CMVector v = pWall->m_GetDirection();
            if (bTyped)
                v.m_SetLength(pWall->m_GetEffectiveLength());
            pt = pt + v;
            outline.m_AddPoint(pt);
        }
        return outline.m_GetArea();
    };
    const int64_t nTyped = chainArea(true);
    return nTyped > 0 ? nTyped : chainArea(false);
}

int64_t CRoom::m_GetItemsArea() const
{
    int64_t nArea = 0;
    for (const auto& pItem : m_Items)
        nArea += pItem->m_GetAddedArea();
    return nArea;
}

int64_t CRoom::m_GetSharedWallArea() const
{
    int64_t nArea = 0;
    for (const CNormalWall* pWall : m_GetChainWalls())
        nArea += pWall->m_GetSharedWallArea();
    return nArea;
}

// ---- measures ----

void CRoom::m_UpdateCurrentAreaMeasures(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected)
{
    if (m_pCurrentNamedArea == nullptr)
        return;
    if (m_nViewMode == 2)
        m_pCurrentNamedArea->m_UpdateItemMeasures2(pMapping, bShrink, pSelected);
    else
        m_pCurrentNamedArea->m_UpdateItemMeasures1(pMapping, bShrink, pSelected);
}
