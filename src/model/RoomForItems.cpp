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
    // Extra walls name the item that built them; until that kind of wall
    // exists no wall can be anchored to an item, so there is nothing to
    // remove.
    (void)pItem;
    (void)pMapping;
    (void)pCalculator;
    (void)bNoRecalc;
}
