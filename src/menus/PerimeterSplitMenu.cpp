// The split rows a perimeter wall adds to a heat-loss section's menu. They
// live with the menus because the plan model only names the menu.

#include "menus/ItemMenu.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Wall.h"

#include <functional>

namespace {

// Perimeters are replaced whole on every rebuild: a row's action finds its
// wall again through the floor, by its place in the perimeter it was made
// for, and does nothing once the floor is gone or the perimeter replaced or
// changed.
std::unique_ptr<CAction> WallAction(CPerimeter* pPerimeter, const CPerimeterWall_Edit* pWall,
                                    std::function<void(CPerimeterWall_Edit&)> fnAction)
{
    CFloor* pFloor = pPerimeter != nullptr ? pPerimeter->m_GetFloor() : nullptr;
    int nIndex = -1;
    for (int i = 0; pPerimeter != nullptr && i < pPerimeter->m_GetWallCount(); ++i) {
        if (pPerimeter->m_GetWall(i) == pWall)
            nIndex = i;
    }
    if (pFloor == nullptr || nIndex < 0)
        return std::make_unique<CAction>([] {});
    return std::make_unique<CAction>([floor = WeakHandle(pFloor), nVersion = pPerimeter->m_GetVersion(), nIndex,
                                      fnAction] {
        const CFloor* pNowFloor = floor.m_Get();
        if (pNowFloor == nullptr)
            return;
        const CPerimeter* pNow = pNowFloor->m_GetPerimeter();
        if (pNow == nullptr || pNow->m_GetVersion() != nVersion)
            return;
        CPerimeterWall* pFound = pNow->m_GetWall(nIndex);
        if (CPerimeterWall_Edit* pEdit = pFound ? pFound->m_GetEditWall() : nullptr)
            fnAction(*pEdit);
    });
}

} // namespace

void CPerimeterWall_Edit::m_AddSplitMenuItems(CItemMenu& menu, CHeatLossSection* pSection)
{
    const int nIndex = m_GetHeatLossSectionIndex(pSection);
    const CWall* pFirst = m_GetFirstRoomWall();
    bool bSplitAdded = false;
    // A curved wall's band follows its curve as one piece, so it is not split.
    if (pFirst == nullptr || !pFirst->m_IsCurved()) {
        menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"Split"),
                          WallAction(m_pPerimeter, this, [nIndex](CPerimeterWall_Edit& wall) { wall.m_SplitSection(nIndex); }));
        bSplitAdded = true;
    }
    if (m_GetHeatLossSectionCount() > 1) {
        if (!bSplitAdded)
            menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"Undo split"),
                          WallAction(m_pPerimeter, this, [nIndex](CPerimeterWall_Edit& wall) { wall.m_UndoSplit(nIndex); }));
    }
}
