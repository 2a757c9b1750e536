#pragma once

// A square floor of adjoining rectangular rooms, 3 m square with 100 mm
// between them, recalculated: the plan the benchmarks work on. By default
// 10 x 10 rooms.

#include "model/TestPlan.h"

#include <cmath>
#include <memory>

namespace benchplan {

constexpr int kRooms = 10;
constexpr int kRoomSize = 3000;
constexpr int kWall = 100;

struct GridPlan {
    testplan::TestPlan plan;
    CFloor* pFloor = nullptr;
    // Rooms along each side.
    int nSide = kRooms;

    // About nRooms rooms: the nearest square.
    explicit GridPlan(int nRooms = kRooms * kRooms)
        : nSide(static_cast<int>(std::lround(std::sqrt(nRooms))))
    {
        pFloor = plan.m_AddFloor();
        const int step = kRoomSize + kWall;
        for (int row = 0; row < nSide; ++row) {
            for (int col = 0; col < nSide; ++col) {
                const int l = col * step;
                const int t = row * step;
                const int r = l + kRoomSize;
                const int b = t + kRoomSize;
                CRoom* pRoom = pFloor->m_CreateRoom();
                for (const CMPoint& pt : {CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)})
                    pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
                pRoom->m_LinkWalls();
                pRoom->m_UpdateWallVectors();
            }
        }
        RecalculateAll();
    }

    void RecalculateAll()
    {
        for (const auto& pRoom : pFloor->m_GetRooms())
            pRoom->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    }
};

} // namespace benchplan
