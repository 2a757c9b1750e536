/*
 * Does the integer arithmetic of upright rectangles and of four-cornered quads that may be turned.
 * Rectangles may hold their edges in swapped order: the size, point and union methods allow for
 * that, while m_InflateRect and m_ExtendTo take the edges as stored and need left <= right and top
 * <= bottom. The quad methods take corners 0 and 2 as opposite ends of a diagonal and hand their
 * final tests to the rectangle.
 */
#include "geometry/MRect.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "geometry/MPointArith.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace GeomArith;

namespace {

// The sum is taken in 64 bits so it cannot overflow. Halves are cut toward zero: -3 and 0 give -1.
int Midpoint(int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); }

} // namespace

// ---- CMRect ----

void CMRect::m_NormalizeRect()
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
}

CMPoint CMRect::m_CenterPoint() const { return CMPoint(Midpoint(left, right), Midpoint(top, bottom)); }

// The magnitude makes swapped edges harmless. A span above 2147483647 does not fit the result and
// wraps around.
int CMRect::m_Width() const { return Wrap(std::llabs(static_cast<long long>(right) - left)); }

int CMRect::m_Height() const { return Wrap(std::llabs(static_cast<long long>(bottom) - top)); }

// All four edges belong to the rectangle, unlike the Win32 PtInRect, which leaves out right and
// bottom. The test runs on a normalised copy, so the stored order is kept.
bool CMRect::m_PtInRect(const CMPoint& pt) const
{
    if (m_IsRectNull())
        return false;
    CMRect rc(*this);
    rc.m_NormalizeRect();
    return rc.left <= pt.x && pt.x <= rc.right && rc.top <= pt.y && pt.y <= rc.bottom;
}

// dx and dy are the total growth, not the growth per side as in the Win32 InflateRect. The right
// and bottom edges take the odd unit: dx = 5 moves left by 2 and right by 3.
void CMRect::m_InflateRect(int dx, int dy)
{
    left = Sub(left, dx / 2);
    right = Add(right, Sub(dx, dx / 2));
    top = Sub(top, dy / 2);
    bottom = Add(bottom, Sub(dy, dy / 2));
}

CMRect CMRect::operator+(const CMVector& v) const
{
    CMRect rc(*this);
    rc += v;
    return rc;
}

CMRect& CMRect::operator+=(const CMVector& v)
{
    left = Add(left, v.x);
    right = Add(right, v.x);
    top = Add(top, v.y);
    bottom = Add(bottom, v.y);
    return *this;
}

void CMRect::m_UnionRect(const CMRect& other)
{
    if (other.m_IsRectNull())
        return;
    const int nLeft = std::min(other.left, other.right);
    const int nRight = std::max(other.left, other.right);
    const int nTop = std::min(other.top, other.bottom);
    const int nBottom = std::max(other.top, other.bottom);
    // A null rectangle adopts the other one outright; joining the two would pull its own
    // coordinates into the result.
    if (m_IsRectNull()) {
        m_SetRect(nLeft, nTop, nRight, nBottom);
        return;
    }
    m_NormalizeRect();
    left = std::min(left, nLeft);
    top = std::min(top, nTop);
    right = std::max(right, nRight);
    bottom = std::max(bottom, nBottom);
}

// A null rectangle gets no special treatment and is stretched from its stored coordinates, so
// start from a rectangle set to the first point, as CMPolygon::m_SetPoint does.
void CMRect::m_ExtendTo(const CMPoint& pt)
{
    if (pt.x < left)
        left = pt.x;
    else if (pt.x > right)
        right = pt.x;
    if (pt.y < top)
        top = pt.y;
    else if (pt.y > bottom)
        bottom = pt.y;
}

bool CMRect::m_IntersectRect(const CMRect& a, const CMRect& b)
{
    m_SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
    return !m_IsRectNull();
}

CString CMRect::m_ToStringSpaced() const
{
    // Left, top, right, bottom: not the order m_Save uses.
    return CString(std::to_wstring(left) + L" " + std::to_wstring(top) + L" " + std::to_wstring(right) + L" "
                   + std::to_wstring(bottom));
}

// Stored top, left, bottom, right.
void CMRect::m_Save(CArchive& ar) const { ar << top << left << bottom << right; }

// Must read in the order m_Save writes, top before left.
void CMRect::m_Load(CArchive& ar) { ar >> top >> left >> bottom >> right; }

// ---- CMQuad ----

void CMQuad::m_SetEmpty()
{
    for (CMPoint& pt : m_ptCorners)
        pt = CMPoint();
}

CMRect CMQuad::m_GetBoundingRect() const
{
    // A level first side is taken to mean an upright rectangle, which corners 0 and 2 describe
    // fully.
    if (m_ptCorners[0].y == m_ptCorners[1].y) {
        CMRect rc(m_ptCorners[0], m_ptCorners[2]);
        rc.m_NormalizeRect();
        return rc;
    }
    CMRect rc(m_ptCorners[0], m_ptCorners[0]);
    for (const CMPoint& pt : m_ptCorners) {
        rc.left = std::min(rc.left, pt.x);
        rc.top = std::min(rc.top, pt.y);
        rc.right = std::max(rc.right, pt.x);
        rc.bottom = std::max(rc.bottom, pt.y);
    }
    return rc;
}

// The middle of the diagonal from corner 0 to corner 2; corners 1 and 3 have no influence.
CMPoint CMQuad::m_CenterPoint() const
{
    return CMPoint(Midpoint(m_ptCorners[0].x, m_ptCorners[2].x), Midpoint(m_ptCorners[0].y, m_ptCorners[2].y));
}

CMQuad CMQuad::operator+(const CMVector& v) const
{
    CMQuad q(*this);
    q += v;
    return q;
}

CMQuad& CMQuad::operator+=(const CMVector& v)
{
    for (CMPoint& pt : m_ptCorners)
        pt += v;
    return *this;
}

bool CMQuad::m_PtInQuad(const CMPoint& pt) const
{
    const CMPoint& c0 = m_ptCorners[0];
    if (c0.y == m_ptCorners[1].y)
        return CMRect(c0, m_ptCorners[2]).m_PtInRect(pt);
    if (!m_GetBoundingRect().m_PtInRect(pt))
        return false;
    // Turn the quad so that its first side lies along +x, then test against
    // the rectangle from corner 0 to corner 2.
    const double a = NormaliseAngle((m_ptCorners[1] - c0).m_GetAngle());
    // With corners (0,0), (0,10), (-5,10) the first side points along +y, and turning back by a
    // quarter makes R (10,5). The point (-2,4) becomes (4,2) and is inside. R may have negative
    // components, which m_PtInRect normalises.
    const CMVector R(m_ptCorners[2] - c0, -a);
    const CMVector q(pt - c0, -a);
    return CMRect(0, 0, R.x, R.y).m_PtInRect(CMPoint(q.x, q.y));
}

CMPoint CMQuad::m_Grow(int dx, int dy)
{
    // Taken before any corner moves, since each corner is pushed away from this fixed centre.
    const CMPoint ptCenter = m_CenterPoint();
    for (CMPoint& pt : m_ptCorners) {
        // The full dx goes to each side, so a width of 100 becomes 110 for dx = 5. Zero or
        // negative values leave the axis alone, and a corner level with the centre stays put.
        if (dx > 0) {
            if (pt.x < ptCenter.x)
                pt.x = Sub(pt.x, dx);
            else if (pt.x > ptCenter.x)
                pt.x = Add(pt.x, dx);
        }
        if (dy > 0) {
            if (pt.y < ptCenter.y)
                pt.y = Sub(pt.y, dy);
            else if (pt.y > ptCenter.y)
                pt.y = Add(pt.y, dy);
        }
    }
    return ptCenter;
}

void CMQuad::m_Load(CArchive& ar)
{
    for (CMPoint& pt : m_ptCorners)
        pt.m_Load(ar);
}

// Writes the same blank-separated "x,y" form as CMPolygon::m_ToString, which the text constructor
// of CMPolygon splits.
CString CMQuad::m_ToString() const
{
    CString str;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            str += L" ";
        str += m_ptCorners[i].m_ToString();
    }
    return str;
}
