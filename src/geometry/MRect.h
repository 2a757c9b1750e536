#pragma once

// Axis-aligned rectangles and four-corner shapes of the plan.

#include "geometry/MPoint.h"

// left, top, right, bottom; need not be normalised. All four 0 is the null
// rectangle, which several operations treat as empty.
class CMRect {
public:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    CMRect() = default;
    CMRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // (p.x, p.y, q.x, q.y), not normalised.
    CMRect(const CMPoint& p, const CMPoint& q) : left(p.x), top(p.y), right(q.x), bottom(q.y) {}

    void m_SetRectEmpty() { left = top = right = bottom = 0; }
    void m_SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void m_SetRect(const CMPoint& p, const CMPoint& q) { m_SetRect(p.x, p.y, q.x, q.y); }
    void m_NormalizeRect();

    CMPoint m_TopLeft() const { return CMPoint(left, top); }
    CMPoint m_TopRight() const { return CMPoint(right, top); }
    CMPoint m_BottomRight() const { return CMPoint(right, bottom); }
    CMPoint m_BottomLeft() const { return CMPoint(left, bottom); }
    CMPoint m_CenterPoint() const;
    int m_Width() const;
    int m_Height() const;
    bool m_IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    // On a normalised copy, all edges included; the null rectangle holds nothing.
    bool m_PtInRect(const CMPoint& pt) const;
    // Grows by dx and dy in total, split between the two sides.
    void m_InflateRect(int dx, int dy);

    CMRect operator+(const CMVector& v) const;
    CMRect& operator+=(const CMVector& v);

    void m_UnionRect(const CMRect& other);
    // For a normalised rectangle; a null rectangle grows from (0, 0).
    void m_ExtendTo(const CMPoint& pt);
    // (max lefts, max tops, min rights, min bottoms); true unless all four are
    // 0, so rectangles that do not overlap give an inverted rectangle and true.
    bool m_IntersectRect(const CMRect& a, const CMRect& b);

    bool operator==(const CMRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CMRect& o) const { return !(*this == o); }

    // Archive order: top, left, bottom, right.
    void m_Save(CArchive& ar) const;
    void m_Load(CArchive& ar);
    // "left top right bottom".
    CString m_ToStringSpaced() const;
};

// Four corners in order around the shape; for a mapped rectangle top-left,
// top-right, bottom-right, bottom-left. Corners 0 and 1 level in y mark an
// axis-aligned quad.
class CMQuad {
public:
    CMPoint m_ptCorners[4];

    CMQuad() = default;
    CMQuad(const CMPoint& p0, const CMPoint& p1, const CMPoint& p2, const CMPoint& p3)
        : m_ptCorners{p0, p1, p2, p3} {}

    void m_SetEmpty();
    CMRect m_GetBoundingRect() const;
    CMPoint m_CenterPoint() const;
    CMQuad operator+(const CMVector& v) const;
    CMQuad& operator+=(const CMVector& v);
    bool m_PtInQuad(const CMPoint& pt) const;
    // Moves the corners away from the centre by dx (when positive) and dy (when
    // positive); returns the centre.
    CMPoint m_Grow(int dx, int dy);

    void m_Load(CArchive& ar);
    CString m_ToString() const;
};
