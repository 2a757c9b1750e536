#pragma once

// The run's yardstick: zlib's compress2 and base64 of the plan archive of
// three floors of 10 x 10 rooms (bench/ThreeFloorPlan.h). Its work is fixed
// (zlib's code on fixed bytes, none of which this project's changes touch),
// so its time tells how quick the core is while the benchmarks beside it
// run; every road is reported as a ratio to it.
// Each benchmark program includes this header once, which registers the
// yardstick under the name Compress2AndBase64.

#include "PlanArchive.h"

#include "foundation/Base64.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

namespace yardstick {

inline void Compress2AndBase64(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = planarchive::ArchiveBytes();
    std::vector<unsigned char> compressed(compressBound(static_cast<uLong>(bytes.size())));
    for (auto _ : state) {
        uLongf length = static_cast<uLongf>(compressed.size());
        if (compress2(compressed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()),
                      Z_DEFAULT_COMPRESSION) != Z_OK) {
            state.SkipWithError("compress2 failed");
            break;
        }
        CBase64 codec;
        codec.Encode(compressed.data(), length);
        benchmark::DoNotOptimize(codec.GetText());
    }
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
}

} // namespace yardstick

BENCHMARK(yardstick::Compress2AndBase64)->Name("Compress2AndBase64")->Unit(benchmark::kMillisecond);
