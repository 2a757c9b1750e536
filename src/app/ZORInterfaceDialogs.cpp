// The interface, part: the dialogs the floor's commands and a calling
// application's request ask for, shown through the UI root by page name.

#include "app/ZORInterface.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"

// Requests are handed straight on to the UI root, or for plain messages to the application, and
// are dropped silently when that receiver is absent.
void CZORInterface::m_ShowFloorNames(const CString& strName)
{
    if (m_pUIRoot)
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/floornames"), 0, strName);
}

void CZORInterface::m_ShowNewFloor(int nDirection)
{
    // Zero picks the up page and every other value, negative ones included, the down page.
    if (m_pUIRoot)
        m_pUIRoot->m_ShowDialogPage(
            CString(nDirection == 0 ? L"dialogs/querynewfloor_up" : L"dialogs/querynewfloor_down"), nDirection,
            CString());
}

void CZORInterface::m_ShowMessage(const CString& strText)
{
    if (m_pApp)
        m_pApp->m_MessageBox(strText, 0, nullptr, nullptr);
}

void CZORInterface::m_ShowEPCConstruction(int nPart)
{
    // Stored before the UI root is checked, so the part is kept even when no page can be shown.
    m_nShownConstruction = nPart;
    if (m_pUIRoot)
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/epc_construction"), nPart, CString());
}

void CZORInterface::m_ShowFloorTotals(CFloor* pFloor)
{
    if (m_pUIRoot && pFloor)
        m_pUIRoot->m_ShowFloorTotalsPage(-1, pFloor);
}

void CZORInterface::m_ShowExtensionTotals(int nPart, CFloor* pFloor)
{
    // A negative part is refused, since -1 is what m_ShowFloorTotals passes to the same page call
    // when no part is meant.
    if (m_pUIRoot && pFloor && nPart >= 0)
        m_pUIRoot->m_ShowFloorTotalsPage(nPart, pFloor);
}

void CZORInterface::m_ShowAppNewQueryExistingPlan()
{
    if (m_pUIRoot) {
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/appnewqueryexistingplan"), 0, CString());
        m_RedrawAll();
    }
}
