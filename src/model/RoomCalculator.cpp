#include "model/RoomCalculator.h"

#include "model/NormalWall.h"
#include "model/Room.h"

#include <vector>

namespace Quorin {

namespace {

// Outside sections of a room with hollow walls are this thick.
constexpr int kHollowWallThickness = 100;

std::vector<CNormalWall*> ChainWalls(const CRoom& room)
{
    std::vector<CNormalWall*> walls;
    for (const auto& pWall : room.m_GetWalls()) {
        if (CNormalWall* pNormal = pWall->m_GetNormalWall())
            walls.push_back(pNormal);
    }
    return walls;
}

} // namespace

RoomCalculator::~RoomCalculator() = default;

void RoomCalculator::m_CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool /*bCountedOnly*/)
{
    if (pRoom != nullptr)
        pRoom->m_RecalculateIfChanged(pData, pMapping);
}

void RoomCalculator::m_UpdateItemsAndAreas(CRoom* /*pRoom*/, CZORMapping* /*pMapping*/) {}

bool RoomCalculator::m_UpdateWalls(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    if (pRoom == nullptr)
        return false;
    bool bChanged = false;
    const std::vector<CNormalWall*> walls = ChainWalls(*pRoom);
    for (CNormalWall* pWall : walls) {
        if (pWall->m_BuildSections(pData, pMapping, bCountedOnly))
            bChanged = true;
    }
    const int nInternal = pRoom->m_GetInternalWallThickness();
    const int nExternal = pRoom->m_IsHollowWalls() ? kHollowWallThickness : pRoom->m_GetExternalWallThickness();
    for (CNormalWall* pWall : ChainWalls(*pRoom))
        pWall->m_BuildOutline(nInternal, nExternal);
    pRoom->m_InvalidateItemDrawings(false);
    return bChanged;
}

} // namespace Quorin
