#pragma once

// Builds plan-archive bytes for the record tests and reads them back.

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <functional>
#include <memory>
#include <vector>

namespace testplan {

// Writes with the function into a fresh memory file, ready to be read.
inline std::unique_ptr<CXMemFile> WriteBytes(const std::function<void(CArchive&)>& write)
{
    auto pFile = std::make_unique<CXMemFile>();
    {
        CArchive ar(pFile.get(), 0);
        write(ar);
    }
    pFile->m_AppendTerminator();
    return pFile;
}

// An archive that stores into memory, then loads back what it stored.
struct Bytes {
    CXMemFile file;
    std::unique_ptr<CArchive> store = std::make_unique<CArchive>(&file, 0);
    std::unique_ptr<CArchive> load;
    CArchive& Load()
    {
        store.reset();
        load = std::make_unique<CArchive>(&file, 1);
        return *load;
    }
    std::vector<unsigned char> Contents()
    {
        store.reset();
        std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
        file.m_SeekToBegin();
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return bytes;
    }
};

} // namespace testplan
