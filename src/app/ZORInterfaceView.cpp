// The plan view's selection, its click items made again, the building
// part it shows, its rectangle and its zoom.

#include "app/ZORInterface.h"

#include "app/EditorViews.h"
#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "drawing/HyperList.h"
#include "items/RoomItem.h"
#include "model/Wall.h"
#include "drawing/MappingEdit.h"
#include "model/Floor.h"
#include "model/InstanceData.h"

#include <algorithm>

namespace {

// A zoom step is refused when a metre would measure this little or this
// much on screen.
constexpr int kMetre = 1000;
// Both limits are themselves refused: zooming out must leave a metre at 15 pixels or more, zooming
// in at 500 or fewer.
constexpr int kMinPixelsPerMetre = 14;
constexpr int kMaxPixelsPerMetre = 501;

} // namespace

// ---- selection ----

void CZORInterface::m_SelectClickItem(ClickItem* pClickItem, CRoomItem* pItem, int nHandle)
{
    // Without a click item the rectangle is empty and the key is the default one, so passing nulls
    // and -1 clears the selection through the same path. With one, the mapping must exist.
    const CRect rect = pClickItem ? pClickItem->m_GetRect(*m_pMapping) : CRect();
    ClickItemKey key;
    if (pClickItem != nullptr) {
        CClickList* pList = m_GetClickList();
        key = pList ? pList->m_KeyOf(*pClickItem) : CClickList::m_FirstKeyOf(*pClickItem);
    }
    // Compared with the old selection before that is overwritten below. The rectangle counts too:
    // the same item at another place on screen is a change and is redrawn.
    const bool bChanged = pItem != m_selectedItem.m_Get() || !(key == m_SelectedClickKey) ||
                          nHandle != m_nSelectedHandle || rect != m_rcSelection;
    if (bChanged) {
        // The change shows either in the plan, whose tracker layer and click items are then
        // marked, or in the front dialog, which is told instead.
        if (m_CanSelectInPlan()) {
            if (m_pApp) {
                RedrawFlags& tracker = m_pApp->m_GetEditorViews()->m_GetMainView()->m_GetTrackerLayer();
                tracker.m_SetChanged(true);
                tracker.m_SetClickItems(true);
            }
            m_RedrawAll();
        } else {
            m_OnFrontDialogSelectionChanged();
        }
    }
    // Stored even when nothing counted as changed, because the wall takes no part in the
    // comparison above.
    m_selectedWall = WeakHandle<CWall>(pClickItem ? pClickItem->m_GetWall() : nullptr);
    m_SelectedClickKey = key;
    m_selectedItem = WeakHandle<CRoomItem>(pItem);
    m_nSelectedHandle = nHandle;
    m_rcSelection = rect;
}

// The selection keeps a key, not a pointer, so it can be looked up again after the list was
// refilled. Null means that the list now holds no item with that key.
ClickItem* CZORInterface::m_GetSelectedClickItem()
{
    CClickList* pList = m_GetClickList();
    return pList ? pList->m_Find(m_SelectedClickKey) : nullptr;
}

// An open dialog blocks selecting in the plan unless the front one allows it.
bool CZORInterface::m_CanSelectInPlan()
{
    return !m_HasDialogPage() || m_FrontDialogAllowsSelection();
}

// Forgets the selection without asking for a redraw; callers do that where needed. The handle's
// empty value is -1, as 0 can be a real handle index.
void CZORInterface::m_ResetSelection()
{
    m_selectedItem = {};
    m_SelectedClickKey = ClickItemKey();
    m_selectedWall = {};
    m_nSelectedHandle = -1;
    m_rcSelection = CRect();
}

void CZORInterface::m_DeselectAll()
{
    // A dialog open while the window changes size stays open, with what
    // was typed into it.
    if (!m_bResettingView)
        m_CloseDialogPages();
    if (CClickList* pList = m_GetClickList()) {
        pList->m_RemoveAll();
        m_RedrawAll();
    }
    m_ResetSelection();
    m_CloseMenuOnHyperEntry();
    for (CHyperList* pList : {m_pRoomHyperList.get(), m_pMainHyperList.get()}) {
        if (pList)
            pList->m_Clear();
    }
}

bool CZORInterface::m_IsWallClickable(const CWall* pWall)
{
    CClickList* pList = m_GetClickList();
    ClickItem* pItem = pList ? pList->m_FindFor(pWall) : nullptr;
    // The item found is asked again whether it stands for this very wall, so a looser match in the
    // list does not count.
    return pItem && pItem->m_IsForWall(pWall);
}

bool CZORInterface::m_IsItemClickable(const CRoomItem* pItem)
{
    CClickList* pList = m_GetClickList();
    ClickItem* pClick = pList ? pList->m_FindForItem(pItem) : nullptr;
    return pClick && pClick->m_IsForItem(pItem);
}

int CZORInterface::m_AskSelectedItemAtPointer(CRoomItem* pItem, int nFlags)
{
    // Only the selected item's editor is asked; a null item or any other one gives 0.
    if (pItem == nullptr || pItem != m_selectedItem.m_Get())
        return 0;
    return m_AskEditorAtPointer(pItem, nFlags);
}

void CZORInterface::m_RefreshClickItems()
{
    m_CloseDialogPages();
    if (m_pData && m_pData->m_IsDocumentOpen()) {
        if (m_IsExtensionView()) {
            CFloor* pFloor = m_pData->m_GetCurrentFloor();
            // The returned text is dropped: the call is made for what the floor does while
            // building it. m_SetViewMode and m_ZoomAt do the same in this view.
            if (CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
                pFloorEdit->m_GetTotalsText();
        } else {
            // Sets the room that is already current once more, with the whole view for both parts,
            // to have its click items made again.
            m_pData->m_SetCurrentRoom(m_pData->m_GetCurrentRoom(), CZORData::kWholeView, CZORData::kWholeView,
                                      false);
        }
    }
    m_ShowToolbars();
}

void CZORInterface::m_RefreshClickItemsAndRedraw()
{
    m_RefreshClickItems();
    m_RedrawAll();
}

// ---- view mode ----

void CZORInterface::m_SetViewMode(int nPart)
{
    // Cleared while the old part is still shown, since its items and selection mean nothing in the
    // new one.
    m_ClearClickList();
    m_ResetSelection();
    if (m_pData && m_pData->m_GetMenu())
        m_ClosePlanMenu();
    m_CloseMenu();
    if (ViewState* pView = m_GetViewState())
        pView->m_SetShownExtension(nPart);
    // Must be read after the view state has taken nPart; the recalculation and the totals below
    // depend on the new answer.
    const bool bExtension = m_IsExtensionView();
    if (m_pData)
        m_pData->m_RecalculateAllFloors(m_pMapping.get(), bExtension);
    m_UpdateToolbars();
    if (bExtension && m_pData) {
        CFloor* pFloor = m_pData->m_GetCurrentFloor();
        if (CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
            pFloorEdit->m_GetTotalsText();
    }
    m_RefreshAllPages();
    m_RedrawAll();
}

// ---- view rectangle ----

void CZORInterface::m_SetViewRect(const CRect& rect)
{
    // An all-zero rectangle asks for the default view, worked out from the toolbars; m_ResetView
    // passes one. Any other is taken as given.
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0) {
        const CRect rcDrawing = m_GetDrawingArea();
        m_rcView = CRect(0, m_GetToolbarArea().bottom + 1, rcDrawing.right, rcDrawing.bottom);
        // The plan is seen between the toolbars' pages, which may reach
        // further than the platform's toolbar strip; the bottom one lies
        // over the drawing area.
        int nTop = 0;
        int nBottom = 0;
        if (m_pUIRoot && m_pUIRoot->m_GetToolbarHeights(&nTop, &nBottom)) {
            // The tighter limit wins on each side. With a toolbar strip ending at 40 and pages
            // reaching 60 below a screen top of 0, the view starts at 61, not 41. With a drawing
            // area ending at 800 and a bottom page 50 high, it ends at 749.
            m_rcView.top = std::max(m_rcView.top, GetScreenRect().top + nTop + 1);
            m_rcView.bottom = std::min(m_rcView.bottom, rcDrawing.bottom - nBottom - 1);
        }
    } else {
        m_rcView = rect;
    }
}

void CZORInterface::m_RelayoutDialogs()
{
    if (!m_HasDialogPage())
        return;
    // Dialogs already filling the screen rectangle are left alone, so they are not laid out again
    // for nothing.
    if (m_GetFrontDialogRect() != m_rcScreen)
        m_SetDialogPagesRect(m_rcScreen);
}

void CZORInterface::m_SetAllPagesRect(const CRect& rect)
{
    if (m_pUIRoot)
        m_pUIRoot->m_SetAllPagesRect(rect);
}

// Fits the interface to the window as it now is. The screen rectangle comes first, then the view
// rectangle, then the plan's fit into it, since each step uses the one before.
void CZORInterface::m_ResetView()
{
    ClearUIMetrics();
    m_UpdateToolbars();
    const CRect rcBefore = m_rcScreen;
    m_rcScreen = GetScreenRect();
    SetScreenRect(m_rcScreen);
    // The pages follow a window that changed size; laid out anew only then,
    // as new pages take the screen's rectangle anyway.
    if (!rcBefore.IsRectNull() && rcBefore != m_rcScreen)
        m_SetAllPagesRect(m_rcScreen);
    m_SetViewRect(CRect());
    // While this is set, m_DeselectAll keeps dialogs open. It must be cleared again on every way
    // out, so a return added before the end would have to reset it.
    m_bResettingView = true;
    if (m_pData && m_pData->m_IsDocumentOpen()) {
        // The plan is fitted at each reset until there is a current room, then no more. m_ZoomAt
        // sets the flag as well, so a zoom chosen by the user survives a change of window size.
        if (m_bViewFitted == 0) {
            // A floor without rooms is fitted too: the mapping's scale is
            // otherwise a millimetre a pixel, the title filling the view.
            m_pData->m_ZoomToFit(CRect());
            if (m_pData->m_HasCurrentRoom())
                m_bViewFitted = 1;
        }
        m_pData->m_RecalculateFloors();
        m_pData->m_CloseMenu();
    }
    for (CHyperList* pList : {m_pMainHyperList.get(), m_pRoomHyperList.get()}) {
        if (pList)
            pList->m_ResetLayout();
    }
    if (m_pMenu)
        m_pMenu->m_ForgetPlacement();
    m_bResettingView = false;
    m_RedrawAll();
}

// ---- zoom ----

void CZORInterface::m_ZoomAt(const CPoint& ptView, double dZoom)
{
    if (!m_pData || !m_pData->m_IsDocumentOpen() || m_HasDialogPage())
        return;
    m_bViewFitted = 1;
    CZORMapping* pMapping = m_pMapping.get();
    // The plan point under the pointer is noted at the old scale; the end of the method brings it
    // back to the same place.
    const CMPoint ptBefore = pMapping->m_ScreenToWorld(ptView);
    const double dOldZoom = pMapping->m_GetZoom();
    pMapping->m_SetZoom(dZoom);
    // The new zoom is already set here, because the limits are checked against real screen sizes;
    // a refusal has to put the old zoom back.
    const int nMetre = pMapping->m_WorldToScreenLength(kMetre);
    if (dZoom < dOldZoom) {
        bool bRefuse = nMetre <= kMinPixelsPerMetre;
        CFloor* pFloor = m_pData->m_GetCurrentFloor();
        if (!bRefuse && pFloor) {
            CMRect rcExtent = pFloor->m_GetExtent(pMapping, m_pData->m_GetExternalWallThickness());
            // Corners being drawn by the room creator count as part of the plan, so zooming out
            // stays possible while they lie near the view's edge.
            if (m_pRoomCreator && !m_pRoomCreator->m_GetFocusRect().m_IsRectNull())
                rcExtent.m_UnionRect(m_pRoomCreator->m_GetFocusRect());
            // In a view 1000 wide and 800 high at 0, 0, zooming out is refused once the plan is
            // narrower than 500 and lower than 400 and lies wholly within 200 to 800 across and
            // 160 to 640 down. All six conditions must hold: a small plan near an edge can still
            // be zoomed out.
            const CRect e = pMapping->m_WorldToScreenRect(rcExtent);
            const CRect& v = m_rcView;
            const double w = v.Width();
            const double h = v.Height();
            // Already small and well inside the view: zooming out further
            // only loses the plan.
            bRefuse = e.Width() < 0.5 * w && e.Height() < 0.5 * h && e.left > v.left + 0.2 * w &&
                      e.right < v.right - 0.2 * w && e.top > v.top + 0.2 * h && e.bottom < v.bottom - 0.2 * h;
        }
        if (bRefuse) {
            pMapping->m_SetZoom(dOldZoom);
            return;
        }
    } else if (dZoom > dOldZoom && nMetre >= kMaxPixelsPerMetre) {
        pMapping->m_SetZoom(dOldZoom);
        return;
    }
    const CMPoint ptAfter = pMapping->m_ScreenToWorld(ptView);
    const CMPoint ptOrigin = pMapping->m_GetOrigin();
    // Moves the origin by what the point under the pointer slipped: if it was at x 3000 and now
    // reads 2500, the origin goes up by 500 and 3000 is under the pointer again.
    pMapping->m_SetOrigin(CMPoint(ptOrigin.x + (ptBefore.x - ptAfter.x), ptOrigin.y + (ptBefore.y - ptAfter.y)));
    // Done after scale and origin are final; a refused zoom returned earlier and leaves floors,
    // menu and toolbars as they were.
    m_pData->m_RecalculateFloors();
    // The room creator's offered corners and labels follow the new scale.
    if (m_pRoomCreator)
        m_pRoomCreator->m_Update(false);
    m_ClosePlanMenu();
    m_UpdateToolbars();
    if (m_IsExtensionView()) {
        CFloor* pFloor = m_pData->m_GetCurrentFloor();
        if (CFloor_Edit* pFloorEdit = pFloor ? pFloor->m_GetFloorEdit() : nullptr)
            pFloorEdit->m_GetTotalsText();
    }
    m_RedrawOverlays();
}
