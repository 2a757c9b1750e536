// A room made in one step on the far side of a wall: what it takes over from
// the wall's room, where its wall along the old one stops, and that only a
// curved slanted wall wraps the new room round its neighbours.

#include "RoomOpsFixture.h"

#include "geometry/Curves.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using roomops::Fixture;

std::vector<CMPoint> Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

CNormalWall* W(CRoom* pRoom, int i) { return testplan::ChainWall(pRoom, i); }

// The floor's rooms with their sections, neighbours and outside chains.
void Settle(Fixture& f)
{
    f.pFloor->m_RecalculateRooms(nullptr, &f.plan.m_Mapping, false);
    f.pFloor->m_RecalculateRooms(nullptr, &f.plan.m_Mapping, false);
}

} // namespace

TEST(RoomBehindWall, TakesOverTheExternalMarkAndTheCeilingHeightNegated)
{
    for (const bool bExternal : {true, false}) {
        SCOPED_TRACE(bExternal);
        Fixture f;
        CRoom* pRoom = f.m_Room(Rect(0, 0, 4000, 3000));
        pRoom->m_SetExternalRoom(bExternal);
        pRoom->m_SetCeilingHeight(2450);
        Settle(f);
        CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pRoom, 0), 2000);
        ASSERT_NE(pNew, nullptr);
        EXPECT_EQ(f.pFloor->m_GetRoomCount(), 2);
        EXPECT_EQ(pNew->m_IsExternalRoom(), bExternal);
        // Stored negated: a height taken over from another room.
        EXPECT_EQ(pNew->m_GetStoredCeilingHeight(), -2450);
        EXPECT_EQ(pNew->m_GetCeilingHeight(0), 2450);
        EXPECT_EQ(f.plan.m_GetCurrentRoom(), pNew);
        EXPECT_EQ(f.pFloor->m_GetCurrentRoom(), pNew);
        // The new room stands above the old one's top wall.
        EXPECT_EQ(pNew->m_GetWallCount(), 4);
        EXPECT_EQ(pNew->m_GetWallBounds().bottom, -100);
    }
}

TEST(RoomBehindWall, StopsShortOfTheSameRoomsWallTurningBackButNotOfAnotherRoomsWall)
{
    {
        // W runs from (4000, 1500) to (2000, 1500); the same room's wall
        // turns back down at its end.
        Fixture f;
        // Outside walls as thick as inside ones: the wall turning back
        // takes T of W's face.
        f.plan.m_SetExternalWallThickness(100);
        CRoom* pL = f.m_Room({{0, 0}, {4000, 0}, {4000, 1500}, {2000, 1500}, {2000, 3000}, {0, 3000}});
        Settle(f);
        CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pL, 2), 1000);
        ASSERT_NE(pNew, nullptr);
        // The wall along W runs from 2100, not 2000; the far side reaches
        // the rooms' rectangle.
        EXPECT_EQ(roomops::Starts(*pNew),
                  (std::vector<CMPoint>{{2100, 1600}, {4000, 1600}, {4000, 3000}, {2100, 3000}}));
    }
    {
        // W, A's bottom wall, ends where B's right wall carries the outside
        // on downwards.
        Fixture f;
        CRoom* pA = f.m_Room(Rect(0, 0, 4000, 1500));
        f.m_Room(Rect(-3000, 0, -100, 4000));
        Settle(f);
        CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pA, 2), 2000);
        ASSERT_NE(pNew, nullptr);
        // The whole of W's far face, 0 to 4000.
        EXPECT_EQ(roomops::Starts(*pNew),
                  (std::vector<CMPoint>{{0, 1600}, {4000, 1600}, {4000, 4000}, {0, 4000}}));
    }
}

TEST(RoomBehindWall, OnlyACurvedSlantedWallWrapsTheRoomRoundItsNeighbours)
{
    // W runs slanted from (4000, 2000) to (3000, 3000) between a vertical
    // and a horizontal wall, both corners at 3 pi / 4.
    for (const bool bCurved : {false, true}) {
        SCOPED_TRACE(bCurved);
        Fixture f;
        CRoom* pRoom = f.m_Room({{0, 0}, {4000, 0}, {4000, 2000}, {3000, 3000}, {0, 3000}});
        if (bCurved)
            W(pRoom, 2)->m_MakeCurved(100, 200);
        Settle(f);
        CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pRoom, 2), 700);
        ASSERT_NE(pNew, nullptr);
        // The new room's wall against W follows W's curve.
        ASSERT_NE(pNew->m_GetCurrentWall(), nullptr);
        EXPECT_EQ(pNew->m_GetCurrentWall()->m_IsCurved(), bCurved);
        if (!bCurved) {
            EXPECT_EQ(pNew->m_GetWallCount(), 4);
            continue;
        }
        // The wall along W is cut at the neighbours' faces, T beyond their
        // lines (y = 3100 below N, x = 4100 beside P); of the three walls
        // put in, the one of zero length at P's single section went.
        const std::vector<CMPoint> starts = roomops::Starts(*pNew);
        ASSERT_EQ(starts.size(), 5u);
        EXPECT_EQ(starts[0].y, 3100);
        EXPECT_EQ(starts[1].x, 4100);
        EXPECT_EQ(starts[2].y, starts[1].y);
    }
}

TEST(RoomBehindWall, TheNewWallTakesTheThicknessOfTheSectionItStandsAgainst)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(Rect(0, 0, 4000, 3000));
    Settle(f);
    W(pRoom, 0)->m_GetSectionAt(2000)->m_SetThickness(150);
    CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pRoom, 0), 2000);
    ASSERT_NE(pNew, nullptr);
    const CWallSection* pSection = W(pRoom, 0)->m_GetSectionAt(2000);
    ASSERT_NE(pSection, nullptr);
    // W's section now lies against the new room's first wall, 150 away,
    // and that wall's section carries the same thickness.
    EXPECT_EQ(pSection->m_GetAdjoiningWall(), pNew->m_GetWall(0));
    EXPECT_EQ(roomops::Starts(*pNew)[0], CMPoint(4000, -150));
    const CWallSection* pFacing = W(pNew, 0)->m_GetSectionAt(2000);
    ASSERT_NE(pFacing, nullptr);
    EXPECT_EQ(pFacing->m_GetAdjoiningWall(), W(pRoom, 0));
    EXPECT_EQ(pFacing->m_GetThicknessOverride(), 150);
}

TEST(RoomBehindWall, TheWallAgainstACurvedWallBulgesTheSameWay)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(Rect(0, 0, 4000, 3000));
    W(pRoom, 0)->m_MakeCurved(100, 200);
    Settle(f);
    const CMRect rcOld = W(pRoom, 0)->m_GetCurves()->m_GetBoundingRect();
    CRoom* pNew = f.plan.m_CreateRoomBehindWall(&f.plan.m_Mapping, W(pRoom, 0), 2000);
    ASSERT_NE(pNew, nullptr);
    CNormalWall* pAlong = pNew->m_GetCurrentWall()->m_GetNormalWall();
    ASSERT_NE(pAlong, nullptr);
    ASSERT_NE(pAlong->m_GetCurves(), nullptr);
    const CMRect rcNew = pAlong->m_GetCurves()->m_GetBoundingRect();
    // The old wall lies along y = 0 and bulges away from its room, its
    // outline reaching y = -2369; the new wall, along the far face at
    // y = -100, follows it into the new room (reaching nearly as far)
    // instead of bulging back into the old room.
    ASSERT_LT(rcOld.top, -2000);
    EXPECT_LT(rcNew.top, -2100);
    EXPECT_EQ(rcNew.bottom, -100);
}
