// Operations over whole rooms: corner cuts and their commit, the quarter
// turn, squaring up, building from corners, moving and copying, and the
// title and preview passes of the editing views.

#include "ArchiveBytes.h"
#include "RoomOpsFixture.h"

#include "drawing/Drawing.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using roomops::FakeInterface;
using roomops::Fixture;
using roomops::Starts;

// Corners are given in chain order: wall i starts at corner i and runs to the next corner, and the
// last wall runs back to the first. Wall 0 is therefore the 4000 long wall from (0, 0) to (4000,
// 0), and the tests below address walls by these indices.
const std::vector<CMPoint> kRect = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};

TEST(RoomCorners, AngledCutRunsAThirdOfTheShorterWallEachWay)
{
    Fixture f;
    FakeInterface ui(&f.plan);
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 1200}, {0, 1200}});
    CWall* pFirst = pRoom->m_GetWall(0);
    CNormalWall* pNew = pRoom->m_AddAngledCorner(&ui, &f.plan, &f.plan.m_Mapping, pFirst);
    ASSERT_NE(pNew, nullptr);
    // The walls meeting at (3000, 0) are 3000 and 1200 long. A third of the shorter is 400, so the
    // new wall starts 400 before the corner, at (2600, 0), and ends 400 beyond it, at (3000, 400).
    // Both neighbours give up the same length, whatever their own.
    EXPECT_EQ(Starts(*pRoom), (std::vector<CMPoint>{{0, 0}, {2600, 0}, {3000, 400}, {3000, 1200}, {0, 1200}}));
    EXPECT_EQ(pRoom->m_GetWall(1), pNew);
    EXPECT_EQ(pFirst->m_GetNormalWall()->m_GetNextWall(), pNew);
    EXPECT_EQ(pNew->m_GetDirection(), CMVector(400, 400));
    EXPECT_FALSE(pNew->m_IsCurved());
    EXPECT_EQ(ui.commits, std::vector<CRoom*>{pRoom});

    // A wall of another room is passed over, with no commit.
    CRoom* pOther = f.m_Room(kRect);
    EXPECT_EQ(pRoom->m_AddAngledCorner(&ui, &f.plan, &f.plan.m_Mapping, pOther->m_GetWall(0)), nullptr);
    EXPECT_EQ(pRoom->m_GetWallCount(), 5);
    // The count is still the one from the first cut, which shows that the refused call returned
    // before it reached the commit.
    EXPECT_EQ(ui.commits.size(), 1U);
}

TEST(RoomCorners, CurvedCutIsCurvedAfterTheCommit)
{
    Fixture f;
    FakeInterface ui(&f.plan);
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 1200}, {0, 1200}});
    // Starts as true so that the check below also fails when the commit callback is never called.
    bool bCurvedAtCommit = true;
    // The callback runs inside the commit and samples the new wall, which is wall 1 because it
    // follows wall 0. The commit has to see a straight wall, and the curve is applied only
    // afterwards.
    ui.onCommit = [&](CRoom* p) { bCurvedAtCommit = p->m_GetWall(1)->m_IsCurved(); };
    CNormalWall* pNew = pRoom->m_AddCurvedCorner(&ui, &f.plan, &f.plan.m_Mapping, pRoom->m_GetWall(0), false);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->m_GetStart(), CMPoint(2600, 0));
    EXPECT_TRUE(pNew->m_IsCurved());
    EXPECT_FALSE(bCurvedAtCommit);
    EXPECT_EQ(ui.commits.size(), 1U);
}

TEST(RoomCorners, ACutTheCommitRemovesIsNotAnswered)
{
    // The second wall is 2 long: the cut is 0 long, and the commit merges
    // it away.
    Fixture f;
    FakeInterface ui(&f.plan);
    // Makes the commit drop zero-length walls. A third of 2 is 0 in whole numbers, so the cut
    // starts and ends at (3000, 0) and is gone from the chain when the commit returns. Both corner
    // methods must notice this and answer null instead of a wall the room no longer has.
    ui.onCommit = [&](CRoom* p) { p->m_RemoveZeroLengthWalls(&f.plan, &f.plan.m_Mapping); };
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3002, 0}, {3002, 3000}, {0, 3000}});
    EXPECT_EQ(pRoom->m_AddAngledCorner(&ui, &f.plan, &f.plan.m_Mapping, pRoom->m_GetWall(0)), nullptr);
    EXPECT_EQ(pRoom->m_AddCurvedCorner(&ui, &f.plan, &f.plan.m_Mapping, pRoom->m_GetWall(0), false), nullptr);
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        EXPECT_GT(pWall->m_GetLength(), 0);
}

TEST(RoomTurns, QuarterTurnTakesExtraWallEndsAndTellsTheItemEditors)
{
    for (const int nDirection : {1, 0}) {
        Fixture f;
        CRoom* pRoom = f.m_Room(kRect);
        CExtraWall* pExtra = f.m_ExtraWall(pRoom, CMPoint(1000, 0), CMPoint(1000, 500));
        roomops::FakeItem* pItem = f.m_Item(pRoom, pRoom->m_GetWall(1), 500);
        pRoom->m_RotateQuarter(nDirection);
        // The expected points are turned by the point's own quarter turn, so the test holds the
        // room to the same sense of rotation as single points, in both directions.
        const auto turned = [&](CMPoint p) {
            p.m_RotateQuarter(nDirection != 0);
            return p;
        };
        std::vector<CMPoint> expected;
        for (const CMPoint& pt : kRect)
            expected.push_back(turned(pt));
        EXPECT_EQ(Starts(*pRoom), expected);
        // The end is checked before the recalculation, which derives the direction from it. An end
        // left unturned would give the extra wall a wrong direction and length there.
        EXPECT_EQ(pExtra->m_GetEnd(), turned(CMPoint(1000, 500)));
        // The direction taken from the end again keeps the wall as it was.
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
        EXPECT_EQ(pExtra->m_GetStart(), turned(CMPoint(1000, 0)));
        EXPECT_EQ(pExtra->m_GetLength(), 500);
        // The room has one item, so one turn is logged, with the direction passed on as a bool.
        ASSERT_EQ(f.plan.log.turns.size(), 1U);
        EXPECT_EQ(f.plan.log.turns[0].first, pItem);
        EXPECT_EQ(f.plan.log.turns[0].second, nDirection != 0);
    }
}

TEST(RoomTurns, SquareUpMakesASquareOnTheFirstWall)
{
    Fixture f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3500, 2000}, {-200, 2500}});
    pRoom->m_SquareUpWalls(&f.plan, &f.plan.m_Mapping);
    // The first wall keeps its place and its length of 3000 sets the side. The corners at (3500,
    // 2000) and (-200, 2500) are dropped for (3000, 3000) and (0, 3000).
    EXPECT_EQ(Starts(*pRoom), (std::vector<CMPoint>{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}));
    // The starts alone do not show that the chain closes: the last wall must run from (0, 3000)
    // back to (0, 0).
    EXPECT_EQ(pRoom->m_GetWall(3)->m_GetDirection(), CMVector(0, -3000));
}

TEST(RoomBuild, CornersBecomeACurrentRoomWithTypedLengths)
{
    Fixture f;
    CRoom* pRoom = f.pFloor->m_CreateRoom();
    pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Study"));
    // The second corner lies on the first wall's line: the walls merge.
    pRoom->m_BuildFromCorners(&f.plan, &f.plan.m_Mapping,
                              {{CMPoint(0, 0), 0}, {CMPoint(1500, 0), 0}, {CMPoint(3000, 0), 2000},
                               {CMPoint(3000, 2000), 3000}, {CMPoint(0, 2000), 2000}});
    EXPECT_EQ(Starts(*pRoom), (std::vector<CMPoint>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}));
    EXPECT_EQ(pRoom->m_GetCurrentWall(), pRoom->m_GetWall(0));
    // A typed length belongs to the wall that starts at its corner and must follow that wall when
    // the merge shifts the indices. The corner (3000, 0) was third in the list but now starts wall
    // 1, with its 2000, and (3000, 2000) starts wall 2, with its 3000.
    EXPECT_EQ(testplan::ChainWall(pRoom, 1)->m_GetEnteredLength(), 2000);
    EXPECT_EQ(testplan::ChainWall(pRoom, 2)->m_GetEnteredLength(), 3000);
    EXPECT_EQ(f.pFloor->m_GetCurrentRoom(), pRoom);
    EXPECT_EQ(f.plan.m_GetCurrentRoom(), pRoom);
    EXPECT_NE(f.pFloor->m_GetPerimeter(), nullptr);
}

TEST(RoomMove, MoveTakesWallsItemsAndUserPlacedTitlesAlong)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    CExtraWall* pExtra = f.m_ExtraWall(pRoom, CMPoint(1000, 0), CMPoint(1000, 500));
    roomops::FakeItem* pOnWall = f.m_Item(pRoom, pRoom->m_GetWall(0), 700);
    roomops::FakeItem* pFree = f.m_Item(pRoom, nullptr, 0);
    pFree->m_SetPos(CMPoint(2000, 1500));
    pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindBedroom, CString(L"Nook"));
    CRoomItemTitleRoom* pPlaced = pRoom->m_GetNamedArea(0)->m_GetTitleItem();
    CRoomItemTitleRoom* pAuto = pRoom->m_GetNamedArea(1)->m_GetTitleItem();
    pPlaced->m_SetUserPlaced(1);
    pPlaced->m_SetPos(CMPoint(100, 100));
    pAuto->m_SetPos(CMPoint(200, 200));
    // The shape has to pass its check before the move, because the last expectation is about
    // keeping that result.
    ASSERT_EQ(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 0);
    // The ids are noted to show later that the move shifts the existing walls and does not
    // renumber them.
    const std::vector<int32_t> ids = {pRoom->m_GetWall(0)->m_GetId(), pExtra->m_GetId()};

    // A zero move answers false and leaves the plan unedited. It is tried first, since the real
    // move sets the edited flag.
    EXPECT_FALSE(pRoom->m_MoveBy(CMVector(0, 0)));
    EXPECT_EQ(Starts(*pRoom), kRect);
    EXPECT_FALSE(f.plan.m_IsEdited());

    ASSERT_TRUE(pRoom->m_MoveBy(CMVector(100, 0)));
    std::vector<CMPoint> expected;
    for (const CMPoint& pt : kRect)
        expected.push_back(CMPoint(pt.x + 100, pt.y));
    EXPECT_EQ(Starts(*pRoom), expected);
    EXPECT_EQ(pExtra->m_GetStart(), CMPoint(1100, 0));
    EXPECT_EQ(pExtra->m_GetEnd(), CMPoint(1100, 500));
    // A position on a wall is measured along that wall, so it stays 700 while the wall moves. The
    // free item holds plan coordinates and has to be shifted itself.
    EXPECT_EQ(pOnWall->m_GetWallPos(), 700);
    EXPECT_EQ(pFree->m_GetPos(), CMPoint(2100, 1500));
    EXPECT_EQ(pPlaced->m_GetPos(), CMPoint(200, 100));
    // Only the title marked as user placed is shifted, from (100, 100) to (200, 100). The other
    // one keeps its position.
    EXPECT_EQ(pAuto->m_GetPos(), CMPoint(200, 200));
    EXPECT_EQ(pRoom->m_GetBounds(), CMRect(100, 0, 4100, 3000));
    EXPECT_TRUE(f.plan.m_IsEdited());
    EXPECT_EQ((std::vector<int32_t>{pRoom->m_GetWall(0)->m_GetId(), pExtra->m_GetId()}), ids);
    // A checked room needs no new check after a move.
    EXPECT_FALSE(pRoom->m_IsShapeChanged());
}

TEST(RoomMove, AMovedRoomThatFailedItsCheckStillFailsIt)
{
    Fixture f;
    // The walls cross.
    CRoom* pRoom = f.m_Room({{0, 0}, {4000, 3000}, {4000, 0}, {0, 3000}});
    ASSERT_NE(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 0);
    ASSERT_TRUE(pRoom->m_MoveBy(CMVector(0, 500)));
    // Only a passed check is remembered, so the move must not mark this room as checked.
    EXPECT_TRUE(pRoom->m_IsShapeChanged());
    EXPECT_NE(pRoom->m_CheckShape(&f.plan, &f.plan.m_Mapping, false), 0);
}

TEST(RoomCopy, CopiedWallsKeepCurvesTakeFreshIdsAndSave)
{
    Fixture f;
    CRoom* pSource = f.m_Room(kRect);
    testplan::ChainWall(pSource, 2)->m_MakeCurved(100, 200);
    // The target starts with three walls of its own, which the copy has to replace with the four
    // of the source.
    CRoom* pCopy = f.m_Room({{0, 0}, {100, 0}, {100, 100}});
    pCopy->m_CopyWallsFrom(&f.plan, &f.plan.m_Mapping, *pSource);
    EXPECT_EQ(Starts(*pCopy), kRect);
    EXPECT_EQ(pCopy->m_GetCurrentWall(), pCopy->m_GetWall(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pCopy->m_GetWall(i)->m_IsCurved(), i == 2) << i;

    std::set<int32_t> ids;
    for (CRoom* pRoom : {pSource, pCopy})
        for (const auto& pWall : pRoom->m_GetWalls())
            ids.insert(pWall->m_GetId());
    // The set drops duplicates, so four walls in each room give 8 only when no copied wall shares
    // an id with its source.
    EXPECT_EQ(ids.size(), 8U);

    pCopy->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    testplan::Bytes bytes;
    ASSERT_TRUE(pCopy->m_Save(*bytes.store));
    CRoom* pLoaded = f.pFloor->m_CreateRoom();
    f.plan.m_SetFileVersion(CZORData::kCurrentFileVersion);
    ASSERT_TRUE(pLoaded->m_Load(bytes.Load(), &f.plan, CZORData::kCurrentFileVersion).m_IsOK());
    EXPECT_EQ(Starts(*pLoaded), kRect);
    EXPECT_TRUE(pLoaded->m_GetWall(2)->m_IsCurved());
}

TEST(RoomPreviews, GhostsLeaveTheDraggedItemOutAndEnergyItemsNeedACountedRoom)
{
    Fixture f;
    FakeInterface ui(&f.plan);
    ui.bExtensionView = true;
    CRoom* pRoom = f.m_Room(kRect);
    CRoom* pOther = f.m_Room({{4000, 0}, {6000, 0}, {6000, 3000}, {4000, 3000}});
    roomops::FakeItem* pDragged = f.m_Item(pRoom, pRoom->m_GetWall(0), 500);
    roomops::FakeItem* pRadiator = f.m_Item(pRoom, pRoom->m_GetWall(1), 500);
    pRadiator->nOptionBits = 2;
    roomops::FakeItem* pNeighbour = f.m_Item(pOther, pOther->m_GetWall(0), 500);
    // The tracked item is the one being dragged, and it must be missing from the ghosts although
    // it stands in the same room as the radiator.
    ui.pTracked = pDragged;
    auto& ghosts = f.plan.log.ghosts;

    pRoom->m_DrawWhileWallDragged(&ui, &f.plan, &f.plan.m_Mapping, nullptr, false);
    using Ghost = std::pair<const CRoomItem*, bool>;
    // The comparison includes the order: the neighbouring room's item comes before the room's own.
    EXPECT_EQ(ghosts, (std::vector<Ghost>{{pNeighbour, true}, {pRadiator, true}}));

    ghosts.clear();
    pRoom->m_DrawEnergyItems(&f.plan.m_Mapping, &f.plan, nullptr);
    // Of the two items in this room only the one given option bits 2 is drawn, and the other
    // room's item is not touched.
    EXPECT_EQ(ghosts, (std::vector<Ghost>{{pRadiator, true}}));
    ghosts.clear();
    // With building part 4 the room is not a counted one, so the same radiator is no longer drawn.
    pRoom->m_SetBuildingPart(4);
    pRoom->m_DrawEnergyItems(&f.plan.m_Mapping, &f.plan, nullptr);
    EXPECT_TRUE(ghosts.empty());
}

TEST(RoomPreviews, TitlesLeftOutsideTheirRoomArePlacedAgain)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindBedroom, CString(L"Nook"));
    pRoom->m_UpdateScreenRect(&f.plan.m_Mapping);
    // Places a title as a user would. The anchor is calculated last so that it belongs to the new
    // position.
    const auto place = [](CRoomItemTitleRoom* pTitle, const CMPoint& pt) {
        pTitle->m_SetUserPlaced(1);
        pTitle->m_SetPos(pt);
        pTitle->m_CalcAnchor();
    };
    CRoomItemTitleRoom* pInside = pRoom->m_GetNamedArea(0)->m_GetTitleItem();
    CRoomItemTitleRoom* pOutside = pRoom->m_GetNamedArea(1)->m_GetTitleItem();
    place(pInside, CMPoint(2000, 1500));
    place(pOutside, CMPoint(9000, 9000));

    pRoom->m_RefreshAreaTitleDrawings(&f.plan, &f.plan.m_Mapping, nullptr, false);
    EXPECT_TRUE(pInside->m_IsUserPlaced());
    // The point (9000, 9000) lies outside the 4000 by 3000 room, so this title loses its
    // user-placed mark and is placed again, while the one at (2000, 1500) keeps its mark.
    EXPECT_FALSE(pOutside->m_IsUserPlaced());
    // One relayout for each of the two titles. The counter is never reset here, so it stays at 2
    // after the pass off the screen and reaches 4 after the visible one.
    EXPECT_EQ(f.plan.log.nRelayouts, 2);
    EXPECT_NE(pOutside->m_GetMetaDraw(), nullptr);

    // Off the screen nothing is refreshed.
    const CRect rcScreen = GetScreenRect();
    // The screen rectangle is shared state outside the fixture, so it is put back right after the
    // call, before anything else relies on it.
    SetScreenRect(CRect(10000, 10000, 11000, 11000));
    pRoom->m_RefreshVisibleAreaTitles(&f.plan, &f.plan.m_Mapping, nullptr, false);
    SetScreenRect(rcScreen);
    EXPECT_EQ(f.plan.log.nRelayouts, 2);
    pRoom->m_RefreshVisibleAreaTitles(&f.plan, &f.plan.m_Mapping, nullptr, false);
    EXPECT_EQ(f.plan.log.nRelayouts, 4);
}

TEST(RoomPreviews, SidesOfTheHouseRefreshNoTitles)
{
    Fixture f;
    f.pFloor->m_CreateHouseSides(f.pFactory.get());
    ASSERT_GT(f.pFloor->m_GetHouseSideCount(), 0);
    CRoom* pSide = f.pFloor->m_GetHouseSide(0);
    // Without a named area there would be no title to refresh, and the unchanged counter below
    // would prove nothing.
    ASSERT_GT(pSide->m_GetNamedAreaCount(), 0);
    // The counter is compared with its value at this point, so relayouts made while the sides were
    // created do not matter.
    const int nBefore = f.plan.log.nRelayouts;
    pSide->m_RefreshAreaTitleDrawings(&f.plan, &f.plan.m_Mapping, nullptr, false);
    EXPECT_EQ(f.plan.log.nRelayouts, nBefore);
}

} // namespace
