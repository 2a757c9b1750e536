#pragma once

// What the corner and wall trackers share: the out-of-scale rule, the runs
// of a wall's sections, and the snap of a dragged point onto the starts of other rooms' walls on
// the floor and then on the neighbouring floor.

#include "geometry/MPoint.h"

#include <utility>

class CFloor;
class CNormalWall;
class CWall;

namespace Quorin {

// The one out-of-scale rule of both trackers: the wall's new extent from a
// to b (not empty) differs by more than 400 from the length the surveyor
// typed for it (not one the room derived).
bool IsOutOfTypedSize(const CNormalWall& wall, const CMPoint& a, const CMPoint& b);
// Runs of consecutive sections lying against the same wall (or none).
int CountSectionRuns(const CNormalWall& wall);
// The wall whose start the point was lined up with and the point after it,
// or null and the point unchanged.
// In corner mode a start whose one coordinate is within the distance and the
// other within the internal thickness takes both.
std::pair<CWall*, CMPoint> SnapToWallCorners(CFloor* pFloor, const CWall* pExcept, const CMPoint& pt, int nDistance,
                                             bool bFreeX, bool bFreeY, bool bCornerMode = false);

// The angle of a less the angle of b, brought into [0, 2 pi).
double TurnBetween(const CMVector& a, const CMVector& b);

} // namespace Quorin
