// A room started beside a wall is fitted against the rooms around it: no
// gap and no overlap with its neighbours, outside walls snapped onto
// matching walls, the rooms' rectangle as the last resort.

#include "RoomOpsFixture.h"

#include "model/WallFitting.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using roomops::Fixture;

std::vector<CMPoint> Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

CNormalWall* W(CRoom* pRoom, int i) { return testplan::ChainWall(pRoom, i); }

CWall* Adjoining(CRoom* pRoom, int i) { return W(pRoom, i)->m_GetFirstSection()->m_GetAdjoiningWall(); }

// A new room, a square on A's top face, as the creator starts one.
CRoom* SquareAbove(Fixture& f, int nWidth)
{
    CRoom* pNew = f.pFloor->m_AddNewRoom();
    pNew->m_MakeSquare(&f.plan, &f.plan.m_Mapping, CMPoint(nWidth, -100), CMVector(-nWidth, 0));
    return pNew;
}

TEST(WallFitting, ARoomBesideAWallReachesTheRoomBeyondWithoutGapOrOverlap)
{
    Fixture f;
    CRoom* pA = f.m_Room(Rect(0, 0, 4000, 3000));
    CRoom* pD = f.m_Room(Rect(0, -5000, 4000, -2600));
    CRoom* pNew = f.pFloor->m_AddNewRoom();
    const std::vector<CMPolygon> outlines =
        W(pA, 0)->m_CreateRoomBeside(&f.plan, pNew, &f.plan.m_Mapping, 2000, 100);

    // The new room's walls lie the internal thickness from A's and D's.
    EXPECT_EQ(roomops::Starts(*pNew),
              (std::vector<CMPoint>{{4000, -100}, {0, -100}, {0, -2500}, {4000, -2500}}));
    EXPECT_EQ(outlines.size(), 4u);
    EXPECT_EQ(Adjoining(pNew, 0), W(pA, 0));
    EXPECT_EQ(Adjoining(pNew, 2), W(pD, 2));
    EXPECT_EQ(Adjoining(pNew, 1), nullptr);
}

TEST(WallFitting, ASmallRoomWidensToTheWallsOnEitherSide)
{
    Fixture f;
    CRoom* pA = f.m_Room(Rect(1500, 0, 2500, 3000));
    CRoom* pLeft = f.m_Room(Rect(0, -3000, 1000, -100));
    CRoom* pRight = f.m_Room(Rect(3100, -3000, 4000, -100));
    CRoom* pNew = f.pFloor->m_AddNewRoom();
    W(pA, 0)->m_CreateRoomBeside(&f.plan, pNew, &f.plan.m_Mapping, 500, 100);

    // Pushed out to the walls beside it, squared, then up to the rooms'
    // rectangle.
    EXPECT_EQ(roomops::Starts(*pNew),
              (std::vector<CMPoint>{{3000, -100}, {1100, -100}, {1100, -3000}, {3000, -3000}}));
    EXPECT_EQ(Adjoining(pNew, 1), W(pLeft, 1));
    EXPECT_EQ(Adjoining(pNew, 3), W(pRight, 3));
}

TEST(WallFitting, AWallTurningOutwardsAtTheCornerKeepsTheNewRoomClearOfItsBody)
{
    Fixture f;
    // The corner at (2000, 1500) turns outwards; beside an external room
    // the new room is not fitted further.
    CRoom* pL = f.m_Room({{0, 0}, {4000, 0}, {4000, 1500}, {2000, 1500}, {2000, 3000}, {0, 3000}});
    pL->m_SetExternalRoom(true);
    pL->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    CRoom* pNew = f.pFloor->m_AddNewRoom();
    W(pL, 3)->m_CreateRoomBeside(&f.plan, pNew, &f.plan.m_Mapping, 1000, 100);
    // The face starts below the outside wall's 200 thick body.
    EXPECT_EQ(roomops::Starts(*pNew),
              (std::vector<CMPoint>{{2100, 3000}, {2100, 1700}, {3400, 1700}, {3400, 3000}}));
}

TEST(WallFitting, WithoutARoomInReachTheFarWallGoesToTheRoomsRectangle)
{
    // (top of the far room F, where the new room's far wall ends up, moved)
    for (const auto& [nTop, nFar, bMoved] : {std::tuple{-5500, -5500, true}, std::tuple{-7000, -4100, false}}) {
        SCOPED_TRACE(nTop);
        Fixture f;
        f.m_Room(Rect(0, 0, 4000, 3000));
        f.m_Room(Rect(-6000, nTop, -5000, nTop + 1000));
        CRoom* pNew = SquareAbove(f, 4000);
        EXPECT_EQ(FitRoomToNeighbours(&f.plan, &f.plan.m_Mapping, pNew, CMPoint(2000, 0), false), bMoved);
        EXPECT_EQ(roomops::Starts(*pNew),
                  (std::vector<CMPoint>{{4000, -100}, {0, -100}, {0, nFar}, {4000, nFar}}));
    }
}

TEST(WallFitting, OutsideWallsSnapOntoANearbyNeighbour)
{
    Fixture f;
    f.m_Room(Rect(0, 0, 4000, 3000));
    // D's bottom wall lies 350 beyond the new room's far wall: too far to
    // lie against it, near enough to snap to.
    f.m_Room(Rect(0, -8000, 4000, -4450));
    CRoom* pNew = SquareAbove(f, 4000);
    SnapOutsideWallsToNeighbours(&f.plan, &f.plan.m_Mapping, pNew);
    EXPECT_EQ(roomops::Starts(*pNew),
              (std::vector<CMPoint>{{4000, -100}, {0, -100}, {0, -4350}, {4000, -4350}}));
    EXPECT_TRUE(f.plan.m_IsEdited());
}

} // namespace
