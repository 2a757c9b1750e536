/*
 * Fills the click list anew by asking the host to add one group of items after another. A rebuild
 * empties the list, then follows one branch chosen from the view's state: compass setting,
 * building part, room creator or plain plan. The items of an open dialog or menu go on last. The
 * order of the calls is the stacking order, since later items lie on top, so moving a call changes
 * which item a press reaches. While a tracker runs, control goes through m_RebuildWhileTracking
 * and the UI group instead of the full rebuild.
 */
#include "drawing/ClickList.h"

#include "drawing/ClickListHost.h"
#include "drawing/HyperList.h"
#include "model/AppHost.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

// ---- the base item's closing of an open pad ----

void ClickItem::m_DismissMenu(Quorin::IPlanInterface* pInterface)
{
    Quorin::IAppHost* pHost = pInterface ? pInterface->m_GetAppHost() : nullptr;
    if (!pHost)
        return;
    // Both closings are posted to the application host instead of being called here, the toolbar's
    // reset ahead of the menu's closing. The actions capture the plain interface pointer, so the
    // weak handle has to be handed over with each of them.
    pHost->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_ResetExtraToolbar(); });
    pHost->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_CloseMenuAfterNumPad(0); });
}

// ---- the rebuild ----

void CClickList::m_RebuildOrTrack(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping)
{
    if (!pHost)
        return;
    if (pHost->m_GetClickListState().bTracking) {
        // The plan's items stay as the drag found them.
        m_RebuildWhileTracking(pHost);
        // Added after the tracking rebuild, so that the toolbars lie above whatever plan items are
        // in the list.
        m_AddUIItems(pHost, pMeasurer);
        return;
    }
    m_Rebuild(pHost, pMeasurer, pMapping);
}

// The list is emptied before the host is checked, so a null host leaves it empty rather than
// stale. m_AddPlanItems and m_AddRoomItems ask the host for the state again, so adding a group
// must not change that state.
void CClickList::m_Rebuild(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer, CZORMapping* /*pMapping*/)
{
    m_RemoveAll();
    if (!pHost)
        return;
    const ClickListState state = pHost->m_GetClickListState();
    // The first flag that is set wins: with both the compass setting and the room creator on, only
    // the compass branch runs and no room creator items are added.
    if (state.bSettingCompass) {
        if (!state.bDialogOpen)
            m_AddUIItems(pHost, pMeasurer);
    } else if (state.bExtensionView) {
        if (!state.bDialogOpen) {
            CZORData* pData = pHost->m_GetPlanInterface() ? pHost->m_GetPlanInterface()->m_GetData() : nullptr;
            if (CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr)
                pHost->m_AddGroupClickItems(*this, ClickGroup::ExtensionFloor, pFloor, pMeasurer);
            m_AddUIItems(pHost, pMeasurer);
        }
    } else if (state.bRoomCreator) {
        if (!state.bDialogOpen)
            pHost->m_AddGroupClickItems(*this, ClickGroup::RoomCreator, nullptr, pMeasurer);
    } else {
        // With a dialog open m_AddPlanItems returns without adding anything, but the two UI groups
        // are still added here, unlike in the branches above. The dialog's items then follow them
        // and lie on top.
        m_AddPlanItems(pHost, pMeasurer);
        m_AddUIItems(pHost, pMeasurer);
        m_AddLateUIItems(pHost, pMeasurer);
    }
    // A dialog hides every other item; an open menu lies on top of all.
    if (state.bDialogOpen) {
        m_AddDialogItems(pHost, pMeasurer);
        return;
    }
    if (state.bMenuOpen)
        m_AddMenuItems(pHost, pMeasurer);
}

// ---- the groups ----

void CClickList::m_AddUIItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer)
{
    pHost->m_AddGroupClickItems(*this, ClickGroup::UI, nullptr, pMeasurer);
}

void CClickList::m_AddLateUIItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer)
{
    pHost->m_AddGroupClickItems(*this, ClickGroup::LateUI, nullptr, pMeasurer);
}

void CClickList::m_AddDialogItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer)
{
    pHost->m_AddGroupClickItems(*this, ClickGroup::Dialog, nullptr, pMeasurer);
}

void CClickList::m_AddMenuItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer)
{
    pHost->m_AddGroupClickItems(*this, ClickGroup::Menu, nullptr, pMeasurer);
}

void CClickList::m_AddHyperListItems(IClickListHost* pHost, CZORObject* pHyperList, CZORDrawTextMeasurer* pMeasurer)
{
    // A null list is skipped here, so callers pass the state's pointers unchecked.
    if (pHyperList)
        pHost->m_AddGroupClickItems(*this, ClickGroup::HyperList, pHyperList, pMeasurer);
}

void CClickList::m_AddPlanItems(IClickListHost* pHost, CZORDrawTextMeasurer* pMeasurer)
{
    const ClickListState state = pHost->m_GetClickListState();
    Quorin::IPlanInterface* pInterface = pHost->m_GetPlanInterface();
    CZORData* pData = pInterface ? pInterface->m_GetData() : nullptr;
    if (state.bDialogOpen || !pData || pData->m_GetFloorCount() == 0)
        return;
    CFloor* pFloor = pData->m_GetCurrentFloor();
    if (!pFloor)
        return;
    // The main hyper list is added on both paths: through m_AddRoomItems when there is a current
    // room, and directly below for a floor without rooms.
    if (pFloor->m_GetRoomCount() > 0) {
        if (state.bTitleClickable)
            pHost->m_AddGroupClickItems(*this, ClickGroup::FloorTitle, pFloor, pMeasurer);
        // The plan keeps a current room while the floor has rooms; without
        // one the room groups are skipped.
        if (CRoom* pRoom = pData->m_GetCurrentRoom())
            m_AddRoomItems(pHost, pRoom, pMeasurer);
    } else {
        pHost->m_AddGroupClickItems(*this, ClickGroup::EmptyFloor, pFloor, pMeasurer);
        m_AddHyperListItems(pHost, state.pMainHyperList, pMeasurer);
    }
    // This stands outside the room test, so an empty main floor gets its compass too; on other
    // floors it takes no presses.
    if (pFloor == pData->m_GetMainFloor() && pData->m_HasCompass())
        pHost->m_AddGroupClickItems(*this, ClickGroup::Compass, nullptr, pMeasurer);
}

void CClickList::m_AddAreaMenuItems(IClickListHost* pHost, CRoom* pRoom, CZORDrawTextMeasurer* pMeasurer)
{
    pHost->m_AddGroupClickItems(*this, ClickGroup::AreaMenu, pRoom, pMeasurer);
}

void CClickList::m_AddRoomItems(IClickListHost* pHost, CRoom* pRoom, CZORDrawTextMeasurer* pMeasurer)
{
    const ClickListState state = pHost->m_GetClickListState();
    CFloor* pFloor = pRoom->m_GetFloor();
    // Adds a group for the floor's rooms except the current one, in floor order. A room without a
    // floor has no others, so nothing is added.
    const auto forOthers = [&](ClickGroup group) {
        for (int i = 0; pFloor && i < pFloor->m_GetRoomCount(); ++i) {
            CRoom* pOther = pFloor->m_GetRoom(i);
            if (pOther && pOther != pRoom)
                pHost->m_AddGroupClickItems(*this, group, pOther, pMeasurer);
        }
    };
    if (pRoom->m_GetViewMode() != 0) {
        m_AddAreaMenuItems(pHost, pRoom, pMeasurer);
    } else if (state.bCurveEdit) {
        pHost->m_AddGroupClickItems(*this, ClickGroup::CurveControls, nullptr, pMeasurer);
    } else {
        // Later groups lie on top: the current room's walls over the other
        // rooms' walls, its items over theirs, its sizes and corners over
        // everything of the plan.
        for (int i = 0; pFloor && i < pFloor->m_GetRoomCount(); ++i)
            pHost->m_AddGroupClickItems(*this, ClickGroup::RoomFill, pFloor->m_GetRoom(i), pMeasurer);
        // The current room is left out of the pass and added after it. On a floor with rooms A, B
        // and C and B current, the walls go in as A, C, B, so a press on a shared wall finds B's
        // first.
        forOthers(ClickGroup::RoomWalls);
        pHost->m_AddGroupClickItems(*this, ClickGroup::RoomWalls, pRoom, pMeasurer);
        forOthers(ClickGroup::RoomItems);
        if (pFloor)
            pHost->m_AddGroupClickItems(*this, ClickGroup::FloorItems, pFloor, pMeasurer);
        pHost->m_AddGroupClickItems(*this, ClickGroup::RoomItems, pRoom, pMeasurer);
        forOthers(ClickGroup::OutOfScaleWallSizes);
        pHost->m_AddGroupClickItems(*this, ClickGroup::WallSizes, pRoom, pMeasurer);
        pHost->m_AddGroupClickItems(*this, ClickGroup::Corners, pRoom, pMeasurer);
        if (!pRoom->m_IsSideOfHouse())
            pHost->m_AddGroupClickItems(*this, ClickGroup::TitleHandles, pRoom, pMeasurer);
    }
    // The main list follows in all three modes. The room's side list goes above it, but not in a
    // menu mode or while an item menu or number pad is open.
    m_AddHyperListItems(pHost, state.pMainHyperList, pMeasurer);
    if (!state.bItemMenuOrPad && pRoom->m_GetViewMode() == 0 && !state.bRoomCreator)
        m_AddHyperListItems(pHost, state.pRoomHyperList, pMeasurer);
}
