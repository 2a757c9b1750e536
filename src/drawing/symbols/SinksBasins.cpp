/*
 * Draws kitchen sinks, wash basins, a toilet, a bidet and a bath as pen, fill and figure calls on
 * a Sketch over the draw list. Shared helpers hold the common parts, and the m_Build methods
 * supply coordinates, either worked out from the item's size or written out for fixed drawings.
 * Where a symbol has m_FitItem, m_Build calls it first, so the size read afterwards is within the
 * limits. Pen and fill stay set between calls, and later figures are meant to cover earlier ones,
 * so the order of the calls is part of each drawing.
 */
#include "drawing/symbols/SinksBasins.h"

#include "drawing/symbols/Sketch.h"
#include "items/RoomItem.h"

#include <array>
#include <utility>

namespace Quorin::symbols {

namespace {

// The strokes here join up when direction 0 runs from the left end through smaller y to the right
// end, and direction 1 through larger y. Swapping from and to therefore needs the other direction
// as well.
struct ArcStroke {
    CMPoint from, to, centre;
    int nDirection;
};

// A bowl with rounded corners: the rectangle is split at its centre into
// quarters, and each corner turns about the centre of its quarter.
struct RoundedBowl {
    std::array<ArcStroke, 4> arcs;
    std::array<std::pair<CMPoint, CMPoint>, 4> lines;

    // For a bowl from 80 to 420 both ways the centre is (250, 250) and the top left quarter's
    // centre (165, 165), so the corner runs from (165, 80) to (80, 165) with a radius of 85. The
    // reach of a corner is a quarter of the bowl's width and a quarter of its height; the two are
    // equal only in a square bowl.
    RoundedBowl(int l, int t, int r, int b)
    {
        const CMPoint c = CentreOf(l, t, r, b);
        const CMPoint tl = CentreOf(l, t, c.x, c.y);
        const CMPoint tr = CentreOf(c.x, t, r, c.y);
        const CMPoint bl = CentreOf(l, c.y, c.x, b);
        const CMPoint br = CentreOf(c.x, c.y, r, b);
        arcs = {ArcStroke{CMPoint(tl.x, t), CMPoint(l, tl.y), tl, 1},
                ArcStroke{CMPoint(tr.x, t), CMPoint(r, tr.y), tr, 0},
                ArcStroke{CMPoint(l, bl.y), CMPoint(bl.x, b), bl, 1},
                ArcStroke{CMPoint(br.x, b), CMPoint(r, br.y), br, 1}};
        // Top, left, bottom and right side, each running between the ends of two neighbouring
        // arcs, so the outline closes without a gap.
        lines = {std::pair{CMPoint(tl.x, t), CMPoint(tr.x, t)}, std::pair{CMPoint(l, tl.y), CMPoint(l, bl.y)},
                 std::pair{CMPoint(bl.x, b), CMPoint(br.x, b)}, std::pair{CMPoint(r, tr.y), CMPoint(r, br.y)}};
    }

    // Draws a single corner, which lets DrawBowlPair alternate between its two bowls.
    void DrawArc(Sketch& s, int i) const { s.Arc(arcs[i].from, arcs[i].to, arcs[i].centre, arcs[i].nDirection); }
    void DrawArcs(Sketch& s) const
    {
        for (int i = 0; i < 4; ++i)
            DrawArc(s, i);
    }
    void DrawLines(Sketch& s) const
    {
        for (const auto& [a, b] : lines)
            s.Line(a, b);
    }
};

// Two bowls drawn corner by corner, then their sides.
void DrawBowlPair(Sketch& s, const RoundedBowl& b1, const RoundedBowl& b2)
{
    for (int i = 0; i < 4; ++i) {
        b1.DrawArc(s, i);
        b2.DrawArc(s, i);
    }
    b1.DrawLines(s);
    b2.DrawLines(s);
}

// A drain slot 120 wide left of x0, a stadium between y0 and y1.
struct DrainSlot {
    int xl, xr, xc, yt, yb;

    // The straight sides are 225 long at any depth and only their position moves. With y0 = 80 and
    // y1 = 420 they run from 140 to 365; with y1 = 620 from 240 to 465. The end arcs have a radius
    // of 60, half the slot's width.
    DrainSlot(int x0, int y0, int y1)
        : xl(x0 - 150)
        , xr(x0 - 30)
        , xc(x0 - 90)
        , yt((y0 + y1 - 220) / 2)
        , yb((y0 + y1 + 230) / 2)
    {
    }
    void DrawArcs(Sketch& s) const
    {
        s.Arc(CMPoint(xl, yt), CMPoint(xr, yt), CMPoint(xc, yt), 0);
        s.Arc(CMPoint(xl, yb), CMPoint(xr, yb), CMPoint(xc, yb), 1);
    }
    void DrawLines(Sketch& s) const
    {
        s.Line(xl, yt, xl, yb);
        s.Line(xr, yt, xr, yb);
    }
};

// The grooves of a drainer from xa to xb.
void Drainer(Sketch& s, int xa, int xb, int d)
{
    // At a depth of 500 the grooves lie at 80, 140, 190, 250, 300, 360 and 420. On a deeper sink
    // three keep their distance from the back and three from the front, while one stays in the
    // middle. The callers may pass xa greater than xb, as the right-hand drainers do.
    for (const int y : {80, d - 80, d / 2, d - 200, d - 140, 190, 140})
        s.Line(xa, y, xb, y);
}

// Every sink starts with a black pen and a white fill.
Sketch BeginSink(CMetaDraw& list, const CDrawTransform& transform)
{
    // The sketch is returned by name, so Sketch has to stay copyable or movable.
    Sketch s(list, transform);
    s.Pen();
    s.Fill(kWhite);
    return s;
}

// The taps and plug hole of a single-bowl sink, measured from its right end.
void SinkTaps(Sketch& s, int h)
{
    // Call this after the bowl: the taps reach from y = 45 to 150 and their white fill is to cover
    // the bowl's edge at 80. The black heads come last because each is centred on the back end of
    // its tap. The fill is left black.
    s.Fill(kWhite);
    s.Rect(h - 320, 45, h - 290, 150);
    s.Rect(h - 210, 45, h - 180, 150);
    s.Circle(h - 260, 215, h - 230, 245);
    s.Fill(kBlack);
    s.Circle(h - 320, 30, h - 290, 60);
    s.Circle(h - 210, 30, h - 180, 60);
}

// The taps and plug holes of a double sink, over the current fill.
void DoubleSinkTaps(Sketch& s)
{
    // Callers set the white fill first. The right-hand figures are the left ones with x negated,
    // so their left value is the greater one (270 to 240); Rect and Circle get them in that order.
    // The fill is left black.
    s.Rect(-270, 40, -240, 145);
    s.Rect(-170, 40, -140, 145);
    s.Rect(270, 40, 240, 145);
    s.Rect(170, 40, 140, 145);
    s.Circle(-220, 210, -190, 240);
    s.Circle(220, 210, 190, 240);
    s.Fill(kBlack);
    s.Circle(-270, 25, -240, 55);
    s.Circle(-170, 25, -140, 55);
    s.Circle(270, 25, 240, 55);
    s.Circle(170, 25, 140, 55);
}

// A rounded rectangle of a butler sink given by the eight ends of its corner
// arcs, from the front right corner round: first filled as an octagon under
// a white pen, then outlined corner by corner.
void ButlerBox(Sketch& s, const std::array<CMPoint, 8>& p, bool bCloseWithDot)
{
    s.Pen(kWhite, 3);
    // Uses the fill the caller has set. The straight cuts across the corners lie inside the arcs,
    // so a black pen here would leave eight-sided edges showing within the rounded outline. An
    // inner box must come after the outer one, whose filling would otherwise cover it.
    s.Polygon(std::vector<CMPoint>(p.begin(), p.end()));
    s.Pen();
    for (int i = 0; i < 4; ++i) {
        const CMPoint& from = p[2 * i];
        const CMPoint& to = p[2 * i + 1];
        // Each corner turns about the point inside the box.
        const CMPoint centre = i % 2 == 0 ? CMPoint(to.x, from.y) : CMPoint(from.x, to.y);
        s.Arc(from, to, centre, 0);
        // The index wraps round: after the last corner, 2 * 3 + 2 = 8 becomes 0 and the line
        // returns to the first point.
        s.Line(to, p[(2 * i + 2) % 8]);
    }
    if (bCloseWithDot)
        s.Line(p[0], p[0]);
}

// The tap of a butler sink: its body, two heads and the spout.
void ButlerTap(Sketch& s, const CMRect& body, const CMRect& headLeft, const CMRect& headRight, const CMRect& spout)
{
    s.Pen();
    // Drawn with the caller's fill. The heads come after the body because they overlap its ends by
    // a few units.
    s.Rect(body);
    s.Circle(headLeft);
    s.Circle(headRight);
    s.Rect(spout);
}

// A rounded wash basin: its front and bowl arcs, a white mask over their
// back halves, the straight back, the bowl's rim and the taps.
struct RoundBasinShape {
    ArcStroke front, bowl;
    CMRect mask;
    std::array<std::pair<CMPoint, CMPoint>, 6> lines;
    CMRect plug, tapLeft, tapRight, headLeft, headRight;
};

void DrawRoundBasin(Sketch& s, const CRoomItem& item, const RoundBasinShape& b)
{
    s.Pen();
    s.Fill(kWhite);
    s.Arc(b.front.from, b.front.to, b.front.centre, b.front.nDirection);
    s.Arc(b.bowl.from, b.bowl.to, b.bowl.centre, b.bowl.nDirection);
    // The mask must follow both arcs, to hide what they draw near the wall, and precede the lines,
    // which put back the straight edges in the same area. The white pen keeps the mask's own
    // border from showing.
    s.Fill(kWhite);
    s.Pen(kWhite);
    s.Rect(b.mask);
    s.Pen();
    for (const auto& [from, to] : b.lines)
        s.Line(from, to);
    if (ShowsTaps(item)) {
        s.Pen();
        s.Circle(b.plug);
        s.Fill(kWhite);
        s.Rect(b.tapLeft);
        s.Rect(b.tapRight);
        s.Fill(kBlack);
        s.Circle(b.headLeft);
        s.Circle(b.headRight);
    }
    s.BackHandle();
}

// An oval wash basin: two outer and two inner circles joined by a white
// mask into an oval, its straight back, the taps and its front edges.
struct OvalBasinShape {
    std::array<CMRect, 4> circles;
    CMRect mask;
    std::array<std::pair<CMPoint, CMPoint>, 2> backLines;
    CMRect tapLeft, tapRight, plug, headLeft, headRight;
    std::array<std::pair<CMPoint, CMPoint>, 2> frontLines;
};

void DrawOvalBasin(Sketch& s, const CRoomItem& item, const OvalBasinShape& b)
{
    s.Pen();
    s.Fill(kWhite);
    // The larger pair comes first in the array: the circles are filled, so the outer ones would
    // wipe out the inner outlines if drawn later.
    for (const CMRect& rc : b.circles)
        s.Circle(rc);
    s.Fill(kWhite);
    s.Pen(kWhite);
    // Removes the arcs that cross in the middle where the left and right circles overlap. The back
    // and front lines then bridge the gap, so they have to come after it.
    s.Rect(b.mask);
    s.Pen();
    for (const auto& [from, to] : b.backLines)
        s.Line(from, to);
    if (ShowsTaps(item)) {
        s.Rect(b.tapLeft);
        s.Rect(b.tapRight);
        s.Circle(b.plug);
        s.Fill(kBlack);
        s.Circle(b.headLeft);
        s.Circle(b.headRight);
    }
    for (const auto& [from, to] : b.frontLines)
        s.Line(from, to);
    s.BackHandle();
}

// A quarter-round basin for a room corner, always square; its taps stand
// diagonally.
struct CornerBasinShape {
    int nSide;
    CornerBowl bowl;
    std::array<CMPoint, 4> tapLeft, tapRight;
    CMRect headLeft, headRight, plug;
};

// A corner basin is always its own size, square.
void FitCornerBasin(CRoomItem& item, int nSide)
{
    item.m_SetWidth(nSide);
    // The depth is read back from the width just set, so a depth such as the default 128 gives way
    // to 470 and the item stays square.
    item.m_SetDepth(item.m_GetWidth());
}

void DrawCornerBasin(Sketch& s, const CRoomItem& item, const CornerBasinShape& b)
{
    s.Pen();
    s.Fill(kWhite);
    DrawCornerFitting(s, b.nSide, b.bowl);
    if (!ShowsTaps(item))
        return;
    s.Fill(kWhite);
    // The taps are four-point polygons because they stand at an angle, which a CMRect cannot
    // describe.
    s.Polygon(std::vector<CMPoint>(b.tapLeft.begin(), b.tapLeft.end()));
    s.Polygon(std::vector<CMPoint>(b.tapRight.begin(), b.tapRight.end()));
    s.Fill(kBlack);
    s.Circle(b.headLeft);
    s.Circle(b.headRight);
    s.NoFill();
    s.Circle(b.plug);
}

} // namespace

// ---- kitchen sinks ----

void sink::m_FitItem(CRoomItem& item)
{
    // A wider item keeps its width, while the depth is 500 whatever it was. At the least width of
    // 700 the drainer still runs from -270 to -150.
    if (item.m_GetWidth() < 700)
        item.m_SetWidth(700);
    item.m_SetDepth(500);
}

void sink::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s = BeginSink(list, transform);
    s.Rect(-w / 2, 0, w / 2, d);
    // The bowl and grooves are outlines on the white top, so the fill is turned off until SinkTaps
    // sets it again.
    s.NoFill();
    const RoundedBowl bowl(w / 2 - 420, 80, w / 2 - 80, 420);
    bowl.DrawArcs(s);
    bowl.DrawLines(s);
    Drainer(s, -w / 2 + 80, w / 2 - 500, d);
    if (ShowsTaps(item))
        SinkTaps(s, w / 2);
    s.SizeHandles(item, 0, 6);
}

void sink_drain::m_FitItem(CRoomItem& item)
{
    if (item.m_GetWidth() < 800)
        item.m_SetWidth(800);
    if (item.m_GetDepth() < 500)
        item.m_SetDepth(500);
}

void sink_drain::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s = BeginSink(list, transform);
    s.Rect(-w / 2, 0, w / 2, d);
    s.NoFill();
    // The bowl is square, as deep as the inner area, at its right end.
    const int right = w / 2 - 80;
    // At 800 by 500 the right edge is 320 and the side 340, so the bowl starts at -20. The slot
    // then spans -170 to -50 and the grooves -320 to -250. A deeper item gets a larger bowl, which
    // grows to the left and pushes the slot and the grooves before it.
    const RoundedBowl bowl(right - (d - 160), 80, right, d - 80);
    const int left = right - (d - 160);
    const DrainSlot slot(left, 80, d - 80);
    bowl.DrawArcs(s);
    slot.DrawArcs(s);
    bowl.DrawLines(s);
    slot.DrawLines(s);
    Drainer(s, -w / 2 + 80, left - 230, d);
    if (ShowsTaps(item))
        SinkTaps(s, w / 2);
    s.SizeHandles(item, 0, 6);
}

void sink_dbl_drain::m_FitItem(CRoomItem& item)
{
    // The bowls and slots have fixed places out to 530 on either side, so extra width only
    // lengthens the drainers. At 1300 each is 40 long, from 570 to 610.
    if (item.m_GetWidth() < 1300)
        item.m_SetWidth(1300);
    item.m_SetDepth(500);
}

void sink_dbl_drain::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s = BeginSink(list, transform);
    s.Rect(-w / 2, 0, 0, d);
    s.Rect(0, 0, w / 2, d);
    s.Fill(kWhite);
    DrawBowlPair(s, RoundedBowl(-380, 80, -40, 420), RoundedBowl(40, 80, 380, 420));
    // A drain slot beside each bowl.
    for (const int x : {-530, -410, 410, 530})
        s.Line(x, 140, x, 365);
    // These are the ends DrainSlot works out for a depth of 500, written out because m_FitItem
    // fixes that depth.
    s.Arc(CMPoint(-530, 140), CMPoint(-410, 140), CMPoint(-470, 140), 0);
    s.Arc(CMPoint(-530, 365), CMPoint(-410, 365), CMPoint(-470, 365), 1);
    s.Arc(CMPoint(410, 140), CMPoint(530, 140), CMPoint(470, 140), 0);
    s.Arc(CMPoint(410, 365), CMPoint(530, 365), CMPoint(470, 365), 1);
    Drainer(s, -w / 2 + 40, -570, d);
    Drainer(s, w / 2 - 40, 570, d);
    if (ShowsTaps(item))
        DoubleSinkTaps(s);
    // The white line erases the seam between the two halves.
    s.Pen(kWhite);
    s.Line(0, 0, 0, d);
    s.SizeHandles(item, 0, 6);
}

void sink_dbl_end_drain::m_FitItem(CRoomItem& item)
{
    if (item.m_GetWidth() < 1100)
        item.m_SetWidth(1100);
    // Unlike sink_dbl_drain, a greater depth is kept, and the bowls stretch with it to d - 80
    // while their width stays 340.
    if (item.m_GetDepth() < 500)
        item.m_SetDepth(500);
}

void sink_dbl_end_drain::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    Sketch s = BeginSink(list, transform);
    s.Rect(-w / 2, 0, 0, d);
    s.Rect(0, 0, w / 2, d);
    s.Fill(kWhite);
    DrawBowlPair(s, RoundedBowl(-380, 80, -40, d - 80), RoundedBowl(40, 80, 380, d - 80));
    Drainer(s, -w / 2 + 40, -420, d);
    Drainer(s, w / 2 - 40, 420, d);
    if (ShowsTaps(item))
        DoubleSinkTaps(s);
    // The two halves share the edge at x = 0, so this white line has to follow both rectangles.
    s.Pen(kWhite);
    s.Line(0, 0, 0, d);
    s.SizeHandles(item, 0, 6);
}

void sink_butler::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    // The item is not read, so neither its size nor its tap setting changes the drawing. The outer
    // box spans -332 to 333, which is the default width of 665.
    Sketch s(list, transform);
    s.BackHandle();
    s.Fill(kWhite);
    s.Pen();
    ButlerBox(s,
              {CMPoint(333, 470), CMPoint(303, 500), CMPoint(-302, 500), CMPoint(-332, 470), CMPoint(-332, 30),
               CMPoint(-302, 0), CMPoint(303, 0), CMPoint(333, 30)},
              false);
    ButlerBox(s,
              {CMPoint(288, 434), CMPoint(260, 462), CMPoint(-259, 462), CMPoint(-288, 434), CMPoint(-288, 80),
               CMPoint(-259, 52), CMPoint(260, 52), CMPoint(288, 80)},
              true);
    s.Pen();
    s.Circle(-9, 291, 19, 319);
    ButlerTap(s, CMRect(-23, 17, 32, 35), CMRect(-62, 6, -20, 48), CMRect(30, 6, 72, 48), CMRect(-6, 35, 18, 180));
}

void sink_butler_double::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.BackHandle();
    s.Fill(kWhite);
    s.Pen();
    // The outer box comes first, then the right and left bowls on top of it. It spans -425 to 426,
    // the default width of 851.
    ButlerBox(s,
              {CMPoint(426, 464), CMPoint(390, 500), CMPoint(-389, 500), CMPoint(-425, 464), CMPoint(-425, 36),
               CMPoint(-389, 0), CMPoint(390, 0), CMPoint(426, 36)},
              false);
    ButlerBox(s,
              {CMPoint(389, 432), CMPoint(355, 466), CMPoint(59, 466), CMPoint(26, 432), CMPoint(26, 87),
               CMPoint(59, 53), CMPoint(355, 53), CMPoint(389, 87)},
              true);
    ButlerBox(s,
              {CMPoint(-29, 432), CMPoint(-62, 466), CMPoint(-355, 466), CMPoint(-389, 432), CMPoint(-389, 90),
               CMPoint(-355, 56), CMPoint(-62, 56), CMPoint(-29, 90)},
              true);
    s.Pen();
    s.Circle(184, 291, 212, 319);
    s.Circle(-210, 291, -182, 319);
    ButlerTap(s, CMRect(-31, 19, 24, 37), CMRect(-69, 8, -27, 50), CMRect(23, 8, 65, 50), CMRect(-13, 37, 11, 182));
}

// ---- wash basins ----

void basin::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    // The front arc has a radius of 250 and reaches y = 376. The bowl's arc has a radius of about
    // 206 round (0, 130), so it passes y = 130 near x = -205 and 205, where the two side lines of
    // the rim end. The mask stops at 128, just short of that.
    DrawRoundBasin(s, item,
                   {{CMPoint(-250, 126), CMPoint(250, 126), CMPoint(0, 126), 1},
                    {CMPoint(-180, 30), CMPoint(180, 30), CMPoint(0, 130), 1},
                    CMRect(-250, 3, 250, 128),
                    {std::pair{CMPoint(-250, 0), CMPoint(250, 0)}, std::pair{CMPoint(-250, 0), CMPoint(-250, 132)},
                     std::pair{CMPoint(250, 0), CMPoint(250, 132)}, std::pair{CMPoint(-205, 80), CMPoint(205, 80)},
                     std::pair{CMPoint(205, 80), CMPoint(205, 130)},
                     std::pair{CMPoint(-205, 80), CMPoint(-205, 130)}},
                    CMRect(-15, 200, 15, 230),
                    CMRect(-80, 25, -50, 130),
                    CMRect(80, 25, 50, 130),
                    CMRect(-80, 10, -50, 40),
                    CMRect(80, 10, 50, 40)});
}

void basin_small::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    // The round basin at three quarters of its size.
    Sketch s(list, transform);
    DrawRoundBasin(s, item,
                   {{CMPoint(-187, 94), CMPoint(187, 94), CMPoint(0, 94), 1},
                    {CMPoint(-135, 22), CMPoint(135, 22), CMPoint(0, 97), 1},
                    CMRect(-187, 3, 187, 96),
                    {std::pair{CMPoint(-187, 0), CMPoint(187, 0)}, std::pair{CMPoint(-187, 0), CMPoint(-187, 99)},
                     std::pair{CMPoint(187, 0), CMPoint(187, 99)}, std::pair{CMPoint(-154, 60), CMPoint(154, 60)},
                     std::pair{CMPoint(154, 60), CMPoint(154, 97)},
                     std::pair{CMPoint(-154, 60), CMPoint(-154, 97)}},
                    CMRect(-11, 150, 11, 172),
                    CMRect(-60, 19, -37, 97),
                    CMRect(60, 19, 37, 97),
                    CMRect(-60, 7, -37, 30),
                    CMRect(60, 7, 37, 30)});
}

void basin_oval::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    // Two circles 370 across, centred at x = -85 and 85, give an oval 540 wide, and two of 270
    // give the bowl 50 inside it. The mask spans -100 to 100, as far as the outer circles overlap.
    DrawOvalBasin(s, item,
                  {{CMRect(-270, 0, 100, 370), CMRect(270, 0, -100, 370), CMRect(-220, 50, 50, 320),
                    CMRect(220, 50, -50, 320)},
                   CMRect(-100, 1, 100, 369),
                   {std::pair{CMPoint(-100, 1), CMPoint(100, 1)}, std::pair{CMPoint(-100, 50), CMPoint(100, 50)}},
                   CMRect(-70, 25, -40, 130),
                   CMRect(70, 25, 40, 130),
                   CMRect(-15, 205, 15, 220),
                   CMRect(-70, 15, -40, 35),
                   CMRect(70, 15, 40, 35),
                   {std::pair{CMPoint(-101, 369), CMPoint(104, 369)},
                    std::pair{CMPoint(-100, 319), CMPoint(104, 319)}}});
}

void basin_oval_small::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    // About three quarters of basin_oval with fractions dropped: 270 becomes 202 and 370 becomes
    // 277.
    DrawOvalBasin(s, item,
                  {{CMRect(-202, 0, 75, 277), CMRect(202, 0, -75, 277), CMRect(-165, 37, 37, 240),
                    CMRect(165, 37, -37, 240)},
                   CMRect(-75, 1, 75, 277),
                   {std::pair{CMPoint(-75, 1), CMPoint(75, 1)}, std::pair{CMPoint(-75, 37), CMPoint(75, 37)}},
                   CMRect(-52, 19, -30, 97),
                   CMRect(52, 19, 30, 97),
                   CMRect(-11, 154, 11, 165),
                   CMRect(-52, 11, -30, 26),
                   CMRect(52, 11, 30, 26),
                   {std::pair{CMPoint(-75, 277), CMPoint(78, 277)}, std::pair{CMPoint(-75, 239), CMPoint(78, 239)}}});
}

void basin_corner::m_FitItem(CRoomItem& item)
{
    FitCornerBasin(item, 470);
}

void basin_corner::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    Sketch s(list, transform);
    // The side of 470 is given here and in m_FitItem; the two must agree, or the item's size and
    // its drawing differ.
    DrawCornerBasin(s, item,
                    {470,
                     {-177, 58, 131, 366, CMPoint(-110, 125), CMPoint(64, 125), CMPoint(-110, 299)},
                     {CMPoint(-145, 55), CMPoint(-70, 105), CMPoint(-55, 85), CMPoint(-130, 35)},
                     {CMPoint(-200, 100), CMPoint(-115, 155), CMPoint(-100, 135), CMPoint(-185, 80)},
                     CMRect(-150, 30, -120, 60),
                     CMRect(-205, 75, -175, 105),
                     CMRect(-40, 190, -10, 205)});
}

void basin_corner_small::m_FitItem(CRoomItem& item)
{
    FitCornerBasin(item, 352);
}

void basin_corner_small::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    Sketch s(list, transform);
    // The side of 352 must likewise match the one in m_FitItem.
    DrawCornerBasin(s, item,
                    {352,
                     {-133, 43, 98, 274, CMPoint(-83, 93), CMPoint(48, 93), CMPoint(-83, 224)},
                     {CMPoint(-115, 45), CMPoint(-40, 95), CMPoint(-25, 75), CMPoint(-100, 25)},
                     {CMPoint(-155, 90), CMPoint(-80, 140), CMPoint(-65, 120), CMPoint(-145, 70)},
                     CMRect(-125, 20, -95, 50),
                     CMRect(-160, 65, -130, 95),
                     CMRect(-40, 160, -10, 175)});
}

void basin_sqr_small::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.Pen();
    DrawSquareBasin(s, item,
                    {CMRect(-187, 0, 187, 277), CMRect(-150, 67, 150, 240), CMRect(-52, 19, -30, 97),
                     CMRect(52, 19, 30, 97), CMRect(-11, 150, 11, 172), CMRect(-52, 7, -30, 30),
                     CMRect(52, 7, 30, 30)});
}

// ---- toilet, bidet and the plain bath ----

void toilet::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.BackHandle();
    s.Fill(kWhite);
    s.Pen();
    // The larger ellipse must come first or its fill would hide this one. The inner ellipse starts
    // at y = 217, clear of the cistern, which ends at 182.
    s.Ellipse(-191, 105, 191, 625);
    s.Ellipse(-108, 217, 108, 553);
    // The cistern last, over the back of the bowl.
    s.Rect(-250, 0, 250, 182);
}

void bidet::m_Build(CRoomItem& /*item*/, CMetaDraw& list, const CDrawTransform& transform)
{
    Sketch s(list, transform);
    s.Pen();
    s.Fill(kWhite);
    s.Rect(-200, 0, 200, 320);
    s.Pen();
    s.Line(-200, 0, 200, 0);
    s.Line(-200, 0, -200, 305);
    s.Line(200, 0, 200, 305);
    s.Line(-100, 100, 100, 100);
    s.Line(-100, 100, -100, 300);
    s.Line(100, 100, 100, 300);
    // The centre lies 15 in front of the ends, so this arc is slightly more than a half circle;
    // the inner one below is exactly half, with a radius of 100.
    s.Arc(CMPoint(-200, 305), CMPoint(200, 305), CMPoint(0, 320), 1);
    s.Arc(CMPoint(-100, 300), CMPoint(100, 300), CMPoint(0, 300), 1);
    s.BackHandle();
}

void bath_horizontal::m_FitItem(CRoomItem& item)
{
    item.m_SetMinSize(500);
    if (item.m_GetWidth() < 500)
        item.m_SetWidth(500);
    // A depth below 300 jumps to the default of 700, not to 300. The comparison with the width
    // must come last: an item 500 wide and 250 deep goes to 700 and then back to 500. The depth
    // ends between 300 and 1740 and never exceeds the width.
    if (item.m_GetDepth() < 300)
        item.m_SetDepth(m_GetDefaultDepth());
    if (item.m_GetDepth() > 1740)
        item.m_SetDepth(1740);
    if (item.m_GetWidth() < item.m_GetDepth())
        item.m_SetDepth(item.m_GetWidth());
}

void bath_horizontal::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    // The taps at the square left end, the round end at the right.
    const CMRect outline(-w / 2, 0, w / 2, d);
    const int u = d / 10;
    const CMRect inner(outline.left + d / 6, u, outline.right - u, d - u);
    const int nInnerHeight = inner.bottom - inner.top;
    // At 1680 by 700 the inner edge runs from -724 to 770 and from 70 to 630. The square of 560 at
    // its right end has its centre at (490, 350), so the half circle has a radius of 280 and just
    // touches 770. Keeping the depth within the width leaves room for this square's right half.
    const CMPoint c = CentreOf(inner.right - nInnerHeight, inner.top, inner.right, inner.bottom);

    Sketch s(list, transform);
    s.Pen();
    s.Fill(kWhite);
    s.Rect(outline);
    s.Arc(CMPoint(c.x, inner.top), CMPoint(c.x, inner.bottom), c, 0);
    s.Line(c.x, inner.top, inner.left, inner.top);
    s.Line(inner.left, inner.top, inner.left, inner.bottom);
    s.Line(inner.left, inner.bottom, c.x, inner.bottom);

    // The taps keep their size on every bath and are placed from the inner left edge and the
    // middle of the depth. At the least depth of 300 they span y = 90 to 210, within the inner
    // edges at 30 and 270.
    const int x0 = inner.left;
    const int y0 = d / 2;
    s.Rect(x0 - 30, y0 - 60, x0 + 75, y0 - 30);
    s.Rect(x0 - 30, y0 + 60, x0 + 75, y0 + 30);
    s.Circle(x0 + 175, y0 - 10, x0 + 215, y0 + 10);
    s.Fill(kBlack);
    s.Circle(x0 - 45, y0 - 60, x0 - 15, y0 - 30);
    s.Circle(x0 - 45, y0 + 60, x0 - 15, y0 + 30);
    s.SizeHandles(item, 1, 6);
}

} // namespace Quorin::symbols
