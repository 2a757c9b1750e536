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
    // The step is taken once the posted recalculation below has run, so it
    // holds the sizes the room derives without the typed lengths.
    pInterface->m_SetChanged(CString(L"Unlock other size"));
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_PostAction(WeakHandle(pInterface), [pInterface] {
            if (CZORData* pNow = pInterface->m_GetData())
                pNow->m_RecalculateFloors();
            pInterface->m_CloseDialogPages();
            pInterface->m_RedrawAll();
        });
}
