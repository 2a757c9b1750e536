#pragma once

// What the click list's rebuild asks of the plan view that owns the list: the
// view's state at the rebuild, and the click items of each group of owners.
// Most owners (pages, menus, the room creator, walls and room items) live in
// folders above this one, so the list names the group and the host adds its
// items; a group whose owner makes no click items adds nothing.

class CClickList;
class CHyperList;
class CZORDrawTextMeasurer;
class CZORMapping;
class CZORObject;

namespace Quorin {
class IPlanInterface;
}

// The groups of click items, in no particular order: the order of the list
// is the rebuild's.
enum class ClickGroup {
    // The screen-region groups of the pages (the toolbars and the hint), the
    // two remaining groups (dialogs and notifications), and the dialogs
    // group's front page alone.
    UI,
    LateUI,
    Dialog,
    // The open menu's rows.
    Menu,
    // The room creator's grabbers and corners.
    RoomCreator,
    // The floor (owner) in the view of one building part.
    ExtensionFloor,
    // The floor's title item, an empty floor's own items, the plan's compass.
    FloorTitle,
    EmptyFloor,
    Compass,
    // The room (owner) in its main or energy-survey menu mode: its first
    // named area's measures and menu items.
    AreaMenu,
    // The controls of the wall whose curve is being edited.
    CurveControls,
    // A room's (owner) fill, walls, items, the wall size boxes of its listed
    // walls (all of them, or only those out of scale), its corners and its
    // areas' title handles; the floor's (owner) own items.
    RoomFill,
    RoomWalls,
    RoomItems,
    FloorItems,
    WallSizes,
    OutOfScaleWallSizes,
    Corners,
    TitleHandles,
    // A hyper list (owner): its frame and entries.
    HyperList,
};

// The view's state the rebuild decides on, taken once at its start.
struct ClickListState {
    bool bSettingCompass = false;
    bool bExtensionView = false;
    // The view state's second flag: the floor's title item takes presses.
    bool bTitleClickable = false;
    bool bRoomCreator = false;
    bool bDialogOpen = false;
    // The plan document holds an open menu; an item menu or number pad is
    // open; a tracker runs; a wall's curve is being edited.
    bool bMenuOpen = false;
    bool bItemMenuOrPad = false;
    bool bTracking = false;
    bool bCurveEdit = false;
    // The hyper list at the bottom and the current room's side list.
    CHyperList* pMainHyperList = nullptr;
    CHyperList* pRoomHyperList = nullptr;
};

class IClickListHost {
public:
    IClickListHost() = default;
    virtual ~IClickListHost() = default;
    IClickListHost(const IClickListHost&) = delete;
    IClickListHost& operator=(const IClickListHost&) = delete;

    virtual ClickListState m_GetClickListState() = 0;
    // The plan interface the plan's owners are built for.
    virtual Quorin::IPlanInterface* m_GetPlanInterface() = 0;
    // Adds the group's click items for the owner (none for the page groups,
    // the menu and the room creator).
    virtual void m_AddGroupClickItems(CClickList& list, ClickGroup group, CZORObject* pOwner,
                                      CZORDrawTextMeasurer* pMeasurer) = 0;
};
