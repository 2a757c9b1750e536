#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

namespace Quorin {
class IRoomItemExtender;
class RoomItemEditor;
class RoomItemDoorEditor;
class IWallExtender;
class WallEditor;
class WallItemCreator;
class EditorWallItemCreator;
class EditorNormalWallItemCreator;
class EditorExtraWallItemCreator;
class ItemMetaDrawEditor;
struct EditorItemClassRow;
}
