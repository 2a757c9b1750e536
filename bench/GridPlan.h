#pragma once

// A square floor of adjoining rectangular rooms, 3 m square with 100 mm
// between them, recalculated: the plan the benchmarks work on. By default
// 10 x 10 rooms; on request each room's top wall is made of two walls in
// line, joined in its middle.

#include "model/TestPlan.h"

#include <cmath>
#include <memory>
#include <vector>

namespace benchplan {

constexpr int kRooms = 10;
constexpr int kRoomSize = 3000;
constexpr int kWall = 100;

// nSide x nSide adjoining rooms on the floor, not yet recalculated.
inline void AddGridRooms(CFloor* pFloor, int nSide, bool bSplitTopWalls = false)
{
    const int step = kRoomSize + kWall;
    for (int row = 0; row < nSide; ++row) {
        for (int col = 0; col < nSide; ++col) {
            const int l = col * step;
            const int t = row * step;
            const int r = l + kRoomSize;
            const int b = t + kRoomSize;
            CRoom* pRoom = pFloor->m_CreateRoom();
            std::vector<CMPoint> corners{CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)};
            if (bSplitTopWalls)
                corners.insert(corners.begin() + 1, CMPoint(l + kRoomSize / 2, t));
            for (const CMPoint& pt : corners)
                pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
            pRoom->m_LinkWalls();
            pRoom->m_UpdateWallVectors();
            // As a room drawn in the program has: the walls' check after an
            // edit fails a room without one, and the edit is rolled back.
            pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        }
    }
}

struct GridPlan {
    testplan::TestPlan plan;
    CFloor* pFloor = nullptr;
    // Rooms along each side.
    int nSide = kRooms;

    // About nRooms rooms: the nearest square.
    explicit GridPlan(int nRooms = kRooms * kRooms, bool bSplitTopWalls = false)
        : nSide(static_cast<int>(std::lround(std::sqrt(nRooms))))
    {
        pFloor = plan.m_AddFloor();
        AddGridRooms(pFloor, nSide, bSplitTopWalls);
        RecalculateAll();
    }

    void RecalculateAll()
    {
        for (const auto& pRoom : pFloor->m_GetRooms())
            pRoom->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    }
};

} // namespace benchplan
