#pragma once

// The main editor view: seven redraw layers for the plan and the user
// interface drawn over it.

#include "app/EditorView.h"
#include "app/RedrawFlags.h"

#include <array>
#include <cstddef>

namespace Quorin {

class EditorMainView : public EditorView {
public:
    static constexpr int kLayers = 7;

    bool m_IsChanged() const override;
    bool m_NeedsRedraw() const override;
    bool m_NeedsClickItems() const override;
    void m_ClearChanged() override;
    void m_ClearRedraw() override;
    void m_ClearClickItems() override;
    void m_Reset() override;

    // Layer 1 to 7, in their order.
    RedrawFlags& m_GetLayer(int nLayer) { return m_Layers[static_cast<std::size_t>(nLayer - 1)]; }
    RedrawFlags& m_GetPlanLayer() { return m_GetLayer(1); }
    RedrawFlags& m_GetLayer2() { return m_GetLayer(2); }
    RedrawFlags& m_GetTrackerLayer() { return m_GetLayer(3); }
    RedrawFlags& m_GetLayer4() { return m_GetLayer(4); }
    RedrawFlags& m_GetPanelLayer() { return m_GetLayer(5); }
    RedrawFlags& m_GetUILayer() { return m_GetLayer(6); }
    RedrawFlags& m_GetLayer7() { return m_GetLayer(7); }

private:
    std::array<RedrawFlags, kLayers> m_Layers;
};

} // namespace Quorin
