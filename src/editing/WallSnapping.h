#pragma once

// What the corner and wall trackers share: the runs of a wall's sections,
// and the snap of a dragged point onto the starts of other rooms' walls on
// the floor and then on the neighbouring floor.

#include "geometry/MPoint.h"

#include <utility>

class CFloor;
class CNormalWall;
class CWall;

namespace Quorin {

// Runs of consecutive sections lying against the same wall (or none).
int CountSectionRuns(const CNormalWall& wall);
// The wall whose start the point was lined up with and the point after it,
// or null and the point unchanged.
std::pair<CWall*, CMPoint> SnapToWallCorners(CFloor* pFloor, const CWall* pExcept, const CMPoint& pt, int nDistance,
                                             bool bFreeX, bool bFreeY);

} // namespace Quorin
