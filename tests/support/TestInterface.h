#pragma once

// The test platform's central interface: the platform's slots, headless.
// The drawing area is the canvas's size; the tracker drawings are counted.

#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "foundation/KeyboardInterpreter.h"
// The test platform reads keys as the window does, with the tests' pure
// interpreter.
#include "foundation/TestKeyboardInterpreter.h"

#include <memory>

namespace testsupport {

class TestInterface : public CZORInterface {
public:
    using CZORInterface::CZORInterface;

    std::unique_ptr<KeyboardInterpreter> m_CreateKeyboardInterpreter() override
    {
        return std::make_unique<TestKeyboardInterpreter>();
    }
    void m_DrawTracker(CZORDrawing& drawing, CZORDrawTextMeasurer* /*pMeasurer*/, CTracker* pTracker) override
    {
        ++nTrackerDraws;
        if (pTracker)
            pTracker->m_Draw(drawing, m_GetMapping(), m_IsExtensionView(), this);
    }
    // The dirty layers drawn and the picture saved; with none dirty the
    // saved picture is painted back, as the window does.
    void m_DrawTrackerView(CZORDrawing& drawing, Quorin::EditorMainView* pView, CZORDrawTextMeasurer* pMeasurer,
                           CTracker* pTracker) override
    {
        ++nTrackerViewDraws;
        const bool bDrawn = m_DrawDirtyLayers(drawing, pMeasurer, pView, pTracker);
        if (std::unique_ptr<CZORDrawScreenSaveBase> pSave = drawing.m_CreateScreenSave()) {
            if (bDrawn)
                pSave->m_SaveScreen();
            else
                pSave->m_RestoreScreen();
        }
    }
    // The screen without the toolbar strip at the top.
    CRect m_GetDrawingArea() override { return CRect(0, kToolbarHeight, rcScreen.right, rcScreen.bottom); }
    CRect m_GetToolbarArea() override { return CRect(0, 0, rcScreen.right, kToolbarHeight); }

    static constexpr int kToolbarHeight = 40;
    CRect rcScreen{0, 0, 1025, 685};
    int nTrackerDraws = 0;
    int nTrackerViewDraws = 0;
};

} // namespace testsupport
