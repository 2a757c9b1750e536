// The floor's preparation before a paint: what must be placed and built
// for the mapping before the plan is drawn and its click items made.

#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/ZORData.h"

void CFloor_Edit::m_PrepareTitle(CZORMapping* pMapping)
{
    CRoomItemTitleFloor* pTitle = m_pTitleItem.get();
    if (pTitle == nullptr || m_pData == nullptr || m_pData->m_GetShowFloorTitles() == 0)
        return;
    // A title placed automatically stands above the rooms' extent: it is
    // placed before every paint and every step, from the extent as it is
    // now (as the plan read back places it), so that a step holds the place
    // its own plan gives the title.
    m_PlaceAutoTitle(pMapping);
    if (Quorin::IRoomItemEditor* pEditor = pTitle->m_GetEditor())
        pEditor->m_Relayout(*pTitle, m_pData, pMapping, nullptr, false, false);
    else if (pTitle->m_GetMetaDraw() == nullptr || pTitle->m_GetPartRect(-1).m_IsRectNull())
        pTitle->m_BuildMetaDraw(m_pData, pMapping);
}

void CFloor_Edit::m_PrepareToDraw(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, bool bExtensionView)
{
    m_UpdateFloorItems(pMapping);
    m_PrepareRoomPreviews(pInterface, pMapping, nullptr);
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_RefreshAreaTitleDrawings(m_pData, pMapping, nullptr, bExtensionView);
    m_PrepareTitle(pMapping);
}

void CFloor_Edit::m_PrepareWallSizes(CZORMapping* pMapping, const CRoom* pExcept, bool bAll)
{
    if (!bAll || m_pData == nullptr)
        return;
    const int nInternal = m_pData->m_GetInternalWallThickness();
    const int nExternal = m_pData->m_GetExternalWallThickness();
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept)
            pRoom->m_CalcSizeLabelRects(pMapping, nInternal, nExternal);
    }
}
