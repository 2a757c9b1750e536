// Straight and turning stairs: the layout along the walking path, the treads
// of a flight, the drawing on the stairs' own floor and on the other floor,
// the record with its stairwell text, the editors' operations and the
// default stairwell measured on the other floor.

#include "StairsTestPlan.h"

#include "drawing/MetaDraw.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ios>

namespace {

using stairstest::CountItems;

constexpr int32_t kUnsetWidth = CRoomItemStairsNormal::kDefaultWidth;

FlightInput Flight(int32_t nRun, int32_t nBreak, bool bUpStart)
{
    FlightInput in;
    in.m_nRun = nRun;
    in.m_nWidth = kUnsetWidth;
    in.m_nBreak = nBreak;
    in.m_bUpStart = bUpStart;
    return in;
}

StairsLayout Layout(const std::vector<CMVector>& path, bool bLanding, bool bOtherFloor = false, bool bSplit = false)
{
    StairsLayoutInput in;
    in.m_nWidth = kUnsetWidth;
    in.m_bHasLanding = bLanding;
    in.m_bOtherFloor = bOtherFloor;
    in.m_bSplit = bSplit;
    return ComputeStairsLayout(in, path);
}

// Stairs of a ground floor that reach a first floor above; the ground
// floor is shown.
struct TwoFloors : ::testing::Test, stairstest::TwoFloorPlan {
    CRoomItemStairsNormal* pStairs = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);

    void SetUp() override
    {
        ASSERT_NE(pStairs, nullptr);
        pStairs->m_SetPos(CMPoint(1000, 1000));
        pStairs->m_SetSegment(0, CMVector(3000, 0));
        pStairs->m_SetWidth(3000);
        plan.m_SetCurrentFloor(pGround);
    }

    // A quarter turn to the left with its landing: 3000 up the first
    // flight, 2000 across.
    void m_MakeQuarterTurn()
    {
        pStairs->m_SetSegment(1, CMVector(0, 2000));
        pStairs->m_SetDepth(2000);
    }

    // Drawn afresh, as the editors do after each change.
    CMetaDraw* m_Draw()
    {
        pStairs->m_InvalidateDrawing();
        return pStairs->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    }
};

} // namespace

TEST(StairsTreads, FlightsAreCutIntoTreadsOfAtLeast200)
{
    struct Case {
        int32_t nRun;
        size_t nTreads;
        int32_t nTread;
    };
    const Case cases[] = {{3000, 15, 200}, {199, 1, 199}, {3400, 15, 226}, {-220, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        const TreadLayout layout = LayoutTreads(Flight(c.nRun, -1, false));
        EXPECT_EQ(layout.m_Treads.size(), c.nTreads) << c.nRun;
        if (!layout.m_Treads.empty()) {
            EXPECT_EQ(layout.m_Treads[0], CMRect(0, 0, c.nTread, kUnsetWidth)) << c.nRun;
            // The remainder of a run past 15 treads is not drawn.
            EXPECT_LE(layout.m_Treads.back().right, c.nRun) << c.nRun;
        }
    }
}

TEST(StairsTreads, BreakOfAStraightFlightAndItsBottomStep)
{
    // 3000 up from the bottom, broken at its middle.
    TreadLayout layout = LayoutTreads(Flight(3000, 1500, true));
    ASSERT_EQ(layout.m_BreakTreads.size(), 3u);
    EXPECT_EQ(layout.m_BreakTreads[0], CMRect(1200, 0, 1400, 860));
    EXPECT_EQ(layout.m_BreakTreads[2], CMRect(1600, 0, 1800, 860));
    EXPECT_EQ(layout.m_TreadsBefore.size(), 6u);
    EXPECT_EQ(layout.m_TreadsAfter.size(), 6u);
    EXPECT_EQ(layout.m_rcBreakBox, CMRect(1200, 0, 1800, 860));
    // The standard bottom step sticks out on the inner side only.
    EXPECT_EQ(layout.m_Treads[0], CMRect(0, 0, 200, 926));
    // The rail runs from the newel at the second tread to the break.
    EXPECT_EQ(layout.m_rcNewel, CMRect(167, 827, 233, 893));
    EXPECT_EQ(layout.m_rcHandrail, CMRect(233, 835, 1200, 885));
    EXPECT_EQ(layout.m_BreakOutline[0], CMPoint(1200, 860));
    EXPECT_EQ(layout.m_BreakOutline[1], CMPoint(1200, 0));
    EXPECT_EQ(layout.m_BreakOutline[2], CMPoint(1800, 0));
    EXPECT_EQ(layout.m_BreakOutline[7], CMPoint(1400, 0));
    EXPECT_EQ(layout.m_BreakOutline[8], CMPoint(1400, 573));

    FlightInput both = Flight(3000, -1, true);
    both.m_nFirstStep = CRoomItemStairsNormal::kStepBothSides;
    EXPECT_EQ(LayoutTreads(both).m_Treads[0], CMRect(0, -66, 200, 926));
    both.m_nFirstStep = CRoomItemStairsNormal::kStepNone;
    EXPECT_EQ(LayoutTreads(both).m_Treads[0], CMRect(0, 0, 200, 860));

    // Near the bottom the break keeps off the first step; three treads
    // are too few to break when the flight starts at the bottom.
    EXPECT_EQ(LayoutTreads(Flight(3000, 100, true)).m_BreakTreads[0].left, 200);
    EXPECT_TRUE(LayoutTreads(Flight(600, 300, true)).m_BreakTreads.empty());
    EXPECT_EQ(LayoutTreads(Flight(600, 300, false)).m_BreakTreads.size(), 3u);
}

TEST(StairsTreads, BreakOutlineOfAFlightNearTheIntLimit)
{
    // 15 treads of 143165576; a break just short of the top puts the break
    // treads at 12 to 14, and the outline's middle between 12 x 143165576
    // and 15 x 143165576 lies beyond what a 32-bit sum holds.
    const TreadLayout layout = LayoutTreads(Flight(INT32_MAX, INT32_MAX - 1, false));
    ASSERT_EQ(layout.m_BreakTreads.size(), 3u);
    EXPECT_EQ(layout.m_BreakTreads[0].left, 1717986912);
    EXPECT_EQ(layout.m_BreakTreads[2].right, 2147483640);
    // Middle 1932735276, 430; the notch a quarter tread and a twelfth of
    // the width either side.
    EXPECT_EQ(layout.m_BreakOutline[3], CMPoint(1968526670, 359));
    EXPECT_EQ(layout.m_BreakOutline[4], CMPoint(1896943882, 359));
}

TEST(StairsLayoutTest, BreaksAndRunsOfTheThreeShapes)
{
    // A single flight breaks at its middle on both floors.
    const StairsLayout single = Layout({CMVector(3000, 0)}, false);
    EXPECT_EQ(single.m_nSegmentCount, 1);
    EXPECT_EQ(single.m_nFirstRun, 3000);
    EXPECT_EQ(single.m_nBreak, 1500);
    EXPECT_FALSE(single.m_bHasMiddleFlight);

    // A second segment of exactly 10 stands for no second flight.
    EXPECT_EQ(Layout({CMVector(3000, 0), CMVector(0, 10)}, false).m_nSegmentCount, 1);
    EXPECT_EQ(Layout({CMVector(3000, 0), CMVector(0, 11)}, false).m_nSegmentCount, 2);

    // A quarter turn with its landing: on its own floor the break falls
    // half a width past the landing, on the other floor in the first run.
    const StairsLayout quarter = Layout({CMVector(3000, 0), CMVector(0, 2000)}, true);
    EXPECT_EQ(quarter.m_nFirstRun, 2140);
    EXPECT_EQ(quarter.m_nMiddleRun, 1140);
    EXPECT_TRUE(quarter.m_bHasMiddleFlight);
    EXPECT_FALSE(quarter.m_bHasUpperFlight);
    EXPECT_NEAR(quarter.m_dTurnAngle, kGeomHalfPi, 1e-9);
    EXPECT_EQ(quarter.m_nBreak, 2570);
    EXPECT_EQ(Layout({CMVector(3000, 0), CMVector(0, 2000)}, true, true).m_nBreak, 1070);
    // Split, the break falls in the middle of the branches.
    EXPECT_EQ(Layout({CMVector(3000, 0), CMVector(0, 2000)}, true, false, true).m_nBreak, 2140 + 860 + 1140 / 2);
    // Turning right the second segment lies three quarters round.
    EXPECT_NEAR(Layout({CMVector(3000, 0), CMVector(0, -2000)}, true).m_dTurnAngle, kGeomThreeHalfPi, 1e-9);

    // A U-shaped stair breaks on its upper landing's far side.
    const StairsLayout u = Layout({CMVector(3000, 0), CMVector(0, 2500), CMVector(-1260, 0)}, true);
    EXPECT_EQ(u.m_nUpperRun, 400);
    EXPECT_EQ(u.m_nMiddleRun, 780);
    EXPECT_EQ(u.m_nBreak, 2140 + 860 + 430 + 780);
    // Too narrow for its middle flight: the run is negative and has no treads.
    const StairsLayout narrow = Layout({CMVector(3000, 0), CMVector(0, 1500), CMVector(-1260, 0)}, true);
    EXPECT_EQ(narrow.m_nMiddleRun, -220);
    FlightInput middle = Flight(narrow.m_nMiddleRun, -1, false);
    EXPECT_TRUE(LayoutTreads(middle).m_Treads.empty());

    // The first flight is never shorter than 400, the second than 200.
    const StairsLayout tiny = Layout({CMVector(100, 0)}, false);
    EXPECT_EQ(tiny.m_nFirstLength, 400);
    EXPECT_EQ(tiny.m_nSecondLength, 200);
}

TEST_F(TwoFloors, ShortFlightDrawsItsTreadsRailAndTopEdge)
{
    pStairs->m_SetSegment(0, CMVector(600, 0));
    pStairs->m_SetWidth(600);
    CMetaDraw* pList = m_Draw();
    ASSERT_NE(pList, nullptr);
    // Three treads of 200 (too few to break, the first protruding), the
    // rail from the newel to 25 short of the top, then the builder's box
    // for an item less than 200 deep; the top edge runs across the end of
    // the flight.
    EXPECT_EQ(pList->m_Dump(),
              L"[pen:{c:131072,s:0,w:0},fill:{c:16777215,s:0},pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
              L"rect:{0,0 200,0 200,926 0,926},rect:{200,0 400,0 400,860 200,860},"
              L"rect:{400,0 600,0 600,860 400,860},rect:{233,835 575,835 575,885 233,885},"
              L"rect:{167,827 233,827 233,893 167,893},pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
              L"hitpoly:{p:'-300,0 300,0 300,200 -300,200'}]");
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_ptStart, CMPoint(1600, 1000));
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_GetEndPoint(), CMPoint(1600, 1860));
    EXPECT_EQ(pStairs->m_GetLowerFlightLine().m_GetEndPoint(), CMPoint(600, 0));
    // Start, end, move and width handles.
    EXPECT_EQ(pStairs->m_GetHandleCount(), 4);
    EXPECT_EQ(pStairs->m_GetHandle(0).m_ptOffset, CMPoint(0, 430));
    EXPECT_EQ(pStairs->m_GetHandle(2).m_nId, 6);
}

TEST_F(TwoFloors, ArrowOnlyWithTheFlagAndOnlyOnTheOwnFloor)
{
    const auto arrows = [&](int32_t nProperties) {
        pStairs->m_SetProperties(nProperties);
        const int nOwn = CountItems(m_Draw()->m_Dump(), L"fill:{c:0,s:1}");
        pStairs->m_BuildOtherFloorDrawing(plan.m_GetMapping());
        return std::make_pair(nOwn, CountItems(pStairs->m_GetOtherFloorDrawing()->m_Dump(), L"fill:{c:0,s:1}"));
    };
    EXPECT_EQ(arrows(1), std::make_pair(1, 0));
    EXPECT_EQ(arrows(0), std::make_pair(0, 0));
    EXPECT_EQ(arrows(3), std::make_pair(0, 0));
}

TEST_F(TwoFloors, QuarterTurnDrawsItsLandingAsWinders)
{
    m_MakeQuarterTurn();
    const CString strDump = m_Draw()->m_Dump();
    // The break falls in the landing: the lower flight's 10 treads with
    // its rail and newel, the landing's outline and newel, its first
    // winder and the rest broken off in one shape, and the middle flight's
    // 5 treads beyond the break.
    EXPECT_EQ(CountItems(strDump, L"rect:"), 10 + 2 + 2 + 5);
    EXPECT_EQ(CountItems(strDump, L"startpoly"), 2);
    // The top edge runs across the end of the second flight.
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_ptStart, CMPoint(4000, 3000));
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_GetEndPoint(), CMPoint(3140, 3000));
    EXPECT_EQ(pStairs->m_GetMiddleFlightLine().m_ptStart, CMPoint(3000, 860));
    EXPECT_TRUE(pStairs->m_CanTurnAngled());

    pStairs->m_SetAngledTurn(false);
    EXPECT_EQ(CountItems(m_Draw()->m_Dump(), L"startpoly"), 1);
}

TEST_F(TwoFloors, OtherFloorDrawingKeepsItsOwnBreakAndIsDroppedWithTheDrawing)
{
    m_MakeQuarterTurn();
    ASSERT_NE(pStairs->m_PrepareOtherFloorDrawing(plan.m_GetMapping()), nullptr);
    EXPECT_NE(pStairs->m_GetMetaDraw(), nullptr);
    // On the other floor the break falls in the first run: handle 5 there.
    const int nBreak = pStairs->m_FindHandle(CRoomItemStairs::kHandleBreak);
    ASSERT_GE(nBreak, 0);
    EXPECT_EQ(pStairs->m_GetHandle(nBreak).m_ptOffset.y, 430);
    EXPECT_LT(pStairs->m_GetHandle(nBreak).m_ptOffset.x, 2140);
    EXPECT_LT(pStairs->m_FindHandle(6), 0) << "the move handle is for the own floor";

    pStairs->m_InvalidateDrawing();
    EXPECT_FALSE(pStairs->m_HasOtherFloorDrawing());
    EXPECT_EQ(pStairs->m_GetMetaDraw(), nullptr);
}

TEST_F(TwoFloors, OtherFloorBreaksTheUpperFlightAtItsEndWhenNoBreakShowedBefore)
{
    // A U-shaped stair: 3000 up, 2500 across, 2060 back (an upper run of
    // 1200: six treads of 200).
    m_MakeQuarterTurn();
    pStairs->m_SetSegment(1, CMVector(0, 2500));
    pStairs->m_SetDepth(2500);
    pStairs->m_SetSegment(2, CMVector(-2060, 0));
    const auto breakHandles = [&](int32_t nBreakOther) {
        pStairs->m_SetBreakOther(nBreakOther);
        pStairs->m_InvalidateDrawing();
        pStairs->m_BuildOtherFloorDrawing(plan.m_GetMapping());
        std::vector<CMPoint> points;
        for (int i = 0; i < pStairs->m_GetHandleCount(); ++i)
            if (pStairs->m_GetHandle(i).m_nId == CRoomItemStairs::kHandleBreak)
                points.push_back(pStairs->m_GetHandle(i).m_ptOffset);
        return points;
    };
    // Past the whole path no earlier part takes the break: the upper flight
    // breaks over its last three treads, whose middle lies 900 back from
    // its start at (2140, 2500) and half a width in.
    EXPECT_EQ(breakHandles(100000), std::vector<CMPoint>{CMPoint(1240, 2070)});
    // Broken in the first run, the upper flight is drawn whole.
    const std::vector<CMPoint> first = breakHandles(500);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].y, 430);
}

TEST_F(TwoFloors, RecordRoundTripsWithItsStairwellText)
{
    m_MakeQuarterTurn();
    pStairs->m_SetStairWidth(-1);
    pStairs->m_SetThirdLength(1260);
    pStairs->m_SetBreakOwn(900);
    pStairs->m_SetBreakOther(120);
    pStairs->m_SetAngledTurn(false);
    pStairs->m_SetSplit(true);
    pStairs->m_SetFirstStep(2);
    pStairs->m_SetExtraText(CString(L"Stairwell:[150,-20,1800]"));

    LoadRoomItem header;
    auto* pRead = stairstest::SaveAndLoad<CRoomItemStairsNormal>(plan, pHall, 3, *pStairs, &header);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(header.m_strExtraText, CString(L"Stairwell:[150,-20,1800]"));
    // An unset width is written as the width it is drawn with.
    EXPECT_EQ(pRead->m_GetStairWidth(), 860);
    EXPECT_EQ(pRead->m_GetThirdLength(), 1260);
    EXPECT_EQ(pRead->m_GetSegmentCount(), 2);
    EXPECT_EQ(pRead->m_GetSegment(1), CMVector(0, 2000));
    EXPECT_EQ(pRead->m_GetBreakOwn(), 900);
    EXPECT_EQ(pRead->m_GetBreakOther(), 120);
    EXPECT_FALSE(pRead->m_GetAngledTurn());
    EXPECT_TRUE(pRead->m_GetSplit());
    EXPECT_EQ(pRead->m_GetFirstStep(), 2);
    EXPECT_EQ(pRead->m_GetStoredStairwell(), (CStairwell{150, -20, 1800}));
    EXPECT_EQ(pRead->m_GetSubType(), 0);
}

TEST_F(TwoFloors, OlderRecordsAndDamagedOnes)
{
    // The stairs' own part of the record, read as a file of the version
    // writes it (the common part is read on its own).
    const auto load = [&](int32_t nVersion, const std::function<void(CArchive&)>& write) {
        itemtest::MemArchive ar;
        write(ar.m_Store());
        auto* pRead = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);
        const bool bLoaded = pRead->m_Load(ar.m_Load(), pHall, LoadRoomItem(), nullptr, nVersion);
        return std::make_pair(bLoaded, pRead);
    };
    // Version 4900 holds a flag and two numbers after the breaks that are
    // dropped, and no options, which keep their initial values; a width of
    // -1 reads as 1000.
    auto old = load(4900, [](CArchive& ar) { ar << 0 << -1 << 1 << 3000 << 0 << 1500 << -1 << 1 << 7 << 8; });
    ASSERT_TRUE(old.first);
    EXPECT_EQ(old.second->m_GetStairWidth(), 1000);
    EXPECT_EQ(old.second->m_GetSegment(0), CMVector(3000, 0));
    EXPECT_EQ(old.second->m_GetBreakOwn(), 1500);
    EXPECT_TRUE(old.second->m_GetAngledTurn());
    EXPECT_TRUE(old.second->m_GetInnerRail());
    // With the flag clear only the flag; version 4397 has none at all.
    EXPECT_EQ(load(4900, [](CArchive& ar) { ar << 0 << 860 << 0 << 10 << 20 << 0; }).second->m_GetBreakOther(), 20);
    EXPECT_EQ(load(4397, [](CArchive& ar) { ar << 0 << 860 << 0 << 10 << 20; }).second->m_GetBreakOther(), 20);
    // From version 530000 the options follow.
    auto options = load(530000, [](CArchive& ar) { ar << 0 << 860 << 0 << 10 << 20 << 0 << 0 << 1 << 1; });
    EXPECT_FALSE(options.second->m_GetAngledTurn());
    EXPECT_FALSE(options.second->m_GetInnerRail());
    EXPECT_EQ(options.second->m_GetFirstStep(), 1);
    EXPECT_TRUE(options.second->m_GetSplit());

    // A negative segment count is a damaged record.
    EXPECT_FALSE(load(CZORData::kCurrentFileVersion, [](CArchive& ar) { ar << 0 << 860 << -1; }).first);
    // A count larger than the record runs into its end.
    EXPECT_THROW(load(CZORData::kCurrentFileVersion, [](CArchive& ar) { ar << 0 << 860 << 100000000 << 1; }),
                 std::ios_base::failure);
}

TEST_F(TwoFloors, LoadedLengthsAreKeptWithinAKilometre)
{
    itemtest::MemArchive ar;
    ar.m_Store() << INT32_MIN << INT32_MIN << 2 << INT32_MAX << INT32_MIN << 3000 << 0 << INT32_MAX << INT32_MIN << 0
                 << 1 << 1 << 0;
    auto* pRead = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pHall, 3, 0);
    ASSERT_TRUE(pRead->m_Load(ar.m_Load(), pHall, LoadRoomItem(), nullptr, CZORData::kCurrentFileVersion));
    EXPECT_EQ(pRead->m_GetThirdLength(), 0);
    EXPECT_EQ(pRead->m_GetStairWidth(), 0);
    EXPECT_EQ(pRead->m_GetSegment(0), CMVector(1000000, -1000000));
    EXPECT_EQ(pRead->m_GetSegment(1), CMVector(3000, 0));
    EXPECT_EQ(pRead->m_GetBreakOwn(), 1000000);
    EXPECT_EQ(pRead->m_GetBreakOther(), -1);

    // Drawn on both floors without running out of range.
    pRead->m_InvalidateDrawing();
    EXPECT_NE(pRead->m_GetMainMetaDraw(&plan, plan.m_GetMapping()), nullptr);
    plan.m_SetCurrentFloor(pFirst);
    pRead->m_InvalidateDrawing();
    EXPECT_NE(pRead->m_GetMainMetaDraw(&plan, plan.m_GetMapping()), nullptr);
}

TEST_F(TwoFloors, FailedSaveNamesTheStairs)
{
    pStairs->m_SetWall(nullptr);
    itemtest::MemArchive ar;
    plan.m_AddErrorPath(CString(), -1);
    EXPECT_FALSE(pStairs->m_Save(ar.m_Store()));
    EXPECT_NE(plan.m_GetErrorPath().Find(CString(L"Stairs")), -1);
}

TEST(StairsExtraText, OnlyTheStairwellFormWithThreeNumbersIsTaken)
{
    struct Case {
        const wchar_t* text;
        CStairwell expected;
    };
    const Case cases[] = {
        {L"Stairwell:[1,2,3]", {1, 2, 3}},
        {L"Stairwell:4,5,6", {4, 5, 6}},
        {L"Stairwell:[1,2]", {9, 9, 9}},
        {L"Stairwell:[1,2,3,4]", {9, 9, 9}},
        {L"Stairs:[1,2,3]", {9, 9, 9}},
        {L"", {9, 9, 9}},
    };
    for (const Case& c : cases) {
        CRoomItemStairsNormal stairs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
        stairs.m_SetStairwell({9, 9, 9});
        stairs.m_SetExtraText(CString(c.text));
        EXPECT_EQ(stairs.m_GetStoredStairwell(), c.expected) << CString(c.text).imp.size();
    }
    CRoomItemStairsNormal stairs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    stairs.m_SetStairwell({5, 6, 0});
    EXPECT_TRUE(stairs.m_GetExtraText().IsEmpty()) << "a depth of 0 is no stairwell";
}

TEST(StairsEditing, StretchMovesTheFlightThatLiesAlongTheDrag)
{
    CRoomItemStairsNormal stairs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    stairs.m_SetSegment(0, CMVector(3000, 0));
    // One flight grows along the drag and shrinks while 200 is left.
    stairs.m_Stretch(CMVector(500, 0));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(3500, 0));
    EXPECT_EQ(stairs.m_GetWidth(), 3500);
    stairs.m_Stretch(CMVector(-3400, 0));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(3500, 0));
    // Two flights: a drag across the first goes to the second.
    stairs.m_SetSegment(1, CMVector(0, 2000));
    stairs.m_Stretch(CMVector(300, 400));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(3800, 0));
    EXPECT_EQ(stairs.m_GetSegment(1), CMVector(0, 2400));
    EXPECT_EQ(stairs.m_GetDepth(), 2400);
    // Three: shortening the third past what it holds takes the first.
    stairs.m_SetSegment(2, CMVector(-1260, 0));
    stairs.m_Stretch(CMVector(300, 0));
    EXPECT_EQ(stairs.m_GetSegment(2), CMVector(-1260, 0));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(3500, 0));
    EXPECT_EQ(stairs.m_GetThirdLength(), 1260);
}

TEST(StairsEditing, StartDragRotationAndQuarterTurns)
{
    CRoomItemStairsNormal stairs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    stairs.m_SetPos(CMPoint(1000, 1000));
    stairs.m_SetSegment(0, CMVector(3000, 0));
    // The start follows the drag along the flight, but keeps 400 of it.
    stairs.m_DragStart(CMPoint(1500, 2000));
    EXPECT_EQ(stairs.m_GetPos(), CMPoint(1500, 1000));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(2500, 0));
    stairs.m_DragStart(CMPoint(3700, 0));
    EXPECT_EQ(stairs.m_GetPos(), CMPoint(1500, 1000));
    EXPECT_EQ(stairs.m_GetPointAfterSegment(0), CMPoint(4000, 1000));

    stairs.m_TurnQuarter(true);
    EXPECT_EQ(stairs.m_GetPos(), CMPoint(1000, -1500));
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(0, -2500));
    stairs.m_Flip(true);
    EXPECT_EQ(stairs.m_GetSegment(0), CMVector(0, 2500));

    // Dragged 5 degrees off a quarter turn the rotation snaps to it.
    stairs.m_CalcAnchor();
    stairs.m_DragRotation(CMPoint(1000 + 1000, 1500 - 80));
    EXPECT_DOUBLE_EQ(stairs.m_GetRotation(), kGeomHalfPi);
}

TEST(StairsEditing, WidthFromADragIsKeptInRange)
{
    CRoomItemStairsNormal stairs(nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    const CMPoint ptStart(0, 0);
    const CMVector vAlong(1000, 0);
    EXPECT_EQ(stairs.m_WidthFromDrag(ptStart, vAlong, CMPoint(300, 1200), 900), 1200);
    EXPECT_EQ(stairs.m_WidthFromDrag(ptStart, vAlong, CMPoint(300, -400), 900), 900);
    EXPECT_EQ(stairs.m_WidthFromDrag(ptStart, vAlong, CMPoint(300, 2100), 900), 900);
    EXPECT_EQ(CRoomItemStairsNormal::m_DistanceAlong(ptStart, vAlong, CMPoint(-300, 50)), -300);
    EXPECT_EQ(CRoomItemStairsNormal::m_DistanceAlongAtLeast(ptStart, vAlong, CMPoint(500, 0), 300, 3), 601);
    EXPECT_EQ(CRoomItemStairsNormal::m_DistanceAlongAbove(ptStart, vAlong, CMPoint(500, 0), 300), 500);
}

TEST_F(TwoFloors, BreakDraggedOnTheOwnFloorAndOnTheOther)
{
    m_MakeQuarterTurn();
    m_Draw();
    // On the first flight's walking line, 500 from its start.
    pStairs->m_DragBreak(CMPoint(1500, 1430));
    EXPECT_EQ(pStairs->m_GetBreakOwn(), 500);
    EXPECT_EQ(pStairs->m_GetBreakOther(), -1);
    // Just before the flight's start: a break that draws as none, and reads
    // back as it was written.
    pStairs->m_DragBreak(CMPoint(993, 1430));
    EXPECT_EQ(pStairs->m_GetBreakOwn(), -7);
    auto* pRead = stairstest::SaveAndLoad<CRoomItemStairsNormal>(plan, pHall, 3, *pStairs, nullptr);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_GetBreakOwn(), -7);
    pStairs->m_DragBreak(CMPoint(1500, 1430));
    // Up the second flight, past the first flight's walking line.
    m_Draw();
    plan.m_SetCurrentFloor(pFirst);
    pStairs->m_DragBreak(CMPoint(3570, 2500));
    EXPECT_EQ(pStairs->m_GetBreakOther(), 2570 + 1070);
}

TEST_F(TwoFloors, DefaultStairwellIsMeasuredInTheRoomAbove)
{
    m_MakeQuarterTurn();
    m_Draw();
    // Nothing above yet.
    EXPECT_EQ(pStairs->m_GetStairwell(), CStairwell());
    // Above the top edge (4000,3000)-(3140,3000): the well reaches back to
    // 1750 short of the far walls, and across to the wall at y = 1000.
    stairstest::AddRoom(pFirst, CMPoint(0, 1000), CMPoint(6000, 5000));
    EXPECT_EQ(pStairs->m_FindRoomOnOtherFloor(), pFirst->m_GetRoom(0));
    EXPECT_EQ(pStairs->m_GetStairwell(), (CStairwell{250, 1390, 2000}));
    // A stored stairwell counts once it has a depth.
    pStairs->m_SetStairwell({0, 0, 0});
    EXPECT_EQ(pStairs->m_GetStairwell(), (CStairwell{250, 1390, 2000}));
    pStairs->m_SetStairwell({100, 200, 900});
    EXPECT_EQ(pStairs->m_GetStairwell(), (CStairwell{100, 200, 900}));
    pStairs->m_SetStairwell({0, 0, 0});

    // While it is edited the stairs carry its three handles, at the
    // middles of its back end, forward end and far side.
    pStairs->m_SetEditingStairwell(1);
    m_Draw();
    ASSERT_EQ(pStairs->m_GetHandleCount(), 3);
    EXPECT_EQ(pStairs->m_GetHandle(0).m_ptOffset, CMPoint(3250, 1000));
    EXPECT_EQ(pStairs->m_GetHandle(1).m_ptOffset, CMPoint(750, 1000));
    EXPECT_EQ(pStairs->m_GetHandle(2).m_ptOffset, CMPoint(2000, 0));
    CMPoint corners[4];
    EXPECT_EQ(pStairs->m_GetStairwellGeometry(corners[0], corners[1], corners[2], corners[3]), 1);
    EXPECT_EQ(corners[2], CMPoint(1750, 1000));

    // A flight without a landing leaves the standard well.
    pStairs->m_SetDepth(0);
    EXPECT_EQ(pStairs->m_GetStairwell(), (CStairwell{0, 0, 800}));
}

TEST_F(TwoFloors, StairsGoingDownLookBelowTheirFloor)
{
    CRoom* pLanding = stairstest::AddRoom(pFirst, CMPoint(0, 0), CMPoint(6000, 6000));
    auto* pDown = stairstest::AddStairs<CRoomItemStairsNormal>(plan, pLanding, 3, 1);
    ASSERT_NE(pDown, nullptr);
    EXPECT_EQ(pDown->m_GetSubType(), 1);
    pDown->m_SetPos(CMPoint(1000, 1000));
    pDown->m_SetSegment(0, CMVector(3000, 0));
    pDown->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
    EXPECT_EQ(pDown->m_FindRoomOnOtherFloor(), pHall);
    // The ground floor's stairs go up from the last floor's view: none above.
    EXPECT_EQ(stairstest::AddStairs<CRoomItemStairsNormal>(plan, pLanding, 3, 0)->m_FindRoomOnOtherFloor(), nullptr);
}
