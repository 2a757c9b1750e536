#pragma once

// What every fuzz target shares: the input as a memory file, the line
// between the failures a reader documents (answers) and everything else
// (findings), and the round trip that a successful load must survive.

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <ios>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzzinput {

// The bytes as a memory file ready to be read, as a loaded file is.
inline std::unique_ptr<CXMemFile> MemoryFile(const uint8_t* data, size_t size)
{
    auto pFile = std::make_unique<CXMemFile>();
    pFile->m_SetContents(data, static_cast<unsigned int>(size));
    return pFile;
}

inline std::unique_ptr<CXMemFile> MemoryFile(const std::vector<unsigned char>& bytes)
{
    return MemoryFile(bytes.data(), bytes.size());
}

// Stops the run so that the fuzzer keeps the input.
[[noreturn]] inline void Finding(const char* pszWhat)
{
    std::fprintf(stderr, "FINDING: %s\n", pszWhat);
    std::fflush(stderr);
    std::abort();
}

// Runs a load and answers its result; false too when it ends in a failure
// that the readers document: the stream's failure at the end of the data,
// the archive's own exception for a string cut short, or a narrow string
// that is not UTF-8. Any other exception escapes and is a finding.
inline bool Answered(const std::function<bool()>& load)
{
    try {
        return load();
    } catch (const exceptionArchiveEOF&) {
    } catch (const std::ios_base::failure&) {
    } catch (const std::range_error&) {
    }
    return false;
}

// A record input: the plan archive's version (four bytes, as the archive
// stores an int), then the record, which the load reads with that version.
inline bool LoadVersioned(const uint8_t* data, size_t size, const std::function<bool(CArchive&, int32_t)>& load)
{
    std::unique_ptr<CXMemFile> pFile = MemoryFile(data, size);
    return Answered([&] {
        CArchive ar(pFile.get(), 1);
        int32_t nVersion = 0;
        ar >> nVersion;
        return load(ar, nVersion);
    });
}

// The bytes a save writes; a save that fails after a successful load is a
// finding, since the plan could never be saved again.
inline std::vector<unsigned char> Saved(const std::string& strWhat, const std::function<bool(CArchive&)>& save)
{
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        if (!save(ar))
            Finding(("a loaded " + strWhat + " does not save").c_str());
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

// What was saved must load again, without any failure at all.
inline void LoadsAgain(const std::string& strWhat, const std::vector<unsigned char>& bytes,
                       const std::function<bool(CArchive&)>& load)
{
    std::unique_ptr<CXMemFile> pFile = MemoryFile(bytes);
    try {
        CArchive ar(pFile.get(), 1);
        if (load(ar))
            return;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    Finding(("a saved " + strWhat + " does not load").c_str());
}

// After a successful load: the save must succeed, and what it wrote must
// load again with the current version.
inline void SavesAndLoadsAgain(const std::string& strWhat, const std::function<bool(CArchive&)>& save,
                               const std::function<bool(CArchive&)>& load)
{
    LoadsAgain(strWhat, Saved(strWhat, save), load);
}

} // namespace fuzzinput
