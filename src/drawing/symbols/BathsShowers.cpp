/*
 * Draws baths, showers, heaters and a square basin as simple shapes in a display list. Where a
 * symbol has size rules, m_Build first applies them through m_FitItem and only then reads width
 * and depth, so building the drawing can change the item. Coordinates have x = 0 at the middle of
 * the width and y running from 0 into the depth. Shapes go through a Sketch in order, later ones
 * over earlier ones, and a fill holds until the next is set, so white bodies come before their
 * details.
 */
#include "drawing/symbols/BathsShowers.h"

#include "drawing/symbols/Sketch.h"
#include "items/RoomItem.h"

#include <cstdint>
#include <iterator>

namespace Quorin::symbols {

namespace {

// The taps of the round-ended, double-ended and P-shaped baths at the base
// height a, the drain g below it, over the white fill of the outline.
void BathTaps(Sketch& s, int a, int g)
{
    // All sizes here are fixed and do not grow with the bath; only the height varies. A
    // double-ended bath 700 deep passes a = 116 and g = 135, which puts the bars from 61 to 171
    // and the drain from 251 to 291.
    s.Rect(-60, a - 55, -30, a + 55);
    s.Rect(60, a - 55, 30, a + 55);
    s.Circle(-20, a + g, 20, a + g + 40);
    s.Fill(kBlack);
    s.Circle(-60, a - 65, -28, a - 35);
    s.Circle(62, a - 65, 30, a - 35);
}

// The control knob at the heater's right end h; t is the top of the dial.
void Knob(Sketch& s, int h, int t)
{
    s.Fill(kWhite);
    // The knob starts at h and reaches 125 further, so it stands outside the heater's own width.
    s.Circle(h, 0, h + 125, 125);
    s.Circle(h + 28, t, h + 97, 100);
}

// The wall brackets at +-b and the body of a heater, the brackets drawn again
// over the body.
void HeaterBody(Sketch& s, int h, int b)
{
    s.Line(-b, 0, -b, 28);
    s.Line(b, 0, b, 28);
    s.Pen();
    s.Fill(kWhite);
    s.Rect(-h, 28, h, 100);
    s.Pen();
    // Black stays set on return, so callers choose their own fill before drawing more.
    s.Fill(kBlack);
    s.Line(-b, 0, -b, 28);
    s.Line(b, 0, b, 28);
}

// A basin whose round ends about cL and cR run between the heights y0 and y1.
void RoundEnds(Sketch& s, const CMPoint& cL, const CMPoint& cR, int y0, int y1)
{
    // Both arcs run from y0 to y1, so the last argument, 0 on the right and 1 on the left, sends
    // them round opposite sides.
    s.Arc(CMPoint(cR.x, y0), CMPoint(cR.x, y1), cR, 0);
    s.Arc(CMPoint(cL.x, y0), CMPoint(cL.x, y1), cL, 1);
}

} // namespace

void basin_sqr::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    // The rectangles are fixed sizes, 500 by 370 for the outermost. Pairs such as -70 to -40 and
    // 70 to 40 mirror each other, which is why the right-hand ones have their x values in falling
    // order.
    DrawSquareBasin(s, item,
                    {CMRect(-250, 0, 250, 370), CMRect(-200, 90, 200, 320), CMRect(-70, 25, -40, 130),
                     CMRect(70, 25, 40, 130), CMRect(-15, 200, 15, 230), CMRect(-70, 10, -40, 40),
                     CMRect(70, 10, 40, 40)});
}

void bath_doubleend::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(500);
    // A width of exactly 100 becomes 1680. This test must precede the next one, which would turn
    // 100 into 500.
    if (item.m_GetWidth() == 100)
        item.m_SetWidth(1680);
    if (item.m_GetWidth() < 500)
        item.m_SetWidth(500);
    if (item.m_GetDepth() < 300)
        item.m_SetDepth(700);
    // The cap comes last because it needs the final width: 400 by 200 becomes 500 wide, then 700
    // deep, and ends as 500 by 500.
    if (item.m_GetDepth() > item.m_GetWidth())
        item.m_SetDepth(item.m_GetWidth());
}

void bath_doubleend::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s(list, transform);
    s.Fill(kWhite);
    s.Rect(-w / 2, 0, w / 2, d);
    const int x0 = -w / 2 + d / 8;
    const int x1 = w / 2 - d / 8;
    const int y0 = d / 6;
    const int y1 = d - d / 8;
    // Each end is laid out in a square of side k, which makes it a half circle. The depth cap in
    // m_FitItem keeps the left centre left of the right one: at 500 by 500 they lie about 10
    // either side of the middle.
    const int k = y1 - y0;
    const CMPoint cR = CentreOf(x1 - k, y0, x1, y1);
    const CMPoint cL = CentreOf(x0, y0, x0 + k, y1);
    RoundEnds(s, cL, cR, y0, y1);
    s.Line(cL.x, y0, cR.x, y0);
    s.Line(cL.x, y1, cR.x, y1);
    if (ShowsTaps(item))
        BathTaps(s, d / 6, 135);
    s.SizeHandles(item, 1, 6);
}

void bath_p_shape::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(900);
    // A depth below 600 jumps to 900, not to 600: 599 becomes 900 while 600 stays.
    if (item.m_GetDepth() < 600)
        item.m_SetDepth(900);
    if (item.m_GetDepth() > 2700)
        item.m_SetDepth(2700);
}

void bath_p_shape::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    // The main body and, over its left half, the rounded bulge.
    const int e = d - 10 * d / 51;
    const int v = d / 12;
    const int yBulge = e - d / 25;
    Sketch s(list, transform);
    s.Fill(kWhite);
    s.Rect(-w / 2, 0, w / 2, e);
    // The outer and inner arcs share this centre, so the rim runs evenly round the bulge.
    const CMPoint c = CentreOf(-w / 2 + v, 0, -v, yBulge);
    s.Arc(CMPoint(-w / 2, e), CMPoint(0, e), c, 1);
    s.Arc(CMPoint(-w / 2 + v, yBulge), CMPoint(-v, yBulge), c, 1);
    // The inner outline from the right end of the inner arc round to its left end. Six points give
    // five lines, and the arc closes the gap between last and first.
    const CMPoint inner[] = {CMPoint(-v, yBulge),         CMPoint(-v, e - v),         CMPoint(w / 2 - v, e - v),
                             CMPoint(w / 2 - v, d / 6),   CMPoint(-w / 2 + v, d / 6), CMPoint(-w / 2 + v, yBulge)};
    for (size_t i = 1; i < std::size(inner); ++i)
        s.Line(inner[i - 1], inner[i]);
    BathTaps(s, d / 7, 135);
    s.SizeHandles(item, 1, 6);
}

void bath_round::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(500);
    // The default depth can exceed the width, so the cap follows it: 500 by 200 becomes 700 deep
    // and then 500.
    if (item.m_GetDepth() < 300)
        item.m_SetDepth(700);
    if (item.m_GetDepth() > item.m_GetWidth())
        item.m_SetDepth(item.m_GetWidth());
}

void bath_round::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    // The rim with its semicircular ends.
    const int x0 = -w / 2 + d / 35;
    const int x1 = w / 2 - d / 35;
    // The rim's ends sit in squares of side e: a depth of 700 gives 683, with the tips 20 in from
    // the item's sides.
    const int e = d - d / 40;
    const CMPoint cR = CentreOf(x1 - e, 0, x1, e);
    const CMPoint cL = CentreOf(x0, 0, x0 + e, e);
    // The basin inside, inset on all sides.
    const int q = d / 8;
    // The basin's ends also sit in squares: at a depth of 700 the inset is 87 and the side 526.
    const int k = d - 2 * q;
    const CMPoint pR = CentreOf(w / 2 - q - k, q, w / 2 - q, d - q);
    const CMPoint pL = CentreOf(-w / 2 + q, q, -w / 2 + q + k, d - q);

    Sketch s(list, transform);
    s.Fill(kWhite);
    // The white middle reaches 20 past both centres, so it overlaps the rounded ends drawn next.
    s.Rect(cL.x - 20, 0, cR.x + 20, e);
    RoundEnds(s, cL, cR, 0, e);
    RoundEnds(s, pL, pR, q, d - q);
    s.Line(pL.x, q, pR.x, q);
    s.Line(pL.x, d - q, pR.x, d - q);
    s.Line(cL.x, 0, cR.x, 0);
    s.Line(cL.x, e, cR.x, e);
    if (ShowsTaps(item))
        BathTaps(s, d / 8, 155);
    s.SizeHandles(item, 1, 6);
}

void corner_bath::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(500);
    // A corner bath is square: whatever depth the item had is replaced by its width.
    item.m_SetDepth(item.m_GetWidth());
}

void corner_bath::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    const int q = d / 8;
    const int k = 2 * d / 9;
    const int r2 = 2 * d / 7;
    // The three centres start empty and must be set from the bounds before DrawCornerFitting gets
    // them. At a width of 1400 the bowl runs from -525 to 389 across and from 175 to 1089 in
    // depth, further in from the two far sides than from the near ones.
    CornerBowl b{-w / 2 + q, q, w / 2 - k, d - k, {}, {}, {}};
    b.c1 = CentreOf(b.x0, b.y0, b.x0 + r2, b.y0 + r2);
    b.c2 = CentreOf(b.x1 - r2, b.y0, b.x1, b.y0 + r2);
    b.c3 = CentreOf(b.x0, b.y1 - r2, b.x0 + r2, b.y1);

    Sketch s(list, transform);
    s.Fill(kWhite);
    s.Rect(b.x0, b.y0, b.x0 + r2, b.y0 + r2);
    DrawCornerFitting(s, w, b);
    if (ShowsTaps(item)) {
        // The taps stand on the basin's diagonal.
        const int rho = CMVector(b.c3.x - b.c1.x, b.y1 - b.c1.y).m_GetLength();
        // 707/1000 stands for the cosine of 45 degrees, so P lies at distance rho from c1 along
        // the diagonal. At a width of 1400, rho is 714 and H is 504, which puts P at (179, 879).
        // The 64-bit product cannot overflow.
        const int H = static_cast<int>(static_cast<int64_t>(rho) * 707 / 1000);
        const CMPoint P(b.c1.x + H, b.c1.y + H);
        s.Fill(kWhite);
        s.Polygon({CMPoint(P.x - 34, P.y + 72), CMPoint(P.x - 118, P.y - 7), CMPoint(P.x - 95, P.y - 30),
                   CMPoint(P.x - 16, P.y + 48)});
        s.Polygon({CMPoint(P.x + 56, P.y - 13), CMPoint(P.x - 30, P.y - 95), CMPoint(P.x - 7, P.y - 118),
                   CMPoint(P.x + 74, P.y - 37)});
        s.Circle(b.c1.x - 20, b.c1.y - 20, b.c1.x + 20, b.c1.y + 20);
        // Black is set only now, so the circle about c1 just drawn keeps the white fill.
        s.Fill(kBlack);
        s.Circle(P.x - 40, P.y + 45, P.x - 10, P.y + 75);
        s.Circle(P.x + 50, P.y - 40, P.x + 80, P.y - 10);
    }
    s.SizeHandles(item, 0, 6);
}

void corner_shower::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(500);
    if (item.m_GetWidth() < 500)
        item.m_SetWidth(500);
    // The depth copies the width, so the width has to be raised to its minimum first.
    item.m_SetDepth(item.m_GetWidth());
}

void corner_shower::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    const int side = d / 5;
    // Inset by a tenth on the near sides and a sixth on the far ones: a 900 tray has its bowl from
    // -360 to 300 across and from 90 to 750 in depth.
    CornerBowl b{-w / 2 + d / 10, d / 10, w / 2 - d / 6, d - d / 6, {}, {}, {}};
    b.c1 = CentreOf(b.x0, b.y0, b.x0 + side, b.y0 + side);
    b.c2 = CentreOf(b.x1 - side, b.y0, b.x1, b.y0 + side);
    b.c3 = CentreOf(b.x0, b.y1 - side, b.x0 + side, b.y1);

    Sketch s(list, transform);
    s.Fill(kWhite);
    DrawCornerFitting(s, w, b);
    s.Circle(b.c1.x - 20, b.c1.y - 20, b.c1.x + 20, b.c1.y + 20);
    // The tray's falls towards the drain.
    s.Line(b.c1.x, b.y0 + side, b.c1.x, b.y1 - side);
    s.Line(b.x0 + side, b.c1.y, b.x1 - side, b.c1.y);
    // The diagonal fall: in a 900 tray it goes from (-180, 270) to (43, 493), 223 each way and so
    // at 45 degrees.
    s.Line(b.x0 + side, b.y0 + side, b.x1 - 2 * d / 7, b.y1 - 2 * d / 7);
    s.SizeHandles(item, 0, 6);
}

void heated_towelrail::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    const int w = item.m_GetWidth();
    const int h = w / 2;
    Sketch s(list, transform);
    s.Fill(kWhite);
    s.Pen();
    // The brackets come out at a quarter of the width either side of the middle: 600 wide puts
    // them at -150 and 150. The rail's depth is fixed at 100, whatever the item's depth.
    s.Line(w / 4 - h, 0, w / 4 - h, 30);
    s.Line(h - w / 4, 0, h - w / 4, 30);
    s.Rect(75 - h, 30, h - 75, 100);
    s.Circle(-h, 30, 75 - h, 100);
    s.Circle(h - 75, 30, h, 100);
    if (ShowsTaps(item))
        Knob(s, h, 30);
    s.SizeHandles(item, 0, 0);
}

void radiator_electric_heater::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    const int w = item.m_GetWidth();
    const int h = w / 2;
    Sketch s(list, transform);
    HeaterBody(s, h, 10 * w / 25);
    // HeaterBody leaves black set; without this the outline would be a solid bar across the body.
    s.NoFill();
    s.Rect(-h, 52, h, 76);
    if (ShowsTaps(item))
        Knob(s, h, 28);
    s.SizeHandles(item, 0, 0);
}

void radiator_oilwater_filled::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    const int w = item.m_GetWidth();
    const int h = w / 2;
    const int b = 10 * w / 26;
    Sketch s(list, transform);
    HeaterBody(s, h, b);
    // Nested outlines between y = 64 and 100: the fins.
    s.NoFill();
    s.Rect(-h, 28, h, 64);
    s.Rect(-b, 100, b, 64);
    s.Rect(-w / 4, 100, w / 4, 64);
    // At a width of 1300 the nested outlines reach 650, 500, 325 and 132 from the middle.
    s.Rect(-10 * w / 98, 100, 10 * w / 98, 64);
    if (ShowsTaps(item))
        Knob(s, h, 28);
    s.SizeHandles(item, 0, 0);
}

void shower::m_FitItem(CRoomItem& item)
{
    // An item that came narrower than 100 leaves the rules below shallower
    // than they allow; the rules taken once more settle it, so that drawing
    // it again changes nothing.
    for (int nPass = 0; nPass < 2; ++nPass) {
        // Read before the width is raised, as the depth limit goes by the width the item came
        // with. An item 80 by 700 leaves the first pass as 200 by 160; the second resets the depth
        // to 700, limits it to 400, and a further pass would change nothing. The 64-bit type keeps
        // the doubling from overflowing.
        const int64_t nEntryWidth = item.m_GetWidth();
        if (item.m_GetWidth() < 200)
            item.m_SetWidth(200);
        if (item.m_GetDepth() < 200)
            item.m_SetDepth(700);
        // Never deeper than twice as wide as the item came.
        if (2 * nEntryWidth < item.m_GetDepth())
            item.m_SetDepth(static_cast<int32_t>(2 * nEntryWidth));
    }
}

void shower::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s(list, transform);
    s.Fill(kWhite);
    s.Rect(-w / 2, 0, w / 2, d);
    const int u = d / 12;
    const int x0 = -w / 2 + u;
    const int y0 = u;
    const int x1 = w / 2 - u;
    const int y1 = d - u;
    const int r2 = 2 * d / 7;
    const CMPoint c1 = CentreOf(x0, y0, x0 + r2, y0 + r2);
    const CMPoint c2 = CentreOf(x1 - r2, y0, x1, y0 + r2);
    const CMPoint c3 = CentreOf(x0, y1 - r2, x0 + r2, y1);
    const CMPoint c4 = CentreOf(x1 - r2, y1 - r2, x1, y1);
    s.Circle(-20, y0 + 50, 20, y0 + 90);
    // All four corner arcs run from left to right, so the last argument is 0 at y0 and 1 at y1.
    // The lines after them join their ends into a closed outline.
    s.Arc(CMPoint(x0, c1.y), CMPoint(c1.x, y0), c1, 0);
    s.Arc(CMPoint(c2.x, y0), CMPoint(x1, c2.y), c2, 0);
    s.Arc(CMPoint(x0, c3.y), CMPoint(c3.x, y1), c3, 1);
    s.Arc(CMPoint(c4.x, y1), CMPoint(x1, c4.y), c4, 1);
    s.Line(c1.x, y0, c2.x, y0);
    s.Line(x1, c2.y, x1, c4.y);
    s.Line(c4.x, y1, c3.x, y1);
    s.Line(x0, c3.y, x0, c1.y);
    // The falls running out from below the drain.
    s.Line(-60, y0 + 105, x0 + 50, c3.y);
    // The falls keep fixed distances from the drain, which ends at y0 + 90: the outer two start 15
    // beyond it and the middle one 50.
    s.Line(60, y0 + 105, x1 - 50, c4.y);
    s.Line(0, y0 + 140, 0, y1 - 50);
    s.SizeHandles(item, 1, 6);
}

} // namespace Quorin::symbols
