#include "editing/PointerEvents.h"

#include "app/NumberPadBase.h"
#include "app/PlanMenuBase.h"
#include "app/RoomCreatorBase.h"
#include "app/RoomTracker.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/DrawingTypes.h"
#include "editing/CornerTracker.h"
#include "editing/ItemTracker.h"
#include "editing/WallTracker.h"
#include "editing/PlanClickItems.h"
#include "editing/PressMovement.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "editing/WallClickItems.h"
#include "editing/WallCurveEdit.h"
#include "editing/WallEditor.h"
#include "model/NormalWall.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "ui/UIEltObject.h"
#include "ui/DialogTextButtonClickItem.h"
#include "ui/UIEltClickItem.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "model/Room.h"

#include <cstdlib>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// At least this much of the floor stays inside the view while panning.
constexpr int kPanKeepVertical = 100;
constexpr int kPanKeepHorizontal = 20;
// Pointer feedback radii of a drag and of a hover (nothing on this platform).
constexpr int kDragFeedback = 400;
constexpr int kHoverFeedback = 100;
// The timer of a held press; nothing makes it so far, cancelling it is safe.
constexpr int32_t kPressTimer = 2;
// The application's cursors: the arrow and the hand of panning.
constexpr int kArrowCursor = 0;
constexpr int kPanCursor = 12;

} // namespace

// ---- what the platform calls ----

void PointerEvents::m_EndUnreleasedPress()
{
    // A press while the last one is still held: its release never came to
    // the view (the pointer's grab went elsewhere). The held gesture ends
    // where the pointer last was, as that release would have ended it, so
    // nothing it began (an item being placed, a wall being dragged) is left
    // half made in the plan.
    if (m_bPressed)
        m_OnMouseUp(m_pInterface->m_GetApp(), m_ptLast);
}

void PointerEvents::m_OnMouseDown(const CPoint& pt)
{
    m_EndUnreleasedPress();
    m_OnPress(pt);
    m_pInterface->m_GetApp()->m_UpdateViews();
}

void PointerEvents::m_OnMouseUp(CZORBaseApp_Edit* pApp, const CPoint& pt)
{
    m_OnRelease(pt);
    if (pApp && pApp->m_IsDocumentReady()) {
        pApp->m_SaveUndoIfChanged(m_pInterface);
        pApp->m_UpdateViews();
    }
}

void PointerEvents::m_OnMouseMove(const CPoint& pt, bool bPressed)
{
    m_OnPointerMove(pt, bPressed);
    m_pInterface->m_GetApp()->m_UpdateViews();
}

void PointerEvents::m_OnDoublePress(const CPoint& pt)
{
    m_EndUnreleasedPress();
    m_bDoubleClick = 1;
    m_OnMouseDown(pt);
    m_EndGesture(pt);
}

void PointerEvents::m_OnZoomStep(int nStep, const CPoint& pt)
{
    CZORData* pData = m_pInterface->m_GetData();
    if (pData && pData->m_IsDocumentOpen() && !m_bPressed && !m_pInterface->m_GetItemToAdd()) {
        const double dZoom = m_pInterface->m_GetMapping()->m_GetZoom();
        m_ZoomAt(pt, static_cast<int16_t>(nStep) > 0 ? dZoom * 1.2 : dZoom * 0.8);
    }
    m_pInterface->m_GetApp()->m_ProcessActionQueue();
    m_pInterface->m_GetApp()->m_UpdateViews();
}

// ---- press ----

void PointerEvents::m_OnPress(const CPoint& pt)
{
    const CMPoint p = m_pInterface->m_GetMapping()->m_ScreenToWorld(pt);
    m_ptDown = m_ptLast = pt;
    m_bPressed = true;
    m_ptWorldDown = p;
    // A palette picture's click item records itself on this press.
    m_pInterface->m_SetPaletteSource(nullptr, nullptr);
    ClickItem* pHit = m_HitTest(pt);
    // A press on nothing lets an open palette beside it go.
    if (!pHit)
        m_pInterface->m_RefreshAddItemHelp(pt);
    // While an item is to be added, a press on the plan (not on a page)
    // makes it.
    if (m_pInterface->m_GetItemToAdd() && !m_IsPageHit(pHit, pt)) {
        m_AddItemMode.m_OnPress(m_pInterface, pt, p, m_pInterface->m_UseDockedMenus());
        m_pInterface->m_GetApp()->m_ProcessActionQueue();
        return;
    }
    // While the compass is being placed a press on the plan turns it.
    if (m_pInterface->m_IsSettingCompass() && !m_IsPageHit(pHit, pt)) {
        m_pInterface->m_TurnCompassTowards(p);
        m_pInterface->m_GetApp()->m_ProcessActionQueue();
        return;
    }
    // The page under the pointer sees the press first and may swallow it (a
    // panel over the plan); an item under the add-item help wins over the
    // help, and while a curve is shaped the pages give way to its edit.
    if (m_pCurveEdit == nullptr) {
        CUIMain* pPage = m_PageAt(pt);
        if (pPage != nullptr && (pHit == nullptr || pPage->m_CapturesPointer()) &&
            pPage->m_OnPressAt(m_pInterface, pt)) {
            m_pInterface->m_GetApp()->m_ProcessActionQueue();
            return;
        }
    }
    // A press on an item of the plan lets an open pop-up go too, as a press
    // on nothing does; the pages' own items keep it.
    if (pHit && pHit->m_ClosesPopup())
        pHit = m_ReleasePopupFor(*pHit, pt);
    if (pHit) {
        // A press elsewhere closes an open number pad; its own keys do not.
        if (m_pInterface->m_GetMenu() && !m_pInterface->m_HasDialogPage())
            pHit->m_DismissMenu(m_pInterface);
        // And an open item menu, once the item had its press, unless the
        // press is on the menu, its rows or its subject. Asked before the
        // press, which may rebuild the list with the item in it.
        const bool bClosesMenu = m_ClosesItemMenu(*pHit);
        pHit->m_OnMouseDown(m_pInterface, *m_pInterface->m_GetMapping(), pt);
        if (bClosesMenu) {
            m_pInterface->m_ClosePlanMenu();
            m_pInterface->m_UpdateToolbars();
        }
    } else if (m_pCurveEdit != nullptr) {
        m_pCurveEdit->m_SetHandle(Quorin::WallCurveEdit::kNone);
    } else if (m_pInterface->m_GetDataEdit() && m_pInterface->m_GetDataEdit()->m_GetMenu()) {
        m_pInterface->m_ClosePlanMenu();
        m_pInterface->m_UpdateToolbars();
    } else if (m_CanPan()) {
        m_bPanning = 1;
        m_ptPanOffset = m_pInterface->m_GetMapping()->m_GetOffset();
        m_ptPanStart = pt;
        m_pInterface->m_SetViewFitted(true);
    }
    m_pInterface->m_GetApp()->m_ProcessActionQueue();
}

bool PointerEvents::m_CanPan() const
{
    CZORData* pData = m_pInterface->m_GetData();
    return !m_pInterface->m_HasDialogPage() && pData && pData->m_IsDocumentOpen() && pData->m_GetFloorCount() > 0;
}

// ---- move ----

void PointerEvents::m_OnPointerMove(const CPoint& pt, bool bPressed)
{
    CZORBaseApp_Edit* pApp = m_pInterface->m_GetApp();
    // In the touch-style mode a move without the button means nothing.
    if (!bPressed && pApp->m_UseDockedMenus())
        return;
    m_bPressed = bPressed;
    m_bMoved = 1;
    m_Speed.m_Push(pt, pApp->m_GetTickCount());
    if (m_bPanning)
        m_OnPanMove(pt);
    else if (bPressed)
        m_OnPressedMove(pt, m_pInterface->m_GetMapping()->m_ScreenToWorld(pt));
    else if (m_pInterface->m_GetItemToAdd())
        m_AddItemMode.m_OnHover(m_pInterface, pt, m_pInterface->m_GetMapping()->m_ScreenToWorld(pt));

    else if (CRoomCreatorBase* pCreator = m_pInterface->m_GetRoomCreator(); pCreator && !m_HitTest(pt))
        pCreator->m_OnPointerHover(m_pInterface->m_GetMapping()->m_ScreenToWorld(pt));
    else if (m_WantsHover(pt)) {
        m_ptLast = pt;
        m_pInterface->m_OnPointerFeedback(pt, kHoverFeedback);
        const bool bHit = m_HoverAt(pt);
        // The hand announces that a press here would pan the view.
        CZORData* pData = m_pInterface->m_GetData();
        const bool bArrow = bHit || m_PageAt(pt) != nullptr || m_pInterface->m_HasDialogPage() || !pData ||
                            !pData->m_IsDocumentOpen();
        pApp->m_SetCursor(bArrow ? kArrowCursor : kPanCursor);
    }
    pApp->m_ProcessActionQueue();
}

void PointerEvents::m_OnPressedMove(const CPoint& pt, const CMPoint& p)
{
    if (m_AddItemMode.m_IsDragging() && m_pInterface->m_GetItemToAdd()) {
        m_AddItemMode.m_OnDrag(m_pInterface, pt, p);
        return;
    }
    m_ptLast = pt;
    // Dragged out of a palette: the picture's item starts once, to be
    // placed at the pointer (replacing the family's default item that
    // opening the palette chose), and the toolbar keeps its page.
    CUIEltObject* pButton = m_pInterface->m_GetPaletteButton();
    CUIMain* pPage = m_pInterface->m_GetPalettePage();
    if (pButton && pPage && pPage->m_IsDraggable() && m_HasMovedFromPress(pt)) {
        m_pInterface->m_SetPaletteSource(nullptr, nullptr);
        m_AddItemMode.m_SetDragging(true);
        pButton->m_StartAddingItem(m_pInterface, pPage);
        if (!m_pInterface->m_GetItemToAdd())
            m_AddItemMode.m_ClearDragging();
    }
    m_pInterface->m_OnPointerFeedback(pt, kDragFeedback);
    const bool bTracked = m_DragTracker(m_pInterface->m_GetMapping()->m_ScreenToWorld(pt));
    if (m_pInterface->m_GetRoomPress())
        m_DragRoomPress(pt, p);
    else if (m_pCurveEdit != nullptr && !m_pInterface->m_HasTracker())
        m_pCurveEdit->m_OnDrag(m_pInterface, p);
    else if (m_pInterface->m_IsSettingCompass() && !m_pInterface->m_HasTracker())
        m_pInterface->m_TurnCompassTowards(p);
    // An open room creator follows the drag of its handles.
    if (CRoomCreatorBase* pCreator = m_pInterface->m_GetRoomCreator())
        pCreator->m_OnPointerDrag(m_pInterface->m_GetMapping()->m_ScreenToWorld(pt),
                                  m_pInterface->m_GetApp()->m_GetTickCount(), m_Speed.m_GetSpeed());
    else if (!bTracked && m_pCurveEdit == nullptr && !m_AddItemMode.m_IsDragging()) {
        // A drag that nothing on the plan took goes to the page under the
        // pointer (the phrases of the description page tick as it crosses
        // them).
        if (CUIMain* pPage = m_PageAt(pt)) {
            pPage->m_OnDragAt(m_pInterface, true, pt);
            m_pInterface->m_RedrawAll();
        }
    }
}

bool PointerEvents::m_WantsHover(const CPoint& /*pt*/) const
{
    return m_Speed.m_IsSlow() || m_pInterface->m_GetItemToAdd() || m_pInterface->m_HasTracker() ||
           m_pInterface->m_GetSelectedRoomItem();
}

bool PointerEvents::m_HoverAt(const CPoint& pt)
{
    if (ClickItem* pHit = m_HitTest(pt)) {
        m_HoverItem(pHit, pt);
        return true;
    }
    m_HoverOutside();
    return false;
}

void PointerEvents::m_HoverOutside()
{
    // A hint goes with the item it was shown for, a wall's size box too.
    if (m_pInterface->m_IsHintShown()) {
        m_pInterface->m_SetHoverHintText(CString());
        m_pInterface->m_RedrawAll();
    }
    if (!m_pInterface->m_GetSelectedRoomItem())
        return;
    if (m_pInterface->m_CanSelectInPlan())
        m_pInterface->m_RedrawAll();
    m_pInterface->m_SetHoverHintText(CString());
    m_pInterface->m_ResetSelection();
}

void PointerEvents::m_RefreshHover()
{
    const CPoint pt = m_ptLast;
    m_ptLast = CPoint(pt.x - 1, pt.y - 1);
    m_OnMouseMove(pt, false);
}

void PointerEvents::m_HoverItem(ClickItem* pItem, const CPoint& pt)
{
    auto* pRoomItem = dynamic_cast<CRoomItem*>(pItem->m_GetObject());
    const ClickItemKey key = m_KeyOf(*pItem);
    // Resting on the current click item shows its hint (redrawn at every
    // move, as it follows the pointer); moving onto another item hides the
    // last one's until the pointer rests there in turn.
    if (key == m_pInterface->m_GetSelectedClickKey()) {
        if (m_pInterface->m_CanSelectInPlan()) {
            m_pInterface->m_RedrawAll();
            m_pInterface->m_SetHoverHintText(pItem->m_GetHintText(pItem->m_GetKind()));
        }
    } else if (m_pInterface->m_IsHintShown()) {
        m_pInterface->m_SetHoverHintText(CString());
        m_pInterface->m_RedrawAll();
    }
    if (!pRoomItem || pRoomItem != m_pInterface->m_GetSelectedRoomItem())
        pItem->m_OnHover(m_pInterface, pt);
    // The hover may have rebuilt the list: the item made again for the same
    // thing is selected, or nothing when there is none.
    if (ClickItem* pNow = m_FindItem(key))
        m_pInterface->m_SelectClickItem(pNow, pRoomItem, pNow->m_GetKind());
}

// ---- release ----

void PointerEvents::m_OnRelease(const CPoint& pt)
{
    m_ptLast = pt;
    const bool bWasPanning = m_bPanning && m_bPanMoved;
    m_bPanning = 0;
    m_bPanMoved = 0;
    m_bPressed = false;
    m_pInterface->m_SetKeyState(KeyboardState());
    // The page under the pointer may take the release whole, unless a curve
    // is being shaped: the pages give way to its edit.
    if (m_pCurveEdit == nullptr) {
        if (CUIMain* pPage = m_PageAt(pt); pPage != nullptr && pPage->m_OnReleaseAt(m_pInterface, pt)) {
            m_EndGesture(pt);
            m_Finish();
            return;
        }
    }
    if (bWasPanning)
        m_pInterface->m_GetApp()->m_SetCursor(kArrowCursor);
    // The second release of a double click may widen an item or split a
    // wall; then it is nothing else.
    const bool bDoubleClickDone =
        m_bDoubleClick != 0 && m_pInterface->m_OnDoubleClick(pt, m_pInterface->m_GetApp()->m_GetTickCount());
    m_EndGesture(pt);
    if (bDoubleClickDone) {
        m_Finish();
        return;
    }
    const bool bPaletteDrag = m_AddItemMode.m_IsDragging();
    m_AddItemMode.m_ClearDragging();
    if (bPaletteDrag && m_pInterface->m_GetItemToAdd())
        m_AddItemMode.m_OnRelease(m_pInterface, pt, m_pInterface->m_GetMapping()->m_ScreenToWorld(pt),
                                  m_pInterface->m_UseDockedMenus());
    else if (!bWasPanning && !m_ReleaseTracker(m_pInterface->m_GetMapping()->m_ScreenToWorld(pt))) {
        if (m_pCurveEdit != nullptr)
            m_ReleaseCurveEdit();
        else if (CRoomTracker* pPress = m_pInterface->m_GetRoomPress())
            m_ReleaseRoomPress(pPress->m_GetRoom(), m_ptDown, pt);
        else if (!m_ClickAt(pt) && m_pInterface->m_GetMenu()) {
            // A release beside an open pad that nothing took cancels it.
            m_pInterface->m_GetMenu()->m_OnCancel(m_pInterface);
            m_pInterface->m_CloseMenu();
        }
    }
    m_ptWorldDown = CMPoint();
    // A release that left the floor's walls broken reads the last step back.
    // Only a release that changed walls (the edited flag) is checked: a tap
    // on a page or a menu cannot break them.
    CZORData* pData = m_pInterface->m_GetData();
    if (pData && pData->m_IsEdited() && !m_pInterface->m_GetRoomCreator())
        m_pInterface->m_RollBackAfterError();
    m_Finish();
}

PointerEvents::~PointerEvents()
{
    if (m_pCurveEdit != nullptr)
        m_pCurveEdit->m_ForgetRouter();
}

void PointerEvents::m_StartCurveEdit(CWall* pWall)
{
    CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pNormal))
        pEditor->m_StartCurveEdit(pNormal, this);
}

CWall* PointerEvents::m_GetCurveWall() const
{
    return m_pCurveEdit != nullptr ? m_pCurveEdit->m_GetWall() : nullptr;
}

void PointerEvents::m_ReleaseCurveEdit()
{
    // A release that dragged a control has changed the curve: that change
    // is the step. A release that dragged none ends the edit.
    if (!m_pCurveEdit->m_OnRelease(m_pInterface)) {
        m_pInterface->m_SetChanged(CString(L"Edit curve"));
        return;
    }
    if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pCurveEdit->m_GetWall()))
        pEditor->m_EndCurveEdit();
    else
        m_pCurveEdit = nullptr;
    m_pInterface->m_UpdateToolbars();
}

bool PointerEvents::m_ClickAt(const CPoint& pt)
{
    m_pInterface->m_SetDraggingItem(false);
    ClickItem* pHit = m_HitTest(pt);
    if (!pHit) {
        // A release on nothing goes to an open room creator.
        if (CRoomCreatorBase* pCreator = m_pInterface->m_GetRoomCreator()) {
            pCreator->m_OnPointerRelease(m_pInterface->m_GetMapping()->m_ScreenToWorld(pt), pt, -1);
            return true;
        }
        return false;
    }
    const ClickItemKey key = m_KeyOf(*pHit);
    pHit->m_OnMouseUp(m_pInterface, pt);
    // The release may have closed a pop-up and emptied the list with the
    // item in it: the click goes to the item made again for the same thing,
    // if there is one.
    if (ClickItem* pNow = m_FindItem(key))
        pNow->m_OnClick(m_pInterface, *m_pInterface->m_GetMapping(), pt);
    return true;
}

void PointerEvents::m_EndGesture(const CPoint& pt)
{
    m_ptUp = pt;
    m_pInterface->m_RemoveTimer(kPressTimer);
    m_bMoved = 0;
}

void PointerEvents::m_Finish()
{
    m_bDoubleClick = 0;
    m_pInterface->m_RedrawAll();
    m_pInterface->m_GetApp()->m_ProcessActionQueue();
}

bool PointerEvents::m_HasMovedFromPress(const CPoint& pt) const
{
    return HasMovedFromPress(m_ptDown, pt);
}

// ---- the pending press on a room's fill ----

void PointerEvents::m_DragRoomPress(const CPoint& pt, const CMPoint& p)
{
    if (p == m_ptWorldDown)
        return;
    m_pInterface->m_DeleteRoomPress();
    m_StartPan(m_pInterface->m_GetMapping()->m_WorldToScreen(m_ptWorldDown));
    // The first step follows the pointer whatever the limits.
    m_pInterface->m_GetMapping()->m_SetOffset(
        CPoint(pt.x + m_ptPanOffset.x - m_ptPanStart.x, pt.y + m_ptPanOffset.y - m_ptPanStart.y));
    m_pInterface->m_RedrawAll();
}

void PointerEvents::m_ReleaseRoomPress(CRoom* pRoom, const CPoint& ptPress, const CPoint& ptRelease)
{
    CZORData_Edit* pData = m_pInterface->m_GetDataEdit();
    CRoomTracker* pPress = m_pInterface->m_GetRoomPress();
    if (pData && pRoom) {
        pData->m_ClearCurrentRoom();
        const bool bNear = std::abs(ptPress.x - ptRelease.x) <= 2 && std::abs(ptPress.y - ptRelease.y) <= 2;
        if (!m_pInterface->m_IsExtensionView()) {
            if (CFloor* pFloor = pRoom->m_GetFloor())
                pFloor->m_SetCurrentRoom(pRoom);
            pData->m_SetCurrentRoom(pRoom, 0, 0, false);
            m_pInterface->m_ShowRoomHyperList(pRoom);
            if (bNear && pPress && (m_bDoubleClick != 0 || pPress->m_GetCurrentRoom() == pRoom)) {
                // A second click on the current room: the menu open at the
                // press closes, or else the room's title menu opens.
                if (pPress->m_WasMenuOpen())
                    pData->m_CloseMenu();
                else
                    Quorin::RoomItemTitleRoomEditor::m_PostRoomTitleMenu(*pRoom, m_pInterface);
            } else {
                pData->m_RecalculateFloors();
            }
        }
    }
    m_pInterface->m_RedrawAll();
    m_pInterface->m_DeleteRoomPress();
}

// ---- panning and zoom ----

void PointerEvents::m_StartPan(const CPoint& pt)
{
    m_bPanning = 1;
    m_bPanMoved = 0;
    m_ptPanOffset = m_pInterface->m_GetMapping()->m_GetOffset();
    m_ptPanStart = pt;
    m_pInterface->m_SetViewFitted(true);
    if (CZORData* pData = m_pInterface->m_GetData())
        pData->m_RecalculateFloors();
    m_pInterface->m_ClosePlanMenu();
    m_pInterface->m_UpdateToolbars();
}

void PointerEvents::m_OnPanMove(const CPoint& pt)
{
    const CPoint ptOffset(pt.x + m_ptPanOffset.x - m_ptPanStart.x, pt.y + m_ptPanOffset.y - m_ptPanStart.y);
    if (!(ptOffset == m_pInterface->m_GetMapping()->m_GetOffset()))
        m_PanTo(ptOffset);
}

void PointerEvents::m_PanTo(const CPoint& ptOffset)
{
    CZORMapping* pMapping = m_pInterface->m_GetMapping();
    CZORData* pData = m_pInterface->m_GetData();
    const CPoint ptOld = pMapping->m_GetOffset();
    CPoint o = ptOffset;
    pMapping->m_SetOffset(o);
    if (CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr) {
        const int nMargin = std::max(2 * pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
        const CRect e = pMapping->m_WorldToScreenRect(pFloor->m_GetExtentWithTitle(pMapping, nMargin));
        const CRect v = m_pInterface->m_GetViewRect();
        if (v.top + kPanKeepVertical > e.bottom || v.bottom - kPanKeepVertical < e.top)
            o.y = ptOld.y;
        if (v.left + kPanKeepHorizontal > e.right || v.right - kPanKeepHorizontal < e.left)
            o.x = ptOld.x;
        if (!(o == ptOffset))
            pMapping->m_SetOffset(o);
    }
    if (pData)
        pData->m_RecalculateFloors();
    if (CRoomCreatorBase* pCreator = m_pInterface->m_GetRoomCreator())
        pCreator->m_Update(false);
    m_pInterface->m_RedrawAll();
    m_bPanMoved = 1;
}

void PointerEvents::m_ZoomAt(const CPoint& pt, double dZoom)
{
    m_pInterface->m_ZoomAt(pt, dZoom);
}

// ---- the click list ----

ClickItem* PointerEvents::m_HitTest(const CPoint& pt) const
{
    CClickList* pList = m_pInterface->m_GetClickList();
    return pList ? pList->m_HitTest(*m_pInterface->m_GetMapping(), pt) : nullptr;
}

CUIMain* PointerEvents::m_PageAt(const CPoint& pt) const
{
    CUIRoot* pRoot = UIHostInterface::m_RootOf(m_pInterface);
    return pRoot != nullptr ? pRoot->m_PageAtPoint(pt) : nullptr;
}

bool PointerEvents::m_IsPageHit(const ClickItem* pHit, const CPoint& pt) const
{
    if (dynamic_cast<const UIEltClickItem*>(pHit) != nullptr ||
        dynamic_cast<const Quorin::DialogTextButtonClickItem*>(pHit) != nullptr)
        return true;
    CUIMain* pPage = m_PageAt(pt);
    if (pPage == nullptr || pPage->m_CapturesPointer())
        return pPage != nullptr;
    // A page that lets presses through (the add-item help) loses to a plan
    // item under it, and over the plan it veils is no page at all: an item
    // dragged out of a palette goes on to the walls beneath.
    return pHit == nullptr && pPage->m_OnPressAt(m_pInterface, pt);
}

ClickItemKey PointerEvents::m_KeyOf(const ClickItem& item) const
{
    CClickList* pList = m_pInterface->m_GetClickList();
    return pList ? pList->m_KeyOf(item) : CClickList::m_FirstKeyOf(item);
}

ClickItem* PointerEvents::m_FindItem(const ClickItemKey& key) const
{
    CClickList* pList = m_pInterface->m_GetClickList();
    return pList ? pList->m_Find(key) : nullptr;
}

ClickItem* PointerEvents::m_ReleasePopupFor(const ClickItem& hit, const CPoint& pt)
{
    const ClickItemKey key = m_KeyOf(hit);
    m_pInterface->m_RefreshAddItemHelp(pt);
    if (ClickItem* pNow = m_FindItem(key))
        return pNow;
    // Letting the pop-up go emptied the list: the press goes to the item
    // made again for what was hit.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_pInterface->m_GetApp()->m_CreateTextMeasurer();
    m_pInterface->m_RebuildClickItems(pMeasurer.get());
    return m_FindItem(key);
}

bool PointerEvents::m_ClosesItemMenu(const ClickItem& hit) const
{
    const CPlanMenuBase* pMenu = m_pInterface->m_GetPlanMenu();
    return pMenu != nullptr && !pMenu->m_OwnsClickItem(&hit) && !pMenu->m_IsSubjectClickItem(&hit);
}

void RegisterPointerEvents()
{
    RegisterItemTracker();
    RegisterCornerTracker();
    RegisterWallTracker();
    // A press on a wall's band or size box starts its wall tracker, one on
    // its corner the corner tracker; while a curve is edited the press only
    // names the handle being dragged.
    SetWallPressHandler([](CZORInterface* pInterface, CWall* pWall, const CMPoint& pt, int nKind, bool bHasDragRange) {
        if (pInterface->m_GetClickListState().bCurveEdit) {
            pInterface->m_SetDragHandle(nKind);
            return;
        }
        if (nKind == 12) {
            pInterface->m_TrackCorner(pWall, pt);
            return;
        }
        CZORData* pData = pInterface->m_GetData();
        pInterface->m_TrackWall(pWall, pt, bHasDragRange, pData ? pData->m_GetInternalWallThickness() : 0);
    });
    // The double click widens an item on a wall through its editor, and
    // clears a wall editor's drag before its wall is split.
    CZORInterface::m_SetDoubleClickHooks(CZORInterface::DoubleClickHooks{
        [](CZORInterface* pInterface, CRoomItem* pItem) {
            Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
            if (pEditor == nullptr)
                return;
            pEditor->m_FillWallGap(*pItem, pItem->m_GetRoom(), pInterface->m_GetMapping(), true);
            pInterface->m_EndTracker();
            pEditor->m_ShowMenu(*pItem, pInterface);
        },
        [](CWall* pWall) {
            if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pWall ? pWall->m_GetNormalWall() : nullptr))
                pEditor->m_ClearDragRange();
        }});
    // The plan's click items come from the same layer as their routing.
    CZORInterface::m_SetClickItemBuilder(AddPlanClickItems);
    CZORInterface::m_SetMouseTargetMaker(
        [](CZORInterface* pInterface) -> std::unique_ptr<CMouseTarget> {
            return std::make_unique<PointerEvents>(pInterface);
        });
}
