#pragma once

// Where posted actions go: the application's action queue. The application
// implements it; actions post copies of themselves through it.

#include <memory>

class CAction;

class IActionQueueHost {
public:
    virtual ~IActionQueueHost() = default;

    // Appends the action at the back of the queue, which owns it from now on,
    // and has the queue run soon, after the event being handled.
    virtual void m_QueueAction(std::unique_ptr<CAction> pAction) = 0;
};
