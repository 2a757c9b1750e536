/*
 * Builds a curved flight as a band between an inner and an outer curve, and draws it with treads,
 * a break line and a rail. m_Refit derives the inner curve from the wall and its neighbours,
 * m_FitOuterCurve offsets it by m_nDepth, and m_Rebuild draws the result. While drawing, m_Draw
 * measures in m_dShrink how far the band must narrow so that its cross lines do not meet, and
 * m_Rebuild applies that share to the depth. m_Draw also leaves m_TreadLines behind, which
 * m_DrawBreak and m_DragBreak index by tread number. Two break positions are kept, one for the
 * stairs' own floor and one for the other floor.
 */
#include "items/RoomItemStairsCurved.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "model/NormalWall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Index of the last sample point of a curve, and so also the number of segments between the
// points.
constexpr int kLast = CCurves::kCurvePoints - 1;
constexpr int32_t kTreadStep = 200;
constexpr int32_t kMostTreads = 15;
// The rail runs this far either side of the outer edge.
constexpr int32_t kRailHalfWidth = 30;

// The tangent turned a quarter towards +y and scaled to the length; none for
// a tangent without direction.
CMVector Across(const CDPoint& tangent, int32_t nLength)
{
    // The tangent (3,4) with length 100 gives (-80,60). The negated comparison also turns away a
    // length that is not a number, which would otherwise reach the conversion to coordinates.
    const double dLength = std::hypot(tangent.x, tangent.y);
    if (!(dLength > 0.0) || !std::isfinite(dLength))
        return CMVector();
    return CMVector(DoubleToCoord(-tangent.y * nLength / dLength), DoubleToCoord(tangent.x * nLength / dLength));
}

CMPoint Moved(const CMPoint& pt, const CMVector& v)
{
    return pt + v;
}

// The share of a line's length at which the other line crosses it, when it
// does and comes below the given share.
double CrossingShare(const CLine& line, const CLine& other, double dShare)
{
    // A line of length 1000 crossed 700 from its start gives 0.7, unless the share passed in is
    // already lower. A line without length is left out because the share divides by it.
    const int nLength = line.m_vDir.m_GetLength();
    CMPoint ptCross;
    if (nLength <= 0 || !line.m_IntersectSegment(other, ptCross, 1))
        return dShare;
    return std::min(dShare, ptCross.m_DistanceTo(line.m_ptStart) / nLength);
}

// Whether any edge of the closed outline crosses an edge that is not its
// neighbour: a rail that folds over itself on a tight curve.
bool FoldsOverItself(const std::vector<CMPoint>& points)
{
    // Edges j = i + 1 share a corner with edge i, as do the first and the last edge, so these
    // pairs are skipped. Fewer than four points leave no pair to test and the answer is false.
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const CLine edge(points[i], points[(i + 1) % n]);
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            CMPoint ptCross;
            if (edge.m_IntersectSegment(CLine(points[j], points[(j + 1) % n]), ptCross, 1))
                return true;
        }
    }
    return false;
}

} // namespace

CRoomItemStairsCurved::CRoomItemStairsCurved(CWall* pWall, CRoom* pRoom, int32_t nSubType,
                                             Quorin::IRoomItemExtender* pEditor,
                                             Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItemStairs(pWall, pRoom, nSubType, pEditor, pItemMetaDraw, pDescription)
{
}

CRoomItemStairsCurved::~CRoomItemStairsCurved() = default;

// ---- record ----

bool CRoomItemStairsCurved::m_Save(CArchive& ar)
{
    // The base record comes first, and nothing of the curved part is written when it fails. m_Load
    // reads the two breaks and the curve in this same order, so a change here must be matched
    // there.
    if (!CRoomItem::m_Save(ar)) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"CurvedStairs"), -1);
        return false;
    }
    ar << m_nBreakOwn;
    ar << m_nBreakOther;
    return m_curve.m_Save(ar);
}

bool CRoomItemStairsCurved::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header,
                                   const InitialLoader* pBody, int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    ar >> m_nBreakOwn;
    ar >> m_nBreakOther;
    m_curve.m_Load(ar, nVersion);
    return true;
}

bool CRoomItemStairsCurved::m_CheckAfterLoad()
{
    CZORData* pData = m_GetData();
    return m_Refit(pData != nullptr ? pData->m_GetMapping() : nullptr);
}

// ---- the band ----

bool CRoomItemStairsCurved::m_Refit(CZORMapping* pContext)
{
    // The curves are created before the Bezier is set on them. Without a wall that has neighbours
    // on both sides, the Bezier already held by the curve stays in use.
    m_curve.m_CreateCurves();
    const CNormalWall* pWall = m_pWall != nullptr ? m_pWall->m_GetNormalWall() : nullptr;
    if (pWall != nullptr && pWall->m_GetPrevWall() != nullptr && pWall->m_GetNextWall() != nullptr) {
        const CMPoint& ptStart = pWall->m_GetStart();
        // The three lines are moved so that the wall starts at the origin: a wall from (5000,3000)
        // to (8000,3000) becomes (0,0) to (3000,0). The curve is therefore free of the plan
        // position, which m_ptPos adds later.
        const CMVector vBack(ptStart.x, ptStart.y);
        const CLine wall = pWall->m_GetLine() - vBack;
        const CLine previous = pWall->m_GetPrevWall()->m_GetLine() - vBack;
        const CLine next = pWall->m_GetNextWall()->m_GetLine() - vBack;
        m_curve.m_SetBezier(m_curve.m_GetBezier(wall, previous, next));
    }
    // The outer points are offsets of the inner ones and the polygon depends on both, so this
    // order has to hold whenever the wall or the depth changes.
    m_FitOuterCurve();
    m_curve.m_UpdatePolygon();
    m_Rebuild(pContext);
    return true;
}

void CRoomItemStairsCurved::m_FitOuterCurve()
{
    CCurves* pCurves = m_curve.m_GetCurves();
    // For any other kind of wall, or none, the outer curve is left exactly as it was.
    if (pCurves == nullptr || m_pWall == nullptr || !m_pWall->m_IsChainWallStrict())
        return;
    const int32_t w = m_nDepth;
    const CCurves::Curve inner = pCurves->m_GetCurve1();
    // The end points have a neighbour on one side only, so their offset comes from the tangent
    // instead of from two chords.
    pCurves->m_SetCurve2Point(0, Moved(inner[0], Across(pCurves->m_GetTangentAt(0.0), w)));
    pCurves->m_SetCurve2Point(kLast, Moved(inner[kLast], Across(pCurves->m_GetTangentAt(1.0), w)));
    // Three quarters of a turn equal one quarter the other way, so the side on which the outer
    // curve lies follows the direction in which the parameters run.
    const double dTurn = pCurves->m_GetT1() > pCurves->m_GetT0() ? kGeomHalfPi : kGeomThreeHalfPi;
    for (int i = 1; i < kLast; ++i) {
        // The offset averages the chords before and after the point, both scaled to w, and then
        // turns the result. At a bend the average is shorter than w: chords at right angles with w
        // = 1000 give (500,500), about 707 long. The sums are taken in 64 bits so that they cannot
        // overflow.
        const CMVector u(inner[static_cast<size_t>(i)] - inner[static_cast<size_t>(i - 1)], w);
        const CMVector v(inner[static_cast<size_t>(i + 1)] - inner[static_cast<size_t>(i)], w);
        CMVector m(static_cast<int>((static_cast<int64_t>(u.x) + v.x) / 2),
                   static_cast<int>((static_cast<int64_t>(u.y) + v.y) / 2));
        m.m_Rotate(dTurn);
        pCurves->m_SetCurve2Point(i, Moved(inner[static_cast<size_t>(i)], m));
    }
}

void CRoomItemStairsCurved::m_Rebuild(CZORMapping* pContext)
{
    // The old lists must go first so that the build runs m_Draw on the present curves and measures
    // m_dShrink afresh. A share of 0.7 turns a depth of 1000 into 700; the lists just built then
    // show the wrong width and are dropped again, to be made at the next drawing.
    m_InvalidateDrawing();
    m_BuildMetaDraw(m_GetData(), pContext);
    if (m_dShrink < 1.0) {
        m_nDepth = static_cast<int32_t>(m_dShrink * m_nDepth);
        m_FitOuterCurve();
        m_curve.m_UpdatePolygon();
        m_InvalidateDrawing();
    }
}

void CRoomItemStairsCurved::m_DragWidth(CZORMapping* pContext, const CMPoint& pt)
{
    // The width is the distance from the dragged point to the start of the inner edge, in plan
    // coordinates. m_Rebuild may narrow it further when the treads would cross.
    CMPoint ptBase = m_ptPos;
    if (const CCurves* pCurves = m_curve.m_GetCurves()) {
        const CMPoint ptFirst = pCurves->m_GetCurve1Point(0);
        ptBase += CMVector(ptFirst.x, ptFirst.y);
    }
    // The distance is limited while it is still a double, since converting a value outside the
    // 32-bit range is undefined.
    const double dDistance = std::min(pt.m_DistanceTo(ptBase), static_cast<double>(kWidest));
    m_nDepth = std::clamp(static_cast<int32_t>(dDistance), kNarrowest, kWidest);
    m_FitOuterCurve();
    m_curve.m_UpdatePolygon();
    m_Rebuild(pContext);
}

void CRoomItemStairsCurved::m_DragBreak(const CMPoint& pt)
{
    if (m_TreadLines.empty())
        return;
    // The tread lines are stored without the free position, so the point is brought into their
    // coordinates. They date from the last m_Draw, and before one there is nothing to snap to.
    const CMPoint p(pt.x - m_ptPos.x, pt.y - m_ptPos.y);
    int nNearest = 0;
    int nBest = m_TreadLines[0].m_GetDistanceTo(p);
    for (int i = 1; i < static_cast<int>(m_TreadLines.size()); ++i) {
        const int d = m_TreadLines[static_cast<size_t>(i)].m_GetDistanceTo(p);
        if (d < nBest) {
            nBest = d;
            nNearest = i;
        }
    }
    if (m_IsOwnFloorCurrent())
        m_nBreakOwn = std::max(nNearest, 1);
    else
        m_nBreakOther = std::min(nNearest, static_cast<int>(m_TreadLines.size()) - 2);
    m_InvalidateDrawing();
}

// ---- drawing ----

void CRoomItemStairsCurved::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    CMetaDraw& list = *pList;
    const bool g = m_IsOtherFloorList(pList);
    const int32_t nStoredBreak = g ? m_nBreakOther : m_nBreakOwn;
    m_CalcAnchor();
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    // Reset before the early return, so that m_Rebuild does not apply a share left from an earlier
    // drawing when there are no curves.
    m_dShrink = 1.0;
    const CCurves* pCurves = m_curve.m_GetCurves();
    if (pCurves == nullptr)
        return;

    const CCurves::Curve inner = pCurves->m_GetCurve1();
    const CCurves::Curve outer = pCurves->m_GetCurve2();
    const int64_t l1 = pCurves->m_GetLength1();
    const int64_t l2 = pCurves->m_GetLength2();
    // The step count is the mean edge length over the tread step: edges of 1800 and 2600 give 2200
    // / 200 = 11, and a mean of 3600 gives 18, cut to 15. It is at least 1 because later code
    // divides by it.
    const int n = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>((l1 + l2) * 0.5) / kTreadStep, 1,
                                                       kMostTreads));
    // A negative stored break stands for the middle and follows the step count, 5 for 11 steps.
    // One beyond the flight is held to the last line for this drawing, while the stored value
    // stays.
    const int b = nStoredBreak > n ? n : nStoredBreak < 0 ? n / 2 : nStoredBreak;

    m_TreadLines.clear();
    m_TreadLines.emplace_back(inner[0], outer[0]);

    // The treads stand at equal steps along the inner edge; a curve that
    // was cut short of its Bezier (parameters outside 0..1) maps the steps
    // onto the part that is drawn.
    const double t0 = pCurves->m_GetT0();
    const double t1 = pCurves->m_GetT1();
    const bool bStartOutside = t0 < 0.0 || t0 > 1.0;
    const bool bEndOutside = t1 < 0.0 || t1 > 1.0;
    // tA and tB are the shares of the drawn curve that lie outside the Bezier at either end; t0 =
    // -0.25 gives 0.25 / 1.25 = 0.2. Such an end takes up one whole segment, which fA and fB
    // remove from the evenly divided middle part.
    const double tA = t0 < 0.0 ? -t0 / (1.0 - t0) : t0 > 1.0 ? (t0 - 1.0) / t0 : 0.0;
    const double fA = bStartOutside ? 1.0 : 0.0;
    const double tB = t1 > 1.0 ? (t1 - 1.0) / t1 : t1 < 0.0 ? -t1 / (1.0 - t1) : 0.0;
    const double fB = bEndOutside ? -1.0 : 0.0;

    int k = 0;
    double dBefore = 0.0;
    int nBreakSegment = -1;
    for (int i = 1; i < n; ++i) {
        const double dTarget = static_cast<double>(i) * static_cast<double>(l1) / n;
        // The targets rise with i, so k and dBefore carry on from the previous tread. With
        // segments of 400 and a target of 900, the walk stops at k = 2 with 800 behind it, and r
        // becomes 0.25.
        while (k < kLast) {
            const double dLength = inner[static_cast<size_t>(k)].m_DistanceTo(inner[static_cast<size_t>(k + 1)]);
            if (dBefore + dLength >= dTarget)
                break;
            dBefore += dLength;
            ++k;
        }
        // Rounding in the total length can let the walk run past the last segment; the tread is
        // then placed at that segment's end.
        const int s = std::min(k, kLast - 1);
        const double dSegment = inner[static_cast<size_t>(s)].m_DistanceTo(inner[static_cast<size_t>(s + 1)]);
        const double r = k >= kLast ? 1.0 : dSegment > 0.0 ? (dTarget - dBefore) / dSegment : 0.0;
        // The three formulas meet at the joints: the first segment runs from 0 to tA, the middle
        // from tA to 1 - tB, and the last from there to 1. With both ends inside, this is simply
        // (r + s) / kLast.
        double x = tA + (r + s - fA) * (1.0 - tA - tB) / (kLast - fA + fB);
        if (s == 0 && bStartOutside)
            x = dSegment > 0.0 ? dTarget / dSegment * tA : 0.0;
        else if (s == kLast - 1 && bEndOutside)
            x = r * tB + (1.0 - tB);
        // The list size is the index the next tread will get, so this remembers the segment in
        // which the break's tread stands. The first and last lines are not added in this loop, and
        // a break on either leaves the value at kLast.
        if (nBreakSegment < 0 && static_cast<int>(m_TreadLines.size()) == b)
            nBreakSegment = s;
        const CLine tread(pCurves->m_GetBezierPoint(x), Across(pCurves->m_GetTangentAt(x), m_nDepth));
        // The tread is tested against the one before it, so it must be measured before it is
        // added.
        m_dShrink = CrossingShare(tread, m_TreadLines.back(), m_dShrink);
        m_TreadLines.push_back(tread);
    }
    if (nBreakSegment < 0)
        nBreakSegment = kLast;
    m_TreadLines.emplace_back(inner[kLast], outer[kLast]);

    // Styles apply to what is added after them. The curves and the treads beyond the break go in
    // with the outline look, until m_DrawBreak switches to the solid one.
    m_SelectOutlineStyle(list);
    pCurves->m_Draw(list, t);
    if (b >= 0 && b < static_cast<int>(m_TreadLines.size()))
        m_DrawBreak(list, t, g, b, nBreakSegment, n);

    m_SetTopEdgeLine(CLine(t.m_TransformPoint(inner[kLast]), t.m_TransformPoint(outer[kLast])));

    // The lines joining the sample points of both curves are tested as well, which catches
    // crossings between treads and at the ends of the band.
    for (int i = 0; i < kLast; ++i) {
        const CLine edge(inner[static_cast<size_t>(i)], outer[static_cast<size_t>(i)]);
        const CLine next(inner[static_cast<size_t>(i + 1)], outer[static_cast<size_t>(i + 1)]);
        m_dShrink = CrossingShare(edge, next, m_dShrink);
    }
}

void CRoomItemStairsCurved::m_DrawBreak(CMetaDraw& list, const CDrawTransform& t, bool bOtherFloor, int b, int k,
                                        int nSteps)
{
    const CCurves* pCurves = m_curve.m_GetCurves();
    const CCurves::Curve inner = pCurves->m_GetCurve1();
    const CCurves::Curve outer = pCurves->m_GetCurve2();
    const int nLast = static_cast<int>(m_TreadLines.size()) - 1;
    const CLine& line = m_TreadLines[static_cast<size_t>(b)];
    const int64_t s1 = pCurves->m_GetLength1() / nSteps;
    const int64_t s2 = pCurves->m_GetLength2() / nSteps;
    const int32_t d = m_nDepth;
    const int32_t w = d / 8;
    // z is how far the jag of the break leans out along the flight, held to half the mean step.
    // With depth 1000, w is 125 and 5 * 125 / 8 gives 78; steps of 200 and 280 would allow 120, so
    // 78 stands.
    const auto z = static_cast<int32_t>(std::min<int64_t>(5 * w / 8, (s1 + s2) / 4));
    const int32_t h = line.m_vDir.m_GetLength() / 2;
    CMVector vAcross = line.m_vDir;
    vAcross.m_Rotate90();
    const CMVector q(vAcross, z);
    const auto addLines = [&](int nFrom, int nTo) {
        for (int i = nFrom; i <= nTo; ++i) {
            const CLine& tread = m_TreadLines[static_cast<size_t>(i)];
            list.m_AddLine(t, tread.m_ptStart, tread.m_GetEndPoint());
        }
    };
    // The rail along the outer ends of the treads, both ways.
    const auto rail = [&](int nFrom, int nTo) {
        // With a depth of 1000 the rail's two sides lie at 970 and 1030 along the treads. The
        // second loop runs backwards so that the points form one closed ring.
        const int32_t nInside = StairsCoord(static_cast<int64_t>(d) - kRailHalfWidth);
        const int32_t nOutside = StairsCoord(static_cast<int64_t>(d) + kRailHalfWidth);
        std::vector<CMPoint> points;
        for (int i = nFrom; i <= nTo; ++i)
            points.push_back(m_TreadLines[static_cast<size_t>(i)].m_GetPointAt(nInside));
        for (int i = nTo; i >= nFrom; --i)
            points.push_back(m_TreadLines[static_cast<size_t>(i)].m_GetPointAt(nOutside));
        return points;
    };
    const bool bHandles = m_AreHandlesEnabled();
    std::vector<CMPoint> outline;

    if (!bOtherFloor) {
        // The own floor shows the flight solid from its start up to the break and in the outline
        // look beyond it. The ring goes up the inner edge to segment k, across the break and back
        // down the outer edge.
        addLines(b + 1, nLast);
        for (int i = 0; i <= k; ++i)
            outline.push_back(inner[static_cast<size_t>(i)]);
        // The tread's end is left out when it coincides with the curve point, which would double a
        // corner of the polygon.
        if (line.m_ptStart != inner[static_cast<size_t>(k)])
            outline.push_back(line.m_ptStart);
        // A break on the last line means that the whole flight is shown, so the edge stays
        // straight.
        if (b != nLast) {
            outline.push_back(line.m_GetPointAt(h - w));
            outline.push_back(line.m_GetPointAt(h - d / 16) + q);
            outline.push_back(line.m_GetPointAt(h + d / 16) - q);
            outline.push_back(line.m_GetPointAt(h + w));
        }
        if (line.m_GetEndPoint() != outer[static_cast<size_t>(k)])
            outline.push_back(line.m_GetEndPoint());
        for (int i = k; i >= 0; --i)
            outline.push_back(outer[static_cast<size_t>(i)]);
        m_SelectSolidStyle(list);
        list.m_AddPolygonPoints(t, outline);
        // These treads come after the filled polygon, which would otherwise cover them.
        addLines(1, b - 1);
        if (bHandles) {
            list.m_AddHandle(t, line.m_GetMidPoint(), kHandleBreak);
            list.m_AddHandle(t, outer[0], 2);
            list.m_AddHandle(t, m_TreadLines.front().m_ptStart, 0);
            list.m_AddHandle(t, m_TreadLines.back().m_ptStart, 1);
        }
        if (b > 0) {
            const std::vector<CMPoint> points = rail(1, b);
            if (!FoldsOverItself(points))
                list.m_AddPolygonPoints(t, points);
        }
        return;
    }

    const int e = std::min(b, nLast);
    // With the break on the first line m_Draw passes kLast as the segment; starting at 0 instead
    // makes the solid part the whole band.
    const int kk = e == 0 ? 0 : k;
    addLines(0, e - 1);
    m_SelectSolidStyle(list);
    if (line.m_ptStart != inner[static_cast<size_t>(kk)])
        outline.push_back(line.m_ptStart);
    for (int i = kk; i <= kLast; ++i)
        outline.push_back(inner[static_cast<size_t>(i)]);
    for (int i = kLast; i >= kk; --i)
        outline.push_back(outer[static_cast<size_t>(i)]);
    if (line.m_GetEndPoint() != outer[static_cast<size_t>(kk)])
        outline.push_back(line.m_GetEndPoint());
    if (e > 0) {
        // The ring arrives from the outer edge here, so the jag is listed in the reverse order of
        // the own floor's. Its shape is the same, and the two parts fit together when both breaks
        // are on the same tread.
        outline.push_back(line.m_GetPointAt(h + w));
        outline.push_back(line.m_GetPointAt(h + d / 16) - q);
        outline.push_back(line.m_GetPointAt(h - d / 16) + q);
        outline.push_back(line.m_GetPointAt(h - w));
    }
    list.m_AddPolygonPoints(t, outline);
    addLines(e + 1, nLast);
    if (bHandles)
        list.m_AddHandle(t, line.m_GetMidPoint(), kHandleBreak);
    list.m_AddPolygonPoints(t, rail(std::max(e, 0), nLast));
}
