// The interface's undo steps: the one gate through which snapshots of the
// plan are taken and undo is done.

#include "app/ZORInterface.h"

#include "app/RoomCreatorBase.h"
#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ItemMetaDraw.h"
#include "drawing/MappingEdit.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/RoomCalculator.h"
#include "model/Perimeter.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"

namespace {

const wchar_t* const kAfterError = L"After error";

// Every floor's rooms laid out again for the plan's external default as it
// stands, by the plan's own calculator, as a read lays them out.
void LayOutRooms(CZORData& plan, CZORMapping* pMapping)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    for (CFloor* pFloor : plan.m_GetFloors())
        pFloor->m_RecalculateAllRooms(pCalculator.get(), false, pMapping);
}

} // namespace

bool CZORInterface::m_RefusesUndoStep()
{
    return m_bUndoSuspended != 0 || (m_pApp && !m_pApp->m_CanSaveUndo(CString())) || !m_pData ||
           m_pData->m_IsReadingOrWriting();
}

void CZORInterface::m_SaveUndo()
{
    if (m_RefusesUndoStep())
        return;
    // No plan: nothing to keep (a plan being opened has its floors already).
    if (m_pData->m_GetFloorCount() == 0 && !m_pData->m_IsDocumentOpen())
        return;
    // The rollback read the newest step back: there is nothing new to keep.
    if (m_strLastAction == kAfterError)
        return;
    // While a room creator lends its thickness to the plan's external
    // default, the step holds the rooms laid out with the plan's own value,
    // as the plan reads back; the loan is taken up again after the step.
    const int nLent = m_pData->m_GetExternalWallThickness();
    const bool bLent = nLent != m_pData->m_GetOwnExternalWallThickness();
    if (bLent) {
        m_pData->m_StoreExternalWallThickness(m_pData->m_GetOwnExternalWallThickness());
        LayOutRooms(*m_pData, m_pMapping.get());
    }
    // What the next paint would lay out is laid out first, and the step must
    // hold the plan it shows. A symbol brings the item it draws to its size
    // rules before it draws it, so items drawn by a symbol whose drawing was
    // dropped are brought to them now, without drawing them. The named
    // areas' titles take their places in
    // their areas as they are now (as drawing them does, and the plan read
    // back draws them), and floor titles placed automatically take their
    // places above them.
    for (CFloor* pFloor : m_pData->m_GetFloors()) {
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            for (const auto& pItem : pRoom->m_GetItems())
                if (pItem->m_GetMetaDraw() == nullptr && pItem->m_GetItemMetaDraw() != nullptr &&
                    !pItem->m_GetFirstSymbol().IsEmpty())
                    Quorin::FitItemToSymbol(*pItem, pItem->m_GetFirstSymbol());
            pRoom->m_ComputeTitleAreas();
            for (const auto& pArea : pRoom->m_GetNamedAreas())
                pArea->m_PlaceTitle();
        }
        if (CFloor_Edit* pFloorEdit = pFloor->m_GetFloorEdit())
            pFloorEdit->m_PrepareTitle(m_pMapping.get());
        // A perimeter that holds heat-loss data is written with the plan;
        // walked again along the walls as they now are, as a plan read back
        // walks it, keeping its data.
        if (const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
            pPerimeter != nullptr && pPerimeter->m_bHasHeatLossData != 0 && !pPerimeter->m_IsInUse())
            pFloor->m_UpdatePerimeter();
    }
    // A room shown with its measures (any view but the plain one) has them
    // placed about its title before each paint, and the first area's again
    // as its measure click items are made: the step holds them placed.
    if (CRoom* pRoom = m_pData->m_GetCurrentRoom(); pRoom != nullptr && pRoom->m_GetViewMode() != 0) {
        pRoom->m_UpdateCurrentAreaMeasures(m_pMapping.get(), false, m_selectedItem.m_Get());
        if (CNamedArea* pArea = pRoom->m_GetFirstNamedArea())
            pArea->m_PlaceMeasures(m_pMapping.get(), 1);
    }
    m_pData->m_UpdateIdentityFingerprint();
    if (!m_pUndoData)
        m_pUndoData = std::make_unique<CUndoData>();
    const CString strName = m_pUndoData->m_GetCount() == 0 ? CString(L"Initial load") : m_strLastAction;
    m_ReportStepSaved(m_pUndoData->m_SaveUndo(this, strName));
    // The loan goes on; the rooms stay as the step holds them.
    if (bLent)
        m_pData->m_LendExternalWallThickness(nLent);
}

void CZORInterface::m_ReportStepSaved(const CString& strError)
{
    if (strError.IsEmpty()) {
        m_bAutoSaveFailureShown = false;
        return;
    }
    CZORBaseApp::m_LogError(CString(L"CZORInterface::m_SaveUndo:\r\n") + strError);
    if (m_pApp && !m_bAutoSaveFailureShown) {
        m_bAutoSaveFailureShown = true;
        m_pApp->m_MessageBox(CString(L"Couldn't save auto-recover file.\r\n"
                                     L"Please report this problem to support, with the error log."),
                             0, nullptr, nullptr);
    }
}

void CZORInterface::m_SaveUndoAndSetModified()
{
    m_SaveUndo();
    if (m_pData)
        m_pData->m_SetModified(true);
}

void CZORInterface::m_Undo()
{
    if (m_pRoomCreator) {
        m_pRoomCreator->m_Undo();
        return;
    }
    if (m_bUndoSuspended == 0 && m_pUndoData)
        m_pUndoData->m_Undo(this);
}

void CZORInterface::m_UndoAndRedraw()
{
    m_Undo();
    m_RedrawAll();
}

void CZORInterface::m_RestoreLastStep()
{
    if (m_bUndoSuspended == 0 && m_pUndoData)
        m_pUndoData->m_RestoreNewest(this);
}

bool CZORInterface::m_RollBackAfterError(CFloor* pEditedFloor)
{
    if (!m_pData)
        return false;
    bool bReadBack = false;
    CFloor* pFloor = pEditedFloor != nullptr ? pEditedFloor : m_pData->m_GetCurrentFloor();
    if (pFloor && !pFloor->m_CheckRoomWalls(m_pMapping.get(), true, true, false) && m_pData->m_IsRollbackOnError()) {
        m_RestoreLastStep();
        m_strLastAction = kAfterError;
        // The change that failed is not kept as a step.
        if (m_pApp)
            m_pApp->m_SetPendingUndo(CString());
        bReadBack = true;
    }
    m_pData->m_SetEdited(0);
    return bReadBack;
}

int CZORInterface::m_GetUndoStepCount() const
{
    return m_pUndoData ? static_cast<int>(m_pUndoData->m_GetCount()) : 0;
}
