#include "geometry/PolygonUnion.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

CMPolygon Rect(int x0, int y0, int x1, int y1)
{
    CMPolygon polygon;
    for (const CMPoint& pt : {CMPoint(x0, y0), CMPoint(x1, y0), CMPoint(x1, y1), CMPoint(x0, y1)})
        polygon.m_AddPoint(pt);
    return polygon;
}

long long TotalArea(const std::vector<CMPolygon>& polygons)
{
    long long nArea = 0;
    for (const CMPolygon& polygon : polygons)
        nArea += polygon.m_GetArea();
    return nArea;
}

} // namespace

TEST(PolygonUnion, OverlappingAndTouchingOutlinesBecomeOne)
{
    // Two runs of an L meeting at a corner, drawn in opposite directions:
    // the non-zero rule unites them whatever their orientation.
    CMPolygon reversed = Rect(0, 0, 600, 3000);
    reversed.m_Reverse();
    const std::vector<CMPolygon> united = UnitePolygons({Rect(0, 0, 2000, 600), reversed});
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(united[0].m_GetCount(), 6);
    EXPECT_EQ(std::llabs(united[0].m_GetArea()), 2000LL * 600 + 600LL * 2400);
    EXPECT_EQ(united[0].m_rcBounds, CMRect(0, 0, 2000, 3000));

    // Sharing an edge is enough.
    EXPECT_EQ(UnitePolygons({Rect(0, 0, 1000, 500), Rect(1000, 0, 1800, 500)}).size(), 1u);
}

TEST(PolygonUnion, SeparateOutlinesStaySeparateAndRingsKeepTheirHole)
{
    EXPECT_EQ(UnitePolygons({Rect(0, 0, 100, 100), Rect(200, 0, 300, 100)}).size(), 2u);

    // Four runs round a square: the outer outline and the hole, whose
    // areas have opposite signs.
    const std::vector<CMPolygon> ring = UnitePolygons(
        {Rect(0, 0, 1000, 100), Rect(900, 0, 1000, 1000), Rect(0, 900, 1000, 1000), Rect(0, 0, 100, 1000)});
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(std::llabs(TotalArea(ring)), 1000LL * 1000 - 800LL * 800);

    // Nothing, points and lines add nothing.
    EXPECT_TRUE(UnitePolygons({}).empty());
    CMPolygon line;
    line.m_AddPoint(CMPoint(0, 0));
    line.m_AddPoint(CMPoint(10, 10));
    EXPECT_TRUE(UnitePolygons({CMPolygon(), line}).empty());
}
