#pragma once

// The undo snapshots of the plan: after each change the whole plan is
// written as a plan archive into memory and kept here, at most 50, oldest
// first; the bottom one is the plan as opened or made. Undo drops the top
// snapshot and reads the plan back from the one below. Each snapshot taken
// or restored is also copied to the document's autosave files, so that
// work survives a crash. The copy is written inside the step, so it is on
// disk when the step returns; a step whose copy cannot be written is not
// kept.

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

    // Writes the interface's document into a snapshot, copies it to the
    // autosave files unless a save is running, and keeps it under the name.
    // Answers an error text, empty on success; a snapshot that cannot be
    // written, or whose autosave copy fails, is not kept.
    CString m_SaveUndo(CZORInterface* pInterface, const CString& strName);
    // Writes the snapshot's bytes to the autosave path, then the calling
    // application's request (when it has a name) and the title beside it.
    // Answers an error text, empty on success; the application hears of a
    // written copy. The list is not changed and the snapshot stays usable.
    static CString m_CopyUndoToAutoSave(CZORBaseApp_Edit* pApp, const CString& strPath, CXMemFile& snapshot,
                                        const CString& strTitle);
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
    // The snapshot's autosave copy for the interface's document.
    static CString m_CopyToAutoSave(CZORInterface* pInterface, CXMemFile& snapshot);

    std::vector<Record> m_Records;
    // The file of the step that last fell off the list, emptied.
    std::unique_ptr<CXMemFile> m_pSpare;
};
