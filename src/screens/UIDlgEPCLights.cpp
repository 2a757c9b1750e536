/*
 * Lets the user set a room's two light counts by pressing numbered boxes in two columns. The room
 * is looked up by id for each refresh and each press, never held as a pointer, so a deleted room
 * is noticed instead of used. A press is decoded from the handler name, written to the room, shown
 * again through m_ShowCounts and recorded as a change.
 */
#include "screens/UIDlgEPCLights.h"

#include "app/ZORInterface.h"
#include "model/Room.h"
#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"
#include "screens/EPCDialogSupport.h"

namespace {

// These prefixes name the box elements; the handler names tested in m_OnMouseUp start with a
// capital "Chk" instead.
constexpr const wchar_t* kStandard = L"chkStd";
constexpr const wchar_t* kLowEnergy = L"chkLow";

} // namespace

CUIDlgEPCLights::CUIDlgEPCLights(int32_t nRoomId)
    : CUIDialog(CString(L"dialogs/epc_lights"))
    , m_nRoomId(nRoomId)
{
}

CRoom* CUIDlgEPCLights::m_FindRoom(CZORBaseApp_Edit* pApp) const
{
    CZORInterface* pInterface = PageInterface(this, pApp);
    return FindRoom(pInterface != nullptr ? pInterface->m_GetData() : nullptr, m_nRoomId);
}

void CUIDlgEPCLights::m_ShowCounts(const CRoom& room)
{
    TickColumn(*this, kStandard, room.m_GetStandardLights());
    TickColumn(*this, kLowEnergy, room.m_GetLowEnergyLights());
}

void CUIDlgEPCLights::m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool)
{
    if (const CRoom* pRoom = m_FindRoom(nullptr))
        m_ShowCounts(*pRoom);
    else
        PostCloseDialogs(this, nullptr);
}

bool CUIDlgEPCLights::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"BtnCancel_MouseUp") {
        // The room's energy settings menu comes back once the dialog is gone.
        const int32_t nRoomId = m_nRoomId;
        PostForInterface(this, pApp, [nRoomId](CZORInterface* pInterface) {
            pInterface->m_RefreshClickItems();
            // The room is searched for again because this runs later, when it may no longer exist;
            // the menu is then left out but the redraw still happens.
            CRoom* pRoom = FindRoom(pInterface->m_GetData(), nRoomId);
            if (pRoom != nullptr && DialogCommands().fnShowRoomEPCSettings)
                DialogCommands().fnShowRoomEPCSettings(pInterface, pRoom);
            pInterface->m_RedrawAll();
        });
        return true;
    }
    // A negative number means the handler does not belong to that column; when both are negative
    // the press is not for this dialog's boxes.
    const int32_t nStandard = BoxNumber(strHandler, L"ChkStd");
    const int32_t nLow = BoxNumber(strHandler, L"ChkLow");
    if (nStandard < 0 && nLow < 0)
        return false;
    CRoom* pRoom = m_FindRoom(pApp);
    if (pRoom == nullptr) {
        PostCloseDialogs(this, pApp);
        return true;
    }
    const int32_t nOld = nStandard >= 0 ? pRoom->m_GetStandardLights() : pRoom->m_GetLowEnergyLights();
    const int32_t nNew = nStandard >= 0 ? nStandard : nLow;
    // Pressing the number already set is handled but records no change.
    if (nNew == nOld)
        return true;
    if (nStandard >= 0)
        pRoom->m_SetStandardLights(nNew);
    else
        pRoom->m_SetLowEnergyLights(nNew);
    m_ShowCounts(*pRoom);
    if (CZORInterface* pInterface = PageInterface(this, pApp)) {
        pInterface->m_SetChanged(CString(L"Change light count"));
        pInterface->m_RedrawAll();
    }
    return true;
}
