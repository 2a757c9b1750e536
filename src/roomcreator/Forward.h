#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CRoomCreator_Edit;
struct RoomCreatorHooks;
struct RCOrientation;
class CRCCorner;
class CRCAvailableCorner;
class CRCChosenCorner;
class CRCChosenCornerList;
struct RCClosingInputs;
class CRCSnap;
struct RCOrientationMatch;
class CRCCompletion;
struct CRCCompletionResult;
class CRCTurnPlan;
