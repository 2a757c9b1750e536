/*
 * Shows the menu of a corner that splits a straight wall and merges the room's collinear walls
 * when its command runs. The menu keeps both the wall's pointer and a WallRef, because the wall
 * can vanish while the menu is open: FindWall turns the reference back into a wall before the wall
 * is used. ShowSplitWallMenu makes the menu, adds its row and hands it over to be shown.
 */
#include "menus/SplitWallMenu.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallMenus.h"
#include "geometry/Mapping.h"
#include "menus/NormalWallMenu.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <memory>
#include <utility>

namespace Quorin {

// Both members are set from the parameter; a null wall gets an empty reference, as RefOf needs a
// real one.
SplitWallMenu::SplitWallMenu(CNormalWall* pWall) : m_pWall(pWall), m_ref(pWall != nullptr ? RefOf(*pWall) : WallRef())
{
    m_SetSubject(pWall);
}

SplitWallMenu::~SplitWallMenu() = default;

bool SplitWallMenu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    return pClickItem != nullptr && m_StandsForSubject(*pClickItem) && pClickItem->m_IsForWall(m_pWall);
}

CRect SplitWallMenu::m_GetSubjectRect(CZORMapping* pMapping, Menu* /*pMenu*/, int /*nInternal*/, int /*nExternal*/)
{
    if (pMapping == nullptr || m_pWall == nullptr)
        return CRect();
    // A wall taken away while the menu is open has no corner to point at.
    if (m_pInterface != nullptr && FindWall(m_pInterface, m_ref) != m_pWall)
        return CRect();
    if (m_pWall->m_GetCorner() == nullptr)
        return CRect();
    // Mapping to the screen can turn an axis round, leaving top greater than bottom; normalizing
    // swaps them, so 40 to 10 becomes 10 to 40.
    CRect rc = pMapping->m_WorldToScreenRect(m_pWall->m_GetCorner()->m_GetRect());
    rc.NormalizeRect();
    return rc;
}

void SplitWallMenu::m_AddRows(CZORInterface* pInterface)
{
    m_pInterface = pInterface;
    // A local copy lets the action hold the reference itself and not the menu, and a wall that is
    // no longer found makes the command do nothing.
    const WallRef ref = m_ref;
    m_AddCommand(CString(L"Delete splits"), std::make_unique<CAction>([pInterface, ref] {
                     if (CNormalWall* pWall = FindWall(pInterface, ref))
                         DeleteSplits(pInterface, *pWall);
                 }));
}

void SplitWallMenu::DeleteSplits(CZORInterface* pInterface, CNormalWall& wall)
{
    // The menu points at the wall, so it is closed before the merge can take the wall away.
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    CZORData* pData = pInterface->m_GetData();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    // Taken before the merge, while the wall is sure to exist.
    CRoom* pRoom = wall.m_GetRoom();
    // The wall may go with the merge: only its room is used from here on.
    pRoom->m_RemoveCollinearWalls(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        RoomCalculatorEditor calculator;
        pFloor->m_RecalculateRooms(&calculator, pMapping, pInterface->m_IsExtensionView());
    }
    pData->m_RecalculateFloors();
    pInterface->m_SetChanged(CString(L"Delete splits"));
    pInterface->m_RedrawAll();
}

} // namespace Quorin

// The rows are added before the menu is moved away; m_AddRows also stores the interface that
// m_GetSubjectRect needs to look the wall up again.
void ShowSplitWallMenu(CZORInterface* pInterface, CNormalWall* pWall)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    auto pMenu = std::make_unique<Quorin::SplitWallMenu>(pWall);
    pMenu->m_AddRows(pInterface);
    Quorin::ShowMenuContent(pInterface, std::move(pMenu));
    pInterface->m_RedrawAll();
}
