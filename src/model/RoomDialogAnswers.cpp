// The room, part: what the plan view's small dialogs ask of it. Each answer
// records one named step when it changed the plan and none otherwise; the
// dialogs close because the answer deselects everything.

#include "model/Room.h"

#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

// Sets flags on a room's walls and sections, makes the room current, and carries out answers about
// its sizes and stray items. The room's own state is changed first and the plan view is refreshed
// last, so the redraw comes after the change. m_SelectRoom is also the closing part of the size
// check. With a null interface, selection and the size check do nothing, while deleting items and
// accepting sizes still change the room and skip the recorded step and the refresh.
void CRoom::m_SetSectionsHollow(int32_t nFlag)
{
    for (const auto& pWall : m_Walls) {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal == nullptr)
            continue;
        for (int i = 0; i < pNormal->m_GetSectionCount(); ++i)
            pNormal->m_GetSection(i)->m_SetBalcony(nFlag);
    }
}

void CRoom::m_SetWallsMarked(bool bMarked)
{
    for (const auto& pWall : m_Walls)
        pWall->m_SetMarked(bMarked);
    for (const auto& pWall : m_ExtraWalls)
        pWall->m_SetMarked(bMarked);
}

void CRoom::m_SelectRoom(Quorin::IPlanInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    m_SetWallsMarked(false);
    pInterface->m_DeselectAll();
    pInterface->m_ShowRoomHyperList(this);
    if (CFloor* pFloor = m_GetFloor())
        pFloor->m_SetCurrentRoom(this);
    // The room becomes current in two places, its floor and the plan data, and each is skipped
    // when absent.
    if (CZORData* pData = pInterface->m_GetData())
        pData->m_SetCurrentRoom(this, CZORData::kWholeView, CZORData::kWholeView, false);
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

void CNamedArea::m_CheckSizesNow(Quorin::IPlanInterface* pInterface)
{
    CRoom* pRoom = m_GetRoom();
    if (pInterface == nullptr || pRoom == nullptr)
        return;
    pInterface->m_ClosePlanMenu();
    pRoom->m_SetViewMode(1);
    pRoom->m_SetAutoMeasures(0);
    pRoom->m_SetSizesInvalidated(false);
    // The mode and both size flags are set before this call, and the area's measures are taken
    // after it, once the room has been recalculated.
    pRoom->m_Recalculate(pInterface->m_GetData(), pInterface->m_GetMapping());
    m_RecalculateMeasures();
    pRoom->m_SelectRoom(pInterface);
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

void CRoom::m_DeleteItemsOutsideWalls(Quorin::IPlanInterface* pInterface,
                                      const std::function<bool(CRoomItem*)>& fnIsWithinWall)
{
    // Collected first, since removing items while looping over m_Items would invalidate the
    // iteration.
    std::vector<CRoomItem*> outside;
    for (const auto& pItem : m_Items) {
        // An empty function marks nothing as outside; calling it would throw.
        if (fnIsWithinWall && !fnIsWithinWall(pItem.get()))
            outside.push_back(pItem.get());
    }
    if (!outside.empty()) {
        CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
        CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
        m_DeleteItems(pData, pMapping, outside);
        m_RemoveItems(outside);
        if (pInterface != nullptr)
            pInterface->m_SetChanged(CString(L"Delete the problem items"));
    }
    if (pInterface == nullptr)
        return;
    pInterface->m_DeselectAll();
    pInterface->m_ShowRoomHyperList(this);
    pInterface->m_RedrawAll();
}

void CRoom::m_AcceptChangedSizes(Quorin::IPlanInterface* pInterface)
{
    // Read before the reset below, which would otherwise hide that there was something to accept.
    const bool bChanged = m_bAutoMeasures != 0;
    m_SetAutoMeasures(0);
    m_SetSizesInvalidated(false);
    if (pInterface == nullptr)
        return;
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Accept changed sizes"));
    pInterface->m_ShowRoomHyperList(this);
    pInterface->m_RedrawAll();
}
