/*
 * Carries out what a palette action entry stands for once it is dropped on the plan. m_AddNewItem
 * ends the drag and calls the virtual m_RunItemAction, where each editor looks up the room, corner
 * or wall at the drop point and changes the plan there. A change is recorded with m_SetChanged
 * only when something was really made. Work that leads to a dialog is posted to the application,
 * and it finds its room again by id, since the plan may have changed in between.
 */
#include "editing/ActionItemEditors.h"

#include "app/MouseTarget.h"
#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/AddItemMode.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <utility>

namespace Quorin {

namespace {

// Runs the command for the room of the floor by its id once the event is
// over; nothing when the floor or the room is gone by then.
void PostForRoom(CZORInterface* pInterface, CRoom* pRoom, void (*pfnCommand)(CRoom*, CZORInterface*))
{
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    CFloor* pFloor = pRoom->m_GetFloor();
    if (pApp == nullptr || pFloor == nullptr)
        return;
    // The id is copied while the room still exists, and the posted code never uses pRoom itself.
    // The weak handle covers only the floor, so the room needs its own lookup.
    pApp->m_PostAction(WeakHandle(pFloor), [pInterface, pFloor, nId = pRoom->m_GetId(), pfnCommand] {
        if (CRoom* pFound = pFloor->m_GetRoomById(nId))
            pfnCommand(pFound, pInterface);
    });
}

} // namespace

// ---- the common base ----

bool ActionItemEditor::m_AddNewItem(std::unique_ptr<CRoomItem> pItem, AddItemMode& mode, CZORInterface* pInterface,
                                    CZORMapping* pMapping, const CPoint& /*ptView*/, const CMPoint& pt,
                                    const CMPoint& /*ptFrom*/, bool /*bForce*/)
{
    // The item belongs to this call by value, so it is destroyed on this early return too, with
    // the mode left running.
    if (pInterface == nullptr)
        return false;
    // The item survives the cancel because pItem holds it here, not the mode. A null item still
    // ends the mode but runs no action.
    mode.m_Cancel(pInterface);
    if (pItem)
        m_RunItemAction(*pItem, pInterface, pMapping, pt);
    // The item only stood for the action: it goes with this call.
    return false;
}

void ActionItemEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                             ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    item.m_SetPos(span.m_ptFirst);
}

// ---- corners ----

void RoomItemAddDiagEditor::m_RunItemAction(CRoomItem& /*item*/, CZORInterface* pInterface, CZORMapping* pMapping,
                                            const CMPoint& pt)
{
    // A null result means no corner was cut, so no change is recorded. The redraw follows in both
    // cases.
    if (AddItemMode::m_AddDiagonalAt(pMapping, pInterface, pt) != nullptr)
        pInterface->m_SetChanged(CString(L"Add diagonal"));
    pInterface->m_RedrawAll();
}

void RoomItemAddCurveEditor::m_RunItemAction(CRoomItem& /*item*/, CZORInterface* pInterface, CZORMapping* pMapping,
                                             const CMPoint& pt)
{
    // Unlike the diagonal, the curve also depends on whether the extension view is on.
    if (AddItemMode::m_AddCurveAt(pMapping, pInterface, pt, pInterface->m_IsExtensionView()) != nullptr)
        pInterface->m_SetChanged(CString(L"Add curve"));
    pInterface->m_RedrawAll();
}

// ---- a titled area ----

void RoomItemAddTitleEditor::m_RunItemAction(CRoomItem& /*item*/, CZORInterface* pInterface, CZORMapping* pMapping,
                                             const CMPoint& pt)
{
    // Each lookup passes null on, so missing data, no current floor or a point outside every room
    // all end here without a change.
    CZORData* pData = pInterface->m_GetData();
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    CRoom* pRoom = pFloor ? pFloor->m_GetRoomAt(pMapping, pt) : nullptr;
    if (pRoom == nullptr)
        return;
    // The room becomes current at once; only the adding of the title waits for the event to
    // finish.
    pFloor->m_SetCurrentRoom(pRoom);
    PostForRoom(pInterface, pRoom, &RoomItemAddTitleEditor::m_AddTitle);
}

// Static, so that it fits the plain function pointer PostForRoom takes. It runs after the drop
// event and reads the pointer's place afresh instead of using the drop point.
void RoomItemAddTitleEditor::m_AddTitle(CRoom* pRoom, CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    CNamedArea* pFirst = pRoom->m_GetFirstNamedArea();
    if (pData == nullptr || pFirst == nullptr)
        return;
    // The placeholder titles of a new room count as none.
    const bool bHasTitleText = pFirst->m_GetTitleItem() != nullptr && pFirst->m_HasTitle();
    // Sizes shown on the plan are enough to go on, even for a room with no title text. Only when
    // both are absent does the page appear.
    const bool bSizesShown = pFirst->m_IsSizesOnPlan(pData->m_GetFPShowsMetres() != 0, pData->m_GetFPShowsFeet() != 0);
    if (!bHasTitleText && !bSizesShown) {
        // The room's own title first: the page says so, and nothing is added.
        if (CUIRootBase* pRoot = pInterface->m_GetUIRoot())
            pRoot->m_ShowDialogPage(CString(L"dialogs/beforeaddtitle"), 0, CString());
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
        return;
    }
    // The factory is needed only to make the area and is released straight after.
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString());
    pFactory.reset();
    if (CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem()) {
        CPoint ptLast;
        if (CMouseTarget* pPointer = pInterface->m_GetPointerEvents())
            ptLast = pPointer->m_GetLastPoint();
        // The pointer's last place is in screen pixels and the title's in plan units. Without
        // pointer events the default point is converted instead.
        pTitle->m_SetPos(pInterface->m_GetMapping()->m_ScreenToWorld(ptLast));
        pTitle->m_SetUserPlaced(true);
        pTitle->m_InvalidateDrawing();
        pTitle->m_SetUserName(CString());
    }
    pRoom->m_SetCurrentNamedArea(pArea);
    // The change is recorded before the dialog is posted, so the new area counts even if no dialog
    // follows.
    pInterface->m_SetChanged(CString(L"Add title"));
    pInterface->m_RedrawAll();
    // The area is found again by its room and place when the dialog opens.
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    CFloor* pFloor = pRoom->m_GetFloor();
    if (pApp == nullptr || pFloor == nullptr)
        return;
    // The area is remembered by index, not by pointer, as it may be gone when the action runs.
    // Index 2 in a room that by then has two areas fails the range check, and no dialog opens.
    const int nArea = pRoom->m_GetNamedAreaIndex(pArea);
    pApp->m_PostAction(WeakHandle(pFloor), [pInterface, pFloor, nId = pRoom->m_GetId(), nArea] {
        CRoom* pFound = pFloor->m_GetRoomById(nId);
        if (pFound != nullptr && nArea >= 0 && nArea < pFound->m_GetNamedAreaCount())
            RoomItemTitleRoomEditor::m_ShowRoomNamesDialog(pFound->m_GetNamedArea(nArea), pInterface);
    });
}

// ---- an external room ----

void RoomItemExternalRoomEditor::m_RunItemAction(CRoomItem& /*item*/, CZORInterface* pInterface,
                                                 CZORMapping* pMapping, const CMPoint& pt)
{
    // The room goes on the main floor whichever floor is current. The cast gives null for a floor
    // that is not a CFloor_Edit, and then nothing is added.
    CZORData* pData = pInterface->m_GetData();
    auto* pMain = pData ? dynamic_cast<CFloor_Edit*>(pData->m_GetMainFloor()) : nullptr;
    if (pMain != nullptr && pMain->m_AddExternalRoom(pMapping, pt) != nullptr)
        pInterface->m_SetChanged(CString(L"Add external room"));
    pInterface->m_RedrawAll();
    // The dragging state is cleared on every path, including when no room was added.
    pInterface->m_SetDraggingItem(false);
}

// ---- the splitter ----

CWall* RoomItemSplitterEditor::m_FindDropWall(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                              AddItemMode& mode, const CMPoint& pt)
{
    // The qualified call runs the base search; an unqualified one would call this override again.
    // A wall that fails the outside test gives null, with no search for another.
    CWall* pWall = RoomItemEditor::m_FindDropWall(item, pInterface, pMapping, mode, pt);
    return pWall != nullptr && pWall->m_IsOutsideAtPoint(pt) ? pWall : nullptr;
}

std::pair<int32_t, int32_t> RoomItemSplitterEditor::m_GetSpanOnWall(CRoomItem& /*item*/, CRoom* /*pRoom*/,
                                                                    int32_t nCentre)
{
    // The splitter takes up no length: a centre of 2500 gives the span 2500 to 2500, in step with
    // its minimum width of 0.
    return {nCentre, nCentre};
}

void RoomItemSplitterEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                                   ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    // Only the offset along the wall is set here. The item's point follows from that offset in
    // WallActionItemEditor::m_UpdateDrawing.
    if (CWall* pWall = item.m_GetWall())
        item.m_SetWallPos(pWall->m_GetProjectedOffset(span.m_ptSecond));
    item.m_SetWidth(0);
}

void RoomItemSplitterEditor::m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                             const CMPoint& pt)
{
    m_SplitAt(item, pInterface, pMapping, pt);
}

void RoomItemSplitterEditor::m_SplitAt(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                       const CMPoint& pt)
{
    // The wall search needs a mode to work with, so without one no wall is found. The cast also
    // drops walls that are not normal walls.
    AddItemMode* pMode = AddItemModeOf(pInterface);
    CNormalWall* pWall = nullptr;
    if (pMode != nullptr)
        pWall = dynamic_cast<CNormalWall*>(m_FindDropWall(item, pInterface, pMapping, *pMode, pt));
    if (pWall == nullptr)
        return;
    CRoom* pRoom = pWall->m_GetRoom();
    CNormalWall* pNew = nullptr;
    // The outside test is repeated at the offset where the point projects onto the wall. If it
    // fails nothing is split, but the redraws and title update below still run.
    if (pWall->m_IsOutsideAt(pWall->m_GetProjectedOffset(pt)) != 0)
        pNew = SplitWallAt(pWall, pMapping, pInterface->m_GetDataEdit(), pt, pInterface->m_IsExtensionView());
    pInterface->m_RedrawOverlays();
    if (pNew != nullptr) {
        pInterface->m_SetChanged(CString(L"Split wall"));
        // The new wall is the part beyond the split, so its start is the new corner. Splitting a
        // wall of 4000 at 1500 puts that corner at 1500.
        pInterface->m_StartCornerTrackerAt(pNew, pNew->m_GetStart());
    }
    if (pRoom != nullptr)
        pRoom->m_UpdateAreaTitles();
    if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
        pData->m_CloseMenu();
    pInterface->m_RedrawAll();
}

// Null for a missing wall, room or data, before anything is touched.
CNormalWall* SplitWallAt(CNormalWall* pWall, CZORMapping* pMapping, CZORData_Edit* pData, const CMPoint& pt,
                         bool bExtensionView)
{
    CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr || pData == nullptr)
        return nullptr;
    // The marks are cleared before the split is tried, so they are lost even when it gives no new
    // wall. The current room is set only on success.
    pRoom->m_SetWallsMarked(false);
    CNormalWall* pNew = pWall->m_SplitAt(pMapping, pData, pt, bExtensionView);
    if (pNew != nullptr)
        pData->m_SetCurrentRoom(pRoom, 0, 0, bExtensionView);
    return pNew;
}

} // namespace Quorin
