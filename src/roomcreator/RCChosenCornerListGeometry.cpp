#include "roomcreator/RCChosenCornerList.h"

#include "roomcreator/RCGeometry.h"

#include "geometry/Mapping.h"
#include "geometry/RoomGuides.h"

#include <algorithm>
#include <cstdlib>

namespace {

using RCGeometry::Perpendicular;

// Components of magnitude below 4 are noise of the integer geometry.
CMVector WithoutSmallComponents(const CMVector& v)
{
    return CMVector(std::abs(v.x) < 4 ? 0 : v.x, std::abs(v.y) < 4 ? 0 : v.y);
}

} // namespace

bool RCClosingInputs::m_KeepsPoint(const CRCChosenCorner& corner) const
{
    if (corner.m_HasFixedDirection())
        return true;
    return bMainWall && !lineMainCentre.m_vDir.m_IsZero() && lineMainCentre.m_GetDistanceTo(corner.m_GetPoint()) < 1;
}

void CRCChosenCornerList::m_UpdateVectorsToNext()
{
    for (int i = 0; i < m_GetSize(); ++i)
        m_GetAt(i).m_SetVectorToNext(m_GetNext(i));
}

void CRCChosenCornerList::m_UpdateFacePoints(const RCClosingInputs& inputs)
{
    const int nLast = m_GetLastNonPotentialIndex();
    const int nFirstReal = m_GetFirstRealIndex();
    for (int i = 0; i < m_GetSize(); ++i) {
        if (m_GetAt(i).m_bPot)
            continue;
        const CMVector d = WithoutSmallComponents(
            i == nLast ? m_GetClosingDirection(inputs) : m_GetNext(i).m_GetPoint() - m_GetAt(i).m_GetPoint());
        const CRCChosenCorner prev = m_GetPrevious(i);
        CRCChosenCorner& c = m_GetAt(i);
        const bool bFromCorner = i == nFirstReal || inputs.m_KeepsPoint(c);
        c.m_DeriveFacePoint(prev, d, inputs.bPositiveTurn,
                            bFromCorner ? CRCChosenCorner::kInnerFromCorner : CRCChosenCorner::kCornerFromInner);
    }
}

// The closing direction follows the room guides: square to the last wall
// while the room has few corners (PerpendicularGuide), back along the first
// wall when the last corner nears the first one (IsRoomClosing, then
// GuideTowards), the corner's own guide after a slanted wall (CornerGuide),
// the next-wall guide after an axis-parallel wall (NextWallGuide), and in
// every case the turn to a right angle near a slanted wall
// (SnapGuideToLine). The turning sense is the creator's, the one the face
// points take.
CMVector CRCChosenCornerList::m_GetClosingDirection(const RCClosingInputs& inputs) const
{
    const int nC = m_GetLastNonPotentialIndex();
    if (nC < 0)
        return CMVector();
    const CRCChosenCorner& C = m_GetAt(nC);
    const CMPoint ptC = C.m_GetPoint();
    const CMPoint ptB = m_GetPrevious(nC).m_GetPoint();
    const bool bTurn = inputs.bPositiveTurn;
    const int nReal = m_CountReal();
    const int T = inputs.nTolerance;

    CMVector guide;
    const int nR = m_GetFirstRealIndex();
    if (m_GetSize() < 3) {
        guide = PerpendicularGuide(ptC, ptB, bTurn);
    } else if (nR >= 0 && IsRoomClosing(nReal, ptC, ptB, m_GetAt(nR).m_GetPoint(), inputs.lineMainFace)) {
        guide = GuideTowards(m_GetAt(nR).m_GetPoint(), m_GetNext(nR).m_GetPoint());
    } else if (!(ptC - ptB).m_IsAxisAligned()) {
        guide = CornerGuide(ptC, ptB, bTurn, inputs.bMainWall ? 1 : 0, C.m_nMethod, inputs.lineTrialInner.m_ptStart,
                            inputs.lineTrialInner.m_GetEndPoint(), nReal, inputs.lineTrial, inputs.lineMainFace,
                            inputs.nSpanEndNear, C.m_bTemp, C.m_vSnappedTo, T);
    } else if (nReal < 3) {
        guide = PerpendicularGuide(ptC, ptB, bTurn);
    } else {
        // Once the last corner is placed, the trial line of a room whose
        // first wall marks the used part of the main wall ends on it, and
        // gives no direction from that corner: the guide is taken from the
        // line as it ran while the corner was placed, to the corner before.
        CLine trial = inputs.lineTrial;
        if (!trial.m_vDir.m_IsZero() && trial.m_GetEndPoint() == ptC)
            trial = CLine(trial.m_ptStart, ptB);
        guide = trial.m_vDir.m_IsZero() ? PerpendicularGuide(ptC, ptB, bTurn)
                                        : NextWallGuide(ptC, ptB, bTurn, trial, inputs.bMainWall);
    }
    return SnapGuideToLine(guide, ptC, ptB, inputs.lineTrial.m_ptStart, inputs.lineTrial.m_GetEndPoint(),
                           inputs.bMainWall, inputs.lineMainFace, bTurn, T);
}

void CRCChosenCornerList::m_UpdateInnerLines(int nThickness, bool bFlag, const CLine& reference, int nIndex,
                                             bool bTurn)
{
    const int nFirstReal = m_GetFirstRealIndex();
    const int nLast = m_GetSize() - 1;
    for (int i = 0; i < m_GetSize(); ++i) {
        const CMPoint ptNextInner = m_GetNext(i).m_ptInner;
        CRCChosenCorner& c = m_GetAt(i);
        c.m_nShownLength = 0;
        c.m_lineInner = CLine();
        if (nIndex == -1 && i == nFirstReal && !bFlag) {
            const CMVector& u = reference.m_vDir;
            const CMVector w(u, bTurn ? kGeomQuarterPi : kGeomThreeQuarterPi);
            const CLine across(c.m_GetPoint(), w);
            const CLine face(ptNextInner, c.m_GetPoint() + Perpendicular(u, nThickness / 2));
            const CMPoint X = across.m_Intersection(face);
            c.m_ptInner = X;
            c.m_lineInner = CLine(X, ptNextInner);
            c.m_nShownLength = c.m_nUserSize > 0 ? c.m_nUserSize : c.m_lineInner.m_vDir.m_GetLength();
        } else if (i != nLast) {
            c.m_lineInner = CLine(c.m_ptInner, ptNextInner);
            c.m_nShownLength =
                c.m_nUserSize > 0 ? c.m_nUserSize : static_cast<int>(c.m_ptInner.m_DistanceTo(ptNextInner));
        }
    }
    m_UpdateOuterLines(bTurn);
}

void CRCChosenCornerList::m_UpdateOuterLines(bool bTurn)
{
    if (m_GetSize() < 3)
        return;
    const int s = bTurn ? 1 : -1;
    const int nFirstReal = m_GetFirstRealIndex();
    for (int i = 1; i <= m_GetSize() - 2; ++i) {
        const CRCChosenCorner& P = m_GetAt(i - 1);
        CRCChosenCorner& C = m_GetAt(i);
        CLine lineA;
        CLine lineB;
        if (i == nFirstReal) {
            lineA = CLine(P.m_GetPoint(), C.m_GetPoint());
            lineA = lineA + Perpendicular(lineA.m_vDir, s * P.m_nThickness / 2);
            lineB = CLine(C.m_GetPoint(), C.m_lineInner.m_vDir);
            lineB = lineB + Perpendicular(lineB.m_vDir, s * C.m_nThickness / 2);
        } else {
            lineA = P.m_lineInner + Perpendicular(P.m_lineInner.m_vDir, s * P.m_nThickness);
            lineB = C.m_lineInner + Perpendicular(C.m_lineInner.m_vDir, s * C.m_nThickness);
        }
        C.m_ptOuter = lineA.m_Intersection(lineB);
    }
    for (int i = 0; i <= m_GetSize() - 3; ++i)
        m_GetAt(i).m_lineOuter = CLine(m_GetAt(i).m_ptOuter, m_GetAt(i + 1).m_ptOuter);
}

std::pair<int, bool> CRCChosenCornerList::m_LayoutSizeLabels(const CZORMapping& mapping, bool bAtRest,
                                                             bool bWideTurn)
{
    // Walls this short carry no size label.
    constexpr int kShortestLabelled = 200;
    const int nLastReal = m_GetLastRealIndex();
    std::pair<int, bool> result(0, false);
    for (int i = 0; i < m_GetSize(); ++i) {
        CRCChosenCorner& c = m_GetAt(i);
        if (i == nLastReal)
            result.first = c.m_nShownLength;
        if (c.m_nShownLength <= kShortestLabelled)
            continue;
        const CLine& line = c.m_lineInner;
        CMPoint pt;
        if (i == nLastReal && !bAtRest && (bWideTurn || line.m_vDir.m_IsAxisAligned())) {
            const int nBack = std::min(mapping.m_ScreenToWorldLength(bWideTurn ? 80 : 40),
                                       line.m_vDir.m_GetLength() / 2);
            pt = line.m_GetPointAt(line.m_vDir.m_GetLength() - nBack);
            result.second = true;
        } else {
            pt = line.m_GetMidPoint() - Perpendicular(line.m_vDir, mapping.m_ScreenToWorldLength(10));
        }
        const CPoint ptScreen = mapping.m_WorldToScreen(pt);
        c.m_rcSizeLabel = CRect(ptScreen.x - 24, ptScreen.y - 10, ptScreen.x + 24, ptScreen.y + 10);
    }
    return result;
}
