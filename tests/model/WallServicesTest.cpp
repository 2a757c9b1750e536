// Chain walls serve items, editors and menus: item ends snap to crossing
// walls, items are cut at corners, reshaping items put in walls, spans and
// drag ranges, the wall-position search behind typed lengths, snapping to
// the adjoining wall and copying a room from the neighbouring floor.

#include "RoomOpsFixture.h"

#include "geometry/Mapping.h"
#include "model/ExtraWall.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using roomops::Fixture;

const std::vector<CMPoint> kA = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
// C stands on the middle of A's top wall.
const std::vector<CMPoint> kC = {{1000, -3100}, {3000, -3100}, {3000, -100}, {1000, -100}};

CNormalWall* W(CRoom* pRoom, int i) { return testplan::ChainWall(pRoom, i); }

std::vector<CMPoint> Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

// An item that tells whether it was asked to count its openings.
class CountingItem : public roomops::FakeItem {
public:
    using roomops::FakeItem::FakeItem;
    bool m_AddEPCOpeningCounts(CZORMapping*, EPCTotals&) override
    {
        ++nCounted;
        return true;
    }
    int nCounted = 0;
};

TEST(WallServices, ItemEndsSnapToACrossingWallWithinThreePixels)
{
    // (zoom, pixels off C's wall, whether the end snaps)
    for (const auto& [dZoom, nPixels, bSnaps] :
         {std::tuple{1.0, 2, true}, std::tuple{1.0, 3, false}, std::tuple{0.1, 2, true}, std::tuple{0.1, 3, false}}) {
        SCOPED_TRACE(testing::Message() << dZoom << " " << nPixels);
        Fixture f;
        CZORMapping mapping;
        mapping.m_SetZoom(dZoom);
        CRoom* pA = f.m_Room(kA);
        f.m_Room(kC);
        f.m_RecalculateAll(&mapping);
        const int d = mapping.m_ScreenToWorldLength(nPixels);

        // Left end near C's left wall: it goes to that wall's far face and
        // the right end stays.
        roomops::FakeItem* pLeft = f.m_Item(pA, W(pA, 0), 1400 + d);
        pLeft->m_SetWidth(800);
        W(pA, 0)->m_FindItemPosition(&mapping, pLeft, 100);
        const int nLeftEnd = pLeft->m_GetWallPos() - pLeft->m_GetWidth() / 2;
        EXPECT_EQ(nLeftEnd, bSnaps ? 900 : 1000 + d);
        EXPECT_EQ(pLeft->m_GetWallPos() + pLeft->m_GetWidth() / 2, 1800 + d);

        // Right end near C's right wall likewise.
        roomops::FakeItem* pRight = f.m_Item(pA, W(pA, 0), 2600 - d);
        pRight->m_SetWidth(800);
        W(pA, 0)->m_FindItemPosition(&mapping, pRight, 100);
        EXPECT_EQ(pRight->m_GetWallPos() + pRight->m_GetWidth() / 2, bSnaps ? 3100 : 3000 - d);
        EXPECT_EQ(pRight->m_GetWallPos() - pRight->m_GetWidth() / 2, 2200 - d);
    }
}

TEST(WallServices, OnlyItemsOnAnOutsideStretchCountTheirOpenings)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    f.m_Room(kC);
    f.m_RecalculateAll(&f.plan.m_Mapping);
    const auto add = [&](CWall* pWall, int nPos) {
        auto pItem = std::make_unique<CountingItem>(pA, &f.plan.log);
        pItem->m_SetWall(pWall);
        pItem->m_SetWallPos(nPos);
        return static_cast<CountingItem*>(pA->m_AppendItem(std::move(pItem)));
    };
    EPCTotals totals;
    CountingItem* pOutside = add(W(pA, 0), 500);
    CountingItem* pShared = add(W(pA, 0), 2000);
    EXPECT_TRUE(pOutside->m_AddEPCCounts(&f.plan.m_Mapping, totals));
    EXPECT_FALSE(pShared->m_AddEPCCounts(&f.plan.m_Mapping, totals));
    EXPECT_EQ(pOutside->nCounted, 1);
    EXPECT_EQ(pShared->nCounted, 0);
    // An extra wall counts nothing.
    CExtraWall* pExtra = f.m_ExtraWall(pA, CMPoint(500, 500), CMPoint(1500, 500));
    CountingItem* pOnExtra = add(pExtra, 300);
    EXPECT_FALSE(pOnExtra->m_AddEPCCounts(&f.plan.m_Mapping, totals));
    EXPECT_EQ(pOnExtra->nCounted, 0);
}

TEST(WallServices, TheNeighbourAnItemTouches)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    CNormalWall* pTop = W(pA, 0);
    bool bNext = true;
    // b 100 from the next wall's line, a 99 from the previous wall's: the
    // previous wall.
    EXPECT_EQ(pTop->m_GetNeighbourNear(CMPoint(99, 0), CMPoint(3900, 0), bNext), W(pA, 3));
    EXPECT_FALSE(bNext);
    EXPECT_EQ(pTop->m_GetNeighbourNear(CMPoint(99, 0), CMPoint(3901, 0), bNext), W(pA, 1));
    EXPECT_TRUE(bNext);
    EXPECT_EQ(pTop->m_GetNeighbourNear(CMPoint(100, 0), CMPoint(3900, 0), bNext), nullptr);
}

TEST(WallServices, ItemsAreCutAtCornersThatTurnInwards)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    // The previous wall runs at 45 degrees into the top wall's start.
    CRoom* pSlant = f.m_Room({{1000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 1000}});
    CRoom* pL = f.m_Room({{10000, 0}, {14000, 0}, {14000, 1500}, {12000, 1500}, {12000, 3000}, {10000, 3000}});
    using Span = std::pair<int, int>;
    // Past the far end's limit the start comes back, the width unchanged.
    EXPECT_EQ(W(pA, 0)->m_ClampItemSpan(3950, 400, 600), Span(3900, 400));
    EXPECT_EQ(W(pA, 0)->m_ClampItemSpan(1000, 400, 600), Span(1000, 400));
    // Before the start of a square corner the item is cut at the corner.
    EXPECT_EQ(W(pA, 0)->m_ClampItemSpan(-200, 1000, 600), Span(0, 800));
    // A slanting corner leaves room behind the start at the item's depth.
    EXPECT_EQ(W(pSlant, 0)->m_ClampItemSpan(-200, 1000, 600), Span(-600, 1400));
    // A corner that turns outwards changes nothing.
    ASSERT_LT(W(pL, 3)->m_GetStartTurn(), 0);
    EXPECT_EQ(W(pL, 3)->m_ClampItemSpan(-200, 1000, 600), Span(-200, 1000));

    CMPoint P;
    CMPoint Q(250, 0);
    CMPoint A(0, 600);
    CMPoint B(1000, 600);
    W(pA, 0)->m_PlaceItemAroundStart(-200, 1000, P, Q, A, B);
    EXPECT_EQ(P, CMPoint(200, 0));
    EXPECT_EQ(A, CMPoint(200, 600));
    EXPECT_EQ(Q, CMPoint(300, 0));
    EXPECT_EQ(B, CMPoint(300, 600));

    // An item running past the end is cut by the next wall.
    P = CMPoint();
    Q = CMPoint();
    A = CMPoint(0, 600);
    B = CMPoint(1000, 600);
    W(pA, 0)->m_PlaceItemAroundStart(3500, 1000, P, Q, A, B);
    EXPECT_EQ(Q, CMPoint(500, 0));
    EXPECT_EQ(B, CMPoint(500, 600));
    EXPECT_EQ(A, CMPoint(0, 600));
}

TEST(WallServices, AReshapingItemPutsFourWallsInAndHandsTheirItemsOn)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    CNormalWall* pTop = W(pA, 0);
    roomops::FakeItem* pBay = f.m_Item(pA, pTop, 2000);
    roomops::FakeItem* pBefore = f.m_Item(pA, pTop, 500);
    roomops::FakeItem* pAfter = f.m_Item(pA, pTop, 3500);
    CExtraWall* pExtras[3] = {
        f.m_ExtraWall(pA, CMPoint(1000, 0), CMPoint(1000, -500)),
        f.m_ExtraWall(pA, CMPoint(1000, -500), CMPoint(3000, -500)),
        f.m_ExtraWall(pA, CMPoint(3000, -500), CMPoint(3000, 0)),
    };
    for (CExtraWall* pExtra : pExtras)
        pExtra->m_SetAnchor(pBay);
    pBay->m_SetAttachIndex(pExtras[0]->m_GetId());
    roomops::FakeItem* pWindow = f.m_Item(pA, pExtras[1], 700);

    const ItemWallShape shape{1000, CMVector(1000, -500), CMVector(3000, -500), 3000};
    const std::vector<CNormalWall*> walls = pTop->m_CreateItemWalls(pTop, pBay, shape, f.pFactory.get());
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(roomops::Starts(*pA), (std::vector<CMPoint>{{0, 0}, {1000, 0}, {1000, -500}, {3000, -500}, {3000, 0},
                                                           {4000, 0}, {4000, 3000}, {0, 3000}}));
    EXPECT_EQ(pTop->m_GetLength(), 1000);
    EXPECT_EQ(walls[3]->m_GetNextWall(), W(pA, 5));
    EXPECT_EQ(pBefore->m_GetWall(), pTop);
    EXPECT_EQ(pAfter->m_GetWall(), walls[3]);
    EXPECT_EQ(pAfter->m_GetWallPos(), 500);
    EXPECT_EQ(pWindow->m_GetWall(), walls[1]);
    EXPECT_EQ(pWindow->m_GetWallPos(), 700);

    // An extra wall puts in nothing.
    EXPECT_TRUE(pExtras[0]->m_CreateItemWalls(pExtras[0], pBay, shape, f.pFactory.get()).empty());
}

TEST(WallServices, SpansDragRangesAndSectionPoints)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    CRoom* pC = f.m_Room(kC);
    f.m_RecalculateAll(&f.plan.m_Mapping);
    CNormalWall* pTop = W(pA, 0);
    ASSERT_EQ(pTop->m_GetSectionCount(), 3);
    using Span = std::pair<int, int>;
    EXPECT_EQ(pTop->m_GetFullSpan(), Span(0, 4000));
    EXPECT_EQ(pTop->m_GetUsableSpan(), Span(0, 4000));
    // C's bottom wall ends where A's top wall starts.
    EXPECT_EQ(W(pC, 2)->m_GetEndLimitPoint(), CMPoint(0, 0));
    EXPECT_EQ(W(pC, 2)->m_GetUsableSpan().second, 2000);

    // Inner ends of an outside stretch stay a wall's thickness clear.
    EXPECT_EQ(pTop->m_GetDragRange(CMPoint(500, -50)), Span(0, 900));
    EXPECT_EQ(pTop->m_GetDragRange(CMPoint(2000, -50)), Span(1000, 3000));
    EXPECT_EQ(pTop->m_GetDragRange(CMPoint(3500, -50)), Span(3100, 4000));
    EXPECT_EQ(W(pA, 3)->m_GetDragRange(CMPoint(0, 1500)), Span(0, 0));

    EXPECT_EQ(pTop->m_GetThicknessNormalAt(500, 100, 200), CMVector(0, -200));
    EXPECT_EQ(pTop->m_GetThicknessNormalAt(2000, 100, 200), CMVector(0, -100));
    EXPECT_EQ(pTop->m_GetSectionStartPoint(1), CMPoint(1000, 0));
    EXPECT_EQ(pTop->m_GetSectionEndPoint(1), CMPoint(3000, 0));
    EXPECT_EQ(pTop->m_GetSectionStartPoint(7), CMPoint(0, 0));
    EXPECT_EQ(pTop->m_GetSectionEndPoint(-1), CMPoint(4000, 0));
    EXPECT_EQ(pTop->m_GetSectionVisibleLength(1), 2000);
    EXPECT_EQ(pTop->m_GetSectionVisibleLength(9), 4000);
    EXPECT_EQ(W(pA, 3)->m_GetSectionVisibleLength(0), 3000);
    EXPECT_EQ(pTop->m_GetSectionLabelPoint(&f.plan.m_Mapping, 1), CMPoint(2000, 75));
    EXPECT_EQ(pTop->m_GetSectionLabelPoint(&f.plan.m_Mapping, 3), CMPoint(0, 0));

    std::vector<WallAndIndex> unmatched;
    pTop->m_CollectUnmatchedOutsideSections(unmatched, {});
    ASSERT_EQ(unmatched.size(), 2u);
    EXPECT_EQ(unmatched[1].m_nIndex, 2);
}

TEST(WallServices, TheWallPositionSearchSnapsToFacesAcrossTheDirection)
{
    Fixture f;
    CRoom* pA = f.m_Room(kA);
    CWall* pTop = W(pA, 0);
    CWall* pLeft = W(pA, 3);
    struct Case {
        CWall* pWall;
        bool bHorizontal;
        CMVector v;
        CMPoint pt;
        bool bFound;
        CMPoint ptSnapped;
    };
    const Case cases[] = {
        // Running the same way: the face itself, within the tolerance.
        {pTop, true, CMVector(1, 0), CMPoint(500, 199), true, CMPoint(500, 0)},
        {pTop, true, CMVector(1, 0), CMPoint(500, 200), false, CMPoint(500, 200)},
        // Running against it: the far face.
        {pTop, true, CMVector(-1, 0), CMPoint(500, -50), true, CMPoint(500, -100)},
        {pLeft, false, CMVector(0, 1), CMPoint(-150, 500), true, CMPoint(-100, 500)},
        {pLeft, false, CMVector(0, -1), CMPoint(150, 500), true, CMPoint(0, 500)},
        // Walls across the search do not count; nor does a search without
        // a sense against a wall.
        {pTop, false, CMVector(0, 1), CMPoint(0, 10), false, CMPoint(0, 10)},
        {pTop, true, CMVector(0, 0), CMPoint(500, -50), false, CMPoint(500, -50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        const WallMatch match = c.pWall->m_MatchWallPosition(c.bHorizontal, c.v, CLine(c.pt, c.v), 200, 100);
        EXPECT_EQ(match.m_pWall != nullptr, c.bFound);
        EXPECT_EQ(match.m_Line.m_ptStart, c.ptSnapped);
    }

    // A wall's own adjoining wall answers first when asked for.
    CRoom* pC = f.m_Room(kC);
    f.m_RecalculateAll(&f.plan.m_Mapping);
    const CLine line(CMPoint(2000, 5000), CMVector(1, 0));
    EXPECT_EQ(W(pA, 0)->m_FindWallPosition(pA, CMVector(1, 0), line, 200, 100, true).m_pWall, W(pC, 2));
    EXPECT_EQ(W(pA, 0)->m_FindWallPosition(pA, CMVector(1, 0), line, 200, 100, false).m_pWall, nullptr);

    // A wall of a different thickness is passed over; the floor below is
    // searched when this floor has nothing.
    CFloor* pUpper = f.plan.m_AddFloor();
    CRoom* pU = testplan::AddTitledRoom(f.plan, &f.plan.m_Mapping, pUpper, f.pFactory.get(), Rect(0, 0, 3990, 2000));
    const CLine down(CMPoint(3990, 0), CMVector(0, 1));
    EXPECT_EQ(W(pU, 1)->m_FindWallPosition(pU, CMVector(0, 1), down, 200, 100, false).m_pWall, W(pA, 1));
    W(pU, 1)->m_GetFirstSection()->m_SetThickness(300);
    EXPECT_EQ(W(pU, 1)->m_FindWallPosition(pU, CMVector(0, 1), down, 200, 100, false).m_pWall, nullptr);
}

TEST(WallServices, TypedLengthsMoveTheFreeCornerOntoANearbyWallFace)
{
    // (B's top, B's bottom, A's corners after A's right wall is typed 2950)
    const std::vector<std::tuple<int, int, std::vector<CMPoint>>> cases = {
        // A's top lines up with B's: the bottom corner moves, onto B's bottom.
        {0, 2900, {{0, 0}, {4000, 0}, {4000, 2900}, {0, 2900}}},
        // Too far from B's bottom: the typed length holds.
        {0, 2700, {{0, 0}, {4000, 0}, {4000, 2950}, {0, 2950}}},
        // A's bottom lines up with B's: the top corner moves, onto B's top.
        {100, 3000, {{0, 100}, {4000, 100}, {4000, 3000}, {0, 3000}}},
    };
    for (const auto& [nTop, nBottom, expected] : cases) {
        SCOPED_TRACE(testing::Message() << nTop << " " << nBottom);
        Fixture f;
        CRoom* pA = f.m_Room(kA);
        f.m_Room(Rect(4100, nTop, 7000, nBottom));
        f.m_RecalculateAll(&f.plan.m_Mapping);
        W(pA, 1)->m_SetEnteredLength(CMPoint(), 2950, 100, false, true);
        EXPECT_EQ(roomops::Starts(*pA), expected);
    }
}

TEST(WallServices, AnObliqueWallNeverLinesUpWithAVerticalOne)
{
    // The right wall starts at x 4000, and so does the oblique top wall, but
    // only a vertical wall lines up with a vertical one.
    Fixture f;
    CRoom* pA = f.m_Room({{0, 0}, {4000, 0}, {4000, 3000}, {0, 4000}});
    f.m_RecalculateAll(&f.plan.m_Mapping);
    EXPECT_EQ(CNormalWall::m_GetAnchorScore(W(pA, 1), false), 0);
    EXPECT_EQ(CNormalWall::m_GetAnchorScore(W(pA, 1), true), 0);
    // The oblique wall itself starts on the right wall's line.
    EXPECT_EQ(CNormalWall::m_GetAnchorScore(W(pA, 2), false), 4);

    // Neither end of the bottom wall is anchored, so a big change typed near
    // its right end moves that end.
    W(pA, 0)->m_SetEnteredLength(CMPoint(4000, 0), 5000, 100, false, true);
    EXPECT_EQ(W(pA, 0)->m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(W(pA, 1)->m_GetStart(), CMPoint(5000, 0));
}

TEST(WallServices, SnappingToTheAdjoiningWallLeavesTheInternalThickness)
{
    // (A's width, where A's right wall ends up): a narrow room would lose
    // its top wall, so it does not move.
    for (const auto& [nWidth, nAfter] : {std::pair{4000, 4200}, std::pair{200, 200}}) {
        SCOPED_TRACE(nWidth);
        Fixture f;
        // A 300 gap counts as lying against the neighbour only while A's
        // wall faces outside, at the external thickness: B comes first.
        f.m_Room(Rect(nWidth + 300, 0, nWidth + 3000, 3000));
        CRoom* pA = f.m_Room(Rect(0, 0, nWidth, 3000));
        CNormalWall* pRight = W(pA, 1);
        ASSERT_NE(pRight->m_GetFirstSection()->m_GetAdjoiningWall(), nullptr);
        pRight->m_SnapToAdjoiningWall(&f.plan, &f.plan.m_Mapping, pRight->m_GetFirstSection());
        EXPECT_EQ(pRight->m_GetStart(), CMPoint(nAfter, 0));
        EXPECT_EQ(W(pA, 2)->m_GetStart(), CMPoint(nAfter, 3000));
    }
}

TEST(WallServices, ARoomIsCopiedFromTheNeighbouringFloorOnlyThroughAClearStraightWall)
{
    Fixture f;
    CRoom* pGround = f.m_Room(kA);
    CRoom* pBeyond = f.m_Room(Rect(500, -3000, 3500, -300));
    f.m_RecalculateAll(&f.plan.m_Mapping);
    CFloor* pUpper = f.plan.m_AddFloor();
    const auto upperRoom = [&](const std::vector<CMPoint>& corners) {
        return testplan::AddTitledRoom(f.plan, &f.plan.m_Mapping, pUpper, f.pFactory.get(), corners);
    };
    CRoom* pUp = upperRoom(kA);
    CZORMapping* pMapping = &f.plan.m_Mapping;

    EXPECT_TRUE(W(pUp, 0)->m_CanCopyRoomFromNeighbourFloor(pMapping, 2000));
    // Nothing beyond the wall there, or on the main floor.
    EXPECT_FALSE(W(pUp, 0)->m_CanCopyRoomFromNeighbourFloor(pMapping, 200));
    EXPECT_FALSE(W(pGround, 0)->m_CanCopyRoomFromNeighbourFloor(pMapping, 2000));
    // An oblique wall.
    CRoom* pSlant = upperRoom({{8000, 0}, {12000, 500}, {12000, 3000}, {8000, 3000}});
    EXPECT_FALSE(W(pSlant, 0)->m_CanCopyRoomFromNeighbourFloor(pMapping, 2000));
    // A wall of this floor crossing the room below.
    ASSERT_EQ(pUpper->m_GetRoomAt(pMapping, CMPoint(3600, -1500)), nullptr);
    upperRoom(Rect(3000, -2000, 4500, -1000));
    EXPECT_FALSE(W(pUp, 0)->m_CanCopyRoomFromNeighbourFloor(pMapping, 2000));
    EXPECT_TRUE(pBeyond->m_ContainsPoint(CMPoint(2000, -500)));
}

} // namespace
