/*
 * Fills a read-only page with one building part's area, height and wall lengths on one floor.
 * m_Refresh does all the work, asking the floor and then its perimeter for figures and formatting
 * them as text; a click can only close the page. GetEnergyViewName sits outside the unnamed
 * namespace so that other code can use the same part names.
 */
#include "screens/UIDlgEPCExtensionTotals.h"

#include "app/ZORInterface.h"
#include "foundation/Area.h"
#include "foundation/Text.h"
#include "menus/RoomSettingsMenu.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "screens/DialogSupport.h"
#include "screens/EPCDialogSupport.h"
#include "survey/HeatLossInfo.h"
#include "ui/UIEltObject.h"

namespace {

CString Metres(int32_t nMM)
{
    return Text::m_Metres2String(nMM, false, true);
}

} // namespace

CString GetEnergyViewName(int32_t nBuildingPart)
{
    // The building parts are named as the room settings menu names them.
    return Quorin::RoomSettingsMenu::m_GetExtensionName(nBuildingPart);
}

CUIDlgEPCExtensionTotals::CUIDlgEPCExtensionTotals(int32_t nBuildingPart, CFloor* pFloor)
    : CUIDialog(CString(L"dialogs/epc_floor_totals_one"))
    , m_nBuildingPart(nBuildingPart)
    , m_floor(pFloor)
{
}

// A name the page does not have is skipped, so one absent element does not stop the others being
// filled.
void CUIDlgEPCExtensionTotals::m_SetElementText(const wchar_t* pszName, const CString& strText)
{
    if (CUIEltObject* pElement = m_FindElement(CString(pszName)))
        pElement->m_SetText(strText);
}

void CUIDlgEPCExtensionTotals::m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool)
{
    // The floor is fetched through its handle on each refresh. If it has gone there is nothing to
    // total, and the dialogs are closed.
    CFloor* pFloor = m_floor.m_Get();
    if (pFloor == nullptr) {
        PostCloseDialogs(this, nullptr);
        return;
    }
    CZORInterface* pInterface = PageInterface(this);
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
    const int32_t nPart = m_nBuildingPart;
    m_SetElementText(L"txtTitle", GetEnergyViewName(nPart));
    m_SetElementText(L"txtFloorArea", Text::m_AddSquareMetres(Text::m_Area2String(CArea(pFloor->m_GetFloorArea(nPart)))));
    m_SetElementText(L"txtAvgHeight", Metres(pFloor->m_GetAverageHeight(nPart)));
    const CPerimeter* pPerimeter = pFloor->m_GetPerimeter(pMapping, true, 1);
    // Title, area and height are already set by now; without a perimeter the four wall texts keep
    // what they had.
    if (pPerimeter == nullptr)
        return;
    // The mapping may be null here, as it is when the page has no interface.
    m_SetElementText(L"txtPerimeter", Metres(pPerimeter->m_GetHeatLossLength(pMapping, nPart)));
    m_SetElementText(L"txtGlazedPerimeter", Metres(pPerimeter->m_GetSectionLength(nPart, HLT_GLAZED, false)));
    m_SetElementText(L"txtPartyWallLength", Metres(pPerimeter->m_GetSectionLength(nPart, HLT_PARTYWALL, false)));
    m_SetElementText(L"txtAltWallArea", pPerimeter->m_GetAlternativeWallText(nPart));
}

bool CUIDlgEPCExtensionTotals::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // Cancel is the one handler taken; others go back to the caller.
    if (HandlerOf(pElement) != L"BtnCancel_MouseUp")
        return false;
    PostCloseDialogs(this, pApp);
    return true;
}
