// Runs a fuzz target's entry function over files without libFuzzer, so that
// any compiler can replay a checked-in corpus as a test. Each argument is a
// file or a folder, whose files are replayed in name order. A crash or a
// sanitizer report ends the run as it would end the fuzzer; no input at all
// fails it too, so that a wrong path cannot pass. A watchdog thread ends the
// run with the input's name when one input has not returned after
// QUORIN_REPLAY_HANG_SECONDS (default 120): a limit for hangs only, far
// above what a loaded sanitizer build needs, never a judgement of speed.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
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

// Watches the input being replayed: one that has not returned within the
// limit is a hang, reported by name before the process ends.
class HangWatchdog {
public:
    explicit HangWatchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { m_Watch(); }) {}
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    void m_Start(const std::filesystem::path& input)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_input = input;
        ++m_nGeneration;
        m_changed.notify_one();
    }

private:
    void m_Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_bStop) {
            const unsigned long nGeneration = m_nGeneration;
            if (m_changed.wait_for(lock, m_limit, [&] { return m_bStop || m_nGeneration != nGeneration; }))
                continue;
            if (nGeneration == 0)
                continue;
            std::fprintf(stderr, "%s hangs: no return after %lld s\n", m_input.c_str(),
                         static_cast<long long>(m_limit.count()));
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::filesystem::path m_input;
    unsigned long m_nGeneration = 0;
    bool m_bStop = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char** argv)
{
    const char* pszLimit = std::getenv("QUORIN_REPLAY_HANG_SECONDS");
    const long nLimit = pszLimit != nullptr ? std::atol(pszLimit) : 120;
    const std::vector<std::filesystem::path> inputs = Inputs(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    HangWatchdog watchdog(std::chrono::seconds(nLimit > 0 ? nLimit : 120));
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        watchdog.m_Start(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
