/*
 * Sends a dropped floor title back when it does not stand outside the building. The press saves
 * the user-placed flag before the drag sets it, and the drop asks the floor about the title's
 * rebuilt rectangle, then either leaves it or restores position and flag.
 */
#include "editing/RoomItemTitleFloorEditor.h"

#include "app/ZORInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"

namespace Quorin {

RoomItemTitleFloorEditor::~RoomItemTitleFloorEditor() = default;

void RoomItemTitleFloorEditor::m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                             const CPoint& ptScreen, int nPart)
{
    m_bWasUserPlaced = item.m_GetTitle() != nullptr && item.m_GetTitle()->m_IsUserPlaced();
    RoomItemTitleEditor::m_OnMouseDown(item, pInterface, pt, ptScreen, nPart);
}

void RoomItemTitleFloorEditor::m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart)
{
    CRoomItemTitleFloor* pTitle = item.m_GetTitle() != nullptr ? item.m_GetTitle()->m_GetTitleFloor() : nullptr;
    CFloor* pFloor = pTitle != nullptr ? pTitle->m_GetFloor() : nullptr;
    if (pFloor == nullptr || pInterface == nullptr)
        return;
    // The rectangle follows the dropped title.
    item.m_InvalidateDrawing();
    item.m_BuildMetaDraw(pFloor->m_GetData(), pInterface->m_GetMapping());
    if (pFloor->m_IsTitleOutsideBuilding(pInterface->m_GetMapping(), pInterface->m_IsExtensionView()))
        return;
    // A refused drop does not count as the user's placing: a flag that was false before the press
    // is false again.
    item.m_SetPos(ptStart);
    pTitle->m_SetUserPlaced(m_bWasUserPlaced);
    item.m_InvalidateDrawing();
    pInterface->m_RedrawOverlays();
}

} // namespace Quorin
