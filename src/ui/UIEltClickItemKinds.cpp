// The palette picture's and the floor name's click items.

#include "ui/UIEltDraggableImageClickItem.h"
#include "ui/UIEltFloorNameClickItem.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/ZORData.h"

void UIEltDraggableImageClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping&,
                                                 const CPoint&)
{
    if (auto* pCentral = dynamic_cast<CZORInterface*>(pInterface))
        pCentral->m_SetPaletteSource(m_GetPage(), m_GetElement());
}

void UIEltFloorNameClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping&, const CPoint&)
{
    auto* pCentral = dynamic_cast<CZORInterface*>(pInterface);
    CZORBaseApp_Edit* pApp = pCentral ? pCentral->m_GetApp() : nullptr;
    if (!pApp)
        return;
    // The action holds the interface, never the document or the floor: it
    // asks for the current floor when it runs.
    pApp->m_PostAction(WeakHandle(pCentral),
                       [pCentral, strName = m_strFloorName] { m_RenameCurrentFloor(pCentral, strName); });
}

void UIEltFloorNameClickItem::m_RenameCurrentFloor(CZORInterface* pInterface, const CString& strName)
{
    CZORData* pData = pInterface->m_GetData();
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    CFloor_Edit* pEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr;
    CRoomItemTitleFloor* pTitle = pEdit ? pEdit->m_GetTitleItem() : nullptr;
    if (!pTitle)
        return;
    const bool bChanged = !(pTitle->m_GetName() == strName) || (strName.IsEmpty() && !pTitle->m_GetMarkers().IsEmpty());
    pEdit->m_SetFloorName(strName);
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Changed floor name"));
}

// The floor's name as the names dialog sets it; only this click item asks
// for it.
void CFloor_Edit::m_SetFloorName(const CString& strName)
{
    if (!m_pTitleItem)
        return;
    if (strName.IsEmpty()) {
        // The names dialog stays open while its text is empty.
        m_pTitleItem->m_SetUserName(CString());
        m_pTitleItem->m_SetMarkers(CString());
        return;
    }
    m_pTitleItem->m_SetUserName(strName);
    m_pTitleItem->m_SetCustomDescription(CString());
    m_pTitleItem->m_InvalidateDrawing();
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface()) {
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
        pInterface->m_CloseDialogPages();
        pInterface->m_DeselectAll();
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
    }
}
