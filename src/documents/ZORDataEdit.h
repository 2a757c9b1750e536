#pragma once

// The editable plan document: the plan root that the application edits,
// saves and restores. It writes the plan archive, the one binary form of a
// whole plan that every save, container and undo snapshot holds.

#include "foundation/WeakHandle.h"
#include "model/ZORData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CRoomItemCompass;
class CXFile;
class DocumentMenu;
class ItemSelection;

namespace Quorin {
class IDocumentHost;
class IPlanInterface;
}

// Work posted for a document holds its WeakHandle and does nothing once the
// document is gone (a new one may take its address).
class CZORData_Edit : public CZORData, public WeakTarget {
public:
    explicit CZORData_Edit(CZORSymbolList* pSymbolList);
    ~CZORData_Edit() override;

    CZORData_Edit* m_GetDataEdit() override { return this; }

    // Writes the whole plan from the stream's start. False when the plan has
    // no floor or a floor record fails; the error path then says where, and
    // the stream holds a truncated archive. The stream-mode flag changes
    // nothing in the bytes.
    bool m_SavePlan(CArchive& ar, bool bStreamMode);

    // ---- the document in its interface (ZORDataEditInterface.cpp,
    // ZORDataEditCommands.cpp, ZORDataEditTitle.cpp) ----
    // The interface the document belongs to (not owned).
    CZORData_Edit(Quorin::IPlanInterface* pInterface, CZORSymbolList* pSymbolList);
    Quorin::IPlanInterface* m_GetPlanInterface() const { return m_pInterface; }

    CZORInstanceData* m_GetInstanceData() override;
    Quorin::IAppHost* m_GetApp() override;
    ViewState* m_GetViewState() override;
    CZORMapping* m_GetMapping() override;
    CRoomItem* m_GetCompass() override;
    // One compass at most.
    void m_CreateCompass() override;
    void m_SetCurrentFloor(CFloor* pFloor) override;
    void m_NewDocument(bool bClearReferences) override;
    void m_ShowCurrentRoomMenu() override;
    void m_SaveInitialUndo() override;
    void m_EnsureDocumentId() override;
    void m_RefreshView(bool bFull) override;
    void m_StartRoomCreator() override;
    bool m_CanShowSelection() override;
    void m_SetCurrentRoom(CRoom* pRoom, int nWidth, int nHeight, bool bFlag) override;
    void m_RecalculateFloors() override;
    void m_UpdateInterface() override;
    void m_ResetDocument() override;
    std::unique_ptr<CFloor> m_CreateFloor() override;
    void m_DeleteFloors() override;
    CRect m_InvalidateRect(const CRect& rect) override;
    void m_RecalculateAll() override;
    bool m_IsEditable() override { return true; }
    bool m_CanSaveUndo() override;
    void m_OnStartup() override;
    void m_AddRoom(CRoom* pRoom, bool bFlag, bool bEntrance) override;
    // The factory the editing layer registers (none until it does).
    std::unique_ptr<Factory> m_CreateFactory() override;
    static void m_SetFactoryMaker(std::function<std::unique_ptr<Factory>()> fnMaker);
    void m_SetInternalWallThickness(int nThickness) override;
    void m_SetExternalWallThickness(int nThickness) override;
    void m_ReportProblem(const CString& strText) override;
    // The interface lets go of the plan being replaced (no drag, click
    // items, selection, room creator, tracker or animation is left of it),
    // then the plan is read.
    CString m_LoadPlan(CArchive& ar, const CString& strFileName, bool bSilent, bool bRestore) override;

    // Registers the selection (null unregisters). A different selection
    // while one is registered first makes the registered one's owner
    // destroy it.
    void m_SetItemSelection(ItemSelection* pSelection);
    void m_ClearItemSelection();
    CRoomItem* m_GetSelectedItem() const;
    ItemSelection* m_GetItemSelection() const { return m_pItemSelection; }
    // Closes the open menu, then keeps the new one.
    void m_SetMenu(std::unique_ptr<DocumentMenu> pMenu);
    DocumentMenu* m_GetMenu() const { return m_pMenu.get(); }
    // The click list emptied, the interface's selection forgotten, the
    // menu deleted; nothing without an open menu.
    void m_CloseMenu();
    void m_SetDescriptionItem(CRoomItem* pItem) { m_pDescriptionItem = pItem; }
    CRoomItem* m_GetDescriptionItem() const { return m_pDescriptionItem; }
    double m_SetCompassAngle(double dAngle);
    void m_CloseIfOpen();
    bool m_IsModified() const { return m_GetChangeMarker() != 0; }

    // The title from the address: the address tidied of blank lines (and
    // stored so), empty for no address or "(Untitled)", else the address
    // made a file name.
    CString m_MakeTitle();
    // The same title, the address left as it is: for copies of the plan
    // (the autosave's companion), which must not change the plan they copy.
    CString m_TitleOfAddress() const;
    void m_ApplyAddressAsTitle();

    // ---- commands bound to pages and menus ----
    void m_RemoveCompass();
    void m_StartNewPlan();
    // The floor after the current one becomes current (the one before when
    // it is the last; none when it was the only one), and it goes.
    void m_DeleteCurrentFloor();
    void m_RecalculateCurrentFloor();
    void m_ShowConstruction(const CString& strText);
    // Shows one building part (0 to 7) or the whole house (8).
    void m_ShowExtension(int nPart);
    // Turns the rooms of every floor (or of the current one) a quarter turn
    // (direction 0: x, y to y, -x; 1: to -y, x) and posts the rebuild; the
    // turn and its rebuild are one step, "Rotate plan".
    void m_RotatePlan(int nDirection, bool bAllFloors);
    // Mirrors the current floor's rooms (axis 1: upside down, 0: left to
    // right) or every floor's, then rebuilds at once: "Flip floor", "Flip
    // all floors".
    void m_FlipCurrentFloor(int nAxis);
    void m_FlipAllFloors(int nAxis);

    // ---- rebuilding (ZORDataEditRebuild.cpp) ----
    // The plan written to an archive and read back, so that every derived
    // value is built as a load builds it. When the reading back fails, the
    // plan is read from the copy given (the plan before the command) and the
    // failure is shown.
    void m_RebuildFromArchive(const std::vector<unsigned char>& before);
    // The whole plan as archive bytes; empty when it cannot be written.
    std::vector<unsigned char> m_WritePlanBytes();
    // Reads the plan back from the stream as a restore: the error text,
    // empty on success; a failure is shown by the application.
    virtual CString m_ReloadFromStream(CXFile& file);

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
    Quorin::IPlanInterface* m_pInterface = nullptr;
    bool m_bContentsLoaded = false;
    CRoomItem* m_pDescriptionItem = nullptr;
    ItemSelection* m_pItemSelection = nullptr;
    std::unique_ptr<DocumentMenu> m_pMenu;
    std::unique_ptr<CRoomItemCompass> m_pCompass;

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
    // and its opening posted (1). The plan it opens is in the energy-survey
    // mode the document has now, and under the web id when one is given:
    // these hold over what the file says and over the application's mode.
    int m_OpenDocument(const CString& strText, bool bOpenAsCopy, bool bMarkChanged) override;
    int m_OpenDocument(const CString& strText, bool bOpenAsCopy, bool bMarkChanged, const CString& strWebId);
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

    // What a deferred open gives the plan it reads; set only while that
    // open runs, and applied by every reset before reading.
    struct GivenOnOpen {
        bool bEPC = false;
        CString strWebId;
    };

    Quorin::IDocumentHost* m_pHost = nullptr;
    std::optional<GivenOnOpen> m_GivenOnOpen;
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
    // Every floor's item editors hear that the radiator display changed
    // (run after "ShowRads" is switched; the floors' m_RefreshRadiators).
    void m_RefreshRadiators();

    // ---- the energy-survey totals kept with the current floor
    // (ZORDataEditTotals.cpp) ----
    // While one building part is shown, the current floor's totals list
    // follows a new current floor, a cleared current room and a reset.
    void m_UpdateTotals() override;
    void m_ClearCurrentRoom() override;
    // The floor's totals list made anew; nothing unless a building part is
    // shown (the floor's own test).
    void m_RebuildTotalsOf(CFloor* pFloor);
    // ---- end of the totals ----

    // ---- undo rollback ----
    // Whether a failed check after an edit reads the plan back from the
    // last undo step; set from the start.
    bool m_IsRollbackOnError() const { return m_bRollbackOnError; }
    void m_SetRollbackOnError(bool b) { m_bRollbackOnError = b; }

private:
    bool m_bRollbackOnError = true;
    // ---- end of undo rollback ----
};
