/*
 * Holds points and rectangles in double precision as plain values whose members can be set
 * directly. A rectangle's edges, size and centre are worked out from its two corners on each call,
 * so nothing derived can go stale. Corners are kept as given, without sorting them.
 */
#pragma once

// Drawing coordinates in doubles: the screen types of the drawing primitives.

#include "geometry/UITypes.h"

class CDPoint {
public:
    double x = 0.0;
    double y = 0.0;

    CDPoint() = default;
    CDPoint(double dx, double dy)
        : x(dx)
        , y(dy)
    {
    }

    // Exact comparison without a tolerance: 0.1 + 0.2 and 0.3 count as different coordinates.
    friend bool operator==(const CDPoint& a, const CDPoint& b) { return a.x == b.x && a.y == b.y; }
};

// Two corners, top-left then bottom-right.
class CDRect {
public:
    CDPoint m_ptTopLeft;
    CDPoint m_ptBottomRight;

    CDRect() = default;
    CDRect(const CDPoint& topLeft, const CDPoint& bottomRight)
        : m_ptTopLeft(topLeft)
        , m_ptBottomRight(bottomRight)
    {
    }
    CDRect(double left, double top, double right, double bottom)
        : m_ptTopLeft(left, top)
        , m_ptBottomRight(right, bottom)
    {
    }
    explicit CDRect(const CRect& r)
        : m_ptTopLeft(r.left, r.top)
        , m_ptBottomRight(r.right, r.bottom)
    {
    }

    double m_Left() const { return m_ptTopLeft.x; }
    double m_Top() const { return m_ptTopLeft.y; }
    double m_Right() const { return m_ptBottomRight.x; }
    double m_Bottom() const { return m_ptBottomRight.y; }
    // Negative when the corners are swapped: left 8 and right 3 give -5.
    double m_Width() const { return m_ptBottomRight.x - m_ptTopLeft.x; }
    double m_Height() const { return m_ptBottomRight.y - m_ptTopLeft.y; }
    CDPoint m_Centre() const
    {
        // Halves survive here: edges 0 and 5 give 2.5.
        return CDPoint((m_ptTopLeft.x + m_ptBottomRight.x) / 2.0, (m_ptTopLeft.y + m_ptBottomRight.y) / 2.0);
    }

    friend bool operator==(const CDRect& a, const CDRect& b)
    {
        return a.m_ptTopLeft == b.m_ptTopLeft && a.m_ptBottomRight == b.m_ptBottomRight;
    }
};
