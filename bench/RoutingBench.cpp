// A press-drag-release through the plan view's pointer routing, as the
// window delivers it: on the floor of 10 x 10 rooms a middle room's corner
// is pressed, dragged 300 mm in six moves and released, each event followed
// by the loop's update, then the plan view is painted as the window paints
// (laid out, painted into a 1025 x 685 image, its click list rebuilt). The
// press reaches the corner's click item through the rebuilt click list,
// which starts the corner tracker; each move is routed to the tracker, which
// steps the corner with its snapping and validity tests; the release commits
// the move into the room ("Move corner"), and the release's update takes the
// gesture's own undo step with its autosave copy (three files, each flushed
// and renamed) and updates the views.
//
// The clock covers the press to the end of the paint; the loop's idle turns
// between gestures are not timed, so no gesture holds another's step.
// Measured per gesture: the whole, its autosave copy (counters copy_ms and
// copy_share, the copy's share of the gesture), and in the same run its
// parts (routing with the view updates, tracker steps, commit, undo step,
// paint), printed after the run. Target: the whole within 16 ms. The run's
// yardstick (zlib's compress2 of the three-floor archive) is measured
// beside it.

#include "BenchCanvas.h"
#include "GridPlanView.h"
#include "MedianReporter.h"
#include "Yardstick.h"

#include "support/TestApp.h"
#include "support/TestDocument.h"

#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "editing/CornerTracker.h"
#include "editing/PlanClickItems.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"
#include "platform/cairo/DrawCairo.h"
#include "platform/cairo/ScreenSaveCairo.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

using benchcanvas::Canvas;
using benchcanvas::kHeight;
using benchcanvas::kWidth;
using Clock = std::chrono::steady_clock;

// Time spent in each part, summed over the gestures.
struct Parts {
    double dSteps = 0;
    double dCommit = 0;
    double dSnapshot = 0;
    double dPaint = 0;
    double dWhole = 0;
    // Of the undo step, its autosave copy.
    double dCopy = 0;
    long nGestures = 0;
};
Parts g_parts;

// The autosave copy of the step being taken: from the application's check
// that it keeps autosave copies, which comes right before the copy, to the
// end of the step.
struct Copy {
    bool bCopying = false;
    Clock::time_point tStart;
    double dMs = 0;
};
Copy g_copy;

double Since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The corner tracker, its drag steps and its release timed.
class TimedCornerTracker : public CTracker {
public:
    explicit TimedCornerTracker(std::unique_ptr<CCornerTracker> pTracker) : pTracker(std::move(pTracker)) {}
    void m_Draw(CZORDrawing& d, CZORMapping* pMapping, bool b, CZORInterface* pIfc) override
    {
        pTracker->m_Draw(d, pMapping, b, pIfc);
    }
    void m_DrawExtras(CZORDrawing& d, CZORMapping* pMapping, bool b, CZORInterface* pIfc) override
    {
        pTracker->m_DrawExtras(d, pMapping, b, pIfc);
    }
    void m_OnAfterDraw() override {}
    bool m_NeedsRoomRedraw() override { return true; }
    int m_OnDrag(CZORInterface* pIfc, Quorin::EditorOverlayView* pOverlay, Quorin::EditorMainView* pMain,
                 const CMPoint& p, int n) override
    {
        const Clock::time_point t = Clock::now();
        pTracker->m_OnDrag(pIfc, pOverlay, pMain, p, n);
        g_parts.dSteps += Since(t);
        return 0;
    }
    int m_OnEnd(CZORInterface* pIfc, const CMPoint& p) override
    {
        const Clock::time_point t = Clock::now();
        pTracker->m_OnEnd(pIfc, p);
        g_parts.dCommit += Since(t);
        return 0;
    }
    std::unique_ptr<CCornerTracker> pTracker;
};

// The corner's click item: a press starts the corner tracker (timed), which
// the router steps and ends.
class BenchCornerItem : public ClickItemPixels {
public:
    BenchCornerItem(CRoom* pRoom, const CRect& rc) : ClickItemPixels(pRoom, 12, rc), pRoom(pRoom) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        auto* pIfc = static_cast<CZORInterface*>(pInterface);
        CNormalWall* pWall = pRoom->m_GetWall(0)->m_GetNormalWall();
        pIfc->m_SetTracker(std::make_unique<TimedCornerTracker>(
            std::make_unique<CCornerTracker>(pWall, mapping.m_ScreenToWorld(pt), pIfc->m_GetMapping(),
                                             pIfc->m_GetData()->m_GetInternalWallThickness())));
    }
    CRoom* pRoom;
};

// The application whose undo snapshot after a release is timed.
class BenchApp : public testsupport::TestApp {
public:
    void m_SaveUndoIfChanged(CZORInterface* pInterface) override
    {
        const Clock::time_point t = Clock::now();
        TestApp::m_SaveUndoIfChanged(pInterface);
        g_parts.dSnapshot += Since(t);
        if (g_copy.bCopying)
            g_copy.dMs += Since(g_copy.tStart);
        g_copy.bCopying = false;
    }
    bool m_UsesAutoSave() override
    {
        g_copy.bCopying = true;
        g_copy.tStart = Clock::now();
        return TestApp::m_UsesAutoSave();
    }
};

struct View {
    std::filesystem::path base;
    std::unique_ptr<BenchApp> pApp;
    CZORInterface* pIfc = nullptr;
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer;
    CCairoScreenPicture picture;
    Canvas canvas;
    // The dragged room, by id: a plan read again (an undo, a rolled-back
    // edit) makes new rooms, possibly at the old addresses.
    int32_t nCornerId = 0;

    View()
    {
        base = benchplan::MakeDataFolder();
        pApp = std::make_unique<BenchApp>();
        pApp->bPangoMeasurer = true;
        pApp->m_CreateInstance();
        pIfc = pApp->m_GetInterface();
        pMeasurer = pApp->m_CreateTextMeasurer();
        nCornerId = benchplan::SetUpGridView(pIfc)->m_GetId();
        pIfc->m_SetViewRect(CRect(0, 0, kWidth, kHeight));
        // The plan's click items, and the corner's item among the current
        // room's corners.
        CZORInterface::m_SetClickItemBuilder([this](CZORInterface* pInterface, CClickList& list, ClickGroup group,
                                                    CZORObject* pOwner, CZORDrawTextMeasurer* pMeasurer) {
            AddPlanClickItems(pInterface, list, group, pOwner, pMeasurer);
            CRoom* pRoom = dynamic_cast<CRoom*>(pOwner);
            if (group == ClickGroup::Corners && pRoom != nullptr && pRoom->m_GetId() == nCornerId) {
                const CPoint c = CornerPoint();
                list.m_Add(std::make_unique<BenchCornerItem>(pRoom, CRect(c.x - 8, c.y - 8, c.x + 8, c.y + 8)));
            }
        });
        // The first step is the plan as made.
        pIfc->m_SetChanged(CString(L"Initial load"));
        pApp->m_SaveUndoIfChanged(pIfc);
        // The loop's first turn: the first update, which fits the view.
        pApp->clock.advance(0);
        pIfc->m_RedrawAll();
        pApp->m_UpdateViews();
        Paint();
    }
    ~View()
    {
        CZORInterface::m_SetClickItemBuilder(nullptr);
        pApp.reset();
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

    CRoom* Corner() const { return pIfc->m_GetData()->m_GetCurrentFloor()->m_GetRoomById(nCornerId); }
    CPoint CornerPoint() const { return pIfc->m_GetMapping()->m_WorldToScreen(Corner()->m_GetWall(0)->m_GetStart()); }
    void Paint()
    {
        CZORDrawCairo drawing(canvas.cr, pIfc->m_GetMapping(), pApp->m_GetPNGStore(), Quorin::Units::Metres, &picture);
        pIfc->m_DrawPlanView(drawing, pMeasurer.get());
    }
    // The paint of the window: the view laid out, painted, its click list
    // rebuilt.
    void PaintAsWindow()
    {
        pIfc->m_PrepareToDraw(pMeasurer.get());
        Paint();
        pIfc->m_RebuildClickItems(pMeasurer.get());
    }
    // One gesture, each event followed by the loop's update; its time and
    // its autosave copy's, in ms. An error when the press did not start the
    // tracker, the release did not keep the move (a rolled-back edit reads
    // the plan again, and is not the gesture measured) or took no step.
    const char* Gesture(double& dWhole, double& dCopy)
    {
        // The idle turns since the last gesture, out of the parts.
        const Parts kept = g_parts;
        pApp->clock.advance(1000);
        pApp->m_Update();
        g_parts = kept;
        if (Corner() == nullptr)
            return "the dragged room is gone";
        const CMPoint ptBefore = Corner()->m_GetWall(0)->m_GetStart();
        const CPoint c = CornerPoint();
        const int nStepsBefore = pIfc->m_GetUndoStepCount();
        g_copy = Copy();
        const Clock::time_point tWhole = Clock::now();
        pIfc->m_OnMouseDown(c);
        pApp->m_Update();
        if (dynamic_cast<TimedCornerTracker*>(pIfc->m_GetTracker()) == nullptr) {
            pIfc->m_OnMouseUp(c);
            pApp->m_Update();
            return "the press found no corner item";
        }
        static int s_nDirection = 1;
        for (int i = 1; i <= 6; ++i) {
            pApp->clock.advance(16);
            pIfc->m_OnMouseMove(CPoint(c.x + i * s_nDirection, c.y), true);
            pApp->m_Update();
        }
        pIfc->m_OnMouseUp(CPoint(c.x + 6 * s_nDirection, c.y));
        pApp->m_Update();
        const Clock::time_point tPaint = Clock::now();
        PaintAsWindow();
        g_parts.dPaint += Since(tPaint);
        dWhole = Since(tWhole);
        dCopy = g_copy.dMs;
        g_parts.dWhole += dWhole;
        g_parts.dCopy += dCopy;
        ++g_parts.nGestures;
        s_nDirection = -s_nDirection;
        if (Corner() == nullptr || Corner()->m_GetWall(0)->m_GetStart() == ptBefore)
            return "the release did not keep the move";
        // Fifty steps are kept: past them the count stays.
        if (pIfc->m_GetUndoStepCount() <= nStepsBefore && nStepsBefore < 50)
            return "the release took no step";
        if (dCopy <= 0)
            return "the step had no autosave copy";
        return nullptr;
    }
};

View& TheView()
{
    static View view;
    return view;
}

void BM_CornerDragOwnCopy(benchmark::State& state)
{
    View& view = TheView();
    g_parts = Parts();
    double dWholeSum = 0;
    double dCopySum = 0;
    for (auto _ : state) {
        double dWhole = 0;
        double dCopy = 0;
        if (const char* pszError = view.Gesture(dWhole, dCopy)) {
            state.SkipWithError(pszError);
            break;
        }
        state.SetIterationTime(dWhole / 1000);
        dWholeSum += dWhole;
        dCopySum += dCopy;
    }
    if (dWholeSum > 0) {
        state.counters["copy_share"] = dCopySum / dWholeSum;
        state.counters["copy_ms"] = dCopySum / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_CornerDragOwnCopy)->UseManualTime()->Unit(benchmark::kMillisecond);

// What of the undo snapshot is the plan's save: the same save into memory
// on the same plan, without the snapshot's autosave copy (three files, each
// flushed and renamed).
void BM_SnapshotSaveOnly(benchmark::State& state)
{
    View& view = TheView();
    for (auto _ : state) {
        CXMemFile file;
        if (view.pIfc->m_GetDataEdit()->m_SaveVarious(false, &file, true) == 0) {
            state.SkipWithError("the plan was not saved");
            break;
        }
        benchmark::DoNotOptimize(file.m_GetLength());
    }
}
BENCHMARK(BM_SnapshotSaveOnly)->Unit(benchmark::kMillisecond);

// The parts of the gestures, averaged, after the run.
class PartsReporter : public benchreport::MedianReporter {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (g_parts.nGestures == 0)
            return;
        const double n = static_cast<double>(g_parts.nGestures);
        const double dRouting = (g_parts.dWhole - g_parts.dSteps - g_parts.dCommit - g_parts.dSnapshot - g_parts.dPaint);
        std::printf("\nPer gesture (%ld): whole %.3f ms = routing and view updates %.3f + tracker steps %.3f + "
                    "commit %.3f + undo step %.3f (of which its autosave copy %.3f) + paint %.3f\n",
                    g_parts.nGestures, g_parts.dWhole / n, dRouting / n, g_parts.dSteps / n, g_parts.dCommit / n,
                    g_parts.dSnapshot / n, g_parts.dCopy / n, g_parts.dPaint / n);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return benchreport::RunWithReporter<PartsReporter>(argc, argv);
}
