#pragma once

// The drawing vocabulary the fitting symbols are written in: pens, fills and
// shapes in the item's own millimetres, each passed through the item's
// transform into the display list.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MRect.h"
#include "items/RoomItem.h"

#include <cstdint>
#include <vector>

namespace Quorin::symbols {

inline constexpr int kBlack = 0x000000;
inline constexpr int kWhite = 0xFFFFFF;
// The drawing pass's foreground colour, for solid dark fills.
inline constexpr int kForeground = 0x010101;

// The taps and plug holes most fittings draw only when the item's property
// flags are exactly this (set when the item was added from the main
// toolbar).
inline constexpr int kTapsShown = 1;

inline bool ShowsTaps(const CRoomItem& item)
{
    return item.m_GetProperties() == kTapsShown;
}

class Sketch {
public:
    Sketch(CMetaDraw& list, const CDrawTransform& transform)
        : m_list(list)
        , m_transform(transform)
    {
    }

    // Solid pens; symbols draw the thinnest line. A width other than 0 or 1
    // is kept as 0 by the list.
    void Pen(int nColour = kBlack, int nWidth = 0) { m_list.m_SetPen(nWidth, nColour, 0); }
    void Fill(int nColour) { m_list.m_SetFill(1, nColour, 1); }
    void NoFill(int nColour = kWhite) { m_list.m_SetFill(0, nColour, 1); }

    void Rect(int x0, int y0, int x1, int y1) { m_list.m_AddRect(m_transform, CMRect(x0, y0, x1, y1)); }
    void Rect(const CMRect& rc) { m_list.m_AddRect(m_transform, rc); }
    void Ellipse(int x0, int y0, int x1, int y1) { m_list.m_AddEllipse(m_transform, CMRect(x0, y0, x1, y1)); }
    // A circle as wide as the rectangle about its centre.
    void Circle(int x0, int y0, int x1, int y1) { m_list.m_AddCircle(m_transform, CMRect(x0, y0, x1, y1)); }
    void Circle(const CMRect& rc) { m_list.m_AddCircle(m_transform, rc); }
    void Line(const CMPoint& a, const CMPoint& b) { m_list.m_AddLine(m_transform, a, b); }
    void Line(int x0, int y0, int x1, int y1) { Line(CMPoint(x0, y0), CMPoint(x1, y1)); }
    void Arc(const CMPoint& from, const CMPoint& to, const CMPoint& centre, int nDirection)
    {
        m_list.m_AddArc(m_transform, from, to, centre, nDirection);
    }
    void Polygon(const std::vector<CMPoint>& points) { m_list.m_AddPolygonPoints(m_transform, points); }
    void Text(const CString& text, const CMPoint& at, int nSize)
    {
        // Symbol labels: bold, black, centred on the point, of the symbol text kind.
        m_list.m_AddText(m_transform, at, text, nSize, 1, 0, kBlack, 6, 32);
    }
    void Handle(const CMPoint& pt, int nId) { m_list.m_AddHandle(m_transform, pt, nId); }
    // The handle behind the item that fixed-size symbols add.
    void BackHandle() { Handle(CMPoint(0, -400), 6); }
    void SizeHandles(const CRoomItem& item, int nMode, int nExtra)
    {
        m_list.m_AddSizeHandles(item, m_transform, nMode, nExtra);
    }

private:
    CMetaDraw& m_list;
    const CDrawTransform& m_transform;
};

// The centre of a rectangle, halves truncated.
inline CMPoint CentreOf(int x0, int y0, int x1, int y1)
{
    return CMPoint(static_cast<int>((static_cast<int64_t>(x0) + x1) / 2),
                   static_cast<int>((static_cast<int64_t>(y0) + y1) / 2));
}

// The basin of a corner fitting: a box whose three corners round off
// about c1, c2 and c3 and whose front curves about c1.
struct CornerBowl {
    int x0, y0, x1, y1;
    CMPoint c1, c2, c3;
};

// A corner fitting of the side given: its quarter circle about the corner
// at the item's left end on the wall line, with the two straight edges
// along the walls, then the bowl. The bowl's arcs are drawn over a white
// fill.
inline void DrawCornerFitting(Sketch& s, int nSide, const CornerBowl& b)
{
    const int h = nSide / 2;
    s.Arc(CMPoint(h, 0), CMPoint(-h, nSide), CMPoint(-h, 0), 0);
    s.Line(-h, 0, h, 0);
    s.Line(-h, 0, -h, nSide);
    s.Line(b.x0, b.c1.y, b.x0, b.c3.y);
    s.Line(b.c1.x, b.y0, b.c2.x, b.y0);
    s.Fill(kWhite);
    s.Arc(CMPoint(b.x0, b.c1.y), CMPoint(b.c1.x, b.y0), b.c1, 0);
    s.Arc(CMPoint(b.c2.x, b.y0), CMPoint(b.x1, b.c2.y), b.c2, 0);
    s.Arc(CMPoint(b.x0, b.c3.y), CMPoint(b.c3.x, b.y1), b.c3, 1);
    s.Arc(CMPoint(b.x1, b.c2.y), CMPoint(b.c3.x, b.y1), b.c1, 0);
}

// A square basin at fixed figures: its rim, its bowl and, with
// the taps, tap bodies, plug hole and black tap heads.
struct SquareBasin {
    CMRect rim, bowl;
    CMRect leftTap, rightTap, plug, leftHead, rightHead;
};

inline void DrawSquareBasin(Sketch& s, const CRoomItem& item, const SquareBasin& b)
{
    s.Fill(kWhite);
    s.Rect(b.rim);
    s.Rect(b.bowl);
    if (ShowsTaps(item)) {
        s.Rect(b.leftTap);
        s.Rect(b.rightTap);
        s.Circle(b.plug);
    }
    s.Fill(kBlack);
    if (ShowsTaps(item)) {
        s.Circle(b.leftHead);
        s.Circle(b.rightHead);
    }
    s.BackHandle();
}

} // namespace Quorin::symbols
