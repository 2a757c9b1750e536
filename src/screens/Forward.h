#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CTopToolbar;
class CUIDlgAddress;
class CUIDlgBeforeAddTitle;
class CUIDlgFloorNames;
class CUIDlgItemOutsideWall;
class CUIDlgNewFloor;
class CUIDlgOkCancel;
class CUIDlgRoomNames;
class CUIDlgSizesInvalidated;
class CUIDlgWallIsDeduced;
class UIDlgAppNewQueryExistingPlan;
class UIDlgSaveFailed;
class UIEltAreaNameClickItem;
struct AreaRef;
struct DialogCommandSlots;
