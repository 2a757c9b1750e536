#include "foundation/Action.h"

#include <utility>

CAction::CAction(Callback fnCallback)
    : m_fnCallback(std::move(fnCallback))
{
}

bool CAction::m_Execute(int /*nFrom*/)
{
    m_fnCallback();
    return true;
}

void CActionQueue::m_Append(std::unique_ptr<CAction> pAction)
{
    if (pAction)
        m_Actions.push_back(std::move(pAction));
}

void CActionQueue::m_RunNext()
{
    if (m_Actions.empty())
        return;
    // Out of the queue before it runs: the callback may post more.
    std::unique_ptr<CAction> pAction = std::move(m_Actions.front());
    m_Actions.pop_front();
    pAction->m_Execute(0);
}
