// Unpacking a folder tree stored in an archive into a private temporary
// folder. The input is one byte whose lowest bit is the clear flag, then the
// archive. Nothing may be written outside the target folder, which is
// removed again after each input.

#include "FuzzInput.h"

#include "foundation/CString.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <filesystem>
#include <stdlib.h>
#include <string>

namespace {

// A folder of its own for the whole run, holding only the target folder;
// removed when the run ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorin-unpack-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            fuzzinput::Finding("no temporary folder");
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const std::filesystem::path& Scratch()
{
    static const ScratchFolder scratch;
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool bClear = (data[0] & 1) != 0;
    const std::filesystem::path target = Scratch() / "target";
    std::unique_ptr<CXMemFile> pFile = fuzzinput::MemoryFile(data + 1, size - 1);
    fuzzinput::Answered([&] {
        CArchive ar(pFile.get(), 1);
        return FileSystem::m_UnpackFolder(ar, Text::m_FromUtf8(target.string()), bClear);
    });

    for (const auto& entry : std::filesystem::directory_iterator(Scratch()))
        if (entry.path() != target)
            fuzzinput::Finding("unpacking wrote outside its folder");
    std::filesystem::remove_all(target);
    return 0;
}
