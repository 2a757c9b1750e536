// Recalculation and record round-trip of one floor of adjoining rectangular
// rooms: the work done after every edit and at every undo step. The floor's
// size is the benchmark's argument (rooms per floor); after the run the
// ratios between sizes, measured in this same run, are printed.

#include "GridPlan.h"
#include "MedianReporter.h"
#include "Yardstick.h"

#include "editing/RoomCalculatorEditor.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "foundation/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchplan::GridPlan;

// Every room of the floor recalculated: sections, corners, outlines.
void RecalculateFloor(benchmark::State& state)
{
    GridPlan grid(static_cast<int>(state.range(0)));
    for (auto _ : state)
        grid.RecalculateAll();
    state.SetItemsProcessed(state.iterations() * grid.nSide * grid.nSide);
}
BENCHMARK(RecalculateFloor)->Arg(25)->Arg(100)->Arg(400)->Arg(900)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

using Clock = std::chrono::steady_clock;

// The 900-room floor against the 100-room floor, measured in pairs: every
// iteration times the work on the one and on the other back to back, the
// order turning every iteration. A shared machine changes speed over a run;
// the ratios of separate medians then mix its states, where each pair sees
// one. Each timing answers milliseconds per unit of work; the counters are
// the medians of the pairs' ratios and of the two figures (ms).
template <class TimeSmall, class TimeLarge>
void Paired(benchmark::State& state, TimeSmall timeSmall, TimeLarge timeLarge)
{
    std::vector<double> ratios;
    std::vector<double> smalls;
    std::vector<double> larges;
    bool bLargeFirst = false;
    for (auto _ : state) {
        double dSmall = 0;
        double dLarge = 0;
        if (bLargeFirst) {
            dLarge = timeLarge();
            dSmall = timeSmall();
        } else {
            dSmall = timeSmall();
            dLarge = timeLarge();
        }
        bLargeFirst = !bLargeFirst;
        if (dSmall > 0)
            ratios.push_back(dLarge / dSmall);
        smalls.push_back(dSmall);
        larges.push_back(dLarge);
    }
    if (ratios.empty())
        return;
    state.counters["ratio"] = Median(ratios);
    state.counters["ms100"] = Median(smalls);
    state.counters["ms900"] = Median(larges);
}

// Every room recalculated: nine passes over the 100-room floor against one
// over the 900-room floor (the same number of rooms), each after an untimed
// pass that brings it to the state the repeated passes above see.
void RecalculateFloorPaired(benchmark::State& state)
{
    GridPlan small(100);
    GridPlan large(900);
    const auto timed = [](GridPlan& grid, int nPasses) {
        grid.RecalculateAll();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < nPasses; ++i)
            grid.RecalculateAll();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / nPasses;
    };
    Paired(state, [&] { return timed(small, 9); }, [&] { return timed(large, 1); });
}
BENCHMARK(RecalculateFloorPaired)->Unit(benchmark::kMillisecond);

// The floor whose middle room is edited: moved by 10 mm (there and back in
// turn), then it and its neighbours recalculated.
struct EditedFloor {
    GridPlan grid;
    CRoom* pRoom = nullptr;
    int nStep = 10;
    explicit EditedFloor(int nRooms)
        : grid(nRooms)
    {
        // The first pass cut walls whose neighbours had no sections yet.
        grid.RecalculateAll();
        pRoom = grid.pFloor->m_GetRoom(grid.nSide * (grid.nSide / 2) + grid.nSide / 2);
    }
    void Edit()
    {
        for (CNormalWall* pWall : pRoom->m_GetChainWalls())
            pWall->m_MoveStartBy(CMVector(nStep, 0));
        nStep = -nStep;
        grid.pFloor->m_RecalculateEditedRooms({pRoom}, &grid.plan.m_Mapping);
    }
};

void RecalculateEditedRoom(benchmark::State& state)
{
    EditedFloor floor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        floor.Edit();
}
BENCHMARK(RecalculateEditedRoom)->Arg(100)->Arg(900)->Unit(benchmark::kMicrosecond);

// The same edit on the 900-room floor against the 100-room floor, in pairs
// (see Paired): 20 edits on each floor, the figures per edit.
void RecalculateEditedRoomPaired(benchmark::State& state)
{
    EditedFloor small(100);
    EditedFloor large(900);
    constexpr int kEdits = 20;
    const auto timed = [](EditedFloor& floor) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kEdits; ++i)
            floor.Edit();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kEdits;
    };
    Paired(state, [&] { return timed(small); }, [&] { return timed(large); });
}
BENCHMARK(RecalculateEditedRoomPaired)->Unit(benchmark::kMillisecond);

// The floor whose middle room has its right wall moved by 10 mm (there and
// back in turn), as the wall's menu moves a wall onto its neighbour, then
// handed to the editing calculator: the room tidied and recalculated and
// the floor brought up to date, as after every edit in the editor.
struct EditorEditedFloor {
    GridPlan grid;
    Quorin::RoomCalculatorEditor calculator;
    CRoom* pRoom = nullptr;
    int nStep = 10;
    explicit EditorEditedFloor(int nRooms)
        : grid(nRooms)
    {
        // As the editor leaves a floor it brought up to date.
        grid.pFloor->m_RecalculateRooms(&calculator, &grid.plan.m_Mapping, false);
        pRoom = grid.pFloor->m_GetRoom(grid.nSide * (grid.nSide / 2) + grid.nSide / 2);
    }
    void Edit()
    {
        CNormalWall* pRight = pRoom->m_GetChainWalls()[1];
        pRight->m_MoveStartTo(pRight->m_GetStart() + CMVector(nStep, 0));
        nStep = -nStep;
        calculator.m_CalculateRoom(pRoom, &grid.plan, &grid.plan.m_Mapping, false);
    }
};

// The editor's edit on the 900-room floor against the 100-room floor, in
// pairs (see Paired): 20 edits on each floor, the figures per edit.
void EditorEditedRoomPaired(benchmark::State& state)
{
    EditorEditedFloor small(100);
    EditorEditedFloor large(900);
    constexpr int kEdits = 20;
    const auto timed = [](EditorEditedFloor& floor) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kEdits; ++i)
            floor.Edit();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kEdits;
    };
    Paired(state, [&] { return timed(small); }, [&] { return timed(large); });
}
BENCHMARK(EditorEditedRoomPaired)->Unit(benchmark::kMillisecond);

void SaveAndLoadFloor(benchmark::State& state)
{
    GridPlan grid;
    const int version = grid.plan.m_GetCurrentFileVersion();
    for (auto _ : state) {
        CXMemFile file;
        {
            CArchive ar(&file, 0);
            if (!grid.pFloor->m_GetFloorEdit()->m_Save(ar)) {
                state.SkipWithError("floor save failed");
                break;
            }
        }
        file.m_AppendTerminator();
        testplan::TestPlan other;
        other.m_SetFileVersion(version);
        CFloor* pLoaded = other.m_AddFloor();
        CArchive ar(&file, 1);
        LoadResult result = pLoaded->m_Load(ar, &other, version);
        if (!result.m_IsOK()) {
            state.SkipWithError(("floor load failed: " + Text::m_ToUtf8(result.m_strMessage) + " " + std::to_string(result.m_nCode)).c_str());
            break;
        }
        benchmark::DoNotOptimize(pLoaded);
    }
}
BENCHMARK(SaveAndLoadFloor)->Unit(benchmark::kMillisecond);

// The console report, followed by the floor recalculation's growth with the
// floor's size: each size against 100 rooms, from the medians when the run
// has repetitions, in real time and in the process's CPU time (which the
// other work of a busy machine disturbs less).
class RatioReporter : public benchreport::MedianReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        MedianReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool bMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const auto it = run.counters.find("ratio");
            if (run.run_name.function_name == "RecalculateFloorPaired" && it != run.counters.end()
                && (bMedian || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)))
                m_dPairedRatio = it->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (m_dPairedRatio > 0)
            std::printf("\n900 rooms against 100 rooms in pairs (median of the pairs' ratios): x%5.2f\n",
                        m_dPairedRatio);
        const auto it100 = m_Times.find("RecalculateFloor/100");
        if (it100 == m_Times.end() || it100->second.first <= 0 || it100->second.second <= 0)
            return;
        const auto [dReal100, dCpu100] = it100->second;
        std::printf("\nRecalculateFloor against 100 rooms (same run):\n");
        for (const char* pArg : {"25", "100", "400", "900"}) {
            const auto it = m_Times.find(std::string("RecalculateFloor/") + pArg);
            if (it == m_Times.end())
                continue;
            const auto [dReal, dCpu] = it->second;
            std::printf("  %4s rooms: real %7.3f ms x%5.2f   cpu %7.3f ms x%5.2f\n", pArg, dReal, dReal / dReal100,
                        dCpu, dCpu / dCpu100);
        }
    }

private:
    double m_dPairedRatio = 0;
};

} // namespace

int main(int argc, char** argv)
{
    return benchreport::RunWithReporter<RatioReporter>(argc, argv);
}
