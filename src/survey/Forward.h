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
}

// Heat-loss sections of the energy survey.
class CHeatLossInfo;
class CHeatLossSection;

// The description phrase tree and its contents.
class CContents;
class CContentsSection;
class CContentsGroup;
class CContentsItemBase;
struct MarkerState;
