/*
 * Queues a fresh action holding only the callback, not name or flag.
 */
#include "foundation/Action.h"
#include "foundation/ActionQueueHost.h"

void CAction::m_PostCopy(IActionQueueHost& host) const
{
    host.m_QueueAction(std::make_unique<CAction>(m_fnCallback));
}
