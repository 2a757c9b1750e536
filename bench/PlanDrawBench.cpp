// One frame of the plan view: a floor of 10 x 10 adjoining rooms with their
// fills, walls (each top wall in two parts, joined in line), length labels
// and measure lines, drawn into a 1025 x 685 image through the room drawing
// and the drawing interface; and, in the same run, the very primitives that
// frame consists of (captured once) drawn straight with Cairo and Pango. The
// ratio of the two is printed after the run.

#include "BenchCanvas.h"
#include "GridPlan.h"
#include "MedianReporter.h"

#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "model/NamedArea.h"
#include "model/StubInterface.h"
#include "platform/cairo/DrawCairo.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using benchcanvas::Canvas;
using benchcanvas::kHeight;
using benchcanvas::kWidth;

// The floor fitted into the view, every room with a named area whose
// measures run between its walls.
struct Floor {
    // The grid must stay the first member: iface takes the address of its plan, and members are
    // initialised in order of declaration.
    benchplan::GridPlan grid{benchplan::kRooms * benchplan::kRooms, true};
    testplan::StubInterface iface{&grid.plan};
    CZORDrawTextMeasurerCairo measurer;
    std::vector<CRoom*> rooms;

    Floor()
    {
        SetScreenRect(CRect(0, 0, kWidth, kHeight));
        CZORMapping& mapping = grid.plan.m_Mapping;
        // Ten rooms of 3100 and a margin of 200 on either side make 31400. The 665 pixels of
        // usable height then give a base scale of about 0.0212, or some 64 pixels for a room of
        // 3000.
        const int nExtent = grid.nSide * (benchplan::kRoomSize + benchplan::kWall) + 2 * 200;
        mapping.m_SetBaseScale(static_cast<double>(kHeight - 20) / nExtent);
        // Centres the 665 pixel square across the view: (1025 - 665) / 2 leaves 180 pixels on its
        // left.
        mapping.m_SetOffset(CPoint((kWidth - (kHeight - 20)) / 2, 14));
        std::unique_ptr<Factory> pFactory = grid.plan.m_CreateFactory();
        rooms = grid.pFloor->m_GetRooms().m_GetRooms();
        for (CRoom* pRoom : rooms) {
            CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Room"));
            // The anchoring, screen rectangles and label rectangles below are all worked out with
            // the mapping, so its scale and offset have to be set before this loop.
            pArea->m_AnchorMeasuresToWalls(&mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
            pRoom->m_UpdateScreenRect(&mapping);
            pRoom->m_CalcSizeLabelRects(&mapping, 100, 200);
        }
    }

    // Both the timed frame and the capture come through here, so a change to what is drawn reaches
    // both sides of the comparison.
    void DrawFrame(CZORDrawing& drawing)
    {
        DrawBackground(&drawing, true);
        for (CRoom* pRoom : rooms) {
            pRoom->m_DrawFill(drawing, false, false);
            pRoom->m_DrawWallsWithExtras(drawing, &iface, 0x000000, 0x000000);
        }
        // A second pass over the rooms, so that no room's fill or walls are painted over the
        // labels and measures of a neighbour drawn earlier.
        for (CRoom* pRoom : rooms) {
            pRoom->m_DrawWallLengthLabels(drawing, &iface, &grid.plan.m_Mapping, &measurer);
            // The constructor gave each room a named area, which is why the result is used without
            // a check.
            pRoom->m_GetFirstNamedArea()->m_DrawMeasures(drawing, &measurer, false, 1, nullptr);
        }
    }
};

Floor& TheFloor()
{
    static Floor floor;
    return floor;
}

// One primitive as Cairo and Pango see it.
struct Primitive {
    enum Kind { Path, Rectangle, Ellipse, Text } kind = Path;
    // The meaning goes by kind: the corners in order for a Path, two opposite corners of the box
    // for a Rectangle or an Ellipse, and the single position for a Text.
    std::vector<CDPoint> points;
    bool closed = false;
    bool fill = false;
    bool stroke = false;
    int fillColour = 0;
    // From 0 to 1, and for fills only; Replay strokes and writes text fully opaque.
    double fillAlpha = 1.0;
    int strokeColour = 0;
    double lineWidth = 1.0;
    bool dashed = false;
    std::string text;
    double fontSize = 0.0;
    bool bold = false;
};

// Records what the drawing hands to the back end instead of drawing it;
// texts are still measured by the back end for the labels' layout.
class CaptureDrawing : public CZORDrawCairo {
public:
    explicit CaptureDrawing(cairo_t* pContext, CZORMapping* pMapping)
        : CZORDrawCairo(pContext, pMapping, nullptr, Quorin::Units::Metres)
    {
    }

    // Kept in the order of the calls, which Replay follows, since later primitives cover earlier
    // ones.
    std::vector<Primitive> primitives;

    // Passed on to the version in doubles, so lines are recorded in one place.
    void m_Line(CPoint a, CPoint b) override { m_LineD(CDPoint(a.x, a.y), CDPoint(b.x, b.y)); }
    void m_LineD(const CDPoint& a, const CDPoint& b) override { m_Add(Primitive::Path, {a, b}, false, true, 255); }
    void m_Rectangle(CRect rc) override
    {
        m_Add(Primitive::Rectangle, {CDPoint(rc.left, rc.top), CDPoint(rc.right, rc.bottom)},
              !m_GetBrush().m_IsHollow(), true, 255);
    }
    void m_FillRectColour(CRect rc, int nColour, std::uint8_t nAlpha) override
    {
        Primitive& p = m_Add(Primitive::Rectangle, {CDPoint(rc.left, rc.top), CDPoint(rc.right, rc.bottom)}, true,
                             false, nAlpha);
        // m_Add has just stored the brush's colour; this call brings its own, which must replace
        // it.
        p.fillColour = nColour;
    }
    void m_EllipseF(const CDRect& rc, bool bFill) override
    {
        // Either filled or outlined, not both: a fill needs bFill and a brush that is not hollow,
        // and every other case becomes an outline.
        m_Add(Primitive::Ellipse, {CDPoint(rc.m_Left(), rc.m_Top()), CDPoint(rc.m_Right(), rc.m_Bottom())},
              bFill && !m_GetBrush().m_IsHollow(), !bFill || m_GetBrush().m_IsHollow(), 255);
    }
    void m_PolygonPoints(const CPoint* pPoints, int nCount, bool bFill) override
    {
        std::vector<CDPoint> points;
        for (int i = 0; i < nCount; ++i)
            points.emplace_back(pPoints[i].x, pPoints[i].y);
        m_AddPolygon(std::move(points), bFill);
    }
    void m_PolygonPointsD(const CDPoint* pPoints, int nCount, bool bFill) override
    {
        m_AddPolygon(std::vector<CDPoint>(pPoints, pPoints + nCount), bFill);
    }
    void m_TextOutD(const CDPoint& pt, const CString& text) override
    {
        Primitive& p = m_Add(Primitive::Text, {pt}, true, false, 255);
        p.text = Text::m_ToUtf8(text);
        p.fontSize = m_GetFont()->m_GetSize();
        p.bold = m_GetFont()->m_IsBold();
        // Text takes its colour from the text settings, not from the brush colour that m_Add
        // stored.
        p.fillColour = m_GetTextSettings().m_GetColour();
    }

private:
    void m_AddPolygon(std::vector<CDPoint> points, bool bFill)
    {
        const bool bFilled = bFill && !m_GetBrush().m_IsHollow();
        // A polygon that is not filled is stroked even when the pen's style is kPenNone; a filled
        // one gets an outline only with some other pen style.
        const bool bStroked = !bFilled || m_GetPen().m_GetStyle() != kPenNone;
        m_Add(Primitive::Path, std::move(points), bFilled, bStroked, 255).closed = true;
    }

    // Copies the pen and brush as they stand at this call, because the frame changes them between
    // primitives. The returned reference holds only until the next call, when the vector may move
    // its elements.
    Primitive& m_Add(Primitive::Kind kind, std::vector<CDPoint> points, bool bFill, bool bStroke, int nAlpha)
    {
        Primitive p;
        p.kind = kind;
        p.points = std::move(points);
        p.fill = bFill;
        p.stroke = bStroke;
        p.fillColour = m_GetBrush().m_GetColour();
        p.fillAlpha = nAlpha / 255.0;
        p.strokeColour = m_GetPen().m_GetColour();
        // A pen width under 1 is recorded as half a pixel, so 0 becomes 0.5 while 1 and 2 stay as
        // they are.
        p.lineWidth = m_GetPen().m_GetWidth() < 1 ? 0.5 : m_GetPen().m_GetWidth();
        p.dashed = m_GetPen().m_GetStyle() == kPenDashed;
        primitives.push_back(std::move(p));
        return primitives.back();
    }
};

const std::vector<Primitive>& TheFramePrimitives()
{
    // The capture runs once, on a canvas of its own that is dropped afterwards; the list is copied
    // out before the capture object goes.
    static const std::vector<Primitive> primitives = [] {
        Canvas canvas;
        CaptureDrawing capture(canvas.cr, &TheFloor().grid.plan.m_Mapping);
        TheFloor().DrawFrame(capture);
        return capture.primitives;
    }();
    return primitives;
}

void SetSource(cairo_t* cr, int nColour, double dAlpha)
{
    // Red sits in the low byte: 0xFF8000 gives red 0, green about 0.5 and blue 1.
    cairo_set_source_rgba(cr, (nColour & 0xFF) / 255.0, ((nColour >> 8) & 0xFF) / 255.0,
                          ((nColour >> 16) & 0xFF) / 255.0, dAlpha);
}

void Replay(cairo_t* cr, PangoLayout* layout, PangoFontDescription* font, const std::vector<Primitive>& primitives)
{
    static const double kDash[] = {8.0, 6.0};
    // No font has this size, so the first text always sets the font. After that it is set again
    // only when size or weight changes, sparing Pango needless work.
    double dFontSize = -1.0;
    bool bBold = false;
    for (const Primitive& p : primitives) {
        // The move_to of a preceding text leaves a current point behind; without a new path
        // cairo_arc would join it to the circle with a line.
        cairo_new_path(cr);
        switch (p.kind) {
        case Primitive::Path:
            // Relies on at least one point in the path.
            cairo_move_to(cr, p.points[0].x, p.points[0].y);
            for (size_t i = 1; i < p.points.size(); ++i)
                cairo_line_to(cr, p.points[i].x, p.points[i].y);
            if (p.closed)
                cairo_close_path(cr);
            break;
        case Primitive::Rectangle:
            cairo_rectangle(cr, p.points[0].x, p.points[0].y, p.points[1].x - p.points[0].x,
                            p.points[1].y - p.points[0].y);
            break;
        case Primitive::Ellipse: {
            const double r = (p.points[1].x - p.points[0].x) / 2;
            cairo_arc(cr, p.points[0].x + r, p.points[0].y + r, r, 0, 2 * G_PI);
            break;
        }
        case Primitive::Text:
            if (p.fontSize != dFontSize || p.bold != bBold) {
                dFontSize = p.fontSize;
                bBold = p.bold;
                pango_font_description_set_absolute_size(font, dFontSize * PANGO_SCALE);
                pango_font_description_set_weight(font, bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
                pango_layout_set_font_description(layout, font);
            }
            pango_layout_set_text(layout, p.text.data(), static_cast<int>(p.text.size()));
            SetSource(cr, p.fillColour, 1.0);
            cairo_move_to(cr, p.points[0].x, p.points[0].y);
            pango_cairo_show_layout(cr, layout);
            // Goes to the next primitive, past the fill and stroke below: a text is recorded with
            // fill set, but is already drawn.
            continue;
        }
        if (p.fill) {
            SetSource(cr, p.fillColour, p.fillAlpha);
            // The path is kept only when a stroke still needs it.
            if (p.stroke)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (p.stroke) {
            SetSource(cr, p.strokeColour, 1.0);
            cairo_set_line_width(cr, p.lineWidth);
            // The dash setting stays in the context, so it is set for each stroke; a count of 0
            // turns dashing off after a dashed line.
            cairo_set_dash(cr, kDash, p.dashed ? 2 : 0, 0.0);
            cairo_stroke(cr);
        }
    }
}

void BM_PlanFrame(benchmark::State& state)
{
    Floor& floor = TheFloor();
    Canvas canvas;
    for (auto _ : state) {
        CZORDrawCairo drawing(canvas.cr, &floor.grid.plan.m_Mapping, nullptr, Quorin::Units::Metres);
        floor.DrawFrame(drawing);
        cairo_surface_flush(canvas.surface);
    }
    // Asked for after the loop, so that a capture started here is not timed. Both benchmarks count
    // the same primitives, which makes their item rates comparable.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(TheFramePrimitives().size()));
}

void BM_SamePrimitivesCairoPango(benchmark::State& state)
{
    // Fetched ahead of the loop, which keeps the capture, and the building of the floor if it
    // comes to that, out of the time.
    const std::vector<Primitive>& primitives = TheFramePrimitives();
    Canvas canvas;
    for (auto _ : state) {
        // Layout and font are made again in each round, so their cost belongs to the straight
        // frame.
        PangoLayout* layout = pango_cairo_create_layout(canvas.cr);
        PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
        Replay(canvas.cr, layout, font, primitives);
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_surface_flush(canvas.surface);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(primitives.size()));
}

BENCHMARK(BM_PlanFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamePrimitivesCairoPango)->Unit(benchmark::kMillisecond);

// The console report, then the frame against the same primitives drawn
// straight, from the medians when the run has repetitions, in real and in
// CPU time.
class RatioReporter : public benchreport::MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // A kind that never occurs in the frame reads as 0 when printed.
        std::map<Primitive::Kind, int> counts;
        for (const Primitive& p : TheFramePrimitives())
            ++counts[p.kind];
        std::printf("\nOne frame: %d paths and lines, %d rectangles, %d ellipses, %d text runs\n",
                    counts[Primitive::Path], counts[Primitive::Rectangle], counts[Primitive::Ellipse],
                    counts[Primitive::Text]);
        // The key ends in a slash because these benchmarks have no arguments. One left out of the
        // run yields zeros here, and the test below then skips the ratio and with it a division by
        // zero.
        const auto [dFrame, dFrameCpu] = m_Times["BM_PlanFrame/"];
        const auto [dStraight, dStraightCpu] = m_Times["BM_SamePrimitivesCairoPango/"];
        // A ratio above 1 means the plan frame is the slower: 6 ms against 5 ms prints 1.20.
        if (dFrame > 0 && dStraight > 0 && dFrameCpu > 0 && dStraightCpu > 0)
            std::printf("Plan frame against the same primitives straight: real %.3f / %.3f ms = %.2f, "
                        "cpu %.3f / %.3f ms = %.2f\n",
                        dFrame, dStraight, dFrame / dStraight, dFrameCpu, dStraightCpu, dFrameCpu / dStraightCpu);
    }
};

} // namespace

// Written out in place of BENCHMARK_MAIN so that the run reports through RatioReporter.
int main(int argc, char** argv)
{
    return benchreport::RunWithReporter<RatioReporter>(argc, argv);
}
