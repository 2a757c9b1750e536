// The images folder against the picture pack, with small packs made here.

#include "support/AppFixture.h"
#include "support/TestGeneratedData.h"

#include "app/ImagesFolder.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using testsupport::AppFixture;
using testsupport::TestGeneratedData;

namespace {

// A file that cannot be opened gives an empty string, so comparing with known contents also proves
// that the file exists.
std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps line endings as they are on Windows, so the bytes compare exactly.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ImagesFixture : public AppFixture {
protected:
    std::filesystem::path m_Images() const { return m_BasePath() / "AppData" / "images"; }
    CString m_ImagesText() const { return Text::m_FromUtf8(m_Images().string()); }
    // Gives the raw text of hash.txt, which lets a test check how the number is written, apart
    // from how m_StoredHash reads it.
    CString m_StoredText() const { return FileSystem::m_ReadTextFile(m_ImagesText() + L"/hash.txt"); }
};

// The 0x89 byte lies outside ASCII, so the contents survive only if packing and unpacking keep all
// eight bits.
const CString kPack = TestGeneratedData::m_MakePack({{L"a.png", "\x89PNG one"}, {L"b.png", "\x89PNG two"}});

} // namespace

// A true result means the folder was written. The hash is checked twice, as decimal text in the
// file and as the number read back from it.
TEST_F(ImagesFixture, AMissingFolderIsWrittenWithTheHashLast)
{
    EXPECT_TRUE(ImagesFolder::m_Check(m_ImagesText(), kPack));
    EXPECT_EQ(ReadBytes(m_Images() / "a.png"), "\x89PNG one");
    EXPECT_EQ(ReadBytes(m_Images() / "b.png"), "\x89PNG two");
    EXPECT_EQ(m_StoredText(), Text::m_Int2String(ImagesFolder::m_PackHash(kPack)));
    EXPECT_EQ(ImagesFolder::m_StoredHash(m_ImagesText()), ImagesFolder::m_PackHash(kPack));
}

// The stored hash alone decides: the missing a.png goes unnoticed while hash.txt still matches.
// Deleting the whole folder takes hash.txt with it, and so the pack is written again.
TEST_F(ImagesFixture, TheSameHashLeavesTheFolderAlone)
{
    ASSERT_TRUE(ImagesFolder::m_Check(m_ImagesText(), kPack));
    std::filesystem::remove(m_Images() / "a.png");
    EXPECT_FALSE(ImagesFolder::m_Check(m_ImagesText(), kPack));
    EXPECT_FALSE(std::filesystem::exists(m_Images() / "a.png")) << "not touched";

    // The folder deleted: written again.
    std::filesystem::remove_all(m_Images());
    EXPECT_TRUE(ImagesFolder::m_Check(m_ImagesText(), kPack));
    EXPECT_TRUE(std::filesystem::exists(m_Images() / "a.png"));
}

// The a.png of the first pack is not in the second and has to go, while the sub-folder, which came
// from neither, stays.
TEST_F(ImagesFixture, ANewPackReplacesTheFilesAndLeavesSubFolders)
{
    ASSERT_TRUE(ImagesFolder::m_Check(m_ImagesText(), kPack));
    std::filesystem::create_directory(m_Images() / "keep");
    const CString other = TestGeneratedData::m_MakePack({{L"c.png", "three"}});
    EXPECT_TRUE(ImagesFolder::m_Check(m_ImagesText(), other));
    EXPECT_FALSE(std::filesystem::exists(m_Images() / "a.png"));
    EXPECT_EQ(ReadBytes(m_Images() / "c.png"), "three");
    EXPECT_TRUE(std::filesystem::is_directory(m_Images() / "keep"));
}

TEST_F(ImagesFixture, ANegativeHashIsStoredSignedAndReadBack)
{
    CString pack;
    // Tries up to 1000 file names until a pack hashes below zero. The ASSERT after the loop stops
    // the test if none did.
    for (int i = 0; i < 1000 && ImagesFolder::m_PackHash(pack) >= 0; ++i)
        pack = TestGeneratedData::m_MakePack({{Text::m_Format(L"p%d.png", i), "x"}});
    ASSERT_LT(ImagesFolder::m_PackHash(pack), 0);
    EXPECT_TRUE(ImagesFolder::m_Check(m_ImagesText(), pack));
    EXPECT_EQ(m_StoredText().Left(1), L"-");
    // False shows that the sign survived the reading: a hash read back without it would not match,
    // and the pack would be written again.
    EXPECT_FALSE(ImagesFolder::m_Check(m_ImagesText(), pack));
}

// False alone does not prove a failure, because an unchanged folder gives false too. The missing
// hash.txt and the log entry tell the two apart.
TEST_F(ImagesFixture, AFailedUnpackIsLoggedAndLeavesNoHashSoItIsTriedAgain)
{
    const struct {
        const char* what;
        CString pack;
    } cases[] = {
        {"an entry leading out of the folder", TestGeneratedData::m_MakePack({{L"ok.png", "1"}, {L"../out.png", "2"}})},
        {"a picture that cannot be written", TestGeneratedData::m_MakePack({{L"ok.png", "1"}, {L"dir.png", "2"}})},
        {"a pack that is no pack", CString(L"09999999!!")},
    };
    for (const auto& c : cases) {
        // Clears what the previous round left: its last check stored the hash of kPack. The log
        // goes too, so that an older entry cannot satisfy the search below.
        std::filesystem::remove_all(m_Images());
        std::filesystem::create_directories(m_Images() / "dir.png"); // a folder where a picture goes
        std::filesystem::remove(m_BasePath() / "AppData" / "errorlog.txt");
        EXPECT_FALSE(ImagesFolder::m_Check(m_ImagesText(), c.pack)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(m_Images() / "hash.txt")) << c.what;
        // This is where "../out.png" would land, one level above the images folder.
        EXPECT_FALSE(std::filesystem::exists(m_BasePath() / "AppData" / "out.png")) << c.what;
        EXPECT_NE(m_ErrorLog().Find(L"ImagesFolder::m_Check:\r\n"), -1) << c.what;
        // The next start tries again, and a sound pack then succeeds.
        std::filesystem::remove_all(m_Images() / "dir.png");
        EXPECT_TRUE(ImagesFolder::m_Check(m_ImagesText(), kPack)) << c.what;
    }
}
