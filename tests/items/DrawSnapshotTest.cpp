#include "RoomItemTestSupport.h"

#include "geometry/DrawTransform.h"

#include <gtest/gtest.h>

using itemtest::TestItem;
using itemtest::TestWall;

// A snapshot reads the placed item: an item on the far side of its wall is
// drawn from the other face, and the anchor turns local points into plan
// points.
TEST(DrawSnapshot, ItemOnTheOtherFaceOfAVerticalWall)
{
    TestWall wall(CMPoint(0, 0), CMVector(0, 3000)); // pointing down: +pi/2
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetWallPos(1000);
    item.m_SetSwingSide(1);
    item.m_CalcAnchor();

    CDrawTransform transform(item);
    ASSERT_TRUE(transform.m_snapshot.m_bActive);
    EXPECT_TRUE(transform.m_snapshot.m_bInWall);
    // No plan: the wall answers its own thickness from the zero defaults.
    EXPECT_EQ(transform.m_snapshot.m_nWallThickness, 0);

    transform.m_snapshot.m_nWallThickness = 100;
    // (0, -100) turned a quarter to (100, 0).
    EXPECT_EQ(transform.m_TransformPoint(CMPoint(0, 0)), CMPoint(100, 0));
    EXPECT_EQ(transform.m_TransformPointToPlan(CMPoint(0, 0)),
              CMPoint(100, 0) + CMVector(item.m_GetAnchor().x, item.m_GetAnchor().y));
    // Swing side flips an arc once.
    EXPECT_EQ(transform.m_TransformArcDirection(0), 1);
}
