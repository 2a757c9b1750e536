#pragma once

// The plan of the document benchmarks: three floors of 10 x 10 adjoining
// rooms, 3 m square with 100 mm between them, every room with a door, a
// window and a radiator, recalculated, in the fuzz targets' document (its
// factory makes every item kind for real).

#include "FuzzPlan.h"

#include "items/ItemKinds.h"

#include <memory>

namespace threefloor {

using Document = fuzzplan::Plan;

constexpr int kFloors = 3;
constexpr int kSide = 10;
constexpr int kRoomSize = 3000;
constexpr int kWall = 100;

inline void AddItem(Factory& factory, CRoom* pRoom, int nWall, int32_t nKind, const CMPoint& pt)
{
    CWall* pWall = pRoom->m_GetWall(nWall);
    std::unique_ptr<CRoomItem> pItem = factory.m_CreateItem(nKind, 0, CString(), pWall, pt);
    pItem->m_SetRoom(pRoom);
    pItem->m_SetWall(pWall);
    pItem->m_SetWidth(900);
    pRoom->m_AppendItem(std::move(pItem));
}

// Each floor a square of adjoining rectangular rooms, recalculated; other
// sizes than the three floors of 10 x 10 show how a figure grows.
inline void BuildPlan(Document& plan, int nFloors = kFloors, int nSide = kSide)
{
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    for (int f = 0; f < nFloors; ++f) {
        CFloor* pFloor = plan.m_AddFloor();
        const int step = kRoomSize + kWall;
        for (int row = 0; row < nSide; ++row)
            for (int col = 0; col < nSide; ++col) {
                const int l = col * step;
                const int t = row * step;
                // The factory's walls carry the item creator that makes
                // every kind.
                CRoom* pRoom = pFloor->m_AddNewRoom();
                pRoom->m_MakeSquare(&plan, &plan.m_Mapping, CMPoint(l, t), CMVector(kRoomSize, 0));
                AddItem(*pFactory, pRoom, 0, ItemKind::kDoor, CMPoint(l + kRoomSize / 2, t));
                AddItem(*pFactory, pRoom, 2, ItemKind::kWindow, CMPoint(l + kRoomSize / 2, t + kRoomSize));
                AddItem(*pFactory, pRoom, 1, ItemKind::kRadiator, CMPoint(l + kRoomSize, t + kRoomSize / 2));
                pRoom->m_Recalculate(&plan, &plan.m_Mapping);
            }
    }
    plan.m_SetCurrentFloor(plan.m_GetFloor(0));
}

} // namespace threefloor
