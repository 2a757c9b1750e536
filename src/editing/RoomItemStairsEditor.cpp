/*
 * Handles stairs, which belong to one floor but can also be shown and dragged on another. Much of
 * the code first asks whether the floor shown is the stairs' own: there the base editor does the
 * work, elsewhere a separate drawing list is updated and drawn, and a drag shifts the floor's
 * rooms instead of the stairs. The menu actions change the floor shown, inserting a missing one,
 * or switch stairwell editing and the arrow. Changes to the plan are recorded through the
 * interface, and the rebuilding after a drag is posted to run later.
 */
#include "editing/RoomItemStairsEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Mapping.h"
#include "editing/EditorOperations.h"
#include "geometry/MLine.h"
#include "items/RoomItemStairs.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/ZORData.h"

#include <memory>
#include <vector>

namespace Quorin {

namespace {

CRoomItemStairs* StairsOf(CRoomItem& item)
{
    return item.m_GetStairs();
}

} // namespace

void RoomItemStairsEditor::m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                                          bool bFlag)
{
    // The base placing must come first; the second placing, with the point as both ends, then
    // replaces the length it gave.
    RoomItemEditor::m_PlaceAtPoint(item, pData, pt, pItemToAdd, bFlag);
    // A straight flight tapped in place is 3000 (2400 with more flights),
    // not the 1000 of an item without a length of its own on a wall.
    m_PlaceFromSpan(item, pt, pt, pItemToAdd, bFlag);
    item.m_InvalidateDrawing();
}

CString RoomItemStairsEditor::m_GoRowText(const CRoomItem& item, bool bOnOwnFloor)
{
    // A nonzero subtype leads down from the own floor, and seen from the other floor the direction
    // is reversed. Stairs leading up, viewed from the floor above, have both values false, which
    // match, so the text is "Go downstairs...".
    const bool bLeadsDown = item.m_GetSubType() != 0;
    return CString(bLeadsDown == bOnOwnFloor ? L"Go downstairs..." : L"Go upstairs...");
}

bool RoomItemStairsEditor::m_IsOnOwnFloor(const CRoomItem& item)
{
    const CRoomItemStairs* pStairs = item.m_GetStairs();
    const CZORData* pData = item.m_GetData();
    // Without stairs or data the answer is true, so callers fall back to the base editor's
    // handling.
    if (pStairs == nullptr || pData == nullptr)
        return true;
    return pStairs->m_GetOwnFloor() == pData->m_GetCurrentFloor();
}

CRoom* RoomItemStairsEditor::m_GetRoomUnderStairs(CRoomItemStairs& stairs)
{
    CFloor* pFloor = stairs.m_GetOwnFloor();
    CZORData* pData = stairs.m_GetData();
    if (pFloor == nullptr || pData == nullptr)
        return nullptr;
    // The lookup uses the stairs' own floor, not the one shown, and takes the middle of the placed
    // line as the point.
    return pFloor->m_GetRoomAt(pData->m_GetMapping(), stairs.m_GetPlacedLine().m_GetMidPoint());
}

void RoomItemStairsEditor::m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    // On the own floor the drag has moved the stairs themselves and nothing more is needed.
    if (pData == nullptr || m_IsOnOwnFloor(item))
        return;
    const CMVector d = item.m_GetPos() - ptStart;
    if (d.m_IsZero())
        return;
    // The floor shown moves under the stairs, which stay where they were.
    CFloor* pFloor = pData->m_GetCurrentFloor();
    // The rooms take the opposite of the drag. Stairs dragged from (1000, 500) to (1300, 500) give
    // d = (300, 0): the rooms move by (-300, 0) and the stairs return to (1000, 500), so the two
    // lie as the user left them.
    for (int i = 0; pFloor != nullptr && i < pFloor->m_GetRoomCount(); ++i)
        pFloor->m_GetRooms().m_GetAt(i)->m_MoveBy(CMVector(-d.x, -d.y));
    item.m_SetPos(ptStart);
    item.m_InvalidateDrawing();
    // The item stands where it started, so the end of the move records
    // nothing of its own: this is the drag's one step.
    pInterface->m_SetChanged(CString(L"Move item"));
    // Every floor's rooms and stairs are made again from the written plan
    // once the release is over. The action keeps only the interface: the
    // item, its editor and the rooms are replaced by the reading.
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp()) {
        pApp->m_PostAction(WeakHandle(pInterface), [pInterface] {
            // Selection, menus and tracker go before the rebuild, since they may refer to items it
            // replaces.
            pInterface->m_DeselectAll();
            pInterface->m_CloseAllMenus();
            pInterface->m_DeleteTrackerAndAnimations();
            if (CZORData_Edit* pEdit = pInterface->m_GetDataEdit())
                pEdit->m_RebuildFromArchive({});
        });
    }
}

void RoomItemStairsEditor::m_DrawHandles(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pTrackedItem,
                                         int nSelectedHandle)
{
    // The stairwell is drawn before the handles, so the handles lie on top of it.
    if (CRoomItemStairs* pStairs = StairsOf(item); pStairs != nullptr && pStairs->m_IsEditingStairwell())
        m_DrawStairwell(*pStairs, drawing);
    RoomItemEditor::m_DrawHandles(item, drawing, pTrackedItem, nSelectedHandle);
}

bool RoomItemStairsEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                      bool bExtensionView, bool bHighlight, int nFillMode)
{
    CRoomItemStairs* pStairs = StairsOf(item);
    if (pStairs == nullptr || m_IsOnOwnFloor(item))
        return RoomItemEditor::m_DrawItem(item, drawing, pInterface, bExtensionView, bHighlight, nFillMode);
    // Answers true even when the other floor's list is empty or out of view, so the base drawing
    // is not used in its place.
    m_DrawOnOtherFloor(*pStairs, drawing, pInterface);
    return true;
}

void RoomItemStairsEditor::m_DrawTrackedExtras(CRoomItem& item, CZORDrawing& drawing)
{
    if (CRoomItemStairs* pStairs = StairsOf(item); pStairs != nullptr && pStairs->m_IsEditingStairwell())
        m_DrawStairwell(*pStairs, drawing);
}

void RoomItemStairsEditor::m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface,
                                           CZORMapping* pMapping, bool bDragging, bool /*bFlag*/)
{
    // The other floor's list is brought up to date before the base update, which is given this
    // value in place of the caller's own flag.
    const bool bOtherFloor = !m_IsOnOwnFloor(item);
    if (CRoomItemStairs* pStairs = StairsOf(item); pStairs != nullptr && bOtherFloor)
        m_UpdateOtherFloorDrawing(*pStairs, pMapping);
    RoomItemEditor::m_UpdateDrawing(item, pData, pInterface, pMapping, bDragging, bOtherFloor);
}

void RoomItemStairsEditor::m_DrawStairwell(CRoomItemStairs& stairs, CZORDrawing& drawing)
{
    stairs.m_DrawSelectionOnFloor(drawing);
}

void RoomItemStairsEditor::m_DrawOnOtherFloor(CRoomItemStairs& stairs, CZORDrawing& drawing,
                                              IPlanInterface* pInterface)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // The list is updated before it is fetched, so the count below speaks of the present state.
    m_UpdateOtherFloorDrawing(stairs, pMapping);
    CMetaDraw* pList = stairs.m_GetOtherFloorDrawing();
    if (pList == nullptr || pList->m_GetCount() == 0)
        return;
    // A null rectangle gives nothing to test against the view, so the list is then drawn without
    // this check.
    if (const CMRect rcItem = stairs.m_GetPartRect(-1); !rcItem.m_IsRectNull()) {
        CRect rc = pMapping->m_WorldToScreenRect(rcItem);
        // The mapping may swap the edges, and an intersection test needs left before right and top
        // before bottom.
        rc.NormalizeRect();
        if (!IntersectsScreenRect(rc) || !drawing.m_IsVisible(rc))
            return;
    }
    // The other floor's list is laid out as the editor lays out every item's
    // list (its ghost-pen texts measured too), then drawn in the view's
    // extension colours.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    EditorOperations::LayoutDrawing(*pList, pInterface, pMapping, pMeasurer.get(), nullptr, true);
    // Without an interface the stairs' own data tells which building part is shown.
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : stairs.m_GetData();
    pList->m_Draw(drawing, 0, false, 0, pInterface != nullptr && pInterface->m_IsExtensionView(),
                  ShownBuildingPart(pData));
    // The cast gives null for a plan interface that is not a CZORInterface, or for none at all.
    EditorOperations::DrawSelectedHandle(stairs, dynamic_cast<CZORInterface*>(pInterface), drawing);
}

void RoomItemStairsEditor::m_UpdateOtherFloorDrawing(CRoomItemStairs& stairs, CZORMapping* pMapping)
{
    stairs.m_UpdateOnFloor(pMapping);
}

// ---- the menus' actions ----

void RoomItemStairsEditor::m_ChangeFloor(CRoomItem& item, CZORInterface* pInterface)
{
    CRoomItemStairs* pStairs = StairsOf(item);
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    CFloor* pOwn = pStairs != nullptr ? pStairs->m_GetOwnFloor() : nullptr;
    if (pData == nullptr || pOwn == nullptr)
        return;
    const bool bOnOwnFloor = pOwn == pData->m_GetCurrentFloor();
    // From another floor the target is simply the stairs' own floor; the search and insertion
    // below apply just when starting from the own floor.
    CFloor* pTarget = pOwn;
    bool bInserted = false;
    if (bOnOwnFloor) {
        const bool bLeadsDown = item.m_GetSubType() != 0;
        pTarget = pData->m_GetAdjacentFloor(pOwn, bLeadsDown);
        // Upward stairs on the topmost floor find no neighbour, so a floor is inserted above. The
        // flag is set only if that succeeded.
        if (pTarget == nullptr) {
            pTarget = pData->m_InsertFloor(pOwn, bLeadsDown);
            bInserted = pTarget != nullptr;
        }
    }
    if (pTarget == nullptr)
        return;
    // The row's text, read before the floor shown changes.
    const CString strStep = m_GoRowText(item, bOnOwnFloor);
    pInterface->m_ShowFloor(pTarget);
    pInterface->m_RedrawAll();
    // Showing an existing floor leaves the plan as it was and records no step; an inserted floor
    // does, under the row's text.
    if (bInserted)
        pInterface->m_SetChanged(strStep);
}

void RoomItemStairsEditor::m_GoToOtherFloor(CRoomItem& item, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    // The menu closes after the floor change, and also when no change was possible.
    m_ChangeFloor(item, pInterface);
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
}

void RoomItemStairsEditor::m_ToggleEditStairwell(CRoomItem& item, CZORInterface* pInterface)
{
    CRoomItemStairs* pStairs = StairsOf(item);
    if (pStairs == nullptr)
        return;
    // This is an editing mode, so no change is recorded. The menu is shown again after the switch
    // so that it is built from the new state.
    pStairs->m_SetEditingStairwell(pStairs->m_IsEditingStairwell() ? 0 : 1);
    m_ShowMenu(item, pInterface);
    item.m_InvalidateDrawing();
    if (pInterface != nullptr)
        pInterface->m_RedrawAll();
}

void RoomItemStairsEditor::m_ResetStairwell(CRoomItem& item, CZORInterface* pInterface)
{
    CRoomItemStairs* pStairs = StairsOf(item);
    if (pStairs == nullptr)
        return;
    // A default-made stairwell replaces the edited one, also without an interface; recording and
    // redrawing need one.
    pStairs->m_SetStairwell(CStairwell());
    item.m_InvalidateDrawing();
    if (pInterface == nullptr)
        return;
    pInterface->m_RedrawAll();
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_SetChanged(CString(L"Reset 3D Stairwell"));
}

void RoomItemStairsEditor::m_ToggleItemProperty(CRoomItem& item, CZORInterface* pInterface)
{
    // The value serves as a plain switch: exactly 1 becomes 0, and anything else becomes 1.
    item.m_SetProperties(item.m_GetProperties() == 1 ? 0 : 1);
    item.m_InvalidateDrawing();
    m_ShowMenu(item, pInterface);
    if (pInterface == nullptr)
        return;
    pInterface->m_RedrawAll();
    pInterface->m_SetChanged(CString(L"Show arrow"));
}

} // namespace Quorin
