#pragma once

// An action queue for tests that need no application: posted actions wait
// until the test runs them, oldest first, those they post included.

#include "foundation/Action.h"
#include "foundation/ActionQueueHost.h"

#include <deque>
#include <memory>

class ManualActionQueue : public IActionQueueHost {
public:
    void m_QueueAction(std::unique_ptr<CAction> pAction) override
    {
        ++m_nQueued;
        m_queue.push_back(std::move(pAction));
    }
    bool m_HasActions() const { return !m_queue.empty(); }
    void m_RunAll()
    {
        while (!m_queue.empty()) {
            std::unique_ptr<CAction> pAction = std::move(m_queue.front());
            m_queue.pop_front();
            pAction->m_Execute(0);
        }
    }

    int m_nQueued = 0;

private:
    std::deque<std::unique_ptr<CAction>> m_queue;
};
