// The room creator's guides: 2000 long vectors suggesting the next wall,
// and the test whether a room is closing.

#include "geometry/RoomGuides.h"

#include <gtest/gtest.h>

namespace {

const CLine kAlongX(CMPoint(0, 0), CMVector(4000, 0));

TEST(RoomGuides, PerpendicularAndTowards)
{
    EXPECT_EQ(PerpendicularGuide(CMPoint(1000, 0), CMPoint(0, 0), false), CMVector(0, -2000));
    EXPECT_EQ(PerpendicularGuide(CMPoint(1000, 0), CMPoint(0, 0), true), CMVector(0, 2000));
    EXPECT_EQ(GuideTowards(CMPoint(0, 0), CMPoint(3, 4)), CMVector(1200, 1600));
}

TEST(RoomGuides, ARoomClosesNearItsFirstCorner)
{
    const CMPoint r(0, 0);
    const CMPoint q(3000, 3000);
    // Two corners never close, even on the first one.
    EXPECT_FALSE(IsRoomClosing(2, r, q, r, kAlongX));
    EXPECT_TRUE(IsRoomClosing(3, CMPoint(0, 499), q, r, kAlongX));
    EXPECT_FALSE(IsRoomClosing(3, CMPoint(0, 500), q, r, kAlongX));
    // A last wall parallel to the reference closes only on the corner.
    EXPECT_FALSE(IsRoomClosing(3, CMPoint(10, 0), CMPoint(3000, 0), r, kAlongX));
    EXPECT_TRUE(IsRoomClosing(3, r, CMPoint(3000, 0), r, kAlongX));
}

TEST(RoomGuides, TheNextWallFollowsTheReferenceLine)
{
    // Parallel and beside the reference: back towards it.
    EXPECT_EQ(NextWallGuide(CMPoint(3000, 1000), CMPoint(0, 1000), false, kAlongX, false), CMVector(0, -2000));
    // Parallel beyond its end: square to it, the side by the sense.
    EXPECT_EQ(NextWallGuide(CMPoint(6000, 1000), CMPoint(5000, 1000), false, kAlongX, false), CMVector(0, -2000));
    EXPECT_EQ(NextWallGuide(CMPoint(6000, 1000), CMPoint(5000, 1000), true, kAlongX, false), CMVector(0, 2000));
    // Heading away from the reference: back along it.
    EXPECT_EQ(NextWallGuide(CMPoint(3000, 2000), CMPoint(1000, 1000), false, kAlongX, false), CMVector(-2000, 0));
    // Heading towards it: square to the last wall.
    EXPECT_EQ(NextWallGuide(CMPoint(1000, 1000), CMPoint(3000, 2000), false, kAlongX, false), CMVector(-894, 1788));
    // Meeting the reference at its start: along it unless kept.
    EXPECT_EQ(NextWallGuide(CMPoint(0, 1000), CMPoint(0, 3000), false, kAlongX, false), CMVector(2000, 0));
    // On the reference line: towards its end.
    EXPECT_EQ(NextWallGuide(CMPoint(4000, 5), CMPoint(3000, -1000), false, kAlongX, false), CMVector(0, -2000));
}

TEST(RoomGuides, CornerGuides)
{
    const CMPoint A(1000, 1000);
    const CMPoint B(1000, 3000);
    const CLine farLine(CMPoint(5000, 5000), CMVector(1000, 0));
    const CLine down(CMPoint(0, 0), CMVector(0, 1000));
    const CMPoint q(3000, 0);
    // At the start of the reference walls: along them.
    EXPECT_EQ(CornerGuide(CMPoint(0, 0), B, true, 0, 0, q, q, 0, kAlongX, down, 0, false, CMVector(), 10),
              CMVector(2000, 0));
    // Square to the third line when the type asks for it.
    EXPECT_EQ(CornerGuide(A, B, true, 1, 0, q, q, 1, farLine, down, -1, false, CMVector(), 10), CMVector(2000, 0));
    // Kind 6 follows the given vector, turned towards the reference start.
    EXPECT_EQ(CornerGuide(A, B, true, 1, 6, q, q, 0, farLine, down, 0, false, CMVector(0, -1), 10),
              CMVector(0, 2000));
    // Against a reference line parallel to the last wall: square to it,
    // towards the line.
    EXPECT_EQ(CornerGuide(A, B, true, 1, 0, q, CMPoint(3000, 500), 0, farLine, down, 0, false, CMVector(), 10),
              CMVector(2000, 0));
    // Against a reference line across the last wall's way ahead: along the
    // reference walls.
    EXPECT_EQ(CornerGuide(A, B, true, 1, 0, CMPoint(0, 0), CMPoint(500, 0), 0, farLine, down, 0, false, CMVector(), 10),
              CMVector(2000, 0));
    // Lined up with the reference start but without the turn: towards it.
    EXPECT_EQ(CornerGuide(CMPoint(5000, 1000), B, false, 1, 0, q, q, 0, farLine, down, 0, false, CMVector(), 10),
              CMVector(0, 2000));
}

TEST(RoomGuides, GuidesNearlyAlongAnObliqueLastWallTurnSquare)
{
    const CMPoint r(0, 0);
    const CMPoint q(1000, 1000);
    const CMPoint s(0, 5000);
    const CMPoint t(1, 5000);
    const CLine none;
    const CMVector v(2000, 1800);
    // A last wall along an axis leaves the guide alone.
    EXPECT_EQ(SnapGuideToLine(v, CMPoint(1000, 0), r, s, t, false, none, false, 10), v);
    // Within 30 degrees of it, or of its reverse, the guide turns a quarter.
    EXPECT_EQ(SnapGuideToLine(v, q, r, s, t, false, none, false, 10), CMVector(1800, -2000));
    EXPECT_EQ(SnapGuideToLine(-v, q, r, s, t, false, none, false, 10), CMVector(1800, -2000));
    EXPECT_EQ(SnapGuideToLine(CMVector(0, 2000), q, r, s, t, false, none, false, 10), CMVector(0, 2000));
    // On the reference line it stays.
    EXPECT_EQ(SnapGuideToLine(v, q, r, CMPoint(0, 1000), CMPoint(1, 1000), false, none, false, 10), v);
}

} // namespace
