/*
 * Makes the item types known by name alone, so that a header such as ItemSize.h can take a
 * CRoomItem by reference without the full class. The types stay incomplete here: creating one,
 * deriving from it or calling its members needs the header that defines it.
 */
#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CRoomItem;
class CRoomItemHyper;
class CRoomItemHyperRoom;
class CRoomItemHyperRoomShape;
class RoomItemHyperGeneral;
class CRoomItemSize;
class CRoomItemTitle;
class CRoomItemTitleRoom;
class CRoomItemTitleFloor;
class CRoomItemRadiator;
class CRoomItemDoor;
class CRoomItemDoorSingle;
class CRoomItemDoorDouble;
class CRoomItemDoorPatio;
class CRoomItemDoorOpening;
class CRoomItemDoorSliding;
class CRoomItemDoorFolding;
class RoomItemDoorBifold;
class CRoomItemGarageDoor;
class CRoomItemCupboard;
class CRoomItemCupboardNormal;
class CRoomItemCupboardRoom;
class CTextSizes;
struct TitleLayout;

struct ItemMakeArgs;
struct ItemKindRow;

namespace Quorin {
// These belong to Quorin, as their definitions do; the same name declared at global scope would be
// a different type.
class ItemSize;
class ItemSizeDefault;
class ItemSizeDoorSingle;
class ItemSizeDoorDouble;
class ItemSizeDoorPatio;
struct DoorDrawArgs;
struct DoorMetrics;
class MetaDrawDoor;
class MetaDrawDoorSingle;
class MetaDrawDoorDouble;
class MetaDrawDoorPatio;
class MetaDrawDoorBifold;
class MetaDrawDoorFolding;
class MetaDrawDoorSliding;
class MetaDrawDoorOpening;
class LayoutDoorBifold;
class MetaDrawGlazingDoor;
class MetaDrawGlazingDoorSingle;
class MetaDrawGlazingDoorDouble;
class MetaDrawGlazingDoorPatio;
class MetaDrawGlazingDoorFoldingSliding;
class MetaDrawGlazingDoorOpening;
}
