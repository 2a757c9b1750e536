/*
 * Computes centres, intersections and unions edge by edge, without normalising the operands first.
 */
#include "geometry/UITypes.h"

#include <algorithm>

CPoint CRect::CenterPoint() const
{
    // Added in 64 bits, so large edges cannot overflow; edges -3 and 0 give -1.
    return CPoint(static_cast<int>((static_cast<long long>(left) + right) / 2),
                  static_cast<int>((static_cast<long long>(top) + bottom) / 2));
}

void CRect::NormalizeRect()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

bool CRect::IntersectRect(const CRect& a, const CRect& b)
{
    SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    return !IsRectNull();
}

bool CRect::UnionRect(const CRect& a, const CRect& b)
{
    // The new edges are computed before SetRect stores them, so an operand may be this rectangle.
    SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
    return !IsRectNull();
}
