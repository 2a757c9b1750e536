// Named areas taken out of their rooms from the plan.

#include "app/ZORInterface.h"

#include "model/NamedArea.h"
#include "model/Room.h"

void CZORInterface::m_DeleteNamedArea(CNamedArea* pArea)
{
    CRoom* pRoom = pArea != nullptr ? pArea->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return;
    m_ClosePlanMenu();
    m_UpdateToolbars();
    m_CloseMenu();
    pRoom->m_DeleteNamedArea(pArea);
    m_RedrawAll();
}
