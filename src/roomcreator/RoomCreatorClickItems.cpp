#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"

void CRoomCreator_Edit::m_AddClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer)
{
    if (!m_pInterface)
        return;
    list.m_AddUIItems(m_pInterface, pMeasurer);
    list.m_AddLateUIItems(m_pInterface, pMeasurer);
}
