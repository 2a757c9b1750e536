/*
 * Shows, swaps and closes what lies over the plan: the pad held in m_pMenu, the document's own
 * menu and the extra pages of the UI root. It also takes the room creator and the tracker through
 * their start and end. Most paths go through m_CloseMenu, which destroys the pad and then rebuilds
 * the current room's hyper list, so the selection is lost as well. The external wall thickness is
 * saved when a creator comes in and given back when it goes. Steps that still read the pad or the
 * creator have to run before it is reset.
 */
#include "app/ZORInterface.h"

#include "app/EditorOverlayView.h"
#include "app/EditorViews.h"
#include "app/ItemToAdd.h"
#include "app/NumberPadBase.h"
#include "app/RoomCreatorBase.h"
#include "app/TopToolbarBase.h"
#include "app/Tracker.h"
#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/DocumentMenu.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/MappingEdit.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"

#include <utility>

namespace {

const wchar_t* const kQuickRoomPage = L"roomcreator_quickroom";
const wchar_t* const kNumpadSuffix = L",numpad";

} // namespace

// ---- menus and number pads ----

void CZORInterface::m_SetMenu(std::unique_ptr<CNumberPadBase> pMenu)
{
    // The old pad goes first, so that its numpad is removed before the new one is shown. A null
    // pMenu leaves everything closed and just updates the toolbars and redraws.
    m_CloseMenu();
    m_pMenu = std::move(pMenu);
    m_ClosePlanMenu();
    m_UpdateToolbars();
    if (m_pMenu) {
        m_pMenu->m_OnShow(this);
        if (m_pRoomCreator)
            m_pRoomCreator->m_PlacePagesForMenu(this, m_bQuickRoom != 0);
        else if (m_pUIRoot)
            m_pUIRoot->m_ShowNumpad(GetScreenRect());
    }
    m_RedrawAll();
}

// Swaps the pad and no more: m_OnShow is not called, and toolbars, pages and redraw are left to
// the caller, as m_ShowCornerPad does them.
void CZORInterface::m_SetNumberPad(std::unique_ptr<CNumberPadBase> pPad)
{
    m_CloseMenu();
    m_pMenu = std::move(pPad);
}

void CZORInterface::m_CloseMenu()
{
    // Without a pad nothing happens, so a needless call does not rebuild the room list and drop
    // the selection.
    if (!m_pMenu)
        return;
    // Reset before the updates below, which then find no pad. A raw pointer to the pad is dead
    // from here on.
    m_pMenu.reset();
    if (CTopToolbarBase* pTop = m_GetTopToolbar())
        pTop->m_Update();
    if (m_pData && m_pData->m_HasCurrentRoom())
        m_ShowRoomHyperList(m_pData->m_GetCurrentRoom());
    if (m_pUIRoot)
        m_pUIRoot->m_RemoveNumpad(m_IsExtensionView());
}

void CZORInterface::m_CloseDocumentMenu()
{
    if (m_pData)
        m_pData->m_CloseMenu();
}

void CZORInterface::m_ClosePlanMenu()
{
    // Tested first so that a redraw is asked for only when a menu was really open;
    // m_CloseDocumentMenu never asks for one.
    if (m_pData && m_pData->m_GetMenu()) {
        m_pData->m_CloseMenu();
        m_RedrawAll();
    }
}

void CZORInterface::m_CloseAllMenus()
{
    m_CloseMenu();
    m_ClosePlanMenu();
}

bool CZORInterface::m_HasMenuText() const
{
    return m_pMenu && !m_pMenu->m_GetText().IsEmpty();
}

// Acts only while a pad is open. If no pad can be made for the corner, m_ShowCornerPad returns
// early and the open one stays.
void CZORInterface::m_CloseMenuOrShowPad(CZORObject* pCorner)
{
    if (!m_pMenu)
        return;
    if (pCorner)
        m_ShowCornerPad(pCorner);
    else
        m_CloseMenu();
}

void CZORInterface::m_ShowCornerPad(CZORObject* pCorner)
{
    if (!m_pRoomCreator)
        return;
    std::unique_ptr<CNumberPadBase> pPad = m_pRoomCreator->m_CreateCornerPad(pCorner);
    if (!pPad)
        return;
    m_SetNumberPad(std::move(pPad));
    m_UpdateToolbars();
    m_ShowExtraPages(m_pRoomCreator->m_GetCurrentPage());
    m_RedrawAll();
}

void CZORInterface::m_CloseMenuAndShowRoom(int nFlag)
{
    if (!m_pMenu)
        return;
    m_CloseMenu();
    if (m_pData && m_pData->m_HasCurrentRoom()) {
        CRoom* pRoom = m_pData->m_GetCurrentRoom();
        m_ShowRoomHyperList(pRoom);
        // With flag 1 the room goes on to view mode 2, and its list is built once more for that
        // mode.
        if (nFlag == 1)
            m_ShowRoomEPCMode(pRoom);
    }
    m_RedrawAll();
}

void CZORInterface::m_PostCloseMenu()
{
    if (m_pApp)
        m_pApp->m_PostAction(WeakHandle(this), [this] { m_CloseMenuAndShowRoom(0); });
}

// Unlike m_CloseMenuAndShowRoom this goes on when no pad was open. An nAfter other than 1 or 2
// just closes the pad and lists the room.
void CZORInterface::m_CloseMenuAfterNumPad(int nAfter)
{
    m_CloseMenu();
    if (m_pData && m_pData->m_HasCurrentRoom()) {
        CRoom* pRoom = m_pData->m_GetCurrentRoom();
        m_ShowRoomHyperList(pRoom);
        // The room's settings menu, from which the pad was opened.
        if (nAfter == 1)
            m_ShowRoomSettingsMenu(pRoom);
        // The room's list closed the wall size problem shown while the pad
        // was open: it is asked again now the pad has gone.
        if (nAfter == 2)
            m_CheckItemsInsideWalls(pRoom);
    }
    m_RedrawAll();
}

void CZORInterface::m_ResetExtraToolbar()
{
    if (!m_pUIRoot || m_pUIRoot->m_GetExtraPageSet().IsEmpty())
        return;
    m_pUIRoot->m_ShowExtraPageSet(CString());
    m_pUIRoot->m_SetExtraPagesRect(GetScreenRect());
}

// ---- the room creator's hand-off ----

void CZORInterface::m_SetRoomCreator(std::unique_ptr<CRoomCreatorBase> pRoomCreator)
{
    // A creator that replaces or removes another puts the saved thickness back and keeps the saved
    // value; only the first one saves. If the plan has 30 and a creator sets 40, its successor
    // starts from 30 again, and 30 is still what closing gives back.
    if (m_pRoomCreator && m_pData)
        m_pData->m_SetExternalWallThickness(m_nSavedExternalThickness);
    else if (m_pData && pRoomCreator)
        // What the creator's closing gives back, also for a creator not made
        // by the interface's own start.
        m_nSavedExternalThickness = m_pData->m_GetExternalWallThickness();
    m_pRoomCreator = std::move(pRoomCreator);
    if (!m_pRoomCreator)
        return;
    m_CloseMenu();
    if (m_pUIRoot) {
        m_pUIRoot->m_ShowExtraPageSet(CString(kQuickRoomPage));
        m_pUIRoot->m_SetExtraPagesRect(GetScreenRect());
    }
    // Set before m_ShowRoomCreatorPages, which reads it to decide whether a corner's pad is
    // offered.
    if (m_pRoomCreator->m_HasStartWall())
        m_bQuickRoom = 1;
    m_ClosePlanMenu();
    m_UpdateToolbars();
    m_ShowRoomCreatorPages();
    m_RedrawAll();
}

void CZORInterface::m_ShowRoomCreatorPages()
{
    if (!m_pRoomCreator)
        return;
    // The pad comes once the creator has been used (or started on a wall).
    const bool bOffersPad = m_bQuickRoom != 0 || m_bRoomCreatorUsed;
    CZORObject* pCorner = bOffersPad ? m_pRoomCreator->m_GetChosenCorner() : nullptr;
    if (pCorner) {
        // The corner's pad shows the page together with the pad's own.
        m_ShowCornerPad(pCorner);
        // Needed when the creator makes no pad for the corner, since m_ShowCornerPad then returns
        // before showing pages. Otherwise the set is already shown and only its rectangle is set
        // again.
        m_ShowExtraPages(m_pRoomCreator->m_GetCurrentPage());
    } else {
        m_ShowExtraPage(m_pRoomCreator->m_GetCurrentPage());
    }
}

void CZORInterface::m_ShowExtraPages(const CString& strPage)
{
    // The page "roomcreator_quickroom" becomes the set "roomcreator_quickroom,numpad".
    m_ShowExtraPage(strPage + CString(kNumpadSuffix));
}

void CZORInterface::m_ShowExtraPage(const CString& strPage)
{
    if (!m_pUIRoot)
        return;
    // Shown already: kept as it is.
    if (m_pUIRoot->m_GetExtraPageSet() != strPage)
        m_pUIRoot->m_ShowExtraPageSet(strPage);
    m_pUIRoot->m_SetExtraPagesRect(GetScreenRect());
}

void CZORInterface::m_ClearExtraPages()
{
    if (m_pUIRoot && !m_pUIRoot->m_GetExtraPageSet().IsEmpty())
        m_pUIRoot->m_ShowExtraPageSet(CString());
}

void CZORInterface::m_CloseRoomCreator()
{
    m_StopAnimations();
    if (!m_pRoomCreator)
        return;
    CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    const bool bHasFloors = m_pData && m_pData->m_GetFloorCount() > 0;
    // An empty plan keeps its creator until its first room is there.
    if (bHasFloors && pFloor == m_pData->m_GetMainFloor() && pFloor && pFloor->m_GetRoomCount() == 0)
        return;
    if (m_pUIRoot)
        m_pUIRoot->m_HideExtraToolbar();
    // Given back before the floor is worked on: m_KeepFloorInViewAfterCreator measures the floor's
    // extent with this thickness.
    if (m_pData)
        m_pData->m_SetExternalWallThickness(m_nSavedExternalThickness);
    if (bHasFloors && pFloor) {
        std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
        std::unique_ptr<Quorin::RoomCalculator> pCalc = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
        const bool bExtension = m_IsExtensionView();
        pFloor->m_RecalculateAllRooms(pCalc.get(), bExtension, m_pMapping.get());
        if (CRoomItem* pTitle = pFloor->m_GetTitleItem())
            pTitle->m_InvalidateDrawing();
        if (CFloor* pBefore = m_pData->m_GetAdjacentFloor(pFloor, true))
            pBefore->m_RecalculateAllRooms(pCalc.get(), bExtension, m_pMapping.get());
        // Reads the creator's mapping, so it must come before the reset at the end.
        m_KeepFloorInViewAfterCreator(pFloor);
    }
    m_CloseMenu();
    m_ClearExtraPages();
    if (m_pData)
        m_pData->m_SetExternalWallThickness(m_nSavedExternalThickness);
    m_pRoomCreator.reset();
}

// Moves the view only if less than about a tenth of it could still show the floor. In a view from
// 0 to 1000 across, a floor starting at 905 or ending at 95 counts as out, while one starting at
// 890 stays where it is.
void CZORInterface::m_KeepFloorInViewAfterCreator(CFloor* pFloor)
{
    const CZORMapping* pCreatorMapping = m_pRoomCreator->m_GetViewMapping();
    if (!pCreatorMapping || !m_pMapping)
        return;
    const CMRect rcFloor = pFloor->m_GetExtentWithTitle(m_pMapping.get(), m_pData->m_GetExternalWallThickness());
    const CRect e = m_pMapping->m_WorldToScreenRect(rcFloor);
    const CRect v = m_rcView;
    const double w = v.Width();
    const double h = v.Height();
    const bool bOut = e.left > v.right - 0.1 * w || e.right < v.left + 0.1 * w || e.top > v.bottom - 0.1 * h ||
                      e.bottom < v.top + 0.1 * h;
    if (!bOut)
        return;
    // The view the creator drew in is taken over.
    m_pMapping->m_SetOrigin(pCreatorMapping->m_GetOrigin());
    m_pMapping->m_SetBaseScale(pCreatorMapping->m_GetBaseScale());
    m_pMapping->m_SetZoom(pCreatorMapping->m_GetZoom());
    m_pMapping->m_SetOffset(pCreatorMapping->m_GetOffset());
    // The scale is updated once base scale and zoom are both in place, and the floors are
    // recalculated for the finished mapping.
    m_pMapping->m_UpdateScale();
    m_pData->m_RecalculateFloors();
}

bool CZORInterface::m_IsRoomCreatorAtStart()
{
    return m_pRoomCreator && !m_pRoomCreator->m_HasStartWall() && m_pRoomCreator->m_GetCornerCount() <= 2 &&
           m_pData && !m_pData->m_IsCurrentFloorRemovable();
}

bool CZORInterface::m_IsRoomCreatorOrNotice()
{
    return m_pRoomCreator || (m_pUIRoot && m_pUIRoot->m_HasNotification());
}

// ---- the tracker's hand-off and the last press ----

void CZORInterface::m_EndTracker()
{
    m_SetTracker(nullptr);
    m_ClearPendingClick();
    if (m_pApp)
        m_pApp->m_GetEditorViews()->m_GetOverlayView()->m_SetRedraw(true);
    m_RedrawAll();
}

void CZORInterface::m_RecordPress(int nKind)
{
    m_RecordItemPress(nKind, nullptr);
}

void CZORInterface::m_RecordItemPress(int nKind, CRoomItem* pItem)
{
    // The whole record is replaced, so nothing of the previous press remains. Without an app the
    // time is 0.
    m_LastPress = LastPress();
    m_LastPress.nTime = m_pApp ? m_pApp->m_GetTickCount() : 0;
    m_LastPress.nKind = nKind;
    m_LastPress.pItem = pItem;
}

void CZORInterface::m_CancelItemToAdd()
{
    // The item is let go before the tracker ends and the toolbars are updated, so neither step
    // finds an item still waiting.
    m_pItemToAdd.reset();
    m_EndTracker();
    m_UpdateToolbars();
}
