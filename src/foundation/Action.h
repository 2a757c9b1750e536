#pragma once

// Deferred work. A CAction wraps a callback bound to its object and
// arguments, so that it can be owned, queued and run later (the
// application's action queue runs the posted ones after the event that
// posted them has been handled).

#include "foundation/CString.h"


#include <functional>
#include <memory>

class IActionQueueHost;

class CAction {
public:
    using Callback = std::function<void()>;

    explicit CAction(Callback fnCallback);
    virtual ~CAction() = default;

    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    // Runs the callback and answers true. The number says where the run comes
    // from (0 from the queue, a button code from an alert); the callback does
    // not see it. An empty callback raises the standard bad-call error.
    bool m_Execute(int nFrom);
    const Callback& m_GetCallback() const { return m_fnCallback; }

    // ---- name, flag and posting a copy (ActionPost.cpp) ----
    // Queues a new action with a copy of this one's callback; this action
    // stays with its owner, so a menu row can be chosen again.
    void m_PostCopy(IActionQueueHost& host) const;
    const CString& m_GetName() const { return m_strName; }
    bool m_GetFlag() const { return m_bFlag; }

private:
    // Empty and false after construction; nothing sets them yet.
    CString m_strName;
    bool m_bFlag = false;
    Callback m_fnCallback;
};
