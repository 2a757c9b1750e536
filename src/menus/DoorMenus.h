#pragma once

// The pop-up menus of doors and openings: the main menu a selected door
// opens (one per kind: room rows, hinge or bifold panels, the frame box or
// the energy survey's rows, then the end rows) and the three sub-menus that
// replace it (glazing and frame, height and proofing, openings). Every row
// finds its door by id when it runs, so a row of a deleted door does
// nothing.

#include "menus/RoomItemMenu.h"

#include <memory>

class CRoomItemDoor;
class CZORData;

namespace Quorin {

class RoomItemDoorMenu : public RoomItemMenu {
public:
    explicit RoomItemDoorMenu(CRoomItemDoor* pDoor);

    CRoomItemDoor* m_GetDoor() const { return m_pDoor; }

private:
    CRoomItemDoor* m_pDoor;
};

// The main menu of double doors, and the base of the other kinds' main
// menus; its rows are built by the groups below.
class RoomItemDoorMainMenu : public RoomItemDoorMenu {
public:
    using RoomItemDoorMenu::RoomItemDoorMenu;

    void m_BuildRows(CZORInterface* pInterface) override { m_AddSpecificRows(pInterface); }
    void m_AddSpecificRows(CZORInterface* pInterface) override;

    // "Attached Door" on an extra wall; else on an outside wall "Create
    // room" and "Create cupboard" (or the two too-thick texts) and the room
    // copy; then a separator.
    void m_AddDoorRoomRows(CZORInterface* pInterface, CRoomItemDoor& door, CZORData* pData);
    // Outside the energy survey the frame box, in it the survey rows.
    void m_AddDoorFrameOrSurveyRows(CZORInterface* pInterface, CRoomItemDoor& door, CZORData* pData);
    void m_AddDoorFrameRow(CZORInterface* pInterface, CRoomItemDoor& door);
    void m_AddDoorSurveyRows(CZORInterface* pInterface, CRoomItemDoor& door);
    // A separator and "Delete".
    void m_AddDoorEndRows(CZORInterface* pInterface, CRoomItemDoor& door);

protected:
    // Patio and sliding doors: the room rows, the survey rows only in the
    // survey, the end rows.
    void m_AddRowsWithoutFrame(CZORInterface* pInterface);
    // Folding doors and openings: the room rows and the end rows.
    void m_AddRoomAndEndRows(CZORInterface* pInterface);
};

class DoorSingleMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override;
};

// Patio and sliding doors: no frame box; the survey rows in the survey.
class RoomItemDoorPatioMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override { m_AddRowsWithoutFrame(pInterface); }
};

class RoomItemDoorSlidingMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override { m_AddRowsWithoutFrame(pInterface); }
};

// Folding doors and openings: the room rows and the end rows only.
class RoomItemDoorFoldingMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override { m_AddRoomAndEndRows(pInterface); }
};

class RoomItemDoorOpeningMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override { m_AddRoomAndEndRows(pInterface); }
};

class RoomItemDoorBifoldMainMenu : public RoomItemDoorMainMenu {
public:
    using RoomItemDoorMainMenu::RoomItemDoorMainMenu;
    void m_AddSpecificRows(CZORInterface* pInterface) override;
};

// The sub-menus are filled by the operation that opens them.
class DoorGlazingAndFrameMenu : public RoomItemDoorMenu {
public:
    using RoomItemDoorMenu::RoomItemDoorMenu;
};

class DoorHeightProofingMenu : public RoomItemDoorMenu {
public:
    using RoomItemDoorMenu::RoomItemDoorMenu;
    // Height (the default or "Other..."/"Custom: "), draught proofing,
    // "Insulated" and "< Back".
    void m_AddHeightProofingRows(CZORInterface* pInterface);
};

class DoorOpeningsMenu : public RoomItemDoorMenu {
public:
    using RoomItemDoorMenu::RoomItemDoorMenu;
    // "Openings:", the counts 0 to 10 and "< Back".
    void m_AddOpeningsRows(CZORInterface* pInterface);
};

// ---- the door menus' actions (DoorMenuActions.cpp); each finds nothing to
// do without an interface ----
// The frame shown or hidden; the main menu shown afresh; "Change door frame".
void ToggleDoorFrame(CZORInterface* pInterface, CRoomItem& item);
void ShowDoorHeightProofingMenu(CZORInterface* pInterface, CRoomItem& item);
void ShowDoorOpeningsMenu(CZORInterface* pInterface, CRoomItem& item);
// "numpad" opens the height pad; any other value text is the height (0 the
// default), recorded as "Door-ChangeHeight".
void OnDoorHeightChosen(CZORInterface* pInterface, CRoomItem& item, const CString& strValue);
void SetDoorDraftProofing(CZORInterface* pInterface, CRoomItem& item, int nValue);
void ToggleDoorInsulated(CZORInterface* pInterface, CRoomItem& item);
// The count recorded under the chosen row's text.
void SetDoorOpenings(CZORInterface* pInterface, CRoomItem& item, int nCount);
void SetBifoldLeftPanels(CZORInterface* pInterface, CRoomItem& item, int nCount);
void SetBifoldRightPanels(CZORInterface* pInterface, CRoomItem& item, int nCount);
// A room creator started on the door's wall at the door.
void CreateRoomAtDoor(CZORInterface* pInterface, CRoomItem& item);
// A room made behind the door's wall, marked as a cupboard and linked to
// the door: one step "Create room".
void CreateCupboardAtDoor(CZORInterface* pInterface, CRoomItem& item);
// The neighbouring floor's room beyond the door copied to this floor and
// linked to the door.
void CopyRoomAtDoor(CZORInterface* pInterface, CRoomItem& item);
// A sub-menu of the door wrapped, handed to the document, the door selected
// and everything redrawn.
void ShowDoorMenu(CZORInterface* pInterface, CRoomItem& item, std::unique_ptr<CItemMenu> pContent);

// "1.981m": a door height in metres with three decimals.
CString DoorHeightText(int nHeight);

} // namespace Quorin
