// Recalculation and record round-trip of one floor of 10 x 10 adjoining
// rectangular rooms: the work done after every edit and at every undo step.

#include "GridPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "foundation/Text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchplan::GridPlan;
using benchplan::kRooms;

void RecalculateFloor(benchmark::State& state)
{
    GridPlan grid;
    for (auto _ : state)
        grid.RecalculateAll();
    state.SetItemsProcessed(state.iterations() * kRooms * kRooms);
}
BENCHMARK(RecalculateFloor)->Unit(benchmark::kMillisecond);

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

} // namespace

BENCHMARK_MAIN();
