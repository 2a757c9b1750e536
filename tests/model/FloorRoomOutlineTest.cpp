// The empty space between rooms at a point: the corners a new room there
// would take, one internal wall (100) from the rooms around it.

#include "model/TestPlan.h"

#include "model/Floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testplan;

namespace {

using Corners = std::vector<CMPoint>;

Corners Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

// The corners turned to start at the smallest point, so that two outlines
// that differ only in their first corner compare equal.
Corners FromSmallest(Corners corners)
{
    const auto smallest = std::min_element(corners.begin(), corners.end(), [](const CMPoint& a, const CMPoint& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    std::rotate(corners.begin(), smallest, corners.end());
    return corners;
}

// Rooms round a 1000 square space from (1000, 1000) to (2000, 2000), each
// one wall (100) from it and from its neighbours: left, right, bottom, top.
const std::vector<Corners> kRing = {Rect(0, 0, 900, 3000), Rect(2100, 0, 3000, 3000), Rect(1000, 0, 2000, 900),
                                    Rect(1000, 2100, 2000, 3000)};

} // namespace

TEST(FloorRoomOutline, TheSpaceClosedInByRoomsOrNone)
{
    std::vector<Corners> withCorner = kRing;
    // A room in the space's top right corner, one wall from the right and
    // top rooms: the space left is an L.
    withCorner.push_back(Rect(1600, 1600, 2000, 2000));
    std::vector<Corners> withIsland = kRing;
    withIsland.push_back(Rect(1300, 1300, 1700, 1700));

    const struct {
        std::string name;
        std::vector<Corners> rooms;
        CMPoint pt;
        Corners expected;
    } cases[] = {
        {"closed square", kRing, {1400, 1500}, Rect(1000, 1000, 2000, 2000)},
        {"closed L", withCorner, {1200, 1200},
         {{1000, 1000}, {2000, 1000}, {2000, 1500}, {1500, 1500}, {1500, 2000}, {1000, 2000}}},
        {"open at the top", {kRing[0], kRing[1], kRing[2]}, {1400, 1500}, {}},
        {"in a room", kRing, {400, 1500}, {}},
        {"outside the house", kRing, {-1000, 1500}, {}},
        // Within a wall's thickness of a room: that wall's place.
        {"in the wall band", kRing, {950, 1500}, {}},
        {"round a room standing in it", withIsland, {1100, 1100}, {}},
        {"no rooms", {}, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        TestPlan plan;
        CFloor* pFloor = plan.m_AddFloor();
        for (const Corners& room : c.rooms)
            AddRoomWithCorners(pFloor, room);
        EXPECT_EQ(FromSmallest(pFloor->m_GetRoomOutlineAt(c.pt)), c.expected) << c.name;
    }
}

TEST(FloorRoomOutline, TurnsAsTheRoomsDoAndKeepsTheirWallThickness)
{
    // The ring's rooms drawn the other way round, and walls of 200.
    std::vector<Corners> reversed = kRing;
    for (Corners& room : reversed)
        std::reverse(room.begin(), room.end());
    TestPlan plan;
    plan.m_SetInternalWallThickness(200);
    CFloor* pFloor = plan.m_AddFloor();
    for (const Corners& room : reversed)
        AddRoomWithCorners(pFloor, room);
    // The faces round the space are at 900 and 2100 on both axes; 200 in
    // from them, and turning the other way.
    EXPECT_EQ(FromSmallest(pFloor->m_GetRoomOutlineAt(CMPoint(1500, 1500))),
              (Corners{{1100, 1100}, {1100, 1900}, {1900, 1900}, {1900, 1100}}));
}
