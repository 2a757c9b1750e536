#pragma once

// A Cairo image of the plan view's size, 1025 x 685, that the drawing
// benchmarks draw into.

#include <cairo.h>

namespace benchcanvas {

constexpr int kWidth = 1025;
constexpr int kHeight = 685;

struct Canvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

} // namespace benchcanvas
