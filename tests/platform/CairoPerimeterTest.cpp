#include "CairoEnergyCanvas.h"

#include "geometry/Curves.h"
#include "model/StubInterface.h"

namespace {

constexpr int kRoomFill = 0xD0F0FF;
constexpr int kGrey = 0xD7D7D7;

// The energy canvas's room, in its own colour.
class CairoPerimeter : public CairoEnergyCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(800, 500); }

    void SetUp() override
    {
        CairoEnergyCanvas::SetUp();
        pRoom->m_SetColour(kRoomFill);
    }

    void Build()
    {
        f.m_Recalculate();
        pPerimeter = f.m_Rebuild().m_GetEditPerimeter();
        pRoom->m_UpdateScreenRect(&m_mapping);
    }

    CPerimeterWall_Edit* Wall(int nRoomWall) const
    {
        return testplan::WallStartingOn(*pPerimeter, pRoom->m_GetWall(nRoomWall))->m_GetEditWall();
    }

    // As the floor draws its energy view: the room, the bands, the lengths
    // of the wall sections and the labels laid out for the view.
    void DrawEnergyView(int32_t nShown)
    {
        plan.m_View.m_SetShownExtension(nShown);
        DrawBackground(m_pDrawing.get(), true);
        pRoom->m_DrawFill(*m_pDrawing, false, false);
        pPerimeter->m_DrawHeatLossSections(*m_pDrawing, &iface, &m_mapping);
        pPerimeter->m_DrawSectionLengths(*m_pDrawing);
        pPerimeter->m_LayoutHeatLossLabels(&m_mapping, Quorin::Units::Metres, &measurer, nShown, CRect(0, 0, 800, 500));
        pPerimeter->m_DrawHeatLossLabels(*m_pDrawing, &measurer, nShown);
    }

    // Pixels of the box that pass the test.
    template <class TTest>
    int CountPixels(const CRect& rc, TTest test)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x)
                n += test(pixel(x, y)) ? 1 : 0;
        }
        return n;
    }
    int DarkPixels(const CRect& rc)
    {
        return CountPixels(rc, [](int c) { return red(c) + green(c) + blue(c) < 200; });
    }
    int WhitishPixels(const CRect& rc)
    {
        return CountPixels(rc, [](int c) { return red(c) > 200 && green(c) > 200 && blue(c) > 200; });
    }

    testplan::StubInterface iface{&plan};
    CPerimeter_Edit* pPerimeter = nullptr;
};

TEST_F(CairoPerimeter, BandsInTheirTypesColoursWithLabelsAndLengths)
{
    Build();
    // Top: heat loss, then party wall; right: alternative; bottom:
    // excluded; left: glazed, which counts as heat loss outside part 7.
    Wall(0)->m_SplitSection(0);
    Wall(0)->m_GetHeatLossSection(1)->m_SetType(HLT_PARTYWALL);
    Wall(1)->m_GetHeatLossSection(0)->m_SetType(HLT_ALTERNATIVE);
    Wall(2)->m_GetHeatLossSection(0)->m_SetType(HLT_EXCLUDED);
    Wall(3)->m_GetHeatLossSection(0)->m_SetType(HLT_GLAZED);
    DrawEnergyView(4);

    EXPECT_EQ(pixel(150, 85), 0x0000C0) << "heat loss";
    EXPECT_EQ(pixel(650, 85), 0xC00000) << "party wall";
    EXPECT_EQ(pixel(710, 150), 0x00C000) << "alternative";
    EXPECT_EQ(pixel(150, 410), kGrey) << "excluded";
    EXPECT_EQ(pixel(90, 150), 0x0000C0) << "glazed outside part 7";
    EXPECT_EQ(pixel(400, 250), kRoomFill);

    // Each label box in its style's colour where the layout put it, on its
    // band: red for heat loss, blue for a party wall, green for an
    // alternative wall, grey "n/a" for an excluded one.
    const struct {
        int nRoomWall, nSection, nFill;
    } labels[] = {{0, 0, 0x000080}, {0, 1, 0x800000}, {1, 0, 0x008000}, {2, 0, 0x808080}, {3, 0, 0x000080}};
    for (const auto& l : labels) {
        const CRect rc = Wall(l.nRoomWall)->m_GetHeatLossSection(l.nSection)->m_GetLabelRect();
        EXPECT_EQ(rc.Width(), 44) << l.nRoomWall;
        EXPECT_EQ(pixel(rc.left + 2, rc.top + 2), l.nFill) << l.nRoomWall << " " << l.nSection;
        EXPECT_GT(WhitishPixels(CRect(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1)), 10)
            << "the white text";
    }
    const CRect rcTop = Wall(0)->m_GetHeatLossSection(0)->m_GetLabelRect();
    EXPECT_TRUE(rcTop.PtInRect(CPoint(245, 90))) << "centred on the first half of the top band";

    // The length of each wall section in black italics 75 mm inside the
    // room from its middle: the top wall's at (400, 107).
    const CPoint ptTop = m_mapping.m_WorldToScreen(Wall(0)->m_GetSection(0)->m_GetLabelPos());
    EXPECT_EQ(ptTop, CPoint(400, 107));
    EXPECT_GT(DarkPixels(CRect(ptTop.x - 30, ptTop.y - 12, ptTop.x + 30, ptTop.y + 12)), 20);
    EXPECT_EQ(DarkPixels(CRect(300, 200, 500, 300)), 0) << "nothing in the middle of the room";
}

TEST_F(CairoPerimeter, AnotherBuildingPartShownLeavesTheBandsGreyAndUnlabelled)
{
    Build();
    CNormalWall* pCurved = testplan::ChainWall(pRoom, 1);
    pCurved->m_MakeCurved(100, 200);
    Build();
    Wall(0)->m_GetHeatLossSection(0)->m_SetType(HLT_PARTYWALL);
    DrawEnergyView(1);

    EXPECT_EQ(pixel(650, 85), kGrey);
    EXPECT_TRUE(Wall(0)->m_GetHeatLossSection(0)->m_GetLabelRect().IsRectNull());
    EXPECT_EQ(pixel(400, 90), kGrey) << "no label box on the band";
    // The curved wall's band follows its curve, out beyond the straight
    // band.
    const CCurves* pCurves = pCurved->m_GetCurves();
    ASSERT_NE(pCurves, nullptr);
    const CPoint ptFace = m_mapping.m_WorldToScreen(pCurves->m_GetCurve1Point(2));
    const CPoint ptFar = m_mapping.m_WorldToScreen(pCurves->m_GetCurve2Point(2));
    const CPoint ptMid((ptFace.x + ptFar.x) / 2, (ptFace.y + ptFar.y) / 2);
    ASSERT_GT(ptMid.x, 725);
    ASSERT_LT(ptMid.x, 800);
    EXPECT_EQ(pixel(ptMid.x, ptMid.y), kGrey);
}

} // namespace
