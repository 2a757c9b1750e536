#include "app/ZORInterface.h"

#include "documents/ZORDataEdit.h"

void CZORInterface::m_ClosePlanMenu()
{
    if (m_pData)
        m_pData->m_CloseMenu();
    m_RedrawAll();
}
