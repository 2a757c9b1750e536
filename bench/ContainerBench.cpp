// The document container of the three-floor plan of 10 x 10 rooms (every
// room with a door, a window and a radiator), in the document of a central
// interface on the headless test platform: the property XML with the
// compressed plan archive, built through memory, in energy-survey mode and
// in the plain mode beside it. Target: within 15 ms in energy-survey mode.

#include "InterfacePlan.h"
#include "Yardstick.h"

#include <benchmark/benchmark.h>

namespace {

benchplan::InterfacePlan& Plan()
{
    static benchplan::InterfacePlan plan("quorin-containerbench");
    static const bool addressed = [] {
        plan.pData->m_SetAddress(CString(L"1 Bench Street\r\nBath"));
        return true;
    }();
    (void)addressed;
    return plan;
}

void Container(benchmark::State& state, bool bEPC)
{
    CZORData_Edit& data = *Plan().pData;
    if (!data.m_IsDocumentOpen() || data.m_GetFloorCount() != threefloor::kFloors) {
        state.SkipWithError("no plan");
        return;
    }
    size_t nLength = 0;
    for (auto _ : state) {
        const CString container = data.getZORXML(true, true, bEPC);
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
