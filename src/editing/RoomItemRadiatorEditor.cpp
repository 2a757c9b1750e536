/*
 * Places radiators on a wall and carries out the two switches of their menu. The valve switch
 * changes one radiator and is recorded as a change, while the display switch changes a
 * process-wide flag, stores it and has the data refresh its radiators. Both make their change
 * before looking at the interface, and finish by closing the menu and redrawing.
 */
#include "editing/RoomItemRadiatorEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"
#include "geometry/MLine.h"
#include "items/RoomItemRadiator.h"
#include "model/Wall.h"

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// The plan menu closed, the toolbars updated and everything redrawn.
void Closed(CZORInterface* pInterface)
{
    // The interface must not be null; both callers return beforehand when it is.
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

} // namespace

void RoomItemRadiatorEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                   const CLineSpan& span, ItemToAdd* /*pItemToAdd*/,
                                                   bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    item.m_SetWidth(ops::GetSpanLength(item, span.m_ptFirst, span.m_ptSecond));
    item.m_SetWallPos(ops::SpanCentreOnWall(*pWall, span.m_ptFirst, span.m_ptSecond));
    // A span of 320 is raised to the 500 minimum; the position is already the span's centre and is
    // not changed by that.
    if (const int32_t nMinimum = ops::GetMinimumSizeOf(item, *this, true, false); item.m_GetWidth() < nMinimum)
        item.m_SetWidth(nMinimum);
}

void RoomItemRadiatorEditor::m_ToggleTRV(CRoomItem& radiator, CZORInterface* pInterface)
{
    CRoomItemRadiator* pRadiator = radiator.m_GetRadiator();
    if (pRadiator == nullptr)
        return;
    pRadiator->m_SetTRV(pRadiator->m_HasTRV() ? 0 : 1);
    radiator.m_InvalidateDrawing();
    if (pInterface == nullptr)
        return;
    pInterface->m_SetChanged(CString(L"Has TRV"));
    Closed(pInterface);
}

void RoomItemRadiatorEditor::m_ToggleShowRadiators(CZORInterface* pInterface)
{
    const bool bShow = !CRoomItemRadiator::m_GetShowRads();
    // The flag must be switched before the refresh below, so that radiators are drawn by the new
    // value.
    CRoomItemRadiator::m_SetShowRads(bShow);
    if (pInterface == nullptr)
        return;
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_SetSettingBool(CString(L"Settings"), CString(L"ShowRads"), bShow);
    if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
        pData->m_RefreshRadiators();
    Closed(pInterface);
}

} // namespace Quorin
