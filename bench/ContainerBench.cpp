// The document container of the three-floor plan of 10 x 10 rooms (every
// room with a door, a window and a radiator): the property XML with the
// compressed plan archive, built through memory, in energy-survey mode and
// in the plain mode beside it. Target: within 15 ms in energy-survey mode.
//
// The document is the editable document itself; no application or
// interface stands behind it.

#include "ThreeFloorPlan.h"

#include <benchmark/benchmark.h>

namespace {

threefloor::Document& Plan()
{
    static threefloor::Document plan;
    static const bool built = [] {
        threefloor::BuildPlan(plan);
        plan.m_SetAddress(CString(L"1 Bench Street\r\nBath"));
        plan.m_SetDocumentOpen(1);
        return true;
    }();
    (void)built;
    return plan;
}

void Container(benchmark::State& state, bool bEPC)
{
    threefloor::Document& plan = Plan();
    size_t nLength = 0;
    for (auto _ : state) {
        const CString container = plan.getZORXML(true, true, bEPC);
        if (container.IsEmpty() || container[0] == L'<') {
            state.SkipWithError("no container");
            break;
        }
        nLength = container.imp.size();
        benchmark::DoNotOptimize(nLength);
    }
    state.counters["container_chars"] = static_cast<double>(nLength);
}

void ContainerEnergySurvey(benchmark::State& state) { Container(state, true); }
void ContainerPlain(benchmark::State& state) { Container(state, false); }

BENCHMARK(ContainerEnergySurvey)->Unit(benchmark::kMillisecond);
BENCHMARK(ContainerPlain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
