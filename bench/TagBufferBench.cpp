// Encoding a plan archive of a few megabytes as a compressed tag buffer,
// beside zlib's own compress2 and base64 of the same bytes: the tag buffer
// should cost at most 1.2 times as much.

#include "GridPlan.h"

#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/Base64.h"
#include "foundation/XFile.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

namespace {

// The records of a floor of 100 rooms, written again and again.
constexpr int kFloorCopies = 100;

// Both benchmarks take their input from here before their timed loops start. The first call writes
// the archive and the static keeps it, so both encode the very same bytes and neither times the
// building.
const std::vector<unsigned char>& PlanBytes()
{
    static const std::vector<unsigned char> bytes = [] {
        benchplan::GridPlan grid;
        CXMemFile file;
        {
            // The archive has a block of its own so that it is destroyed before the file's length
            // is taken; anything its destructor still writes is then counted.
            CArchive ar(&file, 0);
            for (int i = 0; i < kFloorCopies; ++i)
                grid.pFloor->m_GetFloorEdit()->m_Save(ar);
        }
        std::vector<unsigned char> b(static_cast<size_t>(file.m_GetLength()));
        file.m_SeekToBegin();
        file.m_Read(b.data(), static_cast<unsigned int>(b.size()));
        return b;
    }();
    return bytes;
}

void EncodeTagBuffer(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = PlanBytes();
    size_t textLength = 0;
    for (auto _ : state) {
        const CString tag = CXmlDocument::m_Buffer2Tag(bytes.data(), bytes.size(), true);
        textLength = tag.length();
        benchmark::DoNotOptimize(tag.c_str());
    }
    // The rate counts input bytes, not text characters, so the figures of the two benchmarks
    // compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
    state.counters["text_chars"] = static_cast<double>(textLength);
}
BENCHMARK(EncodeTagBuffer)->Unit(benchmark::kMillisecond);

void Compress2AndBase64(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = PlanBytes();
    // compressBound gives zlib's worst case for this input, and allocating the buffer once keeps
    // that cost out of the timing.
    std::vector<unsigned char> compressed(compressBound(static_cast<uLong>(bytes.size())));
    size_t textLength = 0;
    for (auto _ : state) {
        // compress2 reads the buffer's capacity from length and leaves the compressed size there.
        // Without the reset, a later pass would offer only the size of the previous result as
        // capacity.
        uLongf length = static_cast<uLongf>(compressed.size());
        if (compress2(compressed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()),
                      Z_DEFAULT_COMPRESSION) != Z_OK) {
            // SkipWithError does not leave a range-based loop by itself, so the break has to
            // follow.
            state.SkipWithError("compress2 failed");
            break;
        }
        CBase64 codec;
        codec.Encode(compressed.data(), length);
        textLength = codec.m_nTextLength;
        benchmark::DoNotOptimize(codec.GetText());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["input_bytes"] = static_cast<double>(bytes.size());
    state.counters["text_chars"] = static_cast<double>(textLength + 8);
}
BENCHMARK(Compress2AndBase64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
