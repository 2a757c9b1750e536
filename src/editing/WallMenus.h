#pragma once

// What a click on a wall, its size label or its corner opens: the wall's
// menus and its size pad. They are defined with the menus
// (src/menus/NormalWall*.cpp, src/menus/SplitWallMenu.cpp); the wall and
// corner trackers only name them.

class CNormalWall;
class CZORInterface;

// A click on the wall at the offset: the wall's main menu in place of any
// open menu.
void OpenNormalWallMainMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset);
// The wall's main menu at the offset in place of the open menu; nothing
// while no menu is open (the sub-menus' "< Back" and the commands that
// keep the menu open use it).
void ShowNormalWallMainMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset);
// A click on the wall's size label: a wall with a typed length is
// remeasured, any other axis-aligned wall of the room's list gets the size
// pad (a pad open with typed text applies it first).
void OnWallSizeLabelClick(CZORInterface* pInterface, CNormalWall* pWall);
// A click on the corner at the wall's start between two walls of one
// direction: the menu that merges such walls again.
void ShowSplitWallMenu(CZORInterface* pInterface, CNormalWall* pWall);
