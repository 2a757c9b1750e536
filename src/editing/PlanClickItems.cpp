/*
 * Fills the click list for one group at a time. The compass and the curve controls are found
 * through the interface and need no owner, so they are dealt with before the owner is checked. The
 * other groups go by the owner's actual type, to a hyper list, a room or a floor's edit part,
 * whose own methods or helpers append the items. RegisterPointerEvents installs AddPlanClickItems
 * as the interface's builder.
 */
#include "editing/PlanClickItems.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/HyperList.h"
#include "editing/HyperClickItems.h"
#include "editing/RoomItemClickItems.h"
#include "editing/WallClickItems.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"

namespace {

// The item whose menu is open: its menu adds its handles, so the plan's
// items leave it out.
const CRoomItem* MenuItem(CZORInterface* pInterface)
{
    // Null when there is no edit data or no open menu, even if an item is selected, so a selection
    // alone leaves nothing out.
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    return pData && pData->m_GetMenu() ? pData->m_GetSelectedItem() : nullptr;
}

void AddRoomGroup(CZORInterface* pInterface, CClickList& list, ClickGroup group, CRoom& room,
                  CZORDrawTextMeasurer* pMeasurer)
{
    // A group that belongs to another kind of owner, such as FloorTitle, reaches the default and
    // adds nothing for a room.
    switch (group) {
    case ClickGroup::AreaMenu:
        // The room's first named area: its measure points and size labels.
        room.m_AddMenuClickItems(list, pInterface->m_GetMapping(), pMeasurer, pInterface->m_GetSelectedRoomItem(),
                                 pInterface->m_GetDrawingUnits());
        break;
    case ClickGroup::RoomFill:
        room.m_AddFillClickItem(list);
        break;
    case ClickGroup::RoomWalls:
        room.m_AddWallClickItems(list);
        break;
    case ClickGroup::RoomItems:
        room.m_AddItemClickItems(list, MenuItem(pInterface));
        break;
    case ClickGroup::WallSizes:
        room.m_AddWallSizeClickItems(list);
        break;
    case ClickGroup::OutOfScaleWallSizes:
        room.m_AddMarkedWallSizeClickItems(list);
        break;
    case ClickGroup::Corners:
        room.m_AddCornerClickItems(list);
        break;
    case ClickGroup::TitleHandles:
        room.m_AddTitleClickItems(list);
        break;
    default:
        break;
    }
}

void AddFloorGroup(CZORInterface* pInterface, CClickList& list, ClickGroup group, CFloor_Edit& floor)
{
    switch (group) {
    case ClickGroup::ExtensionFloor: {
        const ClickListState state = pInterface->m_GetClickListState();
        floor.m_AddClickItems(list, pInterface->m_GetMapping(), state.pMainHyperList, state.bTitleClickable);
        break;
    }
    case ClickGroup::FloorTitle:
        floor.m_AddTitleClickItem(list, true);
        break;
    // Both groups add the same items; nothing here asks whether the floor is in fact empty.
    case ClickGroup::EmptyFloor:
    case ClickGroup::FloorItems:
        floor.m_AddFloorItemClickItems(list, MenuItem(pInterface));
        break;
    default:
        break;
    }
}

} // namespace

void AddPlanClickItems(CZORInterface* pInterface, CClickList& list, ClickGroup group, CZORObject* pOwner,
                       CZORDrawTextMeasurer* pMeasurer)
{
    if (!pInterface)
        return;
    // The return stands outside the compass check, so a plan without a compass ends here too and
    // the owner is not looked at.
    if (group == ClickGroup::Compass) {
        CZORData* pData = pInterface->m_GetData();
        if (CRoomItem* pCompass = pData ? pData->m_GetCompass() : nullptr)
            AddRoomItemClickItem(*pCompass, list, -1);
        return;
    }
    if (group == ClickGroup::CurveControls) {
        Quorin::AddCurveControls(list, *pInterface->m_GetMapping(), pInterface->m_GetPointerCurveWall());
        return;
    }
    if (!pOwner)
        return;
    // The group is tested before the owner's type: an owner that is no hyper list adds nothing
    // here instead of going on to the room or floor branch.
    if (group == ClickGroup::HyperList) {
        if (auto* pHyper = dynamic_cast<CHyperList*>(pOwner))
            AddHyperListClickItems(*pHyper, list, pInterface->m_GetMapping());
    } else if (auto* pRoom = dynamic_cast<CRoom*>(pOwner)) {
        AddRoomGroup(pInterface, list, group, *pRoom, pMeasurer);
    } else if (auto* pFloor = dynamic_cast<CFloor*>(pOwner); pFloor && pFloor->m_GetFloorEdit()) {
        // A floor without an edit part never gets this far, so the reference passed on is valid.
        AddFloorGroup(pInterface, list, group, *pFloor->m_GetFloorEdit());
    }
}
