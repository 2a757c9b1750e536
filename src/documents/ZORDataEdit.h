#pragma once

// The editable plan document: the plan root that the application edits,
// saves and restores. It writes the plan archive, the one binary form of a
// whole plan that every save, container and undo snapshot holds.

#include "model/ZORData.h"

#include <cstdint>

class CXFile;

namespace Quorin {
class IDocumentHost;
}

class CZORData_Edit : public CZORData {
public:
    explicit CZORData_Edit(CZORSymbolList* pSymbolList)
        : CZORData(pSymbolList)
    {
    }

    CZORData_Edit* m_GetDataEdit() override { return this; }

    // Writes the whole plan from the stream's start. False when the plan has
    // no floor or a floor record fails; the error path then says where, and
    // the stream holds a truncated archive. The stream-mode flag changes
    // nothing in the bytes.
    bool m_SavePlan(CArchive& ar, bool bStreamMode);

    // ---- the application (ZORDataEditApp.cpp) ----
    // On the first call only, however often the document is reset: the
    // application loads its description contents.
    void m_NotifyAppOnce();
    bool m_AreContentsLoaded() const { return m_bContentsLoaded; }
    // After a plan was opened: the current floor's current room is made
    // current again without showing its selection, and the floors are
    // recalculated; the document remembers that this was done.
    void m_SelectCurrentRoomQuietly();

private:
    bool m_bContentsLoaded = false;

public:
    // ---- opening, saving, the document container and failure reports ----
    // (documents/ZORDataEditOpen.cpp, ZORDataEditSave.cpp, ZORDataEditReports.cpp)

    // The application and interface behind the document; none until set
    // (then nothing is posted, shown or reported).
    void m_SetHost(Quorin::IDocumentHost* pHost) { m_pHost = pHost; }
    Quorin::IDocumentHost* m_GetHost() const { return m_pHost; }

    // The text of a document or request waiting to be opened.
    const CString& m_GetPendingText() const { return m_strPendingText; }
    void m_SetPendingText(const CString& s) { m_strPendingText = s; }
    // While the count is above 0 nothing is written by m_SaveZOR.
    bool m_IsSaveSuspended() const { return m_nSaveSuspendCount > 0; }
    void m_SuspendSave(bool bSuspend) { m_nSaveSuspendCount += bSuspend ? 1 : -1; }
    bool m_IsReadingOrWriting() const { return m_GetLoadingState() != 0 || m_GetSavingState() != 0; }

    // Opens a plan archive file (".zor", any case), a container file
    // (".zorxml" and the calling applications' kinds, exactly) or, with a
    // pending "<zoropen>" request, serves the request. True when a plan is
    // open afterwards.
    bool m_Open(const CString& strPath, bool bSilent) override;
    // A named text: a request, a container buffer, or (empty text) the file.
    bool m_OpenFile(const CString& strName, const CString& strText) override;
    // The deferred open: 0 while a document is open, else the text is kept
    // and its opening posted (1).
    int m_OpenDocument(const CString& strText, bool bOpenAsCopy, bool bMarkChanged) override;
    void m_OpenAutoLater() override;
    void m_OpenDeferred(const CString& strMode, const CString& strOption, const CString& strText);
    bool m_LoadFromStream(const CString& strName, CXFile& stream, bool bSilent);
    bool m_OpenText(const CString& strName, const CString& strText);
    // The text of a container file: its "zorfile" buffer, else the whole
    // text as one buffer, loaded under the name.
    bool m_OpenContainerText(const CString& strName, const CString& strText, bool bSilent);
    void m_ApplyEditRequest(const CString& strRequest);
    void m_ApplyRequestAddress(const CString& strRequest);
    // Opens a plan of the offline folder by its bare name, only one the
    // folder lists; the path is remembered as the plan's offline file.
    void m_OpenOfflinePlan(const CString& strName);
    const CString& m_GetOfflinePath() const { return m_strOfflinePath; }
    void m_SetOfflinePath(const CString& s) { m_strOfflinePath = s; }
    // Whether a calling application of the name may call: "etech",
    // "appraisal" or a configured identifier, compared exactly.
    bool m_IsAcceptedAppName(const CString& strName);

    // The plan archive into the stream, or (null) into the plan file; 1 on
    // success, also when nothing had to be written.
    int m_SaveZOR(CXFile* pStream, bool bStreamMode);
    int m_SaveVarious(bool bSaveToFileWhenNoStream, CXFile* pStream, bool bStreamMode);
    // The document container text, or "<error>" + word + "</error>".
    CString getZORXML(bool bProceed, bool bWithArchive, bool bEPC);
    // Writes the container as a file; empty on success, else the error.
    CString m_LocalSave(const CString& strFolder, bool bWriteArchive, bool bAppendId);
    CString m_GetAutoSaveName();

    void m_ReportLoadFailure() override;
    void m_ReportSaveFailure();
    void m_ReportUndoSaveFailure();

private:
    // Closes the open document (through the host when there is one).
    void m_CloseOpenDocument();
    // The file name part of the web-service id: "0-0-0-0"-like, else empty.
    CString m_GetSafeWebId() const;
    // The document GUID in its 8-4-4-4-12 form; a new one is made first
    // when the stored one has another form.
    CString m_GetSafeGUID();
    int m_SavePlanFile();
    // The interface's side of a finished open: open mode 4 or cleared, the
    // groups made again and everything redrawn.
    void m_AfterOpen(bool bOpened);
    bool m_ServeOpenRequest(const CString& strPath, bool bSilent);
    bool m_OpenOfflineFileOfRequest(const CString& strPath, bool bSilent, const CString& strAppName,
                                    const CString& strPropertyId, CString& strWord);

    Quorin::IDocumentHost* m_pHost = nullptr;
    CString m_strPendingText;
    CString m_strOfflinePath;
    int32_t m_nSaveSuspendCount = 0;
    // ---- end of opening and saving ----

public:
    // ---- rooms removed and item editors told (ZORDataEditRooms.cpp) ----
    // After rooms were removed from the floor: no current room, the wall
    // sections merged, every room recalculated, the extent computed again,
    // the floors recalculated, then the toolbars and the view refreshed.
    void m_OnRoomsChanged(CFloor* pFloor) override;
    // Every floor's item editors hear that the radiator display changed.
    void m_NotifyItemEditors();
};
