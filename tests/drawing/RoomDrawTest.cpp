/*
 * Checks how rooms, walls, handles, labels and items are drawn by reading back the primitives they
 * asked for. The fixture holds a plan with a floor, a mapping and a recording drawing; a test
 * builds a room, draws some part of it and compares entries, their number or their order. Plan
 * millimetres shrink tenfold on the way, so a corner at 4000,3000 is expected at 400,300. Expected
 * colours are decimal with red in the low byte: 192 and 255 are reds, 65280 is green. The recorded
 * lists are cleared wherever a later check must not see earlier calls.
 */
#include "FixedMeasurer.h"
#include "RecordingDrawing.h"

#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "editing/RoomItemEditor.h"
#include "editing/WallEditor.h"
#include "geometry/Curves.h"
#include "geometry/DrawTransform.h"
#include "model/ExtraWall.h"
#include "model/StubInterface.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Label boxes filled in a colour and alpha (" colour alpha").
int CountBoxes(const RecordingDrawing& drawing, const std::string& colourAndAlpha)
{
    // Looks at the end of the entry, where fillrect writes colour and alpha: "fillrect 10 20 50 32
    // 255 150" matches " 255 150". The leading space in the argument matters, because without it a
    // colour of 1255 would match too.
    return static_cast<int>(std::count_if(drawing.calls.begin(), drawing.calls.end(), [&](const std::string& c) {
        // The size test comes before the subtraction below, which would wrap around for an entry
        // shorter than the suffix.
        return c.rfind("fillrect", 0) == 0 && c.size() > colourAndAlpha.size()
               && c.compare(c.size() - colourAndAlpha.size(), colourAndAlpha.size(), colourAndAlpha) == 0;
    }));
}

// At a tenth of a pixel per millimetre.
class RoomDrawTest : public ::testing::Test {
protected:
    // Scale and screen are in place before a test builds its room, because Room passes the mapping
    // on at once. At 0.1 the 4000 mm rectangle is 400 pixels wide and fits on the 1024-pixel
    // screen.
    void SetUp() override
    {
        SetScreenRect(CRect(0, 0, 1024, 768));
        plan.m_Mapping.m_SetBaseScale(0.1);
    }

    // The screen rectangle is worked out here for the mapping as it stands. A test that moves the
    // mapping later has to call m_UpdateScreenRect again before it draws.
    CRoom* Room(const std::vector<CMPoint>& corners)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, corners);
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        pRoom->m_UpdateScreenRect(&plan.m_Mapping);
        return pRoom;
    }

    // A rectangle whose chain walls carry the editors of the editing build.
    CRoom* EditedRoom(const std::vector<CMPoint>& corners)
    {
        CRoom* pRoom = pFloor->m_CreateRoom();
        for (const CMPoint& pt : corners) {
            auto pWall = std::make_unique<CNormalWall>(pRoom, std::make_unique<Quorin::WallNormalEditor>(), nullptr);
            pWall->m_SetStart(pt);
            pRoom->m_AppendWall(std::move(pWall));
        }
        // Walls were given only their start points, so they are linked once the last one is in the
        // chain, and before m_Recalculate works on it.
        pRoom->m_LinkWalls();
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        return pRoom;
    }

    // Finds the first entry equal to the whole call, not a prefix. The result counts from the
    // start of the list even when the search begins at from, and is -1 when there is no match, so
    // callers assert on it before using it as an index.
    int Index(const std::string& call, size_t from = 0) const
    {
        const auto it = std::find(drawing.calls.begin() + static_cast<long>(from), drawing.calls.end(), call);
        return it == drawing.calls.end() ? -1 : static_cast<int>(it - drawing.calls.begin());
    }

    // The plan stays first: the initialisers of the floor, the interface and the drawing below all
    // use it, and members are built in the order declared.
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    testplan::StubInterface iface{&plan};
    RecordingDrawing drawing{&plan.m_Mapping};
    // Wall n starts at corner n, so wall 0 is the top, 1 the right, 2 the bottom and 3 the left
    // one. The tests pick walls by these numbers.
    const std::vector<CMPoint> kRect{CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)};
};

TEST_F(RoomDrawTest, FillAndDimmedColours)
{
    CRoom* pRoom = Room(kRect);
    struct Case {
        uint32_t colour, dimmed;
    };
    // Dimming takes two thirds of each channel and drops the fraction: 0xFF is 255 and becomes 170
    // or 0xAA, 0x80 is 128 and becomes 85 or 0x55. A channel of 1 falls to 0, where rounding would
    // have kept it at 1.
    for (const Case c : {Case{0x010101, 0x000000}, Case{0x030303, 0x020202}, Case{0xFFFFFF, 0xAAAAAA},
                         Case{0x808080, 0x555555}, Case{0x30C090, 0x208060}}) {
        pRoom->m_SetColour(c.colour);
        EXPECT_EQ(pRoom->m_GetFillColour(), c.colour);
        EXPECT_EQ(pRoom->m_GetDimmedFillColour(), c.dimmed) << std::hex << c.colour;
    }
    // The hollow flag overrides the colour set in the last round of the loop, and white is not
    // dimmed to 0xAAAAAA here.
    pRoom->m_SetHollowWalls(1);
    EXPECT_EQ(pRoom->m_GetFillColour(), 0xFFFFFFu);
    EXPECT_EQ(pRoom->m_GetDimmedFillColour(), 0xFFFFFFu);
}

TEST_F(RoomDrawTest, BuildingPartColours)
{
    CRoom* pRoom = Room(kRect);
    // Part, the shown part that colours it, its palette colour.
    struct Case {
        int part, shown;
        uint32_t colour;
    };
    // A part gets its palette colour when it is itself the shown part or when 4 is passed for all
    // parts. With 8, or with a different part shown, the room is white.
    for (const Case c : {Case{0, 0, 0xD5EDFD}, Case{1, 1, 0xFDEDD5}, Case{2, 2, 0x9BFBD5}, Case{5, 5, 0xFCC7E7},
                         Case{6, 6, 0xEDFDD5}}) {
        pRoom->m_SetBuildingPart(c.part);
        EXPECT_EQ(pRoom->m_GetKindFillColour(c.shown), c.colour) << "part " << c.part;
        EXPECT_EQ(pRoom->m_GetKindFillColour(4), c.colour) << "part " << c.part << " with all parts shown";
        EXPECT_EQ(pRoom->m_GetKindFillColour(8), 0xFFFFFFu) << "part " << c.part << " in the whole house";
        // Picks a shown part that differs from the room's own: 1 for part 0, and 0 for the others.
        EXPECT_EQ(pRoom->m_GetKindFillColour(c.part == 0 ? 1 : 0), 0xFFFFFFu) << "part " << c.part;
    }
    // Numbers without a palette colour fall back to mid grey instead of white. For part 4 both
    // checks pass the same argument.
    for (const int part : {3, 4, 7, 9}) {
        pRoom->m_SetBuildingPart(part);
        EXPECT_EQ(pRoom->m_GetKindFillColour(4), 0x808080u) << "part " << part;
        EXPECT_EQ(pRoom->m_GetKindFillColour(part), 0x808080u) << "part " << part;
    }
}

TEST_F(RoomDrawTest, FillFollowsTheOutlineInItsColour)
{
    CRoom* pRoom = Room(kRect);
    pRoom->m_SetColour(0x30C090);
    pRoom->m_DrawFill(drawing, false, false);
    // 3195024 is 0x30C090, followed by style 0 and full alpha. The four corners are the
    // rectangle's, divided by ten, in a single filled polygon.
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{"pen 0 1 0", "brush 3195024 0 255",
                                                        "polyD 0,0 400,0 400,300 0,300 fill"}));

    drawing.calls.clear();
    pRoom->m_SetHollowWalls(1);
    // The last argument asks for the dimmed fill, the one before it for grey. Both calls land in
    // one list, and the two different brush colours tell them apart.
    pRoom->m_DrawFill(drawing, false, true);
    pRoom->m_DrawFill(drawing, true, false);
    EXPECT_EQ(drawing.count("brush 16777215 0 255"), 1) << "a hollow room dims to white";
    EXPECT_EQ(drawing.count("brush 12632256 0 255"), 1) << "grey is 0xC0C0C0 for every room";

    drawing.calls.clear();
    // An offset of 5000 pixels moves the 400-pixel room past the 1024-pixel screen. Its screen
    // rectangle is refreshed afterwards, and the fill is then skipped before even a pen is
    // selected.
    plan.m_Mapping.m_SetOffset(CPoint(5000, 0));
    pRoom->m_UpdateScreenRect(&plan.m_Mapping);
    pRoom->m_DrawFill(drawing, false, false);
    EXPECT_TRUE(drawing.calls.empty()) << "off the screen";
}

TEST_F(RoomDrawTest, CurvedWallsFillAlongTheirCurve)
{
    CRoom* pRoom = Room(kRect);
    testplan::ChainWall(pRoom, 1)->m_MakeCurved(100, 200);
    pRoom->m_DrawFill(drawing, false, false);
    ASSERT_EQ(drawing.count("polyD"), 1);
    const std::string& fill = drawing.calls.back();
    // A point is written as "x,y", so counting commas counts points: 18 here, against 4 for the
    // straight rectangle.
    EXPECT_EQ(std::count(fill.begin(), fill.end(), ','), 3 + 15) << fill;
}

TEST_F(RoomDrawTest, MisalignedWallIsDrawnAgainInRedAndTheNextKeepsItsColours)
{
    // The top wall ends 3 mm lower than it starts. That is 0.3 of a pixel at this scale, too
    // little to notice without the red.
    CRoom* pRoom = Room({CMPoint(0, 0), CMPoint(5000, 3), CMPoint(5000, 3000), CMPoint(0, 3000)});
    pRoom->m_DrawWalls(drawing, 0x000000, 0x000000);
    // The space in "poly " leaves out the polyD entries, so wall bands alone are counted.
    EXPECT_EQ(drawing.count("poly "), 5) << "four walls, the first twice";
    // The red pass is a fixed run of entries: pen, brush, band, and then the normal pen and brush
    // again. Without the last two, the remaining walls would come out red.
    const int nRed = Index("pen 192 1 0");
    ASSERT_GE(nRed, 0);
    EXPECT_EQ(drawing.calls[nRed + 1], "brush 192 0 255");
    EXPECT_EQ(drawing.calls[nRed + 2].rfind("poly ", 0), 0u);
    EXPECT_EQ(drawing.calls[nRed + 3], "pen 0 1 0") << "the following walls are not drawn in red";
    EXPECT_EQ(drawing.calls[nRed + 4], "brush 0 0 255");
}

TEST_F(RoomDrawTest, StraightJointIsWipedAndThePenComesBack)
{
    // The corner at 2000,0 lies on the straight line between its neighbours, so walls 0 and 1 run
    // on in the same direction and meet without a bend.
    CRoom* pRoom = Room({CMPoint(0, 0), CMPoint(2000, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    pRoom->m_DrawWalls(drawing, 0x000000, 0x000000);
    const int nWhite = Index("pen 16777215 2 0");
    ASSERT_GE(nWhite, 0);
    EXPECT_EQ(drawing.count("pen 16777215 2 0"), 1) << "only the joint of the two top walls";
    // Only the starting x is compared, 2000 mm being 200 pixels; the rest of the line depends on
    // the wall's thickness.
    EXPECT_EQ(drawing.calls[nWhite + 1].rfind("line 200,", 0), 0u) << "across the thickness at x = 2000";
    EXPECT_EQ(drawing.calls[nWhite + 2], "pen 0 1 0");
}

TEST_F(RoomDrawTest, WallWithADragRangeIsLeftToItsTracker)
{
    CRoom* pRoom = EditedRoom(kRect);
    // The drag range lives in the wall's editor and not in the wall, which is why this test needs
    // a room from EditedRoom.
    auto* pEditor = dynamic_cast<Quorin::WallNormalEditor*>(pRoom->m_GetWall(0)->m_GetExtender());
    ASSERT_NE(pEditor, nullptr);
    pEditor->m_SetDragRange(1000, 3000);
    // Three bands instead of four: m_DrawWalls passes over wall 0 while its range is set.
    // m_DrawAllWalls below draws it regardless of the range.
    pRoom->m_DrawWalls(drawing, 0x000000, 0x000000);
    EXPECT_EQ(drawing.count("poly "), 3);
    drawing.calls.clear();
    pRoom->m_DrawAllWalls(drawing, 0x000000, 0x000000);
    EXPECT_EQ(drawing.count("poly "), 4);
    pEditor->m_ClearDragRange();
    EXPECT_FALSE(pEditor->m_HasDragRange());
}

TEST_F(RoomDrawTest, HollowWallsTakeAHollowBrush)
{
    CRoom* pRoom = Room(kRect);
    // Two ways lead to the same brush of style 1: the colour value 0x10000 in an ordinary room,
    // and the room's own hollow flag, which wins over a normal colour such as 0x123456.
    pRoom->m_DrawWalls(drawing, 0x10000, 0x000000);
    EXPECT_EQ(drawing.calls.front(), "brush 16777215 1 255");
    drawing.calls.clear();
    pRoom->m_SetHollowWalls(1);
    pRoom->m_DrawWalls(drawing, 0x123456, 0x000000);
    EXPECT_EQ(drawing.calls.front(), "brush 16777215 1 255");
}

TEST_F(RoomDrawTest, CornerDotSizes)
{
    struct Case {
        int size, half;
    };
    // The dot reaches half to each side of its centre, so size 24 around 50,50 gives the ellipse
    // 40 40 60 60. Size 0 still gets a half of 3, the same as size 9, so a dot stays visible
    // however small the size.
    for (const Case c : {Case{24, 10}, Case{10, 4}, Case{9, 3}, Case{0, 3}}) {
        drawing.calls.clear();
        DrawCornerDot(drawing, CPoint(50, 50), 0xC0C0C0, c.size);
        std::ostringstream expected;
        expected << "ellipse " << 50 - c.half << " " << 50 - c.half << " " << 50 + c.half << " " << 50 + c.half
                 << " 1";
        EXPECT_EQ(drawing.calls.back(), expected.str()) << "size " << c.size;
    }
    drawing.calls.clear();
    Room(kRect)->m_DrawCornerDots(&iface, drawing);
    EXPECT_EQ(drawing.count("ellipse"), 4);
    EXPECT_EQ(drawing.count("brush 12632256 0 255"), 4);
}

TEST_F(RoomDrawTest, CurveHandlesShowTheMiddleOneOnlyWhileBothMatch)
{
    CRoom* pRoom = Room(kRect);
    CNormalWall* pWall = testplan::ChainWall(pRoom, 1);
    // The right wall runs down from 4000,0, which is why its start handle leaves from 400,0 on the
    // screen.
    pWall->m_MakeCurved(100, 200);
    pWall->m_DrawCurveHandles(&plan.m_Mapping, drawing);
    EXPECT_EQ(drawing.count("ellipse"), 3);
    // A handle is drawn as pen, line and brush before its dot, and the start handle comes first,
    // so the opening three entries belong to it.
    EXPECT_EQ(std::vector<std::string>(drawing.calls.begin(), drawing.calls.begin() + 3),
              (std::vector<std::string>{"pen 65280 1 0", "line 400,0 617,0", "brush 65280 0 255"}))
        << "the start handle, never moved, green along the natural vector: the top wall's line";

    // Both handles stretched alike, then the end handle 10 mm shorter.
    const double dLength = pWall->m_CalcCurveHandles().second.m_GetLength();
    pWall->m_SetStartHandle(CHandleTransform(0.0, 1.5));
    pWall->m_SetEndHandle(CHandleTransform(0.0, 1.5));
    drawing.calls.clear();
    pWall->m_DrawCurveHandles(&plan.m_Mapping, drawing);
    EXPECT_EQ(drawing.count("ellipse"), 3);
    pWall->m_SetEndHandle(CHandleTransform(0.0, 1.5 - 10.0 / dLength));
    const auto handles = pWall->m_GetHandleVectors();
    // Confirms that the difference really is 10 mm after the handles were computed; otherwise the
    // count below would prove nothing about the limit.
    ASSERT_EQ(handles.first.m_GetLength() - handles.second.m_GetLength(), 10);
    drawing.calls.clear();
    pWall->m_DrawCurveHandles(&plan.m_Mapping, drawing);
    EXPECT_EQ(drawing.count("ellipse"), 2);

    // The first number turns the handle and the second stretches it. With the start turned the
    // handles no longer match, so the middle dot stays away.
    pWall->m_SetStartHandle(CHandleTransform(0.2, 1.0));
    drawing.calls.clear();
    pWall->m_DrawCurveHandles(&plan.m_Mapping, drawing);
    EXPECT_EQ(drawing.count("ellipse"), 2);
    EXPECT_EQ(drawing.calls.front(), "pen 255 1 0") << "the turned handle in red";
}

TEST_F(RoomDrawTest, CurveEditDimsTheOtherRoomsAndDrawsTheEditedWallAndItsHandlesLast)
{
    // At 410 to 710 pixels this room is still on the screen, so its walls and fill are drawn and
    // can be compared with the edited room's.
    CRoom* pOther = Room({CMPoint(4100, 0), CMPoint(7100, 0), CMPoint(7100, 3000), CMPoint(4100, 3000)});
    pOther->m_SetColour(0x30C090);
    CRoom* pRoom = Room(kRect);
    pRoom->m_SetColour(0xFFFFFF);
    CNormalWall* pWall = testplan::ChainWall(pRoom, 1);
    pWall->m_MakeCurved(100, 200);
    pRoom->m_DrawForCurveEdit(&plan.m_Mapping, &iface, drawing, pWall, false);

    // The two room colours keep the steps apart: 8421504 is 0x808080, 2130016 is 0x208060 or two
    // thirds of 0x30C090, 11184810 is 0xAAAAAA or dimmed white, and 4194304 is 0x400000. Index
    // gives the first occurrence, so the comparisons below are about when each brush is first
    // selected.
    const int nOtherWalls = Index("brush 8421504 0 255");
    const int nOtherFill = Index("brush 2130016 0 255");
    const int nDimmed = Index("brush 11184810 0 255");
    const int nUndimmed = Index("brush 16777215 0 255");
    const int nEdited = Index("brush 4194304 0 255");
    ASSERT_TRUE(nOtherWalls >= 0 && nOtherFill >= 0 && nDimmed >= 0 && nUndimmed >= 0 && nEdited >= 0);
    EXPECT_LT(nOtherWalls, nOtherFill) << "the other room's walls in grey, then its fill dimmed";
    EXPECT_LT(nDimmed, nUndimmed) << "this room dimmed with the others, then filled again undimmed";
    EXPECT_LT(nUndimmed, nEdited);
    EXPECT_EQ(drawing.calls[nEdited + 1], "pen 0 1 0");
    // A curved wall goes out as polyD, unlike the integer "poly " bands of straight walls.
    EXPECT_EQ(drawing.calls[nEdited + 2].rfind("polyD", 0), 0u) << "the edited wall along its curve";
    EXPECT_EQ(drawing.count("ellipse"), 3) << "both end handles and the middle one";
    EXPECT_EQ(drawing.calls.back().rfind("ellipse", 0), 0u) << "the handles on top";
}

TEST_F(RoomDrawTest, AngleLabelsOfSlantedWalls)
{
    // Wall 0 rises 1000 over 3000, an angle of 18.4 degrees; its second label is the rest of the
    // right angle, 71.6. Wall 2 runs straight up along x = 0.
    CRoom* pRoom = Room({CMPoint(0, 0), CMPoint(3000, 1000), CMPoint(0, 2000)});
    pRoom->m_GetWall(0)->m_DrawAngleLabels(drawing);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"18.4°", "71.6°"}));
    EXPECT_EQ(drawing.calls.front(), "font 10 0 0 0 1") << "italic, 10 pixels";

    drawing.texts.clear();
    pRoom->m_GetWall(2)->m_DrawAngleLabels(drawing);
    // Wall 1 is slanted and would have labels; they are missing because the room passed in is null
    // and not the wall's own.
    pRoom->m_GetWall(1)->m_DrawSelectionMarks(drawing, nullptr, 0);
    EXPECT_TRUE(drawing.texts.empty()) << "an upright wall, and a wall of another room";

    CRoom* pDiagonal = Room({CMPoint(0, 0), CMPoint(1000, 1000), CMPoint(0, 2000)});
    // Here the wall's own room is passed, so the selection marks include the angles, two equal
    // halves of 90 degrees.
    pDiagonal->m_GetWall(0)->m_DrawSelectionMarks(drawing, pDiagonal, 0);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"45.0°", "45.0°"}));
}

TEST_F(RoomDrawTest, LengthLabelsShowTheEffectiveLengthInThePlansUnit)
{
    FixedMeasurer measurer;
    CRoom* pRoom = Room(kRect);
    // Label places have to be worked out before drawing, and the same step decides which walls
    // carry a label.
    pRoom->m_CalcSizeLabelRects(&plan.m_Mapping, 100, 200);
    // Of two walls facing each other only one is labelled: the top and the left wall.
    ASSERT_EQ(pRoom->m_GetWallIndexList(), (std::vector<int32_t>{0, 3}));
    // The left wall is 3000 mm long as drawn, so a label of 3.25m can only come from the typed
    // value.
    testplan::ChainWall(pRoom, 3)->m_SetEnteredLengthValue(3250);
    pRoom->m_DrawWallLengthLabels(drawing, &iface, &plan.m_Mapping, &measurer);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"4.00m", "3.25m"})) << "a typed length before the drawn one";
    EXPECT_EQ(CountBoxes(drawing, " 11358505 100"), 2) << "kind 8 boxes";

    plan.m_SetMetresOrFeet(15);
    // Unit 15 writes feet and inches: 4000 mm is 157.48 inches, or 13 feet and 1.48 inches, and
    // the fraction is dropped.
    drawing.texts.clear();
    pRoom->m_GetWall(0)->m_DrawLengthLabel(drawing, &iface, &plan.m_Mapping, &measurer);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"13'1\""}));
}

TEST_F(RoomDrawTest, OtherRoomsShowOnlyTheirOutOfScaleWalls)
{
    FixedMeasurer measurer;
    CRoom* pRoom = Room(kRect);
    CNormalWall* pWall = testplan::ChainWall(pRoom, 3);
    pWall->m_SetOutOfScale(1);
    // Emptied so that the check further down can tell that m_DrawOtherRoomLabels lays the label
    // out itself; unlike the test above, nothing calls m_CalcSizeLabelRects first.
    pWall->m_SetSizeLabelRect(CMRect());
    pRoom->m_DrawOtherRoomLabels(drawing, &iface, &plan.m_Mapping, &measurer, false, 100, 200);
    EXPECT_EQ(drawing.count("fillrect"), 1);
    EXPECT_EQ(CountBoxes(drawing, " 255 150"), 1) << "kind 10";
    EXPECT_FALSE(pWall->m_GetSizeLabelRect().m_IsRectNull()) << "laid out before it is drawn";

    drawing.calls.clear();
    // With the room moved off the screen even its out-of-scale wall is left out.
    plan.m_Mapping.m_SetOffset(CPoint(5000, 0));
    pRoom->m_UpdateScreenRect(&plan.m_Mapping);
    pRoom->m_DrawOtherRoomLabels(drawing, &iface, &plan.m_Mapping, &measurer, false, 100, 200);
    EXPECT_TRUE(drawing.calls.empty());
}

TEST_F(RoomDrawTest, ExtraWallsDrawTheirDisplayListUnlessHidden)
{
    CRoom* pRoom = Room(kRect);
    auto pExtra = std::make_unique<CExtraWall>(pRoom, nullptr, nullptr);
    pExtra->m_SetStart(CMPoint(1000, 1000));
    pExtra->m_SetEnd(CMPoint(3000, 1000));
    // Start and end are both set by hand, so the direction is brought into line with them before
    // the wall joins the room.
    pExtra->m_UpdateDirectionFromEnd();
    CExtraWall* pWall = pRoom->m_AppendExtraWall(std::move(pExtra));

    // Drawing also builds the display list, which is why the list is inspected only after this
    // call.
    pRoom->m_DrawExtraWalls(drawing, 0x0000FF, false, 8);
    ASSERT_NE(pWall->m_GetDisplayList(), nullptr);
    // The band on the thickness side, in the foreground code.
    EXPECT_EQ(Text::m_ToUtf8(pWall->m_GetDisplayList()->m_Dump()),
              "[pen:{c:65793,s:0,w:0},fill:{c:65793,s:1},startpoly:{poly:'1000,1000 3000,1000 3000,900 1000,900 "
              "1000,900'},line:{s:1000,1000,e:3000,1000},line:{s:3000,1000,e:3000,900},line:{s:3000,900,e:1000,900},"
              "line:{s:1000,900,e:1000,900},endpoly]");
    EXPECT_EQ(drawing.calls.front(), "pen 255 0 0") << "the foreground code in the colour asked for";
    // The prefix stops after four points, so it matches whatever follows them, filled or not.
    EXPECT_EQ(drawing.count("polyD 100,100 300,100 300,90 100,90"), 3) << "filled, then outlined";

    drawing.calls.clear();
    pWall->m_SetHidden(1);
    // Both overloads, the one taking a colour and the one taking the interface, respect the hidden
    // flag. The prefix "poly" covers integer and floating-point polygons.
    pRoom->m_DrawExtraWalls(drawing, 0x0000FF, false, 8);
    pRoom->m_DrawExtraWalls(drawing, &iface);
    EXPECT_EQ(drawing.count("poly"), 0);

    drawing.calls.clear();
    // The extra wall is still hidden at this point, yet its line appears: four chain walls and one
    // extra wall make five.
    pRoom->m_DrawWallLines(drawing);
    EXPECT_EQ(drawing.calls.back(), "line 100,100 300,100") << "extra walls after the chain walls";
    EXPECT_EQ(drawing.count("line"), 5);

    // In outline: a hollow room's brush is hollow white, its walls lines.
    drawing.calls.clear();
    pWall->m_SetHidden(0);
    pRoom->m_SetHollowWalls(1);
    pRoom->m_DrawOutline(drawing, &iface, 0x808080, 0x808080);
    EXPECT_EQ(drawing.count("polyD 100,100 300,100 300,90 100,90"), 3) << "the extra wall first";
    EXPECT_EQ(drawing.count("brush 16777215 1 255"), 1);
    EXPECT_EQ(drawing.count("line"), 5);
    EXPECT_EQ(drawing.count("poly "), 0) << "no wall bands";
}

// An item that records how its editor was asked to draw it.
class ItemLog : public Quorin::RoomItemEditor {
public:
    // The log belongs to the test and is only pointed to, so it has to outlive the item that uses
    // this editor.
    explicit ItemLog(std::vector<std::string>* pLog, bool bWorktop)
        : m_pLog(pLog)
        , m_bWorktop(bWorktop)
    {
    }
    bool m_DrawItem(CRoomItem& item, CZORDrawing&, Quorin::IPlanInterface*, bool, bool bHighlight,
                    int nFillMode) override
    {
        // Nothing is drawn; the call itself is the result. The ID is cut to its last three digits
        // here and in the expected text alike.
        m_pLog->push_back("item " + std::to_string(item.m_GetID() % 1000) + " mode " + std::to_string(nFillMode)
                          + (bHighlight ? " highlighted" : ""));
        return true;
    }
    bool m_DrawWorktop(CRoomItem&, CZORDrawing&, bool& bVisible) override
    {
        // The flag serves both as the visibility and as the answer to whether a worktop was drawn.
        bVisible = m_bWorktop;
        return m_bWorktop;
    }

private:
    std::vector<std::string>* m_pLog;
    bool m_bWorktop;
};

class SquareItem : public CRoomItem {
public:
    SquareItem(CRoom* pRoom, Quorin::RoomItemEditor* pEditor)
        : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
    ~SquareItem() override = default;
    // A fixed square that ignores the item's size and the mapping; on the screen it covers 100,100
    // to 200,200.
    void m_GetHitPolygon(CMPolygon& poly, CZORMapping*) override
    {
        for (const CMPoint& pt : {CMPoint(1000, 1000), CMPoint(2000, 1000), CMPoint(2000, 2000), CMPoint(1000, 2000)})
            poly.m_AddPoint(pt);
    }
};

TEST_F(RoomDrawTest, ItemsThroughTheirEditorsWorktopsMerged)
{
    std::vector<std::string> log;
    CRoom* pRoom = Room(kRect);
    // Three items, three fates: the first is drawn by its editor, the second is being dragged and
    // is skipped, and the third is handled as a worktop, so it leaves no line in the log.
    CRoomItem* pFirst = pRoom->m_AppendItem(std::make_unique<SquareItem>(pRoom, new ItemLog(&log, false)));
    CRoomItem* pDragged = pRoom->m_AppendItem(std::make_unique<SquareItem>(pRoom, new ItemLog(&log, false)));
    pRoom->m_AppendItem(std::make_unique<SquareItem>(pRoom, new ItemLog(&log, true)));
    iface.pTracked = pDragged;

    pRoom->m_DrawItems(&iface, drawing, false, true);
    const std::string first = "item " + std::to_string(pFirst->m_GetID() % 1000);
    EXPECT_EQ(log, (std::vector<std::string>{first + " mode 2 highlighted"})) << "dimmed; the dragged item left out";
    // The worktop's outline unfilled, then its inside one pixel in, filled
    // white without an outline.
    EXPECT_EQ(drawing.count("poly 100,100 200,100 200,200 100,200"), 1);
    // Pen style 3 stands for no outline. The brush is the entry just before it and the polygon the
    // entry just after, so the checks go by position.
    const int nPlain = Index("pen 0 1 3");
    ASSERT_GE(nPlain, 0);
    EXPECT_EQ(drawing.calls[static_cast<size_t>(nPlain) - 1], "brush 12632256 0 255") << "grey while dimmed";
    const std::string& inside = drawing.calls[static_cast<size_t>(nPlain) + 1];
    EXPECT_EQ(inside.rfind("poly ", 0), 0u);
    EXPECT_EQ(inside.substr(inside.size() - 5), " fill");

    log.clear();
    // With the third argument true the fill mode changes from 2 to 1, while the highlight stays
    // and the dragged item is still left out.
    pRoom->m_DrawItems(&iface, drawing, true, true);
    EXPECT_EQ(log, (std::vector<std::string>{first + " mode 1 highlighted"}));
}

TEST_F(RoomDrawTest, BaseEditorDrawsTheDisplayListAndItsGhostPartsOnlyHighlighted)
{
    CRoom* pRoom = Room(kRect);
    auto* pEditor = new Quorin::RoomItemEditor();
    CRoomItem* pItem = pRoom->m_AppendItem(std::make_unique<SquareItem>(pRoom, pEditor));
    auto* pList = new CMetaDraw();
    const CDrawTransform identity;
    pList->m_SetPen(0, 0x000000, 0);
    pList->m_AddRect(identity, CMRect(1000, 1000, 2000, 2000));
    // This pen colour is a marker rather than a shade: it makes the smaller rectangle that follows
    // a ghost part.
    pList->m_SetPen(0, kColourLightGreyMarker, 0);
    pList->m_AddRect(identity, CMRect(1200, 1200, 1800, 1800));
    pItem->m_SetMetaDraw(pList);
    pItem->m_SetCachedRect(CMRect(1000, 1000, 2000, 2000));

    pEditor->m_DrawItem(*pItem, drawing, &iface, false, false, 0);
    const int nPlain = drawing.count("poly");
    EXPECT_EQ(nPlain, 1);
    // The list was not cleared, so the first count is subtracted. Highlighted, both rectangles
    // appear, where the plain drawing gave only the outer one.
    pEditor->m_DrawItem(*pItem, drawing, &iface, false, true, 0);
    EXPECT_EQ(drawing.count("poly") - nPlain, 2);
}

} // namespace
