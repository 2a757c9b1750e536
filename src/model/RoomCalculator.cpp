#include "model/RoomCalculator.h"

#include "model/ChainWalls.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <vector>

namespace Quorin {

namespace {

// Outside sections of a room with hollow walls are this thick.
constexpr int kHollowWallThickness = 100;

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
    // Cutting walls into sections and building their outlines neither adds
    // nor removes walls: they are visited where they lie, without a list
    // made for each of the many recalculations of a load.
    bool bChanged = false;
    ForEachChainWall(*pRoom, [&](CNormalWall* pWall) {
        if (pWall->m_BuildSections(pData, pMapping, bCountedOnly))
            bChanged = true;
    });
    const int nInternal = pRoom->m_GetInternalWallThickness();
    const int nExternal = pRoom->m_IsHollowWalls() ? kHollowWallThickness : pRoom->m_GetExternalWallThickness();
    // A curve follows the lines of its wall and of the walls either side,
    // whichever edit moved or replaced them: it is laid along them again
    // before its band is built, as a plan read back lays it.
    ForEachChainWall(*pRoom, [=](CNormalWall* pWall) {
        pWall->m_RefreshCurve();
        pWall->m_BuildOutline(nInternal, nExternal);
    });
    pRoom->m_InvalidateItemDrawings(false);
    return bChanged;
}

} // namespace Quorin
