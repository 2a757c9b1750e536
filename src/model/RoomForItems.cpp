// CRoom, part: the room operations that room items rely on.

#include "model/Room.h"

#include "items/RoomItem.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "survey/HeatLoss.h"

#include <algorithm>


CWall* CRoom::m_GetWallOrExtraById(int32_t nId) const
{
    if (nId < 0)
        return nullptr;
    for (const auto& pWall : m_Walls) {
        if (pWall->m_GetId() == nId)
            return pWall.get();
    }
    for (const auto& pWall : m_ExtraWalls) {
        if (pWall->m_GetId() == nId)
            return pWall.get();
    }
    return nullptr;
}

int CRoom::m_GetNamedAreaIndex(const CNamedArea* pArea) const
{
    for (std::size_t i = 0; i < m_NamedAreas.size(); ++i) {
        if (m_NamedAreas[i].get() == pArea)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<CExtraWall*> CRoom::m_GetExtraWallsAt(const CRoomItem* pItem) const
{
    std::vector<CExtraWall*> walls;
    if (pItem == nullptr)
        return walls;
    for (const auto& pWall : m_ExtraWalls) {
        CExtraWall* pExtra = pWall->m_GetExtraWall();
        if (pExtra != nullptr && pExtra->m_GetAnchor() == pItem)
            walls.push_back(pExtra);
    }
    return walls;
}

void CRoom::m_RemoveItems(const std::vector<CRoomItem*>& items)
{
    for (CRoomItem* pItem : items) {
        // Looked up afresh each time: deleting one item may have taken others
        // with it.
        auto it = std::find_if(m_Items.begin(), m_Items.end(), [pItem](const auto& p) { return p.get() == pItem; });
        if (it == m_Items.end())
            continue;
        // Out of the list before it goes, as its destructor may reach back
        // into the room.
        std::unique_ptr<CRoomItem> pRemoved = std::move(*it);
        m_Items.erase(it);
        // An attached item takes its extra walls with it; any other item's
        // extra walls stay, and must not keep pointing at it.
        if (pRemoved->m_GetAttachIndex() < 0 || pRemoved->m_GetRoom() != this) {
            for (CExtraWall* pWall : m_GetExtraWallsAt(pRemoved.get()))
                pWall->m_SetAnchor(nullptr);
        }
        // Items whose drawings followed where it stood (windows round its
        // corners) are drawn again without it.
        const std::vector<CRoomItem*> neighbours = pRemoved->m_GetDrawingNeighbours();
        pRemoved.reset();
        for (CRoomItem* pNeighbour : neighbours)
            pNeighbour->m_InvalidateDrawing();
    }
}

void CRoom::m_RemoveItemsOn(const CWall* pWall)
{
    std::vector<CRoomItem*> items;
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetWall() == pWall)
            items.push_back(pItem.get());
    }
    m_RemoveItems(items);
}

int32_t CRoom::m_CountWallItems(CZORMapping* pMapping, CWall* pWall, int nHeatLossType)
{
    int32_t nCount = 0;
    bool bSectionAsked = false;
    bool bTypeMatches = nHeatLossType == -1;
    for (const auto& pItem : m_Items) {
        if (!pItem->m_IsWallItem() || pItem->m_GetWall() != pWall)
            continue;
        // Asked once, and only when an item stands on the wall: finding the
        // section may rebuild the floor's perimeter.
        if (!bSectionAsked && nHeatLossType != -1) {
            bSectionAsked = true;
            const CHeatLossSection* pSection = pWall->m_GetHeatLossSection(pMapping);
            bTypeMatches = pSection != nullptr && pSection->m_GetType() == nHeatLossType;
        }
        if (bTypeMatches)
            nCount += pItem->m_GetCountForType(nHeatLossType);
    }
    return nCount;
}

void CRoom::m_RemoveExtraWallsOf(CRoomItem* pItem, CZORMapping* pMapping, Quorin::RoomCalculator* pCalculator,
                                 bool bNoRecalc)
{
    // Walls are named by id from here on: removing the items on one wall may
    // delete further items and walls.
    std::vector<int32_t> ids;
    for (CExtraWall* pWall : m_GetExtraWallsAt(pItem))
        ids.push_back(pWall->m_GetId());
    if (ids.empty())
        return;

    for (const int32_t nId : ids) {
        for (CExtraWall* pWall : m_GetExtraWallsAt(pItem)) {
            if (pWall->m_GetId() == nId) {
                m_RemoveItemsOn(pWall);
                break;
            }
        }
    }

    // Out of the list first, so that nothing reached from a wall's
    // destructor finds it there.
    std::vector<std::unique_ptr<CWall>> removed;
    for (auto it = m_ExtraWalls.begin(); it != m_ExtraWalls.end();) {
        const CExtraWall* pExtra = (*it)->m_GetExtraWall();
        if (pExtra != nullptr && pExtra->m_GetAnchor() == pItem) {
            removed.push_back(std::move(*it));
            it = m_ExtraWalls.erase(it);
        } else {
            ++it;
        }
    }
    while (!removed.empty())
        removed.pop_back();

    if (bNoRecalc)
        return;
    CZORData* pData = m_GetData();
    m_RecalculateIfChanged(pData, pMapping);
    m_RemoveDegenerateWalls(pData, pMapping);
    if (m_pFloor != nullptr) {
        const ViewState* pView = pData != nullptr ? pData->m_GetViewState() : nullptr;
        m_pFloor->m_RecalculateRooms(pCalculator, pMapping, pView != nullptr && pView->m_IsExtensionShown());
    }
    if (pData != nullptr)
        pData->m_RecalculateAll();
}
