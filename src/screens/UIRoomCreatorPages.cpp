/*
 * Handles the releases on the pages shown around a room being drawn. Most steps go through
 * PostForCreator, which notes the open creator's serial at the release and looks that creator up
 * again when the step runs. Cancelling the room instead goes through PostForInterface, because it
 * acts on the interface and not on one particular creator.
 */
#include "screens/UIRoomCreatorPages.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltObject.h"

#include <functional>

namespace {

// Posts the work for the creator open now; it runs only while that creator
// is still the open one.
bool PostForCreator(const CUIMain* pPage, CZORBaseApp_Edit* pApp,
                    std::function<void(CZORInterface*, CRoomCreator_Edit*)> fnWork)
{
    CZORInterface* pInterface = PageInterface(pPage, pApp);
    CRoomCreatorBase* pOpen = pInterface ? pInterface->m_GetRoomCreator() : nullptr;
    // With no creator open nothing is posted, yet the release still counts as handled.
    if (pOpen == nullptr)
        return true;
    // The serial is captured instead of the pointer, which could dangle if the creator closed
    // before the step ran.
    PostForInterface(pPage, pApp, [nSerial = pOpen->m_GetCreatorSerial(), fnWork = std::move(fnWork)](CZORInterface* p) {
        // The cast can give null, so each posted step tests its creator before using it.
        if (CRoomCreatorBase* pNow = p->m_FindRoomCreator(nSerial))
            fnWork(p, dynamic_cast<CRoomCreator_Edit*>(pNow));
    });
    return true;
}

} // namespace

// ---- "tt_roomcreator" ----

bool CUITTRoomCreator::m_IsNewPlan(const CZORData_Edit* pData)
{
    const CFloor* pMain = pData ? pData->m_GetMainFloor() : nullptr;
    // A plan with two floors is not new even when its main floor is empty, and a null plan is not
    // new either.
    return pData && pData->m_GetFloorCount() == 1 && pMain && pMain->m_GetRoomCount() == 0;
}

bool CUITTRoomCreator::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"UndoCorner_MouseUp") {
        return PostForCreator(this, pApp, [](CZORInterface*, CRoomCreator_Edit* pCreator) {
            if (pCreator)
                pCreator->m_UndoCorner();
        });
    }
    if (strHandler == L"CancelRoom_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* p) {
            // The test is made when the step runs, so it judges the plan as it is then, not as it
            // was at the release.
            if (m_IsNewPlan(p->m_GetDataEdit()))
                p->m_Abandon();
            else
                p->m_CancelRoomCreator();
        });
        return true;
    }
    return false;
}

void CUITTRoomCreator::m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* /*pMapping*/, bool /*bExtensionView*/)
{
    // This is the same test that chooses the action in m_OnMouseUp, which keeps the label in step
    // with what the button does.
    if (!m_IsNewPlan(pData))
        return;
    if (CUIEltObject* pCancel = m_FindElement(CString(L"CancelRoom")))
        pCancel->m_SetText(CString(L"Cancel this plan"));
}

// ---- the side pages ----

bool CUIRoomCreatorQuickRoom::m_OnMouseUp(CUIEltObject* /*pElement*/, CZORBaseApp_Edit* pApp)
{
    return PostForCreator(this, pApp, [](CZORInterface* p, CRoomCreator_Edit* pCreator) {
        if (pCreator)
            p->m_OnRoomCreatorComplete(pCreator);
    });
}

bool CUIRoomCreatorPreview::m_OnMouseUp(CUIEltObject* /*pElement*/, CZORBaseApp_Edit* pApp)
{
    return PostForCreator(this, pApp, [](CZORInterface* p, CRoomCreator_Edit* pCreator) {
        if (pCreator)
            p->m_AutoCompleteRoom(pCreator);
    });
}

bool CUIRoomCreatorCopyRoom::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // Unlike the two pages above, this one answers a single handler and reports other releases as
    // unhandled.
    if (HandlerOf(pElement) != L"rcCopyRoom_MouseUp")
        return false;
    return PostForCreator(this, pApp, [](CZORInterface*, CRoomCreator_Edit* pCreator) {
        if (pCreator)
            pCreator->m_StartCopyMode();
    });
}
