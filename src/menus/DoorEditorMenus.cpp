// The door editors' members that make menus, rows and pad targets: defined
// with the menus, which the editing layer only names.

#include "editing/RoomItemDoorEditor.h"

#include "app/ZORInterface.h"
#include "editing/EditorOperations.h"
#include "items/RoomItemDoor.h"
#include "menus/DoorMenus.h"
#include "menus/ItemHeightPads.h"
#include "menus/MainMenuBackRow.h"

namespace Quorin {

namespace {

// The glazing radio rows: value and text.
struct GlazingRow {
    int32_t nValue;
    const wchar_t* pszText;
};

// These two tables supply both the radio rows and the texts GlazingText looks up, so a glazing
// added here gets its row and its change text together.
constexpr GlazingRow kPlainGlazings[] = {
    {kDoorGlazingHalf, L"Half"}, {kDoorGlazingSingle, L"Single"}, {kDoorGlazingDouble, L"Double"}};
constexpr GlazingRow kPartGlazings[] = {{kDoorGlazingPart, L"Part"}, {kDoorGlazingSecondary, L"Secondary"}};

// Searches both tables, whether or not the door at hand offers the part glazings. A value in
// neither, kDoorGlazingUnknown among them, gives "Unknown", so the result is never null.
const wchar_t* GlazingText(int32_t nGlazing)
{
    for (const GlazingRow& row : kPlainGlazings)
        if (row.nValue == nGlazing)
            return row.pszText;
    for (const GlazingRow& row : kPartGlazings)
        if (row.nValue == nGlazing)
            return row.pszText;
    return L"Unknown";
}

// Makes the main menu the calling editor names, which is how each door kind gets its own. The door
// pointer is handed on untested.
template<typename MainMenu>
std::unique_ptr<CItemMenu> MainMenuFor(CRoomItem& item)
{
    return std::make_unique<MainMenu>(item.m_GetDoor());
}

} // namespace

std::unique_ptr<CItemMenu> RoomItemDoorEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorSingleEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<DoorSingleMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorPatioEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorPatioMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorSlidingEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorSlidingMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorFoldingEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorFoldingMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorBifoldEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorBifoldMainMenu>(item);
}

std::unique_ptr<CItemMenu> RoomItemDoorOpeningEditor::m_CreateMenuContent(CRoomItem& item)
{
    return MainMenuFor<RoomItemDoorOpeningMainMenu>(item);
}

// Opens the glazing menu with the door's present glazing marked. The rows are added before
// ShowDoorMenu because the menu's ownership passes to it.
void RoomItemDoorEditor::m_ShowGlazingMenu(CRoomItem& item, CZORInterface* pInterface)
{
    CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pDoor == nullptr || pInterface == nullptr)
        return;
    auto pMenu = std::make_unique<DoorGlazingAndFrameMenu>(pDoor);
    m_AddGlazingRows(pInterface, pDoor->m_GetGlazing(), *pDoor, *pMenu);
    ShowDoorMenu(pInterface, item, std::move(pMenu));
}

// Works as a toggle: with Double set, choosing Double gives unknown, while choosing Single gives
// Single. Choosing Unknown ends in unknown either way. Without an interface the door is still
// changed, but nothing is recorded and no menu is shown.
void RoomItemDoorEditor::m_SetGlazing(CRoomItem& item, CZORInterface* pInterface, int32_t nGlazing)
{
    CRoomItemDoor* pDoor = item.m_GetDoor();
    if (pDoor == nullptr)
        return;
    // The selected glazing chosen again clears it.
    pDoor->m_SetGlazing(pDoor->m_GetGlazing() == nGlazing ? kDoorGlazingUnknown : nGlazing);
    item.m_InvalidateDrawing();
    if (pInterface == nullptr)
        return;
    // The step carries the text of the row chosen, even when that choice cleared the glazing.
    pInterface->m_SetChanged(CString(GlazingText(nGlazing)));
    // The menu is built anew so that its radio mark follows the value just stored.
    m_ShowGlazingMenu(item, pInterface);
}

void RoomItemDoorEditor::m_AddGlazingRows(CZORInterface* pInterface, int32_t nGlazing, CRoomItemDoor& door,
                                          DoorGlazingAndFrameMenu& menu)
{
    // The lambda may capture by reference because it runs within this call. The row's action runs
    // later, when the row may be gone (the "Unknown" row is a temporary), so it holds a copy of
    // the value.
    auto addRow = [&](const GlazingRow& row) {
        const int32_t nValue = row.nValue;
        menu.m_AddRadioButton(CString(row.pszText), nValue == nGlazing,
                              EditorOperations::MakeItemAction(pInterface, door,
                                                               [nValue](CZORInterface* p, CRoomItem& item) {
                                                                   // The editor is looked up from the item when the row
                                                                   // runs, so the action keeps no pointer to the editor
                                                                   // that built the menu.
                                                                   if (RoomItemEditor* pEditor = EditorOf(&item))
                                                                       pEditor->m_SetGlazing(item, p, nValue);
                                                               }));
    };
    for (const GlazingRow& row : kPlainGlazings)
        addRow(row);
    if (m_OffersPartGlazing()) {
        for (const GlazingRow& row : kPartGlazings)
            addRow(row);
    }
    // Unknown stands in neither table, so it needs its own row after them; GlazingText reaches the
    // same text through its fallback.
    addRow(GlazingRow{kDoorGlazingUnknown, L"Unknown"});
    if (m_OffersFrameInGlazingMenu()) {
        menu.m_AddSeparator();
        menu.m_AddCheckbox(CString(L"Show door frame"), door.m_GetShowFrame() != 0,
                           EditorOperations::MakeItemAction(pInterface, door, &ToggleDoorFrame));
    }
    AddBackToMainMenuRow(menu, pInterface, door);
}

// The target is made on the first call and owned by the editor. Later calls return that same
// target and do not read their argument.
CNumberPadTarget_DoorHeight* RoomItemDoorEditor::m_GetHeightTarget(CRoomItem& door)
{
    if (m_pHeightTarget == nullptr)
        m_pHeightTarget = std::make_unique<CNumberPadTarget_DoorHeight>(&door);
    // The cast is unchecked, so m_pHeightTarget must hold nothing but a
    // CNumberPadTarget_DoorHeight.
    return static_cast<CNumberPadTarget_DoorHeight*>(m_pHeightTarget.get());
}

} // namespace Quorin
