#pragma once

// The union of plan polygons: outlines that overlap or touch become one
// outline, with the non-zero fill rule (a point is inside when it lies inside
// any of the polygons, whatever their orientation).

#include "geometry/MPolygon.h"

#include <vector>

// The outlines of the united area: one polygon per separate piece, and one
// per hole left inside a piece. Polygons of fewer than three points add
// nothing. The bounds of every result are computed.
std::vector<CMPolygon> UnitePolygons(const std::vector<CMPolygon>& polygons);
