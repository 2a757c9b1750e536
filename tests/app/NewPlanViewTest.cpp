// A new, empty plan is shown at a working scale: its floor title fits in
// the view at the size a surveyor reads, not a millimetre a pixel.

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "model/Floor.h"

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::TestCanvas;

namespace {

bool IsDark(int c) { return (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && ((c >> 16) & 0xFF) < 0x40; }

// The box holding every dark pixel (the title's black text) of a render
// above row nBelow.
CRect DarkBox(const TestCanvas& canvas, int nWidth, int nBelow)
{
    CRect box(nWidth, nBelow, -1, -1);
    for (int y = 0; y < nBelow; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            if (IsDark(canvas.pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

class NewPlanView : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        SetScreenRect(CRect(0, 0, 1025, 685));
        m_CreateInstance();
        pMeasurer = m_App().m_CreateTextMeasurer();
    }
    void TearDown() override
    {
        pMeasurer.reset();
        AppFixture::TearDown();
    }
    // The first paint of the window, as the platform makes it. The room
    // creator the empty plan opens draws its preset first wall (dark) and
    // its hints from the plan's origin down: the title is what is dark
    // above them, and the wall must show below.
    CRect m_PaintAndFindTitle(int nWidth, int nHeight, const char* pszSuffix)
    {
        CZORInterface& ifc = m_Interface();
        TestCanvas canvas(nWidth, nHeight);
        ifc.m_RedrawAll();
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) {
                ifc.m_PrepareFirstDraw(pMeasurer.get());
                ifc.m_DrawPlanView(drawing, pMeasurer.get());
            },
            ifc.m_GetMapping());
        canvas.write(pszSuffix);
        // The preset wall runs from the origin along the x axis.
        const CPoint ptOrigin = ifc.m_GetMapping()->m_WorldToScreen(CMPoint(0, 0));
        const CPoint ptAlong = ifc.m_GetMapping()->m_WorldToScreen(CMPoint(1000, 0));
        bool bWall = false;
        for (int y = ptOrigin.y; y < std::min(nHeight, ptOrigin.y + 20); ++y)
            bWall = bWall || IsDark(canvas.pixel(ptAlong.x, y));
        EXPECT_TRUE(bWall) << "the creator's first wall shows below the title";
        return DarkBox(canvas, nWidth, std::max(0, ptOrigin.y - 20));
    }

    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer;
};

} // namespace

TEST_F(NewPlanView, TheEmptyFloorsTitleIsReadableAndInsideTheView)
{
    // The "new plan" command, then the update that follows it.
    m_Data().m_StartNewPlan();
    m_Advance(0);
    ASSERT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 0);

    // The view (0, 41)-(1025, 685) shows five metres square: 644 - 105
    // pixels for 5000 mm, so the title's 356 mm name is about 38 pixels
    // high (at a millimetre a pixel it was 356 and ran off every side).
    const CRect title = m_PaintAndFindTitle(1025, 685, "");
    ASSERT_GE(title.right, 0) << "the title is drawn";
    EXPECT_GT(title.left, 100);
    EXPECT_LT(title.right, 925);
    EXPECT_GT(title.top, 141);
    EXPECT_LT(title.bottom, 585);
    EXPECT_NEAR((title.left + title.right) / 2, 512, 10) << "centred across the view";
    EXPECT_GT(title.Height(), 40) << "the name and its area line";
    EXPECT_LT(title.Height(), 100);

    // A larger window fits the empty floor again, its pages laid out along
    // the new edges (the window never goes below its least size, so the
    // other way the pages would cover the plan).
    SetScreenRect(CRect(0, 0, 1600, 1000));
    static_cast<testsupport::TestInterface&>(m_Interface()).rcScreen = CRect(0, 0, 1600, 1000);
    m_Interface().m_ResetView();
    const CRect large = m_PaintAndFindTitle(1600, 1000, "-large");
    EXPECT_GT(large.left, 0);
    EXPECT_LT(large.right, 1599);
    EXPECT_NEAR((large.left + large.right) / 2, 800, 15) << "centred across the view";
    EXPECT_GT(large.Height(), title.Height()) << "the scale follows the window";
}
