#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CArea;

class CRoomItem;
class CRoomItemHyper;
class CRoomItemHyperRoom;
class CRoomItemHyperRoomShape;
class RoomItemHyperGeneral;
class CRoomItemSize;
class CRoomItemTitle;
class CRoomItemTitleRoom;
class CRoomItemTitleFloor;
class CRoomItemCupboard;
class CRoomItemCustom;
class CRoomItemDoor;
class CRoomItemFireplace;
class CRoomItemRadiator;
class CRoomItemStairs;
class CRoomItemWindow;
class CRoomItemWindowNormal;
class CRoomItemWorktop2;
class CArea;
struct TitleLayout;

namespace Quorin {
class ItemSize;
}
