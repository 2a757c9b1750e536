/*
 * Handles releases on the tip pages by comparing the element's handler name and posting a function
 * that receives the interface when it runs. The buttons that depend on the plan's state share
 * static tests between the disabling of the button and the action behind it, so the two cannot
 * disagree. Cancelling is one function used by both the new-floor and the copy-room pages.
 */
#include "screens/UITips.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"
#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltObject.h"

namespace {

// Follows interface, data and floor to the editable floor, and gives null as soon as one link is
// missing, so callers need a single check.
CFloor_Edit* CurrentFloor(CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    return pFloor ? pFloor->m_GetFloorEdit() : nullptr;
}

void StartCopyRooms(CZORInterface* pInterface)
{
    RunDialogCommand(pInterface, DialogCommands().fnStartCopyRooms);
}

void StartRoomCreator(CZORInterface* pInterface)
{
    RunDialogCommand(pInterface, DialogCommands().fnStartRoomCreator);
}

// The neighbouring floor's rooms copied onto the current floor, as one step.
void CopyPreviousFloor(CZORInterface* pInterface)
{
    // The test is made again here because this runs after the release was answered. A floor that
    // is not null also proves that pInterface is not null, which the call below relies on.
    CFloor_Edit* pFloor = CurrentFloor(pInterface);
    if (!pFloor || !pFloor->m_CanCopyRoomsFromNeighbour())
        return;
    // The result is the number of rooms copied; when it is zero no change is reported.
    if (pFloor->m_CopyRoomsFromNeighbour() > 0)
        pInterface->m_SetChanged(CString(L"Create room"));
}

} // namespace

// Needs an interface, as it is used unchecked. The creator closes first so that the toolbar update
// and the redraw find it gone.
void CancelRoomCreator(CZORInterface* pInterface)
{
    pInterface->m_CloseRoomCreator();
    pInterface->m_UpdateToolbars();
    pInterface->m_InvalidateAll(true);
}

// ---- "tt_newfloor" ----

bool CUITTNewFloor::m_CanCopyRooms(CZORInterface* pInterface)
{
    // May be asked before pInterface is checked, because CurrentFloor accepts null.
    CFloor_Edit* pFloor = CurrentFloor(pInterface);
    return pInterface && pInterface->m_HasRoomCreator() && pFloor && pFloor->m_GetNeighbourFloor() != nullptr;
}

bool CUITTNewFloor::m_CanCopyFloor(CZORInterface* pInterface)
{
    CFloor_Edit* pFloor = CurrentFloor(pInterface);
    return pFloor && pFloor->m_CanCopyRoomsFromNeighbour();
}

// Names other than the two copy buttons are never disabled, so Cancel stays usable whatever the
// floor's state.
bool CUITTNewFloor::m_IsDisabled(const CString& strName, CZORInterface* pInterface) const
{
    if (strName == L"CopyRoom")
        return !m_CanCopyRooms(pInterface);
    if (strName == L"CopyFloor")
        return !m_CanCopyFloor(pInterface);
    return false;
}

bool CUITTNewFloor::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    CZORInterface* pInterface = PageInterface(this, pApp);
    // A copy button that cannot act matches none of the branches, and its release is reported as
    // not handled.
    if (strHandler == L"CopyRoom_MouseUp" && m_CanCopyRooms(pInterface)) {
        PostForInterface(this, pApp, StartCopyRooms);
        return true;
    }
    if (strHandler == L"CopyFloor_MouseUp" && m_CanCopyFloor(pInterface)) {
        PostForInterface(this, pApp, CopyPreviousFloor);
        return true;
    }
    if (strHandler == L"Cancel_MouseUp") {
        PostForInterface(this, pApp, CancelRoomCreator);
        return true;
    }
    return false;
}

// ---- the other tips ----

bool CUITTCopyRoomBelow::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) != L"Cancel_MouseUp")
        return false;
    PostForInterface(this, pApp, CancelRoomCreator);
    return true;
}

bool CUITTCheckSizes::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) != L"RoomFinishedSizing_MouseUp")
        return false;
    // The room is looked up when the posted function runs, not at the release, so it is the room
    // current at that moment.
    PostForInterface(this, pApp, [](CZORInterface* p) { p->m_FinishRoomSizing(CurrentRoom(p)); });
    return true;
}

bool CUITTCompass::m_OnMouseUp(CUIEltObject*, CZORBaseApp_Edit* pApp)
{
    // The element is ignored, so a release that hits no particular picture counts too.
    PostForInterface(this, pApp, [](CZORInterface* p) { p->m_PlaceCompass(false); });
    return true;
}

bool CUITTFloorViewEnergy::m_OnMouseUp(CUIEltObject*, CZORBaseApp_Edit* pApp)
{
    PostForInterface(this, pApp, [](CZORInterface* p) { p->m_SetViewMode(8); });
    return true;
}

bool CUITTEmptyFloor::m_CanDeleteFloor(CZORInterface* pInterface)
{
    // One floor gives false and two give true; without an interface or data nothing can be
    // deleted.
    const CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    return pData != nullptr && pData->m_GetFloorCount() > 1;
}

bool CUITTEmptyFloor::m_IsDisabled(const CString& strName, CZORInterface* pInterface) const
{
    return strName == L"DeleteFloor" && !m_CanDeleteFloor(pInterface);
}

bool CUITTEmptyFloor::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"RoomCreatorOpen_MouseUp") {
        PostForInterface(this, pApp, StartRoomCreator);
        return true;
    }
    // The release is answered as handled even when the floor turns out not to be deletable, since
    // that is decided only in the posted function.
    if (strHandler == L"DeleteFloor_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* p) {
            // Checked again when the action runs: the floors may have
            // changed since the press.
            CZORData_Edit* pData = p->m_GetDataEdit();
            if (pData != nullptr && m_CanDeleteFloor(p)) {
                pData->m_DeleteCurrentFloor();
                // Deleting can leave a single floor, which changes what the buttons allow, so the
                // toolbars are updated after the deletion and before the redraw.
                p->m_UpdateToolbars();
                p->m_RedrawAll();
            }
        });
        return true;
    }
    return false;
}

bool CUIHintAddRoom::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) != L"BtnHintAddRoom_MouseUp")
        return false;
    PostForInterface(this, pApp, [](CZORInterface* p) { p->m_ShowAddRoomHelp(); });
    return true;
}
