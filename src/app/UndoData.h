#pragma once

// The undo snapshots of the plan. So far it counts the steps taken; the
// snapshots themselves come with undo.

class CUndoData {
public:
    void m_AddStep() { ++m_nSteps; }
    int m_GetStepCount() const { return m_nSteps; }

private:
    int m_nSteps = 0;
};
