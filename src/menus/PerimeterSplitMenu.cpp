// The split rows a perimeter wall adds to a heat-loss section's menu. They
// live with the menus because the plan model only names the menu.

#include "menus/ItemMenu.h"
#include "model/PerimeterWall.h"
#include "model/Wall.h"

void CPerimeterWall_Edit::m_AddSplitMenuItems(CItemMenu& menu, CHeatLossSection* pSection)
{
    const int nIndex = m_GetHeatLossSectionIndex(pSection);
    const CWall* pFirst = m_GetFirstRoomWall();
    bool bSplitAdded = false;
    // A curved wall's band follows its curve as one piece, so it is not split.
    if (pFirst == nullptr || !pFirst->m_IsCurved()) {
        menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"Split"), std::make_unique<CAction>([this, nIndex] { m_SplitSection(nIndex); }));
        bSplitAdded = true;
    }
    if (m_GetHeatLossSectionCount() > 1) {
        if (!bSplitAdded)
            menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"Undo split"), std::make_unique<CAction>([this, nIndex] { m_UndoSplit(nIndex); }));
    }
}
