#include "geometry/PolygonUnion.h"

#include <clipper.hpp>

std::vector<CMPolygon> UnitePolygons(const std::vector<CMPolygon>& polygons)
{
    ClipperLib::Paths paths;
    for (const CMPolygon& polygon : polygons) {
        if (polygon.m_GetCount() < 3)
            continue;
        ClipperLib::Path path;
        path.reserve(polygon.m_points.size());
        for (const CMPoint& pt : polygon.m_points)
            path.emplace_back(pt.x, pt.y);
        // One winding direction for all, so that an overlap of outlines
        // drawn in opposite directions does not cancel out to a gap.
        if (!ClipperLib::Orientation(path))
            ClipperLib::ReversePath(path);
        paths.push_back(std::move(path));
    }
    std::vector<CMPolygon> united;
    if (paths.empty())
        return united;

    // Plan coordinates are 32-bit, well inside the library's range, so
    // adding the paths cannot fail on their values.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    for (const ClipperLib::Path& path : solution) {
        CMPolygon polygon;
        for (const ClipperLib::IntPoint& pt : path)
            polygon.m_AddPoint(CMPoint(static_cast<int>(pt.X), static_cast<int>(pt.Y)));
        polygon.m_RecalcBounds();
        united.push_back(std::move(polygon));
    }
    return united;
}
