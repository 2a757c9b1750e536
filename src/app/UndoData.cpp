#include "app/UndoData.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "model/Floor.h"

#include <utility>

namespace {

// Room a step's file reserves beyond its expected size.
constexpr size_t kReserveMargin = 4096;

const wchar_t* const kCorrupted = L"The undo data is corrupted. Please reopen your file.";

// Reads the plan from the bytes as a restore, showing nothing: the caller
// decides what a failure means.
bool ReadPlan(CZORData_Edit& data, CXFile& file)
{
    const int nLoading = data.m_GetLoadingState();
    data.m_SetLoadingState(2);
    file.m_SeekToBegin();
    CString strError;
    {
        CArchive ar(&file, 1);
        strError = data.m_LoadPlan(ar, data.m_GetFileName(), true, true);
    }
    file.m_SeekToBegin();
    data.m_SetLoadingState(nLoading);
    data.m_SetDocumentOpen(strError.IsEmpty() ? 1 : 0);
    return strError.IsEmpty();
}

} // namespace

struct CUndoData::PendingAutoSave {
    CString m_strPath;
    CString m_strRequest;
    CString m_strTitle;
    // Names the step in the log when the copy fails.
    CString m_strPrefix;
    std::vector<unsigned char> m_Bytes;
    bool m_bReport = false;
    bool m_bWritten = false;
};

CUndoData::CUndoData() = default;

CUndoData::~CUndoData()
{
    // The plan goes, and with it whoever would hear of the copy; the copy
    // itself is still written, as it would have been inside the gesture.
    if (m_pPendingAutoSave)
        m_WriteAutoSave(*m_pPendingAutoSave, nullptr);
}

std::vector<unsigned char> CUndoData::m_ReadBytes(CXMemFile& snapshot)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(snapshot.m_GetLength()), 0);
    snapshot.m_SeekToBegin();
    if (!bytes.empty())
        snapshot.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    snapshot.m_SeekToBegin();
    return bytes;
}

void CUndoData::m_PostAutoSave(CZORInterface* pInterface, CXMemFile& snapshot, const CString& strPrefix,
                               bool bReport)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pData == nullptr || pApp == nullptr)
        return;
    // A copy still waiting takes the newer step: its action is posted.
    const bool bWaiting = m_pPendingAutoSave && !m_pPendingAutoSave->m_bWritten;
    if (!bWaiting)
        m_pPendingAutoSave = std::make_shared<PendingAutoSave>();
    PendingAutoSave& pending = *m_pPendingAutoSave;
    pending.m_strRequest.Empty();
    if (Quorin::CallingApp* pCaller = pApp->m_GetCallingApp(); pCaller && !pCaller->m_GetAppName().IsEmpty())
        pending.m_strRequest = pCaller->m_GetRequestText();
    pending.m_strPath = pData->m_GetAutoSaveName();
    pending.m_strTitle = pData->m_TitleOfAddress();
    pending.m_strPrefix = strPrefix;
    pending.m_Bytes = m_ReadBytes(snapshot);
    pending.m_bReport = bReport;
    if (bWaiting)
        return;
    // The action holds the copy, not the undo data, which may be gone when
    // it runs; the application outlives its queue.
    pApp->m_PostAction([pApp, pPending = m_pPendingAutoSave] { m_WriteAutoSave(*pPending, pApp); });
}

void CUndoData::m_WriteAutoSave(PendingAutoSave& pending, CZORBaseApp_Edit* pApp)
{
    if (pending.m_bWritten)
        return;
    pending.m_bWritten = true;
    const CString strError =
        AutoSaveFiles::m_WriteAutoSave(pending.m_strPath, pending.m_Bytes, pending.m_strRequest, pending.m_strTitle);
    pending.m_Bytes = std::vector<unsigned char>();
    if (pApp == nullptr)
        return;
    if (strError.IsEmpty())
        pApp->m_OnAutoSaveWritten(pending.m_strPath);
    if (pending.m_bReport) {
        if (CZORInterface* pInterface = pApp->m_GetInterface())
            pInterface->m_ReportStepSaved(strError.IsEmpty() ? CString() : pending.m_strPrefix + strError);
    }
}

bool CUndoData::m_IsAutoSavePending() const
{
    return m_pPendingAutoSave && !m_pPendingAutoSave->m_bWritten;
}

void CUndoData::m_FlushAutoSave(CZORBaseApp_Edit* pApp)
{
    if (m_pPendingAutoSave)
        m_WriteAutoSave(*m_pPendingAutoSave, pApp);
}

CString CUndoData::m_SaveUndo(CZORInterface* pInterface, const CString& strName)
{
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return CString();
    const CString strPrefix = CString(L"CUndoData::m_SaveUndo('") + strName + L"', ''):\r\n";
    // Fifty steps are kept: each holds its plan's bytes and little more.
    std::unique_ptr<CXMemFile> pSnapshot = m_NewSnapshotFile();
    if (pData->m_SaveVarious(false, pSnapshot.get(), true) == 0)
        return strPrefix + L"rData.m_SaveVarious failed";
    m_TrimSnapshotFile(*pSnapshot);
    // A plan whose saving is suspended writes nothing: there is no state to
    // keep, and an empty snapshot could never be read back.
    if (pSnapshot->m_GetLength() == 0)
        return CString();
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pInterface->m_IsSaveIdle() && pApp && pApp->m_UsesAutoSave()) {
        m_PostAutoSave(pInterface, *pSnapshot, strPrefix, true);
    }
    m_Push(std::move(pSnapshot), strName);
    return CString();
}

std::unique_ptr<CXMemFile> CUndoData::m_NewSnapshotFile()
{
    std::unique_ptr<CXMemFile> pFile = std::move(m_pSpare);
    if (!pFile)
        pFile = std::make_unique<CXMemFile>();
    const size_t nLast = m_Records.empty() ? 0 : static_cast<size_t>(m_Records.back().m_pSnapshot->m_GetLength());
    if (nLast > 0)
        pFile->m_Reserve(nLast + nLast / 16 + kReserveMargin);
    return pFile;
}

void CUndoData::m_TrimSnapshotFile(CXMemFile& snapshot)
{
    const size_t nLength = static_cast<size_t>(snapshot.m_GetLength());
    if (snapshot.m_GetCapacity() > nLength + nLength / 8 + kReserveMargin)
        snapshot.m_ShrinkToFit();
}

void CUndoData::m_Push(std::unique_ptr<CXMemFile> pSnapshot, const CString& strName)
{
    m_Records.push_back(Record{strName, std::move(pSnapshot)});
    if (m_Records.size() > kMaxSnapshots) {
        m_pSpare = std::move(m_Records.front().m_pSnapshot);
        m_pSpare->m_Empty();
        m_Records.erase(m_Records.begin());
    }
}

void CUndoData::m_DropLast()
{
    if (m_CanUndo())
        m_Records.pop_back();
}

std::vector<CString> CUndoData::m_GetStepNames() const
{
    std::vector<CString> names;
    for (const Record& record : m_Records)
        names.push_back(record.m_strName);
    return names;
}

CXMemFile* CUndoData::m_GetSnapshot(size_t nIndex) const
{
    return nIndex < m_Records.size() ? m_Records[nIndex].m_pSnapshot.get() : nullptr;
}

bool CUndoData::m_Restore(CZORInterface* pInterface, CXMemFile& snapshot, CXMemFile* pCurrent)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // The plan as it stands, read back when the snapshot cannot be read.
    CXMemFile current;
    if (pCurrent == nullptr && pData->m_SaveVarious(false, &current, true) != 0 && current.m_GetLength() > 0)
        pCurrent = &current;
    if (ReadPlan(*pData, snapshot))
        return true;
    if (pCurrent != nullptr)
        ReadPlan(*pData, *pCurrent);
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_ShowErrorText(CString(kCorrupted), 0);
    return false;
}

void CUndoData::m_Undo(CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr || !m_CanUndo() || !pData->m_CanSaveUndo())
        return;
    Record top = std::move(m_Records.back());
    m_Records.pop_back();
    CXMemFile& snapshot = *m_Records.back().m_pSnapshot;
    // Steps are taken between gestures, so the top one is the plan as it
    // stands.
    if (!m_Restore(pInterface, snapshot, top.m_pSnapshot.get())) {
        // The step stays, so the plan and the list still agree.
        m_Records.push_back(std::move(top));
        return;
    }
    if (pData->m_GetFloorCount() == 1 && pData->m_GetMainFloor() &&
        pData->m_GetMainFloor()->m_GetRoomCount() == 0)
        pData->m_StartRoomCreator();
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pInterface->m_IsSaveIdle() && pApp && pApp->m_UsesAutoSave()) {
        m_PostAutoSave(pInterface, snapshot, CString(), false);
    }
    pData->m_SetModified(true);
}

void CUndoData::m_RestoreNewest(CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr || m_Records.empty() || pData->m_IsReadingOrWriting())
        return;
    if (m_Restore(pInterface, *m_Records.back().m_pSnapshot, nullptr))
        pData->m_SetModified(true);
}
