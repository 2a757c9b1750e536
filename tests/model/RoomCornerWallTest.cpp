// The corner search of the corner tools: the room's own corner near the
// point (or any when the point is inside), else a corner of the room under
// the point, within 10 pixels but never less than the outer wall thickness.

#include "RoomOpsFixture.h"

#include "geometry/Mapping.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

namespace {

using roomops::Fixture;

TEST(RoomCornerWall, NearestStartCornerOfThisRoomOrOfTheRoomUnderThePoint)
{
    Fixture f;
    CZORMapping& mapping = f.plan.m_Mapping;
    mapping.m_SetBaseScale(0.001);
    mapping.m_SetZoom(100);
    ASSERT_EQ(mapping.m_ScreenToWorldLength(10), 100) << "10 pixels are less than the outer thickness, 200";
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    CRoom* pOther = f.m_Room({{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}});
    f.m_RecalculateAll(&mapping);

    const struct {
        CMPoint pt;
        CRoom* pFound; // null: no wall
        CMPoint ptCorner;
    } kCases[] = {
        {{2000, 1500}, pRoom, {3000, 2000}},  // inside: the nearest corner, however far
        {{3150, -100}, pRoom, {3000, 0}},     // outside, 180 from the corner
        {{3250, 0}, nullptr, {}},             // outside, 250 from it
        {{5100, 100}, pOther, {5000, 0}},     // the room under the point, 141 from its corner
        {{5300, 200}, nullptr, {}},           // in that room but 360 from its corner
        {{20000, 20000}, nullptr, {}},        // under no room
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << ", " << c.pt.y);
        CWall* pWall = pRoom->m_FindCornerWall(&mapping, c.pt);
        ASSERT_EQ(pWall != nullptr, c.pFound != nullptr);
        if (pWall != nullptr) {
            EXPECT_EQ(pWall->m_GetRoom(), c.pFound);
            EXPECT_EQ(pWall->m_GetStart(), c.ptCorner);
        }
    }

    // Zoomed out to 50 mm a pixel, 10 pixels reach 500.
    mapping.m_SetZoom(20);
    ASSERT_EQ(mapping.m_ScreenToWorldLength(10), 500);
    CWall* pFar = pRoom->m_FindCornerWall(&mapping, CMPoint(3400, 0));
    ASSERT_NE(pFar, nullptr);
    EXPECT_EQ(pFar->m_GetStart(), CMPoint(3000, 0));
}

} // namespace
