#pragma once

// The platform's file operations, plain POSIX. Every path may use "\" or
// "/". Removal and copying never follow a symbolic link: a link is removed
// or copied as the link itself. Missing parent folders are made with access
// for the user alone.

#include "foundation/CString.h"
#include "foundation/FileSystem.h"

#include <vector>

class FileSystemLinux {
public:
    FileSystemLinux() = delete;

    // Whether anything (a file, a folder, a link) is at the path.
    static bool m_FileExists(const CString& path);
    // Whether the path is a folder; with create set, a missing folder is
    // made with every missing parent (mode 0700) and the answer says whether
    // that worked.
    static bool m_FolderExists(const CString& path, bool create);
    // Removes every entry of the folder, sub-folders with their contents;
    // the folder stays. Always true.
    static bool m_DeleteFolderContents(const CString& folder);
    // The names (with folder flags) of the folder's entries matching the
    // pattern "*.ext" (any case; "*.*" takes all), in the system's order,
    // hidden ones included, "." and ".." left out.
    static void m_ListFiles(const CString& folder, const CString& pattern, std::vector<CString>& list);
    static void m_ListEntries(const CString& folder, const CString& pattern, std::vector<FileSystemEntry>& list);
    // Removes the file, link or folder (with its contents) at the path.
    static void m_RemoveItem(const CString& path);
    // Copies the file or folder. Without overwrite an existing destination
    // makes it fail; with it, the destination is replaced only once the copy
    // is complete. False when the copy failed (nothing is reported).
    static bool m_CopyItem(const CString& source, const CString& destination, bool overwrite);
};
