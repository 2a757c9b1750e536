// Stairs drawn headless from their own display lists: a straight flight on
// its own floor and on the other floor, where the two sides of the break
// change places, a stair that turns and divides, and a spiral stair.

#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemStairsSpiral.h"
#include "items/StairsTestPlan.h"

namespace {

// At a twentieth of a pixel per millimetre, 200 pixels show 4000.
class CairoStairs : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.05);
    }

    void m_DrawList(CMetaDraw* pList)
    {
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }

    // Pixels in the rectangle that something was drawn on: a line of one
    // pixel between two pixel columns greys both.
    int m_CountInk(int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += red(pixel(x, y)) < 0xC0 ? 1 : 0;
        return n;
    }

    // 3000 up from (300, 1000), 860 wide, with its arrow: pixels 15 to 165
    // along, 50 to 93 across; broken in the middle (pixels 75 to 105).
    CRoomItemStairsNormal* m_AddFlight()
    {
        auto* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);
        pStairs->m_SetPos(CMPoint(300, 1000));
        pStairs->m_SetSegment(0, CMVector(3000, 0));
        pStairs->m_SetWidth(3000);
        pStairs->m_SetProperties(1);
        return pStairs;
    }

    testplan::TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CRoom* pHall = stairstest::AddRoom(pGround, CMPoint(0, 0), CMPoint(4000, 4000));
};

} // namespace

TEST_F(CairoStairs, OwnFloorShowsTheFlightUpToTheBreak)
{
    CRoomItemStairsNormal* pStairs = m_AddFlight();
    m_DrawList(pStairs->m_GetMainMetaDraw(&plan, &m_mapping));
    // Treads below the break, and the arrow's shaft filled black.
    EXPECT_GT(m_CountInk(18, 52, 72, 90), 5 * 30);
    EXPECT_LT(red(pixel(27, 71)), 0x40);
    // The break's outline, and nothing beyond it.
    EXPECT_GT(m_CountInk(76, 48, 104, 95), 0);
    EXPECT_EQ(m_CountInk(108, 40, 170, 100), 0);
}

TEST_F(CairoStairs, OtherFloorShowsTheFlightFromTheBreakOn)
{
    CRoomItemStairsNormal* pStairs = m_AddFlight();
    m_DrawList(pStairs->m_PrepareOtherFloorDrawing(&m_mapping));
    EXPECT_EQ(m_CountInk(10, 40, 72, 100), 0) << "no treads, no arrow below the break";
    EXPECT_GT(m_CountInk(108, 52, 160, 90), 5 * 30);
    EXPECT_GT(m_CountInk(76, 48, 104, 95), 0);
}

TEST_F(CairoStairs, SplitStairTurnsBothWaysFromItsLanding)
{
    // 2500 up from (300, 1700), then 2200 across with a landing: the
    // second flight runs from the landing towards +y (pixels 128 to 195),
    // and, when split, its mirror image towards -y (pixels 18 to 85), both
    // broken in their middle so that only their ends at the landing show.
    auto* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);
    pStairs->m_SetPos(CMPoint(300, 1700));
    pStairs->m_SetSegment(0, CMVector(2500, 0));
    pStairs->m_SetSegment(1, CMVector(0, 2200));
    pStairs->m_SetWidth(2500);
    pStairs->m_SetDepth(2200);
    pStairs->m_SetSplit(true);
    m_DrawList(pStairs->m_GetMainMetaDraw(&plan, &m_mapping));
    // At least two tread lines across each branch next to the landing, the
    // far ends past the break left out.
    EXPECT_GT(m_CountInk(100, 130, 138, 150), 2 * 30);
    EXPECT_GT(m_CountInk(100, 64, 138, 84), 2 * 30);
    EXPECT_EQ(m_CountInk(100, 186, 138, 198), 0);
    EXPECT_EQ(m_CountInk(100, 16, 138, 28), 0);
}

TEST_F(CairoStairs, SpiralLeavesItsLastQuarterOpen)
{
    auto* pSpiral = stairstest::AddStairs<CRoomItemStairsSpiral>(plan, pHall, 37, 0);
    pSpiral->m_SetPos(CMPoint(2000, 2000));
    pSpiral->m_SetWidth(1500);
    m_DrawList(pSpiral->m_GetMainMetaDraw(&plan, &m_mapping));
    // The rim and treads in three quarters about (100, 100), radius 75.
    EXPECT_GT(m_CountInk(105, 25, 180, 95), 0);
    EXPECT_GT(m_CountInk(105, 105, 180, 180), 0);
    EXPECT_GT(m_CountInk(25, 105, 95, 180), 0);
    // The quarter from the left round to the top is open but for the arrow
    // at the end of the walking line.
    EXPECT_EQ(m_CountInk(25, 25, 50, 95), 0);
    EXPECT_EQ(m_CountInk(75, 25, 95, 80), 0);
    EXPECT_LT(red(pixel(62, 90)), 0x40);
}
