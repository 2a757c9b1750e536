/*
 * Turns, shifts and mirrors points in a fixed order, and builds rectangles, polygons and arcs from
 * the same point routine. Composing only accumulates angles, offset and mirror flags; the work is
 * done when a point is transformed. Two memos, one for each rotation, spare repeated turn setup
 * and are refreshed from const methods when their input angles change.
 */
#include "geometry/DrawTransform.h"

#include "geometry/MPointArith.h"
#include "geometry/MPolygon.h"
#include "geometry/ArcPoints.h"

#include <cmath>

void CDrawTransform::m_Compose(const CMVector& vOffset, bool bToggleX, bool bToggleY, double dRotation,
                               double dRotationAfter)
{
    // The summed angles are brought back within half a turn either way: 170 degrees plus 20 gives
    // -170. The offset is added as given, not turned by the rotation gathered so far.
    m_dRotation = NormaliseAngle(dRotation + m_dRotation);
    m_dRotationAfter = NormaliseAngle(dRotationAfter + m_dRotationAfter);
    m_vOffset += vOffset;
    // A second toggle undoes the first, so mirrored parts nested in mirrored parts cancel out.
    if (bToggleX)
        m_bMirrorX = m_bMirrorX ? 0 : 1;
    if (bToggleY)
        m_bMirrorY = m_bMirrorY ? 0 : 1;
}

CMTurn CDrawTransform::m_TurnBefore(bool bInWall) const
{
    TurnMemo& memo = m_Before;
    // The wall angle in the key is 0 outside a wall, so it cannot force a needless rebuild there.
    const double dWallAngle = bInWall ? m_snapshot.m_dWallAngle : 0.0;
    if (!memo.m_bValid || memo.m_bInWall != bInWall || memo.m_dRotation != m_dRotation
        || memo.m_dWallAngle != dWallAngle) {
        memo.m_bValid = true;
        memo.m_bInWall = bInWall;
        memo.m_dRotation = m_dRotation;
        memo.m_dWallAngle = dWallAngle;
        memo.m_Turn = CMTurn(bInWall ? NormaliseAngle(m_dRotation + dWallAngle) : m_dRotation);
    }
    return memo.m_Turn;
}

CMTurn CDrawTransform::m_TurnAfter() const
{
    TurnMemo& memo = m_After;
    if (!memo.m_bValid || memo.m_dRotation != m_dRotationAfter) {
        memo.m_bValid = true;
        memo.m_dRotation = m_dRotationAfter;
        memo.m_Turn = CMTurn(m_dRotationAfter);
    }
    return memo.m_Turn;
}

CMPoint CDrawTransform::m_TransformPoint(const CMPoint& ptIn) const
{
    CMPoint pt = ptIn;
    const bool bInWall = m_snapshot.m_bActive && m_snapshot.m_bInWall;
    const CMTurn turn = m_TurnBefore(bInWall);

    if (bInWall || !turn.m_IsNone()) {
        CMVector v(pt.x, pt.y);
        // With thickness 100, y = 20 becomes -120 and y = -100 becomes 0, so the band from -100 to
        // 0 maps onto itself. These flips act on the item's own axes and must come before the
        // turn.
        if (bInWall) {
            // Drawn from the other face of the wall.
            if (m_snapshot.m_nSwingSide != 0)
                v.y = GeomArith::Neg(GeomArith::Add(m_snapshot.m_nWallThickness, v.y));
            if (m_snapshot.m_nHinge != 0)
                v.x = GeomArith::Neg(v.x);
        }
        turn.m_Apply(v);
        pt = CMPoint(v.x, v.y);
    }

    // Added before the mirrors, so it is mirrored too: x = 5 with offset 10 ends at -15.
    pt += m_vOffset;

    if (m_bMirrorX)
        pt.x = GeomArith::Neg(pt.x);
    if (m_bMirrorY)
        pt.y = GeomArith::Neg(pt.y);

    const CMTurn after = m_TurnAfter();
    if (!after.m_IsNone()) {
        CMVector v(pt.x, pt.y);
        after.m_Apply(v);
        pt = CMPoint(v.x, v.y);
    }
    return pt;
}

CMPoint CDrawTransform::m_TransformPointToPlan(const CMPoint& pt) const
{
    CMPoint result = m_TransformPoint(pt);
    if (m_snapshot.m_bActive) {
        result.x = GeomArith::Add(result.x, m_snapshot.m_ptAnchor.x);
        result.y = GeomArith::Add(result.y, m_snapshot.m_ptAnchor.y);
    }
    return result;
}

CMQuad CDrawTransform::m_TransformRect(const CMRect& rc) const
{
    // Corners go through one by one because a slanted turn leaves no axis-parallel rectangle.
    return CMQuad(m_TransformPoint(rc.m_TopLeft()), m_TransformPoint(rc.m_TopRight()),
                  m_TransformPoint(rc.m_BottomRight()), m_TransformPoint(rc.m_BottomLeft()));
}

CMPolygon CDrawTransform::m_TransformPoints(const CMPolygon& polygon) const
{
    CMPolygon result;
    result.m_points.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        result.m_AddPoint(m_TransformPoint(pt));
    return result;
}

int CDrawTransform::m_TransformArcDirection(int nDirection) const
{
    if (!m_snapshot.m_bActive)
        return nDirection;
    // A reflection reverses the sense of an arc and a second one restores it; 1 - d relies on
    // directions being 0 or 1.
    int d = nDirection;
    if (m_snapshot.m_nSwingSide != 0)
        d = 1 - d;
    if (m_snapshot.m_nHinge != 0)
        d = 1 - d;
    if (m_bMirrorX)
        d = 1 - d;
    if (m_bMirrorY)
        d = 1 - d;
    return d;
}

CArcPoints CDrawTransform::m_TransformArc(const CArcPoints& arc) const
{
    return CArcPoints(m_TransformPoint(arc.m_ptFrom), m_TransformPoint(arc.m_ptTo), m_TransformPoint(arc.m_ptCentre),
                      m_TransformArcDirection(arc.m_nDirection));
}

double DistanceBetween(const CMPoint& a, const CMPoint& b)
{
    const double dx = GeomArith::Sub(a.x, b.x);
    const double dy = GeomArith::Sub(a.y, b.y);
    return std::sqrt(dx * dx + dy * dy);
}
