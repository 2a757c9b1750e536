#pragma once

// The empty region that outlines shut in: grown by a margin (a wall's
// thickness) with square corners and united, the outlines leave holes; the
// hole holding a point is the region there.

#include "geometry/MPolygon.h"

#include <optional>
#include <vector>

// The hole of the grown, united outlines that holds the point (strictly
// inside), with its bounds computed; none when the point lies inside an
// outline, in no closed hole (the space around them all is open), or in a
// hole with an outline standing inside it.
std::optional<CMPolygon> FindEnclosedRegion(const std::vector<CMPolygon>& outlines, int nMargin, const CMPoint& pt);
