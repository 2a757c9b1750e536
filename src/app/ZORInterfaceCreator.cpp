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

// The share of the view a floor may come closer to the edge than.
constexpr int kFitMarginPercent = 10;

} // namespace

void CZORInterface::m_SetRoomCreatorMaker(RoomCreatorMaker fnMaker)
{
    RoomCreatorMakerSlot() = std::move(fnMaker);
}

void CZORInterface::m_SetRoomCreator(std::unique_ptr<CRoomCreatorBase> pRoomCreator)
{
    if (m_pRoomCreator && m_pData)
        m_pData->m_StoreExternalWallThickness(m_nSavedExternalThickness);
    m_pRoomCreator = std::move(pRoomCreator);
    m_ClosePlanMenu();
    m_UpdateToolbars();
    m_RedrawAll();
}

void CZORInterface::m_StartRoomCreator()
{
    const RoomCreatorMaker& fnMaker = RoomCreatorMakerSlot();
    if (!fnMaker || !m_pData)
        return;
    m_nSavedExternalThickness = m_pData->m_GetExternalWallThickness();
    std::unique_ptr<CRoomCreatorBase> pCreator = fnMaker(this, m_pData->m_GetCurrentFloor(), nullptr, nullptr, 0);
    if (pCreator)
        m_SetRoomCreator(std::move(pCreator));
}

void CZORInterface::m_StartRoomCreatorAtWall(CWall* pWall, CRoomItem* pItem, int nOffset)
{
    const RoomCreatorMaker& fnMaker = RoomCreatorMakerSlot();
    CRoom* pRoom = pWall ? pWall->m_GetRoom() : nullptr;
    if (!fnMaker || !m_pData || !pRoom)
        return;
    m_nSavedExternalThickness = m_pData->m_GetExternalWallThickness();
    std::unique_ptr<CRoomCreatorBase> pCreator = fnMaker(this, pRoom->m_GetFloor(), pWall, pItem, nOffset);
    if (pCreator)
        m_SetRoomCreator(std::move(pCreator));
}

bool CZORInterface::m_CanCloseRoomCreator()
{
    return !m_pRoomCreator || m_pRoomCreator->m_CanRestart();
}

void CZORInterface::m_DropRoomCreator()
{
    if (m_pRoomCreator && m_pData)
        m_pData->m_StoreExternalWallThickness(m_nSavedExternalThickness);
    m_pRoomCreator.reset();
}

void CZORInterface::m_PostCreatorCommand(CRoomCreatorBase* pCreator,
                                         void (CZORInterface::*pCommand)(CRoomCreatorBase*))
{
    if (!m_pApp)
        return;
    m_pApp->m_PostAction([this, pCreator, pCommand] {
        // The creator it was meant for may have gone meanwhile.
        if (pCreator != nullptr && pCreator == m_pRoomCreator.get())
            (this->*pCommand)(pCreator);
    });
}

void CZORInterface::m_PostCancelRoomCreator(CRoomCreatorBase* pCreator)
{
    if (!m_pApp)
        return;
    m_pApp->m_PostAction([this, pCreator] {
        if (pCreator != nullptr && pCreator == m_pRoomCreator.get())
            m_CancelRoomCreator();
    });
}

void CZORInterface::m_OnRoomCreatorComplete(CRoomCreatorBase* pCreator)
{
    if (!pCreator)
        return;
    if (pCreator->m_IsQuickRoomStage())
        pCreator->m_Complete();
    else
        m_AutoCompleteRoom(pCreator);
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
    CRoom* pRoom = pCreator->m_CreateRoom();
    if (pRoom && m_pData) {
        CFloor* pFloor = pRoom->m_GetFloor();
        if (pFloor) {
            pFloor->m_RebuildPerimeter(m_pMapping.get(), 1);
            pFloor->m_UpdateTitleItem(m_pMapping.get(), 1);
        }
    }
    m_bRoomCreatorUsed = true;
    m_InvalidateAll(true);
    m_CancelRoomCreator();
}

void CZORInterface::m_CancelRoomCreator()
{
    m_CloseRoomCreator();
    m_UpdateToolbars();
    m_RedrawAll();
}

void CZORInterface::m_CloseRoomCreator()
{
    if (!m_pRoomCreator)
        return;
    m_StopAnimations();
    CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    // The plan's first room is drawn with the creator: it stays.
    if (pFloor && pFloor->m_IsMainFloor() && pFloor->m_GetRoomCount() == 0)
        return;
    m_HideExtraToolbar();
    if (m_pData)
        m_pData->m_StoreExternalWallThickness(m_nSavedExternalThickness);
    if (pFloor && m_pData) {
        std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
        std::unique_ptr<Quorin::RoomCalculator> pCalculator =
            pFactory ? pFactory->m_CreateRoomCalculator() : std::make_unique<Quorin::RoomCalculator>();
        pFloor->m_RecalculateAllRooms(pCalculator.get(), false, m_pMapping.get());
        m_TakeCreatorMappingUnlessFits(pFloor);
    }
    m_ClosePlanMenu();
    m_pRoomCreator.reset();
}

void CZORInterface::m_TakeCreatorMappingUnlessFits(CFloor* pFloor)
{
    const CZORMapping* pSaved = m_pRoomCreator ? m_pRoomCreator->m_GetSavedMapping() : nullptr;
    if (!pSaved || !m_pMapping || m_rcView.Width() <= 0 || m_rcView.Height() <= 0)
        return;
    const CMRect rcExtent = pFloor->m_GetExtent(m_pMapping.get(), 0);
    CRect rcFit = m_rcView;
    rcFit.DeflateRect(rcFit.Width() * kFitMarginPercent / 100, rcFit.Height() * kFitMarginPercent / 100);
    const CPoint ptA = m_pMapping->m_WorldToScreen(rcExtent.m_TopLeft());
    const CPoint ptB = m_pMapping->m_WorldToScreen(rcExtent.m_BottomRight());
    if (!rcFit.PtInRect(ptA) || !rcFit.PtInRect(ptB))
        static_cast<CZORMapping&>(*m_pMapping) = *pSaved;
}

void CZORInterface::m_OnCurrentFloorChanged()
{
    CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    if (!pFloor)
        return;
    if (m_pRoomCreator && pFloor->m_GetRoomCount() > 0 && m_pRoomCreator->m_CanRestart())
        m_CloseRoomCreator();
    else if (!m_pRoomCreator && pFloor->m_GetRoomCount() == 0)
        m_StartRoomCreator();
}
