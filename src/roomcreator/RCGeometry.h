#pragma once

// Small plan-geometry helpers the room creator's corners, list, search and
// completion share.

#include "geometry/MLine.h"

#include <algorithm>
#include <cmath>

namespace RCGeometry {

// Square to v, to its (y, -x) side for a positive length, else the other.
inline CMVector Perpendicular(const CMVector& v, int nLength)
{
    CMVector n;
    n.m_MakePerpendicular(v, nLength);
    return n;
}

inline CMPoint FootOn(const CLine& line, const CMPoint& pt)
{
    return line.m_GetPointAt(line.m_GetDistanceAlong(pt));
}

// The difference of two angles around the circle.
inline double AngleGap(double a, double b)
{
    const double d = std::fabs(NormaliseAngleTurn(a) - NormaliseAngleTurn(b));
    return std::min(d, kGeomTwoPi - d);
}

} // namespace RCGeometry
