#pragma once

// The commands of the wall's main menu. Each takes the wall its row found
// again; those that change the plan record one named change after it.

class CNormalWall;
class CZORInterface;

// The menu closes and a room creator starts at the wall's point at the
// offset (on the wall that holds that point once the room is tidied).
void CreateRoomAtWall(CZORInterface* pInterface, CNormalWall& wall, int nOffset);
// "Straighten wall".
void StraightenWall(CNormalWall& wall, CZORInterface* pInterface);
// "Make wall curved"; the menu shows again at the wall's middle.
void MakeWallCurved(CZORInterface* pInterface, CNormalWall& wall);
// The curve's controls go on the plan; nothing is recorded yet.
void EditWallCurve(CZORInterface* pInterface, CNormalWall& wall);
// "Snap wall": the gap to the wall across becomes the internal default.
void SnapToOtherWall(CZORInterface* pInterface, CNormalWall& wall, int nOffset);
// The section at the offset is remembered for the next wall drag (the menu
// closes), or forgotten again (the menu shows again).
void ToggleDragAway(CZORInterface* pInterface, CNormalWall& wall, int nOffset);
// The construction page of the building part of the wall's heat-loss
// section.
void ShowWallConstruction(CZORInterface* pInterface, CNormalWall& wall);
