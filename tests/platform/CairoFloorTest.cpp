// A floor drawn headless through its passes: the stairs that come up from
// the floor below with the selected one's stairwell, the curve-edit view
// with those stairs, a room's areas with their size labels, and the hover
// hint.

#include "CairoCanvas.h"

#include "drawing/MessageBox.h"
#include "items/RoomItemStairsNormal.h"
#include "items/StairsTestPlan.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/StubInterface.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFill = 0xD0F0FF;

class SelectingInterface : public testplan::StubInterface {
public:
    using StubInterface::StubInterface;
    CRoomItem* m_GetSelectedRoomItem() override { return pSelected; }
    CString m_GetHintText() override { return CString(L"Drag to move\rPress for its menu"); }
    bool m_IsHintShown() override { return bHintShown; }

    CRoomItem* pSelected = nullptr;
    bool bHintShown = true;
};

// The plan view's 1025 x 685 pixels at a tenth of a pixel per millimetre,
// the plan's origin at (100, 100); a hall on the ground floor, a first
// floor above it.
class CairoFloor : public CairoCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(1025, 685); }

    void SetUp() override
    {
        CairoCanvas::SetUp();
        two.plan.m_pMappingOverride = &m_mapping;
        ResetView();
    }

    void ResetView()
    {
        m_mapping.m_SetBaseScale(0.1);
        m_mapping.m_SetOrigin(CMPoint(0, 0));
        m_mapping.m_SetOffset(CPoint(100, 100));
    }

    // Straight stairs up from (1000, 1000), 3000 long and 860 wide, with a
    // stairwell 1000 deep: shown on the first floor from their break on,
    // pixels 280 to 400 along and 200 to 286 across.
    CRoomItemStairsNormal* AddStairsUp()
    {
        auto* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(two.plan, two.pHall, 3, 0);
        pStairs->m_SetPos(CMPoint(1000, 1000));
        pStairs->m_SetSegment(0, CMVector(3000, 0));
        pStairs->m_SetWidth(3000);
        pStairs->m_SetStairwell(CStairwell{0, 0, 1000});
        two.pFirst->m_RefreshStairwells();
        // Making the floors current in turn moved the view.
        ResetView();
        return pStairs;
    }

    CRoom* AddRoom(CFloor* pFloor, int nSize)
    {
        CRoom* pRoom = stairstest::AddRoom(pFloor, CMPoint(0, 0), CMPoint(nSize, nSize));
        pRoom->m_SetColour(kFill);
        pRoom->m_Recalculate(&two.plan, &m_mapping);
        pRoom->m_UpdateScreenRect(&m_mapping);
        return pRoom;
    }

    // Pixels in the rectangle that differ from the colour.
    int CountOther(int left, int top, int right, int bottom, int nColour)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += pixel(x, y) != nColour ? 1 : 0;
        return n;
    }

    // Pixels in the rectangle in a dark blue such as 0xC00000.
    int CountDarkBlue(int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const int c = pixel(x, y);
                n += blue(c) > red(c) + 60 && blue(c) > green(c) + 60 ? 1 : 0;
            }
        return n;
    }

    CFloor_Edit* First() { return two.pFirst->m_GetFloorEdit(); }

    stairstest::TwoFloorPlan two;
    SelectingInterface iface{&two.plan};
};

TEST_F(CairoFloor, StairsFromTheFloorBelowAndTheSelectedOnesStairwell)
{
    CRoomItemStairsNormal* pStairs = AddStairsUp();
    DrawBackground(m_pDrawing.get(), true);
    First()->m_DrawFloorItems(*m_pDrawing, &iface, nullptr, true, true);
    EXPECT_GT(CountOther(282, 202, 398, 284, kWhite), 4 * 60) << "the treads beyond the break";
    EXPECT_EQ(CountDarkBlue(150, 150, 450, 350), 0) << "no stairwell while nothing is selected";

    // Selected: the stairwell, 1000 deep from the stairs' top line,
    // outlined in dashes along each of its four edges.
    iface.pSelected = pStairs;
    First()->m_DrawFloorItems(*m_pDrawing, &iface, nullptr, true, true);
    std::vector<CPoint> corners;
    for (const CMPoint& pt : pStairs->m_GetStairwell().m_GetCorners(pStairs->m_GetPlacedLine()))
        corners.push_back(m_mapping.m_WorldToScreen(pt));
    ASSERT_EQ(corners.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const CPoint a = corners[i];
        const CPoint b = corners[(i + 1) % 4];
        const int nDashed = CountDarkBlue(std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 3,
                                          std::max(a.y, b.y) + 3);
        EXPECT_GT(nDashed, (std::abs(b.x - a.x) + std::abs(b.y - a.y)) / 3) << "edge " << i;
    }
}

TEST_F(CairoFloor, CurveEditShowsTheStairsFromTheFloorBelow)
{
    AddStairsUp();
    CRoom* pRoom = AddRoom(two.pFirst, 6000);
    CNormalWall* pWall = testplan::ChainWall(pRoom, 1);
    pWall->m_MakeCurved(100, 200);
    pRoom->m_Recalculate(&two.plan, &m_mapping);
    DrawBackground(m_pDrawing.get(), true);
    pRoom->m_DrawForCurveEdit(&m_mapping, &iface, *m_pDrawing, pWall, false);

    EXPECT_EQ(pixel(200, 600), kFill) << "the room filled undimmed";
    EXPECT_EQ(CountOther(120, 500, 260, 640, kFill), 0) << "nothing on an empty part of the room";
    EXPECT_GT(CountOther(282, 202, 398, 284, kFill), 4 * 60) << "the stairs that come up from below";
}

TEST_F(CairoFloor, RoomAreasWithTheirSizeLabels)
{
    std::unique_ptr<Factory> pFactory = two.plan.m_CreateFactory();
    CRoom* pRoom = testplan::AddTitledRoom(two.plan, &m_mapping, two.pFirst, pFactory.get(),
                                           {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    ResetView();
    pRoom->m_SetColour(kFill);
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_AnchorMeasuresToWalls(&m_mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
    pRoom->m_Recalculate(&two.plan, &m_mapping);
    pRoom->m_UpdateScreenRect(&m_mapping);
    DrawBackground(m_pDrawing.get(), true);
    pRoom->m_DrawFill(*m_pDrawing, false, false);
    First()->m_DrawRoomAreas(*m_pDrawing, &iface, &m_mapping, CRect(), nullptr, false, true, false, false);

    // The width label (dark red) and the height label (dark blue) at the
    // middles of their lines.
    const CMeasurePair& pair = *pArea->m_GetMeasures()->m_GetMeasurePair();
    const CPoint ptWidth = m_mapping.m_WorldToScreen(pair.m_GetWidthLinePosition().m_GetMidPoint());
    const CPoint ptHeight = m_mapping.m_WorldToScreen(pair.m_GetHeightLinePosition().m_GetMidPoint());
    EXPECT_EQ(pixel(ptWidth.x - 20, ptWidth.y - 7), 0x000080);
    EXPECT_EQ(pixel(ptHeight.x + 20, ptHeight.y + 7), 0x800000);
}

TEST_F(CairoFloor, HoverHintOnlyWhileShownWithASelectedItem)
{
    CRoomItemStairsNormal* pStairs = AddStairsUp();
    DrawBackground(m_pDrawing.get(), true);
    iface.pSelected = nullptr;
    DrawHoverHint(*m_pDrawing, iface, CPoint(100, 100));
    iface.pSelected = pStairs;
    iface.bHintShown = false;
    DrawHoverHint(*m_pDrawing, iface, CPoint(300, 100));
    iface.bHintShown = true;
    DrawHoverHint(*m_pDrawing, iface, CPoint(500, 100));

    // The light-yellow box 40 pixels below the pointer, its two lines in
    // black.
    EXPECT_EQ(pixel(102, 139), kWhite);
    EXPECT_EQ(pixel(302, 139), kWhite);
    EXPECT_EQ(pixel(498, 139), 0xE1FFFF);
    EXPECT_GT(CountOther(500, 140, 600, 170, 0xE1FFFF), 20) << "the text";
}

} // namespace
