// The room item editor's part in adding a new item: the wall it is dropped
// on, and taking the new item into that wall's room.

#include "editing/RoomItemEditor.h"

#include "app/EditorMainView.h"
#include "app/EditorOverlayView.h"
#include "app/ItemToAdd.h"
#include "app/RedrawFlags.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/AddItemMode.h"
#include "editing/EditorOperations.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <utility>

namespace Quorin {

const EditorRules& RoomItemEditor::m_GetRules() const
{
    const auto* pRules = dynamic_cast<const EditorRules*>(this);
    return pRules ? *pRules : EditorOperations::PlainRules();
}

CWall* RoomItemEditor::m_FindDropWall(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                      AddItemMode& mode, const CMPoint& pt)
{
    CZORData* pData = pInterface ? pInterface->m_GetData() : nullptr;
    if (pData == nullptr || pMapping == nullptr)
        return nullptr;
    return EditorOperations::FindWallForPoint(*pData, *pMapping, item, m_GetRules(), mode.m_GetDropWall(), pt, true);
}

bool RoomItemEditor::m_AddNewItem(std::unique_ptr<CRoomItem> pItem, AddItemMode& mode, CZORInterface* pInterface,
                                  CZORMapping* pMapping, const CPoint& /*ptView*/, const CMPoint& pt,
                                  const CMPoint& /*ptFrom*/, bool bForce)
{
    if (!pItem || pInterface == nullptr)
        return false;
    ItemToAdd* pToAdd = pInterface->m_GetItemToAdd();
    if (!bForce && pToAdd == nullptr) {
        mode.m_Cancel(pInterface);
        return false;
    }
    CWall* pWall = m_FindDropWall(*pItem, pInterface, pMapping, mode, pt);
    if (pWall == nullptr) {
        mode.m_Cancel(pInterface);
        return false;
    }
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    CRoom* pRoom = pWall->m_GetRoom() != nullptr ? pWall->m_GetRoom() : (pData ? pData->m_GetCurrentRoom() : nullptr);
    if (pRoom == nullptr) {
        pInterface->m_RedrawAll();
        return false;
    }
    // The item moves to the wall it was dropped on. A free item records a
    // wall of its room too: the placeholder was made on the first room's
    // current wall, which the item's room does not hold, and a plan read
    // back would give it another.
    pItem->m_SetRoom(pRoom);
    pItem->m_SetWall(pWall);
    if (pItem->m_IsWallItem())
        pItem->m_SetWallPos(pWall->m_GetProjectedOffset(pt));
    CRoomItem* pNew = pRoom->m_AppendItem(std::move(pItem));
    if (pToAdd != nullptr)
        EditorOperations::SetCaption(*pNew, *pToAdd);
    pInterface->m_StartItemTracker(pNew, pt);
    pInterface->m_SetDraggingItem(true);
    m_PlaceFromSpan(*pNew, pt, pt, pToAdd, (pInterface->m_GetModifiers() & 1) != 0);
    pNew->m_InvalidateDrawing();
    EditorOperations::FitToWall(*pNew, m_GetRules(), EditorOperations::FitVariant::Placing);
    pInterface->m_RecordItemPress(1, pNew);
    if (EditorMainView* pMain = pInterface->m_GetMainView()) {
        pMain->m_GetPlanLayer().m_SetAll();
        pMain->m_GetTrackerLayer().m_SetAll();
    }
    if (EditorOverlayView* pOverlay = pInterface->m_GetOverlayView()) {
        pOverlay->m_SetVisible(true);
        pOverlay->m_SetChanged(true);
        pOverlay->m_SetRedraw(true);
    }
    return true;
}

} // namespace Quorin
