#pragma once

// The editing build's makers of the doors, the garage door and the
// cupboards, each with its editor, the editing display-list builder and its
// description; the rows of the item class table (EditorItemKinds.cpp) name
// them.

#include "items/ItemKinds.h"
#include "model/Forward.h"

#include <memory>

class CRoomItem;

namespace Quorin {

std::unique_ptr<CRoomItem> MakeDoorSingle(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorDouble(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorPatio(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorOpening(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorSliding(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorFolding(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeDoorBifold(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeGarageDoor(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
// The cupboard kind is the sub-type.
std::unique_ptr<CRoomItem> MakeCupboardNormal(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeCupboardRoom(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);

} // namespace Quorin
