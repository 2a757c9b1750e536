// The cost of drawing through the drawing interface against the same
// primitives called straight on Cairo and Pango, in one run: 10,000 filled
// and outlined polygons and 1,000 lines of text into a 1025 x 685 image.

#include "BenchCanvas.h"

#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "platform/cairo/DrawCairo.h"

#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace {

using benchcanvas::Canvas;
using benchcanvas::kHeight;
using benchcanvas::kWidth;
constexpr int kPolygons = 10000;
constexpr int kTexts = 1000;
constexpr float kFontSize = 14.0f;

// Both colours are packed with red in the low byte, then green, then blue, as SetRGB takes them
// apart.
struct Shape {
    std::vector<CDPoint> points;
    int fill;
    int outline;
};

// The text is held twice, as a CString for the drawing interface and as UTF-8 for Pango, so the
// straight run spends no timed work on conversion.
struct Label {
    CDPoint at;
    CString text;
    std::string utf8;
    int colour;
};

// Rooms-like shapes and labels scattered over the view, the same every run.
struct Scene {
    std::vector<Shape> shapes;
    std::vector<Label> labels;

    Scene()
    {
        // A fixed seed, and arithmetic on an unsigned that wraps by definition, keep the shapes
        // alike from run to run.
        unsigned seed = 12345;
        const auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
        };
        for (int i = 0; i < kPolygons; ++i) {
            const double x = next(kWidth - 40), y = next(kHeight - 40);
            // Sides run from 8 to 39, so with x at most 984 and y at most 644 a shape ends by 1023
            // and 683, inside the image.
            const double w = 8 + next(32), h = 8 + next(32);
            Shape s;
            // A rectangle with its lower right corner cut off: for w = h = 20 the cut runs from (x
            // + 20, y + 12) to (x + 12, y + 20).
            s.points = {CDPoint(x, y), CDPoint(x + w, y), CDPoint(x + w, y + h * 0.6), CDPoint(x + w * 0.6, y + h),
                        CDPoint(x, y + h)};
            s.fill = next(0x1000000);
            s.outline = next(0x1000000);
            shapes.push_back(std::move(s));
        }
        for (int i = 0; i < kTexts; ++i) {
            // For i = 0 this gives "Bedroom 1  3.10 m x 2.80 m". The two numbers repeat together
            // after 630 labels, so the last 370 texts have occurred before.
            const std::wstring text = L"Bedroom " + std::to_wstring(i % 7 + 1) + L"  3." +
                                      std::to_wstring(10 + i % 90) + L" m x 2.80 m";
            labels.push_back({CDPoint(next(kWidth - 150), next(kHeight - 20)), CString(text),
                              Text::m_ToUtf8(CString(text)), next(0x1000000)});
        }
    }
};

const Scene& TheScene()
{
    // Built on the first call, which both benchmarks make ahead of their timed loops.
    static const Scene scene;
    return scene;
}

void SetRGB(cairo_t* cr, int colour)
{
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
}

void BM_ThroughIDrawing(benchmark::State& state)
{
    const Scene& scene = TheScene();
    Canvas canvas;
    SetScreenRect(CRect(0, 0, kWidth, kHeight));
    for (auto _ : state) {
        // Made anew in each round, so its set-up counts in the time, as the layout and font do in
        // the straight run.
        CZORDrawCairo drawing(canvas.cr, nullptr, nullptr, Quorin::Units::Metres);
        Quorin::IDrawing& d = drawing;
        for (const Shape& s : scene.shapes) {
            d.m_SetPen(s.outline, 1, kPenSolid);
            d.m_SetBrush(s.fill, kBrushSolid, 255);
            d.m_PolygonPointsDVector(s.points, true);
        }
        d.m_SetFontStyleSize(0, kFontSize);
        for (const Label& label : scene.labels) {
            d.m_SetTextAlign(label.colour, 0);
            d.m_TextOutD(label.at, label.text);
        }
        // Any drawing Cairo still has pending is finished inside the timed round.
        cairo_surface_flush(canvas.surface);
    }
    state.SetItemsProcessed(state.iterations() * (kPolygons + kTexts));
}

void BM_StraightCairoPango(benchmark::State& state)
{
    const Scene& scene = TheScene();
    Canvas canvas;
    for (auto _ : state) {
        cairo_t* cr = canvas.cr;
        cairo_set_line_width(cr, 1.0);
        for (const Shape& s : scene.shapes) {
            cairo_new_path(cr);
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            for (size_t i = 1; i < s.points.size(); ++i)
                cairo_line_to(cr, s.points[i].x, s.points[i].y);
            cairo_close_path(cr);
            SetRGB(cr, s.fill);
            // The path must survive the fill: cairo_fill would clear it and leave the stroke
            // nothing to draw.
            cairo_fill_preserve(cr);
            SetRGB(cr, s.outline);
            cairo_stroke(cr);
        }
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
        // Pango counts in 1/1024 units, so 14 becomes 14336; an absolute size is not scaled by the
        // screen's resolution.
        pango_font_description_set_absolute_size(font, kFontSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        for (const Label& label : scene.labels) {
            pango_layout_set_text(layout, label.utf8.data(), static_cast<int>(label.utf8.size()));
            SetRGB(cr, label.colour);
            cairo_move_to(cr, label.at.x, label.at.y);
            pango_cairo_show_layout(cr, layout);
        }
        // The layout keeps its own copy of the description, so each is released separately.
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_surface_flush(canvas.surface);
    }
    state.SetItemsProcessed(state.iterations() * (kPolygons + kTexts));
}

BENCHMARK(BM_ThroughIDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightCairoPango)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
