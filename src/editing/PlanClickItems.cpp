#include "editing/PlanClickItems.h"

#include "app/ZORInterface.h"
#include "drawing/HyperList.h"
#include "editing/HyperClickItems.h"
#include "editing/MeasureClickItems.h"
#include "items/RoomItem.h"
#include "model/NamedArea.h"
#include "model/Room.h"

void AddPlanClickItems(CZORInterface* pInterface, CClickList& list, ClickGroup group, CZORObject* pOwner,
                       CZORDrawTextMeasurer* pMeasurer)
{
    if (!pInterface || !pOwner)
        return;
    switch (group) {
    case ClickGroup::HyperList:
        if (auto* pHyper = dynamic_cast<CHyperList*>(pOwner))
            AddHyperListClickItems(*pHyper, list, pInterface->m_GetMapping());
        break;
    case ClickGroup::AreaMenu:
        // The room's first named area: its first measure set placed, its size
        // labels' items added.
        if (auto* pRoom = dynamic_cast<CRoom*>(pOwner)) {
            if (CNamedArea* pArea = pRoom->m_GetFirstNamedArea())
                AddMeasureLabelClickItems(*pArea, list, pInterface->m_GetMapping(), pMeasurer,
                                          pInterface->m_GetSelectedRoomItem(), pInterface->m_IsMetric() ? 1 : 0);
        }
        break;
    default:
        break;
    }
}
