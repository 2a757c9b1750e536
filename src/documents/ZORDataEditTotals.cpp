// The energy-survey totals list of the current floor, kept in step with the
// document while the view shows one building part.

#include "documents/ZORDataEdit.h"

#include "model/Floor.h"

void CZORData_Edit::m_RebuildTotalsOf(CFloor* pFloor)
{
    // A floor's totals walk its perimeter, which a half-read plan cannot
    // give: the perimeter read from the file would be replaced by one
    // walked from rooms not yet cut into sections, and the surveyor's
    // heat-loss types with it. The totals follow once the plan is whole.
    if (m_IsReadingPlan())
        return;
    if (CFloor_Edit* pEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
        pEdit->m_GetTotalsText();
}

void CZORData_Edit::m_UpdateTotals()
{
    m_RebuildTotalsOf(m_GetCurrentFloor());
}

void CZORData_Edit::m_ClearCurrentRoom()
{
    CZORData::m_ClearCurrentRoom();
    m_RebuildTotalsOf(m_GetCurrentFloor());
}
