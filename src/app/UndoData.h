#pragma once

// The undo snapshots of the plan: after each change the whole plan is
// written as a plan archive into memory and kept here, at most 50, oldest
// first; the bottom one is the plan as opened or made. Undo drops the top
// snapshot and reads the plan back from the one below. Each snapshot taken
// or restored is also copied to the document's autosave files, so that
// work survives a crash. The copy waits on the disk, so it is not written
// inside the gesture: it is posted to run once the event has been handled
// (a crash before then loses only that step, the one being written), a
// newer step taking the place of one still waiting, and it is written at
// once before the autosave files are archived or the undo data goes.

#include "foundation/CString.h"

#include <cstddef>
#include <memory>
#include <vector>

class CXMemFile;
class CZORBaseApp_Edit;
class CZORInterface;

class CUndoData {
public:
    static constexpr size_t kMaxSnapshots = 50;

    CUndoData();
    ~CUndoData();
    CUndoData(const CUndoData&) = delete;
    CUndoData& operator=(const CUndoData&) = delete;

    // Writes the interface's document into a snapshot, posts its copy to
    // the autosave files unless a save is running, and keeps it under the
    // name. Answers the snapshot's error text, empty on success; the posted
    // copy reports to the interface (m_ReportStepSaved) when written. A
    // snapshot whose autosave copy fails is kept all the same: losing the
    // step would lose the change from undo as well.
    CString m_SaveUndo(CZORInterface* pInterface, const CString& strName);
    // An autosave copy is posted and not yet written.
    bool m_IsAutoSavePending() const;
    // Writes the copy still waiting, if any, now; the application hears of
    // it as of a posted copy.
    void m_FlushAutoSave(CZORBaseApp_Edit* pApp);
    // Steps back one snapshot (nothing with fewer than two, or while the
    // document may not take a step). A snapshot that cannot be read leaves
    // the plan as it was, stays in the list, and is reported.
    void m_Undo(CZORInterface* pInterface);
    // Reads the plan back from the newest snapshot without dropping or
    // adding one: the rollback after a failed check or a failed snapshot.
    void m_RestoreNewest(CZORInterface* pInterface);

    // A file for the next snapshot: the room of the step that last fell off
    // the list (a step is a few hundred kilobytes, which the heap would map
    // and fault in afresh every time), or a new file reserving the last
    // step's size and a margin, since the plan seldom grows more between
    // steps.
    std::unique_ptr<CXMemFile> m_NewSnapshotFile();
    // Gives back the room a written snapshot holds beyond its bytes when a
    // grown plan left much of it spare.
    static void m_TrimSnapshotFile(CXMemFile& snapshot);
    // Appends the snapshot; the oldest goes when there are more than 50, its
    // file kept for the next snapshot.
    void m_Push(std::unique_ptr<CXMemFile> pSnapshot, const CString& strName);
    bool m_CanUndo() const { return m_Records.size() >= 2; }
    void m_DropLast();
    size_t m_GetCount() const { return m_Records.size(); }
    // The names of the steps held, oldest first.
    std::vector<CString> m_GetStepNames() const;
    CXMemFile* m_GetSnapshot(size_t nIndex) const;
    // The snapshot's bytes, read from the start; the snapshot stays usable.
    static std::vector<unsigned char> m_ReadBytes(CXMemFile& snapshot);

private:
    struct Record {
        CString m_strName;
        std::unique_ptr<CXMemFile> m_pSnapshot;
    };

    // Reads the plan from the snapshot; on failure the plan held before is
    // read back (from the copy given, which must be the plan as it stands;
    // without one a copy is made first) and "The undo data is corrupted."
    // shown and logged.
    bool m_Restore(CZORInterface* pInterface, CXMemFile& snapshot, CXMemFile* pCurrent);
    struct PendingAutoSave;
    // Posts the autosave copy of the snapshot, or hands it to the copy
    // already waiting; a step's copy reports its outcome, an undo's does not.
    void m_PostAutoSave(CZORInterface* pInterface, CXMemFile& snapshot, const CString& strPrefix, bool bReport);
    // Writes the copy unless it was written already; the interface and the
    // application hear of it only when given.
    static void m_WriteAutoSave(PendingAutoSave& pending, CZORBaseApp_Edit* pApp);

    std::vector<Record> m_Records;
    // The file of the step that last fell off the list, emptied.
    std::unique_ptr<CXMemFile> m_pSpare;
    // The autosave copy last posted (shared with the posted action).
    std::shared_ptr<PendingAutoSave> m_pPendingAutoSave;
};
