/*
 * Writes a plan's autosave file with its companions, turns them into dated backups when the plan
 * view ends, and takes up a left-over one for recovery at a later start. AutoSaveFiles keeps no
 * state of its own: files are found by pattern, and GUID, web id and date are read out of their
 * names. AutoSaveRecovery holds the state of one recovery, which runs through m_TakeUp, m_Arm and
 * m_OnAutoSaveWritten in that order, and leaves the work on the files to AutoSaveFiles.
 */
#include "documents/AutoSaveFiles.h"

#include "documents/CallingApp.h"
#include "documents/XmlDocument.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace {

const wchar_t* const kAutoSave = L".autosave";
const wchar_t* const kAutoInfo = L".autoinfo";
const wchar_t* const kAddress = L".address";

CString Join(const CString& strFolder, const CString& strName)
{
    return strFolder + L"/" + strName;
}


bool IsDecimal(const CString& s)
{
    return !s.IsEmpty() && std::all_of(s.imp.begin(), s.imp.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Everything before the last ".".
CString BaseName(const CString& strName)
{
    const size_t dot = strName.imp.rfind(L'.');
    return dot == std::wstring::npos ? strName : CString(strName.imp.substr(0, dot));
}

// Only files: a folder named like an autosave file is left alone.
std::vector<CString> ListFiles(const CString& strFolder, const wchar_t* pattern)
{
    std::vector<CString> names;
    for (const CString& name : FileSystem::m_ListFiles(strFolder, CString(pattern))) {
        if (FileSystem::m_IsPlainFile(Join(strFolder, name)))
            names.push_back(name);
    }
    return names;
}

bool WriteText(const CString& strPath, const CString& strText, CString& strError)
{
    // A companion that holds the text already stays as it is: written again
    // (flushed and renamed) it would cost every step a flush to the disk
    // for a title that seldom changes.
    if (FileSystem::m_IsPlainFile(strPath) && FileSystem::m_ReadTextFile(strPath) == strText)
        return true;
    if (FileSystem::m_WritePrivateTextFile(strPath, strText))
        return true;
    strError = CString(L"Couldn't write ") + strPath;
    return false;
}

// Nanoseconds since 1970; 0 when the file cannot be asked.
int64_t ModifiedTime(const CString& strPath)
{
    // A negative answer becomes 0, so an undated file sorts behind the dated ones in
    // m_TakeAutoSaveToRecover and m_RecoveredName can test for 0 alone.
    return std::max<int64_t>(FileSystem::m_GetModifiedTime(strPath), 0);
}

} // namespace

CString AutoSaveFiles::m_CompanionPath(const CString& strAutoSavePath, const CString& strExtension)
{
    const std::wstring suffix(kAutoSave);
    if (Text::m_EndsWith(strAutoSavePath.imp, suffix))
        return CString(strAutoSavePath.imp.substr(0, strAutoSavePath.imp.size() - suffix.size())) + strExtension;
    return strAutoSavePath + strExtension;
}

CString AutoSaveFiles::m_WriteAutoSave(const CString& strPath, const unsigned char* bytes, size_t nCount,
                                       const CString& strRequest, const CString& strTitle)
{
    CString strError;
    // The plan goes first, and a companion is tried only while no error has come up, so a failed
    // plan write leaves the companions as they were.
    if (!FileSystem::m_ReplaceFileBytes(strPath, bytes, nCount))
        strError = CString(L"fSave.Open failed");
    if (strError.IsEmpty() && !strRequest.IsEmpty())
        WriteText(m_CompanionPath(strPath, CString(kAutoInfo)), strRequest, strError);
    if (strError.IsEmpty())
        WriteText(m_CompanionPath(strPath, CString(kAddress)), strTitle, strError);
    return strError.IsEmpty() ? CString() : CString(L"CUndoData::m_CopyUndoToAutoSave:\r\n") + strError;
}

// ---- names ----

bool AutoSaveFiles::m_IsWebIdForm(const CString& strWebId)
{
    if (strWebId.IsEmpty())
        return true;
    const std::vector<CString> parts = Text::m_Split(strWebId, CString(L"-"), 0);
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), IsDecimal);
}

// An empty id passes the form check, so bAnyForm lets it through; without bAnyForm it fails for
// want of four parts. "12-3-4-5" is taken either way, "12-3-4-0" only with bAnyForm.
bool AutoSaveFiles::m_TakesWebId(const CString& strWebId, bool bAnyForm)
{
    if (!m_IsWebIdForm(strWebId))
        return false;
    if (bAnyForm)
        return true;
    const std::vector<CString> parts = Text::m_Split(strWebId, CString(L"-"), 0);
    return parts.size() == 4 && parts[3] != L"0";
}

// A full name has ten parts: four of the web id, the flag and five of the GUID; a stamp makes
// eleven. Above eight parts the last five, the GUID, are cut off; of the rest the last five count,
// which drops the stamp. "20240131120000-1-2-3-4-1-A-B-C-D-E.autosave" goes from 11 parts to 6 to
// 5 and gives "1-2-3-4" and true. Names of six to eight parts skip the first cut.
std::pair<CString, bool> AutoSaveFiles::m_ParseAutoSaveName(const CString& strName)
{
    std::vector<CString> parts = Text::m_Split(BaseName(strName), CString(L"-"), 0);
    if (parts.size() > 8)
        parts.resize(parts.size() - 5);
    if (parts.size() > 5)
        parts.erase(parts.begin(), parts.end() - 5);
    if (parts.size() != 5)
        return {CString(), false};
    CString strWebId = parts[0] + L"-" + parts[1] + L"-" + parts[2] + L"-" + parts[3];
    if (strWebId == L"0-0-0-0" || !m_IsWebIdForm(strWebId))
        strWebId.Empty();
    return {strWebId, parts[4] == L"1"};
}

// Counting from the end finds the GUID whatever stands before it: "7-A-B-C-D-E.autosave" gives
// "A-B-C-D-E", and so does the same name with a stamp or "autoopened-" in front.
CString AutoSaveFiles::m_GetBackupGUID(const CString& strName)
{
    const std::vector<CString> parts = Text::m_Split(BaseName(strName), CString(L"-"), 0);
    if (parts.size() < 6)
        return CString();
    CString strGUID = parts[parts.size() - 5];
    for (size_t i = parts.size() - 4; i < parts.size(); ++i)
        strGUID += CString(L"-") + parts[i];
    return strGUID;
}

CString AutoSaveFiles::m_Stamp(std::time_t now)
{
    return Text::m_FormatTime(now, L"%Y%m%d%H%M%S");
}

// ---- ending a plan view ----

void AutoSaveFiles::m_ArchiveAutoSavesIn(const CString& strFolder, const CString& strGUID, std::time_t now)
{
    // Names without a GUID give an empty text and would match an empty strGUID, so those files
    // would be archived too.
    if (strGUID.IsEmpty())
        return;
    std::vector<CString> names;
    for (const CString& name : ListFiles(strFolder, L"*.autosave"))
        if (m_GetBackupGUID(name) == strGUID)
            names.push_back(name);
    if (names.empty())
        return;
    // Deleting has to come first: the new backups carry the same GUID and would go with the old
    // ones.
    m_DeleteBackupsOf(strFolder, strGUID);
    m_ArchiveFiles(strFolder, names, now);
}

void AutoSaveFiles::m_DeleteBackupsOf(const CString& strFolder, const CString& strGUID)
{
    for (const wchar_t* pattern : {L"*.autosave-backup", L"*.address-backup"})
        for (const CString& name : ListFiles(strFolder, pattern)) {
            const CString strOf = m_GetBackupGUID(name);
            // Recovered copies end in ".autosave-backup" and hold the plan's GUID too; the prefix
            // test keeps them when its backups go.
            if (!strOf.IsEmpty() && strOf == strGUID && !Text::m_StartsWith(name, CString(L"autoopened-")))
                FileSystem::m_DeleteFile(Join(strFolder, name));
        }
}

void AutoSaveFiles::m_ArchiveFiles(const CString& strFolder, const std::vector<CString>& names, std::time_t now)
{
    for (const CString& name : names) {
        const CString strBase = BaseName(name);
        // One stamp serves both renames, so plan and title stay a pair: "n.autosave" and
        // "n.address" become "20240131120000-n.autosave-backup" and
        // "20240131120000-n.address-backup". The request has no backup form and is deleted.
        const CString strStamp = m_Stamp(now);
        FileSystem::m_RenameFile(Join(strFolder, strBase + kAutoSave), Join(strFolder, strStamp + L"-" + strBase + L".autosave-backup"));
        const CString strInfo = Join(strFolder, strBase + kAutoInfo);
        if (FileSystem::m_FileExists(strInfo))
            FileSystem::m_DeleteFile(strInfo);
        const CString strAddress = Join(strFolder, strBase + kAddress);
        if (FileSystem::m_FileExists(strAddress))
            FileSystem::m_RenameFile(strAddress, Join(strFolder, strStamp + L"-" + strBase + L".address-backup"));
    }
}

// ---- starting a plan view ----

void AutoSaveFiles::m_PruneBackups(const CString& strFolder, const CString& strExtension, int nDays,
                                   std::time_t now)
{
    // Dates of eight digits sort as text in the order of time. At noon on 20 March 2024 with 14
    // days the cutoff is "20240306": a name beginning "20240305" is deleted, one beginning
    // "20240306" stays.
    const CString strCutoff = Text::m_FormatTime(now - static_cast<std::time_t>(nDays) * 86400, L"%Y%m%d");
    for (const CString& name : ListFiles(strFolder, (CString(L"*.") + strExtension).imp.c_str())) {
        // Names beginning with letters ("autoopened-") sort after every date.
        if (name.Left(8).imp < strCutoff.imp)
            FileSystem::m_DeleteFile(Join(strFolder, name));
    }
}

void AutoSaveFiles::m_PruneOldBackups(const CString& strFolder, std::time_t now)
{
    m_PruneBackups(strFolder, CString(L"autosave-backup"), 14, now);
    m_PruneBackups(strFolder, CString(L"address-backup"), 14, now);
}

void AutoSaveFiles::m_MarkAutoOpened(const CString& strFolder, const std::vector<CString>& names, std::time_t now)
{
    // "n.autosave" becomes "autoopened-20240131120000-n.autosave-backup", which the pattern
    // "*.autosave" no longer matches, so the file is not offered again.
    for (const CString& name : names)
        FileSystem::m_RenameFile(Join(strFolder, name),
                 Join(strFolder, CString(L"autoopened-") + m_Stamp(now) + L"-" + name + L"-backup"));
}

// Files are judged by name, not by age, so this must not run while a write to the folder is under
// way. ".plan.xml.a1B2c3" goes; ".plan.abcdef" stays, because its only dot after the first is the
// one before the random end.
void AutoSaveFiles::m_RemoveStaleTemporaries(const CString& strFolder)
{
    const auto fnIsRandomEnd = [](const std::wstring& end) {
        return std::all_of(end.begin(), end.end(), [](wchar_t c) { return c < 0x80 && std::iswalnum(c); });
    };
    for (const CString& name : ListFiles(strFolder, L"*.*")) {
        const std::wstring& s = name.imp;
        // ".<name>.XXXXXX": the replacing write of <name> (which has an
        // extension) cut short before its rename.
        bool bStale = s.size() > 8 && s[0] == L'.' && s[s.size() - 7] == L'.' &&
                      fnIsRandomEnd(s.substr(s.size() - 6)) && s.find(L'.', 2) < s.size() - 7;
        // "zorXXXXXXXXXX": the file a calling application's request is
        // served under, left when the open was cut short.
        bStale = bStale || (s.size() == 13 && s.compare(0, 3, L"zor") == 0 && fnIsRandomEnd(s.substr(3)));
        if (bStale)
            FileSystem::m_DeleteFile(Join(strFolder, name));
    }
}

std::pair<CString, CString> AutoSaveFiles::m_TakeAutoSaveToRecover(const CString& strFolder,
                                                                   Quorin::CallingApp* pCaller,
                                                                   CZORData_Edit* pData)
{
    std::vector<CString> names = ListFiles(strFolder, L"*.autosave");
    // Companions are cleared only when no autosave file is left, since a remaining one may still
    // need its request.
    if (names.empty()) {
        for (const CString& name : ListFiles(strFolder, L"*.autoinfo"))
            FileSystem::m_DeleteFile(Join(strFolder, name));
        for (const CString& name : ListFiles(strFolder, L"*.address"))
            FileSystem::m_DeleteFile(Join(strFolder, name));
        return {};
    }
    // The newest first; the others wait for the following starts.
    std::vector<std::pair<int64_t, CString>> dated;
    for (const CString& name : names)
        dated.emplace_back(ModifiedTime(Join(strFolder, name)), name);
    // The name decides between equal times, so the choice does not hang on the order in which the
    // folder lists its files.
    std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second.imp < b.second.imp;
    });
    const CString strName = dated.front().second;
    const CString strPath = Join(strFolder, strName);

    const CString strText = CXmlDocument::m_Path2Tag(strPath, true);
    // Leaving before the request is parsed keeps pCaller and pData unchanged when the plan cannot
    // be read.
    if (strText.IsEmpty())
        return {};
    const CString strInfo = m_CompanionPath(strPath, CString(kAutoInfo));
    if (pCaller != nullptr && FileSystem::m_FileExists(strInfo)) {
        pCaller->m_ParseRequest(FileSystem::m_ReadTextFile(strInfo));
        if (pCaller->m_GetVerb() == L"new" && pData != nullptr) {
            pData->m_ApplyRequestAddress(pData->m_GetPendingText());
            pData->m_SetPendingText(CString());
        }
    }
    return {strName, strText};
}

std::pair<CString, CString> AutoSaveFiles::m_FindAutoSaveToRecover(const CString& strFolder, std::time_t now,
                                                                   Quorin::CallingApp* pCaller,
                                                                   CZORData_Edit* pData)
{
    const auto found = m_TakeAutoSaveToRecover(strFolder, pCaller, pData);
    if (found.first.IsEmpty())
        return {};
    m_MarkAutoOpened(strFolder, {found.first}, now);
    // m_MarkAutoOpened reports nothing, so a file still under its old name is the sign that the
    // rename failed. It would be offered again at the next start, so its plan is not answered now.
    if (FileSystem::m_FileExists(Join(strFolder, found.first)))
        return {};
    return found;
}

CString AutoSaveFiles::m_RecoveredName(const CString& strFolder, const CString& strName)
{
    const int64_t nModified = ModifiedTime(Join(strFolder, strName));
    // The empty name makes m_KeepRecoveredCopy and m_RetireRecovered do nothing. Otherwise the
    // time is cut to whole seconds: 1700000000123456789 becomes 1700000000.
    if (nModified == 0)
        return CString();
    return CString(L"autoopened-") + m_Stamp(static_cast<std::time_t>(nModified / 1000000000)) + L"-" + strName +
           L"-backup";
}

void AutoSaveFiles::m_KeepRecoveredCopy(const CString& strFolder, const CString& strName, const CString& strCopy)
{
    if (strCopy.IsEmpty())
        return;
    // Fails harmlessly when the copy is there already (a start repeated)
    // or the file system has no links; the retirement then moves the file.
    FileSystem::m_LinkFile(Join(strFolder, strName), Join(strFolder, strCopy));
}

void AutoSaveFiles::m_RetireRecovered(const CString& strFolder, const CString& strName, const CString& strCopy)
{
    const CString strPath = Join(strFolder, strName);
    if (strCopy.IsEmpty() || !FileSystem::m_IsPlainFile(strPath))
        return;
    // A rename between two links of one file does nothing: the second link
    // goes instead.
    if (FileSystem::m_IsSameFile(strPath, Join(strFolder, strCopy)))
        FileSystem::m_DeleteFile(strPath);
    else
        FileSystem::m_RenameFile(strPath, Join(strFolder, strCopy));
}

void AutoSaveRecovery::m_TakeUp(const CString& strFolder, const CString& strName)
{
    m_strFolder = strFolder;
    m_strName = strName;
    // The copy's name is fixed now, because the modification time it is made from is lost once the
    // plan writes a file of the same name.
    m_strCopy = AutoSaveFiles::m_RecoveredName(strFolder, strName);
    m_State = State::TakenUp;
    AutoSaveFiles::m_KeepRecoveredCopy(strFolder, strName, m_strCopy);
}

void AutoSaveRecovery::m_Arm()
{
    // Autosave files written before this are passed over by m_OnAutoSaveWritten, as they can
    // belong to another plan than the recovered one.
    if (m_State == State::TakenUp)
        m_State = State::Armed;
}

void AutoSaveRecovery::m_OnAutoSaveWritten(const CString& strPath)
{
    if (m_State != State::Armed)
        return;
    const int nSlash = strPath.ReverseFind(L'/');
    // With the same name, the file in the folder is already the new one. Retiring would move it
    // away to the recovered name, so only the state is reset.
    if (strPath.Mid(nSlash + 1) == m_strName) {
        // The plan's own file took the left-over's place.
        m_strName.Empty();
        m_State = State::Idle;
    } else {
        m_Retire();
    }
}

void AutoSaveRecovery::m_Retire()
{
    // TakenUp and Armed both retire the file. The state is Idle afterwards, so a second call
    // leaves the files alone.
    if (m_State != State::Idle)
        AutoSaveFiles::m_RetireRecovered(m_strFolder, m_strName, m_strCopy);
    m_strName.Empty();
    m_State = State::Idle;
}
