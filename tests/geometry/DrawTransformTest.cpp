/*
 * Fixes how a draw transform moves points, rectangles, polygons and arcs into place. Composed
 * offsets, mirrors and turns are accumulated in the transform, while a snapshot of the item adds
 * the wall, swing and hinge effects once it is marked active. The tests use small whole-number
 * points so that the order of the steps shows in the result.
 */
#include "geometry/DrawTransform.h"

#include "geometry/MPolygon.h"
#include "geometry/ArcPoints.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A snapshot as taken of an item sitting in a wall.
CDrawTransform InWall(double dWallAngle, int nSwingSide, int nHinge, int nThickness)
{
    // Fills the snapshot by hand; it needs both the active and the in-wall mark before the sides
    // move points.
    CDrawTransform t;
    t.m_snapshot.m_bActive = 1;
    t.m_snapshot.m_bInWall = 1;
    t.m_snapshot.m_dWallAngle = dWallAngle;
    t.m_snapshot.m_nSwingSide = nSwingSide;
    t.m_snapshot.m_nHinge = nHinge;
    t.m_snapshot.m_nWallThickness = nThickness;
    return t;
}

} // namespace

TEST(DrawTransform, IdentityLeavesEveryPointAlone)
{
    const CDrawTransform t;
    // The extreme coordinates must come through unchanged here, although inside a wall INT_MIN is
    // treated as a marker.
    const CMPoint points[] = {CMPoint(0, 0), CMPoint(123, -456), CMPoint(INT_MIN, 5), CMPoint(INT_MIN, INT_MIN),
                              CMPoint(INT_MAX, INT_MIN)};
    for (const CMPoint& p : points) {
        EXPECT_EQ(t.m_TransformPoint(p), p);
        EXPECT_EQ(t.m_TransformPointToPlan(p), p);
    }
    EXPECT_EQ(t.m_TransformArcDirection(0), 0);
    EXPECT_EQ(t.m_TransformArcDirection(1), 1);
}

TEST(DrawTransform, ItemInAWall)
{
    struct Case {
        const char* name;
        double angle;
        int swing, hinge;
        CMPoint in, out;
    };
    // With the swing side set, y is mirrored and the item is shifted by the wall thickness: (10,
    // 30) becomes (10, -30 - 100). The shift turns with the wall, so at a quarter turn (0, -100)
    // becomes (100, 0). The hinge mirrors x alone.
    const Case cases[] = {
        // The swing side draws the item from the other face of the wall.
        {"swing", 0.0, 1, 0, CMPoint(0, 0), CMPoint(0, -100)},
        {"swing turned", kGeomHalfPi, 1, 0, CMPoint(0, 0), CMPoint(100, 0)},
        {"swing at 0.5", 0.5, 1, 0, CMPoint(0, 0), CMPoint(CMVector(0, -100).m_GetRotated(0.5).x,
                                                            CMVector(0, -100).m_GetRotated(0.5).y)},
        {"swing inside", 0.0, 1, 0, CMPoint(10, 30), CMPoint(10, -130)},
        {"hinge", 0.0, 0, 1, CMPoint(50, 20), CMPoint(-50, 20)},
        {"both turned", kGeomPi, 1, 1, CMPoint(50, 20), CMPoint(50, 120)},
        // Inside a wall a point at the overflow marker is guarded.
        {"guarded", 0.0, 0, 0, CMPoint(INT_MIN, 7), CMPoint(100000, 7)},
    };
    for (const Case& c : cases) {
        const CDrawTransform t = InWall(c.angle, c.swing, c.hinge, 100);
        EXPECT_EQ(t.m_TransformPoint(c.in), c.out) << c.name;
    }
    // Ties the expected value of the 0.5 case to plain numbers: 47.94 and -87.76 are truncated
    // towards zero.
    EXPECT_EQ(CMVector(0, -100).m_GetRotated(0.5), CMVector(47, -87));
}

TEST(DrawTransform, SidesOutsideAWallFlipOnlyArcs)
{
    CDrawTransform t;
    t.m_snapshot.m_bActive = 1;
    t.m_snapshot.m_nSwingSide = 1;
    t.m_snapshot.m_nWallThickness = 100;
    t.m_snapshot.m_dWallAngle = 1.0;
    // The snapshot is active but not in a wall, so swing side, thickness and angle leave the point
    // alone.
    EXPECT_EQ(t.m_TransformPoint(CMPoint(10, 20)), CMPoint(10, 20));
    EXPECT_EQ(t.m_TransformArcDirection(0), 1);
    t.m_snapshot.m_nHinge = 1;
    // Each of swing side, hinge and mirror flips the direction, so two of them cancel out and a
    // third flips it again.
    EXPECT_EQ(t.m_TransformArcDirection(0), 0);
    t.m_bMirrorY = 1;
    EXPECT_EQ(t.m_TransformArcDirection(1), 0);

    // Without a snapshot mirrors leave arc directions as they are.
    CDrawTransform plain;
    plain.m_Compose(CMVector(), true, false, 0.0, 0.0);
    EXPECT_EQ(plain.m_TransformArcDirection(0), 0);

    const CArcPoints arc =
        t.m_TransformArc(CArcPoints(CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 1));
    EXPECT_EQ(arc.m_ptFrom, CMPoint(1000, 0));
    // Only the y mirror moves the points, which negates 1000, while the direction changes from 1
    // to 0.
    EXPECT_EQ(arc.m_ptTo, CMPoint(0, -1000));
    EXPECT_EQ(arc.m_nDirection, 0);
}

TEST(DrawTransform, ComposeAndTheOrderOfSteps)
{
    CDrawTransform t;
    t.m_Compose(CMVector(), false, false, kGeomPi, kGeomPi);
    t.m_Compose(CMVector(), false, false, kGeomPi, 0.0);
    // Turns add up over the calls and a full circle comes back to 0; the turn after is summed
    // separately as pi + 0.
    EXPECT_EQ(t.m_GetRotation(), 0.0);
    EXPECT_EQ(t.m_dRotationAfter, kGeomPi);

    // Turn, then offset.
    CDrawTransform turn;
    turn.m_Compose(CMVector(100, 0), false, false, kGeomHalfPi, 0.0);
    EXPECT_EQ(turn.m_TransformPoint(CMPoint(10, 0)), CMPoint(100, 10));

    // Offset, then mirror, then the turn after.
    CDrawTransform after;
    after.m_Compose(CMVector(5, 0), true, false, 0.0, kGeomHalfPi);
    // (10, 0) moves to (15, 0), is mirrored to (-15, 0), and the quarter turn takes that to (0,
    // -15).
    EXPECT_EQ(after.m_TransformPoint(CMPoint(10, 0)), CMPoint(0, -15));
    // Mirrors toggle, so the second x mirror cancels the first, and the opposite turn cancels the
    // turn after. The offset of 5 stays: (10, 3) becomes (15, 3), then (15, -3).
    after.m_Compose(CMVector(), true, true, 0.0, -kGeomHalfPi);
    EXPECT_EQ(after.m_bMirrorX, 0);
    EXPECT_EQ(after.m_bMirrorY, 1);
    EXPECT_EQ(after.m_TransformPoint(CMPoint(10, 3)), CMPoint(15, -3));

    // A turn below the tolerance is no turn.
    CDrawTransform tiny;
    tiny.m_Compose(CMVector(), false, false, 0.005, 0.005);
    // Turned by 0.005 the point would have moved by about 5 in y.
    EXPECT_EQ(tiny.m_TransformPoint(CMPoint(1000, 0)), CMPoint(1000, 0));
}

TEST(DrawTransform, RectanglesPolygonsAndTheAnchor)
{
    CDrawTransform t;
    t.m_Compose(CMVector(), false, false, kGeomHalfPi, 0.0);
    // The result is four corners and not a rectangle, as a turned one need not be upright; the
    // corners keep their order, so (100, 50) is still the third, at (-50, 100).
    const CMQuad q = t.m_TransformRect(CMRect(0, 0, 100, 50));
    EXPECT_EQ(q.m_ptCorners[0], CMPoint(0, 0));
    EXPECT_EQ(q.m_ptCorners[1], CMPoint(0, 100));
    EXPECT_EQ(q.m_ptCorners[2], CMPoint(-50, 100));
    EXPECT_EQ(q.m_ptCorners[3], CMPoint(-50, 0));

    CMPolygon poly;
    poly.m_AddPoint(CMPoint(10, 0));
    poly.m_AddPoint(CMPoint(10, 10));
    const CMPolygon out = t.m_TransformPoints(poly);
    ASSERT_EQ(out.m_GetCount(), 2);
    EXPECT_EQ(out.m_GetPoint(0), CMPoint(0, 10));
    EXPECT_EQ(out.m_GetPoint(1), CMPoint(-10, 10));
    // The bounds belong to the moved points and are not the old bounds carried along.
    EXPECT_EQ(out.m_rcBounds, CMRect(-10, 10, 0, 10));

    // The anchor counts only once a snapshot was taken.
    t.m_snapshot.m_ptAnchor = CMPoint(5000, 6000);
    EXPECT_EQ(t.m_TransformPointToPlan(CMPoint(10, 0)), CMPoint(0, 10));
    t.m_snapshot.m_bActive = 1;
    // The anchor is added after the turn: (0, 10) plus (5000, 6000).
    EXPECT_EQ(t.m_TransformPointToPlan(CMPoint(10, 0)), CMPoint(5000, 6010));
}

TEST(DrawTransform, DistanceBetween)
{
    // Differences of 3 and 4 give exactly 5.
    EXPECT_EQ(DistanceBetween(CMPoint(1, 2), CMPoint(4, 6)), 5.0);
    EXPECT_EQ(DistanceBetween(CMPoint(-3, 0), CMPoint(-3, 0)), 0.0);
    // The differences are 32-bit: they wrap around.
    EXPECT_EQ(DistanceBetween(CMPoint(INT_MIN, 0), CMPoint(INT_MAX, 0)), 1.0);
}
