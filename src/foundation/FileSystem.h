#pragma once

// Static helpers through which the portable code touches files and folders.
// Paths are wide text; every backslash is read as "/" and the path is
// converted to UTF-8 for the system (a path that cannot be converted raises
// std::range_error). Base folders are empty until the platform sets them.
//
// Operations that replace a file's contents (a replacing text write, a copy,
// an unpacked file) write a temporary file in the same folder and rename it
// into place only when it is complete: on any failure the destination keeps
// its old contents and the operation answers false.

#include "foundation/CString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CArchive;

struct FileSystemEntry {
    CString m_strName; // without its folder
    bool m_bIsFolder = false;
};

class FileSystem {
public:
    FileSystem() = delete;

    // ---- base folders ----
    static void m_SetDocumentsFolder(const CString& folder);
    static CString m_GetDocumentsFolder();
    static void m_SetAppSupportFolder(const CString& folder);
    // The base folder the platform set; empty until then.
    static CString m_GetAppSupportFolder() { return s_strAppSupportFolder; }
    static CString m_GetAppDataFolder();  // application support + "/AppData"
    static CString m_GetAppDataPrefix();  // the application data folder + "/"
    static CString m_GetOfflineFolder();  // the application data folder + "/offline/"

    // ---- paths and names (text only) ----
    static CString m_GetPathSeparator();
    static CString m_JoinPath(const CString& folder, const CString& name);
    // Up to and including the last backslash; the whole text without one.
    static CString m_GetFolder(const CString& path);
    static CString m_RemoveExtension(const CString& name);
    static CString m_GetExtension(const CString& name);
    // Whether a relative name stays inside the folder it is joined to: not
    // absolute and no ".." part, backslashes read as "/".
    static bool m_IsContainedName(const CString& name);
    // Turns a title into a file name: characters not allowed in names and
    // CR LF pairs become spaces, runs of spaces collapse.
    static CString m_MakeValidFileName(const CString& text);

    // ---- files and folders ----
    static bool m_FileExists(const CString& path);
    // A regular file itself: not a folder, not a symbolic link.
    static bool m_IsPlainFile(const CString& path);
    // Drops one trailing "/"; when the folder is missing and create is set,
    // creates it (mode 0700, no parents) and answers whether that worked.
    static bool m_FolderExists(const CString& path, bool create);
    // The time of the file's last change in nanoseconds since 1970; -1
    // when it cannot be asked.
    static int64_t m_GetModifiedTime(const CString& path);
    // Removes a file or an empty folder; false when nothing was removed.
    static bool m_DeleteFile(const CString& path);
    // Renames within one file system: an existing target is replaced at
    // once, and a failed rename leaves the source where it was.
    static bool m_RenameFile(const CString& from, const CString& to);
    // A second name for the file (a hard link); false when the name is
    // taken or the file system has no links.
    static bool m_LinkFile(const CString& existing, const CString& link);
    // Whether both paths are plain files and name the same one.
    static bool m_IsSameFile(const CString& first, const CString& second);
    // Deletes every listed name; true when all were deleted.
    static bool m_DeleteFiles(const CString& folder, const CString& pattern);
    // Removes the folder's files and empty sub-folders (not recursive);
    // true when every entry went.
    static bool m_EmptyFolder(const CString& folder);
    // Copies all bytes of source over destination (created or replaced).
    // A source that cannot be read leaves the destination untouched.
    static bool m_CopyFile(const CString& source, const CString& destination, bool replace);
    // The whole file with "\r\n" line breaks and no UTF-8 byte-order mark;
    // empty when the file cannot be read.
    static CString m_ReadTextFile(const CString& path);
    // Writes text as UTF-8: replace set replaces the file's contents,
    // otherwise the text is appended (the file is created when missing).
    // Curly single quotes become spaces in the path and "'" in the text.
    static bool m_WriteTextFile(const CString& path, const CString& text, bool replace);
    // Replaces the file's contents with the text as UTF-8, readable by the
    // user alone (mode 0600), through a temporary file in its folder.
    static bool m_WritePrivateTextFile(const CString& path, const CString& text);
    // Replaces the file's contents by the bytes (created when missing),
    // through a temporary file flushed and renamed into place.
    static bool m_ReplaceFileBytes(const CString& path, const unsigned char* bytes, size_t count);

    // Names of the folder's entries matching pattern: "", "*.*" or "*."
    // take all (with "." and ".."); "*.ext" takes names ending ".ext" in
    // this case or in upper case.
    static void m_ListFiles(const CString& folder, const CString& pattern, std::vector<CString>& list);
    static std::vector<CString> m_ListFiles(const CString& folder, const CString& pattern);
    // The platform's listing, filtered by the pattern's extension ignoring case.
    static std::vector<FileSystemEntry> m_ListEntries(const CString& folder, const CString& pattern);
    // Files (not folders) with the given extension whose names begin with prefix.
    static std::vector<CString> m_ListFilesStartingWith(const CString& folder, const CString& extension,
                                                        const CString& prefix);

    // Reserves a new empty file named prefix + ten unique characters in the
    // application data folder and answers its path; empty when it cannot be
    // created. The file stays so that the name cannot be taken by another.
    static CString m_GetTempFileName(const CString& prefix);

    // Writes the folder tree stored in the archive (open for loading) into
    // folder, creating it when missing and emptying it (and each stored
    // sub-folder) first when clear is set. An entry whose name is absolute,
    // has a ".." component or names the folder itself ("", ".", "./.")
    // stops the unpacking with false; false too
    // when a folder or file cannot be written. Read failures of the archive
    // propagate as its exceptions.
    static bool m_UnpackFolder(CArchive& archive, const CString& folder, bool clear);

private:
    static CString s_strDocumentsFolder;
    static CString s_strAppSupportFolder;
};
