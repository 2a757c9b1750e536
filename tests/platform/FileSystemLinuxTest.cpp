// The platform's file operations on a scratch folder.

#include "platform/posix/FileSystemLinux.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own, and the helpers take paths relative to it, so the tests
// share no files and need no order.
class FileSystemLinuxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X characters in place, so the pattern
        // must be a writable string and is copied to root only after the call.
        std::string pattern = (fs::temp_directory_path() / "quorin-fs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a cleanup that fails cannot end the
        // test run with an exception.
        std::error_code error;
        fs::remove_all(root, error);
    }
    CString path(const std::string& relative) const { return Text::m_FromUtf8((root / relative).string()); }
    void write(const std::string& relative, const std::string& bytes) const
    {
        // An output stream creates a file but not its folders, so "a/b.txt" needs "a" made first.
        // The unnamed stream below closes at the end of its statement, so the bytes are in the
        // file when the helper returns.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const
    {
        // A file that cannot be opened reads as an empty string, so the tests compare against
        // contents that are not empty.
        std::ifstream in(root / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The argument is only the pattern; the folder listed is the one called "list". Folders get a
    // trailing slash so that the expected names also check the folder flag.
    std::vector<std::string> list(const std::string& pattern) const
    {
        std::vector<FileSystemEntry> entries;
        FileSystemLinux::m_ListEntries(path("list"), Text::m_FromUtf8(pattern), entries);
        std::vector<std::string> names;
        for (const FileSystemEntry& e : entries)
            names.push_back(Text::m_ToUtf8(e.m_strName) + (e.m_bIsFolder ? "/" : ""));
        // A folder's entries come in no set order. Sorting is by byte value, which puts "plan.ZOR"
        // before "plan.zor.autosave", as a capital Z is lower than a small one.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
};

} // namespace

TEST_F(FileSystemLinuxTest, ListingFiltersByExtensionInAnyCase)
{
    write("list/plan.ZOR", "1");
    write("list/plan.zor.autosave", "2");
    write("list/.hidden.zor", "3");
    write("list/noext", "4");
    // A folder whose name matches shows that the pattern is applied to folders as well as files.
    fs::create_directories(root / "list" / "sub.zor");
    using V = std::vector<std::string>;
    EXPECT_EQ(list("*.zor"), (V{".hidden.zor", "plan.ZOR", "sub.zor/"}));
    EXPECT_EQ(list("*.ZoR"), (V{".hidden.zor", "plan.ZOR", "sub.zor/"}));
    EXPECT_EQ(list("*.autosave"), (V{"plan.zor.autosave"}));
    // This pattern also takes "noext", which has no dot, so it means everything, unlike the same
    // pattern in a shell.
    EXPECT_EQ(list("*.*"), (V{".hidden.zor", "noext", "plan.ZOR", "plan.zor.autosave", "sub.zor/"}));
    std::vector<CString> names;
    FileSystemLinux::m_ListFiles(path("missing"), L"*.*", names);
    EXPECT_TRUE(names.empty()) << "a missing folder lists as empty";
    // The portable listing goes through the same operation.
    EXPECT_EQ(FileSystem::m_ListEntries(path("list"), L"*.autosave").size(), 1u);
}

TEST_F(FileSystemLinuxTest, BackslashesReachTheSameFile)
{
    write("a/b.txt", "x");
    CString back = path("a/b.txt");
    // The whole absolute path is changed, its root included. On Linux a backslash is an ordinary
    // character in a name, so the path finds the file only if each one is turned back.
    back.Replace(L"/", L"\\");
    EXPECT_TRUE(FileSystemLinux::m_FileExists(back));
    CString folder = path("a");
    folder.Replace(L"/", L"\\");
    EXPECT_TRUE(FileSystemLinux::m_FolderExists(folder, false));
}

TEST_F(FileSystemLinuxTest, FolderExistsCreatesMissingParentsForTheUserAlone)
{
    EXPECT_FALSE(FileSystemLinux::m_FolderExists(path("one/two/three"), false));
    fs::create_directory(root / "one");
    // "one" is there already, so two levels have to be made, and the trailing slash must not get
    // in the way.
    EXPECT_TRUE(FileSystemLinux::m_FolderExists(path("one/two/three/"), true));
    EXPECT_TRUE(fs::is_directory(root / "one" / "two" / "three"));
    struct stat st {};
    ::stat((root / "one" / "two").c_str(), &st);
    // The folder checked is the middle one, so the mode has to hold for parents made on the way
    // too. The mask drops the file type bits from the mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A file in the way: false, and nothing made.
    write("file", "x");
    EXPECT_FALSE(FileSystemLinux::m_FolderExists(path("file"), false));
    EXPECT_FALSE(FileSystemLinux::m_FolderExists(path("file"), true));
    EXPECT_FALSE(FileSystemLinux::m_FolderExists(path("file/sub"), true));
}

TEST_F(FileSystemLinuxTest, EmptyingAFolderNeverFollowsALinkOutOfIt)
{
    write("outside/keep.txt", "keep");
    write("box/a.txt", "a");
    write("box/sub/b.txt", "b");
    fs::create_directory_symlink(root / "outside", root / "box" / "link");
    fs::create_symlink(root / "outside" / "keep.txt", root / "box" / "filelink");
    EXPECT_TRUE(FileSystemLinux::m_DeleteFolderContents(path("box")));
    EXPECT_TRUE(fs::is_directory(root / "box"));
    EXPECT_TRUE(fs::is_empty(root / "box"));
    EXPECT_EQ(read("outside/keep.txt"), "keep");

    // Removing an item that is a link removes the link only.
    fs::create_directory_symlink(root / "outside", root / "link2");
    FileSystemLinux::m_RemoveItem(path("link2"));
    // The status is taken of the link itself; a plain exists would follow it and report on the
    // target instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link2")));
    EXPECT_EQ(read("outside/keep.txt"), "keep");
    FileSystemLinux::m_RemoveItem(path("outside"));
    EXPECT_FALSE(fs::exists(root / "outside"));
}

TEST_F(FileSystemLinuxTest, CopyingFilesAndFolders)
{
    write("src.txt", "new");
    write("dst.txt", "old");
    EXPECT_FALSE(FileSystemLinux::m_CopyItem(path("src.txt"), path("dst.txt"), false));
    EXPECT_EQ(read("dst.txt"), "old") << "no overwrite without the flag";
    EXPECT_TRUE(FileSystemLinux::m_CopyItem(path("src.txt"), path("dst.txt"), true));
    EXPECT_EQ(read("dst.txt"), "new");
    EXPECT_TRUE(FileSystemLinux::m_CopyItem(path("src.txt"), path("deep/er/copy.txt"), false));
    EXPECT_EQ(read("deep/er/copy.txt"), "new") << "missing parents are made";

    // A folder with a link in it: the link is copied as a link.
    write("tree/a.txt", "a");
    write("tree/sub/b.txt", "b");
    write("target.txt", "t");
    fs::create_symlink(root / "target.txt", root / "tree" / "link");
    // A file found only in the destination tells a replacement from a merge, which would leave it
    // there.
    write("tree2/stale.txt", "stale");
    EXPECT_TRUE(FileSystemLinux::m_CopyItem(path("tree"), path("tree2"), true));
    EXPECT_EQ(read("tree2/sub/b.txt"), "b");
    EXPECT_FALSE(fs::exists(root / "tree2" / "stale.txt")) << "the destination is replaced whole";
    EXPECT_TRUE(fs::is_symlink(root / "tree2" / "link"));

    // A copy that fails leaves the destination as it was.
    write("keep.txt", "kept");
    // Overwriting is allowed here, so only the missing source can make the copy fail.
    EXPECT_FALSE(FileSystemLinux::m_CopyItem(path("missing.txt"), path("keep.txt"), true));
    EXPECT_EQ(read("keep.txt"), "kept");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root))
        left.push_back(entry.path().filename().string());
    // The check covers the successful copies above as well, since they used the same root, but it
    // looks at the top level only.
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.find(".copy-") != n.npos; }),
              0) << "no temporary copy is left";
}
