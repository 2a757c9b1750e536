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
class CRoomItemBath;
class CRoomItemBasin;
class CRoomItemToilet;
class CRoomItemShower;
class CRoomItemSink;
class CRoomItemHob;
class CRoomItemWorktop;
class CRoomItemWorktop2;
class CTextSizes;
struct TitleLayout;

struct ItemMakeArgs;
struct ItemKindRow;

namespace Quorin {
class ItemSize;
class ItemSizeDefault;
class ItemSizeDoorSingle;
class ItemSizeDoorDouble;
class ItemSizeDoorPatio;
}
