#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CZORObject;

class CZORData;
class CFloor;
struct RoomAsRead;
class CRoom;
class CWall;
class CNormalWall;
class CExtraWall;
class CNamedArea;
class Factory;
struct LoadRoomItem;
struct InitialLoader;
struct HyperItemHeader;
class PropertySummary;
class CRoomShape;
struct RoomCorner;

// Plan root, floors, room lists and small records.
class CZORInstanceData;
class CZORInstanceData_Edit;
class ViewState;
struct LoadResult;
class PlanIds;
class CFloor_Edit;
class RoomList;
class CPerimeter;
class CPerimeter_Edit;
class CPerimeterWall;
class CPerimeterWall_Edit;
class CPerimeterSection;
class CPerimeterSection_Edit;
class BuildingPartRecord;
struct WallAndIndex;
struct WallMatch;
struct ItemWallShape;

namespace Quorin {
class Measures;
class RoomCalculator;
class IPlanInterface;
class IAppHost;
class IWallExtender;
class WallItemCreator;
}

// Wall sections and corner markers of chain walls.
class CWallSection;
class CWallCorner;
