// Windows drawn through their own display lists onto a Cairo surface: a
// normal window across its wall and a bow window beyond it.

#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "items/WindowTestPlan.h"

namespace {

class CairoWindow : public CairoCanvas {
protected:
    // The window's plan drawing, laid out and drawn as the plan view does.
    void m_DrawWindow(CRoomItem& item)
    {
        CMetaDraw* pList = item.m_GetMainMetaDraw(&m_plan, &m_mapping);
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }

    // Pixels darker than the threshold; thin lines are smoothed to grey.
    int m_CountDark(int left, int top, int right, int bottom, int nThreshold = 0x80)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += red(pixel(x, y)) < nThreshold ? 1 : 0;
        return n;
    }

    windowtest::WindowPlan m_plan;
};

} // namespace

TEST_F(CairoWindow, NormalWindowAcrossItsWall)
{
    // A tenth of a pixel per millimetre; the window's centre on the room
    // side of its wall, (2000, 0), at pixel (100, 100).
    m_mapping.m_SetBaseScale(0.1);
    m_mapping.m_SetOrigin(CMPoint(1000, -1000));
    m_DrawWindow(*m_plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000));

    // The frame spans pixels 50 to 150 and 77 to 100; the glass line runs
    // at 86 between the end blocks, whose insides stay white.
    EXPECT_GT(m_CountDark(60, 85, 140, 88), 70);
    EXPECT_GT(m_CountDark(55, 99, 145, 102), 80);
    EXPECT_EQ(pixel(54, 86), kWhite);
    EXPECT_EQ(pixel(100, 95), kWhite);
    EXPECT_EQ(m_CountDark(0, 60, 45, 110), 0);
    EXPECT_EQ(m_CountDark(155, 60, 200, 110), 0);
}

TEST_F(CairoWindow, BowBeyondItsWall)
{
    // A twentieth of a pixel per millimetre: the bow's apex 700 beyond the
    // wall's room side at pixel (100, 65), the wall's room side at row 100.
    m_mapping.m_SetBaseScale(0.05);
    m_mapping.m_SetOrigin(CMPoint(0, -2000));
    m_DrawWindow(*m_plan.m_AddWindow(ItemClass::WindowBow, 0, 2000, 2000, 500));

    // The outer and inner arcs at their apexes, one pixel wide.
    EXPECT_GT(m_CountDark(97, 63, 103, 67, 0xE0), 0);
    EXPECT_GT(m_CountDark(97, 68, 103, 71, 0xE0), 0);
    // The glazed segment between the inner arc and the wall is drawn in
    // the room's colour, which the plan view leaves to the room's fill.
    EXPECT_EQ(m_CountDark(97, 72, 103, 88, 0xF0), 0);
    // The gap in the wall is filled.
    EXPECT_NE(pixel(100, 95), kWhite);
    EXPECT_EQ(m_CountDark(0, 80, 40, 110, 0xF0), 0);
}
