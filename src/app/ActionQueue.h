#pragma once

// The application's posted actions, oldest first. Running one takes it out
// of the queue first, so that the actions it posts join the back.

#include "foundation/Action.h"

#include <deque>
#include <memory>

class CZORBaseApp_Edit;

class CActionQueue {
public:
    // The application is not owned.
    explicit CActionQueue(CZORBaseApp_Edit* pApp)
        : m_pApp(pApp)
    {
    }
    CActionQueue(const CActionQueue&) = delete;
    CActionQueue& operator=(const CActionQueue&) = delete;

    bool m_HasActions() const { return !m_Actions.empty(); }
    // A null action is not queued.
    void m_Append(std::unique_ptr<CAction> pAction);
    // Runs the oldest action. While more wait and the instance is ready,
    // undo suspension is switched off after it.
    void m_RunNext();

private:
    CZORBaseApp_Edit* m_pApp;
    std::deque<std::unique_ptr<CAction>> m_Actions;
};
