#include "CairoCanvas.h"

#include "geometry/MPoint.h"
#include "geometry/MPolygon.h"

namespace {

using CairoShapes = CairoCanvas;

TEST_F(CairoShapes, PolygonModesByFillBrushAndPen)
{
    struct Case {
        bool fill;
        int brushStyle, penStyle;
        int inside, edge;
    };
    // The edge pixel (49, 100) lies under a 3-pixel outline along x = 50 and
    // outside the filled area.
    const Case cases[] = {
        {false, kBrushSolid, kPenSolid, kWhite, kRed},
        {true, kBrushHollow, kPenSolid, kWhite, kRed},
        {true, kBrushSolid, kPenSolid, kBlue, kRed},
        {true, kBrushSolid, kPenNone, kBlue, kWhite},
    };
    const CDPoint square[] = {CDPoint(50, 50), CDPoint(150, 50), CDPoint(150, 150), CDPoint(50, 150)};
    for (const Case& c : cases) {
        m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kWhite);
        m_pDrawing->m_SetPen(kRed, 3, c.penStyle);
        m_pDrawing->m_SetBrush(kBlue, c.brushStyle, 255);
        m_pDrawing->m_PolygonPointsD(square, 4, c.fill);
        EXPECT_EQ(pixel(100, 100), c.inside) << c.fill << c.brushStyle << c.penStyle;
        EXPECT_EQ(pixel(49, 100), c.edge) << c.fill << c.brushStyle << c.penStyle;
        EXPECT_EQ(pixel(20, 20), kWhite);
    }

    // Integer points, a world polygon through the mapping, and a polygon of
    // one point, which is an empty closed path.
    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kWhite);
    m_pDrawing->m_SetPen(kRed, 1, kPenSolid);
    m_pDrawing->m_SetBrushColour(kGreen);
    const CPoint one[] = {CPoint(10, 10)};
    m_pDrawing->m_PolygonPoints(one, 1, true);
    EXPECT_EQ(pixel(10, 10), kWhite);
    CMPolygon triangle;
    triangle.m_AddPoint(CMPoint(100, 20));
    triangle.m_AddPoint(CMPoint(180, 180));
    triangle.m_AddPoint(CMPoint(20, 180));
    m_pDrawing->m_Polygon(triangle, true);
    EXPECT_EQ(pixel(100, 120), kGreen);
    EXPECT_EQ(pixel(30, 30), kWhite);
}

TEST_F(CairoShapes, PenWidthsAndDashes)
{
    // Width 1 covers the pixel row under the line; width 0 draws half wide.
    m_pDrawing->m_SetPen(kBlack, 1, kPenSolid);
    m_pDrawing->m_LineD(CDPoint(0, 10.5), CDPoint(kSize, 10.5));
    EXPECT_EQ(pixel(50, 10), kBlack);
    m_pDrawing->m_SetPen(kBlack, 0, kPenSolid);
    m_pDrawing->m_LineD(CDPoint(0, 30.5), CDPoint(kSize, 30.5));
    EXPECT_GT(red(pixel(50, 30)), 0x40);
    EXPECT_LT(red(pixel(50, 30)), 0xC0);

    struct Case {
        int style;
        double y;
        int on, off;
    };
    // Dashes of 8 on and 6 off; dots of 1 on and 1 off; style 3 keeps the
    // pattern of the pen before it; a solid pen clears it.
    const Case cases[] = {{kPenDashed, 50.5, 4, 11}, {kPenDotted, 60.5, 2, 1}, {kPenNone, 70.5, 2, 1},
                          {kPenSolid, 80.5, 1, 1}};
    for (const Case& c : cases) {
        m_pDrawing->m_SetPen(kBlack, 1, c.style);
        m_pDrawing->m_LineD(CDPoint(0, c.y), CDPoint(kSize, c.y));
        const int y = static_cast<int>(c.y);
        EXPECT_EQ(pixel(c.on, y), kBlack) << c.style;
        EXPECT_EQ(pixel(c.off, y), c.style == kPenSolid ? kBlack : kWhite) << c.style;
    }
    EXPECT_EQ(pixel(17, 50), kBlack) << "the second dash";
}

TEST_F(CairoShapes, ArcsPiesAndChords)
{
    // A circle arc of radius half the width, from east to south (clockwise
    // on the screen), on bounds wider than high.
    m_pDrawing->m_SetPen(kBlack, 3, kPenSolid);
    m_pDrawing->m_SetBrush(kRed, kBrushHollow, 255);
    m_pDrawing->m_Arc(CDRect(0, 50, 200, 150), kGeomPi, kGeomHalfPi);
    EXPECT_EQ(pixel(170, 170), kBlack);
    EXPECT_EQ(pixel(170, 29), kWhite);
    EXPECT_EQ(pixel(100, 100), kWhite);

    // A solid brush fills the pie slice; pen style 3 leaves it unstroked.
    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kWhite);
    m_pDrawing->m_SetPen(kBlack, 3, kPenNone);
    m_pDrawing->m_SetBrush(kRed, kBrushSolid, 255);
    m_pDrawing->m_Arc(CDRect(0, 0, 200, 200), kGeomPi, kGeomHalfPi);
    EXPECT_EQ(pixel(130, 130), kRed);
    EXPECT_EQ(pixel(130, 70), kWhite);
    EXPECT_EQ(pixel(70, 130), kWhite);

    // The chord through world points fills only between chord and arc.
    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kWhite);
    m_pDrawing->m_ArcWorld(nullptr, CMVector(), &m_mapping, CMPoint(200, 100), CMPoint(100, 200),
                           CMPoint(100, 100), true, true);
    EXPECT_EQ(pixel(160, 160), kRed);
    EXPECT_EQ(pixel(130, 130), kWhite);

    // A Bezier from the left to the right edge bulging down.
    m_pDrawing->m_SetPen(kBlack, 3, kPenSolid);
    m_pDrawing->m_Bezier(CDPoint(0, 20), CDPoint(50, 60), CDPoint(150, 60), CDPoint(200, 20));
    EXPECT_EQ(pixel(100, 50), kBlack);
    EXPECT_EQ(pixel(100, 20), kWhite);
}

TEST_F(CairoShapes, EllipsesAndRectangles)
{
    m_pDrawing->m_SetPen(kRed, 3, kPenSolid);
    m_pDrawing->m_SetBrushColour(kBlue);
    m_pDrawing->m_Ellipse(CRect(50, 50, 150, 150), true);
    EXPECT_EQ(pixel(100, 100), kBlue);
    EXPECT_EQ(pixel(51, 100), kBlue) << "a filled ellipse has no outline";
    EXPECT_EQ(pixel(60, 60), kWhite);
    m_pDrawing->m_Ellipse(CRect(20, 20, 180, 180), false);
    EXPECT_EQ(pixel(20, 100), kRed);
    EXPECT_EQ(pixel(100, 100), kBlue);
    // A flat ellipse is drawn like any other path and spoils nothing.
    m_pDrawing->m_EllipseF(CDRect(10, 10, 10, 50), true);
    m_pDrawing->m_EllipseF(CDRect(10, 10, 50, 10), false);
    EXPECT_EQ(cairo_status(m_pContext), CAIRO_STATUS_SUCCESS);

    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kWhite);
    m_pDrawing->m_SetPen(kRed, 1, kPenSolid);
    m_pDrawing->m_SetBrushColour(kGreen);
    // An explicit fill colour does not change the brush.
    m_pDrawing->m_FillRectColour(CRect(0, 0, 10, 10), kBlue, 255);
    m_pDrawing->m_Rectangle(CRect(50, 50, 150, 150));
    EXPECT_EQ(pixel(5, 5), kBlue);
    EXPECT_EQ(pixel(100, 100), kGreen);
    // The outline straddles the fill's edge.
    EXPECT_GT(red(pixel(50, 100)), 0x60);
    EXPECT_LT(green(pixel(50, 100)), 0xA0);

    m_pDrawing->m_SetBrush(kGreen, kBrushHollow, 255);
    m_pDrawing->m_Rectangle(CRect(160, 160, 190, 190));
    EXPECT_EQ(pixel(175, 175), kWhite);
}

TEST_F(CairoShapes, GradientsAndClipping)
{
    m_pDrawing->m_GradientRect(CRect(0, 0, 200, 100), kRed, kBlue);
    EXPECT_GT(red(pixel(100, 0)), 0xF0);
    EXPECT_LT(blue(pixel(100, 0)), 0x10);
    EXPECT_GT(blue(pixel(100, 99)), 0xF0);
    EXPECT_EQ(pixel(100, 150), kWhite);

    const CDPoint triangle[] = {CDPoint(0, 110), CDPoint(200, 110), CDPoint(100, 200)};
    m_pDrawing->m_GradientPolygon(triangle, 3, CDPoint(0, 110), CDPoint(0, 200), kBlack, 255, kBlack, 0);
    EXPECT_LT(red(pixel(100, 112)), 0x20);
    EXPECT_GT(red(pixel(100, 190)), 0xC0);
    EXPECT_EQ(pixel(10, 190), kWhite);

    // The clip narrows the fill until it is restored.
    m_pDrawing->m_SetClipRect(CRect(0, 0, 100, 200), true);
    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kGreen);
    EXPECT_EQ(pixel(50, 105), kGreen);
    EXPECT_EQ(pixel(150, 105), kWhite);
    m_pDrawing->m_RestoreClip();
    // One restore too many is ignored and drawing goes on.
    m_pDrawing->m_RestoreClip();
    m_pDrawing->m_FillRect(CRect(100, 0, kSize, kSize), kRed);
    EXPECT_EQ(pixel(150, 105), kRed);
    EXPECT_EQ(cairo_status(m_pContext), CAIRO_STATUS_SUCCESS);

    // A clip left saved is undone when the drawing ends.
    m_pDrawing->m_SetClipRect(CRect(0, 0, 10, 10), true);
    m_pDrawing.reset();
    cairo_rectangle(m_pContext, 0, 0, kSize, kSize);
    cairo_set_source_rgb(m_pContext, 0, 0, 0);
    cairo_fill(m_pContext);
    EXPECT_EQ(pixel(150, 150), kBlack);
}

TEST_F(CairoShapes, WithoutAContextNothingIsDrawn)
{
    CZORDrawCairo drawing(nullptr, &m_mapping, nullptr, Quorin::Units::Metres);
    EXPECT_EQ(drawing.m_GetScaleFactor(), 0);
    EXPECT_EQ(m_pDrawing->m_GetScaleFactor(), 1);
    drawing.m_SetPenColour(kRed);
    drawing.m_FillRect(CRect(0, 0, 10, 10), kRed);
    drawing.m_Rectangle(CRect(0, 0, 10, 10));
    drawing.m_TextOut(CPoint(10, 10), CString(L"nothing"));
    drawing.m_SetClipRect(CRect(0, 0, 1, 1), true);
    drawing.m_RestoreClip();
    EXPECT_FALSE(drawing.m_DrawImage(0, CRect(0, 0, 10, 10), false, false));
    EXPECT_EQ(pixel(5, 5), kWhite);
}

} // namespace
