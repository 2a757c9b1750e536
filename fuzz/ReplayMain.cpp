// Runs a fuzz target's entry function over files without libFuzzer, so that
// any compiler can replay a checked-in corpus as a test. Each argument is a
// file or a folder, whose files are replayed in name order. A crash or a
// sanitizer report ends the run as it would end the fuzzer; an input that
// takes longer than QUORIN_REPLAY_SECONDS (default 5) fails the run as a
// hang; no input at all fails it too, so that a wrong path cannot pass.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> Inputs(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (!std::filesystem::is_directory(arg)) {
            inputs.push_back(arg);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    const char* pszLimit = std::getenv("QUORIN_REPLAY_SECONDS");
    const double dLimit = pszLimit != nullptr ? std::atof(pszLimit) : 5.0;
    const std::vector<std::filesystem::path> inputs = Inputs(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    int nSlow = 0;
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto started = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        if (elapsed.count() > dLimit) {
            std::fprintf(stderr, "%s took %.1f s\n", input.c_str(), elapsed.count());
            ++nSlow;
        }
    }
    std::printf("%zu inputs replayed, %d too slow\n", inputs.size(), nSlow);
    return nSlow == 0 ? 0 : 1;
}
