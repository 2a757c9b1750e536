// Recalculation and record round-trip of one floor of 10 x 10 adjoining
// rectangular rooms: the work done after every edit and at every undo step.

#include "model/TestPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "foundation/Text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRoomSize = 3000;
constexpr int kWall = 100;

struct GridPlan {
    testplan::TestPlan plan;
    CFloor* pFloor = nullptr;

    explicit GridPlan(int kRooms = 10)
    {
        pFloor = plan.m_AddFloor();
        const int step = kRoomSize + kWall;
        for (int row = 0; row < kRooms; ++row) {
            for (int col = 0; col < kRooms; ++col) {
                const int l = col * step;
                const int t = row * step;
                const int r = l + kRoomSize;
                const int b = t + kRoomSize;
                CRoom* pRoom = pFloor->m_CreateRoom();
                for (const CMPoint& pt : {CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)})
                    pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
                pRoom->m_LinkWalls();
                pRoom->m_UpdateWallVectors();
            }
        }
        RecalculateAll();
    }

    void RecalculateAll()
    {
        for (const auto& pRoom : pFloor->m_GetRooms())
            pRoom->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    }
};

void RecalculateFloor(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    GridPlan grid(n);
    for (auto _ : state)
        grid.RecalculateAll();
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(RecalculateFloor)->Arg(5)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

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
