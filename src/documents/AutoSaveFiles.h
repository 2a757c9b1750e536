#pragma once

// The autosave files of the data folder and what becomes of them. While a
// plan is edited each undo step writes the plan archive to
// "<web id>-<energy digit>-<GUID>.autosave" with two companions beside it:
// ".autoinfo" (the calling application's request, only while one is
// served) and ".address" (the plan's title). When the plan view ends they
// become "<stamp>-<name>.autosave-backup" and ".address-backup", one
// generation a plan, pruned after 14 days. At the next start a left-over
// autosave file is taken for recovery and its plan opened; it is kept as
// "autoopened-<stamp>-<name>-backup", and stays offered until the recovered
// plan has written its own autosave file, so that a start cut short loses
// nothing.
//
// Every file is written to a hidden temporary file in the same folder,
// flushed and renamed into place, so a crash leaves either the old or the
// new file; the temporary names ("." + name + "." + six characters) never
// end in one of the extensions listed here. Folders are passed as the data
// folder gives them and joined to the names with "/".

#include "foundation/CString.h"

#include <cstddef>
#include <ctime>
#include <utility>
#include <vector>

class CZORData_Edit;

namespace Quorin {
class CallingApp;
}

class AutoSaveFiles {
public:
    // The path with its ".autosave" ending replaced by the extension given
    // (".autoinfo", ".address"); a path without that ending gets the
    // extension appended.
    static CString m_CompanionPath(const CString& strAutoSavePath, const CString& strExtension);
    // Writes the plan bytes to the autosave path, then the request text (when
    // not empty) to ".autoinfo" and the title to ".address". The error text,
    // empty on success; an autosave file already written stays.
    static CString m_WriteAutoSave(const CString& strPath, const unsigned char* bytes, size_t nCount,
                                   const CString& strRequest, const CString& strTitle);
    static CString m_WriteAutoSave(const CString& strPath, const std::vector<unsigned char>& bytes,
                                   const CString& strRequest, const CString& strTitle)
    {
        return m_WriteAutoSave(strPath, bytes.data(), bytes.size(), strRequest, strTitle);
    }

    // ---- names ----
    // The web id and the energy-survey flag of an autosave name (a leading
    // stamp allowed). A web id that is not four decimal numbers joined by
    // "-", or is "0-0-0-0", comes out empty.
    static std::pair<CString, bool> m_ParseAutoSaveName(const CString& strName);
    // The GUID (the last five "-" parts) of a backup name; empty with fewer
    // than six parts.
    static CString m_GetBackupGUID(const CString& strName);
    // Empty, or four decimal numbers joined by "-".
    static bool m_IsWebIdForm(const CString& strWebId);
    // Whether an id from outside may become a plan's: of the web-id form,
    // and unless bAnyForm, of four parts whose last is not "0" (such an id
    // is an account's, not a plan's).
    static bool m_TakesWebId(const CString& strWebId, bool bAnyForm);
    // "%Y%m%d%H%M%S" in local time.
    static CString m_Stamp(std::time_t now);

    // ---- ending a plan view ----
    // The autosave files of the folder whose GUID is the one given become
    // backups, after the previous backups of that plan are deleted.
    static void m_ArchiveAutoSavesIn(const CString& strFolder, const CString& strGUID, std::time_t now);
    static void m_DeleteBackupsOf(const CString& strFolder, const CString& strGUID);
    static void m_ArchiveFiles(const CString& strFolder, const std::vector<CString>& names, std::time_t now);

    // ---- starting a plan view ----
    // Deletes the backups with the extension ("autosave-backup") dated
    // before the day that lies the given days back.
    static void m_PruneBackups(const CString& strFolder, const CString& strExtension, int nDays, std::time_t now);
    static void m_PruneOldBackups(const CString& strFolder, std::time_t now);
    static void m_MarkAutoOpened(const CString& strFolder, const std::vector<CString>& names, std::time_t now);
    // Removes the temporary files writes cut short left behind in the
    // folder: ".<name>.<six letters or digits>" of any file with an
    // extension, and the "zor<ten letters or digits>" of a request served.
    static void m_RemoveStaleTemporaries(const CString& strFolder);
    // The newest autosave file (by modification time, then by name) and its
    // plan as a compressed tag buffer; its request, when it kept one,
    // becomes the calling application's again. The file stays where it is.
    // Without autosave files the companions left over are deleted and
    // (empty, empty) answered; so it is when the file cannot be read.
    static std::pair<CString, CString> m_TakeAutoSaveToRecover(const CString& strFolder,
                                                               Quorin::CallingApp* pCaller,
                                                               CZORData_Edit* pData);
    // As m_TakeAutoSaveToRecover, and the file is moved to its recovered
    // name at once: for a start that opens another plan. (empty, empty)
    // when it could not be moved.
    static std::pair<CString, CString> m_FindAutoSaveToRecover(const CString& strFolder, std::time_t now,
                                                               Quorin::CallingApp* pCaller,
                                                               CZORData_Edit* pData);
    // The recovered name of a left-over autosave file, stamped with the
    // file's own modification time: a start repeated after a crash names
    // the same copy. Empty when the file is not there.
    static CString m_RecoveredName(const CString& strFolder, const CString& strName);
    // The recovered name becomes a second link to the left-over file: its
    // bytes are kept without a write, and the file stays offered.
    static void m_KeepRecoveredCopy(const CString& strFolder, const CString& strName, const CString& strCopy);
    // The recovered plan is safe in its own autosave file: the left-over
    // leaves the offer, its bytes under the recovered name.
    static void m_RetireRecovered(const CString& strFolder, const CString& strName, const CString& strCopy);
};

// The recovery of one left-over autosave file. Taken up, the left-over's
// bytes are kept at once under its recovered name while the file stays
// offered; armed just before the posted open, the first autosave file
// written afterwards is the recovered plan's. The plan's own file taking
// the left-over's name ends the recovery; any other file retires the
// left-over.
class AutoSaveRecovery {
public:
    enum class State { Idle, TakenUp, Armed };

    void m_TakeUp(const CString& strFolder, const CString& strName);
    // TakenUp becomes Armed; any other state stays.
    void m_Arm();
    void m_OnAutoSaveWritten(const CString& strPath);
    // The left-over leaves the offer, its bytes under the recovered name.
    void m_Retire();
    // Ends the recovery with the left-over still offered.
    void m_Drop() { m_State = State::Idle; }
    State m_GetState() const { return m_State; }

private:
    State m_State = State::Idle;
    CString m_strFolder;
    CString m_strName;
    CString m_strCopy;
};
