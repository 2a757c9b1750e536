/*
 * Registers four energy-survey dialogs with the page factory, each through a function that unpacks
 * the page arguments when the dialog is made. Room ids and building parts travel as numbers,
 * floors as an object pointer.
 */
#include "screens/EPCDialogPages.h"

#include "model/Floor.h"
#include "screens/UIDlgEPCConstruction.h"
#include "screens/UIDlgEPCExtensionTotals.h"
#include "screens/UIDlgEPCFloorTotals.h"
#include "screens/UIDlgEPCLights.h"

namespace {

// Null for absent arguments, an empty object pointer or an object that is not a CFloor, so the
// totals dialogs can be made with no floor.
CFloor* FloorOf(const UIPageArgs* pArgs)
{
    return pArgs != nullptr ? dynamic_cast<CFloor*>(pArgs->m_pObject) : nullptr;
}

} // namespace

void RegisterEPCDialogPages()
{
    // The room's id.
    RegisterUIPage(CString(L"dialogs/epc_lights"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgEPCLights>(pArgs ? pArgs->m_nValue1 : -1);
    });
    // The building part.
    RegisterUIPage(CString(L"dialogs/epc_construction"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgEPCConstruction>(pArgs ? pArgs->m_nValue1 : 0);
    });
    // The floor.
    RegisterUIPage(CString(L"dialogs/epc_floor_totals_all"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgEPCFloorTotals>(FloorOf(pArgs));
    });
    // The building part and the floor.
    RegisterUIPage(CString(L"dialogs/epc_floor_totals_one"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgEPCExtensionTotals>(pArgs ? pArgs->m_nValue1 : 0, FloorOf(pArgs));
    });
}
