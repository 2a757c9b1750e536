/*
 * Checks a polygon kept as a list of points with a stored bounding rectangle, together with free
 * functions that work on bare point lists. The rectangle is a cache: adding or setting points
 * updates it, while moving the polygon or parsing it from text does not, and several tests pin
 * down when it goes stale. Other cases cover inside tests, signed area, growing outward, archiving
 * and conversion to screen coordinates. Most start from a small helper that adds points one at a
 * time.
 */
#include "geometry/MPolygon.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

CMPolygon MakePolygon(const std::vector<CMPoint>& points)
{
    // Points go through m_AddPoint, so the bounds are already valid when the polygon is returned.
    CMPolygon poly;
    for (const CMPoint& pt : points)
        poly.m_AddPoint(pt);
    return poly;
}

// This corner order gives a positive area. The edge from the last point back to the first is
// implied, so the start is not repeated.
CMPolygon Square() { return MakePolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

TEST(MPolygonPoints, SetPointMaintainsBounds)
{
    CMPolygon poly;
    poly.m_AddPoint(CMPoint(5, 5));
    poly.m_AddPoint(CMPoint(10, 12));
    EXPECT_EQ(poly.m_rcBounds, CMRect(5, 5, 10, 12));
    poly.m_SetPoint(0, CMPoint(1, 1)); // index 0 resets to that point
    EXPECT_EQ(poly.m_rcBounds, CMRect(1, 1, 1, 1));
    // Only (-3, 2) extends the bounds. The filler points at (0, 0) and the older point (10, 12)
    // are left out until m_RecalcBounds, which then gives the true extent.
    poly.m_SetPoint(4, CMPoint(-3, 2)); // grows with (0, 0) points
    ASSERT_EQ(poly.m_GetCount(), 5);
    EXPECT_EQ(poly.m_GetPoint(2), CMPoint(0, 0));
    EXPECT_EQ(poly.m_GetPoint(4), CMPoint(-3, 2));
    EXPECT_EQ(poly.m_rcBounds, CMRect(-3, 1, 1, 2));
    poly.m_RecalcBounds();
    EXPECT_EQ(poly.m_rcBounds, CMRect(-3, 0, 10, 12));

    poly.m_Offset(CMVector(100, 0)); // bounds not moved
    EXPECT_EQ(poly.m_GetPoint(0), CMPoint(101, 1));
    EXPECT_EQ(poly.m_rcBounds, CMRect(-3, 0, 10, 12));

    EXPECT_THROW(poly.m_GetPoint(5), std::out_of_range);
    EXPECT_THROW(poly.m_GetPoint(-1), std::out_of_range);
    // Setting past the end grows the list, but a negative index throws, just as reading outside
    // the list does.
    EXPECT_THROW(poly.m_SetPoint(-1, CMPoint()), std::out_of_range);

    poly.m_RemoveAll(10);
    EXPECT_EQ(poly.m_GetCount(), 0);
    EXPECT_TRUE(poly.m_rcBounds.m_IsRectNull());

    // Points created by the count alone leave the bounds null.
    const CMPolygon sized(3);
    EXPECT_EQ(sized.m_GetCount(), 3);
    EXPECT_TRUE(sized.m_rcBounds.m_IsRectNull());

    CMPolygonHolder holder;
    EXPECT_EQ(holder.m_GetPolygon().m_GetCount(), 4);
    holder.m_SetPoint(2, CMPoint(7, 8));
    EXPECT_EQ(holder.m_GetPolygon().m_GetPoint(2), CMPoint(7, 8));
}

TEST(MPolygonInside, SquareAndOnEdge)
{
    const CMPolygon sq = Square();
    EXPECT_TRUE(sq.m_PtInPolygon(CMPoint(5, 5), false));
    EXPECT_FALSE(sq.m_PtInPolygon(CMPoint(10, 5), false));
    // The flag adds points lying on an edge but no tolerance: one unit outside, as with (-1, 5)
    // and (11, 5), is still outside.
    EXPECT_TRUE(sq.m_PtInPolygon(CMPoint(10, 5), true));
    EXPECT_FALSE(sq.m_PtInPolygon(CMPoint(-1, 5), false));
    EXPECT_FALSE(sq.m_PtInPolygon(CMPoint(-1, 5), true));
    EXPECT_FALSE(sq.m_PtInPolygon(CMPoint(11, 5), true));
    EXPECT_TRUE(sq.m_ContainsPoint(CMPoint(5, 5)));
    EXPECT_FALSE(sq.m_ContainsPoint(CMPoint(15, 5)));
    EXPECT_FALSE(CMPolygon().m_PtInPolygon(CMPoint(), true));
    EXPECT_FALSE(PtInPointList({}, CMPoint()));
}

TEST(MPolygonInside, RayThroughVerticesCountsOnce)
{
    const CMPolygon diamond = MakePolygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}});
    EXPECT_FALSE(diamond.m_PtInPolygon(CMPoint(-10, 0), false));
    // The corners (-5, 0) and (5, 0) lie level with this point, and each belongs to two edges.
    // Counting both edges of a corner would make the number of crossings even and report the point
    // as outside.
    EXPECT_TRUE(diamond.m_PtInPolygon(CMPoint(-2, 0), false));
    EXPECT_FALSE(diamond.m_ContainsPoint(CMPoint(-10, 0)));
    EXPECT_TRUE(diamond.m_ContainsPoint(CMPoint(1, 1)));

    // The ray is at least 10000 long even for a polygon with null bounds.
    CMPolygon far = MakePolygon({{9000, -5}, {9010, -5}, {9010, 5}, {9000, 5}});
    // Adding points has already set the bounds, so they are cleared by hand. The inside test must
    // neither reject the point nor shorten its ray to nothing because of them.
    far.m_rcBounds.m_SetRectEmpty();
    EXPECT_TRUE(far.m_PtInPolygon(CMPoint(9005, 0), false));
}

TEST(MPolygonHelpers, SegmentsCrossAndNearEdge)
{
    // The diagonals cross at (5, 5). The third case stops at (4, 4), before that point. In the
    // last one coordinate differences reach 4000000000, whose product of 1.6e19 exceeds the 64-bit
    // limit of about 9.2e18.
    EXPECT_TRUE(SegmentsCross(CMPoint(0, 0), CMPoint(10, 10), CMPoint(0, 10), CMPoint(10, 0)));
    EXPECT_FALSE(SegmentsCross(CMPoint(0, 0), CMPoint(10, 0), CMPoint(0, 5), CMPoint(10, 5)));
    EXPECT_FALSE(SegmentsCross(CMPoint(0, 0), CMPoint(4, 4), CMPoint(0, 10), CMPoint(10, 0)));
    // Products beyond 64 bits stay exact.
    EXPECT_TRUE(SegmentsCross(CMPoint(-2000000000, -2000000000), CMPoint(2000000000, 2000000000),
                              CMPoint(-2000000000, 2000000000), CMPoint(2000000000, -2000000000)));

    const std::vector<CMPoint> sq = Square().m_points;
    // The tolerance is inclusive: a point 3 units away passes with 3 and fails with 2.
    EXPECT_TRUE(IsNearPointListEdge(sq, CMPoint(5, -3), 3));
    EXPECT_FALSE(IsNearPointListEdge(sq, CMPoint(5, -3), 2));
    EXPECT_TRUE(IsNearPointListEdge(sq, CMPoint(13, 5), 3));
    EXPECT_TRUE(IsNearPointListEdge(sq, CMPoint(12, -2), 3)); // past the corner, within tolerance along
    EXPECT_FALSE(IsNearPointListEdge(sq, CMPoint(14, 14), 3));
    EXPECT_FALSE(IsNearPointListEdge({}, CMPoint(), 100));

    EXPECT_EQ(PointListRayLength(sq), 200);
    // A single point has no extent and gives length 0, so the minimum of 10000 is not part of this
    // function.
    EXPECT_EQ(PointListRayLength({CMPoint(3, 3)}), 0);
}

TEST(MPolygonShape, AreaOrientationAndCentroid)
{
    CMPolygon sq = Square();
    EXPECT_EQ(sq.m_GetArea(), 100);
    EXPECT_TRUE(sq.m_IsPositiveTurning());
    sq.m_Reverse();
    // Reversing the order of the points flips the sign of the area but not its size.
    EXPECT_EQ(sq.m_GetArea(), -100);
    EXPECT_FALSE(sq.m_IsPositiveTurning());
    sq.m_SetOrientation(true);
    EXPECT_EQ(sq.m_GetArea(), 100);
    // Asking for the orientation the polygon already has must not reverse it again.
    sq.m_SetOrientation(true);
    EXPECT_EQ(sq.m_GetArea(), 100);
    sq.m_SetOrientation(false);
    EXPECT_EQ(sq.m_GetArea(), -100);

    CMPolygon two = MakePolygon({{0, 0}, {5, 1}});
    two.m_Reverse();
    two.m_SetOrientation(false);
    EXPECT_EQ(two.m_GetPoint(0), CMPoint(0, 0));
    // Two points enclose no area, and they count as positive turning even after the opposite was
    // requested.
    EXPECT_TRUE(two.m_IsPositiveTurning());

    EXPECT_EQ(CMPolygon().m_GetArea(), 0);
    EXPECT_EQ(MakePolygon({{0, 0}, {3, 0}, {0, 3}}).m_GetArea(), 4); // 4.5 truncated
    EXPECT_EQ(CMPolygon().m_GetCentroid(), CMPoint(0, 0));
    EXPECT_EQ(Square().m_GetCentroid(), CMPoint(5, 5));
    // The centroid is the average of the points, not weighted by area: (-1.5, 0.5) truncates to
    // (-1, 0).
    EXPECT_EQ(MakePolygon({{-3, 0}, {0, 1}}).m_GetCentroid(), CMPoint(-1, 0));

    // The last edge wraps round to point 0.
    const CLine edge = Square().m_GetEdge(3);
    EXPECT_EQ(edge.m_ptStart, CMPoint(0, 10));
    EXPECT_EQ(edge.m_GetEndPoint(), CMPoint(0, 0));
}

TEST(MPolygonShape, ExpandMovesEdgesOutward)
{
    // These corners run the opposite way to Square(), so the signed area is negative. Whoever
    // changes the outward side should keep this order in mind.
    CMPolygon poly = MakePolygon({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    EXPECT_EQ(poly.m_Expand(100), 4);
    EXPECT_EQ(poly.m_ToString(), CString(L"-100,-100 -100,1100 1100,1100 1100,-100"));
    EXPECT_EQ(poly.m_rcBounds, CMRect(-100, -100, 1100, 1100));

    // A straight run through a middle point keeps the moved start.
    CMPolygon run = MakePolygon({{0, 0}, {0, 500}, {0, 1000}, {1000, 1000}, {1000, 0}});
    // The two edges meeting at (0, 500) are parallel and have no single crossing, so the corner is
    // that point moved by 100.
    run.m_Expand(100);
    EXPECT_EQ(run.m_GetPoint(1), CMPoint(-100, 500));
}

TEST(MPolygonText, ParseAndPrint)
{
    const CMPolygon parsed(CString(L"1,2  3,4"));
    // Each space separates, so the two spaces enclose an empty piece that becomes (0, 0). Parsing
    // leaves the bounds null; a caller that needs them must call m_RecalcBounds.
    ASSERT_EQ(parsed.m_GetCount(), 3);
    EXPECT_EQ(parsed.m_GetPoint(1), CMPoint(0, 0));
    EXPECT_EQ(parsed.m_GetPoint(2), CMPoint(3, 4));
    EXPECT_TRUE(parsed.m_rcBounds.m_IsRectNull());
    EXPECT_EQ(parsed.m_ToString(), CString(L"1,2 0,0 3,4"));

    // The braces matter: with parentheses this would declare a function. Empty text still yields
    // one point, so an empty polygon does not survive printing and parsing.
    const CMPolygon empty{CString()};
    ASSERT_EQ(empty.m_GetCount(), 1);
    EXPECT_EQ(empty.m_GetPoint(0), CMPoint(0, 0));
    EXPECT_EQ(CMPolygon().m_ToString(), CString());
}

TEST(MPolygonArchive, CountBoundsThenPoints)
{
    CMPolygon sq = Square();
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        EXPECT_TRUE(sq.m_Save(ar));
        EXPECT_TRUE(CMPolygon().m_Save(ar));
    }
    {
        CArchive ar(&mem, 1);
        int v[13] = {};
        for (int& n : v)
            ar >> n;
        // One count, four numbers for the bounds and two for each of the four points make 13.
        const int expected[13] = {4, 0, 0, 10, 10, 0, 0, 10, 0, 10, 10, 0, 10};
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(v[i], expected[i]) << i;
        int nEmptyCount = -1;
        ar >> nEmptyCount;
        EXPECT_EQ(nEmptyCount, 0);
    }
    CArchive ar(&mem, 1);
    // The polygon starts with a point of its own to show that loading replaces the old content.
    CMPolygon loaded = MakePolygon({{7, 7}});
    EXPECT_TRUE(loaded.m_Load(ar));
    EXPECT_EQ(loaded.m_ToString(), sq.m_ToString());
    EXPECT_EQ(loaded.m_rcBounds, CMRect(0, 0, 10, 10));
    // A count of 0 empties the points and keeps the bounds.
    EXPECT_TRUE(loaded.m_Load(ar));
    EXPECT_EQ(loaded.m_GetCount(), 0);
    EXPECT_EQ(loaded.m_rcBounds, CMRect(0, 0, 10, 10));
}

TEST(MPolygonArchive, DamagedCountFailsOnShortRead)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        // The count promises 2000000000 points but the data holds one, so loading must end in an
        // exception. Its type is left open.
        ar << 2000000000;
        CMRect(0, 0, 1, 1).m_Save(ar);
        ar << 1 << 2;
    }
    CArchive ar(&mem, 1);
    CMPolygon poly;
    EXPECT_ANY_THROW(poly.m_Load(ar));
}

TEST(MPolygonScreen, MapToScreenRecalculatesBounds)
{
    CZORMapping mapping;
    mapping.m_SetOrigin(CMPoint(100, 100));
    mapping.m_SetOffset(CPoint(5, 5));
    CMPolygon poly = MakePolygon({{100, 100}, {200, 150}});
    // The points are overwritten with screen positions: (200, 150) is (100, 50) from the origin,
    // and the offset of 5 makes it (105, 55).
    poly.m_MapToScreen(mapping);
    EXPECT_EQ(poly.m_ToString(), CString(L"5,5 105,55"));
    EXPECT_EQ(poly.m_rcBounds, CMRect(5, 5, 105, 55));
}

} // namespace
