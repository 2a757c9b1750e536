#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CItemTracker;
class CMeasureTracker;
class HeatLossSectionMeasurePointClickItem;
class RoomItemSizeClickItem;

namespace Quorin {
class ItemTrackerLink;
class RoomItemEditor;
class RoomItemDoorEditor;
class WallEditor;
class EditorWallItemCreator;
class EditorNormalWallItemCreator;
class EditorExtraWallItemCreator;
class ItemMetaDrawEditor;
class RoomItemWindowEditor;
class RoomItemWindowNormalEditor;
class RoomItemWindowSkylightEditor;
class RoomItemWindowBowEditor;
class RoomItemWindowAngledBayEditor;
class RoomItemWindowSquareBayEditor;
struct EditorItemClassRow;
class RoomItemBathEditor;
class RoomItemShowerEditor;
class RoomItemBasinEditor;
class RoomItemToiletEditor;
class RoomItemHobEditor;
class RoomItemSinkEditor;
class RoomItemSinkButlerEditor;
class RoomItemWorktopEditor;
class RoomItemWorktop2Editor;
class RoomItemRadiatorEditor;
}

class PointerSpeed;
class DoubleClickFilter;

// The title editors.
namespace Quorin {
class RoomItemTitleEditor;
class RoomItemTitleRoomEditor;
class RoomItemTitleFloorEditor;
}
