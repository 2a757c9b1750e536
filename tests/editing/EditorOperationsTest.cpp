// The shared editor operations on one item of a test plan: sizes from the
// symbol list, fitting to the wall, the handle drags and the dimension
// offsets. Figures are worked out by hand from the walls below.

#include "app/ItemToAdd.h"
#include "drawing/FixedMeasurer.h"
#include "drawing/RecordingDrawing.h"
#include "drawing/ZORSymbol.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemWindowEditors.h"
#include "geometry/MLine.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/TestPlan.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Quorin;
namespace ops = Quorin::EditorOperations;

namespace {

// An item with no size policy: its margins on the wall are half its width.
class PlainItem : public CRoomItem {
public:
    explicit PlainItem(CRoom* pRoom, Quorin::IRoomItemExtender* pEditor = nullptr)
        : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
};

// A plain item with an editor of the base's rules (the item owns it).
class CRoomItemWithEditor : public CRoomItem {
public:
    CRoomItemWithEditor(CRoom* pRoom, Quorin::IRoomItemExtender* pEditor)
        : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
};

// An item that asks its neighbours on the wall to keep a distance (-1 asks
// none).
class SpacedItem : public PlainItem {
public:
    SpacedItem(CRoom* pRoom, int nSpacing) : PlainItem(pRoom), m_nSpacing(nSpacing) {}
    int32_t m_GetMinGapTo(const CRoomItem*) const override { return m_nSpacing; }
    int m_nSpacing;
};

// An editor of other minimums and length.
class SizedRules : public EditorRules {
public:
    int m_GetMinimumWidth(const CRoomItem&) const override { return nMinimum; }
    int m_GetMinimumHandleWidth(const CRoomItem&) const override { return nMinimum; }
    int m_GetDefaultLength(const CRoomItem&) const override { return nLength; }
    int m_GetMinimumOtherSize(const CRoomItem&) const override { return nOther; }
    int nMinimum = 100;
    int nLength = 0;
    int nOther = 10;
};

class EditorOperationsTest : public ::testing::Test {
protected:
    // A room 800 wide and 2000 deep; its first wall runs left to right
    // along y = 0, its third right to left along y = 2000.
    void SetUp() override
    {
        pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {800, 0}, {800, 2000}, {0, 2000}});
    }
    PlainItem& m_Item(int nWall, int nWidth, int nPos)
    {
        items.push_back(std::make_unique<PlainItem>(pRoom));
        PlainItem& item = *items.back();
        item.m_SetWall(pRoom->m_GetWall(nWall));
        item.m_SetWidth(nWidth);
        item.m_SetWallPos(nPos);
        item.m_CalcAnchor();
        return item;
    }

    testplan::TestPlan plan;
    CRoom* pRoom = nullptr;
    std::vector<std::unique_ptr<PlainItem>> items;
};

} // namespace

TEST_F(EditorOperationsTest, ASymbolNameWithABarFindsTheListedSymbolAndGivesThePlacingLength)
{
    FillSymbolNames(plan.m_Symbols);
    // The first listed symbol with a default width.
    const CZORSymbol* pSized = nullptr;
    for (int i = 0; i < GetSymbolCount(plan.m_Symbols) && !pSized; ++i) {
        if (GetSymbolAt(plan.m_Symbols, i)->m_GetDefaultWidth() >= 1)
            pSized = GetSymbolAt(plan.m_Symbols, i);
    }
    ASSERT_NE(pSized, nullptr);
    PlainItem& item = m_Item(0, 300, 400);
    item.m_SetSymbolName(pSized->m_GetName() + L"|InWall");
    EXPECT_EQ(ops::FindSymbol(item, &plan.m_Symbols), pSized);
    EXPECT_EQ(ops::GetPlacingLength(item, ops::PlainRules(), &plan.m_Symbols), pSized->m_GetDefaultWidth());

    item.m_SetSymbolName(CString(L"NoSuchSymbol|InWall"));
    EXPECT_EQ(ops::FindSymbol(item, &plan.m_Symbols), nullptr);
    EXPECT_EQ(ops::GetSymbolSize(item, &plan.m_Symbols), std::make_pair(0, 0));
    // No symbol: the plain minimum of 100 places 1000 long; others their own.
    EXPECT_EQ(ops::GetPlacingLength(item, ops::PlainRules(), &plan.m_Symbols), 1000);
    SizedRules rules;
    rules.nMinimum = 250;
    EXPECT_EQ(ops::GetPlacingLength(item, rules, &plan.m_Symbols), 250);
    rules.nLength = 600;
    EXPECT_EQ(ops::GetPlacingLength(item, rules, &plan.m_Symbols), 600);
    EXPECT_EQ(ops::GetPlacedDepth(item, &plan.m_Symbols), 500);
}

TEST_F(EditorOperationsTest, FittingToAShortWallShrinksAndCentresButNeverBelowTheMinimum)
{
    // Margins of 450 each on a wall of 800: 100 shorter, at its middle.
    PlainItem& item = m_Item(0, 900, 300);
    EXPECT_TRUE(ops::FitToWall(item, ops::PlainRules(), ops::FitVariant::Placing));
    EXPECT_EQ(item.m_GetWidth(), 800);
    EXPECT_EQ(item.m_GetWallPos(), 400);
    // A kind whose minimum is 850 is refused: nothing changes.
    SizedRules rules;
    rules.nMinimum = 850;
    PlainItem& wide = m_Item(0, 900, 300);
    EXPECT_FALSE(ops::FitToWall(wide, rules, ops::FitVariant::Placing));
    EXPECT_EQ(wide.m_GetWidth(), 900);
    EXPECT_EQ(wide.m_GetWallPos(), 300);
}

TEST_F(EditorOperationsTest, PlacingPushesAnItemInWhileResizingCutsWhatSticksOut)
{
    const struct {
        const char* what;
        ops::FitVariant variant;
        int nWidth, nPos;
        int nWidthAfter, nPosAfter;
    } cases[] = {
        {"placed over the start", ops::FitVariant::Placing, 200, 50, 200, 100},
        {"placed over the end", ops::FitVariant::Placing, 200, 780, 200, 700},
        {"resized over the start", ops::FitVariant::Resizing, 200, 50, 150, 75},
        {"resized over the end", ops::FitVariant::Resizing, 200, 750, 150, 725},
        // 120 less 50 would be 70: held at the handle minimum of 100.
        {"resized to its minimum", ops::FitVariant::Resizing, 120, 790, 100, 750},
        {"inside already", ops::FitVariant::Placing, 200, 400, 200, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlainItem& item = m_Item(0, c.nWidth, c.nPos);
        EXPECT_EQ(ops::FitToWall(item, ops::PlainRules(), c.variant), c.nPosAfter != c.nPos || c.nWidthAfter != c.nWidth);
        EXPECT_EQ(item.m_GetWidth(), c.nWidthAfter);
        EXPECT_EQ(item.m_GetWallPos(), c.nPosAfter);
    }
    // A detached item is left where it is.
    PlainItem& detached = m_Item(0, 200, 50);
    detached.m_SetWallOffset(-200);
    EXPECT_FALSE(ops::FitToWall(detached, ops::PlainRules(), ops::FitVariant::Placing));
}

TEST_F(EditorOperationsTest, TheRefitAfterAMoveBringsTheItemInAtLeastAtItsSmallestSize)
{
    SizedRules rules;
    rules.nOther = 850;
    const struct {
        const char* what;
        const EditorRules& rules;
        int nWidth, nPos;
        int nWidthAfter, nPosAfter;
    } cases[] = {
        {"over the start", ops::PlainRules(), 200, 50, 200, 100},
        {"over the end", ops::PlainRules(), 200, 780, 200, 700},
        // The plain editor's smallest size after a move is 10.
        {"narrower than the smallest size", ops::PlainRules(), 4, 400, 10, 400},
        {"mirrored and narrower", ops::PlainRules(), -4, 400, -10, 400},
        // Margins of 450 each on the wall of 800: 100 shorter, at its middle.
        {"wider than the wall", ops::PlainRules(), 900, 300, 800, 400},
        {"wider than the wall at its minimum", rules, 900, 300, 900, 300},
        {"inside already", ops::PlainRules(), 200, 400, 200, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlainItem& item = m_Item(0, c.nWidth, c.nPos);
        EXPECT_EQ(ops::Refit(item, c.rules), c.nPosAfter != c.nPos || c.nWidthAfter != c.nWidth);
        EXPECT_EQ(item.m_GetWidth(), c.nWidthAfter);
        EXPECT_EQ(item.m_GetWallPos(), c.nPosAfter);
    }
    // A turned item is left where it is.
    PlainItem& turned = m_Item(0, 200, 50);
    turned.m_SetRotation(std::numbers::pi / 2);
    EXPECT_FALSE(ops::Refit(turned, ops::PlainRules()));
    EXPECT_EQ(turned.m_GetWallPos(), 50);
}

TEST_F(EditorOperationsTest, TheHingeSideEndGrowsAHingedItemAndShrinksTheMirroredOne)
{
    pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    for (const int nHinge : {0, 1}) {
        SCOPED_TRACE(nHinge);
        PlainItem& item = m_Item(0, 600, 1000);
        item.m_SetHinge(nHinge);
        item.m_AddHandle(CMPoint(-300, 0), 0);
        item.m_AddHandle(CMPoint(300, 0), 1);
        // The end at 1300 dragged 100 further along the wall.
        EXPECT_TRUE(ops::DragWidthHandle(item, ops::PlainRules(), CMPoint(1400, 50), 1));
        // Growing keeps the end at 700; shrinking keeps the end at 1300.
        EXPECT_EQ(item.m_GetWidth(), nHinge == 0 ? 700 : 500);
        EXPECT_EQ(item.m_GetWallPos(), 1050);
    }
    PlainItem& narrow = m_Item(0, 300, 1000);
    narrow.m_AddHandle(CMPoint(-150, 0), 0);
    EXPECT_TRUE(ops::DragWidthHandle(narrow, ops::PlainRules(), CMPoint(1250, 0), 0));
    EXPECT_EQ(narrow.m_GetWidth(), 100) << "held at the handle minimum";
    EXPECT_EQ(narrow.m_GetWallPos(), 1100) << "its far end stays at 1150";
    EXPECT_FALSE(ops::DragWidthHandle(narrow, ops::PlainRules(), CMPoint(1250, 0), 4)) << "no such handle";
}

TEST_F(EditorOperationsTest, ARotationNearAQuarterTurnLandsOnIt)
{
    PlainItem& item = m_Item(0, 600, 400);
    ASSERT_EQ(item.m_GetAnchor(), CMPoint(400, 0));
    const double dQuarter = std::numbers::pi / 2;
    const struct {
        double dPointer;
        double dRotation;
    } cases[] = {
        {0.05, dQuarter},          // a quarter turn and 0.05
        {dQuarter + 0.08, 2 * dQuarter},
        {std::numbers::pi + 0.02, 3 * dQuarter},
        {-dQuarter + 0.03, 0.0},   // none
        {0.5, dQuarter + 0.5},     // too far from any
    };
    for (const auto& c : cases) {
        const CMPoint pt(400 + static_cast<int>(std::lround(10000 * std::cos(c.dPointer))),
                         static_cast<int>(std::lround(10000 * std::sin(c.dPointer))));
        ops::RotateToPoint(item, pt);
        EXPECT_NEAR(item.m_GetRotation(), c.dRotation, 1e-3) << c.dPointer;
    }
    ops::RotateToPoint(item, CMPoint(10400, 0));
    EXPECT_EQ(item.m_GetRotation(), dQuarter) << "exactly";
}

TEST_F(EditorOperationsTest, DepthFromThePointerAndTheSpanOfADrag)
{
    PlainItem& item = m_Item(0, 600, 400);
    ops::SetDepthFromPoint(item, CMPoint(300, 650));
    EXPECT_EQ(item.m_GetDepth(), 650);
    item.m_SetWallOffset(-200);
    ops::SetDepthFromPoint(item, CMPoint(300, 650));
    EXPECT_EQ(item.m_GetDepth(), 450);
    // A drag from beyond the wall's start counts only what lies on it.
    PlainItem& square = m_Item(0, 600, 400);
    EXPECT_EQ(ops::GetSpanLength(square, CMPoint(-300, 10), CMPoint(500, 10)), 500);
    const CLineSpan span(pRoom->m_GetWall(0)->m_GetLine(), CMPoint(-300, 10), CMPoint(500, 10), 6);
    ops::PlaceOnSpan(square, ops::PlainRules(), span, CMPoint(-300, 10), CMPoint(500, 10), 0);
    EXPECT_EQ(square.m_GetWidth(), 500);
    EXPECT_EQ(square.m_GetWallPos(), 100);
    ops::PlaceOnSpan(square, ops::PlainRules(), span, CMPoint(-300, 10), CMPoint(500, 10), 700);
    EXPECT_EQ(square.m_GetWidth(), 700);
    EXPECT_EQ(square.m_GetWallPos(), 500);
}

TEST_F(EditorOperationsTest, TheDimensionKindsShiftTheirLines)
{
    // One pixel a millimetre: nine UI units are 13 pixels.
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(1000);
    ASSERT_EQ(mapping.m_ScreenToWorldLength(13), 13);
    PlainItem& item = m_Item(0, 600, 400);
    item.m_SetDepth(5);
    EXPECT_EQ(ops::DimensionShift(0, item, mapping, 100, 200), pRoom->m_GetWall(0)->m_GetThicknessAt(400, 100, 200) / 2);
    EXPECT_EQ(ops::DimensionShift(1, item, mapping, 100, 200), 113);
    EXPECT_EQ(ops::DimensionShift(2, item, mapping, 100, 200), -13);
    EXPECT_EQ(ops::DimensionShift(3, item, mapping, 100, 200), -26) << "a shallow item counts nine units";
    item.m_SetDepth(400);
    EXPECT_EQ(ops::DimensionShift(3, item, mapping, 100, 200), -413);
    EXPECT_EQ(ops::DimensionShift(4, item, mapping, 100, 200), 0);
}

TEST_F(EditorOperationsTest, ASlidingItemShowsItsDistancesFromBothWallEndsAndItsWidth)
{
    pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    PlainItem& item = m_Item(0, 600, 1000);
    // One pixel a millimetre, the plan's origin 100 pixels in.
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(1000);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(100, 100));
    RecordingDrawing drawing(&mapping);
    FixedMeasurer measurer;
    ops::DrawDragSizes(drawing, &measurer, mapping, item, true, 100, 200);
    // Wall start to opening (0 to 700) and opening to wall end (1300 to
    // 2000) 13 pixels to the outside, 2 pixels in at each end; the opening
    // (700 to 1300) 26 pixels out (an item without depth counts nine UI
    // units), its ticks at its ends; each tick 6 pixels to either side.
    const std::vector<std::string> lines = {
        "line 100,87 798,87",   "line 102,81 102,93",   "line 798,81 798,93",
        "line 800,74 1400,74",  "line 800,68 800,80",   "line 1400,68 1400,80",
        "line 1400,87 2098,87", "line 1402,81 1402,93", "line 2098,81 2098,93",
    };
    std::vector<std::string> drawn;
    for (const std::string& call : drawing.calls)
        if (call.rfind("line ", 0) == 0)
            drawn.push_back(call);
    EXPECT_EQ(drawn, lines);
    EXPECT_EQ(drawing.count("pen 32768 1 0"), 3) << "dark green";
}

TEST_F(EditorOperationsTest, AnItemWithADisplayDepthShowsItsDepthBesideItsEditorsPoint)
{
    pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(1000);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(100, 100));
    FixedMeasurer measurer;
    // 600 wide at 1000 on the first wall (y = 0, the room below it), 400
    // deep. Any item: from past the opening and two internal thicknesses
    // (700 + 600 + 200), into the room. A window: from the middle of its
    // opening, out of the room. Each line stops 2 pixels short of its end,
    // its ticks 2 pixels in, 6 pixels to either side.
    const struct {
        const char* what;
        std::function<std::unique_ptr<RoomItemEditor>()> make;
        std::vector<std::string> depthLines;
    } cases[] = {
        {"any item", [] { return std::make_unique<RoomItemEditor>(); },
         {"line 1600,100 1600,498", "line 1606,102 1594,102", "line 1606,498 1594,498"}},
        {"window", [] { return std::make_unique<RoomItemWindowNormalEditor>(); },
         {"line 1100,100 1100,-298", "line 1094,98 1106,98", "line 1094,-298 1106,-298"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlainItem item(pRoom, c.make().release());
        item.m_SetWall(pRoom->m_GetWall(0));
        item.m_SetWidth(600);
        item.m_SetWallPos(1000);
        for (const int nDepth : {-1, 400}) {
            item.m_SetDisplayDepth(nDepth);
            RecordingDrawing drawing(&mapping);
            ops::DrawDragSizes(drawing, &measurer, mapping, item, true, 100, 200);
            std::vector<std::string> drawn;
            for (const std::string& call : drawing.calls)
                if (call.rfind("line ", 0) == 0)
                    drawn.push_back(call);
            // The three distances along the wall come first.
            ASSERT_GE(drawn.size(), 9u);
            drawn.erase(drawn.begin(), drawn.begin() + 9);
            EXPECT_EQ(drawn, nDepth < 0 ? std::vector<std::string>{} : c.depthLines) << nDepth;
        }
    }
}

TEST_F(EditorOperationsTest, ANewItemTakesItsSymbolsSizeAndThePalettesCaption)
{
    FillSymbolNames(plan.m_Symbols);
    const CZORSymbol* pSized = nullptr;
    for (int i = 0; i < GetSymbolCount(plan.m_Symbols) && !pSized; ++i) {
        const CZORSymbol* p = GetSymbolAt(plan.m_Symbols, i);
        if (p->m_GetDefaultWidth() >= 1 && p->m_GetDefaultDepth() >= 1)
            pSized = p;
    }
    ASSERT_NE(pSized, nullptr);
    PlainItem& item = m_Item(0, 300, 100);
    item.m_SetSymbolName(pSized->m_GetName());
    ops::SizeFromSymbol(item, CMPoint(650, 40), &plan.m_Symbols);
    EXPECT_EQ(item.m_GetWidth(), pSized->m_GetDefaultWidth());
    EXPECT_EQ(item.m_GetDepth(), pSized->m_GetDefaultDepth());
    EXPECT_EQ(item.m_GetWallPos(), 650);

    ItemToAdd toAdd;
    ops::SetCaption(item, toAdd);
    EXPECT_EQ(item.m_GetProperties(), 0);
    EXPECT_TRUE(item.m_GetExtraText().IsEmpty());
    toAdd.m_nFlag = 1;
    toAdd.m_Properties[CString(L"caption")] = CString(L"Boiler");
    ops::SetCaption(item, toAdd);
    EXPECT_EQ(item.m_GetProperties(), 1);
    EXPECT_EQ(item.m_GetExtraText(), L"Boiler");
}

TEST_F(EditorOperationsTest, ADroppedItemFindsTheWallOfTheRoomItIsDroppedIn)
{
    // Two rooms 4 m by 3 m, 200 apart, the first current; ten pixels are
    // 100 mm.
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pFirst = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    CRoom* pSecond = testplan::AddRoomWithCorners(pFloor, {{4200, 0}, {8200, 0}, {8200, 3000}, {4200, 3000}});
    plan.m_Mapping.m_SetBaseScale(0.001);
    plan.m_Mapping.m_SetZoom(100);
    for (CRoom* p : {pFirst, pSecond})
        p->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    plan.m_SetCurrentFloor(pFloor);
    plan.m_SetCurrentRoomOnly(pFirst);
    ASSERT_EQ(plan.m_GetCurrentRoom(), pFirst);
    PlainItem& item = m_Item(0, 600, 400);

    int nWallId = -1;
    CWall* pTop = ops::FindWallForPoint(plan, plan.m_Mapping, item, ops::PlainRules(), nWallId, CMPoint(2000, 50), false);
    ASSERT_EQ(pTop, pFirst->m_GetWall(0));
    EXPECT_EQ(nWallId, pTop->m_GetId());
    // Inside the other room, by its bottom wall.
    CWall* pOther =
        ops::FindWallForPoint(plan, plan.m_Mapping, item, ops::PlainRules(), nWallId, CMPoint(6000, 2950), false);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOther->m_GetRoom(), pSecond);
    EXPECT_EQ(pOther->m_GetProjectedOffset(CMPoint(6000, 2950)), 2200) << "the wall from (8200, 3000) leftwards";
    // A cupboard's walls take only the kinds that fit in one.
    pSecond->m_SetCupboard(1);
    class NoCupboards : public EditorRules {
        bool m_FitsInCupboard(const CRoomItem&) const override { return false; }
    } noCupboards;
    EXPECT_EQ(ops::FindWallForPoint(plan, plan.m_Mapping, item, noCupboards, nWallId, CMPoint(6000, 2950), false),
              nullptr);
    EXPECT_EQ(nWallId, -1);
    EXPECT_NE(ops::FindWallForPoint(plan, plan.m_Mapping, item, ops::PlainRules(), nWallId, CMPoint(6000, 2950), false),
              nullptr);
}

TEST_F(EditorOperationsTest, TheFreeStretchKeepsTheLargerSpacingTwoNeighboursAskFor)
{
    // On the 2000 long second wall a neighbour 400 wide at 300 ends at 500;
    // the stretch around 1500 starts there, further by the spacing.
    const struct {
        int nMine, nTheirs;
        int nLow;
    } cases[] = {{100, 100, 600}, {100, 50, 600}, {30, 80, 580}, {100, -1, 500}, {-1, 100, 500}, {-1, -1, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nMine) + " and " + std::to_string(c.nTheirs));
        CRoom* pSpaced = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {800, 0}, {800, 2000}, {0, 2000}});
        CRoomItem* pNeighbour = pSpaced->m_AppendItem(std::make_unique<SpacedItem>(pSpaced, c.nTheirs));
        pNeighbour->m_SetWall(pSpaced->m_GetWall(1));
        pNeighbour->m_SetWidth(400);
        pNeighbour->m_SetWallPos(300);
        CRoomItem* pItem = pSpaced->m_AppendItem(std::make_unique<SpacedItem>(pSpaced, c.nMine));
        pItem->m_SetWall(pSpaced->m_GetWall(1));
        pItem->m_SetWidth(200);
        pItem->m_SetWallPos(1500);
        const auto [nLow, nHigh] = ops::GetFreeWallStretch(*pSpaced, *pItem, ops::PlainRules(), 1500);
        EXPECT_EQ(nLow, c.nLow);
        EXPECT_EQ(nHigh, 2000);
    }
}

TEST_F(EditorOperationsTest, ADraggedItemShowingItsDepthMeasuresItOutFromTheWall)
{
    pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    auto* pEditor = new RoomItemEditor();
    CRoomItem* pItem = pRoom->m_AppendItem(std::make_unique<CRoomItemWithEditor>(pRoom, pEditor));
    pItem->m_SetWall(pRoom->m_GetWall(0));
    pItem->m_SetWidth(600);
    pItem->m_SetWallPos(1000);
    pItem->m_CalcAnchor();
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(1000);
    mapping.m_SetOrigin(CMPoint(0, 0));
    mapping.m_SetOffset(CPoint(100, 100));
    const auto lines = [&](int nDisplayDepth) {
        pItem->m_SetDisplayDepth(nDisplayDepth);
        RecordingDrawing drawing(&mapping);
        ops::DrawTracked(*pItem, nullptr, drawing, false);
        std::vector<std::string> drawn;
        for (const std::string& call : drawing.calls)
            if (call.rfind("line ", 0) == 0)
                drawn.push_back(call);
        return drawn;
    };
    // Without a depth: the three dimensions along the wall only.
    EXPECT_EQ(lines(-1).size(), 9u);
    // 400 deep: from the wall point past the opening (700 + 600) and two
    // internal thicknesses (2 x 100), straight into the room, unshifted,
    // its end 2 pixels short and a tick 2 pixels in at each end.
    const std::vector<std::string> deep = lines(400);
    ASSERT_EQ(deep.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(deep.begin() + 9, deep.end()),
              (std::vector<std::string>{"line 1600,100 1600,498", "line 1606,102 1594,102", "line 1606,498 1594,498"}));
}


TEST_F(EditorOperationsTest, AnUnnamedItemTakesThePaletteEntrysNameWhenPlaced)
{
    auto* pEditor = new RoomItemEditor();
    CRoomItem* pItem = pRoom->m_AppendItem(std::make_unique<CRoomItemWithEditor>(pRoom, pEditor));
    pItem->m_SetWall(pRoom->m_GetWall(0));
    ItemToAdd toAdd;
    toAdd.m_strSymbol = CString(L"Basin|pedestal");
    pEditor->m_PlaceFromSpan(*pItem, CMPoint(400, 0), CMPoint(400, 0), &toAdd, false);
    EXPECT_EQ(pItem->m_GetName(), CString(L"Basin|pedestal"));
    // A name of its own stays.
    toAdd.m_strSymbol = CString(L"Sink");
    pEditor->m_PlaceFromSpan(*pItem, CMPoint(400, 0), CMPoint(400, 0), &toAdd, false);
    EXPECT_EQ(pItem->m_GetName(), CString(L"Basin|pedestal"));
}
