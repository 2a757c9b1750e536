/*
 * Owns the posted actions and runs them one per call, in the order they were queued.
 */
#include "app/ActionQueue.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"

#include <utility>

void CActionQueue::m_Append(std::unique_ptr<CAction> pAction)
{
    if (pAction)
        m_Actions.push_back(std::move(pAction));
}

void CActionQueue::m_RunNext()
{
    if (m_Actions.empty())
        return;
    std::unique_ptr<CAction> pAction = std::move(m_Actions.front());
    m_Actions.pop_front();
    pAction->m_Execute(0);
    // Tested after the run, so a follow-up the action has just posted counts as waiting.
    if (!m_Actions.empty() && m_pApp && m_pApp->m_IsDocumentReady()) {
        if (CZORInterface* pInterface = m_pApp->m_GetInterface())
            pInterface->m_SuspendUndo(false);
    }
}
