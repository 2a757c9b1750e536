/*
 * Runs the FileSystem functions on real files inside a fresh temporary folder for each fixture
 * test. The fixture points the app-support and documents folders there, and afterwards resets them
 * and deletes the tree. Tests prepare and inspect files through put, get and names, which use the
 * standard library, so that a FileSystem result is checked by other code than its own. For
 * unpacking, PackWriter stores a folder tree in a CXMemFile, and a second CArchive opened with
 * mode 1 reads it back into m_UnpackFolder.
 */
#include "foundation/FileSystem.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder in m_dir. The two base folders set here live outside the fixture
// object, which is why TearDown has to clear them: the next test would otherwise start with paths
// into a deleted folder.
class FileSystemFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // m_dir must be taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "fstestXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        FileSystem::m_SetAppSupportFolder(wide(m_dir));
        FileSystem::m_SetDocumentsFolder(wide(m_dir / "docs"));
    }
    void TearDown() override
    {
        FileSystem::m_SetAppSupportFolder(CString());
        FileSystem::m_SetDocumentsFolder(CString());
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    static CString wide(const fs::path& p) { return CString(p.wstring()); }
    CString path(const char* name) const { return wide(m_dir / name); }

    void put(const char* name, const std::string& bytes) const
    {
        // The stream is a temporary: it is closed, and the bytes written, when this statement
        // ends. The parent folder must already exist, as a failed open is not reported here.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    std::string get(const fs::path& p) const
    {
        // A file that cannot be opened reads as an empty string, so a test that cares about a
        // missing file has to ask fs::exists.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string get(const char* name) const { return get(m_dir / name); }
    std::vector<std::string> names(const fs::path& folder) const
    {
        std::vector<std::string> list;
        for (const auto& e : fs::directory_iterator(folder))
            list.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order; sorting makes the list comparable with a
        // literal one.
        std::sort(list.begin(), list.end());
        return list;
    }

    fs::path m_dir;
};

std::vector<std::wstring> sorted(const std::vector<CString>& list)
{
    std::vector<std::wstring> out;
    for (const CString& s : list)
        out.push_back(s.imp);
    // The order is by character code, so capitals come first: "B.AUTOSAVE" stands before
    // "a.autosave" in the expected lists.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// ---- paths and names ----

TEST(FileSystemPaths, JoinSplitAndExtensions)
{
    EXPECT_EQ(FileSystem::m_JoinPath(CString(), L"a.txt"), L"a.txt");
    EXPECT_EQ(FileSystem::m_JoinPath(L"/x/", L"a.txt"), L"/x/a.txt");
    EXPECT_EQ(FileSystem::m_JoinPath(L"/x", L"a.txt"), L"/x/a.txt");
    // The cut comes after the last backslash. A path with forward slashes alone has no such place
    // and is returned whole, file name included.
    EXPECT_EQ(FileSystem::m_GetFolder(L"C:\\x\\y.txt"), L"C:\\x\\");
    EXPECT_EQ(FileSystem::m_GetFolder(L"/x/y.txt"), L"/x/y.txt");
    // Only the last dot counts, so "plan.v2" keeps its own dot.
    EXPECT_EQ(FileSystem::m_RemoveExtension(L"plan.v2.zorxml"), L"plan.v2");
    EXPECT_EQ(FileSystem::m_RemoveExtension(L"plan"), L"plan");
    EXPECT_EQ(FileSystem::m_GetExtension(L"plan.v2.zorxml"), L"zorxml");
    EXPECT_TRUE(FileSystem::m_GetExtension(L"plan").IsEmpty());
    EXPECT_EQ(FileSystem::m_GetPathSeparator(), L"/");
}

TEST(FileSystemPaths, MakeValidFileName)
{
    // Characters not allowed in a name turn into spaces, and runs of spaces shrink to one: "a/b\c"
    // gives "a b c". A CR LF pair becomes a space as well, while a lone LF passes through
    // unchanged.
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        { L"12 High St: Flat #3", L"12 High St Flat 3" },
        { L"Flat 1\r\nHigh St", L"Flat 1 High St" },
        { L"Flat 1\nHigh St", L"Flat 1\nHigh St" },
        { L"  a  *?  b  ", L"a b" },
        { L"a/b\\c|d\"e<f>g", L"a b c d e f g" },
        { L" a", L" a" }, // no double space: the leading space stays
        { L"", L"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::m_MakeValidFileName(c.in), c.out) << c.in;
}

TEST_F(FileSystemFiles, BaseFolders)
{
    // The folder form has no slash at its end; the prefix and the offline folder do, so a file
    // name can be appended to them directly. Asking for these paths does not create the folders.
    EXPECT_EQ(FileSystem::m_GetAppDataFolder(), wide(m_dir) + L"/AppData");
    EXPECT_EQ(FileSystem::m_GetAppDataPrefix(), wide(m_dir) + L"/AppData/");
    EXPECT_EQ(FileSystem::m_GetOfflineFolder(), wide(m_dir) + L"/AppData/offline/");
    EXPECT_EQ(FileSystem::m_GetDocumentsFolder(), wide(m_dir / "docs"));
}

// ---- existence, folders, deleting ----

TEST_F(FileSystemFiles, ExistenceAndFolderCreation)
{
    EXPECT_FALSE(FileSystem::m_FileExists(path("missing")));
    put("f.txt", "x");
    EXPECT_TRUE(FileSystem::m_FileExists(path("f.txt")));
    // A folder counts as existing here too; m_FolderExists is the call that tells the two apart.
    EXPECT_TRUE(FileSystem::m_FileExists(wide(m_dir)));

    // The second argument asks for a missing folder to be created. With false the call just looks,
    // as the "new" case shows before and after.
    EXPECT_TRUE(FileSystem::m_FolderExists(wide(m_dir) + L"/", false));
    EXPECT_FALSE(FileSystem::m_FolderExists(path("f.txt"), false));
    EXPECT_FALSE(FileSystem::m_FolderExists(path("new"), false));
    EXPECT_TRUE(FileSystem::m_FolderExists(path("new") + L"/", true));
    // A created folder is open to its owner alone, with no rights for group or others.
    EXPECT_EQ(fs::status(m_dir / "new").permissions() & fs::perms::all, fs::perms::owner_all);
    // Parents are not created; backslashes work as separators.
    EXPECT_FALSE(FileSystem::m_FolderExists(path("a/b"), true));
    EXPECT_TRUE(FileSystem::m_FolderExists(wide(m_dir) + L"\\new\\", false));
}

TEST_F(FileSystemFiles, DeleteReportsWhetherSomethingWasRemoved)
{
    put("f.txt", "x");
    fs::create_directory(m_dir / "empty");
    fs::create_directory(m_dir / "full");
    put("full/g", "y");
    EXPECT_TRUE(FileSystem::m_DeleteFile(path("f.txt")));
    EXPECT_FALSE(fs::exists(m_dir / "f.txt"));
    EXPECT_FALSE(FileSystem::m_DeleteFile(path("f.txt")));
    // An empty folder can be deleted by the same call; one with content is refused and keeps its
    // files.
    EXPECT_TRUE(FileSystem::m_DeleteFile(path("empty")));
    EXPECT_FALSE(FileSystem::m_DeleteFile(path("full")));
    EXPECT_TRUE(fs::exists(m_dir / "full/g"));
}

TEST_F(FileSystemFiles, EmptyFolderAndDeleteFiles)
{
    fs::create_directory(m_dir / "f");
    put("f/a.autosave", "1");
    put("f/b.txt", "2");
    fs::create_directory(m_dir / "f/sub");
    // The pattern picks the files to go; "b.txt" and the sub-folder do not match and stay.
    EXPECT_TRUE(FileSystem::m_DeleteFiles(path("f"), L"*.autosave"));
    EXPECT_EQ(names(m_dir / "f"), (std::vector<std::string> { "b.txt", "sub" }));
    EXPECT_TRUE(FileSystem::m_EmptyFolder(path("f")));
    // is_empty throws for a missing path, so this also shows that the emptied folder itself was
    // kept.
    EXPECT_TRUE(fs::is_empty(m_dir / "f"));

    // A non-empty sub-folder cannot go; the rest still does.
    fs::create_directories(m_dir / "g/sub");
    put("g/sub/x", "1");
    put("g/y", "2");
    EXPECT_FALSE(FileSystem::m_EmptyFolder(path("g")));
    EXPECT_EQ(names(m_dir / "g"), (std::vector<std::string> { "sub" }));
    EXPECT_FALSE(FileSystem::m_EmptyFolder(path("missing")));
}

// ---- text files ----

TEST_F(FileSystemFiles, ReadTextFileNormalisesLineBreaks)
{
    // Line breaks are judged over the whole text: without a CR LF anywhere, each LF becomes CR LF;
    // a single CR LF leaves the lone LFs as they are. A leading byte order mark is dropped. In the
    // last "caf" case, 0xE9 would have to start a longer UTF-8 sequence, so the bytes are taken as
    // characters one by one.
    struct Case {
        std::string bytes;
        const wchar_t* text;
    } cases[] = {
        { "a\nb", L"a\r\nb" },
        { "a\r\nb\nc", L"a\r\nb\nc" }, // one CR LF: unchanged
        { "\xEF\xBB\xBFk=v\n", L"k=v\r\n" },
        { "\xEF\xBB\xBF", L"" },
        { "caf\xC3\xA9", L"caf\u00e9" },
        { "caf\xE9", L"caf\u00e9" }, // not UTF-8: taken byte for byte
        { "", L"" },
    };
    for (const Case& c : cases) {
        put("t.txt", c.bytes);
        EXPECT_EQ(FileSystem::m_ReadTextFile(path("t.txt")), c.text) << c.bytes;
    }
    // A missing file and a folder both read as empty text, so the caller cannot tell them from an
    // empty file by the result.
    EXPECT_TRUE(FileSystem::m_ReadTextFile(path("missing.txt")).IsEmpty());
    EXPECT_TRUE(FileSystem::m_ReadTextFile(wide(m_dir)).IsEmpty());
}

TEST_F(FileSystemFiles, WriteTextFileReplacesOrAppends)
{
    const CString file = path("settings.txt");
    // Curly quotes are stored as plain apostrophes, so the text read back differs from the text
    // passed in.
    EXPECT_TRUE(FileSystem::m_WriteTextFile(file, L"it\u2019s \u2018x\u2019", true));
    EXPECT_EQ(FileSystem::m_ReadTextFile(file), L"it's 'x'");

    EXPECT_TRUE(FileSystem::m_WriteTextFile(file, L"a=1\r\n", false));
    EXPECT_TRUE(FileSystem::m_WriteTextFile(file, L"b=\u00e9\r\n", false));
    // Appending starts right after the last byte and adds no line break of its own. The bytes show
    // UTF-8 without a byte order mark, and CR LF is written as given.
    EXPECT_EQ(get("settings.txt"), "it's 'x'a=1\r\nb=\xC3\xA9\r\n");

    EXPECT_TRUE(FileSystem::m_WriteTextFile(file, L"new", true));
    EXPECT_EQ(get("settings.txt"), "new");
    // The replacement left no temporary file behind.
    EXPECT_EQ(names(m_dir), (std::vector<std::string> { "settings.txt" }));

    // Curly quotes in the path become spaces; backslashes are separators.
    EXPECT_TRUE(FileSystem::m_WriteTextFile(wide(m_dir) + L"\\Bob\u2019s plan.txt", L"p", true));
    EXPECT_EQ(get("Bob s plan.txt"), "p");

    // Appending creates a missing file.
    EXPECT_TRUE(FileSystem::m_WriteTextFile(path("errorlog.txt"), L"\r\n\r\nentry", false));
    EXPECT_EQ(get("errorlog.txt"), "\r\n\r\nentry");
}

TEST_F(FileSystemFiles, FailedWritesReportFailureAndKeepTheFile)
{
    put("keep.txt", "old");
    // Read and write for the owner plus read for the group: a particular set, so that a
    // replacement file created with other default rights would be noticed below.
    fs::permissions(m_dir / "keep.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    EXPECT_FALSE(FileSystem::m_WriteTextFile(path("missing/x.txt"), L"t", true));
    EXPECT_FALSE(FileSystem::m_WriteTextFile(path("missing/x.txt"), L"t", false));
    EXPECT_FALSE(FileSystem::m_WriteTextFile(wide(m_dir), L"t", true)); // a folder
    // Text that cannot be encoded fails before the file is touched.
    EXPECT_THROW(FileSystem::m_WriteTextFile(path("keep.txt"), CString(1, static_cast<wchar_t>(0xD800)), true),
                 std::range_error);
    // The surrogate 0xD800 on its own has no UTF-8 form. The conversion fails before any writing,
    // so the old content is still whole.
    EXPECT_EQ(get("keep.txt"), "old");

    // A successful replacement keeps the file's permissions.
    EXPECT_TRUE(FileSystem::m_WriteTextFile(path("keep.txt"), L"new", true));
    EXPECT_EQ(get("keep.txt"), "new");
    EXPECT_EQ(fs::status(m_dir / "keep.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Neither the failed writes nor the successful one left a temporary file in the folder.
    EXPECT_EQ(names(m_dir), (std::vector<std::string> { "keep.txt" }));
}

// ---- copying ----

TEST_F(FileSystemFiles, CopyReplacesOnlyWhenTheSourceIsRead)
{
    put("backup", "precious");
    // The flag must make no difference here: when the source cannot be read, the target keeps its
    // content either way.
    for (bool replace : { true, false }) {
        EXPECT_FALSE(FileSystem::m_CopyFile(path("missing"), path("backup"), replace));
        EXPECT_EQ(get("backup"), "precious");
        EXPECT_FALSE(FileSystem::m_CopyFile(wide(m_dir), path("backup"), replace)); // unreadable source
        EXPECT_EQ(get("backup"), "precious");
    }
    EXPECT_EQ(names(m_dir), (std::vector<std::string> { "backup" }));

    // As 31 is odd, the pattern runs through all 256 byte values, zero included, and repeats. A
    // copy that ended at a zero byte or lost part of a long file would not compare equal.
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31);
    put("plan.autosave", big);
    EXPECT_TRUE(FileSystem::m_CopyFile(path("plan.autosave"), path("backup"), true));
    EXPECT_EQ(get("backup"), big);
    put("small", "s");
    // With false an existing target is still overwritten. Going from 200000 bytes to one also
    // shows that no tail of the old content remains.
    EXPECT_TRUE(FileSystem::m_CopyFile(path("small"), path("backup"), false));
    EXPECT_EQ(get("backup"), "s");
    EXPECT_TRUE(FileSystem::m_CopyFile(path("small"), path("new"), false));
    EXPECT_EQ(get("new"), "s");
    EXPECT_FALSE(FileSystem::m_CopyFile(path("small"), path("missing/new"), true));
    // The full list proves that the failed copies, such as the one into a missing folder, left
    // nothing behind.
    EXPECT_EQ(names(m_dir), (std::vector<std::string> { "backup", "new", "plan.autosave", "small" }));
}

// ---- listings ----

TEST_F(FileSystemFiles, ListFilesByPattern)
{
    for (const char* name : { "a.autosave", "B.AUTOSAVE", "c.Autosave", "d.txt" })
        put(name, "x");
    fs::create_directory(m_dir / "sub.autosave");
    // The extension matches as given or in capitals throughout, so the mixed "c.Autosave" is left
    // out. Folders are listed like files.
    EXPECT_EQ(sorted(FileSystem::m_ListFiles(wide(m_dir), L"*.autosave")),
              (std::vector<std::wstring> { L"B.AUTOSAVE", L"a.autosave", L"sub.autosave" }));
    // With no pattern, "*.*" or "*.", the listing is unfiltered and includes "." and "..", which
    // callers must skip themselves.
    const std::vector<std::wstring> all { L".", L"..", L"B.AUTOSAVE", L"a.autosave", L"c.Autosave", L"d.txt",
                                          L"sub.autosave" };
    EXPECT_EQ(sorted(FileSystem::m_ListFiles(wide(m_dir), CString())), all);
    EXPECT_EQ(sorted(FileSystem::m_ListFiles(wide(m_dir), L"*.*")), all);
    EXPECT_EQ(sorted(FileSystem::m_ListFiles(wide(m_dir), L"*.")), all);
    // A pattern without a star finds nothing, even where a file has exactly that name.
    EXPECT_TRUE(FileSystem::m_ListFiles(wide(m_dir), L"d.txt").empty());
    EXPECT_TRUE(FileSystem::m_ListFiles(path("missing"), CString()).empty());

    // The list form appends.
    std::vector<CString> list { CString(L"kept") };
    FileSystem::m_ListFiles(wide(m_dir), L"*.txt", list);
    EXPECT_EQ(sorted(list), (std::vector<std::wstring> { L"d.txt", L"kept" }));
}

TEST_F(FileSystemFiles, ListEntriesIgnoresCaseAndFlagsFolders)
{
    for (const char* name : { "plan1.zorxml", "plan2.ZORXML", "other.zorxml", "x.txt" })
        put(name, "x");
    fs::create_directory(m_dir / "plan3.zorxml");

    // Unlike m_ListFiles, this listing ignores case in the extension and marks folders, shown here
    // by an added slash.
    auto entries = FileSystem::m_ListEntries(wide(m_dir), L"*.zorxml");
    std::vector<std::wstring> got;
    for (const auto& e : entries)
        got.push_back(e.m_strName.imp + (e.m_bIsFolder ? L"/" : L""));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::wstring> { L"other.zorxml", L"plan1.zorxml", L"plan2.ZORXML", L"plan3.zorxml/" }));
    // Four files and one folder make 5: "." and ".." are not among the entries.
    EXPECT_EQ(FileSystem::m_ListEntries(wide(m_dir), L"*.*").size(), 5u);
    EXPECT_TRUE(FileSystem::m_ListEntries(path("missing"), L"*.*").empty());

    // The extension is passed without star or dot and matched in any case, but the prefix is
    // case-sensitive, and the folder "plan3.zorxml" is left out.
    EXPECT_EQ(sorted(FileSystem::m_ListFilesStartingWith(wide(m_dir), L"zorxml", L"plan")),
              (std::vector<std::wstring> { L"plan1.zorxml", L"plan2.ZORXML" }));
    EXPECT_TRUE(FileSystem::m_ListFilesStartingWith(wide(m_dir), L"zorxml", L"Plan").empty());
}

// ---- temporary names ----

TEST_F(FileSystemFiles, TempFileNamesAreReservedInTheAppDataFolder)
{
    EXPECT_TRUE(FileSystem::m_GetTempFileName(L"zor").IsEmpty()); // no AppData folder yet
    ASSERT_TRUE(FileSystem::m_FolderExists(FileSystem::m_GetAppDataFolder(), true));
    // The call also creates the file, which is what reserves the name: the second call finds it
    // taken and must answer another one.
    const CString a = FileSystem::m_GetTempFileName(L"zor");
    const CString b = FileSystem::m_GetTempFileName(L"zor");
    const CString prefix = FileSystem::m_GetAppDataPrefix() + L"zor";
    ASSERT_EQ(a.GetLength(), prefix.GetLength() + 10);
    EXPECT_EQ(a.Left(prefix.GetLength()), prefix);
    EXPECT_NE(a, b);
    EXPECT_TRUE(FileSystem::m_FileExists(a));
    EXPECT_TRUE(FileSystem::m_FileExists(b));
}

// ---- unpacking ----

namespace {

// Builds a stored folder tree in memory, in the stored layout.
class PackWriter {
public:
    PackWriter()
        : m_archive(&m_file, 0)
    {
    }
    // Starts a folder level: n is the number of entries that follow, files and sub-folders counted
    // together. The caller has to keep it in step with the entries added.
    PackWriter& count(int n)
    {
        m_archive << n;
        return *this;
    }
    // A name beginning with "./" marks the entry as a folder. Its own count and entries must come
    // next, before the remaining entries of the level above.
    PackWriter& folder(const wchar_t* name)
    {
        m_archive << CString(name);
        return *this;
    }
    // Name and size go through the archive, the content straight into m_file behind it. The order
    // holds because the archive has already passed its values on by then.
    PackWriter& file(const wchar_t* name, const std::string& bytes)
    {
        m_archive << CString(name) << static_cast<unsigned int>(bytes.size());
        m_file.m_Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return *this;
    }
    // Call this last. The reference is to the writer's own memory file, so the writer must outlive
    // the archive that reads it.
    CXMemFile& done()
    {
        m_file.m_AppendTerminator();
        return m_file;
    }

private:
    // Declared before m_archive, since members are built in this order and the archive is given
    // this file's address.
    CXMemFile m_file;
    CArchive m_archive;
};

} // namespace

TEST_F(FileSystemFiles, UnpackFolderWritesTheTree)
{
    fs::create_directories(m_dir / "images/sub");
    // With clearing on, old files must go at both levels: from the target and from the sub-folder
    // that the pack unpacks into.
    put("images/stale.png", "old");
    put("images/sub/stale.png", "old");

    PackWriter pack;
    // The length 2 is needed: built from the literal alone, the string would end at its first zero
    // byte and be empty.
    pack.count(2).file(L"x.png", "abc").folder(L"./sub").count(1).file(L"y.png", std::string("\0\1", 2));
    CXMemFile& mem = pack.done();
    CArchive in(&mem, 1);
    EXPECT_TRUE(FileSystem::m_UnpackFolder(in, wide(m_dir) + L"\\images\\", true));
    EXPECT_EQ(get(m_dir / "images/x.png"), "abc");
    EXPECT_EQ(get(m_dir / "images/sub/y.png"), std::string("\0\1", 2));
    EXPECT_EQ(names(m_dir / "images"), (std::vector<std::string> { "sub", "x.png" }));
    EXPECT_EQ(names(m_dir / "images/sub"), (std::vector<std::string> { "y.png" }));
}

TEST_F(FileSystemFiles, UnpackFolderWithoutClearKeepsOtherFiles)
{
    put("keep.png", "k");
    PackWriter pack;
    pack.count(1).file(L"keep.png", "new").count(0);
    CXMemFile& mem = pack.done();
    CArchive in(&mem, 1);
    fs::create_directory(m_dir / "t");
    // A file the pack does not name; with clearing off it has to survive.
    put("t/other", "o");
    EXPECT_TRUE(FileSystem::m_UnpackFolder(in, path("t"), false));
    EXPECT_EQ(get("t/keep.png"), "new");
    EXPECT_EQ(get("t/other"), "o");
}

TEST_F(FileSystemFiles, UnpackFolderRefusesNamesOutsideTheTarget)
{
    const std::string outside = (m_dir / "escaped").string();
    const std::wstring absolute = fs::path(outside).wstring();
    // Ways out of the target: upwards with either separator, upwards after a harmless first part,
    // and from the root. "a/../../escaped" enters a, returns to the target and then climbs to
    // m_dir, where the test looks for the file.
    const std::vector<std::wstring> bad { L"../escaped", L"..\\escaped", L"a/../../escaped", absolute, L"\\escaped" };
    for (const std::wstring& name : bad) {
        // Each name is tried as a file and, with "./" in front, as a folder, since the two kinds
        // of entry need the same refusal.
        for (bool asFolder : { false, true }) {
            PackWriter pack;
            if (asFolder)
                pack.count(1).folder((L"./" + name).c_str()).count(1).file(L"f", "evil");
            else
                pack.count(1).file(name.c_str(), "evil");
            CXMemFile& mem = pack.done();
            CArchive in(&mem, 1);
            EXPECT_FALSE(FileSystem::m_UnpackFolder(in, path("target"), true)) << name;
            EXPECT_FALSE(fs::exists(m_dir / "escaped")) << name;
            // The target did not exist before the first call, and is_empty would throw if it were
            // missing: the folder is made even though its entry is refused.
            EXPECT_TRUE(fs::is_empty(m_dir / "target")) << name;
        }
    }
    EXPECT_FALSE(fs::exists("/escaped"));
}

TEST_F(FileSystemFiles, UnpackFolderRefusesEntriesNamingTheFolderItself)
{
    // A damaged pack that nests the folder in itself, deeper than any stack.
    for (const wchar_t* name : { L"./", L"./.", L"././" }) {
        PackWriter pack;
        // Each round adds a folder whose one entry is the next folder; the count of 0 after the
        // loop closes the innermost one.
        for (int i = 0; i < 200000; ++i)
            pack.count(1).folder(name);
        pack.count(0);
        CXMemFile& mem = pack.done();
        CArchive in(&mem, 1);
        EXPECT_FALSE(FileSystem::m_UnpackFolder(in, path("target"), true)) << name;
        EXPECT_TRUE(fs::is_empty(m_dir / "target")) << name;
    }
    // The same rule for a file entry: "." names the target folder, not a file in it.
    PackWriter file;
    file.count(1).file(L".", "x");
    CArchive in(&file.done(), 1);
    EXPECT_FALSE(FileSystem::m_UnpackFolder(in, path("target"), true));
}

TEST_F(FileSystemFiles, UnpackFolderFromATruncatedArchiveThrowsAndLeavesNoFile)
{
    // The entry claims more bytes than the archive holds.
    CXMemFile damaged;
    {
        // The block ends the writing archive before another one reads the same memory file.
        CArchive out(&damaged, 0);
        out << 1 << CString(L"x.png") << 1000u;
        damaged.m_Write("abc", 3);
        damaged.m_AppendTerminator();
    }
    CArchive in(&damaged, 1);
    // A truncated pack throws, whereas a refused name returns false, so callers must be ready for
    // both. The half-written x.png has to be gone, while the folder stays.
    EXPECT_ANY_THROW(FileSystem::m_UnpackFolder(in, path("t"), true));
    EXPECT_TRUE(fs::is_empty(m_dir / "t"));
}
