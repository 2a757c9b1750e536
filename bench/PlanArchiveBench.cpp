// A plan of three floors of 100 rooms each, every room with a door, a
// window and a radiator, saved as the plan archive and loaded back through
// memory (and the load alone at other sizes); and that archive encoded as a
// compressed tag buffer beside zlib's own compress2 and base64 of the same
// bytes. Targets: save plus load within 6 ms; the tag buffer within 1.2
// times the other.

#include "PlanArchive.h"
#include "Yardstick.h"

#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Document = threefloor::Document;

using threefloor::kFloors;
using threefloor::kSide;

using planarchive::ArchiveBytes;
using planarchive::LoadRepeatedly;
using planarchive::Plan;
using planarchive::SavedBytes;

// A plan read back and saved must read back to the very same bytes: a load
// made quicker by leaving work out must not change the plan. (The plan as
// built is not a loaded plan, so the first round trip sets the reference.)
std::vector<unsigned char> RoundTrip(Document& loaded, const std::vector<unsigned char>& bytes)
{
    CXMemFile in;
    in.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    {
        CArchive ar(&in, 1);
        if (!loaded.m_LoadPlan(ar, CString(), true, true).IsEmpty())
            return {};
    }
    return SavedBytes(loaded);
}

bool LoadsBackUnchanged(Document& loaded)
{
    const std::vector<unsigned char> once = RoundTrip(loaded, ArchiveBytes());
    return !once.empty() && RoundTrip(loaded, once) == once;
}

void SaveAndLoad(benchmark::State& state)
{
    Document& plan = Plan();
    Document loaded;
    if (!LoadsBackUnchanged(loaded)) {
        state.SkipWithError("the plan read back saves to other bytes");
        return;
    }
    for (auto _ : state) {
        CXMemFile file;
        {
            CArchive ar(&file, 0);
            plan.m_SavePlan(ar, false);
        }
        file.m_AppendTerminator();
        file.m_SeekToBegin();
        CArchive ar(&file, 1);
        const CString result = loaded.m_LoadPlan(ar, CString(), true, true);
        if (!result.IsEmpty()) {
            state.SkipWithError("the saved plan did not load");
            break;
        }
    }
    state.counters["archive_bytes"] = static_cast<double>(ArchiveBytes().size());
    state.counters["rooms"] = static_cast<double>(kFloors * kSide * kSide);
}
BENCHMARK(SaveAndLoad)->Unit(benchmark::kMillisecond);

// The two halves on their own.
void SaveOnly(benchmark::State& state)
{
    Document& plan = Plan();
    for (auto _ : state) {
        CXMemFile file;
        CArchive ar(&file, 0);
        plan.m_SavePlan(ar, false);
    }
}
BENCHMARK(SaveOnly)->Unit(benchmark::kMillisecond);

void LoadOnly(benchmark::State& state)
{
    LoadRepeatedly(state, ArchiveBytes());
}
BENCHMARK(LoadOnly)->Unit(benchmark::kMillisecond);

// The load at other sizes: floors, and rooms a side of each floor's square.
void LoadSized(benchmark::State& state)
{
    const int nFloors = static_cast<int>(state.range(0));
    const int nSide = static_cast<int>(state.range(1));
    std::vector<unsigned char> bytes;
    {
        Document plan;
        threefloor::BuildPlan(plan, nFloors, nSide);
        bytes = SavedBytes(plan);
    }
    LoadRepeatedly(state, bytes);
    state.counters["rooms"] = static_cast<double>(nFloors * nSide * nSide);
}
BENCHMARK(LoadSized)->Args({1, 10})->Args({3, 10})->Args({6, 10})->Args({3, 20})->Unit(benchmark::kMillisecond);

void EncodeTagBuffer(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = ArchiveBytes();
    for (auto _ : state) {
        const CString tag = CXmlDocument::m_Buffer2Tag(bytes.data(), bytes.size(), true);
        benchmark::DoNotOptimize(tag.c_str());
    }
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(EncodeTagBuffer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
