#pragma once

// Fitting a room that was just started beside a wall against the rooms
// around it: the walls next to the room's current wall are pushed out until
// they meet the nearest wall of another room (or the rectangle of the
// floor's rooms), and its outside walls snap to matching walls of the
// neighbours.

#include "geometry/MPoint.h"

#include <utility>

class CNormalWall;
class CRoom;
class CZORData;
class CZORMapping;
class CLine;

// Moves the far wall of the room (the wall after the current wall's next
// one) out along the current wall's two neighbours to the nearest wall of
// another room, of the neighbouring floor, or to the rooms' rectangle; with
// bFitEnds the current wall's ends are first pushed out along it
// (FitWallEndsToNeighbours). Answers whether a wall moved.
bool FitRoomToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom, const CMPoint& pt, bool bFitEnds);

// Pushes the current wall C's next wall N and previous wall P out along C's
// line L to the nearest walls of other rooms (or the rooms' rectangle),
// starting just inside the room from the foot of the point on C, then makes
// the room a square on its first wall. Answers the last cast point and
// whether it succeeded.
std::pair<CMPoint, bool> FitWallEndsToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom,
                                                 const CMPoint& pt, CNormalWall* pC, CNormalWall* pN,
                                                 CNormalWall* pP, const CLine& line);

// The current wall's previous, next and far walls that face outside along
// their whole length move onto matching walls of the neighbouring rooms.
void SnapOutsideWallsToNeighbours(CZORData* pData, CZORMapping* pMapping, CRoom* pRoom);
