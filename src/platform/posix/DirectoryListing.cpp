#include "foundation/FolderListing.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <dirent.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

void ListFolderNative(const CString& folder, const CString& pattern, std::vector<FileSystemEntry>& list)
{
    CString path = folder;
    path.Replace(L"\\", L"/");
    const std::string native = Text::m_ToUtf8(path);
    const CString filter = pattern.Mid(2);

    DIR* dir = opendir(native.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string raw = entry->d_name;
        if (raw == "." || raw == "..")
            continue;
        CString name;
        try {
            name = Text::m_FromUtf8(raw);
        } catch (const std::range_error&) {
            continue; // a name that is not UTF-8 could not be opened by path anyway
        }
        if (!(filter == L"*") && FileSystem::m_GetExtension(name).CompareNoCase(filter) != 0)
            continue;
        // Follows symbolic links, so a link to a folder counts as a folder.
        struct stat st {};
        const std::string full = native.empty() || native.back() == '/' ? native + raw : native + "/" + raw;
        const bool isFolder = stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        list.push_back(FileSystemEntry { name, isFolder });
    }
    closedir(dir);
}
