/*
 * Carries out file and folder work through POSIX calls, turning wide paths with either slash into
 * UTF-8 at the boundary. Whole-file writes share one path: the bytes go to a temporary file beside
 * the destination, which is flushed and renamed over it, so a failed write leaves the old file
 * intact. Unpacking an archive builds on the same pieces, recursing once for each stored
 * sub-folder. File operations report failure as false, an empty text or -1, whereas archive reads
 * can raise. The base folders are shared static state, to be set before paths are built from them.
 */
#include "foundation/FileSystem.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "foundation/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>

// Both start empty. Until the support folder is set, the paths derived from it begin at
// "/AppData".
CString FileSystem::s_strDocumentsFolder;
CString FileSystem::s_strAppSupportFolder;

namespace {

// Backslashes become slashes before encoding, so callers may pass either kind, and a backslash can
// never be part of a file name here.
std::string nativePath(const CString& path)
{
    CString p = path;
    p.Replace(L"\\", L"/");
    return Text::m_ToUtf8(p);
}

// Decodes a name or text from UTF-8; bytes that are not UTF-8 are taken one
// for one (Latin-1) rather than failing.
CString decodeLenient(const std::string& bytes)
{
    try {
        return Text::m_FromUtf8(bytes);
    } catch (const std::range_error&) {
        std::wstring text;
        text.reserve(bytes.size());
        // Going through unsigned char keeps bytes from 0x80 up positive where char is signed: 0xE9
        // becomes U+00E9.
        for (char c : bytes)
            text += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return CString(std::move(text));
    }
}

// Owns one descriptor and closes it on destruction. A negative number means that opening failed
// and is never closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now and answers whether the close succeeded.
    bool close()
    {
        // The member is reset before closing, so the destructor cannot close the same number again
        // after the system has given it to another file.
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A single write may take only part of the data, so the loop advances by what was accepted. An
// interrupted call is repeated; any other error ends with false, possibly after some bytes were
// written.
bool writeAll(int fd, const char* data, size_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, data, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

mode_t newFileMode()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// "folder/.name.XXXXXX": hidden, and its random end never matches the
// extension filters of the listings.
std::string temporaryPattern(const std::string& destination)
{
    // "a/b.txt" becomes "a/.b.txt.XXXXXX". Staying in the same folder keeps both names on one file
    // system, which rename needs.
    const size_t slash = destination.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return destination.substr(0, start) + "." + destination.substr(start) + ".XXXXXX";
}

// A temporary file beside the destination that replaces it on commit. Until
// then the destination is not touched; a temporary file that is not
// committed is removed.
class ReplacingFile {
public:
    // mkstemp writes the chosen name over the X characters in m_temporary, so that member must be
    // declared, and thus initialised, before m_fd.
    explicit ReplacingFile(const std::string& destination)
        : m_destination(destination)
        , m_temporary(temporaryPattern(destination))
        , m_fd(::mkstemp(m_temporary.data()))
    {
        // With no file created, the name is cleared so that the destructor has nothing to unlink.
        if (m_fd.get() < 0)
            m_temporary.clear();
    }
    ~ReplacingFile()
    {
        m_fd.close();
        if (!m_temporary.empty() && !m_committed)
            ::unlink(m_temporary.c_str());
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool ok() const { return m_fd.get() >= 0; }
    bool write(const char* data, size_t count) { return ok() && writeAll(m_fd.get(), data, count); }

    // Gives the file the destination's permissions (those of a new file
    // when there is none, or the user's alone when asked), flushes it to
    // disk and renames it into place.
    bool commit(bool bPrivate = false)
    {
        if (!ok())
            return false;
        struct stat st {};
        // Masking with 07777 drops the file type bits from st_mode and keeps the permissions.
        const mode_t mode = bPrivate ? 0600
                                     : ::stat(m_destination.c_str(), &st) == 0 ? (st.st_mode & 07777) : newFileMode();
        // All this comes before the rename, so the destination name never points to a file whose
        // bytes failed to reach the disk. The close is checked as well because it can report a
        // late write error.
        if (::fchmod(m_fd.get(), mode) != 0 || ::fsync(m_fd.get()) != 0 || !m_fd.close())
            return false;
        if (::rename(m_temporary.c_str(), m_destination.c_str()) != 0)
            return false;
        // From here the temporary name no longer exists, and the destructor must not unlink it. A
        // second commit fails, as the descriptor is closed.
        m_committed = true;
        return true;
    }

private:
    std::string m_destination;
    std::string m_temporary;
    FileDescriptor m_fd;
    bool m_committed = false;
};

bool replaceFileContents(const std::string& destination, const std::string& bytes)
{
    // If the write or the commit fails, leaving the scope removes the temporary file.
    ReplacingFile file(destination);
    return file.write(bytes.data(), bytes.size()) && file.commit();
}

// An empty name, or one of "." parts only, is the folder itself: a
// sub-folder entry naming it would nest the folder in itself without end,
// and a damaged archive could exhaust the stack.
bool namesFolderItself(const CString& name)
{
    CString path = name;
    path.Replace(L"\\", L"/");
    for (const CString& part : Text::m_Split(path, L"/", 0))
        if (!part.IsEmpty() && part != L".")
            return false;
    return true;
}

// Reads an entry count, then for each entry a name followed by either a nested folder in the same
// layout or a size and its bytes. The target folder is created if needed, though its parent must
// exist. Entries unpacked before a failure stay on disk, and a read that runs out of data inside a
// stream operator raises instead of answering false.
bool unpackFolder(CArchive& archive, const CString& folder, bool clear)
{
    if (!FileSystem::m_FolderExists(folder, true))
        return false;
    // Not recursive: a sub-folder that still holds files stays, and is
    // emptied in turn when the archive stores it.
    if (clear)
        FileSystem::m_EmptyFolder(folder);

    int count = 0;
    archive >> count;
    for (int i = 0; i < count; ++i) {
        CString name;
        archive >> name;
        // The "./" prefix marks a sub-folder: "./img" is the folder "img", while "img" is a file.
        const bool isFolder = Text::m_StartsWith(name, CString(L"./"));
        if (isFolder)
            name = name.Mid(2);
        // The name is tested after the marker is gone, so ".//x" is refused as "/x".
        if (!FileSystem::m_IsContainedName(name) || namesFolderItself(name))
            return false;
        const CString path = FileSystem::m_JoinPath(folder, name);
        if (isFolder) {
            if (!unpackFolder(archive, path, clear))
                return false;
            continue;
        }
        unsigned int size = 0;
        archive >> size;
        // Read in steps so that a damaged size runs into the end of the
        // archive instead of allocating gigabytes first.
        std::string bytes;
        while (bytes.size() < size) {
            // A size of 100000 is read as 65536 and then 34464 bytes.
            const size_t step = std::min<size_t>(size - bytes.size(), 1 << 16);
            const size_t start = bytes.size();
            bytes.resize(start + step);
            if (archive.Read(bytes.data() + start, static_cast<unsigned int>(step)) != step)
                return false;
        }
        if (!replaceFileContents(nativePath(path), bytes))
            return false;
    }
    return true;
}

// Accepts the extension as given or wholly in upper case: "txt" matches "a.txt" and "a.TXT" but
// not "a.Txt".
bool hasExtensionCaseOrUpper(const CString& name, const CString& extension)
{
    CString suffix = CString(L".") + extension;
    auto endsWith = [&](const CString& s) {
        return name.size() >= s.size() && name.imp.compare(name.size() - s.size(), s.size(), s.imp) == 0;
    };
    if (endsWith(suffix))
        return true;
    suffix.MakeUpper();
    return endsWith(suffix);
}

} // namespace

// ---- base folders ----

void FileSystem::m_SetDocumentsFolder(const CString& folder)
{
    s_strDocumentsFolder = folder;
}

CString FileSystem::m_GetDocumentsFolder()
{
    return s_strDocumentsFolder;
}

void FileSystem::m_SetAppSupportFolder(const CString& folder)
{
    s_strAppSupportFolder = folder;
}

CString FileSystem::m_GetAppDataFolder()
{
    return s_strAppSupportFolder + L"/AppData";
}

CString FileSystem::m_GetAppDataPrefix()
{
    // Ends in a slash so that a file name can be appended directly.
    return m_GetAppDataFolder() + L"/";
}

CString FileSystem::m_GetOfflineFolder()
{
    return m_GetAppDataFolder() + L"/" + L"offline" + L"/";
}

// ---- paths and names ----

CString FileSystem::m_GetPathSeparator()
{
    return L"/";
}

CString FileSystem::m_JoinPath(const CString& folder, const CString& name)
{
    // An empty folder leaves the name relative instead of turning it into a path from the root.
    if (folder.IsEmpty())
        return name;
    if (folder[folder.size() - 1] == L'/')
        return folder + name;
    return folder + L"/" + name;
}

CString FileSystem::m_GetFolder(const CString& path)
{
    const int p = path.ReverseFind(L'\\');
    return p < 0 ? path : path.Left(p + 1);
}

CString FileSystem::m_RemoveExtension(const CString& name)
{
    // The last dot decides: "a.tar.gz" becomes "a.tar", and m_GetExtension answers "gz" without
    // the dot.
    const int p = name.ReverseFind(L'.');
    return p < 0 ? name : name.Left(p);
}

CString FileSystem::m_GetExtension(const CString& name)
{
    const int p = name.ReverseFind(L'.');
    return p < 0 ? CString() : name.Mid(static_cast<size_t>(p) + 1);
}

CString FileSystem::m_MakeValidFileName(const CString& text)
{
    CString name = text;
    // Forbidden characters become spaces first, so that a run of them shrinks with the other
    // spaces below: "a:?b" ends as "a b".
    for (wchar_t c : std::wstring(L"*\\/?><:|\"#"))
        for (auto& ch : name.imp)
            if (ch == c)
                ch = L' ';
    name.Replace(L"\r\n", L" ");
    while (name.Replace(L"  ", L" ") > 0)
        name.TrimLeftSpaces();
    name.TrimRight();
    return name;
}

// ---- files and folders ----

bool FileSystem::m_FileExists(const CString& path)
{
    // True for folders as well. Symbolic links are followed, so a link to nothing answers false.
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0;
}

bool FileSystem::m_IsPlainFile(const CString& path)
{
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is not plain even when it leads to a
    // regular file.
    return ::lstat(nativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FileSystem::m_GetModifiedTime(const CString& path)
{
    struct stat st {};
    if (::stat(nativePath(path).c_str(), &st) != 0)
        return -1;
    // Nanoseconds since the Unix epoch: 2 s and 5 ns give 2000000005.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

bool FileSystem::m_FolderExists(const CString& path, bool create)
{
    std::string native = nativePath(path);
    if (!native.empty() && native.back() == '/')
        native.pop_back();
    struct stat st {};
    if (::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    // Creates the last level only, open to the user alone; a missing parent makes it fail.
    return create && ::mkdir(native.c_str(), 0700) == 0;
}

bool FileSystem::m_DeleteFile(const CString& path)
{
    // remove also deletes an empty folder.
    return ::remove(nativePath(path).c_str()) == 0;
}

bool FileSystem::m_RenameFile(const CString& from, const CString& to)
{
    // An existing destination file is replaced, and a move to another file system fails.
    return std::rename(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

bool FileSystem::m_LinkFile(const CString& existing, const CString& link)
{
    // Makes a hard link, a second name for the same data. Unlike a rename, it fails when the new
    // name is already taken.
    return ::link(nativePath(existing).c_str(), nativePath(link).c_str()) == 0;
}

bool FileSystem::m_IsSameFile(const CString& first, const CString& second)
{
    struct stat a {};
    struct stat b {};
    // An inode number is unique only within its device, so both must match. Two hard links to one
    // file count as the same file.
    return ::lstat(nativePath(first).c_str(), &a) == 0 && S_ISREG(a.st_mode) &&
           ::lstat(nativePath(second).c_str(), &b) == 0 && S_ISREG(b.st_mode) && a.st_ino == b.st_ino &&
           a.st_dev == b.st_dev;
}

bool FileSystem::m_DeleteFiles(const CString& folder, const CString& pattern)
{
    bool ok = true;
    // The deletion stands to the left of && so that it still runs after an earlier failure.
    for (const CString& name : m_ListFiles(folder, pattern))
        ok = m_DeleteFile(folder + L"/" + name) && ok;
    return ok;
}

bool FileSystem::m_EmptyFolder(const CString& folder)
{
    const std::string native = nativePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir)
        return false;
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // Takes files, links and empty sub-folders. A filled sub-folder stays and turns the answer
        // to false, but the remaining entries are still tried.
        ok = ::remove((native + "/" + name).c_str()) == 0 && ok;
    }
    ::closedir(dir);
    return ok;
}

// The destination was always overwritten, with or without replace; the
// flag is kept for the callers.
bool FileSystem::m_CopyFile(const CString& source, const CString& destination, bool /*replace*/)
{
    FileDescriptor in(::open(nativePath(source).c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return false;
    // The copy gets the old destination's permissions, or those of a new file, not the source's.
    // An early return below discards the partial copy.
    ReplacingFile out(nativePath(destination));
    if (!out.ok())
        return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!out.write(buffer, static_cast<size_t>(n)))
            return false;
    }
    return out.commit();
}

// An unreadable file and an empty one both give an empty text.
CString FileSystem::m_ReadTextFile(const CString& path)
{
    FileDescriptor in(::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return CString();
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return CString();
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    if (bytes.size() > 2 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    CString text = decodeLenient(bytes);
    // Line feeds are expanded only when the text has no CRLF yet, since otherwise each "\r\n"
    // would become "\r\r\n". Text with mixed line ends is left alone.
    if (text.find(CString(L"\r\n")) == std::wstring::npos)
        text.Replace(L"\n", L"\r\n");
    return text;
}

bool FileSystem::m_WriteTextFile(const CString& path, const CString& text, bool replace)
{
    CString target = path;
    // Curly single quotes become spaces in the path but straight apostrophes in the content.
    target.Replace(L"\u2019", L" ");
    target.Replace(L"\u2018", L" ");
    CString content = text;
    content.Replace(L"\u2019", L"'");
    content.Replace(L"\u2018", L"'");

    const std::string native = nativePath(target);
    const std::string bytes = Text::m_ToUtf8(content.imp);
    if (replace)
        return replaceFileContents(native, bytes);

    // Appending (the error log) stays an append.
    FileDescriptor out(::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return false;
    return writeAll(out.get(), bytes.data(), bytes.size()) && out.close();
}

bool FileSystem::m_WritePrivateTextFile(const CString& path, const CString& text)
{
    // mkstemp creates the file for the user alone and commit(true) keeps it so, even if the file
    // being replaced was open to others.
    ReplacingFile file(nativePath(path));
    const std::string bytes = Text::m_ToUtf8(text.imp);
    return file.write(bytes.data(), bytes.size()) && file.commit(true);
}

bool FileSystem::m_ReplaceFileBytes(const CString& path, const unsigned char* bytes, size_t count)
{
    ReplacingFile file(nativePath(path));
    return file.write(reinterpret_cast<const char*>(bytes), count) && file.commit();
}

void FileSystem::m_ListFiles(const CString& folder, const CString& pattern, std::vector<CString>& list)
{
    // These patterns list every decodable entry, including ".", ".." and sub-folders. Any other
    // pattern must begin with "*." or nothing is listed. Names are added to the list without
    // clearing it.
    const bool all = pattern.IsEmpty() || pattern == L"*.*" || pattern == L"*.";
    if (!all && !Text::m_StartsWith(pattern, CString(L"*.")))
        return;
    const CString extension = pattern.Mid(2);

    DIR* dir = ::opendir(nativePath(folder).c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        CString name;
        try {
            name = Text::m_FromUtf8(std::string(entry->d_name));
        } catch (const std::range_error&) {
            continue; // could not be opened through a wide path anyway
        }
        if (all || hasExtensionCaseOrUpper(name, extension))
            list.push_back(name);
    }
    ::closedir(dir);
}

std::vector<CString> FileSystem::m_ListFiles(const CString& folder, const CString& pattern)
{
    std::vector<CString> list;
    m_ListFiles(folder, pattern, list);
    return list;
}

std::vector<FileSystemEntry> FileSystem::m_ListEntries(const CString& folder, const CString& pattern)
{
    std::vector<FileSystemEntry> list;
    ListFolderNative(folder, pattern, list);
    return list;
}

std::vector<CString> FileSystem::m_ListFilesStartingWith(const CString& folder, const CString& extension,
                                                        const CString& prefix)
{
    std::vector<CString> names;
    // The extension is passed without its dot, since the pattern adds it.
    for (const FileSystemEntry& entry : m_ListEntries(folder, CString(L"*.") + extension)) {
        if (entry.m_bIsFolder || entry.m_strName == L"." || entry.m_strName == L"..")
            continue;
        if (Text::m_StartsWith(entry.m_strName, prefix))
            names.push_back(entry.m_strName);
    }
    return names;
}

CString FileSystem::m_GetTempFileName(const CString& prefix)
{
    const CString path = m_GetAppDataPrefix() + prefix + L"XXXXXXXXXX";
    std::string native = nativePath(path);
    // The empty file is really created, which reserves the name, and it stays until the caller
    // removes it. The AppData folder must already exist.
    const int fd = ::mkstemp(native.data());
    if (fd < 0)
        return CString();
    ::close(fd);
    // mkstemp only replaced the ten X, all with ASCII letters and digits.
    return path.Left(path.GetLength() - 10) + Text::m_FromUtf8(native.substr(native.size() - 10));
}

bool FileSystem::m_IsContainedName(const CString& name)
{
    CString path = name;
    path.Replace(L"\\", L"/");
    if (!path.IsEmpty() && path[0] == L'/')
        return false;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const CString& part : Text::m_Split(path, L"/", 0))
        if (part == L"..")
            return false;
    return true;
}

bool FileSystem::m_UnpackFolder(CArchive& archive, const CString& folder, bool clear)
{
    return unpackFolder(archive, folder, clear);
}
