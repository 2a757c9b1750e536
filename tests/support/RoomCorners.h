#pragma once

// A room drawn through corners: chain walls through the corners in order,
// linked, each running to the next, the first current, recalculated.

#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <memory>
#include <vector>

namespace testsupport {

inline CRoom* AddRoomThroughCorners(CZORData& data, CZORMapping* pMapping, CFloor* pFloor,
                                    const std::vector<CMPoint>& corners)
{
    std::unique_ptr<Factory> pFactory = data.m_CreateFactory();
    CRoom* pRoom = pFloor->m_AddNewRoom();
    for (const CMPoint& pt : corners)
        pRoom->m_AppendWall(pFactory.get())->m_SetStart(pt);
    pRoom->m_LinkWalls();
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        pWall->m_SetDirectionToNext();
    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
    pRoom->m_Recalculate(&data, pMapping);
    return pRoom;
}

} // namespace testsupport
