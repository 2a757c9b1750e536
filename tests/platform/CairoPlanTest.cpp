/*
 * Builds small floor plans in memory, draws them onto a Cairo surface without a window and checks
 * single pixels of the result. Each test adds rooms, has the fixture recalculate them, draws the
 * floor and then probes points worked out from the mapping. World millimetres become pixels by a
 * factor of 0.1 and a shift of 100, so a room corner at (4000, 3000) lands on pixel (500, 400).
 * Recalculating must come after the last change to the geometry and before drawing, since drawing
 * and probes use the screen data it prepares.
 */
#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "geometry/Curves.h"
#include "model/ExtraWall.h"
#include "model/Measures.h"
#include "model/StubInterface.h"
#include "model/TestPlan.h"

namespace {

// Colours hold red in the lowest byte, so this is red 0xFF, green 0xF0, blue 0xD0.
constexpr int kFillA = 0xD0F0FF;
constexpr int kFillB = 0xFFE0C0;

// Plans drawn into the plan view's 1025 x 685 pixels at a tenth of a pixel
// per millimetre, the plan's origin at (100, 100).
class CairoPlan : public CairoCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(1025, 685); }

    void SetUp() override
    {
        // The base fixture goes first, so that the scale and offset set below are the ones left in
        // force.
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
        m_mapping.m_SetOffset(CPoint(100, 100));
        plan.m_pMappingOverride = &m_mapping;
    }

    // The corners run from the top left clockwise on the screen, which fixes the wall numbers the
    // tests use: 0 top, 1 right, 2 bottom, 3 left.
    CRoom* Room(int left, int right, int nColour)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(
            pFloor, {CMPoint(left, 0), CMPoint(right, 0), CMPoint(right, 3000), CMPoint(left, 3000)});
        pRoom->m_SetColour(static_cast<uint32_t>(nColour));
        return pRoom;
    }

    // Brings every room up to date with the mapping. Call it again after any later change to a
    // wall, as the curved wall test does.
    void Recalculate()
    {
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            pRoom->m_Recalculate(&plan, &m_mapping);
            pRoom->m_UpdateScreenRect(&m_mapping);
            pRoom->m_CalcSizeLabelRects(&m_mapping, 100, 200);
        }
    }

    // As the plan view draws a floor: fills, walls, length labels, dots.
    void DrawFloor()
    {
        DrawBackground(m_pDrawing.get(), true);
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            pRoom->m_DrawFill(*m_pDrawing, false, false);
            pRoom->m_DrawWallsWithExtras(*m_pDrawing, &iface, 0x000000, 0x000000);
        }
        // Labels and dots wait for a second pass, so that the fill or walls of a later room cannot
        // cover those of an earlier one.
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            pRoom->m_DrawWallLengthLabels(*m_pDrawing, &iface, &m_mapping, &measurer);
            pRoom->m_DrawCornerDots(&iface, *m_pDrawing);
        }
    }

    CPoint Screen(const CMPoint& pt) const { return m_mapping.m_WorldToScreen(pt); }
    int pixelAt(const CPoint& pt) { return pixel(pt.x, pt.y); }

    // The translucent blue of a wall's length label over the background.
    bool IsLabelBlue(int c) { return blue(c) > red(c) + 40 && c != kWhite; }

    testplan::TestPlan plan;
    // Members are initialised in the order they are declared, so plan has to stay above pFloor and
    // iface, which both use it.
    CFloor* pFloor = plan.m_AddFloor();
    testplan::StubInterface iface{&plan};
    CZORDrawTextMeasurerCairo measurer;
};

TEST_F(CairoPlan, OneRoomWithItsWallsLabelsAndAnExtraWall)
{
    CRoom* pRoom = Room(0, 4000, kFillA);
    auto pExtra = std::make_unique<CExtraWall>(pRoom, nullptr, nullptr);
    pExtra->m_SetStart(CMPoint(1000, 1500));
    pExtra->m_SetEnd(CMPoint(3000, 1500));
    pExtra->m_UpdateDirectionFromEnd();
    // The room takes over the wall here and pExtra is empty afterwards; the returned pointer is
    // the way to reach it.
    CExtraWall* pWall = pRoom->m_AppendExtraWall(std::move(pExtra));
    Recalculate();
    DrawFloor();

    EXPECT_EQ(pixel(300, 320), kFillA) << "inside the room (100, 100) to (500, 400)";
    EXPECT_EQ(pixel(300, 410), kBlack) << "the bottom wall, 20 pixels thick outside the room";
    EXPECT_EQ(pixel(510, 250), kBlack) << "the right wall";
    EXPECT_EQ(pixel(90, 150), kBlack) << "the left wall, away from its label";
    // The line at y = 1500 maps to pixel 250 and the thickness of 100 to 10 pixels, so the wall
    // covers rows 240 to 250 and row 255 is fill again.
    EXPECT_EQ(pixel(250, 245), kBlack) << "the extra wall, 100 thick above its line";
    EXPECT_EQ(pixel(250, 255), kFillA);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(Text::m_ToUtf8(pWall->m_GetDisplayList()->m_Dump()).rfind("[pen:{c:65793,s:0,w:0},fill:{c:65793,s:1}", 0),
              0u);

    // The labels of the top and the left wall, where their boxes lie.
    for (const int nWall : {0, 3}) {
        CRect rc = m_mapping.m_WorldToScreenRect(testplan::ChainWall(pRoom, nWall)->m_GetSizeLabelRect());
        // The probes step inwards from left, top, right and bottom, which works only if left is
        // below right and top below bottom.
        rc.NormalizeRect();
        EXPECT_TRUE(IsLabelBlue(pixel(rc.left + 1, rc.top + 1))) << "wall " << nWall << std::hex << " "
                                                                   << pixel(rc.left + 1, rc.top + 1);
        EXPECT_TRUE(IsLabelBlue(pixel(rc.right - 2, rc.bottom - 2))) << "wall " << nWall;
    }
    // A corner dot in light grey on the top-left corner.
    EXPECT_EQ(pixelAt(Screen(testplan::ChainWall(pRoom, 0)->m_GetCornerPoint())), 0xC0C0C0);
}

TEST_F(CairoPlan, TwoAdjoiningRoomsWithACurvedWall)
{
    Room(0, 3000, kFillA);
    // The gap from 3000 to 3100 becomes pixels 400 to 410, so the probe at x = 405 hits the walls
    // between the rooms.
    CRoom* pRight = Room(3100, 6100, kFillB);
    Recalculate();
    CNormalWall* pCurved = testplan::ChainWall(pRight, 1);
    pCurved->m_MakeCurved(100, 200);
    Recalculate();
    DrawFloor();

    EXPECT_EQ(pixel(250, 300), kFillA);
    EXPECT_EQ(pixel(560, 300), kFillB);
    EXPECT_EQ(pixel(405, 300), kBlack) << "the walls between the rooms";
    const CCurves* pCurves = pCurved->m_GetCurves();
    ASSERT_NE(pCurves, nullptr);
    // The same index on both curves gives two points facing each other across the wall, so their
    // midpoint lies within its thickness.
    const CPoint ptFace = Screen(pCurves->m_GetCurve1Point(7));
    const CPoint ptFar = Screen(pCurves->m_GetCurve2Point(7));
    // The straight edge was at pixel 710, from 6100 millimetres, so this point is more than 20
    // pixels beyond it.
    ASSERT_GT(ptFace.x, 730) << "the curve bulges out of the room";
    EXPECT_EQ(pixel((ptFace.x + ptFar.x) / 2, (ptFace.y + ptFar.y) / 2), kBlack) << "in the curved wall";
    EXPECT_EQ(pixel((710 + ptFace.x) / 2, ptFace.y), kFillB) << "the fill follows the curve";
}

TEST_F(CairoPlan, RoomWithItsMeasureLines)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = testplan::AddTitledRoom(plan, &m_mapping, pFloor, pFactory.get(),
                                           {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    pRoom->m_SetColour(kFillA);
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_AnchorMeasuresToWalls(&m_mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
    Recalculate();
    DrawFloor();
    pRoom->m_SetViewMode(1);
    pRoom->m_DrawTitleMeasures(*m_pDrawing, &measurer, true, nullptr);

    const CMeasurePair& pair = *pArea->m_GetMeasures()->m_GetMeasurePair();
    // A quarter along each line (clear of the labels at their middles) lies
    // in its colour: the width red, the height green.
    const auto onLine = [&](const CMeasureLine& line, int nColour) {
        const CPoint a = Screen(line.m_GetStart()->m_GetDrawPos());
        const CPoint b = Screen(line.m_GetEnd()->m_GetDrawPos());
        const CPoint q(a.x + (b.x - a.x) / 4, a.y + (b.y - a.y) / 4);
        // A thin line may fall on either side of a pixel boundary, so the neighbour up and to the
        // left counts as well.
        return pixel(q.x, q.y) == nColour || pixel(q.x - 1, q.y - 1) == nColour;
    };
    EXPECT_TRUE(onLine(*pair.m_GetWidthLine(), 0x0000C0));
    EXPECT_TRUE(onLine(*pair.m_GetHeightLine(), 0x008000));

    // The width label (dark red, kind 0) and the height label (dark blue,
    // kind 1) are centred on the middles of the lines.
    const CPoint ptWidth = Screen(pair.m_GetWidthLinePosition().m_GetMidPoint());
    const CPoint ptHeight = Screen(pair.m_GetHeightLinePosition().m_GetMidPoint());
    // Both probes keep within 20 pixels sideways and 7 up or down of the centre, so each label's
    // box must reach at least that far.
    EXPECT_EQ(pixel(ptWidth.x - 20, ptWidth.y - 7), 0x000080);
    EXPECT_EQ(pixel(ptHeight.x + 20, ptHeight.y + 7), 0x800000);
}

} // namespace
