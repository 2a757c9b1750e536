// CNormalWall, part: curved chain walls: the curve between the wall's corners,
// its sharing with the wall of a neighbouring room, and the wall answers that
// follow it.

#include "model/NormalWall.h"

#include "geometry/Mapping.h"
#include "geometry/Curves.h"
#include "model/Factory.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "model/RoomCalculator.h"

#include <cmath>

namespace {

// A moved corner keeps at least this much of the wall it slides along.
constexpr int kMinAlongPrevious = 11;
// Strict counterpart for the wall's end: on a next wall 1000 long, a new corner at offset 989 is
// accepted and one at 990 is refused.
constexpr int kMinBeforeNextEnd = 10;

// Without plan data the curve is still built, at thickness 100 inside and 200 outside.
int PlanInternal(const CZORData* pData) { return pData != nullptr ? pData->m_GetInternalWallThickness() : 100; }
int PlanExternal(const CZORData* pData) { return pData != nullptr ? pData->m_GetExternalWallThickness() : 200; }

// Does nothing when the room, the plan data, the factory or the calculator is missing, so callers
// get no sign that the room was left as it was.
void CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    if (pRoom == nullptr || pData == nullptr)
        return;
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (pCalculator != nullptr)
        pCalculator->m_CalculateRoom(pRoom, pData, pMapping, bCountedOnly);
}

} // namespace

// Null for a straight wall, and also when the curve object has no points to give, so callers test
// this pointer and don't rely on m_IsCurved alone.
CCurves* CNormalWall::m_GetCurves() const
{
    return m_pCurve != nullptr ? m_pCurve->m_GetCurves() : nullptr;
}

CMPoint CNormalWall::m_GetCurvePoint(int i) const
{
    const CCurves* pCurves = m_GetCurves();
    return pCurves != nullptr ? pCurves->m_GetCurve1Point(i) : CMPoint();
}

void CNormalWall::m_SetCurve(const CHandleTransform& startHandle, const CHandleTransform& endHandle, int nInternal,
                             int nExternal)
{
    // A missing neighbour is replaced by the wall's own line, so a curve can be made before the
    // ring is linked.
    const CLine prev = m_pPrevWall != nullptr ? m_pPrevWall->m_GetLine() : m_GetLine();
    const CLine next = m_pNextWall != nullptr ? m_pNextWall->m_GetLine() : m_GetLine();
    // The old curve object is destroyed here: a pointer taken earlier from m_GetCurve is no longer
    // valid.
    m_pCurve = std::make_unique<CWallCurve>(m_GetLine(), prev, next, startHandle, endHandle);
    // Has to follow the assignment, since it works on the new curve. The thickness at offset 0
    // serves the whole far side, even where later sections differ.
    m_UpdateCurveOutline(m_GetThicknessAt(0, nInternal, nExternal));
}

// Also resets a wall that is already curved, because its stored handles are replaced.
void CNormalWall::m_MakeCurved(int nInternal, int nExternal)
{
    m_SetCurve(CHandleTransform(0.0, 1.0), CHandleTransform(0.0, 1.0), nInternal, nExternal);
}

void CNormalWall::m_DeleteCurve()
{
    m_pCurve.reset();
}

// Lays the curve on the present lines after a corner has moved. Callers here follow it with
// m_UpdateCurveOutline to bring the far side into step.
void CNormalWall::m_RefreshCurve()
{
    if (m_pCurve == nullptr)
        return;
    const CLine prev = m_pPrevWall != nullptr ? m_pPrevWall->m_GetLine() : m_GetLine();
    const CLine next = m_pNextWall != nullptr ? m_pNextWall->m_GetLine() : m_GetLine();
    m_pCurve->m_SetBezier(m_pCurve->m_GetBezier(m_GetLine(), prev, next));
}

CHandleTransform CNormalWall::m_GetStartHandle() const
{
    return m_pCurve != nullptr ? m_pCurve->m_startHandle : CHandleTransform();
}

CHandleTransform CNormalWall::m_GetEndHandle() const
{
    return m_pCurve != nullptr ? m_pCurve->m_endHandle : CHandleTransform();
}

// Stores the transform only; the curve is not laid out again until m_RefreshCurve. A straight wall
// ignores the call.
void CNormalWall::m_SetStartHandle(const CHandleTransform& transform)
{
    if (m_pCurve != nullptr)
        m_pCurve->m_startHandle = transform;
}

void CNormalWall::m_SetEndHandle(const CHandleTransform& transform)
{
    if (m_pCurve != nullptr)
        m_pCurve->m_endHandle = transform;
}

// The plain handles that follow from the three lines alone, without the stored transforms, so a
// straight wall has them too. They are the base against which transforms are worked out.
std::pair<CMVector, CMVector> CNormalWall::m_CalcCurveHandles() const
{
    const CLine prev = m_pPrevWall != nullptr ? m_pPrevWall->m_GetLine() : m_GetLine();
    const CLine next = m_pNextWall != nullptr ? m_pNextWall->m_GetLine() : m_GetLine();
    return CalcCurveHandles(m_GetLine(), prev, next);
}

std::pair<CMVector, CMVector> CNormalWall::m_GetHandleVectors() const
{
    const auto handles = m_CalcCurveHandles();
    return {m_GetStartHandle().m_Apply(handles.first), m_GetEndHandle().m_Apply(handles.second)};
}

// Copies transforms, not vectors, so the shape adapts to this wall's own lines. Start stays start,
// which suits a wall running the same way; m_MirrorCurveTo swaps the ends.
void CNormalWall::m_CopyCurveFrom(const CNormalWall& wall, int nInternal, int nExternal)
{
    m_SetCurve(wall.m_GetStartHandle(), wall.m_GetEndHandle(), nInternal, nExternal);
}

void CNormalWall::m_MirrorCurveTo(CNormalWall& partner, int nInternal, int nExternal)
{
    // Actual vectors are taken from this wall and plain ones from the partner, because the
    // partner's transforms must be relative to its own lines.
    const auto own = m_GetHandleVectors();
    const auto base = partner.m_CalcCurveHandles();
    CHandleTransform start;
    CHandleTransform end;
    // The partner starts where this wall ends, so this wall's end vector (second) is paired with
    // the partner's start base (first), and the reverse for the other end.
    start.m_FromVectors(own.second, base.first);
    end.m_FromVectors(own.first, base.second);
    partner.m_SetCurve(start, end, nInternal, nExternal);
    m_RefreshCurve();
    m_UpdateCurveOutline(m_GetThicknessAt(0, nInternal, nExternal));
}

bool CNormalWall::m_GetCurveOwnerFlag() const
{
    const CCurves* pCurves = m_GetCurves();
    return pCurves != nullptr && pCurves->m_GetOwnerFlag();
}

void CNormalWall::m_ClearCurveOwnerFlag()
{
    if (CCurves* pCurves = m_GetCurves())
        pCurves->m_SetOwnerFlag(false);
}

namespace {

CNormalWall* PartnerOf(const CNormalWall& wall)
{
    // This test must come first: it ensures that the section used below exists.
    if (!wall.m_IsFullyShared())
        return nullptr;
    CWall* pAdjoining = wall.m_GetFirstSection()->m_GetAdjoiningWall();
    return pAdjoining != nullptr ? pAdjoining->m_GetNormalWall() : nullptr;
}

} // namespace

bool CNormalWall::m_IsCurveOwnedByPartner() const
{
    // The wall's own flag wins: if both walls carry it, neither counts as owned by its partner.
    if (m_GetCurveOwnerFlag())
        return false;
    const CNormalWall* pPartner = PartnerOf(*this);
    return pPartner != nullptr && pPartner->m_GetCurveOwnerFlag();
}

void CNormalWall::m_SyncCurveWithPartner(int nInternal, int nExternal)
{
    if (CCurves* pCurves = m_GetCurves())
        pCurves->m_SetOwnerFlag(true);
    CNormalWall* pPartner = PartnerOf(*this);
    if (pPartner == nullptr)
        return;
    // A straight partner gets a new curve with default handles; the steps below are for one that
    // already has a curve.
    if (!pPartner->m_IsCurved()) {
        pPartner->m_MakeCurved(nInternal, nExternal);
        return;
    }
    // Leaves this wall as the owner, so that m_RefreshPartnerCurve works in one direction only.
    pPartner->m_ClearCurveOwnerFlag();
    pPartner->m_RefreshCurve();
    pPartner->m_UpdateCurveOutline(pPartner->m_GetThicknessAt(0, nInternal, nExternal));
}

void CNormalWall::m_RefreshPartnerCurve(int nInternal, int nExternal)
{
    // A wall that does not own the curve must not drive its partner.
    if (!m_GetCurveOwnerFlag())
        return;
    CNormalWall* pPartner = PartnerOf(*this);
    if (pPartner == nullptr)
        return;
    pPartner->m_RefreshCurve();
    pPartner->m_UpdateCurveOutline(pPartner->m_GetThicknessAt(0, nInternal, nExternal));
}

void CNormalWall::m_MakeCurvedAndRecalculate(CZORMapping* pMapping, CZORData* pData)
{
    m_MakeCurved(PlanInternal(pData), PlanExternal(pData));
    // The curve must exist by now, as the owner flag is kept in it. The room is calculated last,
    // with both walls already curved.
    m_SyncCurveWithPartner(PlanInternal(pData), PlanExternal(pData));
    CalculateRoom(m_pRoom, pData, pMapping, false);
}

void CNormalWall::m_StraightenAndRecalculate(CZORMapping* pMapping, CZORData* pData)
{
    m_DeleteCurve();
    CalculateRoom(m_pRoom, pData, pMapping, false);
}

void CNormalWall::m_AlignWithWall(CZORData* pData, CNormalWall* pOther, CZORMapping* pMapping, bool bCountedOnly)
{
    // Both neighbours are needed because a moved corner slides along one of their lines.
    if (pOther == nullptr || m_pPrevWall == nullptr || m_pNextWall == nullptr)
        return;
    CMVector v = pOther->m_GetDirection();
    const auto angleBetween = [](const CMVector& a, const CMVector& b) {
        return std::fabs(NormaliseAngle(a.m_GetAngle() - b.m_GetAngle()));
    };
    // Turns v to run roughly with this wall. If this wall heads 0 degrees and the other 180, the
    // angles are 180 and 0, so v is reversed.
    if (angleBetween(m_vDirection, v) > angleBetween(-m_vDirection, v))
        v = -v;

    const CLine otherLine = pOther->m_GetLine();
    bool bMoved = false;
    const CMPoint ptEnd = m_GetEnd();
    // The corner nearer the other wall's line stays fixed and the far one moves. With the end 50
    // away and the start 200, the start moves; on a tie the end does.
    if (otherLine.m_GetDistanceTo(ptEnd) < otherLine.m_GetDistanceTo(m_ptStart)) {
        const CMPoint pt = CLine(ptEnd, v).m_Intersection(m_pPrevWall->m_GetLine());
        // If too little of the previous wall would remain, the corner stays put, but the other
        // wall's curve is still taken over below.
        if (m_pPrevWall->m_GetProjectedOffset(pt) >= kMinAlongPrevious) {
            m_SetStart(pt);
            bMoved = true;
        }
    } else {
        const CMPoint pt = CLine(m_ptStart, v).m_Intersection(m_pNextWall->m_GetLine());
        if (m_pNextWall->m_GetProjectedOffset(pt) < m_pNextWall->m_GetLength() - kMinBeforeNextEnd) {
            // This wall's end is the next wall's start, so that is the point to set.
            m_pNextWall->m_SetStart(pt);
            bMoved = true;
        }
    }

    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    // Runs before the curve is copied, so that the base handles below come from the recalculated
    // lines.
    if (bMoved && pCalculator != nullptr)
        pCalculator->m_CalculateRoom(m_pRoom, pData, pMapping, bCountedOnly);

    if (pOther->m_IsCurved()) {
        // The other wall runs the opposite way: its end handle becomes this
        // wall's start handle and the other way round.
        const auto own = pOther->m_GetHandleVectors();
        const auto base = m_CalcCurveHandles();
        CHandleTransform start;
        CHandleTransform end;
        start.m_FromVectors(own.second, base.first);
        end.m_FromVectors(own.first, base.second);
        m_SetCurve(start, end, PlanInternal(pData), PlanExternal(pData));
        // A second calculation is needed because the curve was set after the first, or because no
        // corner moved and there was no first.
        if (pCalculator != nullptr)
            pCalculator->m_CalculateRoom(m_pRoom, pData, pMapping, bCountedOnly);
    }
}

// Answers 0 for a straight wall, not its straight length.
int CNormalWall::m_GetCurveLength() const
{
    const CCurves* pCurves = m_IsCurved() ? m_GetCurves() : nullptr;
    return pCurves != nullptr ? pCurves->m_GetLength1() : 0;
}

CMPoint CNormalWall::m_GetPointAt(int nOffset) const
{
    const CCurves* pCurves = m_GetCurves();
    const int nLength = m_GetLength();
    // The offset is scaled to the curve's parameter: 250 on a wall of 1000 gives 0.25, which need
    // not be a quarter of the curve's own length. Offsets outside the wall and walls of zero
    // length go to the straight calculation.
    if (pCurves != nullptr && nLength > 0 && nOffset >= 0 && nOffset <= nLength)
        return pCurves->m_GetBezierPoint(static_cast<double>(nOffset) / nLength);
    return CWall::m_GetPointAt(nOffset);
}

double CNormalWall::m_GetAngleAt(int nOffset) const
{
    // A straight wall, or a curved one at its start, has its direction's
    // angle: its length (a square root) is only worked out along a curve.
    const CCurves* pCurves = m_GetCurves();
    if (nOffset != 0 && pCurves != nullptr) {
        const int nLength = m_GetLength();
        if (nLength > 0) {
            // Multiplies before dividing to keep the fraction, in 64 bits so that the product
            // cannot overflow. Offset 500 of 1000 gives the segment at half of kCurvePoints.
            const long long nSegment = static_cast<long long>(nOffset) * CCurves::kCurvePoints / nLength;
            return NormaliseAngle(pCurves->m_GetSegmentAngle(static_cast<int>(nSegment)));
        }
    }
    return CWall::m_GetAngleAt(nOffset);
}

bool CNormalWall::m_IsBeyondThickness(const CMPoint& pt, int nInternal, int nExternal) const
{
    const CCurves* pCurves = m_GetCurves();
    if (pCurves == nullptr)
        return CWall::m_IsBeyondThickness(pt, nInternal, nExternal);
    // The point is first placed along the chord, then measured from the curve point at that offset
    // along the normal there.
    const int d = pCurves->m_GetChordPosition(pt);
    const CMPoint P = m_GetPointAt(d);
    const CMVector n = pCurves->m_GetNormalAt(P, 1000);
    // Strict: at thickness 200, a distance of 200 is not yet beyond, 201 is.
    return m_GetThicknessAt(d, nInternal, nExternal) < CLine(P, n).m_GetDistanceAlong(pt);
}

CRect CNormalWall::m_GetCurveHandleRect(const CZORMapping* pMapping, int /*nInternal*/, int nExternal,
                                        const CMVector& vOffset) const
{
    const CCurves* pCurves = m_GetCurves();
    const CMPoint ptMiddle = m_GetLine().m_GetMidPoint();
    const CMPoint pt = pCurves != nullptr ? pCurves->m_GetCurve2Point(CCurves::kCurvePoints / 2) : ptMiddle;
    CMVector v = pt - ptMiddle;
    // With the far side's middle this close to the chord's, the vector gives no dependable
    // direction, so the wall's normal is used. Its length of 500 is replaced just below.
    if (v.m_GetLength() <= 9)
        v = m_GetNormal(500);
    // Only the length of vOffset counts, not its direction: 300 with an external thickness of 200
    // gives 500.
    v.m_SetLength(vOffset.m_GetLength() + nExternal);
    const CZORMapping fallback;
    return GetCurveHandleRect(pMapping != nullptr ? *pMapping : fallback, pt, v, v);
}
