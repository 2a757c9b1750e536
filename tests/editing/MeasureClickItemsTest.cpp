/*
 * Checks the click items that lie over a room's measures, and those a floor gathers for its rooms.
 * The fixture builds one titled room with anchored measures, and each test has a click list filled
 * and then reads it by position. One room gives six items: its four measure end points at 0 to 3,
 * then its two size labels at 4 and 5. The tests depend on that order. Items are held against what
 * a recording drawing drew, and a label's release against the calls a recording interface noted.
 */
#include "drawing/FixedMeasurer.h"
#include "drawing/RecordingDrawing.h"

#include "editing/MeasureClickItems.h"
#include "items/RoomItemSize.h"
#include "model/Measures.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/RecordingInterface.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <cstdio>

namespace {

// A titled room of 4000 x 3000 at a tenth of a pixel per millimetre, its
// measures anchored to its walls.
class MeasureClickItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At 0.1 pixel per millimetre the 4000 x 3000 room is 400 x 300 pixels, well within this
        // screen. The scale is set before the room is added and its measures are anchored, as both
        // steps are handed the mapping.
        SetScreenRect(CRect(0, 0, 1024, 768));
        plan.m_Mapping.m_SetBaseScale(0.1);
        pRoom = testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                        {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
        pArea = pRoom->m_GetFirstNamedArea();
        pArea->m_AnchorMeasuresToWalls(&plan.m_Mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
        pRoom->m_SetViewMode(1);
    }

    // The box the drawing drew after selecting the brush of the colour.
    CRect DrawnBox(int nColour) const
    {
        // The colour is written in decimal, so 0x000080 is looked for as "brush 128 0 255". Only
        // the first such call counts.
        const std::string brush = "brush " + std::to_string(nColour) + " 0 255";
        const auto it = std::find(drawing.calls.begin(), drawing.calls.end(), brush);
        CRect rc;
        // The box has to be the very next call after the brush. If the brush is missing or is the
        // last call, rc comes back as constructed, which the label test rules out with IsRectNull.
        if (it != drawing.calls.end() && it + 1 != drawing.calls.end())
            std::sscanf((it + 1)->c_str(), "rect %d %d %d %d", &rc.left, &rc.top, &rc.right, &rc.bottom);
        return rc;
    }

    // Members are built in the order they are declared, so the plan stays first: the floor, the
    // factory and the drawing are all made from it. They are destroyed in reverse, before the
    // plan.
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = nullptr;
    CNamedArea* pArea = nullptr;
    FixedMeasurer measurer;
    RecordingDrawing drawing{&plan.m_Mapping};
    CClickList list;
};

TEST_F(MeasureClickItemsTest, LabelItemsLieOverTheBoxesTheDrawingDraws)
{
    // A caption wider than the box widens the label and its item.
    pArea->m_GetMeasures()->m_GetFirstSizeItem()->m_SetName(CString(L"Longest wall run"));
    // The items and the drawing share one mapping and one measurer, so the caption has the same
    // width for both and their boxes can be compared.
    AddMeasureClickItems(*pArea, list, &plan.m_Mapping, &measurer, nullptr, Quorin::Units::Metres);
    pRoom->m_DrawTitleMeasures(drawing, &measurer, true, nullptr);
    // Four end points and two labels. The test stops here on another count, since the positions up
    // to 5 are read below.
    ASSERT_EQ(list.m_GetCount(), 6u);

    struct Label {
        int nColour;
        CRoomItemSize* pSizeItem;
    };
    const Quorin::Measures& measures = *pArea->m_GetMeasures();
    // The first pass pairs list position 4 with the box in colour 0x000080, the second pairs
    // position 5 with 0x800000.
    for (size_t i = 0; i < 2; ++i) {
        const Label label = i == 0 ? Label{0x000080, measures.m_GetFirstSizeItem()}
                                   : Label{0x800000, measures.m_GetSecondSizeItem()};
        const CRect rcDrawn = DrawnBox(label.nColour);
        ASSERT_FALSE(rcDrawn.IsRectNull()) << i;
        const auto* pItem = dynamic_cast<const RoomItemSizeClickItem*>(list.m_GetAt(4 + i));
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_GetSizeItem(), label.pSizeItem);
        EXPECT_EQ(pItem->m_GetObject(), label.pSizeItem);
        EXPECT_EQ(pItem->m_GetKind(), -1);

        // The item's rectangle is the drawn box, give or take the pixel the
        // odd width loses in halving.
        const CRect rcItem = pItem->m_GetRect(plan.m_Mapping);
        EXPECT_LE(std::abs(rcItem.left - rcDrawn.left), 1) << i;
        EXPECT_LE(std::abs(rcItem.right - rcDrawn.right), 1) << i;
        EXPECT_LE(std::abs(rcItem.top - rcDrawn.top), 1) << i;
        EXPECT_LE(std::abs(rcItem.bottom - rcDrawn.bottom), 1) << i;

        // The centre and a pixel inside the top left corner reach this very item. Three pixels
        // past the bottom right corner, beyond the one pixel allowed above, nothing is hit,
        // neither the other label nor an end point.
        EXPECT_EQ(list.m_HitTest(plan.m_Mapping, rcDrawn.CenterPoint()), pItem) << i;
        EXPECT_EQ(list.m_HitTest(plan.m_Mapping, CPoint(rcDrawn.left + 1, rcDrawn.top + 1)), pItem) << i;
        EXPECT_EQ(list.m_HitTest(plan.m_Mapping, CPoint(rcDrawn.right + 3, rcDrawn.bottom + 3)), nullptr) << i;
    }
    // The four end points come first: the height line's start and end, then
    // the width line's.
    CMeasurePair& pair = *pArea->m_GetMeasures()->m_GetMeasurePair();
    const std::vector<CMeasurePoint*> points{pair.m_GetHeightLine()->m_GetStart(), pair.m_GetHeightLine()->m_GetEnd(),
                                             pair.m_GetWidthLine()->m_GetStart(), pair.m_GetWidthLine()->m_GetEnd()};
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NE(dynamic_cast<const MeasurePointClickItem*>(list.m_GetAt(i)), nullptr) << i;
        EXPECT_EQ(list.m_GetAt(i)->m_GetObject(), static_cast<CZORObject*>(points[i])) << i;
    }
    // The caption has 16 characters, so at 6 pixels for each its box must be wider than 96. The
    // second label was given no name and stays at 45.
    EXPECT_GT(DrawnBox(0x000080).Width(), 16 * 6) << "the caption's width";
    EXPECT_EQ(DrawnBox(0x800000).Width(), 45);
}

TEST_F(MeasureClickItemsTest, ASizeLabelsReleaseOpensItsDescriptionAndANamelessOneDropsItsMax)
{
    Quorin::Measures& measures = *pArea->m_GetMeasures();
    measures.m_GetFirstSizeItem()->m_SetName(CString(L"Longest wall run"));
    AddMeasureClickItems(*pArea, list, &plan.m_Mapping, &measurer, nullptr, Quorin::Units::Metres);
    ASSERT_EQ(list.m_GetCount(), 6u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CRoomItemSize* pSizeItem = i == 0 ? measures.m_GetFirstSizeItem() : measures.m_GetSecondSizeItem();
        // Both labels start with the maximum shown, so the flag read after the release tells
        // whether that release cleared it.
        pSizeItem->m_SetShowMax(true);
        // A new interface for each label, so that its calls hold only what this one release did.
        testplan::RecordingInterface ifc(&plan);
        ClickItem* pLabel = list.m_GetAt(4 + i);
        pLabel->m_OnMouseUp(&ifc, pLabel->m_GetRect(plan.m_Mapping).CenterPoint());
        EXPECT_EQ(ifc.describedItem, pSizeItem);
        // Only the label without a name stops marking "max", which changes
        // the saved plan: a step of its own.
        const std::vector<std::string> expected =
            i == 0 ? std::vector<std::string>{"ShowItemDescription "}
                   : std::vector<std::string>{"SetChanged Change description", "ShowItemDescription "};
        // The whole list is compared, so the order counts too: the change is recorded before the
        // description opens.
        EXPECT_EQ(ifc.calls, expected) << "its own kind's section";
        EXPECT_EQ(pSizeItem->m_GetShowMax(), i == 0);
    }
}

TEST_F(MeasureClickItemsTest, TheFloorAddsTheMenuItemsOfEveryRoomButTheOneLeftOut)
{
    // The room stands 1000 to the right of the first, whose right wall is at x = 4000.
    CRoom* pOther = testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                            {CMPoint(5000, 0), CMPoint(8000, 0), CMPoint(8000, 3000), CMPoint(5000, 3000)});
    auto* pEditFloor = dynamic_cast<CFloor_Edit*>(pFloor);
    ASSERT_NE(pEditFloor, nullptr);
    // The last argument is the room to leave out; with null both rooms add their items.
    pEditFloor->m_AddRoomMenuClickItems(list, &plan.m_Mapping, &measurer, nullptr, Quorin::Units::Metres, nullptr);
    EXPECT_EQ(list.m_GetCount(), 12u) << "six for each room";
    CClickList others;
    pEditFloor->m_AddRoomMenuClickItems(others, &plan.m_Mapping, &measurer, nullptr, Quorin::Units::Metres, pRoom);
    ASSERT_EQ(others.m_GetCount(), 6u);
    // Position 4 is the first label after the four end points. That it belongs to the other room
    // shows that the right room was left out, which the count alone would not.
    EXPECT_EQ(dynamic_cast<RoomItemSizeClickItem*>(others.m_GetAt(4))->m_GetSizeItem(),
              pOther->m_GetFirstNamedArea()->m_GetMeasures()->m_GetFirstSizeItem());
}

} // namespace
