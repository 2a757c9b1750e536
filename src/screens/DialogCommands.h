#pragma once

// The plan-view commands the dialogs hand on whose work belongs elsewhere:
// saving and finishing (after the address dialog), saving offline (after a
// failed upload), adding a floor, and the measuring commands of the number
// pad. Each is a slot the dialogs call from the action they post; a slot
// left empty closes the dialogs and does nothing else, so a dialog never
// stays open on a button that cannot act. The program points them at the
// interface's commands as those are built; tests point them at recorders.

#include "foundation/CString.h"

#include <functional>

class CNamedArea;
class CRoom;
class CWall;
class CZORInterface;

struct DialogCommandSlots {
    std::function<void(CZORInterface*)> fnSave;
    std::function<void(CZORInterface*)> fnFinish;
    // The text is the offline save's mode (empty: end editing).
    std::function<void(CZORInterface*, const CString&)> fnSaveOffline;
    // Direction 0 above, 1 below.
    std::function<void(CZORInterface*, int)> fnAddFloor;
    // The open number pad unlocks the measured walls other than this one.
    std::function<void(CZORInterface*, CWall*)> fnUnlockOtherSizes;
    std::function<void(CZORInterface*)> fnCancelMeasure;
    // The area's room recalculated with its measures and selected.
    std::function<void(CZORInterface*, CNamedArea*)> fnCheckSizesNow;

    // ---- what the tip pages hand to the room creator ----
    // The creator opens; the open creator enters copy mode.
    std::function<void(CZORInterface*)> fnStartRoomCreator;
    std::function<void(CZORInterface*)> fnStartCopyRooms;

    // ---- what the lights dialog hands back ----
    // The room's "EPC Settings" menu shown again ("Done"); left empty the
    // dialog only closes.
    std::function<void(CZORInterface*, CRoom*)> fnShowRoomEPCSettings;
};

// Points the save, finish, offline-save and add-floor slots at the
// interface's plan commands.
void PointDialogCommandsAtPlanCommands();

// The one set of slots of the program.
DialogCommandSlots& DialogCommands();

// Closes the dialogs and redraws: what an empty slot does.
void CloseDialogsAndRedraw(CZORInterface* pInterface);

// Runs the slot with the interface and the arguments, or closes the dialogs
// when it is empty.
template<class Slot, class... Args>
void RunDialogCommand(CZORInterface* pInterface, const Slot& fnSlot, const Args&... args)
{
    if (fnSlot)
        fnSlot(pInterface, args...);
    else
        CloseDialogsAndRedraw(pInterface);
}
