// The number pad's "Unlock other size": a wall whose length the room
// deduces from the walls running the same way is freed by forgetting their
// typed lengths.

#include "menus/NumberPad.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/NormalWall.h"
#include "model/Room.h"

void CNumberPad::m_UnlockOtherSize(CNormalWall* pWall) const
{
    CZORInterface* pInterface = m_pInterface;
    CRoom* pRoom = pWall ? pWall->m_GetRoom() : nullptr;
    if (pInterface == nullptr || pRoom == nullptr)
        return;
    pInterface->m_SetActionName(CString(L"Unlock other size"));
    pInterface->m_SaveUndo();
    pInterface->m_SetActionName(CString());
    // The wall itself: without asking the room to derive its sizes again.
    pWall->m_SetEnteredLengthValue(0);
    const CMVector& v = pWall->m_GetDirection();
    for (const auto& pOther : pRoom->m_GetWalls()) {
        auto* pNormal = dynamic_cast<CNormalWall*>(pOther.get());
        if (pNormal == nullptr || pNormal == pWall)
            continue;
        if (pNormal->m_GetDirection().m_IsSameDirection(v) || pNormal->m_GetDirection().m_IsOppositeDirection(v))
            pNormal->m_ClearEnteredLength();
    }
    CZORData* pData = pInterface->m_GetData();
    pRoom->m_Recalculate(pData, pInterface->m_GetMapping());
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_PostAction([pInterface] {
            if (CZORData* pNow = pInterface->m_GetData())
                pNow->m_RecalculateFloors();
            pInterface->m_CloseDialogPages();
            pInterface->m_RedrawAll();
        });
}
