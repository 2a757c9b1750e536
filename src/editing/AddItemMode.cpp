/*
 * Carries a palette item from first hover to finished room item. Hover steps create a ghost
 * tracker, or move the one already there, while the pointer counts as over the plan. A press or a
 * palette release builds a real item through the factory and hands it to its editor, and the drop
 * then settles place and size, refits the item and records the change. The router's stored points
 * feed the over-plan test, so they have to be current before it is asked. The drop values saved
 * when a ghost is put on a wall are what the drop later reads back.
 */
#include "editing/AddItemMode.h"

#include "app/EditorViews.h"
#include "app/ItemToAdd.h"
#include "app/TopToolbarBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Picture.h"
#include "editing/EditorOperations.h"
#include "editing/GhostTracker.h"
#include "editing/PointerEvents.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/NormalWall.h"
#include "model/Wall.h"

#include <cstdlib>
#include <utility>

namespace {

// With docked menus the ghost shows once the pointer is this far from the
// press, in x or in y.
constexpr int kLeftPressDistance = 50;
constexpr int kHoverFeedback = 100;

// Null covers both a missing interface and a pointer-events object of another type, so callers
// need only one test.
PointerEvents* RouterOf(CZORInterface* pInterface)
{
    return pInterface ? dynamic_cast<PointerEvents*>(pInterface->m_GetPointerEvents()) : nullptr;
}

bool IsPageAt(CZORInterface* pInterface, const CPoint& pt)
{
    // Without a router the answer is false, so a missing router does not count as a page in the
    // way.
    PointerEvents* pRouter = RouterOf(pInterface);
    return pRouter != nullptr && pRouter->m_IsPageAt(pt);
}

// The placeholder a press or a hover makes: the kind made for the floor's
// first room that is not a cupboard, on its current wall.
std::unique_ptr<CRoomItem> MakeItem(CZORInterface* pInterface, const ItemToAdd& item, const CMPoint& pt)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    CRoom* pRoom = pFloor ? pFloor->m_GetFirstNonCupboardRoom() : nullptr;
    std::unique_ptr<Factory> pFactory = pData ? pData->m_CreateFactory() : nullptr;
    // Each lookup above passes null on, so this one test covers missing data, floor, room and
    // factory.
    if (pRoom == nullptr || !pFactory)
        return nullptr;
    return pFactory->m_CreateRoomItemOrExternal(item.m_nKind, item.m_nSubType, item.m_strSymbol, pRoom,
                                                pRoom->m_GetCurrentWall(), pt);
}

} // namespace

AddItemMode* AddItemModeOf(CZORInterface* pInterface)
{
    PointerEvents* pRouter = RouterOf(pInterface);
    // The address points into the router itself, so the pointer must not be kept longer than the
    // router lives.
    return pRouter ? &pRouter->m_GetAddItemMode() : nullptr;
}

int AddItemMode::ImageIndexOf(CPNGStore* pStore, const CString& strImage)
{
    // Tested before the extension is added, so an empty name can never turn into ".png" and be
    // looked up.
    if (pStore == nullptr || strImage.IsEmpty())
        return -1;
    CString strName = strImage;
    // A "." anywhere counts as an extension: "door" becomes "door.png", while "door.bmp" and
    // "door.v2" are looked up unchanged.
    if (strName.Find(L'.') < 0)
        strName += L".png";
    return pStore->m_GetImageIndex(strName);
}

// ---- starting and cancelling ----

void AddItemMode::m_Start(CZORInterface* pInterface)
{
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    if (pInterface->m_HasTracker())
        pInterface->m_EndTracker();
    // A position left from an earlier item would make m_OnDrop force that place and size onto the
    // new one. Width and depth need no reset, as they are read only when the position is 1 or
    // more.
    m_nDropWallPos = 0;
    m_bDroppedOnWall = false;
    m_nDropWall = -1;
    pInterface->m_ResetSelection();
    const ItemToAdd* pItem = pInterface->m_GetItemToAdd();
    PointerEvents* pRouter = RouterOf(pInterface);
    // An item that is not placed at once gets its ghost from the first hover step over the plan
    // instead.
    if (pItem == nullptr || !pItem->m_bPlaceAtOnce || pRouter == nullptr)
        return;
    // The router's point is in view pixels: the over-plan test wants it that way, but the ghost
    // needs plan units, hence the conversion below.
    const CPoint pt = pRouter->m_GetLastPoint();
    if (m_IsOverPlan(pInterface, pt))
        m_PlaceGhost(pInterface, pInterface->m_GetMapping()->m_ScreenToWorld(pt));
}

void AddItemMode::m_Cancel(CZORInterface* pInterface)
{
    // The wall choice and the item go before the tracker ends and the plan is redrawn, so a later
    // hover step finds nothing to place.
    m_nDropWall = -1;
    pInterface->m_DeleteItemToAdd();
    pInterface->m_UpdateToolbars();
    pInterface->m_EndTracker();
    pInterface->m_RedrawAll();
}

// ---- the ghost ----

bool AddItemMode::m_IsOverPlan(CZORInterface* pInterface, const CPoint& ptView) const
{
    // A page blocks the plan in both menu layouts, so this comes before the docked case.
    if (IsPageAt(pInterface, ptView))
        return false;
    if (!pInterface->m_UseDockedMenus())
        return true;
    PointerEvents* pRouter = RouterOf(pInterface);
    if (pRouter == nullptr)
        return false;
    // The distance is taken from the router's stored last point, not from ptView, so the caller
    // has to store the current point first, as m_OnHover does.
    const CPoint ptLast = pRouter->m_GetLastPoint();
    const CPoint ptPress = pRouter->m_GetPressPoint();
    // Either axis alone is enough, so the limit is a square around the press. From a press at
    // (100, 100), a last point of (130, 149) gives 30 and 49 and fails, while (130, 150) reaches
    // 50 and passes.
    return std::abs(ptLast.x - ptPress.x) >= kLeftPressDistance || std::abs(ptLast.y - ptPress.y) >= kLeftPressDistance;
}

bool AddItemMode::m_PlaceGhost(CZORInterface* pInterface, const CMPoint& pt)
{
    const ItemToAdd* pItem = pInterface->m_GetItemToAdd();
    if (pItem == nullptr)
        return false;
    // A fresh ghost is on no wall yet.
    m_bDroppedOnWall = false;
    pInterface->m_SetTracker(std::make_unique<CGhostTracker>(
        pItem->m_nKind, pItem->m_nSubType, pItem->m_strSymbol,
        ImageIndexOf(pInterface->m_GetPNGStore(), pItem->m_strImage)));
    pInterface->m_RedrawAll();
    pInterface->m_RedrawOverlays();
    // The interface now owns the tracker, so it is fetched back from there. Feeding it the point
    // at once gives the ghost a place without waiting for the next pointer move.
    pInterface->m_GetTracker()->m_OnHoverMove(pInterface, pt);
    return true;
}

void AddItemMode::m_OnHover(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt)
{
    PointerEvents* pRouter = RouterOf(pInterface);
    // Stored before m_IsOverPlan below, which measures from this point when the menus are docked.
    if (pRouter != nullptr)
        pRouter->m_SetLastPoint(ptView);
    pInterface->m_OnPointerFeedback(ptView, kHoverFeedback);
    if (pInterface->m_GetItemToAdd() != nullptr && m_IsOverPlan(pInterface, ptView)) {
        // Only the first step over the plan builds a ghost; later ones move the tracker that is
        // already running.
        if (CTracker* pTracker = pInterface->m_GetTracker())
            pTracker->m_OnHoverMove(pInterface, pt);
        else
            m_PlaceGhost(pInterface, pt);
        return;
    }
    // Reached when there is no item to add or the pointer is off the plan. Coming back over the
    // plan builds a new ghost.
    if (pInterface->m_HasTracker())
        pInterface->m_EndTracker();
}

std::unique_ptr<CRoomItem> AddItemMode::m_DropGhostOnWall(CZORInterface* pInterface, CWall* pWall,
                                                          const ItemToAdd& item, const CMPoint& pt)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    std::unique_ptr<Factory> pFactory = pData ? pData->m_CreateFactory() : nullptr;
    // Both early returns come before the dragging flag is set, so a failure here leaves the
    // interface's state as it was.
    if (!pFactory || pWall == nullptr)
        return nullptr;
    std::unique_ptr<CRoomItem> pItem =
        pFactory->m_CreateRoomItemOrExternal(item.m_nKind, item.m_nSubType, item.m_strSymbol, pWall->m_GetRoom(),
                                             pWall, pt);
    if (!pItem)
        return nullptr;
    // A room the factory has already given is kept; only an item without one takes the wall's
    // room.
    if (!pItem->m_HasRoom())
        pItem->m_SetRoom(pWall->m_GetRoom());
    Quorin::EditorOperations::SetCaption(*pItem, item);
    // The flag covers the whole placement and is cleared again before the item is returned.
    pInterface->m_SetDraggingItem(true);
    // The wall is set before the position because the position is an offset along that wall. It is
    // the projection of the point onto the wall, which the editor may still change below.
    if (pItem->m_IsWallItem()) {
        pItem->m_SetWall(pWall);
        pItem->m_SetWallPos(pWall->m_GetProjectedOffset(pt));
    }
    if (PointerEvents* pRouter = RouterOf(pInterface))
        pRouter->m_SetDownPoint(pt);
    if (Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem.get())) {
        // The editor takes a pointer it may write through, so it gets a copy and the caller's item
        // stays unchanged.
        ItemToAdd copy = item;
        pEditor->m_PlaceAtPoint(*pItem, pData, pt, &copy, (pInterface->m_GetModifiers() & 1) != 0);
    }
    // Read only after the editor has run, so these are the settled values. m_OnDrop uses them when
    // the position is at least 1 and otherwise keeps the item's own.
    m_bDroppedOnWall = true;
    m_nDropWallPos = pItem->m_GetWallPos();
    m_nDropWidth = pItem->m_GetWidth();
    m_nDropDepth = pItem->m_GetDepth();
    pInterface->m_SetDraggingItem(false);
    return pItem;
}

// ---- press, drag and release ----

bool AddItemMode::m_OnPress(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt, bool /*bDocked*/)
{
    const ItemToAdd* pToAdd = pInterface->m_GetItemToAdd();
    if (pToAdd == nullptr)
        return false;
    std::unique_ptr<CRoomItem> pItem = MakeItem(pInterface, *pToAdd, pt);
    // Looked up before the item is moved into m_AddNewItem, since pItem is empty from then on.
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem.get());
    // On this path the new item still belongs to pItem and is destroyed on return.
    if (pEditor == nullptr) {
        pInterface->m_RedrawAll();
        return false;
    }
    // The editor takes the item into a room or lets it go. Docked menus
    // never force an add on this platform.
    if (!pEditor->m_AddNewItem(std::move(pItem), *this, pInterface, pInterface->m_GetMapping(), ptView, pt, pt,
                               false))
        return false;
    // Counted only once the editor has accepted the item.
    pInterface->m_CountTip();
    return true;
}

void AddItemMode::m_OnDrag(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt)
{
    // Small movements are ignored until the router reports that the pointer has left its press
    // point, so a plain click in the palette raises no ghost.
    PointerEvents* pRouter = RouterOf(pInterface);
    if (pRouter == nullptr || !pRouter->m_HasMovedFromPress(ptView))
        return;
    if (pInterface->m_GetItemToAdd() != nullptr)
        m_OnHover(pInterface, ptView, pt);
}

void AddItemMode::m_OnRelease(CZORInterface* pInterface, const CPoint& ptView, const CMPoint& pt, bool bDocked)
{
    m_bDragging = false;
    pInterface->m_SetPaletteSource(nullptr, nullptr);
    PointerEvents* pRouter = RouterOf(pInterface);
    if (pRouter != nullptr) {
        // The release takes the role of the press: m_OnDrop then compares the drop with this point
        // and not with the earlier press in the palette.
        pRouter->m_SetPressPoint(ptView);
        pRouter->m_SetLastPoint(ptView);
    }
    // Over a page the second test is not evaluated, so no item is made there.
    if (!IsPageAt(pInterface, ptView) && m_OnPress(pInterface, ptView, pt, bDocked)) {
        // The drop comes before the tracker ends because it needs the tracker's room item and
        // start point. Start and end are the same point, so the span is empty.
        m_OnDrop(pInterface, pInterface->m_GetTrackerRoomItem(), pt, pt);
        pInterface->m_EndTracker();
        return;
    }
    // Nothing took the item: adding stops once this release is over.
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_CancelItemToAdd(); });
}

// ---- the drop ----

void AddItemMode::m_OnDrop(CZORInterface* pInterface, CRoomItem* pItem, const CMPoint& ptStart, const CMPoint& pt)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    if (pEditor == nullptr)
        return;
    const Quorin::EditorRules& rules = pEditor->m_GetRules();
    // Only a wall item brings its room along; for others m_FillWallGap gets null.
    CRoom* pRoom = pItem->m_IsWallItem() ? pItem->m_GetRoom() : nullptr;
    PointerEvents* pRouter = RouterOf(pInterface);
    const bool bFlag = (pInterface->m_GetModifiers() & 1) != 0;
    // A double click skips all of this placing, so the item stays where the press put it unless
    // the saved drop values below move it.
    if (pRouter == nullptr || !pRouter->m_IsDoubleClick()) {
        // Copied while the interface still holds the item to add, which is deleted further down.
        // Without one, a default entry is used.
        ItemToAdd copy;
        if (const ItemToAdd* pToAdd = pInterface->m_GetItemToAdd())
            copy = *pToAdd;
        pEditor->m_PlaceFromSpan(*pItem, ptStart, pt, &copy, bFlag);
        CTracker* pTracker = pInterface->m_GetTracker();
        pEditor->m_OnMoved(*pItem, pInterface, pTracker ? pTracker->m_GetStartPoint() : ptStart);
        const CPoint ptView = pInterface->m_GetMapping()->m_WorldToScreen(pt);
        // With docked menus, a drop that has not left the press point is treated as a click and
        // placed at the point, replacing the result of the empty span.
        if (pInterface->m_UseDockedMenus() && pRouter != nullptr && !pRouter->m_HasMovedFromPress(ptView))
            pEditor->m_PlaceAtPoint(*pItem, pInterface->m_GetData(), pt, &copy, bFlag);
    }
    pInterface->m_SetDraggingItem(false);
    pInterface->m_DeleteItemToAdd();
    pInterface->m_SetDragHandle(-1);
    // Below 1 means no ghost placement was saved. The item then keeps its own place, and only one
    // still without a width is fitted into the wall's gap.
    if (m_nDropWallPos < 1) {
        if (pItem->m_GetWidth() == 0)
            pEditor->m_FillWallGap(*pItem, pRoom, pInterface->m_GetMapping(), true);
    } else {
        // The saved values override what the span gave: with 1200 and a width of 900 saved, the
        // item goes on to the refit at 1200 and 900 wide.
        pItem->m_SetWallPos(m_nDropWallPos);
        pItem->m_SetWidth(m_nDropWidth);
        pItem->m_SetDepth(m_nDropDepth);
    }
    // Runs after place and size are final for both branches, so the editor's rules apply to the
    // values that will be kept.
    Quorin::EditorOperations::Refit(*pItem, rules);
    // The new item may change the room's shape (a bay) or what is worked
    // out from its walls.
    if (CRoom* pItemRoom = pItem->m_GetRoom())
        pItemRoom->m_RecalculateIfChanged(pInterface->m_GetData(), pInterface->m_GetMapping());
    // The move ends after the room is recalculated and before the change is recorded, so the
    // recorded state includes both.
    pEditor->m_EndMove(*pItem, pInterface, true, ptStart, pt);
    // The new item is the change, however far it was dragged: one step.
    pInterface->m_SetChanged(CString(L"Move item"));
    pInterface->m_ResetSelection();
    if (CTopToolbarBase* pTop = pInterface->m_GetTopToolbar())
        pTop->m_Update();
    pInterface->m_RedrawAll();
}

// ---- the corner operations of the action items ----

CNormalWall* AddItemMode::m_FindCornerWall(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt)
{
    constexpr int kCornerSearch = 1000;
    CZORData* pData = pInterface ? pInterface->m_GetData() : nullptr;
    CRoom* pRoom = pData ? pData->m_GetCurrentRoom() : nullptr;
    if (pRoom == nullptr)
        return nullptr;
    // The cast gives null for a wall of another kind, which callers treat like no wall found.
    auto* pWall = dynamic_cast<CNormalWall*>(pRoom->m_FindNearestWall(pMapping, pt, 1, nullptr, 0, kCornerSearch).first);
    // This picks the nearer end of the wall, always as the start of the wall returned. On a wall
    // 3000 long, an offset of 1400 keeps the wall and 1600 moves on to the next; the exact middle
    // keeps it.
    if (pWall != nullptr && pWall->m_GetProjectedOffset(pt) > pWall->m_GetLength() / 2)
        pWall = pWall->m_GetNextWall();
    return pWall;
}

CNormalWall* AddItemMode::m_AddDiagonalAt(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt)
{
    CNormalWall* pWall = m_FindCornerWall(pMapping, pInterface, pt);
    CNormalWall* pPrev = pWall ? pWall->m_GetPrevWall() : nullptr;
    if (pPrev == nullptr || pPrev->m_GetRoom() == nullptr)
        return nullptr;
    // The room is given the wall that ends at the corner, not the one that starts there. A wall
    // was found, so pInterface cannot be null here.
    return pPrev->m_GetRoom()->m_AddAngledCorner(pInterface, pInterface->m_GetData(), pMapping, pPrev);
}

CNormalWall* AddItemMode::m_AddCurveAt(CZORMapping* pMapping, CZORInterface* pInterface, const CMPoint& pt,
                                       bool bExtensionView)
{
    // The corner is chosen exactly as for a diagonal; only the room's operation and the view flag
    // handed to it differ.
    CNormalWall* pWall = m_FindCornerWall(pMapping, pInterface, pt);
    CNormalWall* pPrev = pWall ? pWall->m_GetPrevWall() : nullptr;
    if (pPrev == nullptr || pPrev->m_GetRoom() == nullptr)
        return nullptr;
    return pPrev->m_GetRoom()->m_AddCurvedCorner(pInterface, pInterface->m_GetData(), pMapping, pPrev,
                                                 bExtensionView);
}
