// The energy-survey totals list of the current floor, kept in step with the
// document while the view shows one building part.

#include "documents/ZORDataEdit.h"

#include "model/Floor.h"

void CZORData_Edit::m_RebuildTotalsOf(CFloor* pFloor)
{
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
