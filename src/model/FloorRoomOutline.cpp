// CFloor, part: the outline of the empty space between rooms at a point.

#include "model/Floor.h"

#include "geometry/EnclosedRegion.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <optional>
#include <utility>

std::vector<CMPoint> CFloor::m_GetRoomOutlineAt(const CMPoint& pt) const
{
    std::vector<CMPolygon> outlines;
    bool bPositive = true;
    for (int i = 0; i < m_GetRoomCount(); ++i) {
        CMPolygon corners;
        for (const CMPoint& corner : m_GetRoom(i)->m_GetWallStarts())
            corners.m_AddPoint(corner);
        if (corners.m_GetCount() < 3)
            continue;
        if (outlines.empty())
            bPositive = corners.m_GetArea() > 0;
        outlines.push_back(std::move(corners));
    }
    // Rooms lie one internal wall apart: grown by that much they close the
    // space between them, and the space left is where the new room's
    // corners go.
    const int nThickness = m_pData != nullptr ? m_pData->m_GetInternalWallThickness() : 0;
    std::optional<CMPolygon> region = FindEnclosedRegion(outlines, nThickness, pt);
    if (!region || region->m_GetCount() < 3)
        return {};
    // By the area's sign: the first corners of a hollow outline may turn
    // against the whole.
    if ((region->m_GetArea() > 0) != bPositive)
        region->m_Reverse();
    return region->m_points;
}
