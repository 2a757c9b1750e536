// The door menus' actions: each receives the door (found by id when its row
// ran) and the interface, changes the door or the plan, records the change
// and shows the menu the surveyor goes on with.

#include "menus/DoorMenus.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/RoomItemDoorEditor.h"
#include "foundation/Text.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "menus/ItemHeightPads.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <string>

namespace Quorin {

namespace {

// How far beyond the wall the neighbouring floor's room is looked for.
constexpr int kNeighbourProbe = 500;

// Null when the item is not a door. The actions test this before they change or show anything that
// needs a door.
CRoomItemDoor* DoorOf(CRoomItem& item)
{
    return item.m_GetDoor();
}

// Passes the door on untested, so the caller must already know that the item is one.
template<typename SubMenu>
std::unique_ptr<SubMenu> NewSubMenu(CRoomItem& item)
{
    return std::make_unique<SubMenu>(DoorOf(item));
}

// Shared by the row that opens this menu and by the actions that come back to it after a change,
// so the rows are rebuilt with the new values. Callers have checked both the interface and the
// door.
void ShowHeightProofing(CZORInterface* pInterface, CRoomItem& item)
{
    auto pMenu = NewSubMenu<DoorHeightProofingMenu>(item);
    pMenu->m_AddHeightProofingRows(pInterface);
    ShowDoorMenu(pInterface, item, std::move(pMenu));
}

// The openings counterpart of ShowHeightProofing, with the same preconditions.
void ShowOpenings(CZORInterface* pInterface, CRoomItem& item)
{
    auto pMenu = NewSubMenu<DoorOpeningsMenu>(item);
    pMenu->m_AddOpeningsRows(pInterface);
    ShowDoorMenu(pInterface, item, std::move(pMenu));
}

// The menu closed and the toolbars updated before a room is made.
void CloseMenuForRoom(CZORInterface* pInterface)
{
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
}

// The link is kept as the room's id, not as a pointer. The door's drawing is invalidated along
// with it.
void LinkDoor(CRoomItem& item, const CRoom& room)
{
    item.m_SetLinkedRoomId(room.m_GetId());
    item.m_InvalidateDrawing();
}

} // namespace

// Takes ownership of the content, wraps it in a Menu and puts it on the plan, selecting the item.
// Without an interface, plan data or content it does nothing, and the content is destroyed on
// return. Rows must therefore be in place before the call.
void ShowDoorMenu(CZORInterface* pInterface, CRoomItem& item, std::unique_ptr<CItemMenu> pContent)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr || pContent == nullptr)
        return;
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
    // An item without an editor still gets its menu; just the selection step is skipped.
    if (RoomItemEditor* pEditor = EditorOf(&item))
        pEditor->m_SetSelection(pData, &item);
    pInterface->m_RedrawAll();
}

// Flips the frame flag and returns to the door's main menu. All three pointers are tested before
// the flag changes, so a missing editor leaves the door as it was.
void ToggleDoorFrame(CZORInterface* pInterface, CRoomItem& item)
{
    CRoomItemDoor* pDoor = DoorOf(item);
    RoomItemEditor* pEditor = EditorOf(&item);
    if (pInterface == nullptr || pDoor == nullptr || pEditor == nullptr)
        return;
    // Any value other than 0 counts as shown and becomes 0; 0 becomes 1.
    pDoor->m_SetShowFrame(pDoor->m_GetShowFrame() != 0 ? 0 : 1);
    item.m_InvalidateDrawing();
    // The content is made after the flag has changed, so its rows see the new state. If the editor
    // supplies none, ShowDoorMenu does nothing, yet the change is still recorded below.
    std::unique_ptr<CItemMenu> pMenu = pEditor->m_CreateMenuContent(item);
    if (pMenu != nullptr)
        pMenu->m_AddSpecificRows(pInterface);
    ShowDoorMenu(pInterface, item, std::move(pMenu));
    pInterface->m_SetChanged(CString(L"Change door frame"));
}

// Holds the checks that ShowHeightProofing leaves to its callers.
void ShowDoorHeightProofingMenu(CZORInterface* pInterface, CRoomItem& item)
{
    if (pInterface != nullptr && DoorOf(item) != nullptr)
        ShowHeightProofing(pInterface, item);
}

void ShowDoorOpeningsMenu(CZORInterface* pInterface, CRoomItem& item)
{
    if (pInterface != nullptr && DoorOf(item) != nullptr)
        ShowOpenings(pInterface, item);
}

// The value is a row's text: either the word "numpad" or a height in digits. The word is tested
// first, since it is no number to convert. On that path nothing is set or recorded here; the pad
// takes over.
void OnDoorHeightChosen(CZORInterface* pInterface, CRoomItem& item, const CString& strValue)
{
    if (pInterface == nullptr || DoorOf(item) == nullptr)
        return;
    if (strValue == L"numpad") {
        OpenDoorHeightPad(pInterface, item);
        return;
    }
    // "0" is the kind's default height.
    item.m_SetHeight(Text::m_String2Int(strValue.imp));
    pInterface->m_SetChanged(CString(L"Door-ChangeHeight"));
    ShowHeightProofing(pInterface, item);
}

// Stores the value, records the step and shows the height and proofing menu again with the new
// state, the pattern the neighbouring actions follow as well.
void SetDoorDraftProofing(CZORInterface* pInterface, CRoomItem& item, int nValue)
{
    if (pInterface == nullptr || DoorOf(item) == nullptr)
        return;
    item.m_SetDraftProofing(nValue);
    pInterface->m_SetChanged(CString(L"setDraftProofing"));
    ShowHeightProofing(pInterface, item);
}

void ToggleDoorInsulated(CZORInterface* pInterface, CRoomItem& item)
{
    CRoomItemDoor* pDoor = DoorOf(item);
    if (pInterface == nullptr || pDoor == nullptr)
        return;
    pDoor->m_SetInsulated(!pDoor->m_IsInsulated());
    pInterface->m_SetChanged(CString(L"setInsulated"));
    ShowHeightProofing(pInterface, item);
}

// Stores the count and returns to the openings menu. A count of 3 is recorded as the step "3".
void SetDoorOpenings(CZORInterface* pInterface, CRoomItem& item, int nCount)
{
    if (pInterface == nullptr || DoorOf(item) == nullptr)
        return;
    item.m_SetEPCOpenings(nCount);
    // Recorded under the row's text.
    pInterface->m_SetChanged(CString(std::to_wstring(nCount).c_str()));
    ShowOpenings(pInterface, item);
}

namespace {

// Does the work for both sides; bLeft picks which count is set. m_GetBifold is asked through a
// checked door pointer, and a null from either ends the action. The tests come before the change,
// so the count, the record and the menu happen together or not at all.
void SetBifoldPanels(CZORInterface* pInterface, CRoomItem& item, int nCount, bool bLeft)
{
    CRoomItemDoor* pDoor = DoorOf(item);
    RoomItemDoorBifold* pBifold = pDoor != nullptr ? pDoor->m_GetBifold() : nullptr;
    RoomItemEditor* pEditor = EditorOf(&item);
    if (pInterface == nullptr || pBifold == nullptr || pEditor == nullptr)
        return;
    if (bLeft)
        pBifold->m_SetLeftPanels(nCount);
    else
        pBifold->m_SetRightPanels(nCount);
    item.m_InvalidateDrawing();
    pInterface->m_SetChanged(CString(L"Change bifold panels"));
    // The editor shows its own menu here, where the other actions go through ShowDoorMenu, so the
    // redraw is asked for separately.
    pEditor->m_ShowMenu(item, pInterface);
    pInterface->m_RedrawAll();
}

} // namespace

void SetBifoldLeftPanels(CZORInterface* pInterface, CRoomItem& item, int nCount)
{
    SetBifoldPanels(pInterface, item, nCount, true);
}

void SetBifoldRightPanels(CZORInterface* pInterface, CRoomItem& item, int nCount)
{
    SetBifoldPanels(pInterface, item, nCount, false);
}

// Tidies the door's room, recalculates its floor and then starts the room creator at the door. The
// tidying can replace walls and remove items, so what was read before it may no longer hold.
void CreateRoomAtDoor(CZORInterface* pInterface, CRoomItem& item)
{
    CWall* pWall = item.m_GetWall();
    CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    // The room is tested first: it is null whenever the wall is null, which makes the later call
    // through pWall valid.
    if (pRoom == nullptr || pData == nullptr || pWall->m_GetNormalWall() == nullptr)
        return;
    CZORMapping* pMapping = pInterface->m_GetMapping();
    pRoom->m_RemoveDegenerateWalls(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        RoomCalculatorEditor calculator;
        pFloor->m_RecalculateRooms(&calculator, pMapping, false);
    }
    // The tidying may have merged the door's wall into its neighbour, which
    // then carries the door: the creator starts on the wall the door is on
    // now, and not at all when the door is gone.
    const auto& items = pRoom->m_GetItems();
    // The door is looked for by address, without touching it, because the tidying may have
    // destroyed it. This test must stay ahead of item.m_GetWall(), which reads the door itself.
    if (std::none_of(items.begin(), items.end(), [&item](const auto& pItem) { return pItem.get() == &item; }) ||
        item.m_GetWall() == nullptr)
        return;
    // The creator records its own step when it makes the room.
    pInterface->m_StartRoomCreatorAtWall(item.m_GetWall(), &item, item.m_GetWallPos());
}

// Makes a room from the door's wall, marks it as a cupboard and links the door to it. The checks
// come before the menu is closed, so an action that cannot start leaves the menu open.
void CreateCupboardAtDoor(CZORInterface* pInterface, CRoomItem& item)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    CWall* pWall = item.m_GetWall();
    if (pData == nullptr || pWall == nullptr || pWall->m_GetNormalWall() == nullptr)
        return;
    CloseMenuForRoom(pInterface);
    // The step is taken once the action is over: the room, its mark and the
    // door's link are one step.
    CRoom* pRoom = CreateRoomFromWall(pInterface, pWall, item.m_GetWallPos());
    // Done before the null test, so the door is redrawn even when no room could be made.
    item.m_InvalidateDrawing();
    if (pRoom == nullptr)
        return;
    pRoom->m_SetCupboard(1);
    LinkDoor(item, *pRoom);
    // Runs last, on a room that already carries its cupboard mark and the door's link.
    pRoom->m_RunRecalculation(pData, pInterface->m_GetMapping(), false);
}

// Looks on the neighbouring floor for the room lying beyond the door, copies it to the door's own
// floor and links the door to the copy. The source room is held as const and stays unchanged.
void CopyRoomAtDoor(CZORInterface* pInterface, CRoomItem& item)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    CWall* pWall = item.m_GetWall();
    CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    CRoom* pRoom = item.m_GetRoom();
    // The cast gives null both for a missing floor and for one that is not a CFloor_Edit; either
    // way the action stops before the menu closes.
    auto* pFloor = dynamic_cast<CFloor_Edit*>(pRoom != nullptr ? pRoom->m_GetFloor() : nullptr);
    if (pData == nullptr || pNormal == nullptr || pFloor == nullptr)
        return;
    CloseMenuForRoom(pInterface);
    CZORMapping* pMapping = pInterface->m_GetMapping();
    CFloor* pNeighbour = pFloor->m_GetNeighbourFloor();
    // The probe starts at the door's position on the wall and goes kNeighbourProbe along the
    // normal, so a room is found there if it covers that one point.
    const CMPoint ptBeyond = pNormal->m_GetPointAt(item.m_GetWallPos()) + pNormal->m_GetNormal(kNeighbourProbe);
    const CRoom* pSource = pNeighbour != nullptr ? pNeighbour->m_GetRoomAt(pMapping, ptBeyond) : nullptr;
    CRoom* pCopy = pSource != nullptr ? pFloor->m_CopyRoom(pMapping, *pSource) : nullptr;
    // From here on a missing neighbour floor, source room or copy skips just the link and the
    // record. The plan is redrawn regardless, as the menu has already been closed.
    item.m_InvalidateDrawing();
    if (pCopy != nullptr) {
        LinkDoor(item, *pCopy);
        pInterface->m_SetChanged(CString(L"Copy room"));
    }
    pInterface->m_RedrawAll();
}

} // namespace Quorin
