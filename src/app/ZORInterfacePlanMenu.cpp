/*
 * Gives the plan menu its part in layout, painting, clicking and key input. The menu belongs to
 * the plan's data and is fetched anew for each of these, so no pointer to it is kept here.
 */
#include "app/ZORInterface.h"

#include "app/PlanMenuBase.h"
#include "drawing/ClickList.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"

CPlanMenuBase* CZORInterface::m_GetPlanMenu() const
{
    // The data may hold another kind of menu; the cast then gives null, which callers treat as no
    // menu.
    return m_pData ? dynamic_cast<CPlanMenuBase*>(m_pData->m_GetMenu()) : nullptr;
}

void CZORInterface::m_LayoutPlanMenu(CZORDrawTextMeasurer* pMeasurer)
{
    CPlanMenuBase* pMenu = m_GetPlanMenu();
    if (pMenu && pMenu->m_GetRowCount() > 0)
        pMenu->m_Layout(this, m_GetMapping(), pMeasurer);
}

void CZORInterface::m_DrawPlanMenu(CZORDrawing& drawing)
{
    CPlanMenuBase* pMenu = m_GetPlanMenu();
    if (pMenu == nullptr || pMenu->m_GetRowCount() == 0)
        return;
    // The pressed row is the one the click selection stands for, known by
    // its serial: the selected item may have been rebuilt since.
    pMenu->m_Draw(drawing, m_GetSelectedClickObject(), &m_rcView, m_IsExtensionView());
}

void CZORInterface::m_AddPlanMenuClickItems(CClickList& clickList)
{
    CPlanMenuBase* pMenu = m_GetPlanMenu();
    if (pMenu && pMenu->m_GetRowCount() > 0)
        pMenu->m_AddClickItems(clickList, m_GetMapping());
}

bool CZORInterface::m_OfferKeyToPlanMenu(const Quorin::KeyboardState& key)
{
    CPlanMenuBase* pMenu = m_GetPlanMenu();
    // Keys reach the menu even when it has no rows. False means it was not handled.
    return pMenu && pMenu->m_OnKey(this, key);
}
