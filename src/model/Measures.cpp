/*
 * Holds the ends of two crossing size lines on a room's walls, measures the lines, lays them out
 * for drawing and stores them. Each end has an anchor position, from which lengths and placing
 * work, and a drawn position, which layout derives from the anchor. Calls run down from the set
 * through the pair and the line to the ends. Placing and moving change neither the stored length
 * nor the drawn ends, so a caller that needs them current must recalculate and lay out afterwards.
 * Wall pointers are borrowed: a wall has to be forgotten here before it is destroyed.
 */
#include "model/Measures.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"
#include "items/RoomItemSize.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <climits>
#include <cstdlib>

namespace {

// A point this far or further from its wall has lost it.
constexpr int kDriftLimit = 500;
// Half the length a collapsed line is opened out to, and the half-length of
// the axes the lines are laid on.
constexpr int kOpenHalf = 1000;
constexpr int kAxisLength = 10000;
// Ends of a line closer than this are opened out.
constexpr int kMinSpan = 100;
// Screen pixels: the offset of the cross from the title, and the shrink of
// the drawn ends.
constexpr int kOffsetPixels = 50;
constexpr int kShrinkPixels = 2;
// Plan millimetres the drawn ends are inset by (more at the dragged end).
constexpr int kInset = 8;
constexpr int kInsetSelected = 10;

// The first chain wall of the room with the id.
CWall* FindChainWall(const CRoom* pRoom, int32_t nId)
{
    if (pRoom == nullptr)
        return nullptr;
    for (const auto& pWall : pRoom->m_GetWalls()) {
        if (pWall && pWall->m_GetId() == nId)
            return pWall.get();
    }
    return nullptr;
}

// A length for the stored value: magnitudes beyond 32 bits are clamped.
int32_t LengthOf(long long n)
{
    // The callers widen an int first, so even INT_MIN has a magnitude here: 2147483648, which is
    // then clamped to 2147483647.
    n = std::llabs(n);
    return n > INT_MAX ? INT_MAX : static_cast<int32_t>(n);
}

int32_t LengthOf(double d)
{
    // Written as a negated test so that NaN also gives 0; casting NaN to an integer would be
    // undefined. Fractions are dropped: 2499.8 becomes 2499.
    if (!(d >= 0.0))
        return 0;
    return d >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int32_t>(d);
}

// Replaces the point by the crossing of the axis with the line through the
// point along the direction. A point already on the axis (less than a unit
// off it) stays, and a crossing that truncation toward zero left a unit or
// more off it is taken onto it: otherwise each placing moved it again, and a
// slanted room's measure lines crept at every paint.
CMPoint ProjectOnto(const CLine& axis, const CMPoint& pt, const CMVector& vAlong)
{
    // Each pass starts from the previous crossing. The limit ends the loop even if rounding never
    // brings the point to distance 0.
    constexpr int kMostCrossings = 4;
    CMPoint ptOn = pt;
    for (int i = 0; i < kMostCrossings && axis.m_GetDistanceTo(ptOn) != 0; ++i) {
        const CMPoint ptNext = axis.m_Intersection(CLine(ptOn, vAlong));
        if (ptNext == ptOn)
            break;
        ptOn = ptNext;
    }
    return ptOn;
}

CString CaptionOf(const CRoomItemSize* pLabel)
{
    if (pLabel == nullptr)
        return CString();
    CString strName = pLabel->m_GetName();
    if (!strName.IsEmpty())
        return strName;
    return pLabel->m_GetMaxText();
}

std::unique_ptr<CRoomItemSize> PlainLabel()
{
    return std::make_unique<CRoomItemSize>(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
}

} // namespace

// ---- CMeasurePoint ----

CMeasurePoint::~CMeasurePoint() = default;

// A null wall still makes the point anchored but leaves both positions alone. Such a line is
// measured by the distance between its ends.
void CMeasurePoint::m_AnchorToWall(CWall* pWall)
{
    m_pWall = pWall;
    if (pWall != nullptr) {
        m_ptPos = pWall->m_GetLine().m_GetMidPoint();
        m_ptDraw = m_ptPos;
    }
    m_nKind = kKindAnchored;
}

void CMeasurePoint::m_Reset()
{
    m_pWall = nullptr;
    m_bFixed = 0;
    m_ptPos = CMPoint();
    m_ptDraw = CMPoint();
    m_nKind = kKindFree;
}

void CMeasurePoint::m_SetAtPoint(const CMPoint& pt, bool bFixed)
{
    m_nKind = kKindAtPoint;
    m_pWall = nullptr;
    m_bFixed = bFixed ? 1 : 0;
    m_ptPos = pt;
    m_ptDraw = pt;
}

void CMeasurePoint::m_ForgetWall(const CWall* pWall)
{
    // The kind may still say anchored afterwards, which is why m_Recalculate tests the wall
    // pointers as well as the kinds.
    if (m_pWall == pWall)
        m_pWall = nullptr;
}

bool CMeasurePoint::m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPixels) const
{
    // Without a mapping the reach is 0, and only the exact drawn position counts as a hit.
    const int nReach = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(nPixels) : 0;
    return m_ptDraw.m_DistanceTo(pt) <= static_cast<double>(nReach);
}

CRect CMeasurePoint::m_GetHitRect(const CZORMapping* pMapping, int nPixels) const
{
    // Without a mapping the plan coordinates are used as screen coordinates. The rectangle extends
    // nPixels to each side, so 5 gives a box 10 wide.
    const CPoint pt = pMapping != nullptr ? pMapping->m_WorldToScreen(m_ptDraw) : CPoint(m_ptDraw.x, m_ptDraw.y);
    return CRect(pt.x - nPixels, pt.y - nPixels, pt.x + nPixels, pt.y + nPixels);
}

bool CMeasurePoint::m_Validate(CMeasureLine& line)
{
    if (m_pWall == nullptr)
        return true;
    // At 499 the point is still put back onto the wall; at 500 the check fails before anything has
    // changed.
    const int d = m_pWall->m_GetDistanceTo(m_ptPos);
    if (d >= kDriftLimit)
        return false;
    // Crossing the wall with the measure's own line slides the end along that line, so the measure
    // keeps its direction instead of tilting towards the nearest wall point.
    if (d > 0)
        m_ptPos = m_pWall->m_GetLine().m_Intersection(line.m_GetLine());
    // Runs even when the point did not move, because the lengths held by the walls may have
    // changed under it.
    line.m_Recalculate();
    return true;
}

bool CMeasurePoint::m_Save(CArchive& ar) const
{
    // m_Load reads the fields in this same order. The drawn position is not stored and has to be
    // laid out again after loading.
    ar << m_bFixed << m_nKind << m_ptPos.x << m_ptPos.y;
    ar << (m_pWall != nullptr ? m_pWall->m_GetId() : -1);
    return true;
}

bool CMeasurePoint::m_Load(CArchive& ar, CRoom* pRoom)
{
    int32_t nWallId = -1;
    ar >> m_bFixed >> m_nKind >> m_ptPos.x >> m_ptPos.y >> nWallId;
    // The room's walls must exist before its measures are loaded. An id that is not found leaves
    // the point without a wall, though the kind just read stays.
    m_pWall = FindChainWall(pRoom, nWallId);
    return true;
}

// ---- CMeasureLine ----

CMeasureLine::CMeasureLine()
    : m_pStart(std::make_unique<CMeasurePoint>())
    , m_pEnd(std::make_unique<CMeasurePoint>())
{
}

CMeasureLine::~CMeasureLine() = default;

CLine CMeasureLine::m_GetLine() const
{
    return CLine(m_pStart->m_GetPos(), m_pEnd->m_GetPos());
}

bool CMeasureLine::m_HasFixedPoint() const
{
    return m_pStart->m_IsFixed() || m_pEnd->m_IsFixed();
}

int32_t CMeasureLine::m_GetLengthOr(int32_t nFallback) const
{
    // A fixed end makes even a length of 0 count. With length 0 and a fall-back of 3200, a line
    // without fixed ends answers 3200 and one with a fixed end answers 0.
    if (m_HasFixedPoint() || m_nLength > 0)
        return m_nLength;
    return nFallback;
}

void CMeasureLine::m_AnchorToWalls(CWall* pStartWall, CWall* pEndWall)
{
    m_pStart->m_AnchorToWall(pStartWall);
    m_pEnd->m_AnchorToWall(pEndWall);
}

// The end and the stored length stay. Until the start is placed again, a recalculation would
// measure from the origin.
void CMeasureLine::m_ResetStart()
{
    m_pStart->m_Reset();
}

void CMeasureLine::m_Move(const CMVector& v)
{
    m_pStart->m_SetPos(m_pStart->m_GetPos() + v);
    m_pEnd->m_SetPos(m_pEnd->m_GetPos() + v);
}

void CMeasureLine::m_ForgetWall(const CWall* pWall)
{
    m_pStart->m_ForgetWall(pWall);
    m_pEnd->m_ForgetWall(pWall);
}

void CMeasureLine::m_Recalculate()
{
    CWall* pStartWall = m_pStart->m_GetWall();
    CWall* pEndWall = m_pEnd->m_GetWall();
    // Both ends on the same wall have no chain between them, so that case goes straight to the
    // plain distance.
    if (m_pStart->m_GetKind() == CMeasurePoint::kKindAnchored && m_pEnd->m_GetKind() == CMeasurePoint::kKindAnchored
        && pStartWall != nullptr && pEndWall != nullptr && pStartWall != pEndWall) {
        const double dAngle = CMVector(m_pEnd->m_GetPos(), m_pStart->m_GetPos()).m_GetAngle();
        // The lengths typed for the walls between decide, not the drawing.
        std::pair<bool, int> chain = pStartWall->m_GetOffsetOnWall(pEndWall, pStartWall->m_GetRoom(), dAngle);
        // The flag tells whether the walls had an answer; the second query is made only when the
        // first has none. The sign is dropped, so an offset of -3500 is stored as 3500.
        if (chain.first) {
            m_nLength = LengthOf(static_cast<long long>(chain.second));
            return;
        }
        chain = pStartWall->m_GetTurnAngleTo(pEndWall, dAngle);
        if (chain.first) {
            m_nLength = LengthOf(static_cast<long long>(chain.second));
            return;
        }
    }
    // Reached for free or fixed-point ends, for a missing wall, and when neither wall query gave
    // an answer.
    m_nLength = LengthOf(m_pStart->m_GetPos().m_DistanceTo(m_pEnd->m_GetPos()));
}

bool CMeasureLine::m_ValidateAnchors()
{
    // The line is rebuilt from the current anchors on each use, so the end is checked against the
    // line as the start's correction left it. If the end has a wall and passes, the length is
    // measured again with both ends in place.
    return m_pStart->m_Validate(*this) && m_pEnd->m_Validate(*this);
}

bool CMeasureLine::m_Save(CArchive& ar) const
{
    ar << m_nLength;
    m_pStart->m_Save(ar);
    m_pEnd->m_Save(ar);
    return true;
}

bool CMeasureLine::m_Load(CArchive& ar, CRoom* pRoom)
{
    ar >> m_nLength;
    m_pStart->m_Load(ar, pRoom);
    m_pEnd->m_Load(ar, pRoom);
    return true;
}

// ---- CMeasurePair ----

CMeasurePair::CMeasurePair()
    : m_pWidthLine(std::make_unique<CMeasureLine>())
    , m_pHeightLine(std::make_unique<CMeasureLine>())
{
}

CMeasurePair::~CMeasurePair()
{
    m_pHeightLine.reset();
    m_pWidthLine.reset();
}

bool CMeasurePair::m_HasFixedPoint() const
{
    return m_pWidthLine->m_HasFixedPoint() || m_pHeightLine->m_HasFixedPoint();
}

void CMeasurePair::m_Recalculate()
{
    m_pWidthLine->m_Recalculate();
    m_pHeightLine->m_Recalculate();
}

bool CMeasurePair::m_ValidateAnchors()
{
    // When the width line fails, the height line is neither checked nor re-measured. Corrections
    // already made to the width line remain.
    return m_pWidthLine->m_ValidateAnchors() && m_pHeightLine->m_ValidateAnchors();
}

void CMeasurePair::m_Move(const CMVector& v)
{
    m_pWidthLine->m_Move(v);
    m_pHeightLine->m_Move(v);
}

void CMeasurePair::m_ForgetWall(const CWall* pWall)
{
    m_pWidthLine->m_ForgetWall(pWall);
    m_pHeightLine->m_ForgetWall(pWall);
}

void CMeasurePair::m_ResetStarts()
{
    m_pWidthLine->m_ResetStart();
    m_pHeightLine->m_ResetStart();
}

void CMeasurePair::m_AnchorToWalls(CWall* a, CWall* b, CWall* c, CWall* d)
{
    m_pWidthLine->m_AnchorToWalls(a, b);
    m_pHeightLine->m_AnchorToWalls(c, d);
}

void CMeasurePair::m_PlaceAroundPoint(const CZORMapping* pMapping, const CMPoint& ptCentre, bool bOffset,
                                      double dAngle)
{
    const CMVector p(kAxisLength, dAngle);
    CMVector q = p;
    q.m_Rotate90();
    CLine axisWidth(ptCentre, p);
    CLine axisHeight(ptCentre, q);
    if (bOffset) {
        const int w = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kOffsetPixels) : 0;
        // Each axis shifts along the other's direction. With w = 200 the crossing ends up 200 away
        // from the centre both along and across the angle. Without a mapping w is 0 and the cross
        // stays on the centre.
        axisHeight = axisHeight + CMVector(p, w);
        CMVector vAcross;
        vAcross.m_MakePerpendicular(p, w);
        axisWidth = axisWidth + vAcross;
    }

    CMeasurePoint& hs = *m_pHeightLine->m_GetStart();
    CMeasurePoint& he = *m_pHeightLine->m_GetEnd();
    CMeasurePoint& ws = *m_pWidthLine->m_GetStart();
    CMeasurePoint& we = *m_pWidthLine->m_GetEnd();
    CMPoint ptHS = hs.m_GetPos();
    CMPoint ptHE = he.m_GetPos();
    CMPoint ptWS = ws.m_GetPos();
    CMPoint ptWE = we.m_GetPos();
    // Coincident ends, such as two that were both reset to the origin, have no extent to keep.
    // They are spread 1000 to each side of the centre, so the line does not open out around a
    // stale position.
    if (ptHS == ptHE) {
        ptHS = ptCentre - CMVector(q, kOpenHalf);
        ptHE = ptCentre + CMVector(q, kOpenHalf);
    }
    if (ptWS == ptWE) {
        ptWS = ptCentre - CMVector(p, kOpenHalf);
        ptWE = ptCentre + CMVector(p, kOpenHalf);
    }

    // The height ends slide along the width direction and the width ends along the height
    // direction. Each end so keeps its place along its own axis, and with it the line's extent.
    ptHS = ProjectOnto(axisHeight, ptHS, p);
    ptHE = ProjectOnto(axisHeight, ptHE, p);
    // Ends that differed can still fall together once projected. Each is pushed 1000 outwards:
    // ends 60 apart finish 2060 apart, or 1940 if the start lay beyond the end.
    if (ptHS.m_DistanceTo(ptHE) < kMinSpan) {
        const CMVector v(CMVector(p, kGeomHalfPi), kOpenHalf);
        ptHS = ptHS - v;
        ptHE = ptHE + v;
    }
    ptWS = ProjectOnto(axisWidth, ptWS, q);
    ptWE = ProjectOnto(axisWidth, ptWE, q);
    if (ptWS.m_DistanceTo(ptWE) < kMinSpan) {
        const CMVector v(p, kOpenHalf);
        ptWS = ptWS - v;
        ptWE = ptWE + v;
    }

    hs.m_SetPos(ptHS);
    he.m_SetPos(ptHE);
    ws.m_SetPos(ptWS);
    we.m_SetPos(ptWE);
}

void CMeasurePair::m_PlaceAroundRect(const CZORMapping* pMapping, const CMRect& rc, bool bOffset, double dAngle)
{
    // A null rectangle without a mapping leaves the default point as the centre.
    CMPoint ptCentre;
    if (!rc.m_IsRectNull())
        ptCentre = rc.m_CenterPoint();
    else if (pMapping != nullptr)
        ptCentre = pMapping->m_ScreenToWorld(pMapping->m_GetOffset());
    m_PlaceAroundPoint(pMapping, ptCentre, bOffset, dAngle);
}

CLine CMeasurePair::m_MoveWidthLineClear(const CLine& lineW, const CLine& lineH, int nDistance)
{
    const CMPoint ptMidW = lineW.m_GetMidPoint();
    if (ptMidW.m_DistanceTo(lineH.m_GetMidPoint()) >= static_cast<double>(nDistance))
        return lineW;
    // The width line is pushed further to the side of the height line's middle on which it already
    // lies. With a height line of 4000 and a distance of 200, a middle at 1950 moves to 1750 and
    // one at 2050 moves to 2250; exactly 2000 counts as the far side.
    const int t = lineH.m_GetDistanceAlong(ptMidW);
    const int nHalf = lineH.m_vDir.m_GetLength() / 2;
    return lineW + CMVector(lineH.m_vDir, t < nHalf ? -nDistance : nDistance);
}

void CMeasurePair::m_LayoutLines(const CZORObject* pSelected, const CZORMapping* pMapping, bool bShrink)
{
    // Without a mapping this is 0, and no distance is below 0, so the width line stays where it
    // is.
    const int a = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kOffsetPixels) : 0;
    CLine lineW = m_pWidthLine->m_GetLine();
    CLine lineH = m_pHeightLine->m_GetLine();

    // Lines whose middles nearly meet would hide each other's labels.
    lineW = m_MoveWidthLineClear(lineW, lineH, a);

    const auto isSelected = [pSelected](const CMeasurePoint* pPoint) {
        return pSelected != nullptr && static_cast<const CZORObject*>(pPoint) == pSelected;
    };
    const int nShrink = bShrink && pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kShrinkPixels) : 0;
    const auto inset = [&](CLine& line, const CMeasureLine& measure) {
        if (bShrink) {
            // The start moves in by the shrink and the direction loses it twice, which brings the
            // far end in by the same amount. A line of 3000 with a shrink of 20 becomes 2960; the
            // insets below then leave 2944, or 2942 with one end selected.
            const CMVector v(line.m_vDir, nShrink);
            line.m_ptStart = line.m_ptStart + v;
            line.m_vDir = line.m_vDir - v - v;
        }
        const int nStart = isSelected(measure.m_GetStart()) ? kInsetSelected : kInset;
        const int nEnd = isSelected(measure.m_GetEnd()) ? kInsetSelected : kInset;
        const CMPoint ptFrom = line.m_ptStart + CMVector(line.m_vDir, nStart);
        const CMPoint ptTo = line.m_GetEndPoint() - CMVector(line.m_vDir, nEnd);
        line.m_Set(ptFrom, ptTo);
    };
    inset(lineW, *m_pWidthLine);
    inset(lineH, *m_pHeightLine);

    // Only drawn positions are written. The anchors stay untouched, so repeated layouts start from
    // the same lines and the insets do not add up.
    m_pHeightLine->m_GetStart()->m_SetDrawPos(lineH.m_ptStart);
    m_pHeightLine->m_GetEnd()->m_SetDrawPos(lineH.m_GetEndPoint());
    m_pWidthLine->m_GetStart()->m_SetDrawPos(lineW.m_ptStart);
    m_pWidthLine->m_GetEnd()->m_SetDrawPos(lineW.m_GetEndPoint());
}

bool CMeasurePair::m_Save(CArchive& ar) const
{
    // The record carries no marker for which line is which, so m_Load depends on the width line
    // coming first.
    m_pWidthLine->m_Save(ar);
    m_pHeightLine->m_Save(ar);
    return true;
}

bool CMeasurePair::m_Load(CArchive& ar, CRoom* pRoom)
{
    m_pWidthLine->m_Load(ar, pRoom);
    m_pHeightLine->m_Load(ar, pRoom);
    return true;
}

// ---- Quorin::Measures ----

namespace Quorin {

// A null label is replaced here, so both size items exist for the whole life of the set.
Measures::Measures(std::unique_ptr<CRoomItemSize> pWidthLabel, std::unique_ptr<CRoomItemSize> pHeightLabel)
    : m_pWidthLabel(pWidthLabel ? std::move(pWidthLabel) : PlainLabel())
    , m_pHeightLabel(pHeightLabel ? std::move(pHeightLabel) : PlainLabel())
    , m_pPair(std::make_unique<CMeasurePair>())
{
}

Measures::Measures()
    : Measures(nullptr, nullptr)
{
}

Measures::~Measures()
{
    m_pPair.reset();
    m_pHeightLabel.reset();
    m_pWidthLabel.reset();
}

CString Measures::m_FormatSizeLabel(int nMillimetres, Quorin::Units units, const CString& strCaption)
{
    CString str = Text::m_Length2String(nMillimetres, units, false);
    str += L"\r";
    str += strCaption.IsEmpty() ? CString(L"...") : strCaption;
    return str;
}

int32_t Measures::m_GetWidth(const CMRect& rcFallback) const
{
    // The rectangle is used only when the line has no fixed end and its stored length is not
    // positive.
    return m_pPair->m_GetWidthOr(rcFallback.m_Width());
}

int32_t Measures::m_GetHeight(const CMRect& rcFallback) const
{
    return m_pPair->m_GetHeightOr(rcFallback.m_Height());
}

CString Measures::m_GetWidthCaption() const
{
    return CaptionOf(m_pWidthLabel.get());
}

CString Measures::m_GetHeightCaption() const
{
    return CaptionOf(m_pHeightLabel.get());
}

} // namespace Quorin
