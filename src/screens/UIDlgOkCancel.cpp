#include "screens/UIDlgOkCancel.h"

#include "app/ZORInterface.h"
#include "screens/DialogSupport.h"

bool CUIDlgOkCancel::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) != L"Cancel_MouseUp")
        return false;
    // Closing deletes this page and the click item that called it, so it
    // runs after the click has returned.
    PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItems(); });
    return true;
}
