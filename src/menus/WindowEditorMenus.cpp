// The window editors' members that make menus, rows and pad targets:
// defined with the menus, which the editing layer only names.

#include "editing/RoomItemWindowEditors.h"

#include "items/RoomItem.h"
#include "menus/ItemHeightPads.h"
#include "menus/WindowMenus.h"

namespace Quorin {

// This menu adds no rows of its own: when it builds, it looks up the window's editor and calls
// m_AddWindowRows, which the bay and skylight editors answer below.
std::unique_ptr<CItemMenu> RoomItemWindowEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemWindowMenuMain>(&item);
}

std::unique_ptr<CItemMenu> RoomItemWindowNormalEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemWindowNormalMenuMain>(&item);
}

void RoomItemWindowBayEditor::m_AddWindowRows(CZORInterface* pInterface, RoomItemMenu& menu)
{
    // A menu without an item gets no rows; the row makers take a reference, so the check has to
    // come first.
    if (CRoomItem* pWindow = menu.m_GetItem())
        AddBayWindowRows(pInterface, menu, *pWindow);
}

void RoomItemWindowSkylightEditor::m_AddWindowRows(CZORInterface* pInterface, RoomItemMenu& menu)
{
    if (CRoomItem* pWindow = menu.m_GetItem())
        AddRoofWindowRows(pInterface, menu, *pWindow);
}

CNumberPadTarget_WindowHeight* RoomItemWindowEditor::m_GetHeightTarget(CRoomItem& window)
{
    // The editor makes the target on first use and keeps it; callers only borrow the pointer.
    if (m_pHeightTarget == nullptr)
        m_pHeightTarget = std::make_unique<CNumberPadTarget_WindowHeight>(&window);
    return static_cast<CNumberPadTarget_WindowHeight*>(m_pHeightTarget.get());
}

} // namespace Quorin
