#pragma once

// The top toolbar as the interface owns it; the screens' toolbar derives
// from it. The interface makes it on first use through the object factory.

class CTopToolbarBase {
public:
    CTopToolbarBase() = default;
    virtual ~CTopToolbarBase() = default;

    CTopToolbarBase(const CTopToolbarBase&) = delete;
    CTopToolbarBase& operator=(const CTopToolbarBase&) = delete;

    // Brings the toolbar's pages into line with the plan.
    virtual void m_Update() = 0;
};
