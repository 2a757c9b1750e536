// The document-level commands that pages and menus bind.

#include "documents/ZORDataEdit.h"

#include "documents/DocumentMenu.h"
#include "foundation/Text.h"
#include "items/RoomItemCompass.h"
#include "model/AppHost.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"

// Carries out commands on the whole plan: a new document, floor deletion and recalculation, and
// what the view shows. Most of them change the model first and then tell the interface, which may
// be null, to mark the change and redraw. m_StartNewPlan builds on m_NewDocument, which clears the
// old plan's references before the reset and marks the document open after it.
void CZORData_Edit::m_NewDocument(bool bClearReferences)
{
    if (Quorin::IAppHost* pApp = m_GetApp())
        m_SetDocumentIdentifier(pApp->m_NewGUID());
    if (m_pInterface) {
        m_pInterface->m_ClearAfterLoad();
        m_pInterface->m_DeleteTrackerAndAnimations();
    }
    // A new plan is never saved over the previous plan's copies.
    m_SetWebServiceId(CString());
    m_strOfflinePath.Empty();
    m_strPendingText.Empty();
    if (bClearReferences) {
        m_SetExternalRef(CString());
        m_SetPropertyId(CString());
    }
    m_ResetDocument();
    m_UpdateTotals();
    m_SetDocumentOpen(1);
    // Editing starts: the selection shows again.
    m_SetShowSelectionSuppressed(0);
    m_OnStartup();
}

void CZORData_Edit::m_RemoveCompass()
{
    // The menu is closed while the compass still exists, the same order that m_ResetDocument uses.
    m_CloseMenu();
    m_pCompass.reset();
    if (m_pInterface) {
        m_pInterface->m_SetChanged(CString(L"Remove compass"));
        m_pInterface->m_RedrawAll();
    }
}

void CZORData_Edit::m_StartNewPlan()
{
    m_SetWebServiceId(CString());
    if (m_pInterface)
        m_pInterface->m_CloseRoomCreator();
    // Passing false skips the clearing of the external reference and the property id.
    m_NewDocument(false);
    m_StartRoomCreator();
    if (m_pInterface) {
        m_pInterface->m_ResetView();
        // Held through the interface, which outlives any reset of the
        // document.
        Quorin::IPlanInterface* pInterface = m_pInterface;
        if (Quorin::IAppHost* pApp = m_GetApp())
            pApp->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_RefreshClickItemsAndRedraw(); });
    }
}

void CZORData_Edit::m_DeleteCurrentFloor()
{
    CFloor* pOld = m_GetCurrentFloor();
    if (pOld == nullptr)
        return;
    // One neighbour is preferred and the other is the fallback. For the last remaining floor both
    // are null, and the document is left without a current floor.
    CFloor* pNext = m_GetAdjacentFloor(pOld, false);
    if (pNext == nullptr)
        pNext = m_GetAdjacentFloor(pOld, true);
    // The current floor moves on before the old one is deleted, so it does not point at a
    // destroyed floor.
    m_SetCurrentFloor(pNext);
    m_DeleteFloor(pOld);
    m_ClearCurrentRoom();
    m_RecalculateFloors();
    if (m_pInterface) {
        m_pInterface->m_SetChanged(CString(L"Delete floor"));
        m_pInterface->m_UpdateToolbars();
        m_pInterface->m_RedrawAll();
    }
}

void CZORData_Edit::m_RecalculateCurrentFloor()
{
    CFloor* pFloor = m_GetCurrentFloor();
    if (pFloor == nullptr)
        return;
    pFloor->m_SetCurrentRoom(nullptr);
    // Walls are tidied before the calculator runs, so that it works on the tidied rooms.
    for (int i = 0; i < pFloor->m_GetRoomCount(); ++i)
        pFloor->m_GetRoom(i)->m_TidyWalls(this, m_GetMapping());
    // This calculator comes from the registered factory, unlike the plain one in
    // m_RecalculateFloors. Without a factory a null calculator is passed on.
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    pFloor->m_RecalculateAllRooms(pCalculator.get(), false, m_GetMapping());
    m_SetCurrentRoom(nullptr, 0, 0, false);
    pFloor->m_UpdateBounds(this, true);
    m_ClearCurrentRoom();
    // A floor without rooms goes straight to drawing one, unless a room creator is already
    // running.
    if (pFloor->m_GetRoomCount() == 0 && m_pInterface && !m_pInterface->m_HasRoomCreator())
        m_StartRoomCreator();
    m_RecalculateFloors();
    if (CRoom* pRoom = pFloor->m_GetCurrentRoom(); pRoom && m_pInterface)
        m_pInterface->m_ShowRoomHyperList(pRoom);
    if (m_pInterface) {
        m_pInterface->m_SetChanged(CString(L"Recalculate floor"));
        m_pInterface->m_UpdateToolbars();
        m_pInterface->m_RedrawAll();
    }
}

void CZORData_Edit::m_ShowExtension(int nPart)
{
    if (ViewState* pView = m_GetViewState())
        pView->m_SetShownExtension(nPart);
    m_UpdateTotals();
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
}

void CZORData_Edit::m_ShowConstruction(const CString& strText)
{
    // The emptiness test must come first, as the next ones read the first character.
    if (strText.IsEmpty() || strText[0] < L'0' || strText[0] > L'9' || !m_pInterface)
        return;
    // One digit counts and the rest is ignored: "3" and "3b" both give part 3.
    const int nPart = strText[0] - L'0';
    m_pInterface->m_ClosePlanMenu();
    m_pInterface->m_UpdateToolbars();
    m_pInterface->m_ShowEPCConstruction(nPart);
    m_pInterface->m_RedrawAll();
}
