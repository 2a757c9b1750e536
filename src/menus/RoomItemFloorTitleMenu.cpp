/*
 * Builds the menu of a floor's title and carries out its commands on the floor. The title editor
 * creates the menu, m_BuildRows adds the rows, and each row's action reaches the floor through a
 * weak handle when it is chosen. A reset passes from the row to m_ResetPosition, then to the
 * floor, which clears the title's placed flag and refreshes the interface, and last the change is
 * reported.
 */
#include "menus/RoomItemFloorTitleMenu.h"

#include "app/ZORInterface.h"
#include "editing/RoomItemTitleFloorEditor.h"
#include "foundation/Action.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"

#include <functional>
#include <memory>

namespace Quorin {

namespace {

// An action on the title's floor while the floor lives.
std::unique_ptr<CAction> MakeFloorAction(CZORInterface* pInterface, CFloor* pFloor,
                                         std::function<void(CZORInterface*, CFloor_Edit&)> fnAction)
{
    // The floor is held weakly, so a row chosen after its floor has gone does nothing.
    return std::make_unique<CAction>([pInterface, floor = WeakHandle(pFloor), fnAction] {
        CFloor* pNow = floor.m_Get();
        if (pNow == nullptr)
            return;
        if (CFloor_Edit* pEdit = pNow->m_GetFloorEdit())
            fnAction(pInterface, *pEdit);
    });
}

} // namespace

RoomItemFloorTitleMenu::RoomItemFloorTitleMenu(CRoomItemTitleFloor* pTitle)
    : RoomItemMenu(pTitle)
    , m_pTitle(pTitle)
{
}

void RoomItemFloorTitleMenu::m_BuildRows(CZORInterface* pInterface)
{
    // A menu made without a floor title gets no rows.
    CFloor* pFloor = m_pTitle != nullptr ? m_pTitle->m_GetFloor() : nullptr;
    if (pInterface == nullptr || pFloor == nullptr)
        return;
    m_AddCommand(CString(L"Change Title..."),
                 MakeFloorAction(pInterface, pFloor, [](CZORInterface*, CFloor_Edit& floor) { floor.m_ShowFloorNames(); }));
    m_AddSeparator();
    if (m_pTitle->m_IsUserPlaced())
        m_AddCommand(CString(L"Reset position"),
                     MakeFloorAction(pInterface, pFloor,
                                     [](CZORInterface* p, CFloor_Edit& floor) { m_ResetPosition(p, floor); }));
}

void RoomItemFloorTitleMenu::m_ResetPosition(CZORInterface* pInterface, CFloor& floor)
{
    CFloor_Edit* pEdit = floor.m_GetFloorEdit();
    if (pEdit == nullptr)
        return;
    pEdit->m_ResetTitlePosition();
    // Reported after the floor has been altered. The function is static and works from its
    // arguments, so it needs nothing from the menu that the reset has just closed.
    pInterface->m_SetChanged(CString(L"Reset position"));
}

} // namespace Quorin

// The floor's title back to its automatic place; only this menu asks for it.
void CFloor_Edit::m_ResetTitlePosition()
{
    // Without a title item there is no flag to clear, but the interface is still refreshed.
    if (m_pTitleItem) {
        m_pTitleItem->m_SetUserPlaced(false);
        m_pTitleItem->m_InvalidateDrawing();
    }
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface()) {
        // The open menu was built while the title was user placed and still offers the reset, so
        // it is closed.
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
    }
}

namespace Quorin {

// ---- the floor title editor's menu ----

std::unique_ptr<CItemMenu> RoomItemTitleFloorEditor::m_CreateMenuContent(CRoomItem& item)
{
    CRoomItemTitle* pTitle = item.m_GetTitle();
    // An item that is not a floor title passes null, which m_BuildRows accepts.
    return std::make_unique<RoomItemFloorTitleMenu>(pTitle != nullptr ? pTitle->m_GetTitleFloor() : nullptr);
}

} // namespace Quorin
