// The bridge, part: the page's commands that read the program's data
// files for its support log and clear the error log. The page may read a
// file of the data folder or, as "offline/" and a name, of the offline
// folder (the names the listing gives); links are not followed, so nothing
// else of the user's files can be read through them. "settings.txt" stays
// closed to it, and so does the temporary file a write of it leaves: it
// holds the login hash, which is as good as the password.

#include "app/ZORBrowserBase.h"

#include "app/ZORBaseAppEdit.h"
#include "documents/XmlDocument.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <algorithm>
#include <vector>

namespace {

const wchar_t* const kOfflinePrefix = L"offline/";

// The plain files of the folder, by name.
std::vector<CString> PlainFiles(const CString& strFolder)
{
    std::vector<CString> names;
    for (const FileSystemEntry& entry : FileSystem::m_ListEntries(strFolder, CString(L"*.*"))) {
        if (entry.m_bIsFolder || entry.m_strName == L"." || entry.m_strName == L"..")
            continue;
        if (FileSystem::m_IsPlainFile(FileSystem::m_JoinPath(strFolder, entry.m_strName)))
            names.push_back(entry.m_strName);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsBareFileName(const CString& strName)
{
    return !strName.IsEmpty() && strName != L"." && strName.Find(L'/') < 0 && strName.Find(L'\\') < 0 &&
           strName.Find(CString(L"..")) < 0;
}

// The settings file, or the temporary file beside it that a write cut
// short leaves (".settings.txt." and six characters).
bool IsSettingsFile(const CString& strName)
{
    CString strLower = strName;
    strLower.MakeLower();
    return strLower == L"settings.txt" || Text::m_StartsWith(strLower, CString(L".settings.txt."));
}

} // namespace

void CZORBrowserBase::m_OnClearErrorLog()
{
    const CString strPath = CZORBaseApp::m_GetErrorLogPath();
    if (FileSystem::m_FileExists(strPath))
        FileSystem::m_DeleteFile(strPath);
}

CString CZORBrowserBase::m_ListDataFiles()
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return CString();
    CString strListing;
    const CString strData = pApp->m_GetDataFolder();
    for (const CString& strName : PlainFiles(strData)) {
        const CString strExtension = FileSystem::m_GetExtension(strName);
        if (strExtension == L"address-backup")
            continue;
        if (strExtension == L"autosave-backup") {
            CString strCompanion = strName;
            strCompanion.Replace(CString(L".autosave-backup"), CString(L".address-backup"));
            const CString strPath = FileSystem::m_JoinPath(strData, strCompanion);
            CString strAddress;
            if (FileSystem::m_IsPlainFile(strPath))
                strAddress = FileSystem::m_ReadTextFile(strPath);
            strListing += (strAddress.IsEmpty() ? CString(L"(No address)") : strAddress) + L": ";
        }
        strListing += strName + L"\r\n";
    }
    for (const CString& strName : PlainFiles(pApp->m_GetOfflineFolder()))
        strListing += CString(kOfflinePrefix) + strName + L"\r\n";
    return strListing;
}

CString CZORBrowserBase::m_DataFilePath(const CString& strName)
{
    CZORBaseApp_Edit* pApp = m_GetApp();
    if (pApp == nullptr)
        return CString();
    CString strFolder = pApp->m_GetDataFolder();
    CString strBare = strName;
    const bool bOffline = Text::m_StartsWith(strName, CString(kOfflinePrefix));
    if (bOffline) {
        strFolder = pApp->m_GetOfflineFolder();
        strBare = strName.Mid(CString(kOfflinePrefix).GetLength());
    }
    if (!IsBareFileName(strBare) || (!bOffline && IsSettingsFile(strBare)))
        return CString();
    return FileSystem::m_JoinPath(strFolder, strBare);
}

CString CZORBrowserBase::m_ReadDataFile(const CString& strName, const wchar_t* pCommand, bool bBytes)
{
    const CString strPath = m_DataFilePath(strName);
    if (strPath.IsEmpty()) {
        CZORBaseApp::m_LogError(CString(L"Web page:\r\n") + pCommand +
                                L" refused a name outside the data folder or of the settings file.");
        return CString();
    }
    // A missing file, a folder or a link reads as nothing.
    if (!FileSystem::m_IsPlainFile(strPath))
        return CString();
    return bBytes ? CXmlDocument::m_Path2Tag(strPath, true) : FileSystem::m_ReadTextFile(strPath);
}

void CZORBrowserBase::m_OnGetDirectory()
{
    m_CallPage3(CString(L"addToGeneralLog"), CString(L"getDirectory"), CString(L"getDirectory"), m_ListDataFiles());
}

void CZORBrowserBase::m_OnGetTextFile(const CString& strPath)
{
    m_CallPage3(CString(L"addToGeneralLog"), CString(L"getTextFile"), strPath,
                m_ReadDataFile(strPath, L"getTextFile", false));
}

void CZORBrowserBase::m_OnGetOtherFile(const CString& strPath)
{
    m_CallPage3(CString(L"addToGeneralLog"), CString(L"getOtherFile"), strPath,
                m_ReadDataFile(strPath, L"getOtherFile", true));
}
