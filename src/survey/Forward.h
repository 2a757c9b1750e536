#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class EPCTotals;
struct RoomNameCategory;

namespace Quorin {
class IItemDescription;
class ItemDescription;
class ItemDescriptionSimple;
class SubTypeDescription;
class DescriptionAutoMarker;
class EPCWindowGlazingCount;
class EPCWindowGlazingCountPatioDoor;
class EPCWindowGlazingCountWindow;
class RoomItemWindowDescription;
class RoomItemDoorDescription;
class RoomItemFireplaceDescription;
class RoomItemSizeDescription;
class RoomItemCupboardDescription;
class RoomItemHyperRoomDescription;
class RoomItemGarageDoorDescription;
class RoomItemStairsDescription;
class RoomItemRadiatorDescription;
class RoomItemTitleRoomDescription;
class RoomItemTitleFloorDescription;
class SubTypeDescriptionRadiator;
class SubTypeDescriptionCupboard;
class DescriptionAutoMarkerRadiator;
class DescriptionAutoMarkerCupboard;
class RoomItemDoorBifoldDescriptionAutoMarker;
}

// Heat-loss sections of the energy survey.
class CHeatLossInfo;
class CHeatLossSection;
class CHeatLossSection_Edit;

// The description phrase tree and its contents.
class CContents;
class CContentsSection;
class CContentsGroup;
class CContentsItemBase;
struct MarkerState;
class IContentsHost;
