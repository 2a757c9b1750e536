// What the editable document does for the application's update.

#include "documents/ZORDataEdit.h"

#include "model/AppHost.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/PlanInterface.h"

// Has the host load its contents the first time the document is reset, and sets the current room
// again with its selection display held back.
void CZORData_Edit::m_NotifyAppOnce()
{
    if (m_bContentsLoaded)
        return;
    // Set before the call, so a reset reached from inside m_LoadContents returns at once. It is
    // set even when there is no host.
    m_bContentsLoaded = true;
    if (Quorin::IAppHost* pApp = m_GetApp())
        pApp->m_LoadContents();
}

void CZORData_Edit::m_SelectCurrentRoomQuietly()
{
    m_SetShowSelectionSuppressed(1);
    CZORInstanceData* pInstance = m_GetInstanceData();
    Quorin::IPlanInterface* pInterface = pInstance ? pInstance->m_GetPlanInterface() : nullptr;
    const bool bExtension = pInterface && pInterface->m_IsExtensionView();
    if (CFloor* pFloor = m_GetCurrentFloor()) {
        if (CRoom* pRoom = pFloor->m_GetCurrentRoom())
            m_SetCurrentRoom(pRoom, 0, 0, bExtension);
    }
    m_RecalculateFloors();
}
