#pragma once

// The pop-up menus of windows: the main menu of bays and roof windows
// (whose rows the window's editor adds), the main menu of normal windows
// with its panels sub-menu, and the height and draught-proofing sub-menu.
// Every row finds its window by id when it runs.

#include "menus/RoomItemMenu.h"

namespace Quorin {

class RoomItemWindowMenuMain : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    // The window's editor adds the rows.
    void m_BuildRows(CZORInterface* pInterface) override;
};

class RoomItemWindowNormalMenuMain : public RoomItemWindowMenuMain {
public:
    using RoomItemWindowMenuMain::RoomItemWindowMenuMain;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// "Panels", the counts 1 to 5 and "< Back".
class RoomItemWindowNormalMenuPanels : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// Height (600, 700, 850 or the pad) and draught proofing.
class RoomItemWindowMenuMore : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

// ---- the rows the window editors add to the main menu ----
// Bays: description, "On wall", "Show line", the survey rows, "Delete".
void AddBayWindowRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window);
// Roof windows: as bays without "Show line".
void AddRoofWindowRows(CZORInterface* pInterface, RoomItemMenu& menu, CRoomItem& window);

// ---- the window menus' actions ----
// Off: the window's line hidden and the setting "WindowLine" 0; on: the
// setting's line kind (1 when it gives 0). Recorded as "Show line".
void ToggleWindowLine(CZORInterface* pInterface, CRoomItem& item);
// Recorded under the row's text.
void SetWindowGlazing(CZORInterface* pInterface, CRoomItem& item, int nGlazing);
void ShowWindowMoreMenu(CZORInterface* pInterface, CRoomItem& item);
void ShowWindowPanelsMenu(CZORInterface* pInterface, CRoomItem& item);
// The open menu's rows built again in place; recorded under the row's text.
void SetWindowPanelCount(CZORInterface* pInterface, CRoomItem& item, int nCount);
// "Window-ChangeHeight".
void OnWindowHeightChosen(CZORInterface* pInterface, CRoomItem& item, const CString& strValue);
void SetWindowDraftProofing(CZORInterface* pInterface, CRoomItem& item, int nValue);

} // namespace Quorin
