// The floor's passes that draw the stairs reaching it from the floor below
// with the selection mark, the rooms' areas and further labels, and the
// hover hint drawn from the interface.

#include "FixedMeasurer.h"
#include "RecordingDrawing.h"

#include "drawing/MessageBox.h"
#include "items/RoomItemStairsNormal.h"
#include "items/StairsTestPlan.h"
#include "model/NamedArea.h"
#include "model/StubInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The stubbed interface with a selected item and a hover hint.
class SelectingInterface : public testplan::StubInterface {
public:
    using StubInterface::StubInterface;
    CRoomItem* m_GetSelectedRoomItem() override { return pSelected; }
    CString m_GetHintText() override { return strHint; }
    bool m_IsHintShown() override { return bHintShown; }
    // Notes how many calls had been recorded when the extras' turn came. The cast is unchecked, so
    // this interface may only be used with a RecordingDrawing.
    void m_DrawPlanExtras(CZORDrawing& drawing) override
    {
        nExtrasAt = static_cast<int>(static_cast<RecordingDrawing&>(drawing).calls.size());
    }

    // Stays -1 as long as the extras are not asked for, a value no count of calls can equal.
    int nExtrasAt = -1;
    // Not owned; null means that nothing is selected. The tests change it, the hint and its flag
    // between two drawings.
    CRoomItem* pSelected = nullptr;
    CString strHint;
    bool bHintShown = false;
};

// The dashed pen of the stairwell outline, 0xC00000.
const char* const kStairwellPen = "pen 12582912 1 1";

class FloorDrawTest : public ::testing::Test {
protected:
    // At a scale of 0.1 a room 4000 wide takes 400 pixels of the 1024 wide screen. The pixel
    // figures in the tests below rest on these two settings.
    void SetUp() override
    {
        SetScreenRect(CRect(0, 0, 1024, 768));
        two.plan.m_Mapping.m_SetBaseScale(0.1);
    }

    // Straight stairs up from the ground floor's hall, registered on the
    // first floor.
    CRoomItemStairsNormal* AddStairsUp()
    {
        auto* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(two.plan, two.pHall, 3, 0);
        pStairs->m_SetPos(CMPoint(1000, 1000));
        pStairs->m_SetSegment(0, CMVector(3000, 0));
        pStairs->m_SetWidth(3000);
        // Comes after the stairs have their place, segment and width: this is the step that
        // registers them on the first floor.
        two.pFirst->m_RefreshStairwells();
        // Making the floors current in turn moved the view: back to the
        // plan's origin.
        two.plan.m_Mapping.m_SetOrigin(CMPoint(0, 0));
        two.plan.m_Mapping.m_SetOffset(CPoint(0, 0));
        return pStairs;
    }

    CFloor_Edit* First() { return two.pFirst->m_GetFloorEdit(); }

    // The first call equal to the whole text, or -1 if there is none; a mere beginning of a call
    // does not match.
    int Index(const std::string& call) const
    {
        const auto it = std::find(drawing.calls.begin(), drawing.calls.end(), call);
        return it == drawing.calls.end() ? -1 : static_cast<int>(it - drawing.calls.begin());
    }

    // Has to be declared first: the interface and the drawing are built with pointers into its
    // plan.
    stairstest::TwoFloorPlan two;
    SelectingInterface iface{&two.plan};
    RecordingDrawing drawing{&two.plan.m_Mapping};
};

TEST_F(FloorDrawTest, StairsFromTheFloorBelowWithTheSelectionOfTheSelectedOne)
{
    CRoomItemStairsNormal* pStairs = AddStairsUp();
    ASSERT_EQ(First()->m_GetStairsCount(), 1);
    struct Case {
        bool bExcept, bWithSelection, bSelected;
        bool bDrawn, bMarked;
    };
    // The two results are independent: the stairs are drawn unless they are the excepted ones, and
    // marked if the selection is asked for and they are selected. The last row has both at odds:
    // excepted yet selected, they get the mark without the drawing.
    for (const Case c : {Case{false, false, true, true, false}, Case{false, true, false, true, false},
                         Case{false, true, true, true, true}, Case{true, false, true, false, false},
                         Case{true, true, true, false, true}}) {
        drawing.calls.clear();
        iface.pSelected = c.bSelected ? pStairs : nullptr;
        First()->m_DrawFloorItems(drawing, &iface, c.bExcept ? pStairs : nullptr, c.bWithSelection, true);
        const int nMark = Index(kStairwellPen);
        // The mark follows the stairs' own drawing, so the calls before its pen belong to the
        // stairs; without a mark all of them do. With the stairs excepted the pen is call 0, which
        // leaves 0 calls for the stairs.
        const int nListCalls = nMark >= 0 ? nMark : static_cast<int>(drawing.calls.size());
        EXPECT_EQ(nListCalls > 0, c.bDrawn) << c.bExcept << c.bWithSelection << c.bSelected;
        EXPECT_EQ(nMark >= 0, c.bMarked) << c.bExcept << c.bWithSelection << c.bSelected;
        if (nMark >= 0) {
            // rfind with position 0 looks only at the start, so this asks whether the last call
            // begins with "poly ".
            EXPECT_EQ(drawing.calls.back().rfind("poly ", 0), 0u) << "an outline, not filled";
        }
    }
    EXPECT_EQ(two.pGround->m_GetFloorEdit()->m_GetStairsCount(), 0) << "the stairs' own floor registers none";
}

TEST_F(FloorDrawTest, SelectionOutlinesTheStairwellOnceOneIsKnown)
{
    CRoomItemStairsNormal* pStairs = AddStairsUp();
    pStairs->m_SetStairwell(CStairwell{100, 200, 900});
    pStairs->m_DrawSelectionOnFloor(drawing);
    std::string expected = "poly";
    // The expected outline is built from the stairs' own corners, put through the same mapping to
    // the screen, so the test pins their order and that each is passed once, not the corners'
    // values.
    for (const CMPoint& pt : pStairs->m_GetStairwell().m_GetCorners(pStairs->m_GetPlacedLine())) {
        const CPoint p = two.plan.m_Mapping.m_WorldToScreen(pt);
        expected += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    EXPECT_EQ(drawing.calls.back(), expected);
}

TEST_F(FloorDrawTest, AreasAndLabelsOnlyForRoomsOnTheScreen)
{
    std::unique_ptr<Factory> pFactory = two.plan.m_CreateFactory();
    const auto titled = [&](int left) {
        CRoom* pRoom = testplan::AddTitledRoom(
            two.plan, &two.plan.m_Mapping, two.pFirst, pFactory.get(),
            {CMPoint(left, 0), CMPoint(left + 4000, 0), CMPoint(left + 4000, 3000), CMPoint(left, 3000)});
        CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
        pArea->m_AnchorMeasuresToWalls(&two.plan.m_Mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
        pRoom->m_UpdateScreenRect(&two.plan.m_Mapping);
        return pRoom;
    };
    CRoom* pOnScreen = titled(0);
    // Its left edge falls at pixel 20000, far beyond the screen's 1024.
    titled(200000);
    CFloor_Edit* pFloor = First();
    // The size labels: the width's box dark red (0x000080), the height's
    // dark blue (0x800000).
    const auto boxes = [&](int nColour) { return drawing.count("brush " + std::to_string(nColour) + " 0 255"); };

    // An empty clip limits nothing, and no room is excepted, so only the screen decides: one box
    // of each colour comes from the room at 0.
    pFloor->m_DrawRoomAreas(drawing, &iface, &two.plan.m_Mapping, CRect(), nullptr, false, true, false, false);
    EXPECT_EQ(boxes(0x000080), 1) << "the room beyond the screen draws nothing";
    EXPECT_EQ(boxes(0x800000), 1);

    drawing.calls.clear();
    pFloor->m_DrawRoomAreas(drawing, &iface, &two.plan.m_Mapping, CRect(), pOnScreen, false, true, true, true);
    EXPECT_TRUE(drawing.calls.empty()) << "the room on the screen left out";

    drawing.calls.clear();
    // Asked of the room directly, with all label flags on, so that only the clip can hold it back:
    // the room ends at pixel 400 and the clip starts at 600.
    pOnScreen->m_DrawAreasAndLabels(drawing, &iface, &two.plan.m_Mapping, CRect(600, 0, 700, 100), false, true,
                                    true, true);
    EXPECT_TRUE(drawing.calls.empty()) << "a clip the room does not meet";

    drawing.calls.clear();
    pOnScreen->m_DrawAreasAndLabels(drawing, &iface, &two.plan.m_Mapping, CRect(), false, false, false, false);
    EXPECT_EQ(boxes(0x000080), 0) << "without the flags only the areas";
    EXPECT_GT(drawing.count("pen 8421504"), 0) << "its measure lines in grey";
}

TEST_F(FloorDrawTest, PlanFillsAndOutlinesItsOnlyRoomTwiceBeforeItsItems)
{
    two.pHall->m_SetColour(0x30C090);
    two.pHall->m_Recalculate(&two.plan, &two.plan.m_Mapping);
    auto* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(two.plan, two.pHall, 3, 0);
    pStairs->m_SetPos(CMPoint(1000, 1000));
    pStairs->m_SetSegment(0, CMVector(3000, 0));
    pStairs->m_SetWidth(3000);
    two.pHall->m_UpdateScreenRect(&two.plan.m_Mapping);
    two.pGround->m_GetFloorEdit()->m_DrawPlan(drawing, &iface, false, false);

    const std::string fill = "brush " + std::to_string(0x30C090) + " 0 255";
    const int nFirst = Index(fill);
    // Searches on from just after the first fill. If there was none, nFirst is -1 and the search
    // starts at the beginning, so the range stays valid until the check below ends the test.
    const auto second = std::find(drawing.calls.begin() + nFirst + 1, drawing.calls.end(), fill);
    ASSERT_GE(nFirst, 0);
    ASSERT_NE(second, drawing.calls.end()) << "filled twice";
    // The stairs' list starts in the light grey outline look.
    const auto items = std::find(second, drawing.calls.end(), "pen 12632256 0 0");
    EXPECT_NE(items, drawing.calls.end()) << "the stairs after both fills";
    // Equal to the final count only if the extras were asked for and nothing was drawn after them.
    EXPECT_EQ(iface.nExtrasAt, static_cast<int>(drawing.calls.size())) << "the interface's extras last";
}

TEST_F(FloorDrawTest, FloorTitleOnlyWhileTheyAreShown)
{
    // The title the editing build makes, with its editor.
    First()->CFloor_Edit::m_CreateTitleItem();
    // It sits above the floor's rooms: the view moved down to show it.
    two.plan.m_Mapping.m_SetOffset(CPoint(0, 300));
    // Shown first: this proves that the title can be drawn in this view, so that the empty list of
    // the second round is due to the switch alone.
    for (const int nShow : {1, 0}) {
        two.plan.m_SetShowFloorTitles(nShow);
        drawing.calls.clear();
        drawing.texts.clear();
        First()->m_DrawTitle(drawing, &iface, false);
        EXPECT_EQ(drawing.calls.empty(), nShow == 0) << nShow;
    }
}

TEST_F(FloorDrawTest, HoverHintOnlyWhileShownWithATextAndASelectedItem)
{
    CRoomItemStairsNormal* pStairs = AddStairsUp();
    struct Case {
        bool bShown, bSelected;
        const wchar_t* pszText;
        bool bDrawn;
    };
    // One row with all three conditions met, then one for each of them missing.
    for (const Case c : {Case{true, true, L"Drag to move", true}, Case{false, true, L"Drag to move", false},
                         Case{true, false, L"Drag to move", false}, Case{true, true, L"", false}}) {
        RecordingDrawing hint;
        iface.bHintShown = c.bShown;
        iface.pSelected = c.bSelected ? pStairs : nullptr;
        iface.strHint = CString(c.pszText);
        DrawHoverHint(hint, iface, CPoint(300, 200));
        // The box stands 3 left of and 37 below the given point (300,200).
        EXPECT_EQ(hint.count("rect 297 237"), c.bDrawn ? 1 : 0) << c.bShown << c.bSelected;
        EXPECT_EQ(hint.texts.size(), c.bDrawn ? 1u : 0u);
    }
}

} // namespace

TEST_F(FloorDrawTest, GreyWinsOverDimmedAndTheExceptedRoomIsLeftOut)
{
    two.pHall->m_SetColour(0x30C090);
    two.pHall->m_Recalculate(&two.plan, &two.plan.m_Mapping);
    two.pHall->m_UpdateScreenRect(&two.plan.m_Mapping);
    CFloor_Edit* pGround = two.pGround->m_GetFloorEdit();
    const std::string grey = "brush " + std::to_string(0xC0C0C0) + " 0 255";

    // Both flags are on, so the one grey brush shows which of them wins; the hall has a colour of
    // its own, which cannot be mistaken for the grey.
    pGround->m_DrawRoomFills(drawing, nullptr, true, true);
    EXPECT_EQ(std::count(drawing.calls.begin(), drawing.calls.end(), grey), 1);
    drawing.calls.clear();
    // The hall is the ground floor's only room, so leaving it out must leave no calls at all.
    pGround->m_DrawRoomFills(drawing, two.pHall, true, true);
    EXPECT_TRUE(drawing.calls.empty());
}
