// A dropped item's walls of its own, and its display list made ready for
// drawing.

#include "editing/EditorOperations.h"

#include "app/EditorMainView.h"
#include "app/RedrawFlags.h"
#include "app/ZORInterface.h"
#include "drawing/MetaDraw.h"
#include "editing/WallEditor.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

namespace Quorin {

namespace EditorOperations {

bool AttachToWall(CZORInterface* pInterface, CRoomItem& item)
{
    CZORData* pData = pInterface ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr || !item.m_IsWallItem())
        return false;
    bool bChanged = false;
    if (item.m_GetAttachIndex() < 0) {
        // The walls are made through the plan's factory; a kind that makes
        // none keeps no index and has changed nothing.
        std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
        bChanged = pFactory && item.m_CreateItemWalls(pFactory.get(), &item) && item.m_GetAttachIndex() >= 0;
    } else {
        bChanged = item.m_UpdateItemWalls(&item);
    }
    if (bChanged) {
        if (CRoom* pRoom = item.m_GetRoom())
            pRoom->m_Recalculate(pData, pInterface->m_GetMapping());
        // A bay changes the room's outline on the plan.
        if (item.m_IsBayWindow()) {
            if (EditorMainView* pMain = pInterface->m_GetMainView())
                pMain->m_GetPlanLayer().m_SetAll();
        }
        pData->m_RecalculateFloors();
    }
    if (WallNormalEditor* pWallEditor = NormalEditorOf(item.m_GetWall()))
        pWallEditor->m_ClearDragRange();
    return bChanged;
}

void LayoutDrawing(CMetaDraw& list, IPlanInterface* pInterface, CZORMapping* pMapping,
                   CZORDrawTextMeasurer* pMeasurer, const CRoomItem* pItem, bool bForce)
{
    // The list's own pass takes its item's drawing transform, or the
    // identity for a list of no item, and resets its remembered pen and
    // fill.
    if (pItem == nullptr)
        pItem = list.m_GetOwner();
    const bool bDragged = pItem != nullptr && pInterface != nullptr && pInterface->m_GetTrackerRoomItem() == pItem;
    const bool bSelected = pItem != nullptr && pInterface != nullptr && pInterface->m_GetSelectedRoomItem() == pItem;
    list.m_Layout(pMapping, pMeasurer, bForce, bSelected, bDragged);
}

void LayoutItemDrawing(CRoomItem& item, IPlanInterface* pInterface, CZORMapping* pMapping,
                       CZORDrawTextMeasurer* pMeasurer, bool bAlternate, bool bForce)
{
    // Only an item that draws an outline of its own while dragged has an
    // alternate list to lay out; until it is built there is nothing to do.
    CMetaDraw* pList = bAlternate && item.m_GetItemMetaDraw() != nullptr ? item.m_GetMetaDrawAlt() : item.m_GetMetaDraw();
    if (pList != nullptr)
        LayoutDrawing(*pList, pInterface, pMapping, pMeasurer, &item, bForce);
}

} // namespace EditorOperations

} // namespace Quorin
