/*
 * Asks whether to add a floor above or below, picks the matching layout, and on OK posts the
 * add-floor command; other presses go to the base class.
 */
#include "screens/UIDlgNewFloor.h"

#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"

CUIDlgNewFloor::CUIDlgNewFloor(int32_t nDirection)
    : CUIDlgOkCancel(CString(nDirection == 0 ? L"dialogs/querynewfloor_up" : L"dialogs/querynewfloor_down"))
    , m_nDirection(nDirection)
{
}

bool CUIDlgNewFloor::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) == L"Ok_MouseUp") {
        // Reduces the direction to 0 or 1, so -1 or 2 reaches the command as 1.
        const int nDirection = m_nDirection == 0 ? 0 : 1;
        PostForInterface(this, pApp, [nDirection](CZORInterface* pInterface) {
            RunDialogCommand(pInterface, DialogCommands().fnAddFloor, nDirection);
        });
        return true;
    }
    return CUIDlgOkCancel::m_OnMouseUp(pElement, pApp);
}
