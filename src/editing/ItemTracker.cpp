/*
 * Drags a room item from the press to the drop. The constructor records how the item stood and
 * asks its editor to link the two, and from then on the tracker reaches the item through that
 * link, which can vanish during the drag. Drag steps are passed to the pointer events. The end
 * goes to the add-item mode for a new item and otherwise to m_FinishMove, which lets the editor
 * complete the move and settles whether a menu is shown or closed.
 */
#include "editing/ItemTracker.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"

#include "editing/AddItemMode.h"
#include "editing/PointerEvents.h"
#include "editing/RoomItemEditor.h"
#include "editing/WallEditor.h"
#include "drawing/Drawing.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "items/RoomItem.h"

#include <cstdlib>
#include <memory>

CItemTracker::CItemTracker(CRoomItem* pItem, const CMPoint& pt)
    : m_ptStart(pt)
    , m_ptItemStart(pItem != nullptr ? pItem->m_GetPos() : CMPoint())
{
    if (pItem == nullptr)
        return;
    m_Start = PlacementOf(*pItem);
    // m_pLink is set by the constructor of ItemTrackerLink and not here. For an item without an
    // editor it stays null, and m_GetItem then returns null.
    if (Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem))
        pEditor->m_SetTrackerLink(this, pItem);
}

CItemTracker::~CItemTracker() noexcept(false)
{
    // The editor owns the link, so a link that is still set means the editor is there to be told.
    // Clearing it keeps the link from pointing at a destroyed tracker.
    if (m_pLink != nullptr) {
        if (Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_pLink->m_GetItem()))
            pEditor->m_ClearTrackerLink();
    }
}

CItemTracker::Placement CItemTracker::PlacementOf(const CRoomItem& item)
{
    Placement placement;
    placement.pWall = item.m_GetWall();
    placement.nWallPos = item.m_GetWallPos();
    placement.nWallOffset = item.m_GetWallOffset();
    placement.nWidth = item.m_GetWidth();
    placement.nDepth = item.m_GetDepth();
    placement.nSwingSide = item.m_GetSwingSide();
    placement.nHinge = item.m_GetHinge();
    placement.ptPos = item.m_GetPos();
    placement.dRotation = item.m_GetRotation();
    return placement;
}

bool CItemTracker::m_HasChangedItem() const
{
    const CRoomItem* pItem = m_pLink != nullptr ? m_pLink->m_GetItem() : nullptr;
    // Compares the placement now with the one at the press, not the path between: an item dragged
    // from wall position 100 to 140 and back to 100 counts as unchanged. The width's sign matters,
    // so 80 turned into -80 is a change.
    return pItem != nullptr && !(PlacementOf(*pItem) == m_Start);
}

CRoomItem* CItemTracker::m_GetItem()
{
    return m_pLink != nullptr ? m_pLink->m_GetItem() : nullptr;
}

void CItemTracker::m_Draw(CZORDrawing& drawing, CZORMapping* /*pMapping*/, bool bFlag, CZORInterface* pInterface)
{
    if (CRoomItem* pItem = m_GetItem())
        Quorin::EditorOperations::DrawTracked(*pItem, pInterface, drawing, bFlag);
}

void CItemTracker::m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag,
                                CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    // pItem may be null up to here; past this test an editor was found for it, so it can be
    // dereferenced.
    if (pEditor == nullptr || pInterface == nullptr)
        return;
    // The wall under the dragged item is made ready first: its size label
    // placed, or an extra wall following its ends.
    CWall* pWall = pItem->m_GetWall();
    CZORData* pData = pInterface->m_GetData();
    auto* pWallEditor = pWall != nullptr ? dynamic_cast<Quorin::WallEditor*>(pWall->m_GetExtender()) : nullptr;
    if (pWallEditor != nullptr && pData != nullptr && pData->m_GetCurrentRoom() != nullptr) {
        // The measurer lives only until the end of this block, so the wall editor may use the raw
        // pointer during the call but must not keep it.
        const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
        pWallEditor->m_PrepareDisplay(*pWall, pInterface, &drawing, pMeasurer.get(), pMapping);
    }
    pEditor->m_UpdateDrawing(*pItem, pInterface->m_GetData(), pInterface, pMapping, true, bFlag);
}

int CItemTracker::m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* /*pOverlay*/,
                           Quorin::EditorMainView* /*pMain*/, const CMPoint& pt, int /*nFlag*/)
{
    if (auto* pEvents = pInterface ? dynamic_cast<PointerEvents*>(pInterface->m_GetPointerEvents()) : nullptr)
        pEvents->m_DragItem(this, pt);
    return 0;
}

int CItemTracker::m_OnEnd(CZORInterface* pInterface, const CMPoint& pt)
{
    if (pInterface == nullptr)
        return 0;
    // A new item's drag ends in the add-item mode's drop.
    if (!pInterface->m_IsDraggingItem())
        m_FinishMove(pInterface, m_ptStart, pt);
    else if (AddItemMode* pMode = AddItemModeOf(pInterface))
        pMode->m_OnDrop(pInterface, m_GetItem(), m_ptStart, pt);
    return 0;
}

void CItemTracker::m_FinishMove(CZORInterface* pInterface, const CMPoint& ptStart, const CMPoint& pt)
{
    // The item comes from the interface here, not through the link as in the other methods.
    CRoomItem* pItem = pInterface->m_GetTrackerRoomItem();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    if (pEditor == nullptr)
        return;
    // A handle drag un-mirrors a mirrored item.
    if (pInterface->m_GetDragHandle() != -1)
        pItem->m_SetWidth(std::abs(pItem->m_GetWidth()));
    auto* pEvents = dynamic_cast<PointerEvents*>(pInterface->m_GetPointerEvents());
    // A double click skips m_OnMoved, yet the move is still ended below. Missing pointer events
    // count as no double click.
    if (pEvents == nullptr || !pEvents->m_IsDoubleClick())
        pEditor->m_OnMoved(*pItem, pInterface, m_GetStartPoint());
    pInterface->m_DeleteItemToAdd();
    // Reset only now because the width step above still has to know whether a handle was dragged.
    pInterface->m_SetDragHandle(-1);
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // Decided before m_EndMove, since that call can open the item's menu and the test would then
    // see the new one. With no menu open, or after a real move, the menu is shown; a plain click
    // while one is open gives false and closes it below.
    const bool bShowMenu = pData == nullptr || pData->m_GetMenu() == nullptr || m_bMoved;
    pEditor->m_EndMove(*pItem, pInterface, bShowMenu, ptStart, pt);
    if (!bShowMenu && pData != nullptr)
        pData->m_CloseMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

namespace Quorin {

ItemTrackerLink::ItemTrackerLink(CItemTracker* pTracker, CRoomItem* pItem)
    : m_pTracker(pTracker)
    , m_pItem(pItem)
{
    // A later link for the same tracker simply takes the place of the earlier one.
    if (m_pTracker != nullptr)
        m_pTracker->m_pLink = this;
}

ItemTrackerLink::~ItemTrackerLink()
{
    // The tracker may already point at a newer link, for instance when the replacement is made
    // before the old link is destroyed. Without the comparison the old link would cut the new one
    // off.
    if (m_pTracker != nullptr && m_pTracker->m_pLink == this)
        m_pTracker->m_pLink = nullptr;
}

} // namespace Quorin

void RegisterItemTracker()
{
    // The maker captures nothing, so it can be stored and called at any time. It passes a null
    // item on as it is, which the constructor accepts.
    CZORInterface::m_SetItemTrackerMaker([](CRoomItem* pItem, const CMPoint& pt) -> std::unique_ptr<CTracker> {
        return std::make_unique<CItemTracker>(pItem, pt);
    });
}
