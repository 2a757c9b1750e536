#include "geometry/EnclosedRegion.h"

#include <clipper.hpp>

#include <utility>

namespace {

ClipperLib::Path ToPath(const CMPolygon& polygon)
{
    ClipperLib::Path path;
    path.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        path.emplace_back(pt.x, pt.y);
    return path;
}

} // namespace

std::optional<CMPolygon> FindEnclosedRegion(const std::vector<CMPolygon>& outlines, int nMargin, const CMPoint& pt)
{
    // Each outline grown on its own, with mitred corners, so that two
    // outlines one margin apart meet and the corners of a hole stay square.
    ClipperLib::ClipperOffset offset(4.0);
    for (const CMPolygon& polygon : outlines) {
        if (polygon.m_GetCount() < 3)
            continue;
        ClipperLib::Path path = ToPath(polygon);
        if (!ClipperLib::Orientation(path))
            ClipperLib::ReversePath(path);
        offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    }
    ClipperLib::Paths grown;
    offset.Execute(grown, nMargin);
    if (grown.empty())
        return std::nullopt;

    ClipperLib::Clipper clipper;
    clipper.AddPaths(grown, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    const ClipperLib::IntPoint ip(pt.x, pt.y);
    for (ClipperLib::PolyNode* pNode = tree.GetFirst(); pNode != nullptr; pNode = pNode->GetNext()) {
        if (!pNode->IsHole() || ClipperLib::PointInPolygon(ip, pNode->Contour) != 1)
            continue;
        // A point on an island standing in the hole (rooms with a yard
        // inside them) belongs to that island, or to a hole nested in it,
        // which the walk reaches later.
        bool bOnIsland = false;
        for (const ClipperLib::PolyNode* pIsland : pNode->Childs)
            bOnIsland = bOnIsland || ClipperLib::PointInPolygon(ip, pIsland->Contour) != 0;
        if (bOnIsland)
            continue;
        // The space runs round an island: no one outline fills it.
        if (pNode->ChildCount() > 0)
            return std::nullopt;
        CMPolygon region;
        for (const ClipperLib::IntPoint& p : pNode->Contour)
            region.m_AddPoint(CMPoint(static_cast<int>(p.X), static_cast<int>(p.Y)));
        region.m_RecalcBounds();
        return region;
    }
    return std::nullopt;
}
