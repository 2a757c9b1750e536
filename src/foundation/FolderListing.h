#pragma once

// The folder listing the portable file helpers use; the platform layer
// supplies it (FileSystemLinux::m_ListEntries on Linux).

#include <vector>

class CString;
struct FileSystemEntry;

// Appends the entries of folder (backslashes read as "/") to list, with
// their names and folder flags, leaving out "." and "..". The pattern
// without its first two characters is an extension filter: "*" takes every
// entry, otherwise an entry is taken when its extension equals the filter
// ignoring case. A folder that cannot be listed adds nothing.
void ListFolderNative(const CString& folder, const CString& pattern, std::vector<FileSystemEntry>& list);
