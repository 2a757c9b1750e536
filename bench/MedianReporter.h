#pragma once

// The console report, keeping each benchmark's time for a summary printed
// after the run: the median when the run has repetitions, else the one run.
// Times are in the benchmark's unit, real and CPU (the process's own, which
// the other work of a busy machine disturbs less), keyed "name/arguments".

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchreport {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool bMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (bMedian || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                m_Times[run.run_name.function_name + "/" + run.run_name.args] = {run.GetAdjustedRealTime(),
                                                                                 run.GetAdjustedCPUTime()};
        }
    }

protected:
    // Real and CPU time by benchmark and argument.
    std::map<std::string, std::pair<double, double>> m_Times;
};

// The benchmark program's main: the command line read, every benchmark run
// into the reporter, which prints its summary at the end.
template <class Reporter>
int RunWithReporter(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchreport
