/*
 * Carries out the file operations with POSIX calls on paths that may be written with backslashes.
 * The public methods turn a path into UTF-8 with Native and leave the work to the helpers, which
 * recurse over folder trees. Deleting and copying act on a symbolic link itself, while the folder
 * test and the listings follow it. A copy over an existing item is first built beside it and then
 * renamed into place.
 */
#include "platform/posix/FileSystemLinux.h"

#include "foundation/FolderListing.h"
#include "foundation/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace {

std::string Native(const CString& path)
{
    CString p = path;
    p.Replace(L"\\", L"/");
    return Text::m_ToUtf8(p);
}

// No second slash is added: "/" and "a" give "/a", and an empty folder gives the bare name.
std::string Join(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The names of the folder's entries without "." and ".."; empty when it
// cannot be read.
std::vector<std::string> ReadNames(const std::string& folder)
{
    // The names are gathered before anything is done with them, so RemoveTree does not delete from
    // a folder still being read, and recursion does not keep a handle open for each level.
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool IsFolderNoFollow(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A path that does not exist counts as removed, because unlink then fails with ENOENT.
bool RemoveTree(const std::string& path)
{
    if (IsFolderNoFollow(path)) {
        bool ok = true;
        // The recursive call stands before "&& ok" so that the other entries are still removed
        // after one has failed.
        for (const std::string& name : ReadNames(path))
            ok = RemoveTree(Join(path, name)) && ok;
        return ::rmdir(path.c_str()) == 0 && ok;
    }
    // A file or a link: the link itself goes, never what it points at.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Parents are made first. For "/a/b/c" with only "/a" present, the calls go down to "/a", find it,
// and then make "/a/b" and "/a/b/c" on the way back.
bool MakeFolders(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const size_t slash = path.find_last_of('/');
    // A slash at position 0 means the parent is the root, which needs no making, so the recursion
    // ends there.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash)))
        return false;
    // The folder may have been made by another process since the stat above; EEXIST is then a
    // success if a real folder is there.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsFolderNoFollow(path));
}

bool CopyFileBytes(const std::string& source, const std::string& destination, mode_t mode)
{
    // O_NOFOLLOW makes this fail if the source has become a link since CopyTree looked at it.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    // O_EXCL refuses an existing destination, so nothing is overwritten here. The mask keeps only
    // the permission bits, which the umask may reduce further.
    const int out = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file, a negative count a read error.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // write may take less than it is offered: if it takes 40000 of 65536 bytes, the next round
        // starts at 40000 and offers the remaining 25536.
        for (ssize_t done = 0; done < n && ok;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    // Both calls stand before "&& ok" so that they run even after a failed copy. Write errors may
    // only show up here, and m_CopyItem must learn of them before it replaces the old item.
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    return ok;
}

// Copies the item to a destination that does not exist yet.
bool CopyTree(const std::string& source, const std::string& destination)
{
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        // For a link, st_size is the length of its target; some file systems report 0, and 4096 is
        // used then. readlink adds no terminator, so the string is cut to the returned count.
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(source.c_str(), target.data(), target.size());
        if (n < 0)
            return false;
        target.resize(static_cast<size_t>(n));
        // The target text is copied as it stands, so a relative link is resolved from its new
        // place.
        return ::symlink(target.c_str(), destination.c_str()) == 0;
    }
    if (S_ISDIR(st.st_mode)) {
        // The folder starts as 0700 so that entries can be written into it; the source's mode,
        // which may be read-only, is set only after they are in.
        if (::mkdir(destination.c_str(), 0700) != 0)
            return false;
        for (const std::string& name : ReadNames(source)) {
            if (!CopyTree(Join(source, name), Join(destination, name)))
                return false;
        }
        ::chmod(destination.c_str(), st.st_mode & 07777);
        return true;
    }
    // A pipe, socket or device cannot be copied, and meeting one fails the copy of the whole tree
    // around it.
    if (!S_ISREG(st.st_mode))
        return false;
    return CopyFileBytes(source, destination, st.st_mode);
}

bool Matches(const CString& name, const CString& extension)
{
    if (extension == L"*")
        return true;
    return FileSystem::m_GetExtension(name).CompareNoCase(extension) == 0;
}

} // namespace

// True for whatever stands at the path, folders and dangling links included, since lstat does not
// look at a link's target. m_CopyItem relies on this to notice any existing destination.
bool FileSystemLinux::m_FileExists(const CString& path)
{
    struct stat st {};
    return ::lstat(Native(path).c_str(), &st) == 0;
}

bool FileSystemLinux::m_FolderExists(const CString& path, bool create)
{
    std::string native = Native(path);
    // The size test keeps the root "/" from becoming an empty path.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    struct stat st {};
    if (::stat(native.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    return create && MakeFolders(native);
}

bool FileSystemLinux::m_DeleteFolderContents(const CString& folder)
{
    const std::string native = Native(folder);
    for (const std::string& name : ReadNames(native))
        RemoveTree(Join(native, name));
    return true;
}

void FileSystemLinux::m_ListFiles(const CString& folder, const CString& pattern, std::vector<CString>& list)
{
    std::vector<FileSystemEntry> entries;
    m_ListEntries(folder, pattern, entries);
    for (const FileSystemEntry& entry : entries)
        list.push_back(entry.m_strName);
}

// Entries are added to what the list already holds; a folder that cannot be read adds none.
void FileSystemLinux::m_ListEntries(const CString& folder, const CString& pattern,
                                    std::vector<FileSystemEntry>& list)
{
    // Drops the leading "*.": "*.xml" leaves "xml", and "*.*" leaves "*", which Matches accepts
    // for every name.
    CString extension = pattern.Mid(2);
    const std::string native = Native(folder);
    for (const std::string& raw : ReadNames(native)) {
        CString name;
        try {
            name = Text::m_FromUtf8(raw);
        } catch (const std::range_error&) {
            continue; // a name that is not UTF-8 could not be opened by a wide path
        }
        if (!Matches(name, extension))
            continue;
        // Asked of the full path, so a link to a folder counts as a folder.
        struct stat st {};
        const bool isFolder = ::stat(Join(native, raw).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        list.push_back(FileSystemEntry{name, isFolder});
    }
}

void FileSystemLinux::m_RemoveItem(const CString& path)
{
    RemoveTree(Native(path));
}

bool FileSystemLinux::m_CopyItem(const CString& source, const CString& destination, bool overwrite)
{
    const std::string from = Native(source);
    std::string to = Native(destination);
    // With the slash left on, "/a/b/" would give "/a/b" as its parent, and MakeFolders would
    // create the destination itself before the copy.
    while (to.size() > 1 && to.back() == '/')
        to.pop_back();
    const bool exists = m_FileExists(destination);
    if (exists && !overwrite)
        return false;
    const size_t slash = to.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(to.substr(0, slash)))
        return false;
    // A copy that fails halfway is cleared away; the comma expression then answers false whatever
    // RemoveTree returned.
    if (!exists)
        return CopyTree(from, to) || (RemoveTree(to), false);
    // Beside the destination first; it is replaced once the copy is whole.
    std::string temporary = to + ".copy-XXXXXX";
    // mkdtemp writes the unique name over the X's in place. The folder has the same parent as the
    // destination because rename cannot move an item between file systems.
    if (::mkdtemp(temporary.data()) == nullptr)
        return false;
    const std::string copy = Join(temporary, "item");
    // Up to here the old item is untouched, so a failed copy costs only the temporary folder.
    if (!CopyTree(from, copy)) {
        RemoveTree(temporary);
        return false;
    }
    // A file replaces a file in one rename; a folder (or a change of kind)
    // needs the old item out of the way first.
    if (IsFolderNoFollow(copy) || IsFolderNoFollow(to)) {
        if (!RemoveTree(to)) {
            RemoveTree(temporary);
            return false;
        }
    }
    const bool ok = ::rename(copy.c_str(), to.c_str()) == 0;
    // After a successful rename only the empty temporary folder is left; after a failed one the
    // copy goes with it.
    RemoveTree(temporary);
    return ok;
}

void ListFolderNative(const CString& folder, const CString& pattern, std::vector<FileSystemEntry>& list)
{
    FileSystemLinux::m_ListEntries(folder, pattern, list);
}
