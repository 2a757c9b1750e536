#pragma once

// The holder of the two editor views, owned by the application: the update
// asks it what is due after each event and does only that.

#include "app/EditorMainView.h"
#include "app/EditorOverlayView.h"

#include <memory>

class CZORDrawTextMeasurer;
class CZORInterface;

class EditorViews {
public:
    // The main view with its layers clear, the overlay hidden.
    EditorViews();

    Quorin::EditorMainView* m_GetMainView() const { return m_pMainView.get(); }
    Quorin::EditorOverlayView* m_GetOverlayView() const { return m_pOverlayView.get(); }

    // The main view's answer, or else the overlay's.
    bool m_IsChanged() const;
    bool m_NeedsRedraw() const;
    bool m_NeedsClickItems() const;
    // Lets the interface prepare the plan's drawings, then clears both
    // views' changed flags.
    void m_Prepare(CZORInterface* pInterface, CZORDrawTextMeasurer* pMeasurer);
    // Lets the interface rebuild its click list, then clears both views'
    // click-item flags.
    void m_RebuildClickItems(CZORInterface* pInterface, CZORDrawTextMeasurer* pMeasurer);
    void m_ResetBoth();

private:
    std::unique_ptr<Quorin::EditorMainView> m_pMainView;
    std::unique_ptr<Quorin::EditorOverlayView> m_pOverlayView;
};
