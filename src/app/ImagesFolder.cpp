/*
 * Brings the images folder up to date with the picture pack. m_Check compares the pack's hash with
 * the stored one and, if they differ, makes the folder, empties it, unpacks the pictures and
 * writes the new hash. The old "hash.txt" is deleted before the first picture is written, so a run
 * that breaks off does not leave a matching hash beside half a set.
 */
#include "app/ImagesFolder.h"

#include "app/ZORBaseApp.h"
#include "documents/XmlDocument.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <exception>

namespace {

CString HashPath(const CString& strFolder)
{
    return FileSystem::m_JoinPath(strFolder, CString(L"hash.txt"));
}

// Every file of the folder goes, "hash.txt" with them; sub-folders stay.
void DeleteFiles(const CString& strFolder)
{
    for (const FileSystemEntry& entry : FileSystem::m_ListEntries(strFolder, CString(L"*.*"))) {
        if (!entry.m_bIsFolder)
            FileSystem::m_DeleteFile(FileSystem::m_JoinPath(strFolder, entry.m_strName));
    }
}

// Writes the pack's pictures into the folder; the failure's text, or empty.
CString Unpack(const CString& strFolder, const CString& strPackText)
{
    CXmlDocument pack(strPackText);
    CXMemFile file;
    if (!pack.m_Tag2File(file, CString()))
        return CString(L"the picture pack could not be decoded");
    // A damaged pack can throw while it is read; caught here, it becomes a text that m_Check logs
    // like the other failures.
    try {
        CArchive archive(&file, 1);
        if (!FileSystem::m_UnpackFolder(archive, strFolder, false))
            return CString(L"a picture could not be written");
    } catch (const std::exception& e) {
        return CString(L"the picture pack is damaged: ") + Text::m_FromUtf8(std::string(e.what()));
    }
    return CString();
}

} // namespace

int32_t ImagesFolder::m_PackHash(const CString& strPackText)
{
    // The sign must match what m_StoredHash reads back: 4294967295 becomes -1, is written as "-1"
    // and compares equal at the next start.
    return static_cast<int32_t>(Text::m_Hash(strPackText));
}

int32_t ImagesFolder::m_StoredHash(const CString& strFolder)
{
    CString text = FileSystem::m_ReadTextFile(HashPath(strFolder));
    text.TrimRight();
    if (Text::m_StartsWith(text, CString(L"0x")))
        return Text::m_HexString2Int(text.imp);
    return Text::m_String2Int(text);
}

bool ImagesFolder::m_Check(const CString& strFolder, const CString& strPackText)
{
    const int32_t nHash = m_PackHash(strPackText);
    if (FileSystem::m_FolderExists(strFolder, false) && m_StoredHash(strFolder) == nHash)
        return false;
    if (!FileSystem::m_FolderExists(strFolder, true)) {
        CZORBaseApp::m_LogError(CString(L"ImagesFolder::m_Check:\r\ncould not make ") + strFolder);
        return false;
    }
    // Pictures that the new pack does not hold would otherwise stay in the folder.
    DeleteFiles(strFolder);
    const CString strError = Unpack(strFolder, strPackText);
    if (!strError.IsEmpty()) {
        CZORBaseApp::m_LogError(CString(L"ImagesFolder::m_Check:\r\n") + strError);
        return false;
    }
    if (!FileSystem::m_WriteTextFile(HashPath(strFolder), Text::m_Int2String(nHash), true)) {
        CZORBaseApp::m_LogError(CString(L"ImagesFolder::m_Check:\r\ncould not write hash.txt"));
        return false;
    }
    return true;
}
