#pragma once

// The editing build's table of item classes: for each class the wall item
// creators make, whether only chain walls carry it and the maker that
// assembles the item with its editor, drawing strategy, description and,
// for windows, glazing counter.

#include "items/ItemKinds.h"

#include "model/Forward.h"

#include <memory>

class CRoomItem;
class CRoomItemCompass;
class CRoomItemTitleFloor;

namespace Quorin {

// Makes the item on the wall of the room; the item owns every part.
using EditorItemMaker = std::unique_ptr<CRoomItem> (*)(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);

struct EditorItemClassRow {
    ItemClass m_class;
    bool m_bChainWallsOnly;
    // Null until the class is built: no item of it is made.
    EditorItemMaker m_pMake;
};

// The row of the class; null for a class the table does not list.
const EditorItemClassRow* FindEditorItemClass(ItemClass cls);

// The floor's title as the editing build's factory makes it, with the floor
// title's editor.
std::unique_ptr<CRoomItemTitleFloor> MakeEditorFloorTitle(CFloor* pFloor);

// The plan's north arrow with its editor.
std::unique_ptr<CRoomItemCompass> MakeEditorCompass(CZORData* pData);

} // namespace Quorin
