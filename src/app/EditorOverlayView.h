#pragma once

// The overlay editor view: one layer for the tracker drawn over the plan
// while a drag runs. It reports no click-item work.

#include "app/EditorView.h"
#include "app/RedrawFlags.h"

namespace Quorin {

class EditorOverlayView : public EditorView {
public:
    bool m_IsChanged() const override { return m_Layer.m_IsChanged(); }
    bool m_NeedsRedraw() const override { return m_Layer.m_NeedsRedraw(); }
    bool m_NeedsClickItems() const override { return false; }
    void m_ClearChanged() override { m_Layer.m_SetChanged(false); }
    void m_ClearRedraw() override { m_Layer.m_SetRedraw(false); }
    void m_ClearClickItems() override {}
    void m_Reset() override
    {
        m_Layer.m_SetRedraw(false);
        m_Layer.m_SetChanged(false);
    }
    void m_SetChanged(bool b) { m_Layer.m_SetChanged(b); }
    void m_SetRedraw(bool b) { m_Layer.m_SetRedraw(b); }

private:
    RedrawFlags m_Layer;
};

} // namespace Quorin
