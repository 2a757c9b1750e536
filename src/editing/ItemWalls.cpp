/*
 * Gives an item its own walls or refits them, and recalculates the room before the floors only
 * once that wall work has succeeded.
 */
#include "editing/ItemWalls.h"

#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <memory>

namespace Quorin {

bool EditorOperations::AttachItemWalls(CRoomItem& item, CZORData* pData, CZORMapping* pMapping)
{
    CRoom* pRoom = item.m_GetRoom();
    if (pData == nullptr || pRoom == nullptr)
        return false;
    bool bDone = false;
    if (item.m_GetAttachIndex() < 0) {
        std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
        // A null factory counts as failure; the factory itself is destroyed when this branch ends.
        bDone = pFactory != nullptr && item.m_CreateItemWalls(pFactory.get(), &item);
    } else {
        bDone = item.m_UpdateItemWalls(&item);
    }
    if (!bDone)
        return false;
    pRoom->m_Recalculate(pData, pMapping);
    pData->m_RecalculateFloors();
    return true;
}

} // namespace Quorin
