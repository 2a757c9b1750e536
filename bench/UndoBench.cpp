// Undo on the three-floor plan of 10 x 10 rooms, in the document of a
// central interface on the headless test platform: an undo snapshot (the
// plan written into a memory file and kept in the undo data), a plain plan
// save into memory in the same run, an undo restore (the plan read back
// from the snapshot below the top one), and the
// autosave copy of a snapshot (three files, each flushed and renamed).
// Targets: the snapshot within 2 ms and at most 1.2 times the plain save;
// the restore within 10 ms. The autosave copy has no target. And the memory
// that 50 undo steps of the interface hold: the heap's growth over the
// steps against one plan archive, at most 60 times.

#include "InterfacePlan.h"
#include "Yardstick.h"

#include "app/UndoData.h"
#include "documents/AutoSaveFiles.h"
#include "foundation/Archive.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

// The heap in use. Builds without sanitizers link mimalloc, which keeps
// glibc's counters at zero and commits whole segments at a time: there, the
// process's resident memory, the pages the blocks really touch.
size_t HeapInUse()
{
    static const bool bMimalloc = dlsym(RTLD_DEFAULT, "mi_version") != nullptr;
    if (!bMimalloc)
        return mallinfo2().uordblks;
    std::ifstream statm("/proc/self/statm");
    size_t nPages = 0;
    size_t nResident = 0;
    statm >> nPages >> nResident;
    return nResident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

struct Bench : benchplan::InterfacePlan {
    Bench()
        : InterfacePlan("quorin-undobench")
    {
    }
};

Bench& Shared()
{
    static Bench bench;
    return bench;
}

void UndoSnapshot(benchmark::State& state)
{
    Bench& b = Shared();
    CUndoData undo;
    for (auto _ : state) {
        std::unique_ptr<CXMemFile> pSnapshot = undo.m_NewSnapshotFile();
        if (b.pData->m_SaveVarious(false, pSnapshot.get(), true) == 0) {
            state.SkipWithError("no snapshot");
            break;
        }
        CUndoData::m_TrimSnapshotFile(*pSnapshot);
        undo.m_Push(std::move(pSnapshot), CString(L"Bench"));
    }
    state.counters["snapshot_bytes"] = static_cast<double>(undo.m_GetSnapshot(0)->m_GetLength());
}

void PlainSave(benchmark::State& state)
{
    Bench& b = Shared();
    for (auto _ : state) {
        CXMemFile memory;
        {
            CArchive ar(&memory, 0);
            if (!b.pData->m_SavePlan(ar, true)) {
                state.SkipWithError("not saved");
                break;
            }
        }
        benchmark::DoNotOptimize(memory.m_GetLength());
    }
}

void UndoRestore(benchmark::State& state)
{
    Bench& b = Shared();
    CXMemFile plan;
    b.pData->m_SaveVarious(false, &plan, true);
    const std::vector<unsigned char> bytes = CUndoData::m_ReadBytes(plan);
    auto copy = [&] {
        auto pSnapshot = std::make_unique<CXMemFile>();
        pSnapshot->m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return pSnapshot;
    };
    // The autosave copy is measured on its own.
    b.pInterface->m_SetSaveIdle(false);
    CUndoData undo;
    for (auto _ : state) {
        state.PauseTiming();
        undo.m_Push(copy(), CString(L"Below"));
        undo.m_Push(copy(), CString(L"Top"));
        state.ResumeTiming();
        undo.m_Undo(b.pInterface);
    }
    b.pInterface->m_SetSaveIdle(true);
    if (!b.pData->m_IsDocumentOpen() || b.pData->m_GetFloorCount() != threefloor::kFloors)
        state.SkipWithError("not restored");
}

void AutoSaveCopy(benchmark::State& state)
{
    Bench& b = Shared();
    CXMemFile snapshot;
    b.pData->m_SaveVarious(false, &snapshot, true);
    const std::vector<unsigned char> bytes = CUndoData::m_ReadBytes(snapshot);
    const CString strPath = b.pData->m_GetAutoSaveName();
    const CString strTitle = b.pData->m_MakeTitle();
    for (auto _ : state) {
        if (!AutoSaveFiles::m_WriteAutoSave(strPath, bytes, CString(L"open?<appname>bench</appname>"), strTitle)
                 .IsEmpty()) {
            state.SkipWithError("not written");
            break;
        }
    }
}

// 50 steps taken through the interface as the application takes them (a
// change, then the step with its snapshot). What the steps hold: the bytes
// of the undo data's snapshots, and the heap's growth over the steps where
// the allocator tells it (glibc's; a sanitizer's allocator reports none).
// One iteration: the figure is a size, not a time.
void UndoMemory50Steps(benchmark::State& state)
{
    Bench& b = Shared();
    CXMemFile plan;
    b.pData->m_SaveVarious(false, &plan, true);
    const double dArchive = static_cast<double>(plan.m_GetLength());
    double dHeap = 0;
    double dSnapshots = 0;
    size_t nSteps = 0;
    for (auto _ : state) {
        b.pInterface->m_SetSaveIdle(false);
        const size_t nHeapBefore = HeapInUse();
        for (int i = 0; i < 50; ++i) {
            b.pData->m_SetExternalWallThickness(200 + (i % 2) * 10);
            b.pInterface->m_SetChanged(CString(L"Bench"));
            b.pInterface->m_SaveUndo();
        }
        dHeap = static_cast<double>(HeapInUse()) - static_cast<double>(nHeapBefore);
        b.pInterface->m_SetSaveIdle(true);
        const CUndoData* pUndo = b.pInterface->m_GetUndoData();
        nSteps = pUndo != nullptr ? pUndo->m_GetCount() : 0;
        for (size_t i = 0; i < nSteps; ++i)
            dSnapshots += static_cast<double>(pUndo->m_GetSnapshot(i)->m_GetLength());
    }
    state.counters["archive_bytes"] = dArchive;
    state.counters["steps"] = static_cast<double>(nSteps);
    state.counters["snapshots_x_archive"] = dSnapshots / dArchive;
    state.counters["heap_x_archive"] = dHeap / dArchive;
}

} // namespace

BENCHMARK(UndoSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSave)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoRestore)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoSaveCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoMemory50Steps)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
