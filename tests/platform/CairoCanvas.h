#pragma once

// A white 200 x 200 image surface (or the size a fixture asks for) with a
// Cairo drawing on it. Each test's render is written to
// renders/<suite>.<test>.png in the build folder so a person can look at it.

#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "platform/cairo/DrawCairo.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class CairoCanvas : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override
    {
        const CSize size = m_GetCanvasSize();
        SetScreenRect(CRect(0, 0, size.cx, size.cy));
        m_pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy);
        m_pContext = cairo_create(m_pSurface);
        cairo_set_source_rgb(m_pContext, 1, 1, 1);
        cairo_paint(m_pContext);
        m_pDrawing = std::make_unique<CZORDrawCairo>(m_pContext, &m_mapping, m_StorePointer(), Quorin::Units::Metres);
    }

    void TearDown() override
    {
        m_pDrawing.reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::create_directories(QUORIN_RENDER_DIR);
        const std::string path =
            std::string(QUORIN_RENDER_DIR "/") + info->test_suite_name() + "." + info->name() + ".png";
        cairo_surface_write_to_png(m_pSurface, path.c_str());
        cairo_destroy(m_pContext);
        cairo_surface_destroy(m_pSurface);
        SetScreenRect(CRect(0, 0, 1024, 768));
    }

    virtual CPNGStore* m_StorePointer() { return nullptr; }
    virtual CSize m_GetCanvasSize() const { return CSize(kSize, kSize); }

    // The pixel as a drawing colour, 0x00BBGGRR.
    int pixel(int x, int y) { return testsupport::PixelAt(m_pSurface, x, y); }
    static int red(int c) { return c & 0xFF; }
    static int green(int c) { return (c >> 8) & 0xFF; }
    static int blue(int c) { return (c >> 16) & 0xFF; }

    CZORMapping m_mapping;
    cairo_surface_t* m_pSurface = nullptr;
    cairo_t* m_pContext = nullptr;
    std::unique_ptr<CZORDrawCairo> m_pDrawing;
};

inline constexpr int kRed = 0x0000FF;
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;
