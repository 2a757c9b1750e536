// Redraw requests and the passes that lay the plan out before a paint.
// Requests only mark the editor views' layers; nothing is laid out until
// the views ask for the preparation.

#include "app/ZORInterface.h"

#include "app/EditorViews.h"
#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/TopToolbarBase.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/HyperList.h"
#include "drawing/MappingEdit.h"
#include "drawing/PrepareToDraw.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

namespace {

// The main view's layers are numbered from 1; the plan layer is the first
// and the UI layer the sixth.
constexpr int kPlanLayer = 1;
constexpr int kUILayer = 6;
// The handle of a room title that shows the room's measures.
constexpr int kTitleMeasuresHandle = 31;

} // namespace

// ---- redraw requests ----

void CZORInterface::m_InvalidateAll(bool bPlan)
{
    m_InvalidateRect(nullptr, bPlan);
}

// Records the request and marks layers of the main view. The layers are marked whole; the
// rectangle is kept in the request alone, and a null one is stored as empty.
void CZORInterface::m_InvalidateRect(const CRect* pRect, bool bPlan)
{
    if (!m_pRedrawRequest)
        m_pRedrawRequest = std::make_unique<RedrawRequest>();
    // There is one request object: a newer call replaces its rectangle and plan flag, while layers
    // marked by earlier calls are not unmarked here.
    m_pRedrawRequest->m_rect = pRect ? *pRect : CRect();
    m_pRedrawRequest->m_bPlan = bPlan;
    m_pRedrawRequest->m_bPending = true;
    if (!m_pApp)
        return;
    Quorin::EditorMainView* pMain = m_pApp->m_GetEditorViews()->m_GetMainView();
    for (int nLayer = 1; nLayer <= Quorin::EditorMainView::kLayers; ++nLayer) {
        // Without bPlan the loop skips layer 1 and marks the rest, so the plan layer is not asked
        // to repaint.
        if (nLayer != kPlanLayer || bPlan)
            pMain->m_GetLayer(nLayer).m_SetAll();
    }
}

void CZORInterface::m_RedrawAll()
{
    m_InvalidateAll(true);
}

void CZORInterface::m_RedrawOverlays()
{
    m_InvalidateAll(false);
}

// The counterpart of m_RedrawOverlays: the plan layer is marked along with the others, and layer 6
// alone is left out.
void CZORInterface::m_RedrawPlanLayers()
{
    if (!m_pRedrawRequest)
        m_pRedrawRequest = std::make_unique<RedrawRequest>();
    m_pRedrawRequest->m_rect = CRect();
    m_pRedrawRequest->m_bPlan = true;
    m_pRedrawRequest->m_bPending = true;
    if (!m_pApp)
        return;
    Quorin::EditorMainView* pMain = m_pApp->m_GetEditorViews()->m_GetMainView();
    for (int nLayer = 1; nLayer <= Quorin::EditorMainView::kLayers; ++nLayer) {
        if (nLayer != kUILayer)
            pMain->m_GetLayer(nLayer).m_SetAll();
    }
}

void CZORInterface::m_RefreshView(bool bReset)
{
    m_RedrawAll();
    if (!bReset)
        return;
    m_OnAddressChanged();
    m_HideExtraToolbar();
    m_CloseMenu();
    if (CTopToolbarBase* pToolbar = m_GetTopToolbar())
        pToolbar->m_Update();
}

// ---- preparation ----

void CZORInterface::m_PrepareToDraw(CZORDrawTextMeasurer* pMeasurer)
{
    m_PrepareToDraw(m_pPrepareToDraw.get(), pMeasurer);
}

void CZORInterface::m_PrepareFirstDraw(CZORDrawTextMeasurer* pMeasurer)
{
    m_PrepareToDraw(m_pPrepareToDraw.get(), pMeasurer);
}

// Fills in a missing current room, first the floor's and then the plan's, which is taken from the
// floor. The order matters, since the plan's room would otherwise be set from a null one.
void CZORInterface::m_EnsureCurrentRoom()
{
    if (!m_pData || !m_pData->m_IsDocumentOpen())
        return;
    CFloor* pFloor = m_pData->m_GetCurrentFloor();
    // Also guards the front() below, which must not be called on an empty list.
    if (pFloor == nullptr || pFloor->m_GetRoomCount() == 0)
        return;
    if (pFloor->m_GetCurrentRoom() == nullptr)
        pFloor->m_SetCurrentRoom(pFloor->m_GetRooms().m_GetRooms().front());
    if (m_pData->m_GetCurrentRoom() == nullptr)
        m_pData->m_SetCurrentRoomOnly(pFloor->m_GetCurrentRoom());
}

// Takes one of three ways: toolbars and dialogs alone when no document is open, the tracked object
// alone while a tracker is active, or the full passes.
void CZORInterface::m_PrepareToDraw(PrepareToDraw* pPrepare, CZORDrawTextMeasurer* pMeasurer)
{
    // Comes first because the passes read the current room; it does nothing by itself when no
    // document is open.
    m_EnsureCurrentRoom();
    if (!m_pData || !m_pData->m_IsDocumentOpen()) {
        m_PrepareToolbars(pMeasurer, false);
        m_PrepareDialogs(pMeasurer, false);
        return;
    }
    if (m_pTracker) {
        // While a click waits to be told apart from a drag, this paint
        // prepares nothing of the plan.
        if (pPrepare && !m_HasPendingClick()) {
            pPrepare->m_PrepareToDraw(this, m_pMapping.get(), pMeasurer, m_pTracker.get());
            pPrepare->m_DrawObject(this, m_pMapping.get(), pMeasurer, m_pTracker.get());
        }
        return;
    }
    m_PreparePasses(pMeasurer);
}

// Runs one of four passes and then the parts they share. The order of the tests is the priority:
// setting the compass wins over the extension view, and that wins over the room creator.
void CZORInterface::m_PreparePasses(CZORDrawTextMeasurer* pMeasurer)
{
    if (m_bSettingCompass != 0)
        m_PrepareCompassPass(pMeasurer);
    else if (m_IsExtensionView())
        m_PrepareExtensionPass(pMeasurer);
    else if (m_pRoomCreator)
        m_PrepareRoomCreatorPass(pMeasurer);
    else
        m_PrepareNormalPass(pMeasurer);
    // The plan menu is laid out just when no dialog page is up.
    if (m_HasDialogPage())
        m_PrepareDialogGroup(pMeasurer);
    else
        m_LayoutPlanMenu(pMeasurer);
    m_PrepareNotifications(pMeasurer, m_IsEPCMode(), m_IsExtensionView());
}

namespace {

// The wall labels of the floor and the room, the item previews and the
// stairs reaching the floor, in the order the room pass needs them.
// With a wall under the pointer the stairs come first, then that wall's
// label.
void PrepareRoomLabelsAndItems(CZORInterface* pInterface, CZORData* pData, CFloor_Edit* pFloor, CRoom* pRoom,
                               CZORMapping* pMapping, CWall* pPointerWall)
{
    // Decides on which side of the label work the floor items are updated; either way it happens
    // once.
    const bool bFloorItemsFirst = pPointerWall != nullptr;
    if (bFloorItemsFirst) {
        pFloor->m_UpdateFloorItems(pMapping);
        pPointerWall->m_CalcLabelPosition(pMapping);
    }
    pFloor->m_CalcWallLabelPositions(pData, pMapping, pRoom, false);
    pRoom->m_CalcLabelPositions(pMapping);
    pFloor->m_DrawRoomItemGhosts(pInterface, pMapping, nullptr, pRoom);
    if (!bFloorItemsFirst)
        pFloor->m_UpdateFloorItems(pMapping);
    pRoom->m_DrawItemGhosts(pInterface, pMapping, nullptr);
}

// The compass laid out by its editor; one without an editor builds its
// own drawing when it has none.
void LayOutCompass(CRoomItem& compass, CZORData* pData, CZORMapping* pMapping, bool bExtensionView)
{
    if (Quorin::IRoomItemEditor* pEditor = compass.m_GetEditor())
        pEditor->m_Relayout(compass, pData, pMapping, nullptr, false, bExtensionView);
    else if (compass.m_GetMetaDraw() == nullptr || compass.m_GetPartRect(-1).m_IsRectNull())
        compass.m_BuildMetaDraw(pData, pMapping);
}

} // namespace

// Prepares the ordinary plan view. A floor with rooms gets its title, labels and room details; an
// empty one goes through the floor's own preparation; with no floor, just the compass check,
// toolbars, dialogs and number pad remain.
void CZORInterface::m_PrepareNormalPass(CZORDrawTextMeasurer* pMeasurer)
{
    CFloor* pFloor = m_pData->m_GetCurrentFloor();
    CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr;
    CZORMapping* pMapping = m_pMapping.get();
    if (pFloorEdit && pFloor->m_GetRoomCount() != 0) {
        pFloorEdit->m_PrepareTitle(pMapping);
        CRoom* pRoom = m_pData->m_GetCurrentRoom();
        if (pRoom) {
            // A wall under the pointer matters in view mode 0 alone. Mode 0 without such a wall
            // takes the editing path; mode 0 with one, and any other mode, take the lighter label
            // path.
            CWall* pPointerWall = pRoom->m_GetViewMode() == 0 ? m_GetPointerWall() : nullptr;
            if (pRoom->m_GetViewMode() == 0 && !pPointerWall)
                m_PrepareRoomForEditing(pFloorEdit, pRoom);
            else
                PrepareRoomLabelsAndItems(this, m_pData.get(), pFloorEdit, pRoom, pMapping, pPointerWall);
            if (pRoom->m_GetViewMode() != 0)
                pRoom->m_UpdateCurrentAreaMeasures(pMapping, false, m_selectedItem.m_Get());
            // The selected wall's label is worked out again after m_PrepareRoomForEditing has
            // placed the labels of the whole floor and room.
            if (pRoom->m_GetViewMode() == 0 && !pPointerWall) {
                if (CWall* pSelected = m_GetSelectedWall())
                    pSelected->m_CalcLabelPosition(pMapping);
            }
        }
        m_PrepareMainHyperList(pMeasurer);
        // The room's own list gives way to an open menu and is left out in other view modes.
        if (!m_pMenu && pRoom && pRoom->m_GetViewMode() == 0 && !m_pRoomCreator)
            m_pRoomHyperList->m_Prepare(pMeasurer, pMapping, pRoom);
    } else if (pFloorEdit) {
        pFloorEdit->m_PrepareToDraw(this, pMapping, false);
        m_PrepareMainHyperList(pMeasurer);
    }
    m_PrepareCompass(false);
    m_PrepareToolbars(pMeasurer, false);
    m_PrepareDialogs(pMeasurer, false);
    if (m_pMenu && !m_pRoomCreator)
        m_PlaceNumberPad(pMeasurer);
}

void CZORInterface::m_PrepareCompass(bool bExtensionView)
{
    CRoomItem* pCompass = m_pData->m_GetCompass();
    const CFloor* pFloor = m_pData->m_GetCurrentFloor();
    // Outside compass setting, the compass is laid out on the main floor alone;
    // m_PrepareCompassPass has no such limit.
    if (pCompass == nullptr || m_pRoomCreator || pFloor == nullptr || pFloor != m_pData->m_GetMainFloor())
        return;
    LayOutCompass(*pCompass, m_pData.get(), m_pMapping.get(), bExtensionView);
}

// The fuller preparation for a room in view mode 0: labels, extra walls, item previews, wall sizes
// and area titles.
void CZORInterface::m_PrepareRoomForEditing(CFloor_Edit* pFloor, CRoom* pRoom)
{
    CZORMapping* pMapping = m_pMapping.get();
    CZORData* pData = m_pData.get();
    pFloor->m_CalcWallLabelPositions(pData, pMapping, pRoom, false);
    pRoom->m_CalcLabelPositions(pMapping);
    // The directions are updated before the display lists, which are built from the extra walls.
    pRoom->m_UpdateExtraWallDirections();
    for (const auto& pWall : pRoom->m_GetExtraWalls()) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_BuildDisplayList(pData, pMapping);
    }
    pFloor->m_DrawRoomItemGhosts(this, pMapping, nullptr, pRoom);
    pFloor->m_UpdateFloorItems(pMapping);
    pRoom->m_DrawItemGhosts(this, pMapping, nullptr);
    pFloor->m_PrepareWallSizes(pMapping, pRoom, m_GetViewOption(CString(L"allwallsizes")) != 0);
    // The length labels of the room's marked walls are placed here; the
    // paint draws them where they were placed.
    pRoom->m_CalcSizeLabelRects(pMapping, pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    CRoomItemTitleRoom* pTitle = pArea ? pArea->m_GetTitleItem() : nullptr;
    // The measures are brought up to date just while the title's measures handle is selected, and
    // before the title drawings are refreshed below.
    if (pTitle && m_IsItemClickable(pTitle) && m_nSelectedHandle == kTitleMeasuresHandle)
        pRoom->m_UpdateCurrentAreaMeasures(pMapping, false, m_selectedItem.m_Get());
    pRoom->m_RefreshAreaTitleDrawings(pData, pMapping, nullptr, false);
}

void CZORInterface::m_PrepareExtensionPass(CZORDrawTextMeasurer* pMeasurer)
{
    CFloor* pFloor = m_pData->m_GetCurrentFloor();
    if (CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
        pFloorEdit->m_PrepareExtensionView(m_pData.get(), m_pMapping.get(), pMeasurer, this, m_GetDrawingUnits());
    m_PrepareMainHyperList(pMeasurer);
    m_PrepareToolbars(pMeasurer, true);
    // The number pad is placed before the dialogs here, while the normal pass places it after
    // them.
    if (m_pMenu)
        m_PlaceNumberPad(pMeasurer);
    m_PrepareDialogs(pMeasurer, true);
}

void CZORInterface::m_PrepareRoomCreatorPass(CZORDrawTextMeasurer* pMeasurer)
{
    m_PrepareToolbars(pMeasurer, false);
    // While the creator is busy the number pad is not placed. m_pRoomCreator is used unchecked
    // because m_PreparePasses takes this path just when it exists.
    if (m_pMenu && m_pRoomCreator->m_IsIdle())
        m_PlaceNumberPad(pMeasurer);
    m_pRoomCreator->m_PrepareToDraw(pMeasurer, m_pMapping.get(), !m_HasDialogPage());
}

// Places no number pad and does not test which floor is the main one; dialogs and notices follow
// in m_PreparePasses.
void CZORInterface::m_PrepareCompassPass(CZORDrawTextMeasurer* pMeasurer)
{
    const bool bExtension = m_IsExtensionView();
    CFloor* pFloor = m_pData->m_GetCurrentFloor();
    // The whole floor begins with the stairs reaching it.
    if (CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
        pFloorEdit->m_PrepareToDraw(this, m_pMapping.get(), bExtension);
    m_PrepareMainHyperList(pMeasurer);
    m_PrepareToolbars(pMeasurer, bExtension);
    // The compass being set is laid out on whichever floor is shown.
    if (CRoomItem* pCompass = m_pData->m_GetCompass())
        LayOutCompass(*pCompass, m_pData.get(), m_pMapping.get(), bExtension);
}
