// Fittings drawn through their display lists onto a Cairo surface: the
// toilet's own drawing, whose white mask must hide the back of the bowl, and
// a bath symbol with and without its taps.

#include "CairoCanvas.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemBathroom.h"
#include "items/RoomItemTestSupport.h"

namespace {

// Two pixels for every five millimetres, on a canvas 200 x 260.
class CairoFitting : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
        m_mapping.m_SetZoom(4);
    }
    CSize m_GetCanvasSize() const override { return CSize(200, 260); }

    void m_Render(CRoomItem& item)
    {
        CMetaDraw* pList = item.m_GetMainMetaDraw(nullptr, &m_mapping);
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }
    bool dark(int x, int y) { return red(pixel(x, y)) < 128; }
    // Touched by a hairline, which the back end smooths over two pixels.
    bool inked(int x, int y) { return red(pixel(x, y)) < 230; }
};

} // namespace

TEST_F(CairoFitting, ToiletMaskHidesTheBackOfTheBowl)
{
    // 500 x 620 from the top left corner: pixels 0..200 across, 0..248 down.
    CRoomItemToilet toilet(nullptr, nullptr, 0, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr);
    toilet.m_SetPos(CMPoint(250, 0));
    m_Render(toilet);

    // Inside the cistern the mask hides the bowl's sides (their x at
    // y 150 is ±137) and the cistern's front edge (y 186) over the bowl...
    for (const int y : {59, 60, 61}) {
        EXPECT_EQ(pixel(45, y), kWhite) << y;
        EXPECT_EQ(pixel(155, y), kWhite) << y;
    }
    EXPECT_EQ(pixel(100, 73), kWhite);
    EXPECT_EQ(pixel(100, 74), kWhite);
    // ...but beside the bowl that edge shows, and in the room the bowl's
    // sides (±178 at y 250) and front.
    EXPECT_TRUE(inked(20, 74) || inked(20, 73));
    EXPECT_TRUE(inked(180, 74) || inked(180, 73));
    EXPECT_TRUE(inked(28, 100) || inked(29, 100));
    EXPECT_TRUE(inked(171, 100) || inked(172, 100));
    EXPECT_TRUE(inked(100, 247) || inked(100, 248));
    EXPECT_EQ(pixel(100, 150), kWhite);
}

TEST_F(CairoFitting, BathTapsOnlyFromTheToolbar)
{
    // A round bath 1200 x 800 at 0.15 pixel per millimetre, its wall
    // line's centre on (90, 7.5).
    m_mapping.m_SetZoom(1.5);
    // The render kept is the last one, with the taps.
    for (const int nProperties : {0, 1}) {
        cairo_set_source_rgb(m_pContext, 1, 1, 1);
        cairo_paint(m_pContext);
        itemtest::TestItem bath(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
        bath.m_SetPos(CMPoint(600, 50));
        bath.m_SetWidth(1200);
        bath.m_SetDepth(800);
        bath.m_SetProperties(nProperties);
        bath.m_SetSymbolName(CString(L"bath_round"));
        m_Render(bath);

        // The black tap heads about (-44, 50) and (46, 50) from the centre.
        EXPECT_EQ(dark(83, 15), nProperties == 1);
        EXPECT_EQ(dark(96, 15), nProperties == 1);
        // The white body over the drain's centre, the rim along the wall,
        // and the round end that leaves the corner empty.
        EXPECT_EQ(pixel(90, 49), kWhite);
        EXPECT_TRUE(dark(90, 7));
        EXPECT_EQ(pixel(5, 15), kWhite);
        EXPECT_TRUE(dark(4, 66) || dark(3, 66));
    }
}
