/*
 * Decides which rule places the corner under the pointer. m_Run tries the special cases in order,
 * and the first that fits returns at once: a short first wall, the last corner, the first corner,
 * the last wall, the main line. Otherwise m_ptWork, perhaps moved onto an axis, becomes the
 * candidate that m_SearchCandidates refines. Answers leave through m_Make, which consults the snap
 * history, or m_Free, which does not.
 */
#include "roomcreator/RCSnapSearch.h"

#include "roomcreator/RoomCreatorEdit.h"

#include "geometry/Mapping.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The first wall of a room is at least this long.
constexpr int kShortestFirstWall = 500;
// A pointer this near the last wall stays on the last corner.
constexpr int kNearLastWall = 200;
// Beyond this distance the direction of the new wall counts.
constexpr int kDirectionDistance = 300;

} // namespace

// An index of -1 or past the end leaves m_pLast null, so the stages test for it. The corner
// pointers reach into the creator's list, which must not change during the search.
RCSnapSearch::RCSnapSearch(const CRoomCreator_Edit& creator, const CZORMapping& mapping, const CMPoint& ptPointer,
                           int nLastIndex, int nThickness)
    : m_Creator(creator)
    , m_Mapping(mapping)
    , m_ptPointer(ptPointer)
    , m_nLastIndex(nLastIndex)
    , m_nThickness(nThickness)
    , m_nReal(creator.m_ChosenCorners.m_CountReal())
    , m_ptWork(ptPointer)
    , m_ptCandidate(ptPointer)
{
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    if (nLastIndex >= 0 && nLastIndex < list.m_GetSize())
        m_pLast = &list.m_GetAt(nLastIndex);
    m_pFirstReal = list.m_GetFirstReal();
}

int RCSnapSearch::m_ToPixels(int nLength) const { return m_Mapping.m_WorldToScreenLength(nLength); }

int RCSnapSearch::m_ToPlan(int nPixels) const { return m_Mapping.m_ScreenToWorldLength(nPixels); }

double RCSnapSearch::m_ScreenDistance(const CMPoint& a, const CMPoint& b) const
{
    const CPoint p = m_Mapping.m_WorldToScreen(a);
    const CPoint q = m_Mapping.m_WorldToScreen(b);
    return std::hypot(static_cast<double>(p.x) - q.x, static_cast<double>(p.y) - q.y);
}

bool RCSnapSearch::m_IsAtSpanEnd(const CMPoint& pt) const
{
    return pt.m_DistanceTo(m_Creator.m_SpanStart.m_GetPoint()) < m_nThickness
           || pt.m_DistanceTo(m_Creator.m_SpanEnd.m_GetPoint()) < m_nThickness;
}

CRCSnap RCSnapSearch::m_Make(int nKind, const CMPoint& ptSnapped, const CMPoint& ptFallback) const
{
    CRCSnap snap;
    snap.m_nKind = nKind;
    snap.m_ptPointer = m_ptPointer;
    snap.m_ptSnapped = ptSnapped;
    snap.m_pMatched = m_pMatchedAvailable != nullptr ? m_pMatchedAvailable : m_pMatchedChosen;
    snap.m_MatchedOrientation = m_Orientation;
    snap.m_bGuide = m_Creator.m_bSnapHasLine;
    // A free snap is not looked up. After a fallback the matched corner and orientation stay
    // filled in, so only the kind tells that the snap is free.
    if (nKind != 0 && CRCSnap::m_IsInHistory(snap, m_Creator.m_SnapHistory)) {
        snap.m_nKind = 0;
        snap.m_ptSnapped = ptFallback;
    }
    return snap;
}

// Leaves out any match or orientation found so far.
CRCSnap RCSnapSearch::m_Free(const CMPoint& pt) const
{
    CRCSnap snap;
    snap.m_ptPointer = m_ptPointer;
    snap.m_ptSnapped = pt;
    snap.m_bGuide = m_Creator.m_bSnapHasLine;
    return snap;
}

CRCSnap RCSnapSearch::m_Run(bool bMainFloor)
{
    const CMPoint& P = m_ptPointer;
    const bool bMainWall = m_Creator.m_pMainWall != nullptr;

    // With no main wall, the first wall has a fixed line and a least length. Off the main floor, a
    // pointer 320 along that line gives a corner at 500; one at 1200 leaves the foot at 1200 for
    // the later steps.
    if (m_nReal == 1 && !bMainWall && m_pFirstReal != nullptr) {
        const CMPoint R = m_pFirstReal->m_GetPoint();
        if (!bMainFloor) {
            CMVector vAcross;
            vAcross.m_MakePerpendicular(m_Creator.m_lineMainFace.m_vDir, 1000);
            const CLine across(R, vAcross);
            if (across.m_GetDistanceAlong(P) < kShortestFirstWall)
                return m_Free(across.m_GetPointAt(kShortestFirstWall));
            m_ptWork = RCSnapGeom::FootOn(across, P);
        } else {
            // The first wall of the first room runs to the left.
            if (P.x > R.x - kShortestFirstWall)
                return m_Free(CMPoint(R.x - kShortestFirstWall, R.y));
            m_ptWork = CMPoint(P.x, R.y);
        }
    }

    if (m_nReal > 0 && m_pLast != nullptr) {
        const double dNear = std::max(16, 2 * m_ToPixels(m_nThickness));
        if (m_ScreenDistance(P, m_pLast->m_GetPoint()) < dNear)
            return m_Free(m_pLast->m_GetPoint());
    }

    // The pointer is back at the first corner. The fallback is the same point, so a repeat in the
    // history drops the kind but still lands there.
    if (m_nReal > 2 && m_pFirstReal != nullptr
        && static_cast<int>(P.m_DistanceTo(m_pFirstReal->m_GetPoint())) < m_nThickness) {
        m_pMatchedChosen = m_pFirstReal;
        return m_Make(CRCSnap::kCornerX, m_pFirstReal->m_GetPoint(), m_pFirstReal->m_GetPoint());
    }

    if (m_nReal > 1 && m_pLast != nullptr) {
        const CLine lastWall(m_Creator.m_ChosenCorners.m_GetPrevious(m_nLastIndex).m_GetPoint(),
                             m_pLast->m_GetPoint());
        // On a wall of 3000, a pointer 150 to the side and 2000 along stays on the last corner; at
        // 3200 along, the search goes on.
        if (lastWall.m_GetDistanceTo(P) < kNearLastWall
            && lastWall.m_GetDistanceAlong(P) < lastWall.m_vDir.m_GetLength())
            return m_Free(m_pLast->m_GetPoint());
    }

    const bool bFirstAtNoSpanEnd =
        !m_Creator.m_ChosenCorners.m_IsEmpty() && !m_IsAtSpanEnd(m_Creator.m_ChosenCorners.m_GetFirst().m_GetPoint());
    if (bMainWall) {
        const int nRadius =
            std::max(m_nThickness, m_ToPlan(m_Creator.m_bDocked ? 24 : 4));
        // The first corner goes on the main line. So does the second if the first is at no span
        // end or the pointer is near the centre line.
        if (m_nReal == 0
            || (m_nReal == 1
                && (bFirstAtNoSpanEnd || m_Creator.m_lineMainCentre.m_GetDistanceTo(P) < nRadius)))
            return m_SnapToMainLine();
    }

    if (m_nLastIndex >= 0 && m_pLast != nullptr)
        m_SnapAxis();
    // From here the candidate moves on, while m_ptWork stays as the fallback for m_Make.
    m_ptCandidate = m_ptWork;

    // With a main wall, these cases have already returned above.
    if (m_nReal == 0 || (m_nReal == 1 && bFirstAtNoSpanEnd))
        return m_SearchCandidates(true);
    if (const CRCAvailableCorner* pCorner = m_FindAvailableCorner()) {
        m_pMatchedAvailable = pCorner;
        return m_Make(CRCSnap::kOnAvailable, pCorner->m_GetPoint(), m_ptWork);
    }
    return m_SearchCandidates(false);
}

CRCSnap RCSnapSearch::m_SnapToMainLine()
{
    const int nRadius = std::max(m_nThickness, m_ToPlan(m_Creator.m_bDocked ? 24 : 4));
    const CMPoint Q = RCSnapGeom::FootOn(m_Creator.m_lineMainCentre, m_ptPointer);
    // The start is tried first, so it wins if both ends are in reach.
    for (const CRCAvailableCorner* pEnd : {&m_Creator.m_SpanStart, &m_Creator.m_SpanEnd}) {
        if (Q.m_DistanceTo(pEnd->m_GetPoint()) < nRadius) {
            m_pMatchedAvailable = pEnd;
            return m_Make(CRCSnap::kAvailableX, pEnd->m_GetPoint(), pEnd->m_GetPoint());
        }
    }
    return m_Free(Q);
}

void RCSnapSearch::m_SnapAxis()
{
    const CMPoint A = m_pLast->m_GetPoint();
    const int nT = m_ToPixels(m_nThickness);
    int nRadius = std::max(10, nT / 2);
    // Farther out, the direction counts. With m_bSnapHasLine the first fitting orientation is kept
    // for m_FollowOrientation and the radius stays small; without it the axes pull harder. A
    // thickness of 30 pixels gives 15 in the first case and 75 in the second.
    if (m_ptWork.m_DistanceTo(A) > kDirectionDistance) {
        if (m_Creator.m_bSnapHasLine) {
            const double a = NormaliseAngleTurn((m_ptWork - A).m_GetAngle());
            bool bFound = false;
            for (const RCOrientation& o : m_Creator.m_Orientations) {
                for (int k = 0; k < 4 && !bFound; ++k) {
                    if (RCSnapGeom::AngleGap(a, o.dAngle + k * kGeomHalfPi) < RCSnapGeom::kOrientationTolerance) {
                        m_Orientation = RCOrientationMatch{o.dAngle, o.nSource, k % 2};
                        bFound = true;
                    }
                }
                if (bFound)
                    break;
            }
        } else {
            nRadius = std::max(50, 2 * nT + 15);
        }
    }
    const int dx = std::abs(m_ToPixels(m_ptWork.x - A.x));
    const int dy = std::abs(m_ToPixels(m_ptWork.y - A.y));
    // This near the last corner in both directions, neither axis stands out, so the point stays.
    if (dx < nRadius && dy < nRadius)
        return;
    // At most one axis is snapped. Its best of 0 then keeps later alignments off that coordinate.
    if (dx < nRadius && dx < m_nBestX) {
        m_ptWork = CMPoint(A.x, m_ptWork.y);
        m_nBestX = 0;
    } else if (dy < nRadius && m_nBestY == kNone) {
        m_ptWork = CMPoint(m_ptWork.x, A.y);
        m_nBestY = 0;
    }
}

// Measures from the raw pointer, not m_ptWork; of several corners in reach, the last in the list
// wins.
const CRCAvailableCorner* RCSnapSearch::m_FindAvailableCorner() const
{
    const CRCAvailableCorner* pFound = nullptr;
    for (const CRCAvailableCorner& c : m_Creator.m_AvailableCorners)
        if (m_ptPointer.m_DistanceTo(c.m_GetPoint()) < m_nThickness)
            pFound = &c;
    return pFound;
}
