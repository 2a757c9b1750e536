// A radiator with its valve, a fireplace with hearth and chimney breast,
// and an energy symbol, drawn through their display lists onto a Cairo
// surface.

#include "CairoCanvas.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "items/RoomItemTestSupport.h"
#include "model/TestPlan.h"

namespace {

// At a tenth of a pixel per millimetre, 200 pixels show 2000 millimetres.
class CairoHeating : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
    }

    // Laid out and drawn as the plan view draws an item.
    void m_Draw(CMetaDraw& list)
    {
        CZORDrawTextMeasurerCairo measurer;
        list.m_Layout(&m_mapping, &measurer, false);
        list.m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }

    // A line passes within a pixel of the point (hairlines are drawn grey,
    // spread over two pixels).
    bool m_IsLineNear(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (red(pixel(x + dx, y + dy)) < 0xE0)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(CairoHeating, RadiatorWithItsValve)
{
    // 1000 x 300 at (1000, 500): the box spans pixels 50..150 across and
    // 62..92 down, the brackets stand at 60 and 140, the valve at (156, 77).
    CRoomItemRadiator item(nullptr, 0, nullptr, nullptr, nullptr);
    item.m_SetPos(CMPoint(1000, 500));
    item.m_CalcAnchor();
    item.m_SetWidth(1000);
    item.m_SetDepth(300);
    item.m_SetTRV(1);
    CMetaDraw list;
    item.m_Draw(nullptr, &list);
    m_Draw(list);
    EXPECT_TRUE(m_IsLineNear(50, 77));
    EXPECT_TRUE(m_IsLineNear(150, 70));
    EXPECT_TRUE(m_IsLineNear(100, 92));
    EXPECT_EQ(pixel(100, 77), kWhite);
    EXPECT_TRUE(m_IsLineNear(60, 56));
    EXPECT_TRUE(m_IsLineNear(140, 56));
    EXPECT_EQ(pixel(100, 56), kWhite);
    EXPECT_TRUE(m_IsLineNear(162, 77));
    EXPECT_EQ(pixel(44, 77), kWhite);
}

TEST_F(CairoHeating, FireplaceHearthAndBreast)
{
    // On a 200 thick wall along y = 1000, at 1000: the hearth spans pixels
    // 70..130 and 100..150; the breast 40..160 and 50..100 around the
    // opening, 60..140 and 70..100, which the plain pass leaves to the wall.
    testplan::TestPlan plan;
    CRoom* pRoom = testplan::AddRoomWithCorners(
        plan.m_AddFloor(), {CMPoint(0, 1000), CMPoint(2000, 1000), CMPoint(2000, 2000), CMPoint(0, 2000)});
    CRoomItemFireplace item(pRoom, 0, nullptr, nullptr, nullptr);
    item.m_SetWall(pRoom->m_GetWall(0));
    item.m_SetDefaultSize();
    item.m_SetWallPos(1000);
    item.m_SetWidth(600);
    item.m_SetHearth(true);
    item.m_SetChimney(true);
    item.m_SetBreastWidth(1200);
    item.m_CalcAnchor();
    CMetaDraw list;
    item.m_Draw(nullptr, &list);
    m_Draw(list);
    EXPECT_EQ(pixel(50, 75), kBlack);
    EXPECT_EQ(pixel(150, 75), kBlack);
    EXPECT_EQ(pixel(100, 60), kBlack);
    EXPECT_EQ(pixel(100, 85), kWhite);
    EXPECT_EQ(pixel(30, 75), kWhite);
    EXPECT_TRUE(m_IsLineNear(70, 125));
    EXPECT_TRUE(m_IsLineNear(100, 150));
    EXPECT_TRUE(m_IsLineNear(130, 125));
    EXPECT_EQ(pixel(100, 125), kWhite);
    EXPECT_EQ(pixel(100, 160), kWhite);
}

TEST_F(CairoHeating, GasMeterBoxWithItsLabel)
{
    // A 300 x 300 gas meter grows to 500 x 500: pixels 75..125 and
    // 100..150, its label in the middle.
    testplan::TestPlan plan;
    FillSymbolNames(plan.m_Symbols);
    itemtest::TestItem item(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
    item.m_SetPos(CMPoint(1000, 1000));
    item.m_SetWidth(300);
    item.m_SetDepth(300);
    item.m_SetSymbolName(CString(L"energy_gasmeter"));
    CMetaDraw* pList = item.m_GetMainMetaDraw(&plan, &m_mapping);
    ASSERT_NE(pList, nullptr);
    m_Draw(*pList);
    EXPECT_TRUE(m_IsLineNear(75, 110));
    EXPECT_TRUE(m_IsLineNear(125, 140));
    EXPECT_EQ(pixel(80, 105), kWhite);
    EXPECT_EQ(pixel(120, 145), kWhite);
    EXPECT_EQ(pixel(70, 125), kWhite);
    int nDark = 0;
    for (int y = 118; y < 133; ++y)
        for (int x = 85; x < 116; ++x)
            nDark += red(pixel(x, y)) < 0x80 ? 1 : 0;
    EXPECT_GT(nDark, 20);
}
