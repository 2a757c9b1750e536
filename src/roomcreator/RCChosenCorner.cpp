/*
 * Computes the geometry around one corner of the room being drawn: its point on the wall's middle
 * or inner face, the joint line across the wall, and the places for angle labels. The results come
 * from the neighbouring corners passed in and from the inner, outer and mitre lines stored on the
 * corners, so those lines must be up to date before the joint and label methods are called. Only
 * m_DeriveFacePoint changes the corner; the others return their result and leave storing it to the
 * caller.
 */
#include "roomcreator/RCChosenCorner.h"

#include "roomcreator/RCGeometry.h"

namespace {

using RCGeometry::Perpendicular;

CMPoint Middle(const CMPoint& a, const CMPoint& b)
{
    // The sum is formed in 64 bits because two large coordinates could overflow an int. Halves are
    // cut towards zero, so -3 and 0 give -1.
    return CMPoint(static_cast<int>((static_cast<long long>(a.x) + b.x) / 2),
                   static_cast<int>((static_cast<long long>(a.y) + b.y) / 2));
}

// Lines from a and from b along u; the one from b is cut level with the far
// end of the one from a, and the answer lies between the two far ends.
CMPoint BetweenFarEnds(const CMPoint& a, const CMPoint& b, const CMVector& u)
{
    const CMPoint ptFarA = a + u;
    const CLine lineB(b, u);
    // Cutting level makes the result independent of where b starts along u. With a (0, 0), b (20,
    // 100) and u (50, 0) the far ends are (50, 0) and (50, 100), giving (50, 50).
    const CMPoint ptFarB = lineB.m_GetPointAt(lineB.m_GetDistanceAlong(ptFarA));
    return Middle(ptFarA, ptFarB);
}

} // namespace

CRCChosenCorner::CRCChosenCorner(CRoomCreator_Edit* pCreator, const CMPoint& pt, int32_t nThickness)
    : CRCCorner(pCreator, nullptr)
    , m_ptCorner(pt)
    , m_ptInner(pt)
    , m_ptOuter(pt)
    , m_ptOrig(pt)
    , m_nThickness(nThickness)
{
}

bool CRCChosenCorner::m_IsSnapFixed() const
{
    if (!m_vSnappedTo.m_IsZero())
        return true;
    switch (m_nMethod) {
    case 1: case 2: case 3: case 4: case 6: case 9: case 10:
        return true;
    default:
        return false;
    }
}

bool CRCChosenCorner::m_HasFixedDirection() const
{
    return m_bOnMainWall || m_IsSnapFixed();
}

CMPoint CRCChosenCorner::m_GetWallMidPoint() const
{
    return Middle(m_lineInner.m_GetEndPoint(), m_lineOuter.m_GetEndPoint());
}

void CRCChosenCorner::m_DeriveFacePoint(const CRCChosenCorner& prev, const CMVector& vOut, bool bTurn, FaceMode mode)
{
    const int s = bTurn ? -1 : 1;
    // When the inner point still equals the corner, as after construction, it holds no information
    // of its own, so the inner point is derived from the corner even in this mode.
    if (mode == kCornerFromInner && m_ptInner != m_ptCorner) {
        const int nShift = (m_nThickness * s) / 2;
        const CLine lineIn(prev.m_ptInner, m_ptInner);
        const CLine lineOut(m_ptInner, vOut);
        m_ptCorner = (lineIn - Perpendicular(lineIn.m_vDir, nShift))
                         .m_Intersection(lineOut - Perpendicular(vOut, nShift));
        return;
    }
    const CLine lineIn(prev.m_ptCorner, m_ptCorner);
    const CLine lineOut(m_ptCorner, vOut);
    // The sign is applied before halving: a thickness of 115 shifts by 57 or -57.
    m_ptInner = (lineIn + Perpendicular(lineIn.m_vDir, (prev.m_nThickness * s) / 2))
                    .m_Intersection(lineOut + Perpendicular(vOut, (m_nThickness * s) / 2));
}

CLine CRCChosenCorner::m_GetMitreLine(int nThickness, const CRCChosenCorner& prev, const CRCChosenCorner& next) const
{
    // Equal points would leave no direction for the wall to the next corner, so a zero line is
    // returned.
    if (next.m_GetPoint() == m_GetPoint() || !prev.m_lineInner.m_vDir.m_IsAxisAligned())
        return CLine();
    if (m_IsSnapFixed())
        return CLine(m_ptOuter, m_ptInner);
    const CMPoint E = prev.m_lineInner.m_GetEndPoint();
    CMVector w = next.m_GetPoint() - m_GetPoint();
    w.m_Rotate180();
    const CLine across(E - CMVector(prev.m_lineInner.m_vDir, nThickness), w);
    // The start is where a line parallel to the next wall, set back by nThickness from the inner
    // end, meets the previous outer line.
    const CMPoint X = across.m_Intersection(prev.m_lineOuter);
    return CLine(X, E);
}

CMPoint CRCChosenCorner::m_GetAngleLabelPoint(int nDistance, const CRCChosenCorner& prev,
                                              const CRCChosenCorner& next) const
{
    if (next.m_GetPoint() == m_GetPoint())
        return CMPoint();
    const CMVector v(next.m_GetPoint() - m_GetPoint(), nDistance);
    return BetweenFarEnds(prev.m_lineInner.m_GetEndPoint(), prev.m_lineOuter.m_GetEndPoint(), v);
}

CMPoint CRCChosenCorner::m_GetAngleLabelPointAtMitre(int nDistance, const CRCChosenCorner& prev,
                                                     const CRCChosenCorner& next) const
{
    if (next.m_GetPoint() == m_GetPoint() || !prev.m_lineInner.m_vDir.m_IsAxisAligned())
        return CMPoint();
    CMVector v(next.m_GetPoint() - m_GetPoint(), nDistance);
    v.m_Rotate180();
    // Reads the stored m_lineMitre, so the result of m_GetMitreLine must have been assigned to it
    // first.
    return BetweenFarEnds(m_lineMitre.m_ptStart, m_lineMitre.m_GetEndPoint(), v);
}
