#pragma once

// The test platform's central interface: the platform's slots, headless.
// The drawing area is the canvas's size; the tracker drawings are counted.

#include "app/ZORInterface.h"
#include "foundation/KeyboardInterpreter.h"

namespace testsupport {

class TestInterface : public CZORInterface {
public:
    using CZORInterface::CZORInterface;

    std::unique_ptr<KeyboardInterpreter> m_CreateKeyboardInterpreter() override { return nullptr; }
    void m_DrawTracker(CZORDrawing&, CZORDrawTextMeasurer*, CTracker*) override { ++nTrackerDraws; }
    void m_DrawTrackerView(CZORDrawing&, Quorin::EditorMainView*, CZORDrawTextMeasurer*, CTracker*) override
    {
        ++nTrackerViewDraws;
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
