// What a surveyor waits for, on the headless test platform's application
// with the plan of three floors of 10 x 10 rooms (every room with a door, a
// window and a radiator), each road timed whole, beside the run's yardstick
// (zlib's compress2 and base64 of the same plan's archive) measured in the
// same program:
//
// - OpenToFirstFrame: the plan kept as a file in the offline folder of a
//   data folder of its own, opened as the offline list's tap opens it (the
//   posted open of the listed name), the loop's update (which lays out the
//   views and rebuilds the click list), then the first paint of the plan
//   view into an image surface as the window paints a frame: the
//   background, then the plan view. Leaving the plan view before each open
//   is not timed.
// - UndoKeyToFrame: Ctrl+Z as the window delivers it (the key through the
//   keyboard interpreter: the undo, its autosave copy and the update), the
//   loop's turn, then the paint. The step undone (a wall thickness changed
//   and its step taken, the view painted) is not timed.
// - GrowthSave, GrowthLoad, GrowthUndoRestore: the plan archive written into
//   memory, read back, and an undo restore (without its autosave copy) of
//   one floor of 100, 400 and 900 rooms.
//
// The window rebuilds the click list again at the first press after a
// paint, not for the frame: that rebuild is timed apart (counter
// next_press_ms).
//
// Times are taken per iteration with the steady clock around the road
// alone (manual time); the figures are the medians of the repetitions.

#include "InterfacePlan.h"
#include "PlanArchive.h"
#include "Yardstick.h"

#include "support/TestApp.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "foundation/EmbeddedPages.h"
#include "platform/generated/GeneratedDataIpad.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point tStart)
{
    return std::chrono::duration<double>(Clock::now() - tStart).count();
}

// The program's application: its pictures unpacked into the data folder
// and its pages, as a start leaves them, so that a paint draws (and looks
// up) what the window's does.
std::unique_ptr<testsupport::TestApp> ProgramApp()
{
    auto pApp = std::make_unique<testsupport::TestApp>(std::make_unique<CGeneratedData_ipad>());
    if (!pApp->m_UnpackImages(pApp->m_GetImagesFolder()))
        std::abort();
    InsertEmbeddedPages(*pApp->m_GetPages(), kEmbeddedPages, kEmbeddedPagesCount);
    return pApp;
}

// The three-floor plan in the application, painted once as the window
// paints it (the platform's Pango measurer), with its first undo step.
struct PaintedPlan : benchplan::InterfacePlan {
    std::unique_ptr<testsupport::TestUser> pUser;

    explicit PaintedPlan(const char* pszPrefix)
        : InterfacePlan(pszPrefix, threefloor::kFloors, threefloor::kSide, ProgramApp)
    {
        pApp->bPangoMeasurer = true;
        pUser = std::make_unique<testsupport::TestUser>(*pApp, *pInterface);
        pInterface->m_SetChanged(CString(L"Initial load"));
        pApp->clock.advance(0);
        pApp->m_Update();
        pUser->layoutPaintRebuild();
    }
    ~PaintedPlan() { pUser.reset(); }
    PaintedPlan(const PaintedPlan&) = delete;
    PaintedPlan& operator=(const PaintedPlan&) = delete;
};

// A frame as the window paints it once the program has painted its first:
// the background, then the plan view as the loop's update laid it out.
void PaintFrame(PaintedPlan& plan)
{
    CZORInterface& ifc = *plan.pInterface;
    plan.pUser->canvas().paint(
        *plan.pApp,
        [&ifc](CZORDrawing& drawing) {
            const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
            drawing.m_FillRectColour(GetScreenRect(), 0xFFFFFF, 255);
            ifc.m_DrawPlanView(drawing, pMeasurer.get());
        },
        ifc.m_GetMapping(), ifc.m_GetDrawingUnits());
}

// The click list rebuilt as the first press after the frame rebuilds it;
// its time in seconds.
double RebuildForNextPress(PaintedPlan& plan)
{
    const Clock::time_point tStart = Clock::now();
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = plan.pApp->m_CreateTextMeasurer();
    plan.pInterface->m_RebuildClickItems(pMeasurer.get());
    return Seconds(tStart);
}

void OpenToFirstFrame(benchmark::State& state)
{
    PaintedPlan plan("quorin-roads-open");
    const CString strFolder = FileSystem::m_GetOfflineFolder();
    if (!FileSystem::m_FolderExists(strFolder, true) || !plan.pData->m_LocalSave(strFolder, false, false).IsEmpty()) {
        state.SkipWithError("the plan was not saved offline");
        return;
    }
    const std::vector<CString> names = FileSystem::m_ListFiles(strFolder, CString(L"*.zorxml"));
    if (names.size() != 1) {
        state.SkipWithError("no single plan in the offline folder");
        return;
    }
    const CString strName = names[0];
    testsupport::TestApp& app = *plan.pApp;
    // Of the whole, the paint; after it, the next press's click list.
    double dPaint = 0;
    double dSum = 0;
    double dNextPress = 0;
    // Leaving the plan view makes a new document: it is looked up each time.
    const auto data = [&app] { return app.m_GetInterface()->m_GetDataEdit(); };
    for (auto _ : state) {
        // The plan view left for the start screen's offline list.
        app.m_OnCancelEdit(false);
        app.clock.advance(0);
        if (data()->m_IsDocumentOpen()) {
            state.SkipWithError("the plan stayed open");
            break;
        }
        const Clock::time_point tStart = Clock::now();
        app.m_PostAction(WeakHandle(&app), [&app, strName] {
            if (CZORData_Edit* pData = app.m_GetInterface()->m_GetDataEdit())
                pData->m_OpenOfflinePlan(strName);
        });
        app.clock.advance(0);
        const Clock::time_point tPaint = Clock::now();
        PaintFrame(plan);
        const double dWhole = Seconds(tStart);
        state.SetIterationTime(dWhole);
        dPaint += Seconds(tPaint);
        dSum += dWhole;
        dNextPress += RebuildForNextPress(plan);
        if (!data()->m_IsDocumentOpen() || data()->m_GetFloorCount() != threefloor::kFloors) {
            state.SkipWithError("the plan did not open");
            break;
        }
    }
    if (dSum > 0) {
        state.counters["paint_share"] = dPaint / dSum;
        state.counters["next_press_ms"] = 1000.0 * dNextPress / static_cast<double>(state.iterations());
    }
    std::error_code error;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(
        Text::m_ToUtf8(FileSystem::m_JoinPath(strFolder, strName).imp), error));
}
BENCHMARK(OpenToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void UndoKeyToFrame(benchmark::State& state)
{
    PaintedPlan plan("quorin-roads-undo");
    testsupport::TestApp& app = *plan.pApp;
    CZORInterface& ifc = *plan.pInterface;
    int nThickness = 200;
    // Of the whole, the paint; after it, the next press's click list.
    double dPaint = 0;
    double dSum = 0;
    double dNextPress = 0;
    for (auto _ : state) {
        // The step to undo, and the view that shows it.
        nThickness = nThickness == 200 ? 210 : 200;
        ifc.m_GetDataEdit()->m_SetExternalWallThickness(nThickness);
        ifc.m_SetChanged(CString(L"Wall thickness"));
        app.clock.advance(0);
        app.m_Update();
        plan.pUser->layoutPaintRebuild();
        if (ifc.m_GetUndoStepCount() != 2) {
            state.SkipWithError("the step to undo was not taken");
            break;
        }
        const Clock::time_point tStart = Clock::now();
        plan.pUser->key(u'z', TestKeys::kControlMask);
        app.clock.advance(0);
        const Clock::time_point tPaint = Clock::now();
        PaintFrame(plan);
        const double dWhole = Seconds(tStart);
        state.SetIterationTime(dWhole);
        dPaint += Seconds(tPaint);
        dSum += dWhole;
        dNextPress += RebuildForNextPress(plan);
        if (ifc.m_GetUndoStepCount() != 1 || ifc.m_GetDataEdit()->m_GetFloorCount() != threefloor::kFloors) {
            state.SkipWithError("the key did not undo the step");
            break;
        }
    }
    if (dSum > 0) {
        state.counters["paint_share"] = dPaint / dSum;
        state.counters["next_press_ms"] = 1000.0 * dNextPress / static_cast<double>(state.iterations());
    }
}
BENCHMARK(UndoKeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- growth with the floor's size ----

// One floor of about the rooms asked for: the nearest square.
int Side(const benchmark::State& state)
{
    int nSide = 1;
    while ((nSide + 1) * (nSide + 1) <= state.range(0))
        ++nSide;
    return nSide;
}

void GrowthSave(benchmark::State& state)
{
    threefloor::Document plan;
    threefloor::BuildPlan(plan, 1, Side(state));
    for (auto _ : state) {
        CXMemFile file;
        CArchive ar(&file, 0);
        plan.m_SavePlan(ar, false);
        benchmark::DoNotOptimize(file.m_GetLength());
    }
    state.counters["rooms"] = static_cast<double>(state.range(0));
}

void GrowthLoad(benchmark::State& state)
{
    std::vector<unsigned char> bytes;
    {
        threefloor::Document plan;
        threefloor::BuildPlan(plan, 1, Side(state));
        bytes = planarchive::SavedBytes(plan);
    }
    planarchive::LoadRepeatedly(state, bytes);
    state.counters["rooms"] = static_cast<double>(state.range(0));
}

// The plan read back from the step below the top one, as Undo does; its
// autosave copy is left out (the Undo key's road has it).
void GrowthUndoRestore(benchmark::State& state)
{
    benchplan::InterfacePlan plan("quorin-roads-growth", 1, Side(state));
    CXMemFile saved;
    plan.pData->m_SaveVarious(false, &saved, true);
    const std::vector<unsigned char> bytes = CUndoData::m_ReadBytes(saved);
    const auto copy = [&] {
        auto pSnapshot = std::make_unique<CXMemFile>();
        pSnapshot->m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return pSnapshot;
    };
    plan.pInterface->m_SetSaveIdle(false);
    CUndoData undo;
    for (auto _ : state) {
        undo.m_Push(copy(), CString(L"Below"));
        undo.m_Push(copy(), CString(L"Top"));
        const Clock::time_point tStart = Clock::now();
        undo.m_Undo(plan.pInterface);
        state.SetIterationTime(Seconds(tStart));
    }
    plan.pInterface->m_SetSaveIdle(true);
    if (!plan.pData->m_IsDocumentOpen() || plan.pData->m_GetFloorCount() != 1)
        state.SkipWithError("not restored");
    state.counters["rooms"] = static_cast<double>(state.range(0));
}

BENCHMARK(GrowthSave)->Arg(100)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthLoad)->Arg(100)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond);
BENCHMARK(GrowthUndoRestore)->Arg(100)->Arg(400)->Arg(900)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
