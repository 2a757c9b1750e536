/*
 * Paints drawing code into an in-memory Cairo image, whose pixels a test can then read or write
 * out as a PNG. The canvas owns both the surface and its context, and successive paints add to the
 * same image.
 */
#include "TestCanvas.h"

#include "app/ZORBaseAppEdit.h"
#include "platform/cairo/DrawCairo.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>

namespace testsupport {

TestCanvas::TestCanvas(int nWidth, int nHeight)
    : m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, nWidth, nHeight))
    , m_pContext(cairo_create(m_pSurface))
{
    // A new ARGB32 surface is fully transparent, so it is filled with opaque white first.
    cairo_set_source_rgb(m_pContext, 1, 1, 1);
    cairo_paint(m_pContext);
}

TestCanvas::~TestCanvas()
{
    cairo_destroy(m_pContext);
    cairo_surface_destroy(m_pSurface);
}

void TestCanvas::paint(CZORBaseApp_Edit& app, const std::function<void(CZORDrawing&)>& fnPaint, CZORMapping* pMapping,
                       Quorin::Units units)
{
    // Declared before the drawing, the guard outlives it, so actions stay held until the drawing
    // is destroyed.
    const auto held = app.m_HoldActions();
    CZORDrawCairo drawing(m_pContext, pMapping ? pMapping : &m_mapping, app.m_GetPNGStore(), units);
    fnPaint(drawing);
}

int PixelAt(cairo_surface_t* pSurface, int x, int y)
{
    cairo_surface_flush(pSurface);
    const unsigned char* data = cairo_image_surface_get_data(pSurface);
    const int stride = cairo_image_surface_get_stride(pSurface);
    // Each pixel is a 32-bit word with alpha on top, and rows are stride bytes apart. The
    // coordinates are not checked and must lie inside the image.
    const auto argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // Red ends up in the low byte and alpha is dropped: red 255, green 128, blue 0 gives 255 +
    // 32768 = 33023.
    return r | (g << 8) | (b << 16);
}

int TestCanvas::pixel(int x, int y) const
{
    return PixelAt(m_pSurface, x, y);
}

void TestCanvas::write(const char* pszSuffix) const
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::create_directories(QUORIN_RENDER_DIR);
    // Outside a running test there is no test info, so the name falls back. Two writes in one test
    // need different suffixes, or the second replaces the first.
    const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "render";
    const std::string path = std::string(QUORIN_RENDER_DIR "/") + name + pszSuffix + ".png";
    cairo_surface_write_to_png(m_pSurface, path.c_str());
}

} // namespace testsupport
