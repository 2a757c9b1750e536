// The room operations that room items rely on.

#include "model/Room.h"

#include "model/Wall.h"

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

void CRoom::m_RemoveExtraWallsOf(CRoomItem* pItem, CZORMapping* pMapping, Quorin::RoomCalculator* pCalculator,
                                 bool bNoRecalc)
{
    // Taking an item's extra walls out comes with the room's item
    // operations; until then the walls stay, and a removed item's walls lose
    // their anchor (m_RemoveWallItems).
    (void)pItem;
    (void)pMapping;
    (void)pCalculator;
    (void)bNoRecalc;
}
