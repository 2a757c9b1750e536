#pragma once

// A white image surface with a Cairo drawing on it, for painting the
// application headless. paint() holds the application's action guard while
// it draws, as the platform does; write() saves the render as
// renders/<suite>.<test>.png in the build folder.

#include "foundation/Units.h"
#include "geometry/Mapping.h"

#include <cstdint>
#include <functional>
#include <memory>

class CZORDrawCairo;
class CZORDrawing;
class CZORBaseApp_Edit;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace testsupport {

// The pixel of an image surface as a drawing colour, 0x00BBGGRR.
int PixelAt(cairo_surface_t* pSurface, int x, int y);

class TestCanvas {
public:
    TestCanvas(int nWidth, int nHeight);
    ~TestCanvas();

    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    // Draws through the drawing (on the mapping given, or the canvas's own,
    // in the units given) with the application's action guard held.
    void paint(CZORBaseApp_Edit& app, const std::function<void(CZORDrawing&)>& fnPaint,
               CZORMapping* pMapping = nullptr, Quorin::Units units = Quorin::Units::Metres);
    // The pixel as a drawing colour, 0x00BBGGRR.
    int pixel(int x, int y) const;
    // Saves the render under the current test's name (and the suffix).
    void write(const char* pszSuffix = "") const;
    cairo_t* context() const { return m_pContext; }

private:
    cairo_surface_t* m_pSurface;
    cairo_t* m_pContext;
    CZORMapping m_mapping;
};

} // namespace testsupport
