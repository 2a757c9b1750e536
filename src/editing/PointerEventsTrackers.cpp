// The pointer router's part in the trackers: feeding the running tracker
// its drag steps and its release, the item tracker's drag steps, and
// starting the measure tracker.

#include "editing/PointerEvents.h"

#include "app/EditorViews.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/AddItemMode.h"
#include "editing/EditorOperations.h"
#include "editing/ItemTracker.h"
#include "editing/MeasureTracker.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "geometry/MPoint.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The distance a press must travel before an item moves: 4 UI units
// (6 pixels) as a plan length.
int DragThreshold(const CZORMapping& mapping)
{
    // Converted on each call, so the threshold in plan units follows the mapping as it is at that
    // drag step.
    return mapping.m_ScreenToWorldLength(Quorin::IPlanInterface::m_ScaleUI(4));
}

// The limit of the room's wall search for a dragged wall item.
constexpr int kWallSearchLimit = 1000;

// A drag closes the plan's open menu, and the toolbars follow.
void CloseOpenPlanMenu(CZORInterface& ifc)
{
    // This runs on every drag step, so the toolbars are updated only on a step that finds a menu
    // open.
    if (ifc.m_GetDataEdit() && ifc.m_GetDataEdit()->m_GetMenu()) {
        ifc.m_ClosePlanMenu();
        ifc.m_UpdateToolbars();
    }
}

} // namespace

bool PointerEvents::m_DragTracker(const CMPoint& p)
{
    CTracker* pTracker = m_pInterface->m_GetTracker();
    if (pTracker == nullptr)
        return false;
    pTracker->m_OnDrag(m_pInterface, m_pInterface->m_GetOverlayView(), m_pInterface->m_GetMainView(), p, 1);
    return true;
}

// The tracker takes its final point in m_OnEnd while it is still the interface's tracker, and only
// then is it dropped. The interface holds it, so pTracker must not be used after m_EndTracker.
bool PointerEvents::m_ReleaseTracker(const CMPoint& p)
{
    CTracker* pTracker = m_pInterface->m_GetTracker();
    if (pTracker == nullptr)
        return false;
    pTracker->m_OnEnd(m_pInterface, p);
    m_pInterface->m_EndTracker();
    return true;
}

void PointerEvents::m_DragItem(CItemTracker* pTracker, const CMPoint& p)
{
    CRoomItem* pItem = pTracker ? pTracker->m_GetItem() : nullptr;
    if (pItem == nullptr)
        return;
    // An item with a room may have to follow walls and stay on its floor; one without a room needs
    // neither.
    if (pItem->m_HasRoom())
        m_DragRoomItem(pTracker, p);
    else
        m_DragFreeItem(p);
}

void PointerEvents::m_DragFreeItem(const CMPoint& p)
{
    CRoomItem* pItem = m_pInterface->m_GetTrackerRoomItem();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    if (pEditor == nullptr)
        return;
    CloseOpenPlanMenu(*m_pInterface);
    CZORMapping* pMapping = m_pInterface->m_GetMapping();
    // A handle index of 0 or more means that one handle is dragged and the item reshaped; a
    // negative index moves the item as a whole. Without plan data the wall thickness counts as 0.
    if (const int nHandle = m_pInterface->m_GetDragHandle(); nHandle >= 0) {
        CZORData* pData = m_pInterface->m_GetData();
        pEditor->m_MoveHandle(*pItem, pMapping, nHandle, p, pData ? pData->m_GetInternalWallThickness() : 0);
    } else {
        m_MoveFreeItem(p, pMapping, pItem);
    }
    m_pInterface->m_RedrawAll();
    m_pInterface->m_RedrawOverlays();
}

// An item being added is laid out between the press point and p on every step, with no threshold.
// An existing item moves only when p is far enough from the press point, and that is tested afresh
// each time. pMapping must not be null.
void PointerEvents::m_MoveFreeItem(const CMPoint& p, CZORMapping* pMapping, CRoomItem* pItem)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    if (pEditor == nullptr)
        return;
    const bool bAdding = m_pInterface->m_IsDraggingItem();
    if (bAdding)
        pEditor->m_PlaceFromSpan(*pItem, m_ptWorldDown, p, m_pInterface->m_GetItemToAdd(),
                                 (m_pInterface->m_GetModifiers() & 1) != 0);
    pItem->m_InvalidateDrawing();
    const bool bFar = pItem->m_IsFarFrom(m_ptWorldDown, p, DragThreshold(*pMapping));
    if (!bAdding && bFar)
        pEditor->m_DragTo(*pItem, m_pInterface, p, m_ptWorldDown);
}

// Expects a tracker that has an item, which m_DragItem has checked. The steps run in order: handle
// drag, placing of a new item, floor check, threshold, then movement along a wall or freely.
void PointerEvents::m_DragRoomItem(CItemTracker* pTracker, const CMPoint& p)
{
    // Once the item is dragged, where the ghost stood is forgotten: the drop
    // takes the place and size the drag gives.
    if (AddItemMode* pMode = AddItemModeOf(m_pInterface))
        pMode->m_ClearDropPlacement();
    CRoomItem* pItem = pTracker->m_GetItem();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    if (pEditor == nullptr)
        return;
    CloseOpenPlanMenu(*m_pInterface);
    // Taken before m_PlaceFromSpan, so that the room the item had at the start of the step can be
    // compared with the one it has afterwards.
    CRoom* pRoom0 = pItem->m_GetRoom();
    CZORMapping* pMapping = m_pInterface->m_GetMapping();
    CZORData* pData = m_pInterface->m_GetData();
    const int nInternal = pData ? pData->m_GetInternalWallThickness() : 0;
    const int nExternal = pData ? pData->m_GetExternalWallThickness() : 0;
    // A handle drag ends here, without threshold or wall search, and redraws for itself because
    // the overlay marking at the end is not reached.
    if (const int nHandle = m_pInterface->m_GetDragHandle(); nHandle >= 0) {
        pEditor->m_MoveHandle(*pItem, pMapping, nHandle, p, nInternal);
        m_pInterface->m_RedrawAll();
        m_pInterface->m_RedrawOverlays();
        return;
    }
    const CMPoint s = m_ptWorldDown;
    const bool bAdding = m_pInterface->m_IsDraggingItem();
    if (bAdding)
        pEditor->m_PlaceFromSpan(*pItem, s, p, m_pInterface->m_GetItemToAdd(),
                                 (m_pInterface->m_GetModifiers() & 1) != 0);
    pItem->m_InvalidateDrawing();
    CRoom* pRoom = pItem->m_GetRoom();
    // The step stops when the item has no room or has landed on another floor, as the wall search
    // below works in the starting room.
    if (pRoom0 == nullptr || pRoom == nullptr || pRoom->m_GetFloor() != pRoom0->m_GetFloor())
        return;
    // The threshold counts only until it is first passed. The tracker then remembers the move, so
    // the item can be brought back close to the press point.
    if (!pTracker->m_HasMoved()) {
        if (!pItem->m_IsFarFrom(s, p, DragThreshold(*pMapping)))
            return;
        pTracker->m_SetMoved();
    }
    if (pItem->m_IsWallItem()) {
        CWall* pCurrent = pItem->m_GetWall();
        CWall* w = pCurrent;
        const bool bOffset = pItem->m_GetWallOffset() != 0;
        // An item with a wall offset keeps its wall; only one sitting at offset 0 may change to
        // another.
        if (!bOffset) {
            CWall* c = pRoom0->m_FindNearestWall(pMapping, p, 1, nullptr, 0, kWallSearchLimit).first;
            // Another wall only when the editor allows it, nothing is being
            // added and its line is strictly nearer.
            if (c != nullptr && c != pCurrent && pEditor->m_CanMoveToOtherWall(*pItem, p) && !bAdding &&
                (pCurrent == nullptr || c->m_GetLine().m_GetDistanceTo(p) < pCurrent->m_GetLine().m_GetDistanceTo(p)))
                w = c;
            // With the pointer 80 from c and 120 from the current wall, w is c; at 120 from both,
            // the item stays where it is, so a tie does not make it change walls.
            pItem->m_SetWall(w);
            if (w != nullptr) {
                pItem->m_SetSwingSide(pItem->m_GetDoor() != nullptr && w->m_IsBeyondThickness(p, nInternal, nExternal)
                                          ? 1
                                          : 0);
                if (pEditor->m_UsesWallPlacement())
                    w->m_FindItemPosition(pMapping, pItem, nInternal);
            }
        }
        namespace ops = Quorin::EditorOperations;
        if (bAdding) {
            // A new item keeps inside its wall's usable span as it is drawn
            // out along the wall.
            ops::FitToWall(*pItem, pEditor->m_GetRules(), ops::FitVariant::Placing);
        } else {
            pEditor->m_MoveAlongWallTo(*pItem, p, s);
            ops::Refit(*pItem, pEditor->m_GetRules());
            if (bOffset && w != nullptr) {
                // The offset's size is the pointer's distance from the wall and its sign tells the
                // side. For a wall at angle 0 and v at pi/2, the sum is -2 pi, a full turn that
                // normalises to 0, so a length of 250 is stored as -250; with v on the opposite
                // side it is 250.
                const CMVector v = w->m_GetOffsetTo(p);
                const int nLength = v.m_GetLength();
                const double a =
                    NormaliseAngle(w->m_GetDirection().m_GetAngle() - v.m_GetAngle() - 3 * std::numbers::pi / 2);
                pItem->m_SetWallOffset(std::abs(a) < 0.01 ? -nLength : nLength);
            }
        }
    } else if (!bAdding) {
        pEditor->m_DragTo(*pItem, m_pInterface, p, s);
    }
    if (Quorin::EditorOverlayView* pOverlay = m_pInterface->m_GetOverlayView()) {
        pOverlay->m_SetChanged(true);
        pOverlay->m_SetRedraw(true);
    }
}

// The interface takes ownership of the new tracker, which is built from the area, line and point
// alone; the press position is not used.
void PointerEvents::m_StartMeasureTracker(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint,
                                          const CMPoint& /*p*/)
{
    m_pInterface->m_SetTracker(std::make_unique<CMeasureTracker>(pArea, pLine, pPoint));
    m_pInterface->m_MarkTrackerStartLayers();
}
