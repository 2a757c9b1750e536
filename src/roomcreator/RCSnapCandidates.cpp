/*
 * Refines the candidate corner in stages, each starting from the point the one before left in
 * m_ptCandidate. Available corners come first, then chosen corners, the room's orientations and
 * the guide lines through available corners. m_nBestX and m_nBestY tell a later stage which
 * coordinate is already settled, perhaps by m_SnapAxis before this search began. m_nKind and the
 * matched pointers carry the reason for the snap into m_Make.
 */
#include "roomcreator/RCSnapSearch.h"

#include "roomcreator/RoomCreatorEdit.h"

#include "geometry/Mapping.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kAlignPixels = 8;
// Corners farther than this from the pointer take no part in the snaps to
// slanted walls and guide lines.
constexpr double kFarCorner = 10000.0;
// About 10 degrees, twice kOrientationTolerance: an orientation m_SnapAxis already matched is held
// more loosely than a new one.
constexpr double kMatchedOrientationTolerance = 0.1745;
constexpr int kGuideLineLength = 5000;
// A slanted line holds a point this near it.
constexpr int kSlantedOnLine = 3;

} // namespace

// Without a last corner there is no new wall to judge, so only the alignment with available
// corners applies.
CRCSnap RCSnapSearch::m_SearchCandidates(bool bSpanOnly)
{
    m_AlignWithAvailable(bSpanOnly);
    if (m_nLastIndex < 0 || m_pLast == nullptr)
        return m_Make(m_nKind, m_ptCandidate, m_ptWork);

    m_AlignWithCorners();
    // A candidate on the line of the last wall would make no turn, so the answer goes back to the
    // last corner.
    if (m_nReal >= 2 && m_IsOnLineThrough(m_ptCandidate)) {
        m_ptCandidate = m_pLast->m_GetPoint();
        m_nKind = CRCSnap::kInLine;
        m_pMatchedChosen = m_pLast;
    }
    // A wall along an axis needs no orientation. Following one moves the point, hence the second
    // test against the last wall.
    if (!(m_ptCandidate - m_pLast->m_GetPoint()).m_IsAxisAligned()) {
        m_FollowOrientation();
        if (m_nReal >= 2 && m_nKind == CRCSnap::kOrientation && m_IsOnLineThrough(m_ptCandidate)) {
            m_ptCandidate = m_pLast->m_GetPoint();
            m_nKind = CRCSnap::kInLine;
            m_pMatchedChosen = m_pLast;
        }
    }
    if (m_nReal < 2)
        return m_Make(m_nKind, m_ptCandidate, m_ptWork);
    // A candidate equal to the last corner is left out, as m_CrossGuideLines could draw no line
    // between the two.
    if ((m_nKind == CRCSnap::kFree || m_nKind == CRCSnap::kOrientation) && !m_Creator.m_Orientations.empty()
        && m_ptCandidate != m_pLast->m_GetPoint())
        m_CrossGuideLines();
    return m_Make(m_nKind, m_ptCandidate, m_ptWork);
}

void RCSnapSearch::m_AlignWithAvailable(bool bSpanOnly)
{
    std::vector<const CRCAvailableCorner*> considered;
    if (bSpanOnly) {
        considered = {&m_Creator.m_SpanStart, &m_Creator.m_SpanEnd};
    } else {
        for (const CRCAvailableCorner& c : m_Creator.m_AvailableCorners)
            considered.push_back(&c);
    }
    const CRCCorner* pMatched = nullptr;
    for (const CRCAvailableCorner* pC : considered) {
        const CMPoint C = pC->m_GetPoint();
        const int ux = std::abs(m_ToPixels(m_ptPointer.x - C.x));
        const int uy = std::abs(m_ToPixels(m_ptPointer.y - C.y));
        // x and y are matched separately and may come from two corners; the last match names the
        // kind. With corners 5 and then 3 pixels off, the second wins. An axis settled by
        // m_SnapAxis has best 0, which no distance beats.
        if (ux < kAlignPixels && ux < m_nBestX) {
            m_ptCandidate.x = C.x;
            m_nBestX = ux;
            pMatched = pC;
            m_nKind = CRCSnap::kAvailableX;
        }
        if (uy < kAlignPixels && uy < m_nBestY) {
            m_ptCandidate.y = C.y;
            m_nBestY = uy;
            pMatched = pC;
            m_nKind = CRCSnap::kAvailableY;
        }
    }
    // Of the corners on the candidate's vertical or horizontal, the nearest
    // names the alignment.
    if (pMatched != nullptr && m_ptCandidate != pMatched->m_GetPoint()) {
        // Only an axis with best 0 takes part. The matched corner may change to a nearer one, but
        // the kind stays.
        double dBest = m_ptCandidate.m_DistanceTo(pMatched->m_GetPoint());
        for (const CRCAvailableCorner* pC : considered) {
            const CMPoint C = pC->m_GetPoint();
            if (!((m_nBestX == 0 && C.x == m_ptCandidate.x) || (m_nBestY == 0 && C.y == m_ptCandidate.y)))
                continue;
            const double d = m_ptCandidate.m_DistanceTo(C);
            if (d < dBest) {
                dBest = d;
                pMatched = pC;
            }
            if (C == m_ptCandidate)
                break;
        }
    }
    if (pMatched != nullptr)
        m_pMatchedAvailable = pMatched;
}

void RCSnapSearch::m_AlignWithCorners()
{
    // Half the wall thickness on screen, but at least 10 pixels: 50 pixels give 25, 12 give 10.
    const int r1 = std::max(10, m_ToPixels(m_nThickness) / 2);
    const CRCChosenCornerList& list = m_Creator.m_ChosenCorners;
    const CMPoint L = m_pLast->m_GetPoint();
    for (int nAxis = 0; nAxis < 2; ++nAxis) {
        int& nBest = nAxis == 0 ? m_nBestX : m_nBestY;
        if (nBest != kNone)
            continue;
        for (int i = 0; i < list.m_GetSize(); ++i) {
            const CRCChosenCorner& c = list.m_GetAt(i);
            if (!c.m_IsReal())
                continue;
            const CMPoint K = c.m_GetPoint();
            const int d = std::abs(m_ToPixels(nAxis == 0 ? m_ptPointer.x - K.x : m_ptPointer.y - K.y));
            if (d >= r1 || d >= nBest)
                continue;
            (nAxis == 0 ? m_ptCandidate.x : m_ptCandidate.y) = nAxis == 0 ? K.x : K.y;
            nBest = d;
            // Lining up with the last corner moves the point but names no match, and an earlier
            // match keeps its place.
            if (K != L && m_pMatchedAvailable == nullptr && m_pMatchedChosen == nullptr) {
                m_pMatchedChosen = &c;
                m_nKind = nAxis == 0 ? CRCSnap::kCornerX : CRCSnap::kCornerY;
            }
        }
    }
}

bool RCSnapSearch::m_IsOnLineThrough(const CMPoint& pt) const
{
    // Needs a corner before the last one, which callers ensure with m_nReal >= 2. A slanted wall
    // still holds a point 3 away, an axis-aligned one only at 0.
    const CLine line(m_Creator.m_ChosenCorners.m_GetPrevious(m_nLastIndex).m_GetPoint(), m_pLast->m_GetPoint());
    const int nDistance = line.m_GetDistanceTo(pt);
    return line.m_vDir.m_IsAxisAligned() ? nDistance == 0 : nDistance <= kSlantedOnLine;
}

const CRCAvailableCorner* RCSnapSearch::m_FindSlantedWallNear(const CMPoint& pt, const CMPoint& ptNear,
                                                              const CLine& line) const
{
    for (const CRCAvailableCorner& c : m_Creator.m_AvailableCorners) {
        const CWall* pWall = c.m_GetWall();
        if (pWall == nullptr || c.m_IsOtherFloor() || ptNear.m_DistanceTo(c.m_GetPoint()) > kFarCorner)
            continue;
        const CMVector& v = pWall->m_GetDirection();
        // Skipping parallel walls lets the callers intersect the wall's line with their own.
        if (v.m_IsAxisAligned() || v.m_IsParallel(line.m_vDir))
            continue;
        const CLine wallLine(c.m_GetPoint(), v);
        const int nAlong = wallLine.m_GetDistanceAlong(pt);
        // The point must also lie within the wall's length from the corner: on a wall of 2000,
        // 1800 along fits, 2100 does not.
        if (wallLine.m_GetDistanceTo(pt) < m_nThickness && nAlong >= 0 && nAlong <= pWall->m_GetLength())
            return &c;
    }
    return nullptr;
}

// Bends the new wall to a nearby orientation if its guide line passes close enough on screen. One
// matched by m_SnapAxis is tried first and captures within 30 pixels, a fresh one within 8.
void RCSnapSearch::m_FollowOrientation()
{
    const CMPoint L = m_pLast->m_GetPoint();
    const double a = NormaliseAngleTurn((m_ptCandidate - L).m_GetAngle());
    double dAngle = 0.0;
    RCOrientationMatch used;
    int nCapture = kAlignPixels;
    if (m_Orientation.dAngle > 0.01) {
        for (int k = 0; k < 4; ++k) {
            const double t = m_Orientation.dAngle + k * kGeomHalfPi;
            if (RCSnapGeom::AngleGap(t, a) < kMatchedOrientationTolerance) {
                dAngle = t;
                used = m_Orientation;
                nCapture = 30;
            }
        }
    }
    // An angle up to 0.01 stands for no match. For a wall at 2.11 and an orientation of 0.5236, k
    // = 1 gives 2.0944; the gap of 0.0156 fits and the quarter is 1. If several orientations fit,
    // the last one stays.
    if (dAngle <= 0.01) {
        for (const RCOrientation& o : m_Creator.m_Orientations) {
            for (int k = 0; k < 4; ++k) {
                const double t = o.dAngle + k * kGeomHalfPi;
                if (RCSnapGeom::AngleGap(t, a) < RCSnapGeom::kOrientationTolerance) {
                    dAngle = t;
                    used = RCOrientationMatch{o.dAngle, o.nSource, k % 2};
                }
            }
        }
        nCapture = kAlignPixels;
    }
    if (dAngle <= 0.01)
        return;
    const CLine G(L, CMVector(kGuideLineLength, dAngle));
    const CMPoint ptFoot = RCSnapGeom::FootOn(G, m_ptCandidate);
    if (m_ScreenDistance(ptFoot, m_ptCandidate) >= nCapture)
        return;
    // Neither coordinate is settled, so the point may move in both; a slanted wall goes before the
    // plain foot.
    if (m_nBestX == kNone && m_nBestY == kNone) {
        if (const CRCAvailableCorner* pC = m_FindSlantedWallNear(m_ptCandidate, m_ptPointer, G)) {
            m_ptCandidate = G.m_Intersection(CLine(pC->m_GetPoint(), pC->m_GetWall()->m_GetDirection()));
            m_nKind = CRCSnap::kSlantedWall;
            m_pMatchedAvailable = pC;
            m_Orientation = used;
        } else if (m_nKind == CRCSnap::kFree) {
            m_ptCandidate = ptFoot;
            m_nKind = CRCSnap::kOrientation;
            m_Orientation = used;
        }
    } else if (m_nBestX != kNone) {
        // x is settled, so the point slides along its vertical to the guide line. If both are
        // settled, this branch is taken and y gives way.
        m_ptCandidate = G.m_Intersection(CLine(m_ptCandidate, CMVector(0, 1000)));
    } else {
        m_ptCandidate = G.m_Intersection(CLine(m_ptCandidate, CMVector(1000, 0)));
    }
}

void RCSnapSearch::m_CrossGuideLines()
{
    const CMPoint L = m_pLast->m_GetPoint();
    const CMPoint R = m_pFirstReal != nullptr ? m_pFirstReal->m_GetPoint() : CMPoint();
    double dBest = 9999999.0;
    for (const RCOrientation& o : m_Creator.m_Orientations) {
        // Two quarters are enough, as a half turn gives the same line again.
        for (int k = 0; k < 2; ++k) {
            const double dAngle = o.dAngle + k * kGeomHalfPi;
            const CMVector vAlong(1000, dAngle);
            const CLine through(m_ptPointer, vAlong);
            for (const CRCAvailableCorner& c : m_Creator.m_AvailableCorners) {
                const CMPoint C = c.m_GetPoint();
                if (c.m_IsOtherFloor() || m_ptPointer.m_DistanceTo(C) >= kFarCorner
                    || (c.m_IsStartingCorner() && C == R))
                    continue;
                // How far the line through the pointer misses the corner on screen. dBest is
                // shared by all orientations: with 6, 3 and 5 pixels in turn, the third is
                // skipped.
                const double d = m_ToPixels(through.m_GetDistanceTo(C));
                if (d >= kAlignPixels || d >= dBest)
                    continue;
                dBest = d;
                const CLine H(C, vAlong);
                const CMPoint ptFoot = RCSnapGeom::FootOn(H, m_ptCandidate);
                if (m_ptCandidate.m_DistanceTo(ptFoot) >= m_ToPlan(kAlignPixels))
                    continue;
                const RCOrientationMatch used{o.dAngle, o.nSource, k};
                const CLine newWall(L, m_ptCandidate);
                // An axis-aligned wall keeps its direction; only its length changes, to end on the
                // guide line.
                if (newWall.m_vDir.m_IsAxisAligned()) {
                    m_ptCandidate = H.m_Intersection(newWall);
                    m_nKind = CRCSnap::kOrientationCrossing;
                    m_pMatchedAvailable = &c;
                    m_Orientation = used;
                } else if (const CRCAvailableCorner* pW = m_FindSlantedWallNear(ptFoot, ptFoot, newWall)) {
                    m_ptCandidate = newWall.m_Intersection(CLine(pW->m_GetPoint(), pW->m_GetWall()->m_GetDirection()));
                    m_nKind = CRCSnap::kSlantedWall;
                    m_pMatchedAvailable = pW;
                    m_Orientation = used;
                } else {
                    m_ptCandidate = ptFoot;
                    // A kOrientation snap keeps its kind, match and orientation; only the point
                    // moves.
                    if (m_nKind == CRCSnap::kFree) {
                        m_nKind = CRCSnap::kOrientationLine;
                        m_pMatchedAvailable = &c;
                        m_Orientation = used;
                    }
                }
            }
        }
    }
}
