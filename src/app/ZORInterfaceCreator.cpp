// The interface's room creator commands: starting a creator, the commands
// that end in a new room, and closing it.

#include "app/ZORInterface.h"

#include "app/RoomCreatorBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/Wall.h"

#include <utility>

namespace {

CZORInterface::RoomCreatorMaker& RoomCreatorMakerSlot()
{
    static CZORInterface::RoomCreatorMaker s_fnMaker;
    return s_fnMaker;
}

} // namespace

void CZORInterface::m_SetRoomCreatorMaker(RoomCreatorMaker fnMaker)
{
    RoomCreatorMakerSlot() = std::move(fnMaker);
}

void CZORInterface::m_StartRoomCreator()
{
    if (m_pData)
        m_MakeRoomCreator(m_pData->m_GetCurrentFloor(), nullptr, nullptr, 0);
}

void CZORInterface::m_StartRoomCreatorAtWall(CWall* pWall, CRoomItem* pItem, int nOffset)
{
    CRoom* pRoom = pWall ? pWall->m_GetRoom() : nullptr;
    if (m_pData && pRoom)
        m_MakeRoomCreator(pRoom->m_GetFloor(), pWall, pItem, nOffset);
}

void CZORInterface::m_MakeRoomCreator(CFloor* pFloor, CWall* pWall, CRoomItem* pItem, int nOffset)
{
    const RoomCreatorMaker& fnMaker = RoomCreatorMakerSlot();
    if (!fnMaker)
        return;
    // An open creator gives the plan its thickness back first; the new one
    // may draw with another from its start (a start on a wall draws with
    // the internal one), so the plan's own is kept from before it is made.
    m_DropRoomCreator();
    const int32_t nPlanThickness = m_pData->m_GetExternalWallThickness();
    std::unique_ptr<CRoomCreatorBase> pCreator = fnMaker(this, pFloor, pWall, pItem, nOffset);
    if (!pCreator)
        return;
    m_SetRoomCreator(std::move(pCreator));
    m_nSavedExternalThickness = nPlanThickness;
}

bool CZORInterface::m_CanCloseRoomCreator()
{
    return !m_pRoomCreator || m_pRoomCreator->m_CanClose();
}

void CZORInterface::m_DropRoomCreator()
{
    if (m_pRoomCreator && m_pData)
        m_pData->m_StoreExternalWallThickness(m_nSavedExternalThickness);
    m_pRoomCreator.reset();
}

CRoomCreatorBase* CZORInterface::m_FindRoomCreator(uint64_t nSerial) const
{
    return m_pRoomCreator && m_pRoomCreator->m_GetCreatorSerial() == nSerial ? m_pRoomCreator.get() : nullptr;
}

void CZORInterface::m_PostCreatorCommand(CRoomCreatorBase* pCreator,
                                         void (CZORInterface::*pCommand)(CRoomCreatorBase*))
{
    if (!m_pApp || !pCreator)
        return;
    // The creator it was meant for may have been closed or replaced
    // meanwhile, and its successor may live at its address: the serial
    // tells them apart.
    m_pApp->m_PostAction(WeakHandle(this), [this, nSerial = pCreator->m_GetCreatorSerial(), pCommand] {
        if (CRoomCreatorBase* pOpen = m_FindRoomCreator(nSerial))
            (this->*pCommand)(pOpen);
    });
}

void CZORInterface::m_PostCancelRoomCreator(CRoomCreatorBase* pCreator)
{
    if (!m_pApp || !pCreator)
        return;
    m_pApp->m_PostAction(WeakHandle(this), [this, nSerial = pCreator->m_GetCreatorSerial()] {
        if (m_FindRoomCreator(nSerial))
            m_CancelRoomCreator();
    });
}

void CZORInterface::m_OnRoomCreatorComplete(CRoomCreatorBase* pCreator)
{
    if (!pCreator)
        return;
    if (pCreator->m_IsQuickRoomStage()) {
        m_bQuickRoom = 1;
        pCreator->m_Complete();
    } else {
        m_AutoCompleteRoom(pCreator);
    }
}

void CZORInterface::m_AutoCompleteRoom(CRoomCreatorBase* pCreator)
{
    if (pCreator && pCreator->m_WorkOutCompletion(&m_strCreatorMessage))
        m_CreateRoomFromCreator(pCreator);
    else
        m_RedrawAll();
}

void CZORInterface::m_ForceCompleteRoom(CRoomCreatorBase* pCreator)
{
    if (!pCreator)
        return;
    pCreator->m_WorkOutCompletion(&m_strCreatorMessage);
    // Walls that cross each other or existing rooms would break the plan:
    // the creator stays open with the message instead.
    static const wchar_t* const kBlocking[] = {L"Walls cross over", L"Walls intersect ones in existing rooms",
                                               L"New corners are within existing rooms"};
    for (const wchar_t* pText : kBlocking) {
        if (m_strCreatorMessage.imp.find(pText) != std::wstring::npos) {
            m_RedrawAll();
            return;
        }
    }
    m_CreateRoomFromCreator(pCreator);
}

void CZORInterface::m_CreateRoomFromCreator(CRoomCreatorBase* pCreator)
{
    if (!pCreator)
        return;
    CRoom* pRoom = pCreator->m_CreateRoom(this, m_pMapping.get());
    CFloor* pFloor = pRoom != nullptr && m_pData ? pRoom->m_GetFloor() : nullptr;
    if (pFloor) {
        pFloor->m_RebuildPerimeter(m_pMapping.get(), 1);
        pFloor->m_UpdateTitleItem(m_pMapping.get(), 1);
    }
    m_bRoomCreatorUsed = true;
    m_bQuickRoom = 1;
    m_InvalidateAll(true);
    m_CancelRoomCreator();
    // A room whose walls the plan cannot hold (a typed length over 30 m) is
    // refused as an edit that breaks walls is: its problem shown, the last
    // step read back; a floor left without rooms has its creator again.
    if (pFloor && m_RollBackAfterError(pFloor))
        m_OnCurrentFloorChanged();
}

CRoom* CZORInterface::m_CreateRoomFromWall(CWall* pWall, int nOffset)
{
    if (!m_pData || !pWall)
        return nullptr;
    CRoom* pRoom = m_pData->m_CreateRoomBehindWall(m_pMapping.get(), pWall, nOffset);
    if (!pRoom)
        return nullptr;
    // As a room from the creator: the new room's walls join the perimeter
    // (and its heat-loss sections) before the step is kept.
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        pFloor->m_RebuildPerimeter(m_pMapping.get(), 1);
        pFloor->m_UpdateTitleItem(m_pMapping.get(), 1);
    }
    m_SetChanged(CString(L"Create room"));
    m_InvalidateAll(true);
    return pRoom;
}

void CZORInterface::m_CancelRoomCreator()
{
    m_CloseRoomCreator();
    m_UpdateToolbars();
    m_RedrawAll();
}

void CZORInterface::m_OnCurrentFloorChanged()
{
    CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    if (!pFloor)
        return;
    if (m_pRoomCreator && pFloor->m_GetRoomCount() > 0 && m_pRoomCreator->m_CanClose())
        m_CloseRoomCreator();
    else if (!m_pRoomCreator && pFloor->m_GetRoomCount() == 0)
        m_StartRoomCreator();
}
