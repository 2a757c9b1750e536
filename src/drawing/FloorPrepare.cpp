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
    // A title placed automatically stands above the rooms' extent: once the
    // extent has been cleared it is placed again from the new one, as it is
    // when the plan is read back. Kept where it stood, an undo step held a
    // place that its own plan, read back, no longer gave the title.
    if (m_bExtentClearedSinceTitle && !pTitle->m_IsUserPlaced())
        pTitle->m_InvalidateDrawing();
    if (Quorin::IRoomItemEditor* pEditor = pTitle->m_GetEditor())
        pEditor->m_Relayout(*pTitle, m_pData, pMapping, nullptr, false, false);
    else if (pTitle->m_GetMetaDraw() == nullptr || pTitle->m_GetPartRect(-1).m_IsRectNull())
        pTitle->m_BuildMetaDraw(m_pData, pMapping);
    // A clearing while the title measured the extent is in its place now.
    m_bExtentClearedSinceTitle = false;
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
