#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CRoomItem;
class CRoomItemHyper;
class CRoomItemHyperRoom;
class CRoomItemHyperRoomShape;
class RoomItemHyperGeneral;
class CRoomItemSize;
class CRoomItemStairs;
class CRoomItemStairsNormal;
class CRoomItemStairsSpiral;
class CRoomItemStairsCurved;
class CRoomItemTitle;
class CRoomItemTitleRoom;
class CRoomItemTitleFloor;
class CRoomItemRadiator;
class CRoomItemCompass;
class CRoomItemCustom;
class CRoomItemSpace;
class CRoomItemWall;
class CRoomItemSplitter;
class CRoomItemExternalRoom;
class CRoomItemAddCurve;
class CRoomItemAddDiag;
class CRoomItemAddTitle;
class CRoomItemWindow;
class CRoomItemWindowNormal;
class CRoomItemWindowSkylight;
class CRoomItemWindowBow;
class CRoomItemWindowAngledBay;
class CRoomItemWindowSquareBay;
class CRoomItemFireplace;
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
struct FloorTitleLine;

struct ItemMakeArgs;
struct ItemKindRow;
struct CStairwell;
struct StairsLayout;
struct TreadLayout;

namespace Quorin {
class ItemSize;
class ItemSizeDefault;
class ItemSizeDoorSingle;
class ItemSizeDoorDouble;
class ItemSizeDoorPatio;
struct BowArc;
class LayoutWindow;
class LayoutWindowNormal;
class LayoutWindowNormalStraight;
class LayoutWindowNormalCurved;
class LayoutWindowBow;
class LayoutWindowAngledBay;
class LayoutWindowSquareBay;
}
