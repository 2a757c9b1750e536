#pragma once

// The editing build's makers of the bathroom and kitchen fittings, each with
// its editor, the editing display-list builder and its description (the
// plain one; the simple one for worktops); the rows of the item class table
// (EditorItemKinds.cpp) name them. The basin takes the arguments' flag as
// its sub-type, the sink chooses its editor by the symbol name, and the
// polygon worktop is counted into its room.

#include "items/ItemKinds.h"
#include "model/Forward.h"

#include <memory>

class CRoomItem;

namespace Quorin {

std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeBasin(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeToilet(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeShower(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeSink(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeHob(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeWorktop(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeWorktop2(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);

} // namespace Quorin
