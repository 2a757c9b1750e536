#pragma once

// A floor whose rooms are walked into a heat-loss perimeter, for the tests
// of perimeters, their sections and the energy view.

#include "model/TestPlan.h"

#include "model/NamedArea.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/RoomList.h"
#include "survey/HeatLoss.h"

#include <memory>
#include <tuple>
#include <vector>

namespace testplan {

using Corners = std::vector<CMPoint>;

struct PerimeterFloor {
    TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    CRoom* m_Room(const Corners& corners)
    {
        CRoom* pRoom = AddRoomWithCorners(pFloor, corners);
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Lounge"));
        return pRoom;
    }
    // Every room in full (a room read from a file keeps the fingerprint it
    // was saved with); walls find their neighbours only once these have
    // sections: two passes.
    void m_Recalculate()
    {
        for (int nPass = 0; nPass < 2; ++nPass) {
            for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
                pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        }
    }
    CPerimeter& m_Rebuild()
    {
        pFloor->m_RebuildPerimeter(&plan.m_Mapping, 1);
        return *pFloor->m_GetPerimeter();
    }
};

// The perimeter wall that starts on the room wall.
inline CPerimeterWall* WallStartingOn(const CPerimeter& perimeter, const CWall* pRoomWall)
{
    for (int i = 0; i < perimeter.m_GetWallCount(); ++i) {
        if (perimeter.m_GetWall(i)->m_GetFirstRoomWall() == pRoomWall)
            return perimeter.m_GetWall(i);
    }
    return nullptr;
}

// The start, end and stored type of each heat-loss section.
inline std::vector<std::tuple<int, int, int>> Sections(const CPerimeterWall& wall)
{
    std::vector<std::tuple<int, int, int>> sections;
    for (int i = 0; i < wall.m_GetHeatLossSectionCount(); ++i) {
        const CHeatLossSection* p = wall.m_GetHeatLossSection(i);
        sections.emplace_back(p->m_GetStart(), p->m_GetEnd(), p->m_GetType());
    }
    return sections;
}

using SectionList = std::vector<std::tuple<int, int, int>>;

} // namespace testplan
