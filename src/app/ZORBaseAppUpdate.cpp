// The update that ends every event: posted actions, the pending undo step,
// then the editor views.

#include "app/ZORBaseAppEdit.h"
#include "foundation/ScopedAssign.h"

#include "app/ActionQueue.h"
#include "app/EditorViews.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/DrawingTypes.h"

#include <utility>

// Runs the work that follows an event in a fixed order: m_Update prepares, drains the action
// queue, records an undo step and refreshes the views. The queue run copies the interface's last
// action name into m_strPendingUndo, which m_SaveUndoIfChanged reads next, so the two cannot
// change places. m_PostAction ties a callback to a handle and skips it when the target has died
// before its turn. While the document is not ready, queued actions wait.
void CZORBaseApp_Edit::m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback)
{
    m_QueueAction(std::make_unique<CAction>([target = std::move(target), fnCallback = std::move(fnCallback)] {
        if (target.m_IsAlive())
            fnCallback();
    }));
}

void CZORBaseApp_Edit::m_QueueAction(std::unique_ptr<CAction> pAction)
{
    m_pActionQueue->m_Append(std::move(pAction));
    m_ScheduleActionQueue();
}

bool CZORBaseApp_Edit::m_HasPostedActions() const
{
    return m_pActionQueue->m_HasActions();
}

void CZORBaseApp_Edit::m_ProcessActionQueue()
{
    // An action may lead back here while it runs. The flag turns that inner call away, and the
    // outer loop, which asks for actions again after each one, runs whatever was added meanwhile.
    if (!m_IsDocumentReady() || m_bProcessingActions)
        return;
    {
        // Cleared also when an action throws, so the queue is not stopped
        // for good.
        const ScopedAssign processing(m_bProcessingActions, true);
        while (m_pActionQueue->m_HasActions())
            m_pActionQueue->m_RunNext();
    }
    // Read once the queue is empty. An empty name does not overwrite m_strPendingUndo, so a step
    // still waiting from an earlier update is kept.
    if (CZORInterface* pInterface = m_GetInterface(); pInterface && !pInterface->m_GetLastAction().IsEmpty())
        m_strPendingUndo = pInterface->m_GetLastAction();
}

void CZORBaseApp_Edit::m_Update()
{
    if (!m_IsDocumentReady())
        return;
    m_PrepareUpdate();
    m_ProcessActionQueue();
    m_SaveUndoIfChanged(m_GetInterface());
    m_UpdateViews();
}

void CZORBaseApp_Edit::m_PrepareUpdate()
{
    CZORInterface* pInterface = m_GetInterface();
    CZORData_Edit* pData = m_GetData();
    if (!m_bFirstUpdateDone) {
        if (pData)
            pData->m_NotifyAppOnce();
        if (pInterface)
            pInterface->m_ResetView();
        m_bFirstUpdateDone = true;
    }
    if (pData && pData->m_IsDocumentOpen() && !pData->m_IsShowSelectionSuppressed()) {
        if (pInterface)
            pInterface->m_SetDragPart(-1);
        pData->m_SelectCurrentRoomQuietly();
    }
}

void CZORBaseApp_Edit::m_SaveUndoIfChanged(CZORInterface* pInterface)
{
    if (m_strPendingUndo.IsEmpty() || pInterface == nullptr)
        return;
    CZORData* pData = pInterface->m_GetData();
    // A step refused for now leaves the change pending under its name, to
    // be recorded by a later update rather than lost or left unnamed.
    if (pInterface->m_GetLastAction().IsEmpty() || (pData && pData->m_IsHeld()) || pInterface->m_RefusesUndoStep())
        return;
    // The step is saved before the names are cleared. With m_strPendingUndo empty, later calls
    // return at the first test until a queue run sets a name again.
    pInterface->m_SaveUndo();
    m_strPendingUndo.Empty();
    pInterface->m_SetActionName(CString());
}

void CZORBaseApp_Edit::m_UpdateViews()
{
    // Owned by this method and lent to the views as a raw pointer, valid only until the method
    // returns.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_CreateTextMeasurer();
    CZORInterface* pInterface = m_GetInterface();
    EditorViews& views = *m_pEditor;
    // Each question is asked after the step before it, so a need for click items or a redraw that
    // arises in m_Prepare is still met in this update.
    if (views.m_IsChanged())
        views.m_Prepare(pInterface, pMeasurer.get());
    if (views.m_NeedsClickItems())
        views.m_RebuildClickItems(pInterface, pMeasurer.get());
    if (views.m_NeedsRedraw()) {
        Quorin::EditorView* pOverlay = views.m_GetOverlayView();
        Quorin::EditorView* pMain = views.m_GetMainView();
        if (pOverlay->m_NeedsRedraw()) {
            pOverlay->m_AddUpdateRect(CRect());
            m_InvalidateOverlayRect(CRect());
        }
        if (pMain->m_NeedsRedraw()) {
            pMain->m_AddUpdateRect(CRect());
            m_InvalidateMainRect(CRect());
        }
    }
    if (pInterface)
        pInterface->m_TakeRedrawRequest();
}
