// Starting and ending the interface's single tracker.

#include "app/ZORInterface.h"

#include "app/EditorViews.h"
#include "app/ItemToAdd.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"

#include <utility>

namespace {

// One slot shared by all interfaces. Being a local static, it is made at the first call, so a
// maker can be set however early, and it stays empty until then.
CZORInterface::ItemTrackerMaker& ItemTrackerMakerSlot()
{
    static CZORInterface::ItemTrackerMaker fnMaker;
    return fnMaker;
}

} // namespace

void CZORInterface::m_SetItemTrackerMaker(ItemTrackerMaker fnMaker)
{
    ItemTrackerMakerSlot() = std::move(fnMaker);
}

void CZORInterface::m_StartItemTracker(CRoomItem* pItem, const CMPoint& pt)
{
    const ItemTrackerMaker& fnMaker = ItemTrackerMakerSlot();
    // With no maker set, or no item, the current tracker is left as it is.
    if (pItem == nullptr || !fnMaker)
        return;
    m_SetTracker(fnMaker(pItem, pt));
    m_MarkTrackerStartLayers();
}

// Marks the plan, tracker and UI layers of the main view as a whole. Item, corner and wall
// trackers share this step; without a main view it does nothing.
void CZORInterface::m_MarkTrackerStartLayers()
{
    if (Quorin::EditorMainView* pMain = m_GetMainView()) {
        pMain->m_GetPlanLayer().m_SetAll();
        pMain->m_GetTrackerLayer().m_SetAll();
        pMain->m_GetUILayer().m_SetAll();
    }
}

// Null only stands for a missing app; once there is an app, its editor views must exist, as they
// are used untested.
Quorin::EditorOverlayView* CZORInterface::m_GetOverlayView() const
{
    return m_pApp ? m_pApp->m_GetEditorViews()->m_GetOverlayView() : nullptr;
}

Quorin::EditorMainView* CZORInterface::m_GetMainView() const
{
    return m_pApp ? m_pApp->m_GetEditorViews()->m_GetMainView() : nullptr;
}

void CZORInterface::m_DeleteItemToAdd()
{
    m_pItemToAdd.reset();
}
