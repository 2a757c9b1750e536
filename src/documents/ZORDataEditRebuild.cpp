// Rotating and flipping the plan and rebuilding it through the plan archive.

#include "documents/ZORDataEdit.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "model/AppHost.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/Factory.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/Wall.h"

#include <memory>
#include <utility>

std::vector<unsigned char> CZORData_Edit::m_WritePlanBytes()
{
    // Written in stream mode, the bytes a document's container holds.
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        if (!m_SavePlan(ar, true))
            return {};
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

CString CZORData_Edit::m_ReloadFromStream(CXFile& file)
{
    if (m_GetLoadingState() != 0)
        return CString(L"A plan is being read.");
    m_SetLoadingState(1);
    file.m_SeekToBegin();
    CString strError;
    {
        CArchive ar(&file, 1);
        strError = m_LoadPlan(ar, m_GetFileName(), false, true);
    }
    m_SetLoadingState(0);
    if (!strError.IsEmpty()) {
        if (Quorin::IAppHost* pApp = m_GetApp())
            pApp->m_ShowErrorText(strError, 0);
    }
    m_SetDocumentOpen(strError.IsEmpty() ? 1 : 0);
    return strError;
}

void CZORData_Edit::m_RebuildFromArchive(const std::vector<unsigned char>& before)
{
    Quorin::IAppHost* pApp = m_GetApp();
    if (pApp)
        pApp->m_BeginBusy();
    const std::vector<unsigned char> bytes = m_WritePlanBytes();
    bool bRebuilt = false;
    if (!bytes.empty()) {
        CXMemFile file;
        file.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
        bRebuilt = m_ReloadFromStream(file).IsEmpty();
    }
    if (!bRebuilt && !before.empty()) {
        // The plan as it was before the command.
        CXMemFile file;
        file.m_SetContents(before.data(), static_cast<unsigned int>(before.size()));
        m_LoadUndoSnapshot(file, false);
    }
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
    if (pApp)
        pApp->m_EndBusy();
}

void CZORData_Edit::m_RotatePlan(int nDirection, bool bAllFloors)
{
    auto pBefore = std::make_shared<const std::vector<unsigned char>>(m_WritePlanBytes());
    // Direction 0 is the clockwise turn the user sees. The plan's y axis
    // points down the screen, so that is (x, y) to (-y, x): the rooms'
    // quarter turn with its flag clear. Direction 1 turns the other way;
    // everything on a floor turns with its rooms.
    const int nQuarter = nDirection == 0 ? 0 : 1;
    if (bAllFloors) {
        for (CFloor* pFloor : m_GetFloors())
            if (CFloor_Edit* pEdit = pFloor->m_GetFloorEdit())
                pEdit->m_RotateQuarter(nQuarter);
    } else if (CFloor* pFloor = m_GetCurrentFloor()) {
        if (CFloor_Edit* pEdit = pFloor->m_GetFloorEdit())
            pEdit->m_RotateQuarter(nQuarter);
    }
    if (m_pInterface == nullptr)
        return;
    m_pInterface->m_SetChanged(CString(L"Rotate plan"));
    // The bytes from before are this document's plan: the rebuild runs only
    // while this document lives (one made in its place may have its
    // address).
    if (Quorin::IAppHost* pApp = m_GetApp()) {
        pApp->m_PostAction(WeakHandle(this), [this, pBefore] { m_RebuildFromArchive(*pBefore); });
    }
}

namespace {

void FlipFloor(CFloor& floor, int nAxis, Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping)
{
    if (nAxis == 1)
        floor.m_MirrorY(pCalculator, pMapping);
    else
        floor.m_MirrorX(pCalculator, pMapping);
}

} // namespace

void CZORData_Edit::m_FlipCurrentFloor(int nAxis)
{
    CFloor* pFloor = m_GetCurrentFloor();
    if (pFloor == nullptr)
        return;
    const std::vector<unsigned char> before = m_WritePlanBytes();
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    FlipFloor(*pFloor, nAxis, pCalculator.get(), m_GetMapping());
    if (m_pInterface)
        m_pInterface->m_SetChanged(CString(L"Flip floor"));
    m_RebuildFromArchive(before);
}

void CZORData_Edit::m_FlipAllFloors(int nAxis)
{
    const std::vector<unsigned char> before = m_WritePlanBytes();
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    for (CFloor* pFloor : m_GetFloors())
        FlipFloor(*pFloor, nAxis, pCalculator.get(), m_GetMapping());
    if (m_pInterface)
        m_pInterface->m_SetChanged(CString(L"Flip all floors"));
    m_RebuildFromArchive(before);
}
