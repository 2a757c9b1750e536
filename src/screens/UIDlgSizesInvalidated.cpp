/*
 * Offers two answers for the current room, checking its sizes or accepting them as changed, and
 * posts each one, so the room is looked up when the work runs and not at the click.
 */
#include "screens/UIDlgSizesInvalidated.h"

#include "app/ZORInterface.h"
#include "model/Room.h"
#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"

bool CUIDlgSizesInvalidated::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"AreaCheckSizes_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            CRoom* pRoom = CurrentRoom(pInterface);
            // The command needs a named area to start from and gets the room's first one; without
            // a room or an area the interface is just refreshed.
            if (pRoom == nullptr || pRoom->m_GetFirstNamedArea() == nullptr)
                pInterface->m_RefreshClickItemsAndRedraw();
            else
                RunDialogCommand(pInterface, DialogCommands().fnCheckSizesNow, pRoom->m_GetFirstNamedArea());
        });
        return true;
    }
    if (strHandler == L"RoomSizesValid_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            // The pages close before the room accepts its sizes, so the lambda captures nothing of
            // this page.
            pInterface->m_CloseDialogPages();
            if (CRoom* pRoom = CurrentRoom(pInterface))
                pRoom->m_AcceptChangedSizes(pInterface);
            else
                pInterface->m_RefreshClickItemsAndRedraw();
        });
        return true;
    }
    return CUIDlgOkCancel::m_OnMouseUp(pElement, pApp);
}
