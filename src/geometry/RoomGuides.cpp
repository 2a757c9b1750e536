/*
 * Works out guide directions from the last wall drawn and the reference lines of the room. The
 * functions keep no state: each call gets its corners and lines, tests whether they are parallel,
 * near or ahead, and returns at the first case that fits, so the order of the tests decides. The
 * guides are built at the fixed guide length; SnapGuideToLine instead takes a finished guide and
 * returns it as it is or turned.
 */
#include "geometry/RoomGuides.h"

#include <cmath>

namespace {

// A point this near the first corner closes the room.
constexpr double kClosingDistance = 500.0;
// A point this near a line lies on it.
constexpr int kOnLine = 10;
// A guide within this angle of the last wall is turned square to it.
constexpr double kSnapAngle = 0.523598775598299;

CMVector AtLength(const CMVector& v, int nLength)
{
    // Callers pass a negative length to get the opposite direction.
    return CMVector(v, nLength);
}

CMVector Perpendicular(const CMVector& v, int nLength)
{
    CMVector n;
    n.m_MakePerpendicular(v, nLength);
    return n;
}

// The direction of the reference line, or the square to it when the last
// wall runs parallel to it.
CMVector AlongOrAcross(const CLine& last, const CLine& reference)
{
    return last.m_IsParallel(reference) ? Perpendicular(reference.m_vDir, kGuideLength)
                                        : AtLength(reference.m_vDir, kGuideLength);
}

} // namespace

CMVector PerpendicularGuide(const CMPoint& ptA, const CMPoint& ptB, bool bOtherSide)
{
    return Perpendicular(ptA - ptB, bOtherSide ? -kGuideLength : kGuideLength);
}

CMVector GuideTowards(const CMPoint& ptA, const CMPoint& ptB)
{
    return AtLength(ptB - ptA, kGuideLength);
}

bool IsRoomClosing(int nCorners, const CMPoint& ptP, const CMPoint& ptQ, const CMPoint& ptR, const CLine& reference)
{
    // The limit itself is outside: a point exactly 500 away does not close the room, one 499 away
    // can.
    if (nCorners <= 2 || ptP.m_DistanceTo(ptR) >= kClosingDistance)
        return false;
    if (CLine(ptQ, ptP).m_IsParallel(reference))
        return ptP == ptR;
    return true;
}

CMVector NextWallGuide(const CMPoint& ptP, const CMPoint& ptQ, bool bReverse, const CLine& reference, bool bKeep)
{
    const CLine last(ptQ, ptP);
    const int nDistance = reference.m_GetDistanceTo(ptP);
    const bool bParallel = last.m_IsParallel(reference);
    // First case: the last wall runs beside the reference line, at least 10 away from it.
    if (nDistance >= kOnLine && bParallel) {
        const CMVector vToP = reference.m_GetPerpendicularTo(ptP);
        const int nAlong = reference.m_GetDistanceAlong(ptP);
        // P lies opposite the reference wall itself, not past one of its ends, so the guide leads
        // straight back to it.
        if (nAlong >= 0 && nAlong <= reference.m_vDir.m_GetLength())
            return AtLength(vToP, -kGuideLength);
        // Past an end, the sign depends on three things: whether both walls run the same way, on
        // which side of the line P lies, and bReverse, which flips the outcome. Only the sign of
        // the distance along the square counts, so its length of 1000 is arbitrary.
        const int nLength = last.m_vDir.m_IsSameDirection(reference.m_vDir) ? kGuideLength : -kGuideLength;
        const bool bAhead =
            CLine(reference.m_ptStart, Perpendicular(reference.m_vDir, 1000)).m_GetDistanceAlong(ptP) > 0;
        return AtLength(vToP, bAhead != bReverse ? nLength : -nLength);
    }
    if (bParallel || nDistance >= kOnLine) {
        const CMPoint X = last.m_Intersection(reference);
        if (!bKeep && X == reference.m_ptStart)
            return AtLength(reference.m_vDir, kGuideLength);
        // Given the enclosing test, this holds just for walls that are not parallel. A crossing at
        // or behind Q cannot be reached by going on, so the guide runs against the reference
        // direction.
        if ((nDistance >= kOnLine || !bParallel) && last.m_GetDistanceAlong(X) <= 0)
            return AtLength(reference.m_vDir, -kGuideLength);
        return Perpendicular(last.m_vDir, bReverse ? -kGuideLength : kGuideLength);
    }
    // What remains is P on the line with a last wall that crosses it: aim at the far end of the
    // reference.
    return AtLength(reference.m_GetEndPoint() - ptP, kGuideLength);
}

CMVector CornerGuide(const CMPoint& ptA, const CMPoint& ptB, bool bTurn, int nMode, int nKind, const CMPoint& ptQ,
                     const CMPoint& ptR, int nType, const CLine& line2, const CLine& line3, int nIndex,
                     bool bUseLine, const CMVector& vS, int nTolerance)
{
    const CLine L(ptB, ptA);
    CMVector result;
    bool bTowards = true;
    // Back towards the start of the reference walls when A lines up with it.
    if ((ptA.x == line2.m_ptStart.x || ptA.y == line2.m_ptStart.y) && line2.m_GetDistanceTo(ptA) > nTolerance) {
        // Provisional: the tests below may still return another guide. It survives them when bTurn
        // is off or it turns more than a quarter from the way back to B.
        result = AtLength(line2.m_ptStart - ptA, kGuideLength);
        const double dTurn = NormaliseAngleTurn(result.m_GetAngle() - (L.m_vDir.m_GetAngle() + kGeomPi));
        bTowards = bTurn && dTurn <= kGeomHalfPi;
    }

    // An index of -1 counts as being on line3 without measuring.
    const bool bOnLine3 = nIndex == -1 || line3.m_GetDistanceTo(ptA) < nTolerance;
    if (nMode == 0) {
        if (ptA == line2.m_ptStart)
            return AtLength(line2.m_vDir, kGuideLength);
        if (nType == 2 && bOnLine3)
            return Perpendicular(line3.m_vDir, kGuideLength);
    } else if (nType == 1 && bOnLine3) {
        return Perpendicular(line3.m_vDir, kGuideLength);
    }

    if (nKind == 6) {
        if (bUseLine && line2.m_GetDistanceTo(L.m_GetEndPoint()) < nTolerance)
            return AlongOrAcross(L, line2);
        result = AtLength(vS, kGuideLength);
        // A negative distance means that the start of line2 lies behind A, so the guide is turned
        // round to face it.
        if (CLine(ptA, vS).m_GetDistanceAlong(line2.m_ptStart) < 0)
            result.m_Rotate180();
        return result;
    }
    if (!bTowards)
        return result;

    const CLine M = bUseLine ? line2 : CLine(ptQ, ptR);
    if (bUseLine && M.m_GetDistanceTo(L.m_GetEndPoint()) < nTolerance)
        return AlongOrAcross(L, M);
    if (M.m_IsParallel(L)) {
        CMVector v = Perpendicular(L.m_vDir, 1000);
        // Picks, of the two squares to the last wall, the one on the side where M starts.
        if (CLine(L.m_GetEndPoint(), v).m_GetDistanceAlong(M.m_ptStart) < 0)
            v.m_Rotate180();
        return AtLength(v, kGuideLength);
    }
    // The direction comes from line2 even when M was built from Q and R; M only decides the sign.
    CMVector v = AtLength(line2.m_vDir, kGuideLength);
    if (L.m_GetDistanceAlong(L.m_Intersection(M)) <= 0)
        v.m_Rotate180();
    return v;
}

CMVector SnapGuideToLine(const CMVector& v, const CMPoint& ptQ, const CMPoint& ptR, const CMPoint& ptS,
                         const CMPoint& ptT, bool bUseLine, const CLine& lineM, bool bDirection, int nTolerance)
{
    const CLine K(ptR, ptQ);
    if (K.m_vDir.m_IsAxisAligned())
        return v;
    const CLine reference = bUseLine ? lineM : CLine(ptS, ptT);
    if (reference.m_GetDistanceTo(ptQ) <= nTolerance)
        return v;
    // bDirection chooses the sense in which the turn between wall and guide is measured. With the
    // wall at 45 degrees and bDirection set, a guide at 65 gives 20 and is turned, while one at 85
    // gives 40 and stays.
    const double g = NormaliseAngleTurn(bDirection ? v.m_GetAngle() - K.m_vDir.m_GetAngle()
                                                   : K.m_vDir.m_GetAngle() - v.m_GetAngle());
    CMVector result = v;
    if (g < kSnapAngle) {
        if (bDirection)
            result.m_Rotate90();
        else
            result.m_Rotate270();
    } else if (std::fabs(g - kGeomPi) < kSnapAngle) {
        if (bDirection)
            result.m_Rotate270();
        else
            result.m_Rotate90();
    }
    return result;
}
