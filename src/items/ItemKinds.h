#pragma once

// The item kinds: the numbers by which rooms store their items in the plan
// archive and by which the factory makes them, the item classes that the
// wall item creators make, and the one table that says which class each
// kind and sub-type makes (the door kinds that doors, cupboards and the
// factory share among them).
//
// To add an item kind: its kind number and its class are here already; the
// class is made by the editing build's table (editing/EditorItemKinds.cpp),
// where the new class gets its maker. The kind's m_GetItemKind answers the
// number below.

#include "foundation/CString.h"
#include "geometry/MPoint.h"

#include <cstdint>

namespace ItemKind {
constexpr int32_t kWindow = 0;
constexpr int32_t kFireplace = 1;
constexpr int32_t kRadiator = 2;
constexpr int32_t kStairsNormal = 3;
constexpr int32_t kCupboardNormal = 4;
constexpr int32_t kDoor = 6;
constexpr int32_t kGarageDoor = 7;
constexpr int32_t kBath = 9;
constexpr int32_t kBasin = 10;
constexpr int32_t kToilet = 11;
constexpr int32_t kShower = 12;
constexpr int32_t kSink = 13;
constexpr int32_t kHob = 14;
constexpr int32_t kWorktop = 15;
constexpr int32_t kLegacyA = 16;
constexpr int32_t kWallItem = 17;
constexpr int32_t kSpace = 18;
constexpr int32_t kTitleRoom = 19;
constexpr int32_t kTitleFloor = 20;
constexpr int32_t kHyper = 21;
constexpr int32_t kHyperRoomShape = 23;
constexpr int32_t kExternalRoom = 24;
constexpr int32_t kSplitter = 25;
constexpr int32_t kAddDiag = 27;
constexpr int32_t kCupboardRoom = 28;
constexpr int32_t kLegacyB = 30;
constexpr int32_t kCustom = 31;
constexpr int32_t kWorktop2 = 32;
constexpr int32_t kLegacyShape = 34;
constexpr int32_t kLegacyPattern = 35;
constexpr int32_t kCompass = 36;
constexpr int32_t kStairsSpiral = 37;
constexpr int32_t kStairsCurved = 38;
constexpr int32_t kAddTitle = 39;
constexpr int32_t kAddCurve = 40;
} // namespace ItemKind

// The classes a wall item creator makes.
enum class ItemClass {
    WindowNormal,
    WindowSquareBay,
    WindowAngledBay,
    WindowBow,
    WindowSkylight,
    Fireplace,
    Radiator,
    StairsNormal,
    StairsSpiral,
    StairsCurved,
    CupboardNormal,
    CupboardRoom,
    DoorSingle,
    DoorDouble,
    DoorPatio,
    DoorOpening,
    DoorSliding,
    DoorFolding,
    DoorBifold,
    GarageDoor,
    Bath,
    Basin,
    Toilet,
    Shower,
    Sink,
    Hob,
    Worktop,
    Worktop2,
    WallItem,
    Space,
    Custom,
    ExternalRoom,
    Splitter,
    AddDiag,
    AddTitle,
    AddCurve,
};

// What the maker of a class receives besides the wall.
struct ItemMakeArgs {
    // The sub-type, for the classes that take it.
    int32_t m_nSubType = 0;
    // The flag of the stairs (sub-type is 0) and of the basin (sub-type is 1).
    bool m_bFlag = false;
    // The symbol name; only the sink's maker reads it.
    CString m_strName;
    // Where a splitter is placed.
    CMPoint m_pt;
};

// One row of the kind table.
struct ItemKindRow {
    int32_t m_nKind;
    // The sub-type the row is for; -1 for any.
    int32_t m_nSubType;
    ItemClass m_class;
    // Made only by the editing build's factory (the action items).
    bool m_bEditingOnly;
};

// The row for a kind and sub-type; null for a kind the factory makes no
// item of by kind (unused and legacy kinds, titles, hyper items, the
// compass, the splitter and the doors).
const ItemKindRow* FindItemKindRow(int32_t nKind, int32_t nSubType);
// The arguments the kind's class receives for a sub-type and symbol name.
ItemMakeArgs MakeItemArgs(int32_t nKind, int32_t nSubType, const CString& strName);

// ---- door kinds ----

constexpr int32_t kDoorKindCount = 7;
// The class of a door kind 0..6 (single, double, patio, opening, sliding,
// folding, bifold); false outside.
bool GetDoorClass(int32_t nDoorKind, ItemClass& cls);
// The frame allowance cupboards use when they size a door of the kind; a
// number that is no door kind gives 160, as the bifold.
int32_t GetDoorAllowance(int32_t nDoorKind);
