// Starting the corner and wall trackers the editing layer makes.

#include "app/ZORInterface.h"

#include "app/MouseTarget.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "model/Room.h"

#include <utility>

namespace {

// Corner and wall makers have a slot each, empty until the editing layer fills it; an empty one
// means that no such tracker can start.
CZORInterface::CornerTrackerMaker& CornerMakerSlot()
{
    static CZORInterface::CornerTrackerMaker fnMaker;
    return fnMaker;
}

CZORInterface::WallTrackerMaker& WallMakerSlot()
{
    static CZORInterface::WallTrackerMaker fnMaker;
    return fnMaker;
}

} // namespace

void CZORInterface::m_SetCornerTrackerMaker(CornerTrackerMaker fnMaker)
{
    CornerMakerSlot() = std::move(fnMaker);
}

void CZORInterface::m_SetWallTrackerMaker(WallTrackerMaker fnMaker)
{
    WallMakerSlot() = std::move(fnMaker);
}

// Starts and drags in one: the first call makes the tracker and drags it to pt at once. While a
// tracker exists, of whatever kind, pWall is not looked at and the point goes to that tracker.
void CZORInterface::m_TrackCorner(CWall* pWall, const CMPoint& pt)
{
    if (m_pTracker == nullptr) {
        const CornerTrackerMaker& fnMaker = CornerMakerSlot();
        if (pWall == nullptr || !fnMaker)
            return;
        std::unique_ptr<CTracker> pTracker = fnMaker(this, pWall, pt);
        // A maker may decline by returning null. Leaving here keeps m_OnDrag below from being
        // called without a tracker.
        if (pTracker == nullptr)
            return;
        m_SetTracker(std::move(pTracker));
    }
    m_pTracker->m_OnDrag(this, m_GetOverlayView(), m_GetMainView(), pt, 0);
}

void CZORInterface::m_StartCornerTrackerAt(CWall* pWall, const CMPoint& pt)
{
    m_TrackCorner(pWall, pt);
    m_MarkTrackerStartLayers();
}

// With bDrag false this only starts the tracker, as on a press; a later call with bDrag true moves
// it. The section, tick count, modifiers and thickness are read at the start only and ignored
// while a tracker runs.
void CZORInterface::m_TrackWall(CWall* pWall, const CMPoint& pt, bool bDrag, int nInternalThickness)
{
    if (m_pTracker == nullptr) {
        const WallTrackerMaker& fnMaker = WallMakerSlot();
        if (pWall == nullptr || !fnMaker || m_pApp == nullptr)
            return;
        std::unique_ptr<CTracker> pTracker =
            fnMaker(this, pWall, pt, m_GetWallSection(), m_pApp->m_GetTickCount(), m_nModifiers, nInternalThickness);
        if (pTracker == nullptr)
            return;
        m_SetTracker(std::move(pTracker));
        // Marked once, when the tracker is set, and not at each drag.
        m_MarkTrackerStartLayers();
        m_RecordWallPress(pWall);
    }
    if (bDrag)
        m_pTracker->m_OnDrag(this, m_GetOverlayView(), m_GetMainView(), pt, 0);
}

void CZORInterface::m_OnCornerMoved()
{
    // The selection is dropped before everything is invalidated, and the change is named last,
    // once the interface is in its new state.
    m_UpdateToolbars();
    m_SetSelection(nullptr, -1, nullptr);
    m_InvalidateAll(true);
    m_SetChanged(CString(L"Move corner"));
}

void CZORInterface::m_CheckRoomItems(CRoom* pRoom)
{
    if (pRoom == nullptr)
        return;
    for (const auto& pItem : pRoom->m_GetItems()) {
        const Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor();
        // Items without an editor cannot be judged and are passed over. The first item found
        // outside its wall opens the room's list and ends the check, so several such items open it
        // once.
        if (pEditor == nullptr || pEditor->m_IsWithinWall(*pItem))
            continue;
        m_ShowRoomHyperList(pRoom);
        if (m_pData)
            m_pData->m_CloseMenu();
        m_RedrawAll();
        return;
    }
}

CWall* CZORInterface::m_GetPointerCurveWall()
{
    return m_pPointerEvents ? m_pPointerEvents->m_GetCurveWall() : nullptr;
}

void CZORInterface::m_EditCurve(CWall* pWall)
{
    CMouseTarget* pTarget = m_GetPointerEvents();
    if (pWall == nullptr || pTarget == nullptr)
        return;
    if (m_pData)
        m_pData->m_CloseMenu();
    // The step is taken before the curve edit starts, so that undo brings back the wall as it was.
    // The null tests come earlier, so a call that cannot edit takes no step.
    m_SaveUndo();
    pTarget->m_StartCurveEdit(pWall);
    m_UpdateToolbars();
    m_RedrawAll();
}
