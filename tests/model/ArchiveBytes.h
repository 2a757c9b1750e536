#pragma once

// Builds plan-archive bytes for the record tests and reads them back.

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <functional>
#include <memory>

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

} // namespace testplan
