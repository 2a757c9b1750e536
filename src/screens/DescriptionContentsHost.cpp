/*
 * Passes the description pages' requests on to the central interface and finds their item again by
 * id. A change is reported to the interface at once, while page switches and redraws are posted to
 * the application's queue. Posted work captures the interface rather than this host, so it does
 * not depend on the host still existing. Without an application, posting does nothing.
 */
#include "screens/DescriptionContentsHost.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/ZORData.h"

#include <algorithm>

namespace {

// Goes room by room, trying a room's own items before those of its named areas; the first match
// ends the search.
CRoomItem* FindIn(const RoomList& rooms, int32_t nItemId)
{
    for (CRoom* pRoom : rooms.m_GetRooms()) {
        for (const auto& pItem : pRoom->m_GetItems())
            if (pItem->m_GetID() == nItemId)
                return pItem.get();
        // The description items of the room's named areas.
        for (int i = 0; i < pRoom->m_GetNamedAreaCount(); ++i)
            for (CRoomItem* pItem : pRoom->m_GetNamedArea(i)->m_GetItems())
                if (pItem->m_GetID() == nItemId)
                    return pItem;
    }
    return nullptr;
}

} // namespace

void DescriptionContentsHost::m_SetChanged(const CString& strUndoName)
{
    m_pInterface->m_SetChanged(strUndoName);
}

void DescriptionContentsHost::m_PostDescribeOutside(CFloor* pFloor)
{
    CZORBaseApp_Edit* pApp = m_pInterface->m_GetApp();
    if (pApp == nullptr)
        return;
    CZORInterface* pInterface = m_pInterface;
    // The floor may be gone when the work runs, and another floor may have
    // taken its address: its handle tells.
    pApp->m_PostAction(WeakHandle(pInterface), [pInterface, floor = WeakHandle(pFloor)] {
        CFloor* pNow = floor.m_Get();
        // A floor that is gone and a floor without an edit object both end in the plain refresh.
        CFloor_Edit* pEdit = pNow == nullptr ? nullptr : pNow->m_GetFloorEdit();
        if (pEdit != nullptr)
            pEdit->m_ShowDescribeOutside();
        else
            pInterface->m_RefreshClickItemsAndRedraw();
    });
}

void DescriptionContentsHost::m_PostRefreshClickItemsAndRedraw()
{
    if (CZORBaseApp_Edit* pApp = m_pInterface->m_GetApp()) {
        CZORInterface* pInterface = m_pInterface;
        pApp->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_RefreshClickItemsAndRedraw(); });
    }
}

CRoomItem* DescriptionContentsHost::m_FindItem(CZORData* pData, int32_t nItemId)
{
    if (pData == nullptr)
        return nullptr;
    // Each floor's rooms are searched before its house sides, and the earlier floor in the list
    // wins if an id occurs twice.
    for (CFloor* pFloor : pData->m_GetFloors()) {
        if (CRoomItem* pItem = FindIn(pFloor->m_GetRooms(), nItemId))
            return pItem;
        if (CRoomItem* pItem = FindIn(pFloor->m_GetHouseSides(), nItemId))
            return pItem;
    }
    return nullptr;
}

CContents* DescriptionContentsHost::m_ContentsOf(CZORInterface* pInterface)
{
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    return pApp != nullptr ? pApp->m_GetContents() : nullptr;
}
