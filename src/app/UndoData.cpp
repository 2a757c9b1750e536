#include "app/UndoData.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/AutoSaveFiles.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "model/Floor.h"

#include <algorithm>
#include <cstdint>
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

CUndoData::CUndoData() = default;
CUndoData::~CUndoData() = default;

std::vector<unsigned char> CUndoData::m_ReadBytes(CXMemFile& snapshot)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(snapshot.m_GetLength()), 0);
    snapshot.m_SeekToBegin();
    if (!bytes.empty())
        snapshot.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    snapshot.m_SeekToBegin();
    return bytes;
}

CString CUndoData::m_CopyUndoToAutoSave(CZORBaseApp_Edit* pApp, const CString& strPath, CXMemFile& snapshot,
                                        const CString& strTitle)
{
    CString strRequest;
    if (Quorin::CallingApp* pCaller = pApp ? pApp->m_GetCallingApp() : nullptr;
        pCaller && !pCaller->m_GetAppName().IsEmpty())
        strRequest = pCaller->m_GetRequestText();
    // The snapshot's bytes are written from where they lie; the snapshot is
    // left at its start, ready to be read.
    const size_t nLength = static_cast<size_t>(std::max<int64_t>(snapshot.m_GetLength(), 0));
    snapshot.m_SeekToBegin();
    const unsigned char* bytes = snapshot.m_ReadInPlace(nLength);
    snapshot.m_SeekToBegin();
    const CString strError = bytes != nullptr || nLength == 0
                                 ? AutoSaveFiles::m_WriteAutoSave(strPath, bytes, nLength, strRequest, strTitle)
                                 : CString(L"CUndoData::m_CopyUndoToAutoSave:\r\n(unknown error)");
    if (strError.IsEmpty() && pApp != nullptr)
        pApp->m_OnAutoSaveWritten(strPath);
    return strError;
}

CString CUndoData::m_CopyToAutoSave(CZORInterface* pInterface, CXMemFile& snapshot)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    return m_CopyUndoToAutoSave(pInterface->m_GetApp(), pData->m_GetAutoSaveName(), snapshot,
                                pData->m_TitleOfAddress());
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
    // The step's autosave copy is on disk before the step is kept; one that
    // cannot be written loses the step too.
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pInterface->m_IsSaveIdle() && pApp && pApp->m_UsesAutoSave()) {
        const CString strError = m_CopyToAutoSave(pInterface, *pSnapshot);
        if (!strError.IsEmpty())
            return strPrefix + strError;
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
    if (pInterface->m_IsSaveIdle() && pApp && pApp->m_UsesAutoSave())
        m_CopyToAutoSave(pInterface, snapshot);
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
