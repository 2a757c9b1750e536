#include "CairoEnergyCanvas.h"

#include "model/StubInterface.h"

namespace {

// Building part 0 in the view of every part.
constexpr int kMainPartFill = 0xD5EDFD;
constexpr int kHeatLossBand = 0x0000C0;
constexpr int kHeatLossLabel = 0x000080;

// The plan view's visible rectangle is the canvas.
class ViewInterface : public testplan::StubInterface {
public:
    using StubInterface::StubInterface;
    CRect m_GetViewRect() override { return CRect(0, 0, 800, 700); }
};

// The energy canvas's room and below it, from (100, 500) to (300, 650), a
// 2 m by 1.5 m external room, which counts for nothing.
class CairoFloorEnergy : public CairoEnergyCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(800, 700); }

    void SetUp() override
    {
        CairoEnergyCanvas::SetUp();
        pPatio = f.m_Room({{0, 4000}, {2000, 4000}, {2000, 5500}, {0, 5500}});
        pPatio->m_SetExternalRoom(true);
        f.m_Recalculate();
        pFloor->m_UpdateScreenRects(&m_mapping);
        plan.m_View.m_SetShownExtension(4);
    }

    void DrawView()
    {
        DrawBackground(m_pDrawing.get(), true);
        pFloor->m_DrawEnergyView(*m_pDrawing, &measurer, &iface);
    }

    CFloor_Edit* pFloor = f.pFloor->m_GetFloorEdit();
    ViewInterface iface{&plan};
    CRoom* pPatio = nullptr;
};

} // namespace

TEST_F(CairoFloorEnergy, WithoutAPerimeterOnlyTheRoomsUntilTheOverlayBuildsIt)
{
    DrawView();
    EXPECT_EQ(f.pFloor->m_GetPerimeter(), nullptr) << "the view builds no perimeter";
    EXPECT_EQ(pixel(400, 250), kMainPartFill);
    // The counted room's outline in light grey over the edge of its fill
    // pulls the red of the fill (0xFD) down; the external room has none.
    EXPECT_LT(red(pixel(100, 250)), 0xF8) << "the counted room is outlined";
    EXPECT_EQ(pixel(200, 580), kMainPartFill) << "the external room is filled";
    EXPECT_EQ(red(pixel(100, 580)), 0xFD) << "but not outlined";
    EXPECT_EQ(pixel(150, 85), kWhite) << "no heat-loss band";

    pFloor->m_DrawEnergyOverlay(&plan, &m_mapping, m_pDrawing.get(), &iface, Quorin::Units::Metres);
    CPerimeter* pPerimeter = f.pFloor->m_GetPerimeter();
    ASSERT_NE(pPerimeter, nullptr);
    const CPerimeterWall_Edit* pTop =
        testplan::WallStartingOn(*pPerimeter, pRoom->m_GetWall(0))->m_GetEditWall();
    const CRect rcLabel = pTop->m_GetHeatLossSection(0)->m_GetLabelRect();
    ASSERT_FALSE(rcLabel.IsRectNull()) << "the overlay lays out the labels";

    DrawView();
    EXPECT_EQ(pixel(150, 85), kHeatLossBand);
    EXPECT_EQ(pixel(650, 85), kHeatLossBand);
    EXPECT_EQ(pixel(rcLabel.left + 2, rcLabel.top + 2), kHeatLossLabel);
    EXPECT_EQ(pixel(400, 250), kMainPartFill);
    EXPECT_EQ(pixel(200, 495), kWhite) << "the external room has no band";
}

TEST_F(CairoFloorEnergy, ThePreparationBeforeAPaintBuildsThePerimeterAndPlacesItsLabels)
{
    // No drawing needed: the preparation of the view alone gives the paint
    // its bands and labels.
    pFloor->m_PrepareExtensionView(&plan, &m_mapping, &measurer, &iface, Quorin::Units::Metres);
    CPerimeter* pPerimeter = f.pFloor->m_GetPerimeter();
    ASSERT_NE(pPerimeter, nullptr);
    EXPECT_EQ(pPerimeter->m_nKind, 1) << "the heat-loss perimeter";
    const CPerimeterWall_Edit* pTop =
        testplan::WallStartingOn(*pPerimeter, pRoom->m_GetWall(0))->m_GetEditWall();
    const CRect rcLabel = pTop->m_GetHeatLossSection(0)->m_GetLabelRect();
    ASSERT_FALSE(rcLabel.IsRectNull());

    DrawView();
    EXPECT_EQ(pixel(150, 85), kHeatLossBand);
    EXPECT_EQ(pixel(rcLabel.left + 2, rcLabel.top + 2), kHeatLossLabel);
}

TEST_F(CairoFloorEnergy, AnotherPartShownLeavesTheRoomWhite)
{
    f.m_Rebuild();
    plan.m_View.m_SetShownExtension(1);
    pFloor->m_DrawEnergyOverlay(&plan, &m_mapping, m_pDrawing.get(), &iface, Quorin::Units::Metres);
    DrawView();
    EXPECT_EQ(pixel(400, 250), kWhite);
    EXPECT_EQ(pixel(150, 85), 0xD7D7D7) << "a grey band";
}
