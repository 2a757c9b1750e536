// The session soak's fixed-seed run: random sessions of user events made
// from one seed, so that every run replays the same events.
//
//   fuzz_userevents_seeded [SESSIONS [EVENTS [SEED [FOLDER]]]]
//
// With a folder, every session's input is written there first
// (session-<n>), so that the one that fails can be replayed by the fuzz
// target and minimised.

#include "UserEvents.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    const int nSessions = argc > 1 ? std::atoi(argv[1]) : 24;
    const int nEvents = argc > 2 ? std::atoi(argv[2]) : 50;
    const unsigned nSeed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 76u;
    const std::filesystem::path folder = argc > 4 ? std::filesystem::path(argv[4]) : std::filesystem::path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    std::mt19937 rng(nSeed);
    std::vector<std::vector<uint8_t>> sessions;
    for (int i = 0; i < nSessions; ++i)
        sessions.push_back(userevents::RandomEvents(rng, nEvents));
    // Every session is written before the first runs: a finding ends the
    // run.
    for (size_t i = 0; i < sessions.size() && !folder.empty(); ++i) {
        std::ofstream file(folder / ("session-" + std::to_string(i)), std::ios::binary);
        file.write(reinterpret_cast<const char*>(sessions[i].data()), static_cast<std::streamsize>(sessions[i].size()));
    }
    for (size_t i = 0; i < sessions.size(); ++i) {
        std::printf("session %zu\n", i);
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(sessions[i].data(), sessions[i].size());
    }
    std::printf("%d sessions of %d events from seed %u\n", nSessions, nEvents, nSeed);
    return 0;
}
