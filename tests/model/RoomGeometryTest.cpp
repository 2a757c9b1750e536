// Room geometry: bounds, the rectangles for area titles and the "max" marks,
// the dominant angle, the shape check and its repair, the measure edges and
// the room's areas.

#include "TestPlan.h"

#include "items/RoomItemSize.h"
#include "model/ExtraWall.h"
#include "model/RoomShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const std::vector<CMPoint> kRect = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
// The full-width part on top, the leg below on the left.
const std::vector<CMPoint> kL = {{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}};
// Open at the top: two legs on a base.
const std::vector<CMPoint> kU = {{0, 0},       {1000, 0},    {1000, 2000}, {3000, 2000},
                                 {3000, 0},    {4000, 0},    {4000, 3000}, {0, 3000}};
// The full-height part on the left, the foot to the right.
const std::vector<CMPoint> kTallL = {{0, 0}, {2000, 0}, {2000, 3000}, {4000, 3000}, {4000, 4000}, {0, 4000}};

struct Fixture {
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A room with a titled first area and its first wall current,
    // recalculated.
    CRoom* m_Room(const std::vector<CMPoint>& corners)
    {
        return testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), corners);
    }
};

std::vector<CMRect> TitleAreas(const CRoom& room)
{
    std::vector<CMRect> rects;
    for (int i = 0; i < room.m_GetTitleAreaCount(); ++i)
        rects.push_back(room.m_GetTitleArea(i));
    return rects;
}

// Every rectangle lies inside the outline (edges included), and no two
// overlap.
void ExpectInsideAndApart(const std::vector<CMPoint>& corners, const std::vector<CMRect>& rects)
{
    CMPolygon outline;
    for (const CMPoint& pt : corners)
        outline.m_AddPoint(pt);
    for (size_t i = 0; i < rects.size(); ++i) {
        const CMRect& rc = rects[i];
        for (const CMPoint& pt : {rc.m_TopLeft(), rc.m_TopRight(), rc.m_BottomLeft(), rc.m_BottomRight(),
                                  rc.m_CenterPoint()})
            EXPECT_TRUE(outline.m_PtInPolygon(pt, true)) << i << ": " << pt.x << "," << pt.y;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const CMRect& o = rects[j];
            const bool bOverlap = rc.left < o.right && o.left < rc.right && rc.top < o.bottom && o.top < rc.bottom;
            EXPECT_FALSE(bOverlap) << i << " and " << j;
        }
    }
}

TEST(RoomBounds, FlatRoomsGetASquareAndExtrasCount)
{
    Fixture f;
    // Walls on one vertical line 3000 long: as wide as high.
    CRoom* pLine = testplan::AddRoomWithCorners(f.pFloor, {{0, 0}, {0, 3000}, {0, 1500}});
    pLine->m_ComputeBounds();
    EXPECT_EQ(pLine->m_GetBounds(), CMRect(0, 0, 3000, 3000));
    // All at one point: 200 square.
    CRoom* pPoint = testplan::AddRoomWithCorners(f.pFloor, {{5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(pPoint->m_GetBounds(), CMRect(5, 5, 205, 205));

    // An extra wall sticking out widens the bounds; the wall bounds do not
    // include it.
    CRoom* pRoom = f.m_Room(kRect);
    auto pExtra = std::make_unique<CExtraWall>(pRoom, nullptr, nullptr);
    pExtra->m_SetStart(CMPoint(1000, 1000));
    pExtra->m_SetEnd(CMPoint(1000, 3500));
    pExtra->m_UpdateDirectionFromEnd();
    pRoom->m_AppendExtraWall(std::move(pExtra));
    pRoom->m_ComputeBounds();
    EXPECT_EQ(pRoom->m_GetBounds(), CMRect(0, 0, 4000, 3500));
    EXPECT_EQ(pRoom->m_GetWallBounds(), CMRect(0, 0, 4000, 3000));

    // A curved first wall brings its band in.
    CRoom* pCurved = f.m_Room({{0, 10000}, {4000, 10000}, {4000, 13000}, {0, 13000}});
    testplan::ChainWall(pCurved, 0)->m_MakeCurved(100, 200);
    pCurved->m_ComputeBounds();
    EXPECT_LT(pCurved->m_GetBounds().top, 10000);
}

TEST(RoomBounds, ExternalRoomsFindTheirSideOfTheHouse)
{
    Fixture f;
    f.m_Room(kRect);
    f.pFloor->m_UpdateBounds(&f.plan, true);
    const struct {
        std::vector<CMPoint> corners;
        int nSide;
    } cases[] = {
        {{{1000, -2000}, {2000, -2000}, {2000, -1000}, {1000, -1000}}, 3},
        {{{5000, 1000}, {6000, 1000}, {6000, 2000}, {5000, 2000}}, 2},
        {{{-2000, 1000}, {-1000, 1000}, {-1000, 2000}, {-2000, 2000}}, 1},
        {{{1000, 4000}, {2000, 4000}, {2000, 5000}, {1000, 5000}}, 0},
    };
    for (const auto& c : cases) {
        CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, c.corners);
        pRoom->m_SetExternalRoom(true);
        pRoom->m_ComputeBounds();
        EXPECT_EQ(pRoom->m_GetHouseSide(), c.nSide);
    }
}

TEST(RoomTitleAreas, RectangleLAndUAreCutIntoRectanglesInside)
{
    const struct {
        const char* pszName;
        std::vector<CMPoint> corners;
        std::vector<CMRect> expected;
        int nLargest;
    } cases[] = {
        {"rectangle", kRect, {CMRect(0, 0, 4000, 3000)}, 0},
        // Both cuts give an 8 m2 part: the cut across wins the tie.
        {"L", kL, {CMRect(0, 0, 4000, 2000), CMRect(0, 2000, 2000, 4000)}, 0},
        {"U", kU, {CMRect(0, 0, 1000, 2000), CMRect(3000, 0, 4000, 2000), CMRect(0, 2000, 4000, 3000)}, 2},
        // Cut down, the full-height part is larger than any cut across.
        {"tall L", kTallL, {CMRect(0, 0, 2000, 4000), CMRect(2000, 3000, 4000, 4000)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Fixture f;
        CRoom* pRoom = f.m_Room(c.corners);
        EXPECT_EQ(TitleAreas(*pRoom), c.expected);
        EXPECT_EQ(pRoom->m_GetLargestTitleArea(), c.expected[static_cast<size_t>(c.nLargest)]);
        ExpectInsideAndApart(c.corners, TitleAreas(*pRoom));
        EXPECT_EQ(pRoom->m_GetFirstNamedArea()->m_GetRect(), pRoom->m_GetLargestTitleArea());
        EXPECT_EQ(pRoom->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetWall(), pRoom->m_GetWall(0));
        EXPECT_EQ(pRoom->m_IsIrregular(), c.corners.size() != 4);
    }

    // The same pieces whatever corner the walls start from.
    std::vector<CMPoint> rotated(kU.begin() + 3, kU.end());
    rotated.insert(rotated.end(), kU.begin(), kU.begin() + 3);
    Fixture f;
    std::vector<CMRect> areas = TitleAreas(*f.m_Room(rotated));
    std::sort(areas.begin(), areas.end(),
              [](const CMRect& a, const CMRect& b) { return a.left < b.left || (a.left == b.left && a.top < b.top); });
    EXPECT_EQ(areas, (std::vector<CMRect>{CMRect(0, 0, 1000, 2000), CMRect(0, 2000, 4000, 3000),
                                          CMRect(3000, 0, 4000, 2000)}));
}

TEST(RoomTitleAreas, ObliqueWallsAreSquaredOffFirst)
{
    Fixture f;
    // A chamfered corner: its oblique wall is left out and the corner list
    // squared off, so one rectangle covers the room's bounds.
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {4000, 1000}, {4000, 3000}, {0, 3000}});
    EXPECT_TRUE(pRoom->m_IsIrregular());
    EXPECT_EQ(TitleAreas(*pRoom), std::vector<CMRect>{CMRect(0, 0, 4000, 3000)});

    // A trapezoid's pieces stay clear of its slanted side.
    const std::vector<CMPoint> trapezoid = {{0, 0}, {3000, 0}, {2000, 3000}, {1000, 3000}};
    ExpectInsideAndApart(trapezoid, DecomposeIntoRectangles(trapezoid));
    EXPECT_FALSE(DecomposeIntoRectangles(trapezoid).empty());

    // Three corners: irregular; squaring off a triangle gives a triangle
    // again, and its pieces stay within the room's bounds.
    CRoom* pTriangle = f.m_Room({{0, 5000}, {3000, 5000}, {0, 8000}});
    EXPECT_TRUE(pTriangle->m_IsIrregular());
    ASSERT_GT(pTriangle->m_GetTitleAreaCount(), 0);
    CMRect rcLimit = pTriangle->m_GetBounds();
    rcLimit.m_InflateRect(100, 100);
    for (const CMRect& rc : TitleAreas(*pTriangle))
        EXPECT_TRUE(rcLimit.m_PtInRect(rc.m_TopLeft()) && rcLimit.m_PtInRect(rc.m_BottomRight()));
}

TEST(RoomTitleAreas, ARectangleIsItsOwnPieceWhicheverCornerAndTurnItStartsFrom)
{
    // Rooms that are rectangles along the axes (most rooms) are decomposed
    // without the band search: the answer must be the band search's.
    const CMRect rc(1000, 2000, 4000, 4500);
    const std::vector<std::vector<CMPoint>> rectangles = {
        {{1000, 2000}, {4000, 2000}, {4000, 4500}, {1000, 4500}},
        {{4000, 4500}, {1000, 4500}, {1000, 2000}, {4000, 2000}},
        {{1000, 2000}, {1000, 4500}, {4000, 4500}, {4000, 2000}},
        {{4000, 2000}, {4000, 4500}, {1000, 4500}, {1000, 2000}},
    };
    for (const auto& corners : rectangles)
        EXPECT_EQ(DecomposeIntoRectangles(corners), std::vector<CMRect>{rc});
    // Flat: no piece, as the band search finds none.
    EXPECT_TRUE(DecomposeIntoRectangles({{0, 0}, {3000, 0}, {3000, 0}, {0, 0}}).empty());
    EXPECT_TRUE(DecomposeIntoRectangles({{0, 0}, {0, 0}, {0, 3000}, {0, 3000}}).empty());
    // Four corners that are no rectangle take the band search: a crossed
    // outline gives the two triangles' pieces apart from each other.
    const std::vector<CMPoint> crossed = {{0, 0}, {3000, 3000}, {3000, 0}, {0, 3000}};
    for (const CMRect& piece : DecomposeIntoRectangles(crossed))
        EXPECT_NE(piece, CMRect(0, 0, 3000, 3000));
}

TEST(RoomTitleAreas, FurtherAreasAreSetBesideTheFirst)
{
    Fixture f;
    CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, kL);
    for (int i = 0; i < 3; ++i)
        pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Area"));
    pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    const CMRect rc(0, 0, 4000, 2000);
    EXPECT_EQ(pRoom->m_GetNamedArea(0)->m_GetRect(), rc);
    EXPECT_EQ(pRoom->m_GetNamedArea(1)->m_GetRect(), rc + CMVector(1000, 0));
    EXPECT_EQ(pRoom->m_GetNamedArea(2)->m_GetRect(), rc + CMVector(0, 1000));
}

TEST(RoomTitleAreas, LargestIsFoundBeyondThirtyTwoBits)
{
    Fixture f;
    // 60 m by 61 m beside a 40 m by 1 m strip: the large part wins,
    // although its width times height does not fit in 32 bits.
    CRoom* pRoom = f.m_Room({{0, 0}, {60000, 0}, {60000, 60000}, {100000, 60000}, {100000, 61000}, {0, 61000}});
    EXPECT_EQ(TitleAreas(*pRoom), (std::vector<CMRect>{CMRect(0, 0, 60000, 61000), CMRect(60000, 60000, 100000, 61000)}));
    EXPECT_EQ(pRoom->m_GetLargestTitleArea(), CMRect(0, 0, 60000, 61000));
}

TEST(RoomMaxMarks, OnlyTheSideThatAPartWidens)
{
    const struct {
        const char* pszName;
        std::vector<CMPoint> corners;
        bool bWidthMax;
        bool bHeightMax;
    } cases[] = {
        {"rectangle", kRect, false, false},
        {"L across the full width", kL, false, true},
        {"tall L: the foot is too short", kTallL, false, false},
        {"U: the legs are too narrow", kU, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Fixture f;
        CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, c.corners);
        CNamedArea* pArea = pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString());
        // Marks left from before are cleared; the second set's always are.
        pArea->m_GetWidthSizeItem()->m_SetMax(true);
        pArea->m_GetWidthSizeItem2()->m_SetMax(true);
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
        EXPECT_EQ(pArea->m_GetWidthSizeItem()->m_IsMax(), c.bWidthMax);
        EXPECT_EQ(pArea->m_GetHeightSizeItem()->m_IsMax(), c.bHeightMax);
        EXPECT_FALSE(pArea->m_GetWidthSizeItem2()->m_IsMax());
    }
}

TEST(RoomAngle, MostCommonObliqueDirection)
{
    Fixture f;
    EXPECT_EQ(f.m_Room(kRect)->m_GetAngle(), 0.0);
    // A rectangle turned by atan(3/4).
    CRoom* pTurned = f.m_Room({{0, 0}, {4000, 3000}, {1000, 7000}, {-3000, 4000}});
    EXPECT_NEAR(pTurned->m_GetAngle(), std::atan2(3.0, 4.0), 1e-9);
    // Five walls, one axis-parallel: the two walls along atan(3/4) win over
    // the first wall's own direction.
    CRoom* pFive = f.m_Room({{-1000, 7000}, {-2000, 5000}, {0, 0}, {4000, 3000}, {1000, 7000}});
    EXPECT_NEAR(pFive->m_GetAngle(), std::atan2(3.0, 4.0), 1e-9);
    // Half the walls axis-parallel is enough for 0.
    CRoom* pHalf = f.m_Room({{0, 0}, {4000, 0}, {5000, 3000}, {0, 3000}});
    EXPECT_EQ(pHalf->m_GetAngle(), 0.0);
}

TEST(RoomShapeCheck, AnswersTheFirstProblem)
{
    const struct {
        const char* pszName;
        std::vector<CMPoint> corners;
        int nExpected;
    } cases[] = {
        {"rectangle", kRect, 0},
        {"L", kL, 0},
        {"wall of 10", {{0, 0}, {10, 0}, {10, 3000}, {0, 3000}}, 1},
        {"wall of 30001", {{0, 0}, {30001, 0}, {30001, 100}, {0, 100}}, 2},
        {"walls crossing", {{0, 0}, {3000, 0}, {0, 3000}, {3000, 3000}}, 3},
        {"sharp corner", {{0, 0}, {4000, 0}, {0, 500}}, 4},
        {"running the wrong way", {{0, 0}, {0, 3000}, {3000, 0}}, 5},
        // The corner at the top is the one that tells: the first corner
        // here is a re-entrant one, and it turns the other way.
        {"wrong way, first corner re-entrant",
         {{1915, 612}, {3000, 612}, {3000, -1067}, {-1067, 3000}, {1915, 3000}}, 5},
        {"right way, first corner re-entrant",
         {{1915, 612}, {1915, 3000}, {-1067, 3000}, {3000, -1067}, {3000, 612}}, 0},
        {"two walls", {{0, 0}, {3000, 0}}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Fixture f;
        CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, c.corners);
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), c.nExpected);
        // Only a valid shape is remembered.
        EXPECT_EQ(pRoom->m_IsShapeChanged(), c.nExpected != 0);
        EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), c.nExpected);
    }

    Fixture f;
    CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, kRect);
    EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 7);
    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
    ASSERT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 0);
    // Moving a corner calls for a new check.
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(4100, 3000));
    EXPECT_TRUE(pRoom->m_IsShapeChanged());
    EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 0);
    EXPECT_EQ(pRoom->m_GetWall(1)->m_GetDirection(), CMVector(100, 3000));
}

TEST(RoomShapeCheck, FixResizesTheWallAndClearsTypedLengths)
{
    const struct {
        std::vector<CMPoint> corners;
        int nLength;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 3000}, {0, 3000}}, 500},
        {{{0, 0}, {30001, 0}, {30001, 3000}, {0, 3000}}, 10000},
    };
    for (const auto& c : cases) {
        Fixture f;
        CRoom* pRoom = testplan::AddRoomWithCorners(f.pFloor, c.corners);
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        testplan::ChainWall(pRoom, 1)->m_SetEnteredLengthValue(3000);
        testplan::ChainWall(pRoom, 2)->m_SetOutOfScale(1);
        EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, true), 9);
        EXPECT_EQ(pRoom->m_GetWall(0)->m_GetLength(), c.nLength);
        // The room stays a rectangle: the far corner moved along.
        EXPECT_EQ(pRoom->m_GetWall(2)->m_GetStart(), CMPoint(c.nLength, 3000));
        EXPECT_EQ(testplan::ChainWall(pRoom, 1)->m_GetEnteredLength(), 0);
        EXPECT_FALSE(testplan::ChainWall(pRoom, 2)->m_IsOutOfScale());
        EXPECT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, true), 0);
    }
}

TEST(RoomMeasureEdges, ExtremeEdgesGiveWayToLongerOnes)
{
    Fixture f;
    // L: left is the outer left wall, right the upper right wall, top the
    // top wall, bottom the bottom of the leg.
    EXPECT_EQ(f.m_Room(kL)->m_GetMeasureEdges(), CRect(5, 0, 1, 4));
    // A bay on the right: its short front gives way to the wall it pushed
    // aside.
    CRoom* pBay = f.m_Room(
        {{0, 0}, {4000, 0}, {4000, 1000}, {4500, 1000}, {4500, 1600}, {4000, 1600}, {4000, 3000}, {0, 3000}});
    EXPECT_EQ(pBay->m_GetMeasureEdges(), CRect(7, 0, 1, 6));
    // Without walls every side is the current wall, or none.
    CRoom* pEmpty = f.pFloor->m_CreateRoom();
    EXPECT_EQ(pEmpty->m_GetMeasureEdges(), CRect(-1, -1, -1, -1));
}

TEST(RoomAreas, TypedLengthsDecideTheFloorArea)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    EXPECT_EQ(pRoom->m_GetFloorArea(), 12000000);
    EXPECT_EQ(pRoom->m_GetArea(1), 12000000);
    EXPECT_EQ(pRoom->m_GetArea(2 | 4), pRoom->m_GetItemsArea() + pRoom->m_GetSharedWallArea());
    // Typed as 5000 wide, the drawing still 4000.
    testplan::ChainWall(pRoom, 0)->m_SetEnteredLengthValue(5000);
    testplan::ChainWall(pRoom, 2)->m_SetEnteredLengthValue(5000);
    EXPECT_EQ(pRoom->m_GetFloorArea(), 15000000);
    EXPECT_EQ(f.pFloor->m_CreateRoom()->m_GetFloorArea(), 0);
}

TEST(RoomAreas, TypedLengthsThatTurnTheChainInsideOutGiveWayToTheDrawing)
{
    // A 3 m square with a strip 100 mm wide reaching 3 m further down its
    // right side: 9.3 m2 drawn. Its right wall typed 1 m long, the chain
    // runs (0,0) (3000,0) (3000,1000) (2900,1000) (2900,-2000) (0,-2000)
    // (0,-5000): -5.7 m2, so the drawing decides.
    Fixture f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 6000}, {2900, 6000}, {2900, 3000}, {0, 3000}});
    EXPECT_EQ(pRoom->m_GetFloorArea(), 9300000);
    testplan::ChainWall(pRoom, 1)->m_SetEnteredLengthValue(3000);
    EXPECT_EQ(pRoom->m_GetFloorArea(), 300000); // still the typed chain's, out of scale
    testplan::ChainWall(pRoom, 1)->m_SetEnteredLengthValue(1000);
    EXPECT_EQ(pRoom->m_GetFloorArea(), 9300000);
}

TEST(RoomScreen, ScreenRectAndTitleBox)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    CNamedArea* pSecond = pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Bay"));
    pRoom->m_SetCurrentNamedArea(pSecond);
    CZORMapping& mapping = f.plan.m_Mapping;
    pRoom->m_UpdateScreenRect(&mapping);
    EXPECT_EQ(pRoom->m_GetCurrentNamedArea(), pRoom->m_GetFirstNamedArea());
    const CPoint a = mapping.m_WorldToScreen(CMPoint(0, 0));
    const CPoint b = mapping.m_WorldToScreen(CMPoint(4000, 3000));
    const CRect rcScreen = pRoom->m_GetScreenRect();
    EXPECT_EQ(rcScreen, CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
    const CRect rcTitle = pRoom->m_GetTitleRect(&mapping, 40, 20);
    EXPECT_EQ(rcTitle.right - rcTitle.left, 40);
    EXPECT_EQ((rcTitle.left + rcTitle.right) / 2, (rcScreen.left + rcScreen.right) / 2);
    // A placed title answers its own box.
    pRoom->m_GetFirstNamedArea()->m_GetTitleItem()->m_SetCachedRect(CMRect(1000, 1000, 2000, 1500));
    EXPECT_EQ(pRoom->m_GetTitleRect(&mapping, 40, 20), mapping.m_WorldToScreenRect(CMRect(1000, 1000, 2000, 1500)));
}

} // namespace
