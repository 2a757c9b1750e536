/*
 * Keeps one program-wide set of command slots and fills it with calls on the plan interface. A
 * dialog runs a slot through RunDialogCommand, which closes the dialogs and redraws when the slot
 * is empty. PointDialogCommandsAtPlanCommands therefore has to run before the dialogs' buttons can
 * reach the plan commands.
 */
#include "screens/DialogCommands.h"

#include "app/ZORInterface.h"
#include "model/NamedArea.h"
#include "roomcreator/RoomCreatorEdit.h"

DialogCommandSlots& DialogCommands()
{
    // Made on the first call, so it is ready whatever the order of static initialisation
    // elsewhere.
    static DialogCommandSlots s_slots;
    return s_slots;
}

void CloseDialogsAndRedraw(CZORInterface* pInterface)
{
    if (pInterface != nullptr)
        pInterface->m_RefreshClickItemsAndRedraw();
}

void PointDialogCommandsAtPlanCommands()
{
    DialogCommandSlots& slots = DialogCommands();
    slots.fnSave = [](CZORInterface* p) { p->m_Save(); };
    slots.fnFinish = [](CZORInterface* p) { p->m_Finish(); };
    slots.fnSaveOffline = [](CZORInterface* p, const CString& strMode) {
        p->m_CloseDialogPages();
        p->m_cmd_saveoffline(strMode);
    };
    slots.fnAddFloor = [](CZORInterface* p, int nDirection) {
        p->m_CloseDialogPages();
        // Only 1 means below; every other value adds the floor above.
        p->m_AddFloor(nDirection == 1 ? CZORInterface::AboveOrBelow::Below : CZORInterface::AboveOrBelow::Above);
    };
    slots.fnStartRoomCreator = [](CZORInterface* p) { p->m_StartRoomCreator(); };
    // The number pad's measuring commands: the dialog goes with them.
    slots.fnCancelMeasure = [](CZORInterface* p) {
        p->m_CloseDialogPages();
        p->m_CancelMeasure();
    };
    slots.fnCheckSizesNow = [](CZORInterface* p, CNamedArea* pArea) {
        p->m_CloseDialogPages();
        if (pArea != nullptr)
            pArea->m_CheckSizesNow(p);
    };
    // The tip's copy command: a creator opens when none is, and enters copy
    // mode.
    slots.fnStartCopyRooms = [](CZORInterface* p) {
        p->m_CloseDialogPages();
        if (!p->m_HasRoomCreator())
            p->m_StartRoomCreator();
        // The cast gives null when there is no creator or it is of another type, and copy mode is
        // then not entered.
        if (auto* pCreator = dynamic_cast<CRoomCreator_Edit*>(p->m_GetRoomCreator()))
            pCreator->m_StartCopyMode();
    };
    // The lights dialog's "Done" goes back to the room's settings.
    slots.fnShowRoomEPCSettings = [](CZORInterface* p, CRoom* pRoom) { p->m_ShowRoomSettingsMenu(pRoom); };
}
