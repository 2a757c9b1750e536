/*
 * Serialises named byte strings into a memory file, as a count followed by name, length and raw
 * bytes for each, and turns the result into pack text.
 */
#include "TestGeneratedData.h"

#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <vector>

namespace testsupport {

CString TestGeneratedData::m_MakePack(const std::vector<std::pair<CString, std::string>>& files)
{
    CXMemFile file;
    {
        CArchive archive(&file, 0);
        // The count comes first, so an empty list still gives a valid pack holding just a zero.
        archive << static_cast<int>(files.size());
        for (const auto& [name, bytes] : files) {
            archive << name;
            archive << static_cast<unsigned int>(bytes.size());
            file.m_Write(bytes.data(), static_cast<unsigned int>(bytes.size())); // the archive buffers nothing
        }
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    // Writing left the position at the end; without the rewind the read would find nothing.
    file.m_SeekToBegin();
    file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // Uncompressed, as the embedded pack is.
    return CXmlDocument::m_Buffer2Tag(bytes.data(), bytes.size(), false);
}

} // namespace testsupport
