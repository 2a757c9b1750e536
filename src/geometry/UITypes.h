#pragma once

// Integer value types of the screen side (view pixels, UI layout, click areas)
// with the member and method names of their MFC namesakes. They differ from
// MFC in that CRect::PtInRect includes the right and bottom edges, and
// IntersectRect and UnionRect give empty rectangles no special treatment.

#include <cstdint>

class CPoint;
class CRect;

class CSize {
public:
    int cx = 0;
    int cy = 0;

    CSize() = default;
    CSize(int nCx, int nCy) : cx(nCx), cy(nCy) {}
    explicit CSize(const CPoint& pt);
    // Low 16 bits give cx, high 16 bits cy, each as a signed 16-bit number.
    explicit CSize(std::uint32_t dwPacked)
        : cx(static_cast<std::int16_t>(dwPacked & 0xFFFFu)), cy(static_cast<std::int16_t>(dwPacked >> 16)) {}

    void SetSize(int nCx, int nCy) { cx = nCx; cy = nCy; }

    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
    CSize& operator+=(const CSize& s) { cx += s.cx; cy += s.cy; return *this; }
    CSize& operator-=(const CSize& s) { cx -= s.cx; cy -= s.cy; return *this; }
    CSize operator+(const CSize& s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(const CSize& s) const { return CSize(cx - s.cx, cy - s.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    CPoint operator+(const CPoint& pt) const;
    CPoint operator-(const CPoint& pt) const;
    CRect operator+(const CRect& rc) const;
    CRect operator-(const CRect& rc) const;
};

class CPoint {
public:
    int x = 0;
    int y = 0;

    CPoint() = default;
    CPoint(int nX, int nY) : x(nX), y(nY) {}
    explicit CPoint(const CSize& s) : x(s.cx), y(s.cy) {}
    // Low 16 bits give x, high 16 bits y, each as a signed 16-bit number.
    explicit CPoint(std::uint32_t dwPacked)
        : x(static_cast<std::int16_t>(dwPacked & 0xFFFFu)), y(static_cast<std::int16_t>(dwPacked >> 16)) {}

    void SetPoint(int nX, int nY) { x = nX; y = nY; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    void Offset(const CPoint& pt) { Offset(pt.x, pt.y); }
    void Offset(const CSize& s) { Offset(s.cx, s.cy); }

    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
    CPoint& operator+=(const CSize& s) { Offset(s); return *this; }
    CPoint& operator-=(const CSize& s) { x -= s.cx; y -= s.cy; return *this; }
    CPoint& operator+=(const CPoint& pt) { Offset(pt); return *this; }
    CPoint& operator-=(const CPoint& pt) { x -= pt.x; y -= pt.y; return *this; }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint operator+(const CSize& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const CSize& s) const { return CPoint(x - s.cx, y - s.cy); }
    CPoint operator+(const CPoint& pt) const { return CPoint(x + pt.x, y + pt.y); }
    CSize operator-(const CPoint& pt) const { return CSize(x - pt.x, y - pt.y); }
    CRect operator+(const CRect& rc) const;
    CRect operator-(const CRect& rc) const;
};

inline CSize::CSize(const CPoint& pt) : cx(pt.x), cy(pt.y) {}
inline CPoint CSize::operator+(const CPoint& pt) const { return CPoint(pt.x + cx, pt.y + cy); }
inline CPoint CSize::operator-(const CPoint& pt) const { return CPoint(pt.x - cx, pt.y - cy); }

// left, top, right, bottom; need not be normalised.
class CRect {
public:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    CRect(const CPoint& topLeft, const CPoint& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    CRect(const CPoint& pt, const CSize& s) : left(pt.x), top(pt.y), right(pt.x + s.cx), bottom(pt.y + s.cy) {}

    void SetRectEmpty() { left = top = right = bottom = 0; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRect(const CPoint& topLeft, const CPoint& bottomRight)
    {
        SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void CopyRect(const CRect* pSrc) { *this = *pSrc; }
    void CopyRect(const CRect& src) { *this = src; }

    // Signed, not absolute.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // The corners as values (a CRect is not a pair of CPoint in memory here).
    const CPoint TopLeft() const { return CPoint(left, top); }
    const CPoint BottomRight() const { return CPoint(right, bottom); }
    CPoint CenterPoint() const;

    operator CRect*() { return this; }
    operator const CRect*() const { return this; }

    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // All four edges included.
    bool PtInRect(const CPoint& pt) const
    {
        return left <= pt.x && pt.x <= right && top <= pt.y && pt.y <= bottom;
    }

    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
    bool EqualRect(const CRect& o) const { return *this == o; }

    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(const CSize& s) { InflateRect(s.cx, s.cy); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void InflateRect(const CRect& rc) { InflateRect(rc.left, rc.top, rc.right, rc.bottom); }
    void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    void DeflateRect(const CSize& s) { DeflateRect(s.cx, s.cy); }
    void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
    void DeflateRect(const CRect& rc) { DeflateRect(rc.left, rc.top, rc.right, rc.bottom); }

    // With a rectangle: inflate (+) or deflate (-) by its four values.
    CRect& operator+=(const CRect& rc) { InflateRect(rc); return *this; }
    CRect& operator-=(const CRect& rc) { DeflateRect(rc); return *this; }
    CRect operator+(const CRect& rc) const { CRect r(*this); r.InflateRect(rc); return r; }
    CRect operator-(const CRect& rc) const { CRect r(*this); r.DeflateRect(rc); return r; }

    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(const CPoint& pt) { OffsetRect(pt.x, pt.y); }
    void OffsetRect(const CSize& s) { OffsetRect(s.cx, s.cy); }
    CRect& operator+=(const CPoint& pt) { OffsetRect(pt); return *this; }
    CRect& operator-=(const CPoint& pt) { OffsetRect(-pt.x, -pt.y); return *this; }
    CRect& operator+=(const CSize& s) { OffsetRect(s); return *this; }
    CRect& operator-=(const CSize& s) { OffsetRect(-s.cx, -s.cy); return *this; }
    CRect operator+(const CPoint& pt) const { CRect r(*this); r.OffsetRect(pt); return r; }
    CRect operator-(const CPoint& pt) const { CRect r(*this); r.OffsetRect(-pt.x, -pt.y); return r; }
    CRect operator+(const CSize& s) const { CRect r(*this); r.OffsetRect(s); return r; }
    CRect operator-(const CSize& s) const { CRect r(*this); r.OffsetRect(-s.cx, -s.cy); return r; }

    // Keep width and height.
    void MoveToX(int x) { right += x - left; left = x; }
    void MoveToY(int y) { bottom += y - top; top = y; }
    void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
    void MoveToXY(const CPoint& pt) { MoveToXY(pt.x, pt.y); }

    void NormalizeRect();
    // (larger left, larger top, smaller right, smaller bottom); true unless
    // all four are 0. No test for an empty or inverted result.
    bool IntersectRect(const CRect& a, const CRect& b);
    // (smaller left, smaller top, larger right, larger bottom); a null or
    // inverted rectangle takes part like any other. Answers whether the
    // result is not null.
    bool UnionRect(const CRect& a, const CRect& b);
    bool UnionRect(const CRect& other) { return UnionRect(*this, other); }
};

inline CRect CSize::operator+(const CRect& rc) const { return rc + *this; }
inline CRect CSize::operator-(const CRect& rc) const { return rc - *this; }
inline CRect CPoint::operator+(const CRect& rc) const { return rc + *this; }
inline CRect CPoint::operator-(const CRect& rc) const { return rc - *this; }
