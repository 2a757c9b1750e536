#pragma once

// The plan archive of the document benchmarks: the three-floor plan of
// bench/ThreeFloorPlan.h built once, a plan's archive written into memory,
// and an archive read again and again into one document.

#include "ThreeFloorPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace planarchive {

inline std::vector<unsigned char> Contents(CXMemFile& file)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// The three-floor plan, built once.
inline threefloor::Document& Plan()
{
    static threefloor::Document plan;
    static const bool built = (threefloor::BuildPlan(plan), true);
    (void)built;
    return plan;
}

inline std::vector<unsigned char> SavedBytes(threefloor::Document& plan)
{
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        plan.m_SavePlan(ar, false);
    }
    return Contents(file);
}

// The archive of the three-floor plan.
inline const std::vector<unsigned char>& ArchiveBytes()
{
    static const std::vector<unsigned char> bytes = SavedBytes(Plan());
    return bytes;
}

// Reads the bytes into one document, again and again.
inline void LoadRepeatedly(benchmark::State& state, const std::vector<unsigned char>& bytes)
{
    threefloor::Document loaded;
    for (auto _ : state) {
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        CArchive ar(&file, 1);
        if (!loaded.m_LoadPlan(ar, CString(), true, true).IsEmpty()) {
            state.SkipWithError("the saved plan did not load");
            break;
        }
    }
}

} // namespace planarchive
