#pragma once

// A room's chain walls (its normal walls, in their order) visited where they
// lie: the passes over every room of a floor go through them many times
// each, and a list made for every visit would ask the heap every time.

#include "model/Room.h"
#include "model/Wall.h"

template<typename Fn>
void ForEachChainWall(const CRoom& room, Fn&& fn)
{
    for (const auto& pWall : room.m_GetWalls())
        if (CNormalWall* pNormal = pWall->m_GetNormalWall())
            fn(pNormal);
}
