#include "platform/picturepack/PackWriter.h"

#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

std::vector<unsigned char> WritePackBytes(const std::vector<PackFile>& files)
{
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        ar << static_cast<unsigned int>(files.size());
        for (const PackFile& entry : files) {
            ar << Text::m_FromUtf8(entry.first);
            ar << static_cast<unsigned int>(entry.second.size());
            if (!entry.second.empty())
                file.m_Write(entry.second.data(), static_cast<unsigned int>(entry.second.size()));
        }
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

std::string MakePackText(const std::vector<unsigned char>& bytes)
{
    return Text::m_ToUtf8(CXmlDocument::m_Buffer2Tag(bytes.data(), bytes.size(), false));
}

std::string MakePackSource(const std::string& strPackText, size_t nPieceLength)
{
    std::string source = "// Generated from the interface pictures at build time; do not edit.\n\n"
                         "#include \"platform/generated/ImagePackData.h\"\n\n"
                         "const char* const kImagePackPieces[] = {\n";
    size_t nPieces = 0;
    for (size_t at = 0; at < strPackText.size(); at += nPieceLength, ++nPieces)
        source += "    \"" + strPackText.substr(at, nPieceLength) + "\",\n";
    if (nPieces == 0) {
        source += "    \"\",\n";
        nPieces = 1;
    }
    source += "};\n\nconst size_t kImagePackPieceCount = " + std::to_string(nPieces) + ";\n";
    return source;
}
