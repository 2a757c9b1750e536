/*
 * Answers two handlers of a notice about one wall and leaves the others to the base dialog. Both
 * post their step instead of running it during the release. The unlock step therefore carries the
 * room's and the wall's ids, not a pointer, and looks the wall up again when it runs.
 */
#include "screens/UIDlgWallIsDeduced.h"

#include "app/ZORInterface.h"
#include "model/Room.h"
#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"

CUIDlgWallIsDeduced::CUIDlgWallIsDeduced(int32_t nRoomId, int32_t nWallId)
    : CUIDlgOkCancel(CString(L"dialogs/wallisdeduced"))
    , m_nRoomId(nRoomId)
    , m_nWallId(nWallId)
{
}

CWall* CUIDlgWallIsDeduced::m_FindWall(CZORInterface* pInterface) const
{
    // A null interface is passed on to FindRoom as null data.
    CRoom* pRoom = FindRoom(pInterface != nullptr ? pInterface->m_GetData() : nullptr, m_nRoomId);
    return pRoom != nullptr ? pRoom->m_GetWallOrExtraById(m_nWallId) : nullptr;
}

bool CUIDlgWallIsDeduced::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"NumpadUnlockOther_MouseUp") {
        const int32_t nRoomId = m_nRoomId;
        const int32_t nWallId = m_nWallId;
        PostForInterface(this, pApp, [nRoomId, nWallId](CZORInterface* pInterface) {
            // A temporary dialog made from the captured ids reuses the lookup, so the step never
            // touches this page.
            CWall* pWall = CUIDlgWallIsDeduced(nRoomId, nWallId).m_FindWall(pInterface);
            // If the wall has gone by then, nothing is unlocked.
            if (pWall == nullptr)
                pInterface->m_RefreshClickItemsAndRedraw();
            else
                RunDialogCommand(pInterface, DialogCommands().fnUnlockOtherSizes, pWall);
        });
        return true;
    }
    if (strHandler == L"RoomCancelMeasurements_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) {
            RunDialogCommand(pInterface, DialogCommands().fnCancelMeasure);
        });
        return true;
    }
    return CUIDlgOkCancel::m_OnMouseUp(pElement, pApp);
}
