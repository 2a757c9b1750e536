/*
 * Drags the corner where a chain wall starts and the wall before it ends. The constructor records
 * the fixed points and directions around that corner and limits both walls' drag ranges. Each drag
 * step takes the pointer less the grab offset and tries the fixed points, then alignment with the
 * two far corners, then the corners of other walls. Outside the fixed points, a result is kept
 * only if its angles, lengths and crossings pass, so otherwise the last accepted corner stays. The
 * destructor clears the ranges on the wall editors.
 */
#include "editing/CornerTracker.h"

#include "app/ZORInterface.h"
#include "editing/WallEditor.h"
#include "editing/WallSnapping.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The point snap reaches this many pixels.
constexpr int kSnapPixels = 6;
// The axis snap needs the other coordinate at least this far away.
constexpr int kAxisCrossDistance = 250;
// Corner angles must lie within a quarter turn less 45 degrees of straight.
constexpr double kMinimumAngle = 0.785398163397448;
constexpr double kMaximumAngle = 5.497787143782138;

bool IsAngleOk(const CMVector& a, const CMVector& b)
{
    // Both limits are in radians and inclusive, 45 and 315 degrees: a turn of 90 or 270 passes, 30
    // or 330 fails.
    const double d = Quorin::TurnBetween(a, b);
    return d >= kMinimumAngle && d <= kMaximumAngle;
}

Quorin::WallNormalEditor* EditorOf(const CWall* pWall)
{
    return Quorin::NormalEditorOf(pWall);
}

int Distance(const CMPoint& a, const CMPoint& b)
{
    return (a - b).m_GetLength();
}

} // namespace

CCornerTracker::CCornerTracker(CNormalWall* pWall, const CMPoint& ptPress, CZORMapping* pMapping,
                               int nInternalThickness)
    : m_pWall(pWall)
    , m_nInternal(nInternalThickness)
{
    // The wall needs neighbours on both sides, and the previous wall one before it, because they
    // are read here without a test.
    CNormalWall* pPrev = pWall->m_GetPrevWall();
    // Pressing at (105, 203) with the corner at (100, 200) gives (5, 3). Taking this off each
    // pointer position keeps the corner from jumping to the pointer.
    m_vGrabOffset = ptPress - pWall->m_GetStart();
    m_SetUpRanges(ptPress, nInternalThickness);
    m_ptPrevStart = pPrev->m_GetStart();
    m_ptWallEnd = pWall->m_GetEnd();
    m_vBeforeDirection = pPrev->m_GetStart() - pPrev->m_GetPrevWall()->m_GetStart();
    // This runs against the chain while the direction before runs along it. m_IsValidCorner always
    // compares one of each, so walls in a straight line give a half turn.
    m_vAfterDirection = pWall->m_GetEnd() - pWall->m_GetNextWall()->m_GetEnd();
    // Converted to plan units so the snap feels the same at any zoom; without a mapping the pixel
    // count is used as it is.
    m_nSnapDistance = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kSnapPixels) : kSnapPixels;
    m_ptDragStart = m_ptCorner = m_ptRawCorner = pWall->m_GetStart();
    // A wall limited to one section has its far point at the end of the drag line, not at the
    // wall's own end. Without an editor the wall's end is used.
    m_ptPrevFar = EditorOf(pPrev) ? EditorOf(pPrev)->m_GetDragLine(*pPrev).m_ptStart : pPrev->m_GetStart();
    m_ptWallFar = EditorOf(pWall) ? EditorOf(pWall)->m_GetDragLine(*pWall).m_GetEndPoint() : pWall->m_GetEnd();
}

CCornerTracker::~CCornerTracker() noexcept(false)
{
    if (m_pWall != nullptr)
        m_ClearRanges();
}

void CCornerTracker::m_ClearRanges()
{
    // Ranges are set on the wall and the one before it; the next wall is cleared as well.
    for (CWall* pWall : {static_cast<CWall*>(m_pWall), static_cast<CWall*>(m_pWall->m_GetNextWall()),
                         static_cast<CWall*>(m_pWall->m_GetPrevWall())}) {
        if (Quorin::WallNormalEditor* pEditor = EditorOf(pWall))
            pEditor->m_ClearDragRange();
    }
}

void CCornerTracker::m_SetUpRanges(const CMPoint& ptPress, int nInternal)
{
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    if (Quorin::WallNormalEditor* pEditor = EditorOf(m_pWall)) {
        // On a wall of several section runs, only the pressed one follows the drag.
        if (Quorin::CountSectionRuns(*m_pWall) > 1)
            pEditor->m_SetDragRangeToSection(*m_pWall, ptPress);
        const int nLength = m_pWall->m_GetLength();
        const int nEnd = m_pWall->m_GetLine().m_GetDistanceAlong(pEditor->m_GetDragLine(*m_pWall).m_GetEndPoint());
        // The dragged corner is at this wall's start, so the range begins at 0. With a length of
        // 4000, a drag line ending at 2500 and a thickness of 100, it is 0 to 2600.
        if (nEnd < nLength)
            pEditor->m_SetDragRange(0, nEnd + nInternal, nLength);
    }
    if (Quorin::WallNormalEditor* pEditor = EditorOf(pPrev)) {
        if (Quorin::CountSectionRuns(*pPrev) > 1)
            pEditor->m_SetDragRangeToSection(*pPrev, ptPress);
        const int nLength = pPrev->m_GetLength();
        const int nStart = pPrev->m_GetLine().m_GetDistanceAlong(pEditor->m_GetDragLine(*pPrev).m_ptStart);
        // The mirror case, as the corner is at this wall's end: a drag line starting at 1500 with
        // thickness 100 on a wall of 4000 gives 1400 to 4000.
        if (nStart > 0)
            pEditor->m_SetDragRange(nStart - nInternal, nLength, nLength);
    }
}

int CCornerTracker::m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* /*pOverlay*/,
                             Quorin::EditorMainView* /*pMain*/, const CMPoint& pt, int /*nFlag*/)
{
    m_DragTo(pInterface != nullptr ? pInterface->m_GetData() : nullptr, pt);
    if (pInterface != nullptr)
        pInterface->m_MarkTrackerStartLayers();
    return 0;
}

void CCornerTracker::m_DragTo(CZORData* pData, const CMPoint& ptPointer)
{
    CMPoint c = ptPointer - m_vGrabOffset;
    // Cleared on each step, so a snap from the step before does not linger when this one finds
    // none.
    m_pSnapWall = nullptr;
    m_nState = 1;
    m_ptRawCorner = c;
    // The first point in reach wins, the drag's start before the far ends, and the return skips
    // the other snaps and the validity check.
    for (const CMPoint& ptFixed : {m_ptDragStart, m_ptWallFar, m_ptPrevFar}) {
        if (Distance(c, ptFixed) < m_nSnapDistance) {
            m_ptCorner = ptFixed;
            return;
        }
    }
    bool bSnappedX = false;
    bool bSnappedY = false;
    const CMPoint& e = m_ptWallEnd;
    // Lines the corner up with the wall's end. With a snap distance of 20 and the end at (1000,
    // 0), a corner at (1010, 800) moves to x 1000 and the wall stands upright. The distance asked
    // on the other axis keeps this from acting close to the end itself.
    if (std::abs(c.x - e.x) < m_nSnapDistance && std::abs(c.y - e.y) > kAxisCrossDistance) {
        c.x = e.x;
        bSnappedX = true;
    } else if (std::abs(c.y - e.y) < m_nSnapDistance && std::abs(c.x - e.x) > kAxisCrossDistance) {
        c.y = e.y;
        bSnappedY = true;
    }
    // Works on the corner as already moved above, so one axis can come from each wall, which gives
    // a square corner.
    const CMPoint& s = m_ptPrevStart;
    if (std::abs(c.y - s.y) < m_nSnapDistance && std::abs(c.x - s.x) > kAxisCrossDistance) {
        c.y = s.y;
        bSnappedY = true;
    } else if (std::abs(c.x - s.x) < m_nSnapDistance && std::abs(c.y - s.y) > kAxisCrossDistance) {
        c.x = s.x;
        bSnappedX = true;
    }
    // With both coordinates settled, a corner snap has nothing left to change.
    if (!(bSnappedX && bSnappedY))
        m_SnapToCorners(pData, c, bSnappedX, bSnappedY);
    // A refused corner leaves m_ptCorner as it was, while m_ptRawCorner still follows the pointer.
    if (m_IsValidCorner(c))
        m_ptCorner = c;
}

void CCornerTracker::m_SnapToCorners(CZORData* /*pData*/, CMPoint& pt, bool bSnappedX, bool bSnappedY)
{
    CFloor* pFloor = m_pWall->m_GetRoom() != nullptr ? m_pWall->m_GetRoom()->m_GetFloor() : nullptr;
    // Only a coordinate not yet aligned may move, so this cannot undo an axis snap.
    const auto found = Quorin::SnapToWallCorners(pFloor, m_pWall, pt, m_nSnapDistance, !bSnappedX, !bSnappedY);
    if (found.first != nullptr && found.second != pt) {
        pt = found.second;
        m_pSnapWall = found.first;
    }
}

bool CCornerTracker::m_IsValidCorner(const CMPoint& c) const
{
    const CMPoint& s = m_ptPrevStart;
    const CMPoint& e = m_ptWallEnd;
    // Checks the angles at the previous wall's start, at the dragged corner and at the wall's end,
    // since moving the corner turns all three.
    if (!IsAngleOk(m_vBeforeDirection, s - c) || !IsAngleOk(c - s, c - e) || !IsAngleOk(e - c, m_vAfterDirection))
        return false;
    if (Distance(s, c) <= kMinimumLength || Distance(e, c) <= kMinimumLength)
        return false;
    CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    // The two dragged walls and the neighbours that meet them at their far ends are left out,
    // because they touch the new lines at shared corners.
    const CWall* skipped[] = {m_pWall, pPrev, pPrev->m_GetPrevWall(), m_pWall->m_GetNextWall()};
    const CLine toPrev(c, s);
    const CLine toEnd(c, e);
    for (const CNormalWall* pOther : m_pWall->m_GetRoom()->m_GetChainWalls()) {
        if (std::find(std::begin(skipped), std::end(skipped), pOther) != std::end(skipped))
            continue;
        CMPoint ptCross;
        const CLine line = pOther->m_GetLine();
        if (line.m_IntersectSegment(toPrev, ptCross, 1) || line.m_IntersectSegment(toEnd, ptCross, 1))
            return false;
    }
    return true;
}

int CCornerTracker::m_GetOutOfScaleFlags() const
{
    auto differs = [](const CNormalWall* pWall, const CMPoint& a, const CMPoint& b) {
        return Quorin::IsOutOfTypedSize(*pWall, a, b);
    };
    const CNormalWall* pPrev = m_pWall->m_GetPrevWall();
    int nFlags = 0;
    // A wall is tested only when its far point is its real end, not the end of a section. Bit 0
    // stands for the previous wall and bit 8 for this one, so both together give 257.
    if (m_ptPrevFar == pPrev->m_GetStart() && differs(pPrev, m_ptPrevFar, m_ptCorner))
        nFlags |= 1;
    if (m_ptWallFar == m_pWall->m_GetEnd() && differs(m_pWall, m_ptCorner, m_ptWallFar))
        nFlags |= 1 << 8;
    return nFlags;
}

int CCornerTracker::m_GetBandColour(const CMPoint& a, const CMPoint& b, bool bCollinear, int nPixelTolerance)
{
    if (bCollinear || a.x == b.x || a.y == b.y)
        return kBlue;
    // Near 45 degrees both differences are almost equal: 300 and 296 differ by 4, which is green
    // with a tolerance of 5.
    if (std::abs(std::abs(b.x - a.x) - std::abs(b.y - a.y)) < nPixelTolerance)
        return kGreen;
    return kRed;
}

void RegisterCornerTracker()
{
    CZORInterface::m_SetCornerTrackerMaker(
        [](CZORInterface* pInterface, CWall* pWall, const CMPoint& pt) -> std::unique_ptr<CTracker> {
            CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
            // Null tells the interface that no corner can be dragged here.
            if (pChain == nullptr || pChain->m_GetRoom() == nullptr || pChain->m_GetPrevWall() == nullptr)
                return nullptr;
            CZORData* pData = pInterface->m_GetData();
            return std::make_unique<CCornerTracker>(pChain, pt, pInterface->m_GetMapping(),
                                                    pData != nullptr ? pData->m_GetInternalWallThickness() : 0);
        });
}
