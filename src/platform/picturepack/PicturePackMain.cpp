// The build-time program that makes the picture pack: it reads the picture
// list, draws every picture and writes the pack text as a C++ source.
//
//   picturepack LIST SVG_DIR OUTPUT_SOURCE [PNG_DIR]
//
// The source is rewritten only when its text changes, so an unchanged set
// of pictures compiles nothing. With PNG_DIR every picture is also written
// there as a file, for a person to look at.

#include "platform/picturepack/PackWriter.h"
#include "platform/picturepack/PictureList.h"
#include "platform/picturepack/PictureRender.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr size_t kPieceLength = 16000;

bool ReadFile(const std::string& strPath, std::string& text)
{
    std::ifstream in(strPath, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteIfChanged(const std::string& strPath, const std::string& text)
{
    std::string old;
    if (ReadFile(strPath, old) && old == text)
        return true;
    const std::string strTemp = strPath + ".tmp";
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    {
        std::ofstream out(strTemp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(strTemp, strPath, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: picturepack LIST SVG_DIR OUTPUT_SOURCE [PNG_DIR]\n";
        return 2;
    }
    const std::string strList = argv[1], strSvgDir = argv[2], strOutput = argv[3];
    const std::string strPngDir = argc == 5 ? argv[4] : std::string();

    std::string text, strError;
    std::vector<PictureEntry> entries;
    if (!ReadFile(strList, text)) {
        std::cerr << strList << ": cannot be read\n";
        return 1;
    }
    if (!ReadPictureList(text, entries, strError)) {
        std::cerr << strList << ": " << strError << "\n";
        return 1;
    }
    if (!strPngDir.empty())
        std::filesystem::create_directories(strPngDir);

    // Every picture is tried, so that one run names every fault.
    std::vector<PackFile> files;
    bool bFailed = false;
    for (const PictureEntry& entry : entries) {
        cairo_surface_t* pSurface = RenderPicture(entry, strSvgDir, strError);
        if (!pSurface) {
            std::cerr << strList << ":" << entry.m_nLine << ": " << entry.m_strName << ": " << strError << "\n";
            bFailed = true;
            continue;
        }
        files.emplace_back(entry.m_strName, EncodePng(pSurface));
        if (!strPngDir.empty())
            cairo_surface_write_to_png(pSurface, (strPngDir + "/" + entry.m_strName).c_str());
        cairo_surface_destroy(pSurface);
    }
    if (bFailed)
        return 1;

    const std::string strSource = MakePackSource(MakePackText(WritePackBytes(files)), kPieceLength);
    if (!WriteIfChanged(strOutput, strSource)) {
        std::cerr << strOutput << ": cannot be written\n";
        return 1;
    }
    return 0;
}
