// The plan view's paint: which layers are drawn, in which order and
// colours, in each editing mode. The rooms, walls, labels and pages draw
// themselves; this decides what is drawn.

#include "app/ZORInterface.h"

#include "app/EditorViews.h"
#include "app/MouseTarget.h"
#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingTypes.h"
#include "drawing/HyperList.h"
#include "drawing/MappingEdit.h"
#include "drawing/MessageBox.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/InstanceData.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

namespace {

// Walls of the floor being edited are black; they turn to kWallGrey while a dialog is open. The
// same grey marks the current room in a sub-view, with the lighter kOtherWallsGrey for the rooms
// around it.
constexpr int kWallBlack = 0x000000;
constexpr int kWallGrey = 0x808080;
constexpr int kOtherWallsGrey = 0xC0C0C0;
constexpr int kDraggedItemWall = 0x800000;
// The handle of a room title that shows the room's measures.
constexpr int kTitleMeasuresHandle = 31;

// The main view's layers by their index from 0: the background and plan,
// the tracker layer, the extra toolbar and the toolbars.
RedrawFlags& Layer(Quorin::EditorMainView* pMain, int nIndex)
{
    // The view counts its layers from 1, so index 0 here is layer 1 and index 5, the toolbars, is
    // layer 6.
    return pMain->m_GetLayer(nIndex + 1);
}

// Gives null without a document, without a current floor or when the floor has no edit part, so
// callers test one pointer instead of three.
CFloor_Edit* CurrentFloorEdit(CZORData* pData)
{
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    return pFloor ? pFloor->m_GetFloorEdit() : nullptr;
}

} // namespace

// Chooses between the two passes: with the overlay visible the tracker's pass runs, otherwise the
// whole view is drawn. The redraw marks of both views are cleared afterwards, even if the pass
// returned early with nothing to draw.
void CZORInterface::m_DrawPlanView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer)
{
    if (!m_pApp)
        return;
    EditorViews* pViews = m_pApp->m_GetEditorViews();
    Quorin::EditorMainView* pMain = pViews->m_GetMainView();
    Quorin::EditorOverlayView* pOverlay = pViews->m_GetOverlayView();
    if (pOverlay->m_IsVisible())
        m_DrawOverlayPass(drawing, pMeasurer, pMain, pOverlay);
    else
        m_DrawFullPass(drawing, pMeasurer, pMain);
    pMain->m_ClearRedraw();
    pOverlay->m_ClearRedraw();
}

void CZORInterface::m_DrawOverlayPass(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                      Quorin::EditorMainView* pMain, Quorin::EditorOverlayView* pOverlay)
{
    // Runs before the test of m_pTracker below, so a tracker let go here is not drawn.
    if (m_pData)
        DropTrackerHoldingLostObjects(*this);
    if (!m_pData || !m_pData->m_IsDocumentOpen() || !m_pTracker)
        return;
    const bool bSaving = m_IsSavingScreen();
    // While the screen is being saved, the three layers that m_DrawDirtyLayers tests are marked,
    // so that none is skipped for being unchanged.
    if (bSaving) {
        for (int nIndex : {0, 2, 5})
            Layer(pMain, nIndex).m_SetRedraw(true);
    }
    // The tracker prepares its drawings before the layers are drawn, and
    // hears when they are.
    m_pTracker->m_DrawExtras(drawing, m_GetMapping(), m_IsExtensionView(), this);
    m_DrawTrackerView(drawing, pMain, pMeasurer, m_pTracker.get());
    m_pTracker->m_OnAfterDraw();
    // The tracker's own drawing stays out of a saved screen, and the overlay's changed mark is
    // then left as it was.
    if (!bSaving) {
        m_DrawTracker(drawing, pMeasurer, m_pTracker.get());
        pOverlay->m_SetRedraw(false);
        pOverlay->m_SetChanged(false);
    }
}

// Draws the marked layers from back to front and tells whether any was drawn. Each branch has its
// mark cleared in a different place: the background here, the toolbars in m_DrawToolbars, and the
// plan in m_DrawPlanLayer or by the tracker, which is handed the layer. The extra toolbar at index
// 4 is not looked at.
bool CZORInterface::m_DrawDirtyLayers(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                      Quorin::EditorMainView* pMain, CTracker* pTracker)
{
    bool bDrawn = false;
    if (Layer(pMain, 0).m_NeedsRedraw()) {
        DrawBackground(&drawing, m_pData && m_pData->m_HasCurrentRoom());
        Layer(pMain, 0).m_SetRedraw(false);
        bDrawn = true;
    }
    if (Layer(pMain, 2).m_NeedsRedraw()) {
        // An active tracker draws the plan layer in its own way, and the neighbour floor's lines
        // then come on top of it if the tracker shows them.
        if (pTracker) {
            pTracker->m_DrawLayer(this, drawing, pMeasurer, Layer(pMain, 2));
            if (pTracker->m_ShowsNeighbourFloor())
                m_DrawNeighbourFloor(drawing);
        } else {
            m_DrawPlanLayer(drawing, pMeasurer, Layer(pMain, 2));
        }
        bDrawn = true;
    }
    if (Layer(pMain, 5).m_NeedsRedraw()) {
        m_DrawToolbars(drawing, Layer(pMain, 5), false);
        bDrawn = true;
    }
    return bDrawn;
}

// Draws everything from back to front without asking the redraw marks. The modes exclude each
// other in a fixed order: placing the compass wins over the extension view, that over the room
// creator, and normal editing is what remains.
void CZORInterface::m_DrawFullPass(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                   Quorin::EditorMainView* pMain)
{
    // With no document open only dialogs and notifications can appear. The methods called below
    // rely on this test and use m_pData without one of their own.
    if (!m_pData || !m_pData->m_IsDocumentOpen()) {
        m_DrawUIGroup(UIGroupKind::Dialogs, drawing, m_IsEPCMode(), false);
        m_DrawUIGroup(UIGroupKind::Notifications, drawing, m_IsEPCMode(), false);
        return;
    }
    DrawBackground(&drawing, m_pData->m_HasCurrentRoom());
    if (m_bSettingCompass != 0) {
        m_DrawCompassPlacing(drawing, Layer(pMain, 5));
    } else if (m_IsExtensionView()) {
        m_DrawExtensionView(drawing, pMeasurer, pMain);
    } else if (m_pRoomCreator) {
        m_DrawRoomCreatorView(drawing, pMeasurer, pMain);
    } else {
        // Needed here because m_DrawPlanLayer leaves the neighbour floor out when a room is in a
        // sub-view or the floor has no rooms.
        m_DrawNeighbourFloor(drawing);
        m_DrawPlanLayer(drawing, pMeasurer, Layer(pMain, 2));
        CFloor* pFloor = m_pData->m_GetCurrentFloor();
        CRoom* pRoom = pFloor ? pFloor->m_GetCurrentRoom() : nullptr;
        // A view mode other than 0 is a sub-view of the room, and its title measures are then
        // drawn over the plan but under the toolbars.
        if (pRoom && pRoom->m_GetViewMode() != 0)
            pRoom->m_DrawTitleMeasures(drawing, pMeasurer, true, m_selectedItem.m_Get());
        m_DrawToolbars(drawing, Layer(pMain, 5), false);
        m_DrawExtraToolbar(drawing, Layer(pMain, 4), false);
        m_DrawUIGroup(UIGroupKind::Dialogs, drawing, m_IsEPCMode(), false);
        m_DrawMenuAndDraggedWall(drawing, pMeasurer);
    }
    // An open dialog takes the place of both the plan's menu and the selection's handles.
    if (m_IsDialogOpen()) {
        m_DrawModalDialogs(drawing);
    } else {
        if (m_IsMenuOpen())
            m_DrawPlanMenu(drawing);
        m_DrawSelectionHighlight(drawing);
    }
    // Comes after dialogs and menus so that a notification is not covered by them; only the hover
    // hint is drawn later.
    m_DrawUIGroup(UIGroupKind::Notifications, drawing, m_IsEPCMode(), m_IsExtensionView());
    if (m_bHoverHint != 0)
        m_DrawHoverHint(drawing);
}

void CZORInterface::m_DrawHoverHint(CZORDrawing& drawing)
{
    // The hint belongs to the thing under the pointer: a wall's size box as
    // much as an item, so any current click item will do.
    if (m_bHoverHint == 0 || m_strSelectionHint.IsEmpty() || m_GetSelectedClickItem() == nullptr)
        return;
    // The hint is placed at the pointer's last point, or at a default point if there are no
    // pointer events.
    CMouseTarget* pPointer = m_GetPointerEvents();
    DrawHoverHint(drawing, m_strSelectionHint, pPointer ? pPointer->m_GetLastPoint() : CPoint());
}

void CZORInterface::m_DrawSelectionHighlight(CZORDrawing& drawing)
{
    CRoomItem* pItem = m_pData->m_GetSelectedItem();
    // The item whose menu was opened last stays registered after the user
    // has gone to another floor (by its stairs' "Go upstairs...", say): its
    // handles belong to its own floor.
    const CRoom* pRoom = pItem ? pItem->m_GetRoom() : nullptr;
    // An item without a room passes this test and is highlighted on whichever floor is current.
    if (pRoom && pRoom->m_GetFloor() != m_pData->m_GetCurrentFloor())
        return;
    if (Quorin::IRoomItemEditor* pEditor = pItem ? pItem->m_GetEditor() : nullptr)
        pEditor->m_DrawHighlight(*pItem, drawing, m_selectedItem.m_Get(), m_nSelectedHandle);
}

// Draws the current floor in one of three ways: one room in a sub-view with the rest in grey, the
// normal editing view, or the bare plan of a floor without rooms. If there are rooms but none is
// current, m_DrawFloorEditing returns at once and just the title and the neighbour floor's lines
// appear. The compass is added last.
void CZORInterface::m_DrawPlanLayer(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, RedrawFlags& layer)
{
    CFloor_Edit* pFloor = CurrentFloorEdit(m_pData.get());
    if (pFloor && pFloor->m_GetRoomCount() != 0) {
        CRoom* pRoom = pFloor->m_GetCurrentRoom();
        pFloor->m_DrawTitle(drawing, this, false);
        if (pRoom && pRoom->m_GetViewMode() != 0) {
            // One room in a sub-view: the others stay behind it in grey.
            pFloor->m_DrawRoomWalls(drawing, pRoom, kOtherWallsGrey, kOtherWallsGrey);
            pFloor->m_DrawRoomFills(drawing, pRoom, false, true);
            pRoom->m_DrawFill(drawing, false, false);
            // The room's walls come after those of the other rooms and after its fill, so shared
            // edges show the darker grey.
            pRoom->m_DrawWalls(drawing, kWallGrey, kWallGrey);
            pFloor->m_DrawRoomItems(drawing, this, pRoom, false, true);
            pFloor->m_DrawFloorItems(drawing, this, m_GetTrackerRoomItem(), false, true);
            pRoom->m_DrawItems(this, drawing, false, false);
        } else {
            m_DrawNeighbourFloor(drawing);
            m_DrawFloorEditing(drawing, pMeasurer, m_IsDialogOpen());
        }
    } else if (pFloor) {
        pFloor->m_DrawPlan(drawing, this, false, false);
    }
    CRoomItem* pCompass = m_pData ? m_pData->m_GetCompass() : nullptr;
    // The compass is shown on the main floor only. It is left out while a room is being created,
    // and while the tracker holds it, so that it does not also appear at its old place.
    if (pCompass && !m_pRoomCreator && pFloor && pFloor == CurrentFloorEdit(m_pData.get()) &&
        m_pData->m_GetCurrentFloor() == m_pData->m_GetMainFloor() && m_GetTrackerRoomItem() != pCompass) {
        if (Quorin::IRoomItemEditor* pEditor = pCompass->m_GetEditor())
            pEditor->m_DrawItem(*pCompass, drawing, this, m_IsExtensionView(), true, 0);
    }
    // Cleared even when there was no floor to draw; otherwise the layer would stay marked.
    layer.m_SetRedraw(false);
}

// Draws the floor in layers that build on each other: walls, fills, extra walls, items, then
// labels, marks and corner dots. Within each of the first steps the other rooms come before the
// current one, which therefore ends up on top.
void CZORInterface::m_DrawFloorEditing(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bDialogOpen)
{
    CFloor_Edit* pFloor = CurrentFloorEdit(m_pData.get());
    CRoom* pRoom = pFloor ? pFloor->m_GetCurrentRoom() : nullptr;
    CZORMapping* pMapping = m_pMapping.get();
    if (pFloor == nullptr || pRoom == nullptr)
        return;
    // While the pointer works on a curved wall, the room's own curve drawing replaces all the
    // usual layers; the hyper lists below are still drawn.
    if (CWall* pCurveWall = m_GetPointerCurveWall()) {
        pRoom->m_DrawForCurveEdit(pMapping, this, drawing, pCurveWall, bDialogOpen);
    } else {
        const int nWall = bDialogOpen ? kWallGrey : kWallBlack;
        const bool bExtension = m_IsExtensionView();
        const ViewState* pView = m_GetViewState();
        pFloor->m_DrawRoomWalls(drawing, pRoom, nWall, nWall);
        pRoom->m_DrawWalls(drawing, nWall, nWall);
        pFloor->m_DrawRoomFills(drawing, pRoom, bDialogOpen, true);
        pRoom->m_DrawFill(drawing, bDialogOpen, false);
        // Without a view state the value passed for the shown extension is 8.
        pRoom->m_DrawExtraWalls(drawing, nWall, bExtension, pView ? pView->m_GetShownExtension() : 8);
        pFloor->m_DrawRoomItems(drawing, this, pRoom, bDialogOpen, true);
        pFloor->m_DrawFloorItems(drawing, this, m_GetTrackerRoomItem(), true, true);
        pRoom->m_DrawItems(this, drawing, bDialogOpen, false);
        for (CRoom* pOther : pFloor->m_GetRooms().m_GetRooms()) {
            // The current room is skipped because its wall lengths, corner dots and named areas
            // are drawn separately below.
            if (pOther != pRoom)
                pOther->m_DrawOtherRoomLabels(drawing, this, pMapping, pMeasurer, bExtension,
                                              m_pData->m_GetInternalWallThickness(),
                                              m_pData->m_GetExternalWallThickness());
        }
        m_DrawSelectedWallMarks(drawing, pRoom);
        pRoom->m_DrawWallLengthLabels(drawing, this, pMapping, pMeasurer);
        pRoom->m_DrawCornerDots(this, drawing);
        // The room's measures while its title's size handle is selected.
        CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
        CRoomItemTitleRoom* pTitle = pArea ? pArea->m_GetTitleItem() : nullptr;
        // Both conditions count: handle 31 must be selected, and the title must be clickable.
        if (m_nSelectedHandle == kTitleMeasuresHandle && pTitle && m_IsItemClickable(pTitle))
            pRoom->m_DrawTitleMeasures(drawing, pMeasurer, false, pTitle);
        pRoom->m_DrawNamedAreas(this, drawing, bExtension);
    }
    // The main list is hidden only when a menu is open and menus are docked; with undocked menus
    // both are shown.
    if (!m_IsMenuOpen() || !m_UseDockedMenus())
        m_DrawMainHyperList(drawing);
    // The room's list gives way to an open pad, to a sub-view and to the room creator.
    if (!m_pMenu && pRoom->m_GetViewMode() == 0 && !m_pRoomCreator)
        m_pRoomHyperList->m_Draw(drawing, pMapping);
}

void CZORInterface::m_DrawNeighbourFloor(CZORDrawing& drawing)
{
    CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    CFloor* pNeighbour = pFloor ? pFloor->m_GetNeighbourFloor() : nullptr;
    // Only wall lines are drawn, with no fills or items, and a missing floor at any step simply
    // draws nothing.
    if (CFloor_Edit* pEdit = pNeighbour ? pNeighbour->m_GetFloorEdit() : nullptr)
        pEdit->m_DrawWallLines(drawing);
}

void CZORInterface::m_DrawCompassPlacing(CZORDrawing& drawing, RedrawFlags& layer)
{
    const bool bExtension = m_IsExtensionView();
    if (CFloor_Edit* pFloor = CurrentFloorEdit(m_pData.get()))
        pFloor->m_DrawPlan(drawing, this, bExtension, true);
    // Drawn before the compass, so that a compass being placed over a toolbar stays visible.
    m_DrawToolbars(drawing, layer, bExtension);
    // The compass being placed goes before the document's own, which is used when no separate one
    // is held.
    CRoomItem* pCompass = m_pPlacingCompass ? m_pPlacingCompass.get() : m_pData->m_GetCompass();
    if (pCompass != nullptr) {
        if (Quorin::IRoomItemEditor* pEditor = pCompass->m_GetEditor())
            pEditor->m_DrawItem(*pCompass, drawing, this, bExtension, true, 0);
    }
}

void CZORInterface::m_DrawExtensionView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                        Quorin::EditorMainView* pMain)
{
    if (CFloor_Edit* pFloor = CurrentFloorEdit(m_pData.get()))
        pFloor->m_DrawEnergyView(drawing, pMeasurer, this);
    m_DrawToolbars(drawing, Layer(pMain, 5), true);
    m_DrawExtraToolbar(drawing, Layer(pMain, 4), true);
    // The pad comes after both toolbars and so lies over them.
    if (m_pMenu)
        m_pMenu->m_Draw(drawing, pMeasurer);
}

void CZORInterface::m_DrawRoomCreatorView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                          Quorin::EditorMainView* pMain)
{
    m_pRoomCreator->m_Draw(drawing, pMeasurer, !m_IsDialogOpen());
    // The floor keeps its title while a room is drawn: on a new plan it is
    // the one thing that says which floor the first room goes on. Over the
    // creator's rulers, which would hide part of it in a small window.
    if (CFloor_Edit* pFloor = CurrentFloorEdit(m_pData.get()))
        pFloor->m_DrawTitle(drawing, this, false);
    m_DrawToolbars(drawing, Layer(pMain, 5), false);
    m_DrawExtraToolbar(drawing, Layer(pMain, 4), false);
    // The pad is held back while the creator is busy, though it stays in m_pMenu and returns once
    // the creator is idle.
    if (m_pMenu && m_pRoomCreator->m_IsIdle())
        m_pMenu->m_Draw(drawing, pMeasurer);
    CRect rcPreview;
    // The preview is drawn only if the extra toolbar has an element of that name, whose rectangle
    // the test has just filled in.
    if (m_HasExtraToolbarElement(CString(L"rectRCPreview"), &rcPreview))
        m_pRoomCreator->m_DrawPreview(drawing, rcPreview);
}

// Three groups share one layer and so one mark: a change in any of them draws all three again.
// bFlag is true for the extension view.
void CZORInterface::m_DrawToolbars(CZORDrawing& drawing, RedrawFlags& layer, bool bFlag)
{
    const bool bEPC = m_IsEPCMode();
    m_DrawUIGroup(UIGroupKind::BottomToolbar, drawing, bEPC, bFlag);
    m_DrawUIGroup(UIGroupKind::Hint, drawing, bEPC, bFlag);
    m_DrawUIGroup(UIGroupKind::TopToolbar, drawing, bEPC, bFlag);
    layer.m_SetRedraw(false);
}

void CZORInterface::m_DrawExtraToolbar(CZORDrawing& drawing, RedrawFlags& layer, bool bFlag)
{
    m_DrawUIGroup(UIGroupKind::ExtraToolbar, drawing, m_IsEPCMode(), bFlag);
    layer.m_SetRedraw(false);
}

bool CZORInterface::m_IsMenuOpen() const
{
    // Means the document's menu only. A pad in m_pMenu does not count, and the drawing code tests
    // it separately.
    return m_pData && m_pData->m_GetMenu() != nullptr;
}

void CZORInterface::m_DrawMenuAndDraggedWall(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer)
{
    if (m_pRoomCreator)
        return;
    if (m_pMenu)
        m_pMenu->m_Draw(drawing, pMeasurer);
    CRoomItem* pItem = m_GetTrackerRoomItem();
    // Only an item that sits on a wall and is being dragged goes further; the current room is
    // required too.
    if (m_bDraggingItem == 0 || !m_pData->m_HasCurrentRoom() || pItem == nullptr || !pItem->m_IsWallItem())
        return;
    CWall* pWall = pItem->m_GetWall();
    // The wall is painted again over the finished plan, which makes the wall that the dragged item
    // belongs to stand out.
    if (pWall && pWall->m_GetNormalWall())
        pWall->m_DrawInColour(drawing, m_pMapping.get(), kDraggedItemWall, kDraggedItemWall);
}

void CZORInterface::m_DrawSelectedWallMarks(CZORDrawing& drawing, CRoom* pRoom)
{
    CWall* pWall = m_GetSelectedWall();
    // A selected wall of another room gets no marks, since they are drawn as part of the current
    // room.
    if (pWall && pRoom && pWall->m_GetRoom() == pRoom)
        pWall->m_DrawSelectionMarks(drawing, pRoom, m_nSelectedHandle);
}

void CZORInterface::m_DrawMainHyperList(CZORDrawing& drawing)
{
    m_pMainHyperList->m_Draw(drawing, m_pMapping.get());
}
