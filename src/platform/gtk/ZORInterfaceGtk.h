#pragma once

// The central interface as the GTK window has it: the plan view's drawing
// and toolbar areas, the window's keyboard interpreter, and the plan picture
// kept while a tracker draws over an unchanged plan. The window's y axis
// already runs downwards, so no rectangle is turned over.

#include "app/ZORInterface.h"
#include "foundation/KeyboardInterpreter.h"

#include <memory>


class CZORInterfaceGtk : public CZORInterface {
public:
    using CZORInterface::CZORInterface;

    // The screen rectangle below the top band (UI metric 8).
    CRect m_GetDrawingArea() override;
    // The toolbar band: from y = metric 8 to metric 8 + metric 6 + 2, across
    // the drawing area.
    CRect m_GetToolbarArea() override;
    // One interpreter per key event, deleted after it.
    std::unique_ptr<KeyboardInterpreter> m_CreateKeyboardInterpreter() override;
    // The tracker's own marks over the plan.
    void m_DrawTracker(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, CTracker* pTracker) override;
    // Every draw starts on a cleared area: the plan, edit and UI layers are
    // drawn in full under the tracker.
    void m_DrawTrackerView(CZORDrawing& drawing, Quorin::EditorMainView* pView, CZORDrawTextMeasurer* pMeasurer,
                           CTracker* pTracker) override;

    // ---- the plan picture ----
    // Captures through the screen-save callback (the plan drawn without the
    // tracker); a capture inside a capture does nothing.
    template<class F>
    void m_SaveScreen(F&& fnCapture)
    {
        if (m_bSavingScreen)
            return;
        m_bSavingScreen = true;
        fnCapture();
        m_bSavingScreen = false;
        m_bScreenSaved = true;
    }
    bool m_IsScreenSaved() const { return m_bScreenSaved; }
    void m_ClearScreenSaved() { m_bScreenSaved = false; }
    bool m_IsSavingScreen() const { return m_bSavingScreen; }

private:
    bool m_bSavingScreen = false;
    bool m_bScreenSaved = false;
};
