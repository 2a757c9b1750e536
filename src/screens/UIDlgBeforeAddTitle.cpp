/*
 * Opens the names dialog when the naming link is clicked and passes other clicks to
 * CUIDlgOkCancel.
 */
#include "screens/UIDlgBeforeAddTitle.h"

#include "app/ZORInterface.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "screens/DialogSupport.h"

bool CUIDlgBeforeAddTitle::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) == L"NameRoom_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            // Looked up when the posted action runs. Without a room or a named area, the page is
            // just refreshed and redrawn.
            CRoom* pRoom = CurrentRoom(pInterface);
            if (pRoom != nullptr && pRoom->m_GetFirstNamedArea() != nullptr)
                pRoom->m_GetFirstNamedArea()->m_ShowNamesDialog(pInterface);
            else
                pInterface->m_RefreshClickItemsAndRedraw();
        });
        return true;
    }
    return CUIDlgOkCancel::m_OnMouseUp(pElement, pApp);
}
