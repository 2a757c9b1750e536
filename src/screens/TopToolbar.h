#pragma once

// The top toolbar of the plan view. So far it only keeps its interface and
// counts its refreshes; its pages come with the toolbars.

#include "app/TopToolbarBase.h"

class CZORInterface;

class CTopToolbar : public CTopToolbarBase {
public:
    // The interface is not owned.
    explicit CTopToolbar(CZORInterface* pInterface)
        : m_pInterface(pInterface)
    {
    }

    void m_Update() override { ++m_nUpdates; }
    int m_GetUpdateCount() const { return m_nUpdates; }
    CZORInterface* m_GetInterface() const { return m_pInterface; }

private:
    CZORInterface* m_pInterface;
    int m_nUpdates = 0;
};
