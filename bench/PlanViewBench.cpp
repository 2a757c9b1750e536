// The whole plan view's paint through the central interface: a floor of
// 10 x 10 adjoining rooms in the document of the test platform's interface,
// a current room selected, painted into a 1025 x 685 image. Measured: the
// preparation before a paint, a full paint with every layer dirty and, in
// the same run, the repaint while a stand-in tracker outlining one room runs
// and only the overlay view is dirty. The ratio of the two paints is
// printed after the run.

#include "BenchCanvas.h"
#include "GridPlanView.h"
#include "MedianReporter.h"

#include "support/TestApp.h"
#include "support/TestDocument.h"

#include "app/EditorViews.h"
#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "platform/cairo/DrawCairo.h"
#include "platform/cairo/ScreenSaveCairo.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using benchcanvas::Canvas;
using benchcanvas::kHeight;
using benchcanvas::kWidth;

// Outlines its room in red over the plan, as a wall tracker marks the room
// it drags.
class OutlineTracker : public CTracker {
public:
    explicit OutlineTracker(CRoom* p) : pRoom(p) {}
    void m_Draw(CZORDrawing& drawing, CZORMapping*, bool, CZORInterface*) override
    {
        drawing.m_SetPen(0x0000FF, 2, kPenSolid);
        pRoom->m_DrawWallLines(drawing);
    }
    void m_DrawExtras(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_OnAfterDraw() override {}
    CRoom* pRoom;
};

struct View {
    std::filesystem::path base;
    std::unique_ptr<testsupport::TestApp> pApp;
    CZORInterface* pIfc = nullptr;
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer;
    CCairoScreenPicture picture;
    Canvas canvas;

    View()
    {
        base = benchplan::MakeDataFolder();
        pApp = std::make_unique<testsupport::TestApp>();
        pApp->bPangoMeasurer = true;
        pApp->m_CreateInstance();
        pIfc = pApp->m_GetInterface();
        pMeasurer = pApp->m_CreateTextMeasurer();
        benchplan::SetUpGridView(pIfc);
    }
    ~View()
    {
        pApp.reset();
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

    void Paint()
    {
        CZORDrawCairo drawing(canvas.cr, pIfc->m_GetMapping(), pApp->m_GetPNGStore(), Quorin::Units::Metres, &picture);
        pIfc->m_DrawPlanView(drawing, pMeasurer.get());
    }
    void DirtyAll()
    {
        pIfc->m_RedrawAll();
        pApp->m_GetEditorViews()->m_GetOverlayView()->m_SetRedraw(true);
    }
};

View& TheView()
{
    static View view;
    return view;
}

void BM_PrepareToDraw(benchmark::State& state)
{
    View& view = TheView();
    view.pIfc->m_SetTracker(nullptr);
    for (auto _ : state) {
        view.DirtyAll();
        view.pIfc->m_PrepareToDraw(view.pMeasurer.get());
    }
}
BENCHMARK(BM_PrepareToDraw)->Unit(benchmark::kMillisecond);

void BM_FullPaint(benchmark::State& state)
{
    View& view = TheView();
    view.pIfc->m_SetTracker(nullptr);
    view.DirtyAll();
    view.pIfc->m_PrepareToDraw(view.pMeasurer.get());
    for (auto _ : state) {
        view.DirtyAll();
        view.Paint();
    }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

void BM_TrackerRepaint(benchmark::State& state)
{
    View& view = TheView();
    CFloor* pFloor = view.pIfc->m_GetDataEdit()->m_GetCurrentFloor();
    view.pIfc->m_SetTracker(std::make_unique<OutlineTracker>(pFloor->m_GetCurrentRoom()));
    // The first paint under the tracker draws the plan and saves it.
    view.DirtyAll();
    view.Paint();
    for (auto _ : state) {
        view.pApp->m_GetEditorViews()->m_GetOverlayView()->m_SetRedraw(true);
        view.Paint();
    }
    view.pIfc->m_SetTracker(nullptr);
}
BENCHMARK(BM_TrackerRepaint)->Unit(benchmark::kMillisecond);

// The paints' times and their ratio after the run.
class RatioReporter : public benchreport::MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto [dFull, dFullCpu] = m_Times["BM_FullPaint/"];
        const auto [dTracker, dTrackerCpu] = m_Times["BM_TrackerRepaint/"];
        if (dFull > 0 && dFullCpu > 0)
            std::printf("\nTracker repaint against the full paint: real %.3f / %.3f ms = %.3f, cpu %.3f / %.3f ms = "
                        "%.3f\n",
                        dTracker, dFull, dTracker / dFull, dTrackerCpu, dFullCpu, dTrackerCpu / dFullCpu);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return benchreport::RunWithReporter<RatioReporter>(argc, argv);
}
