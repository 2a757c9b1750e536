/*
 * Answers the offline save's button by posting the save command, which runs after the click has
 * returned, and leaves other handler names to the base dialog.
 */
#include "screens/UIDlgSaveFailed.h"

#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"

bool UIDlgSaveFailed::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) == L"BtnSaveOffline_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            RunDialogCommand(pInterface, DialogCommands().fnSaveOffline, CString());
        });
        return true;
    }
    return CUIDlgOkCancel::m_OnMouseUp(pElement, pApp);
}
