// The interface makes its room creators through this layer's maker.

#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"

void RegisterRoomCreator()
{
    CZORInterface::m_SetRoomCreatorMaker([](CZORInterface* pInterface, CFloor* pFloor, CWall* pWall, CRoomItem* pItem,
                                            int nOffset) -> std::unique_ptr<CRoomCreatorBase> {
        const CZORData_Edit* pData = pInterface->m_GetDataEdit();
        const int nThickness = pData ? pData->m_GetInternalWallThickness() : 100;
        auto pCreator = std::make_unique<CRoomCreator_Edit>(pFloor, pWall, pItem, nOffset,
                                                            pInterface->m_UseDockedMenus(), nThickness);
        pCreator->m_Attach(pInterface);
        if (pWall)
            pCreator->m_StartFromWall();
        else
            pCreator->m_Prepare();
        return pCreator;
    });
}
