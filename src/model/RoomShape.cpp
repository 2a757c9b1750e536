/*
 * Turns the ring of a room's corners into rectangles parallel to the axes and offers them to the
 * room as title areas. The corner list is changed in place: straightening moves positions, and the
 * square flags are computed from the positions as they stand, so marking has to be repeated if
 * corners move afterwards. For the cutting, the bare points are copied out, a plain rectangle is
 * answered at once, and any other outline goes through the same band routine twice, the second
 * time with x and y exchanged. The results are compared by their largest area and turned back if
 * the exchanged run wins.
 */
#include "model/RoomShape.h"

#include "model/NormalWall.h"
#include "model/Room.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

int64_t AreaOf(const CMRect& rc)
{
    return static_cast<int64_t>(rc.m_Width()) * rc.m_Height();
}

int64_t LargestArea(const std::vector<CMRect>& rects)
{
    // Below any real area, so a decomposition without rectangles loses to one that has some, and
    // two empty ones compare equal.
    int64_t nLargest = -1;
    for (const CMRect& rc : rects)
        nLargest = std::max(nLargest, AreaOf(rc));
    return nLargest;
}

// Where the outline crosses a band: the x at its middle (for ordering) and
// the smaller and larger x at the band's top and bottom.
struct Crossing {
    double dMiddle;
    double dLow;
    double dHigh;
};

// The band decomposition across y. A stretch of a band inside the polygon
// lies between two crossings (even-odd); the rectangle stays clear of both
// edges over the whole height of the band.
std::vector<CMRect> BandRectangles(const std::vector<CMPoint>& points)
{
    std::vector<CMRect> rects;
    const size_t n = points.size();
    if (n < 3)
        return rects;
    std::vector<int> heights;
    heights.reserve(n);
    for (const CMPoint& pt : points)
        heights.push_back(pt.y);
    // Sorting must come before unique, which removes only neighbouring duplicates; a height left
    // in twice would make a band of no height.
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    std::vector<Crossing> crossings;
    for (size_t nBand = 0; nBand + 1 < heights.size(); ++nBand) {
        const int y0 = heights[nBand];
        const int y1 = heights[nBand + 1];
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const CMPoint& a = points[i];
            const CMPoint& b = points[(i + 1) % n];
            // No corner lies strictly inside the band, so an edge that
            // reaches both its top and its bottom crosses all of it.
            if (a.y == b.y || std::min(a.y, b.y) > y0 || std::max(a.y, b.y) < y1)
                continue;
            // Horizontal edges were skipped above, so the divisor is not zero. Example: the edge
            // (0,0) to (100,200) in the band 50 to 100 has slope 0.5, giving x0 = 25 and x1 = 50,
            // stored as middle 37.5, low 25, high 50.
            const double dSlope = (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            const double x0 = a.x + dSlope * (static_cast<double>(y0) - a.y);
            const double x1 = a.x + dSlope * (static_cast<double>(y1) - a.y);
            crossings.push_back({(x0 + x1) / 2, std::min(x0, x1), std::max(x0, x1)});
        }
        // Two edges may share a corner on the top or bottom of the band and tie there; their
        // middles still differ, so the order from left to right is clear.
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& p, const Crossing& q) { return p.dMiddle < q.dMiddle; });
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Rounding goes inwards on both sides: a left edge reaching 50.2 gives 51 and a right
            // edge coming in to 99.7 gives 99. Rounding to nearest could push the rectangle out of
            // the polygon.
            const int nLeft = static_cast<int>(std::ceil(crossings[k].dHigh));
            const int nRight = static_cast<int>(std::floor(crossings[k + 1].dLow));
            // Slanting edges that come too close, as at the tip of a triangle, leave no width for
            // a rectangle.
            if (nRight <= nLeft)
                continue;
            // A rectangle of the band above with the same sides grows down.
            auto it = std::find_if(rects.begin(), rects.end(), [&](const CMRect& rc) {
                return rc.bottom == y0 && rc.left == nLeft && rc.right == nRight;
            });
            if (it != rects.end())
                it->bottom = y1;
            else
                rects.emplace_back(nLeft, y0, nRight, y1);
        }
    }
    return rects;
}

CMPoint Swapped(const CMPoint& pt)
{
    return CMPoint(pt.y, pt.x);
}

} // namespace

RoomCorner::RoomCorner(CWall* pWall)
    : m_pWall(pWall)
{
    // Without a wall the corner keeps its default position and both flags stay 0.
    if (pWall == nullptr)
        return;
    m_ptPos = pWall->m_GetStart();
    const CNormalWall* pNormal = pWall->m_GetNormalWall();
    m_bSquare = pNormal != nullptr && pNormal->m_HasSquareCornersBothEnds() ? 1 : 0;
}

// Works round the ring once, in order, and each step reads corners that earlier steps may have
// moved. Edges already parallel to an axis are left as they are. Example: with corners (0,0),
// (100,0), (110,100), (0,100), the second edge leans; the upright through (100,0) meets the line
// of the third edge at (100,100), and the corner moves there.
void StraightenCorners(std::vector<RoomCorner>& corners)
{
    for (size_t i = 0; i < corners.size(); ++i) {
        const size_t n = corners.size();
        if (n < 3)
            return;
        const CMPoint& ptPrev = corners[(i + n - 1) % n].m_ptPos;
        const CMPoint& pt = corners[i].m_ptPos;
        RoomCorner& next = corners[(i + 1) % n];
        const CMPoint& ptAfter = corners[(i + 2) % n].m_ptPos;
        if ((next.m_ptPos - pt).m_IsAxisAligned())
            continue;
        CMVector vAcross = pt - ptPrev;
        vAcross.m_Rotate90();
        const CLine across(pt, vAcross);
        // The corner slides along the line of the edge after it, so that edge keeps its direction.
        CLine target(next.m_ptPos, ptAfter - next.m_ptPos);
        // Parallel lines have no crossing. A line through the far corner at right angles to its
        // following edge is used instead, which puts the corner at its foot on the across line.
        if (across.m_IsParallel(target)) {
            CMVector v = target.m_vDir;
            v.m_Rotate90();
            target = CLine(next.m_ptPos, v);
        }
        next.m_ptPos = across.m_Intersection(target);
        next.m_bCut = 1;
    }
}

void MarkSquareCorners(std::vector<RoomCorner>& corners)
{
    const size_t n = corners.size();
    const auto isQuarterTurn = [](const CMVector& from, const CMVector& to) {
        // The difference is brought into one turn before comparing: from 270 to 0 degrees it is
        // -270, which counts as +90. A quarter turn the other way does not match.
        return std::fabs(NormaliseAngle(to.m_GetAngle() - from.m_GetAngle()) - kGeomHalfPi)
            < kGeomQuarterTurnTolerance;
    };
    for (size_t i = 0; i < n; ++i) {
        const CMPoint& ptPrev = corners[(i + n - 1) % n].m_ptPos;
        const CMPoint& pt = corners[i].m_ptPos;
        const CMPoint& ptNext = corners[(i + 1) % n].m_ptPos;
        const CMPoint& ptAfter = corners[(i + 2) % n].m_ptPos;
        const CMVector vIn = pt - ptPrev;
        const CMVector vOut = ptNext - pt;
        const CMVector vNext = ptAfter - ptNext;
        // Overwrites the flag set by the constructor. In an L-shaped ring whose outer corners turn
        // by +90 degrees, the inner corner turns by -90, so both it and the corner before it get
        // 0.
        corners[i].m_bSquare = isQuarterTurn(vIn, vOut) && isQuarterTurn(vOut, vNext) ? 1 : 0;
    }
}

namespace {

// The polygon's own rectangle when it is one with sides along the axes
// (most rooms): what both band decompositions give for it, without them.
std::optional<CMRect> AxisRectangle(const std::vector<CMPoint>& points)
{
    if (points.size() != 4)
        return std::nullopt;
    const CMPoint& a = points[0];
    const CMPoint& b = points[1];
    const CMPoint& c = points[2];
    const CMPoint& d = points[3];
    const bool bAcrossFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool bDownFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!bAcrossFirst && !bDownFirst)
        return std::nullopt;
    // Points a and c are opposite corners, so this holds for any starting corner and either
    // direction of travel. The sides may still have no length; the caller tests for that.
    return CMRect(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y));
}

} // namespace

std::vector<CMRect> DecomposeIntoRectangles(const std::vector<CMPoint>& points)
{
    if (const std::optional<CMRect> rc = AxisRectangle(points)) {
        if (rc->m_Width() <= 0 || rc->m_Height() <= 0)
            return {};
        return {*rc};
    }
    const std::vector<CMRect> across = BandRectangles(points);
    std::vector<CMPoint> swapped;
    swapped.reserve(points.size());
    for (const CMPoint& pt : points)
        swapped.push_back(Swapped(pt));
    std::vector<CMRect> down = BandRectangles(swapped);
    // Exchanging x and y leaves areas unchanged, so the two results can be compared before the
    // rectangles are turned back.
    if (LargestArea(down) <= LargestArea(across))
        return across;
    for (CMRect& rc : down)
        rc = CMRect(rc.top, rc.left, rc.bottom, rc.right);
    return down;
}

void AddTitleAreasFromCorners(std::vector<RoomCorner>& corners, CRoom& room, const CMRect& rcLimit)
{
    std::vector<CMPoint> points;
    points.reserve(corners.size());
    for (const RoomCorner& corner : corners)
        points.push_back(corner.m_ptPos);
    for (const CMRect& rc : DecomposeIntoRectangles(points)) {
        // The limit is itself a rectangle, so testing two opposite corners settles the whole area.
        // One that sticks out is dropped, not trimmed.
        if (rcLimit.m_PtInRect(rc.m_TopLeft()) && rcLimit.m_PtInRect(rc.m_BottomRight()))
            room.m_AddTitleArea(rc.m_TopLeft(), rc.m_BottomRight());
    }
    corners.clear();
}
