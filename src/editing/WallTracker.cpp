/*
 * Follows the pointer while a wall, or one section of it, is dragged parallel to itself. m_BeginAt
 * fixes the start line and the two guides along which the ends slide, so it has to run before
 * m_DragTo. Each m_DragTo shifts the start line by the pointer's sideways movement, cuts it at the
 * guides in m_SetLine and lets m_Snap pull it onto corners or other walls. If m_IsValidMove or the
 * partner refuses the result, the previous line comes back. m_lineCurrent holds the outcome, while
 * the wall's own line goes on serving as the reference.
 */
#include "editing/WallTracker.h"

#include "app/ZORInterface.h"
#include "editing/WallEditor.h"
#include "editing/WallSnapping.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <cstdlib>
#include <numbers>

namespace {

// The wall follows only once the pointer moved this many pixels sideways
// (3 scaled for the screen).
constexpr int kStartPixels = 3;
// Guides and snaps reach this many pixels (as the interface scales 3).
constexpr int kSnapPixels = 3;
// A neighbour shorter than this may not run back on the wall after it.
constexpr int kShortRun = 499;
// Guides drawn off the wall's normal are this long.
constexpr int kGuideLength = 1000;
// A turn of the perimeter of at least a quarter (less a hundredth of a
// radian) and less than a half.
constexpr double kQuarterTurn = 1.560796326794897;


// The angle of a against b, brought into [0, 2 pi), lies in the quarter
// to half turn.
bool IsTurnOfQuarterOrMore(const CMVector& a, const CMVector& b)
{
    const double d = Quorin::TurnBetween(a, b);
    return d >= kQuarterTurn && d < std::numbers::pi;
}

CMVector TurnedMinus90(const CMVector& v)
{
    return CMVector(v.y, -v.x);
}

CMVector TurnedPlus90(const CMVector& v)
{
    return CMVector(-v.y, v.x);
}

int Length(const CMPoint& a, const CMPoint& b)
{
    return (b - a).m_GetLength();
}

} // namespace

CWallTracker::CWallTracker(CNormalWall* pWall, const CMPoint& ptPress, CWallSection* pExcluded, uint64_t nPressTime)
    : m_pWall(pWall)
    , m_pPrevWall(pWall->m_GetPrevWall())
    , m_pNextWall(pWall->m_GetNextWall())
    , m_ptPress(ptPress)
    , m_dwPressTime(nPressTime)
    , m_pExcludedSection(pExcluded)
{
    // The press may lie beside the wall's line. m_DragTo subtracts this offset so that the wall
    // does not jump: pressed 40 off the line and dragged to 140, it moves by 100.
    m_vGrabOffset = pWall->m_GetLine().m_GetPerpendicularTo(ptPress);
    m_nWallSerial = pWall->m_GetSerial();
    m_nPrevSerial = m_pPrevWall != nullptr ? m_pPrevWall->m_GetSerial() : 0;
    m_nNextSerial = m_pNextWall != nullptr ? m_pNextWall->m_GetSerial() : 0;
}

bool CWallTracker::m_HoldsOnlyLiveObjects(const CZORData& data) const
{
    // Walls are found by address, and then known by their serial: a wall
    // taken away may leave its address to a new one.
    bool bWall = false;
    // A wall that was never set has nothing to be found and counts as live from the start.
    bool bPrev = m_pPrevWall == nullptr;
    bool bNext = m_pNextWall == nullptr;
    bool bSnap = m_pSnapWall == nullptr;
    const auto note = [&](const CWall* p) {
        bWall = bWall || (p == m_pWall && p->m_GetSerial() == m_nWallSerial);
        bPrev = bPrev || (p == m_pPrevWall && p->m_GetSerial() == m_nPrevSerial);
        bNext = bNext || (p == m_pNextWall && p->m_GetSerial() == m_nNextSerial);
        bSnap = bSnap || p == m_pSnapWall;
    };
    for (CFloor* pFloor : data.m_GetFloors()) {
        for (const CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            for (const auto& pWall : pRoom->m_GetWalls())
                note(pWall.get());
            for (const auto& pWall : pRoom->m_GetExtraWalls())
                note(pWall.get());
        }
    }
    if (!(bWall && bPrev && bNext && bSnap))
        return false;
    const CWallTracker* pPartner = m_GetPartner();
    return pPartner == nullptr || pPartner->m_HoldsOnlyLiveObjects(data);
}

CWallTracker::~CWallTracker() noexcept(false) = default;

bool CWallTracker::m_IsFarSide(const CMPoint& pt) const
{
    return m_pWall->m_GetLine().m_GetPerpendicularTo(pt).m_IsOppositeDirection(m_pWall->m_GetNormal(1000));
}

// Sets up the drag from the press point, and again whenever m_DragTo sees the pointer change sides
// in section mode. pt decides only the side; the part is picked by m_ptPress.
void CWallTracker::m_BeginAt(const CMPoint& pt, int32_t nModifiers, int nInternal)
{
    m_nModifiers = nModifiers;
    m_nInternal = nInternal;
    Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pWall);
    const int nOffset = m_pWall->m_GetLine().m_GetDistanceAlong(m_ptPress);
    const int nLength = m_pWall->m_GetLength();
    CWallSection* pSection = m_pWall->m_GetSectionAt(nOffset);
    m_bSectionMode = m_pWall->m_GetSectionCount() > 1 && pSection != nullptr &&
                     (pSection->m_GetEnd() < nLength || pSection->m_GetStart() > 0);
    // At the start pt equals the press point and no side is chosen yet, so the section is used.
    if (m_bSectionMode && pt != m_ptPress && m_IsFarSide(pt)) {
        // On the far side the whole wall moves.
        if (pEditor != nullptr)
            pEditor->m_ClearDragRange();
    } else if (m_bSectionMode && pEditor != nullptr) {
        pEditor->m_SetDragRangeToSection(*m_pWall, m_ptPress);
    }
    const CWallSection* pThick = pSection != nullptr && m_bSectionMode ? pSection : m_pWall->m_GetFirstSection();
    const int nThickness = pThick != nullptr ? pThick->m_GetThickness(nInternal, nInternal) : nInternal;
    // The editor derives this line from its drag range, which therefore has to be set or cleared
    // above.
    m_lineStart = m_lineCurrent = pEditor != nullptr ? pEditor->m_GetDragLine(*m_pWall) : m_pWall->m_GetLine();

    const CMVector vDir = m_pWall->m_GetDirection();
    const CMPoint ptPartStart = m_lineStart.m_ptStart;
    const CMPoint ptPartEnd = m_lineStart.m_GetEndPoint();
    const CWallSection* pPrevPerimeter = pSection != nullptr ? pSection->m_GetPrevPerimeterSection() : nullptr;
    // Only a section whose perimeter comes from another wall is guided by the perimeter's
    // neighbours; this way out also skips the search for a partner.
    if (m_bSectionMode && pSection->m_IsOnPerimeter() && pPrevPerimeter != nullptr &&
        pSection->m_GetNextPerimeterSection() != nullptr && pPrevPerimeter->m_GetWall() != m_pWall) {
        m_lineStartGuide = m_GetSectionStartGuide(*pSection);
        m_lineEndGuide = m_GetSectionEndGuide(*pSection);
        m_vThickness = m_pWall->m_GetNormal(nThickness);
        m_SetInnerGuides();
        return;
    }
    // A start inside the wall, or a previous wall in the same direction, leaves no crossing line
    // for the end to slide on, so a perpendicular one is made. The start guide's first point and
    // the end guide's last point are the fixed corners, on which m_IsValidMove and
    // m_GetOutOfScaleFlags rely.
    if (ptPartStart != m_pWall->m_GetStart() || m_pPrevWall->m_IsSameDirectionAs(*m_pWall))
        m_lineStartGuide = CLine(ptPartStart, TurnedMinus90(vDir));
    else
        m_lineStartGuide = m_pPrevWall->m_GetLine();
    if (ptPartEnd != m_pWall->m_GetEnd() || m_pNextWall->m_IsSameDirectionAs(*m_pWall)) {
        const CMVector v = TurnedPlus90(vDir);
        // Set back by v so that the guide ends at the part's end: for a wall from (0, 0) to (1000,
        // 0) it runs from (1000, -1000) to (1000, 0).
        m_lineEndGuide = CLine(ptPartEnd - v, v);
    } else {
        m_lineEndGuide = m_pNextWall->m_GetLine();
    }
    m_vThickness = m_pWall->m_GetNormal(nThickness);
    m_SetInnerGuides();
    if (CWall* pPartner = m_FindPartnerWall(nModifiers, nOffset))
        m_CreatePartner(pPartner, nModifiers, nInternal);
}

CLine CWallTracker::m_GetSectionStartGuide(const CWallSection& section) const
{
    const CMPoint ptStart = m_lineStart.m_ptStart;
    const CMVector vPrev = section.m_GetPrevPerimeterSection()->m_GetWall()->m_GetDirection();
    if (IsTurnOfQuarterOrMore(vPrev, m_pWall->m_GetDirection()))
        return CLine(ptStart, -vPrev);
    if (ptStart == m_pWall->m_GetStart() && !m_pPrevWall->m_IsSameDirectionAs(*m_pWall))
        return m_pPrevWall->m_GetLine();
    return CLine(ptStart, -m_pWall->m_GetNormal(kGuideLength));
}

CLine CWallTracker::m_GetSectionEndGuide(const CWallSection& section) const
{
    const CMPoint ptEnd = m_lineStart.m_GetEndPoint();
    const CMVector vNext = section.m_GetNextPerimeterSection()->m_GetWall()->m_GetDirection();
    // vNext is added first so that the guide, running against vNext, ends at ptEnd, the fixed
    // corner expected of an end guide.
    if (IsTurnOfQuarterOrMore(m_pWall->m_GetDirection(), vNext))
        return CLine(ptEnd + vNext, -vNext);
    if (ptEnd == m_pWall->m_GetEnd() && !m_pNextWall->m_IsSameDirectionAs(*m_pWall))
        return m_pNextWall->m_GetLine();
    const CMVector vNormal = -m_pWall->m_GetNormal(kGuideLength);
    return CLine(ptEnd - vNormal, vNormal);
}

// Each guide is shifted sideways by the thickness of the neighbour's section nearest the dragged
// wall, or by the internal thickness where there is none. It reads m_nInternal and both guides, so
// m_BeginAt calls it after setting them.
void CWallTracker::m_SetInnerGuides()
{
    auto shifted = [this](const CLine& guide, const CWallSection* pSection) {
        const int nThickness = pSection != nullptr ? pSection->m_GetThickness(m_nInternal, m_nInternal) : m_nInternal;
        CMVector v;
        v.m_MakePerpendicular(guide.m_vDir, nThickness);
        return guide + v;
    };
    m_lineStartGuideInner = shifted(m_lineStartGuide, m_pPrevWall->m_GetLastSection());
    m_lineEndGuideInner = shifted(m_lineEndGuide, m_pNextWall->m_GetFirstSection());
}

int CWallTracker::m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* /*pOverlay*/,
                           Quorin::EditorMainView* /*pMain*/, const CMPoint& pt, int /*nFlag*/)
{
    if (m_DragTo(pInterface, pt) && pInterface != nullptr)
        pInterface->m_MarkTrackerStartLayers();
    return 0;
}

void CWallTracker::m_SetLine(const CLine& line)
{
    CLine candidate = line;
    // Below the threshold the start line is kept. Once it is passed, m_bStarted stays set, so the
    // line follows from then on even close to its start.
    if (!m_bStarted) {
        if (m_lineStart.m_GetDistanceTo(candidate.m_ptStart) < m_nThreshold)
            candidate = m_lineStart;
        else
            m_bStarted = true;
    }
    if (candidate.m_IsParallel(m_lineStartGuide) || candidate.m_IsParallel(m_lineEndGuide)) {
        m_lineCurrent = candidate;
        return;
    }
    // Cutting at the guides fits the length to the neighbours: with guides x = 0 and a diagonal
    // through (1000, 0) and (1200, 200), a line at y = 200 runs from (0, 200) to (1200, 200).
    m_lineCurrent = CLine(candidate.m_Intersection(m_lineStartGuide), candidate.m_Intersection(m_lineEndGuide));
}

bool CWallTracker::m_DragTo(CZORInterface* pInterface, const CMPoint& pt)
{
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
    if (m_bSectionMode && pt != m_ptPress) {
        const bool bFar = m_IsFarSide(pt);
        if (bFar != m_bFarSide) {
            m_bFarSide = bFar;
            m_BeginAt(pt, m_nModifiers, m_nInternal);
        }
    }
    // Saved after a possible restart, so that a refused step falls back to a line of the part now
    // dragged.
    const CLine saved = m_lineCurrent;
    m_nThreshold = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(CZORInterface::m_ScaleUI(kStartPixels))
                                       : CZORInterface::m_ScaleUI(kStartPixels);
    // Measured from the wall's own line each time rather than from the last step, so snaps and
    // refused steps do not add up.
    const CMVector vMove = m_pWall->m_GetLine().m_GetPerpendicularTo(pt) - m_vGrabOffset;
    m_SetLine(m_lineStart + vMove);
    m_Snap(pInterface);
    if (!m_lineCurrent.m_vDir.m_IsZero() && !m_IsValidMove())
        m_lineCurrent = saved;
    m_CheckPartnerDistance();
    const bool bChanged = m_lineCurrent.m_ptStart != saved.m_ptStart || m_lineCurrent.m_vDir != saved.m_vDir;
    // If m_DragPartner answers false, this wall's step is undone, and the comparison below then
    // reports no change.
    if (bChanged && !m_DragPartner(pInterface, pt))
        m_lineCurrent = saved;
    m_ptLastPointer = pt;
    return m_lineCurrent.m_ptStart != saved.m_ptStart || m_lineCurrent.m_vDir != saved.m_vDir;
}

void CWallTracker::m_Snap(CZORInterface* pInterface)
{
    m_pSnapWall = nullptr;
    m_bCornerSnap = false;
    if (!m_bStarted)
        return;
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
    const int d = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(CZORInterface::m_ScaleUI(kSnapPixels)) : 4;
    // Snaps go through m_SetLine with the starting direction, so the wall stays parallel and its
    // ends stay on the guides.
    auto through = [this](const CMPoint& p) { m_SetLine(CLine(p, m_lineStart.m_vDir)); };
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    const CMPoint ptEnd = m_lineCurrent.m_GetEndPoint();
    // The guides' own ends take precedence over other walls, and the first one within d ends the
    // search. Where a guide is a neighbour's line, one of its ends is the wall's original corner.
    for (const CMPoint& p : {m_lineStartGuide.m_GetEndPoint(), m_lineStartGuide.m_ptStart}) {
        if (Length(ptStart, p) < d)
            return through(p);
    }
    for (const CMPoint& p : {m_lineEndGuide.m_ptStart, m_lineEndGuide.m_GetEndPoint()}) {
        if (Length(ptEnd, p) < d)
            return through(p);
    }
    if (m_lineCurrent.m_vDir.m_GetLength() < d) {
        if (!m_lineStartGuide.m_IsParallel(m_lineEndGuide))
            through(m_lineStartGuide.m_Intersection(m_lineEndGuide));
        return;
    }
    CFloor* pFloor = m_pWall->m_GetRoom()->m_GetFloor();
    // An axis-aligned wall is first lined up with other walls and only then with their corners;
    // other directions go to m_SnapToCorner.
    if (m_lineCurrent.m_vDir.m_IsAxisAligned()) {
        CFloor_Edit* pEdit = pFloor != nullptr ? pFloor->m_GetFloorEdit() : nullptr;
        const int nAlign = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kSnapPixels) : kSnapPixels;
        const auto aligned = pEdit != nullptr ? pEdit->m_AlignWallLine(m_pWall->m_GetRoom(), m_pWall, m_lineStart.m_vDir,
                                                                       m_lineCurrent, nAlign, m_nInternal)
                                              : std::pair<CWall*, CLine>(nullptr, m_lineCurrent);
        if (aligned.first != nullptr) {
            m_pSnapWall = aligned.first;
            through(aligned.second.m_ptStart);
            return;
        }
        const auto found = Quorin::SnapToWallCorners(pFloor, m_pWall, ptStart, d, true, true);
        if (found.first != nullptr && found.second != ptStart) {
            m_pSnapWall = found.first;
            through(found.second);
        }
        return;
    }
    m_SnapToCorner(d);
    if (m_bCornerSnap)
        m_AlignToSnapWall();
}

void CWallTracker::m_SnapToCorner(int nDistance)
{
    CFloor* pFloor = m_pWall->m_GetRoom()->m_GetFloor();
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    auto found = Quorin::SnapToWallCorners(pFloor, m_pWall, ptStart, nDistance, true, true, true);
    if (found.first != nullptr) {
        m_SetLine(CLine(found.second, m_lineStart.m_vDir));
    } else {
        // The line is left as it is on this path; m_AlignToSnapWall may move it afterwards.
        found = Quorin::SnapToWallCorners(pFloor, m_pWall, m_lineCurrent.m_GetEndPoint(), nDistance, true, true, true);
    }
    m_pSnapWall = found.first;
    m_bCornerSnap = found.first != nullptr;
}

void CWallTracker::m_AlignToSnapWall()
{
    if (m_pSnapWall == m_pPrevWall || m_pSnapWall == m_pNextWall || m_lineCurrent.m_vDir.m_IsAxisAligned())
        return;
    const CMVector& vLine = m_lineCurrent.m_vDir;
    const CNormalWall* pSnapChain = m_pSnapWall->m_GetNormalWall();
    const CWall* pAlong = nullptr;
    // The snapped corner is shared by the snap wall and the one before it, so either may run in
    // the dragged wall's direction and give the line to align with.
    if (m_pSnapWall->m_GetDirection().m_IsSameDirection(vLine))
        pAlong = m_pSnapWall;
    else if (pSnapChain != nullptr && pSnapChain->m_GetPrevWall() != nullptr &&
             pSnapChain->m_GetPrevWall()->m_GetDirection().m_IsSameDirection(vLine))
        pAlong = pSnapChain->m_GetPrevWall();
    if (pAlong == nullptr || pAlong->m_GetLine().m_IsParallel(m_lineStartGuide)) {
        m_SetLine(m_lineCurrent);
        return;
    }
    m_SetLine(CLine(pAlong->m_GetLine().m_Intersection(m_lineStartGuide), m_lineStart.m_vDir));
}

bool CWallTracker::m_IsValidMove() const
{
    const CMPoint ptStart = m_lineCurrent.m_ptStart;
    const CMPoint ptEnd = m_lineCurrent.m_GetEndPoint();
    // What would be left of each neighbour: from the fixed corner to the moved start, and from the
    // moved end to the other fixed corner.
    const CLine prevPart(m_lineStartGuide.m_ptStart, ptStart);
    const CLine nextPart(ptEnd, m_lineEndGuide.m_GetEndPoint());
    const int nPrev = prevPart.m_vDir.m_GetLength();
    const int nNext = nextPart.m_vDir.m_GetLength();
    CRoom* pRoom = m_pWall->m_GetRoom();
    // With four walls it is enough that the previous wall is not turned backwards and both
    // remainders exceed kShortestNeighbour; crossings are not tested.
    if (pRoom->m_GetWallCount() == 4) {
        return m_pPrevWall->m_GetLine().m_GetDistanceAlong(ptStart) >= 0 && nPrev > kShortestNeighbour &&
               nNext > kShortestNeighbour;
    }
    if (pRoom->m_GetWallCount() > 4) {
        // With a remainder of 499 or less, a wall after the next one that runs back would lie
        // close beside the moved wall; from 500 on it is allowed.
        if (nNext <= kShortRun && m_lineCurrent.m_vDir.m_IsOppositeDirection(m_pNextWall->m_GetNextWall()->m_GetDirection()))
            return false;
        if (nPrev <= kShortRun && m_lineCurrent.m_vDir.m_IsOppositeDirection(m_pPrevWall->m_GetPrevWall()->m_GetDirection()))
            return false;
    }
    if (m_IsPaired()) {
        if (m_lineStartGuide.m_GetDistanceAlong(ptStart) < 0 ||
            m_lineEndGuide.m_GetDistanceAlong(ptEnd) > m_lineEndGuide.m_vDir.m_GetLength())
            return false;
    }
    if (m_pWall->m_HasCurves() && (nPrev <= kShortestNeighbour || nNext <= kShortestNeighbour))
        return false;
    return !m_CrossesRoomWalls(m_lineCurrent, prevPart, nextPart);
}

bool CWallTracker::m_CrossesRoomWalls(const CLine& moved, const CLine& prevPart, const CLine& nextPart) const
{
    auto crosses = [](const CLine& segment, const CLine& other) {
        CMPoint pt;
        if (!segment.m_IntersectSegment(other, pt, 1))
            return false;
        // Touching at the segment's own ends is allowed, because the moved wall and both
        // remainders join each other there.
        return pt != segment.m_ptStart && pt != segment.m_GetEndPoint();
    };
    for (const CNormalWall* pOther : m_pWall->m_GetRoom()->m_GetChainWalls()) {
        if (pOther == m_pWall)
            continue;
        const CLine line = pOther->m_GetLine();
        const bool bNeighbour = pOther == m_pPrevWall || pOther == m_pNextWall;
        if (!bNeighbour && crosses(moved, line))
            return true;
        if (pOther != m_pPrevWall && crosses(prevPart, line))
            return true;
        if (pOther != m_pNextWall && crosses(nextPart, line))
            return true;
    }
    return !prevPart.m_IsParallel(nextPart) && crosses(prevPart, nextPart);
}

int CWallTracker::m_GetOutOfScaleFlags() const
{
    auto differs = [](const CNormalWall* pWall, const CMPoint& a, const CMPoint& b) {
        return Quorin::IsOutOfTypedSize(*pWall, a, b);
    };
    int nFlags = 0;
    const CMPoint ptPrevStart = m_lineStartGuide.m_ptStart;
    // Only a neighbour whose own corner is the fixed one is judged; a step made for a part begins
    // elsewhere. Bit 0 stands for the previous wall and bit 8 for the next, so both together give
    // 257.
    if (ptPrevStart == m_pPrevWall->m_GetStart() && differs(m_pPrevWall, ptPrevStart, m_lineCurrent.m_ptStart))
        nFlags |= 1;
    const CMPoint ptNextEnd = m_lineEndGuide.m_GetEndPoint();
    if (ptNextEnd == m_pNextWall->m_GetEnd() && differs(m_pNextWall, m_lineCurrent.m_GetEndPoint(), ptNextEnd))
        nFlags |= 1 << 8;
    return nFlags;
}
