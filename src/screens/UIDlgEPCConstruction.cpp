/*
 * Shows two columns of tick boxes for one building part and writes a click straight into the data,
 * with no OK step. m_OnMouseUp changes the data and m_Refresh then reads it back to set the ticks,
 * so the boxes follow the data and not the click.
 */
#include "screens/UIDlgEPCConstruction.h"

#include "app/ZORInterface.h"
#include "model/ZORData.h"
#include "screens/DialogSupport.h"
#include "screens/EPCDialogSupport.h"

namespace {

constexpr const wchar_t* kConstruction = L"chkCon";
constexpr const wchar_t* kInsulation = L"chkIns";

} // namespace

CUIDlgEPCConstruction::CUIDlgEPCConstruction(int32_t nBuildingPart)
    : CUIDialog(CString(L"dialogs/epc_construction"))
    , m_nBuildingPart(nBuildingPart)
{
}

void CUIDlgEPCConstruction::m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool)
{
    CZORInterface* pInterface = PageInterface(this);
    const CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    // With no interface or data, both columns are refreshed with 0.
    TickColumn(*this, kConstruction, pData != nullptr ? pData->m_GetWallConstruction(m_nBuildingPart) : 0);
    TickColumn(*this, kInsulation, pData != nullptr ? pData->m_GetWallInsulation(m_nBuildingPart) : 0);
}

bool CUIDlgEPCConstruction::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"BtnCancel_MouseUp") {
        PostCloseDialogs(this, pApp);
        return true;
    }
    const int32_t nConstruction = BoxNumber(strHandler, L"ChkCon");
    const int32_t nInsulation = BoxNumber(strHandler, L"ChkIns");
    // A negative number means the handler is not in that column. Construction accepts 0 to 6 and
    // insulation 0 to 4.
    if ((nConstruction < 0 || nConstruction > 6) && (nInsulation < 0 || nInsulation > 4))
        return false;
    CZORInterface* pInterface = PageInterface(this, pApp);
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr)
        return true;
    // For example, -1 and 3 mean an insulation click, and 3 is stored as the insulation.
    const bool bConstruction = nConstruction >= 0;
    const int nOld = bConstruction ? pData->m_GetWallConstruction(m_nBuildingPart)
                                   : pData->m_GetWallInsulation(m_nBuildingPart);
    const int nNew = bConstruction ? nConstruction : nInsulation;
    // Clicking the value already held changes nothing and records no change.
    if (nNew == nOld)
        return true;
    if (bConstruction)
        pData->m_SetWallConstruction(m_nBuildingPart, nNew);
    else
        pData->m_SetWallInsulation(m_nBuildingPart, nNew);
    // m_Refresh ignores its arguments, so empty ones will do; it must follow the setter to show
    // the new value.
    m_Refresh(nullptr, nullptr, false);
    pInterface->m_SetChanged(CString(bConstruction ? L"Change wall construction" : L"Change wall insulation"));
    pInterface->m_RedrawAll();
    return true;
}
