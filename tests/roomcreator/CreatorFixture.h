#pragma once

// Small floors for the room creator tests: rectangular rooms built the way
// the room calculator leaves them (sections, neighbours and outside chains),
// a mapping of 10 mm to the pixel, and a creator whose hooks record what
// they are asked.

#include "model/TestPlan.h"

#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/RoomCalculator.h"
#include "roomcreator/RoomCreatorEdit.h"

#include <memory>
#include <string>
#include <vector>

namespace rctest {

inline std::string Narrow(const CString& s) { return std::string(s.imp.begin(), s.imp.end()); }

inline std::string Text(const CMPoint& pt) { return Narrow(pt.m_ToString()); }

// One pixel is 10 mm, the origin at the screen's top left.
inline CZORMapping TenMillimetrePixels()
{
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.1);
    mapping.m_SetZoom(1.0);
    return mapping;
}

// What the creator's hooks were asked.
struct HookRecorder {
    std::vector<std::string> calls;
    bool bTakeBack = false;

    void m_Install(CRoomCreator_Edit& creator)
    {
        creator.m_GetHooks().m_TakeBackCornerAt = [this](const CMPoint& pt) {
            calls.push_back("takeback " + Text(pt));
            return bTakeBack;
        };
        creator.m_GetHooks().m_ReleaseAt = [this](const CMPoint& pt, const CPoint& ptScreen, int nKind) {
            calls.push_back("release " + Text(pt) + " " + std::to_string(ptScreen.x) + ","
                            + std::to_string(ptScreen.y) + " " + std::to_string(nKind));
        };
        creator.m_GetHooks().m_Recompute = [this]() { calls.push_back("recompute"); };
    }
};

class CreatorFloor {
public:
    static constexpr int kThickness = 100;

    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    Quorin::RoomCalculator calculator;
    CZORMapping mapping = TenMillimetrePixels();

    CRoom* m_AddRoom(const std::vector<CMPoint>& points)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, points);
        m_Rooms.push_back(pRoom);
        return pRoom;
    }
    // Clockwise on the screen (y down), so the thickness lies outside.
    CRoom* m_AddRect(int l, int t, int r, int b)
    {
        return m_AddRoom({CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
    }
    // Sections, neighbours and outside chains as after recalculation.
    void m_Build()
    {
        for (int nPass = 0; nPass < 2; ++nPass)
            for (CRoom* pRoom : m_Rooms)
                calculator.m_UpdateWalls(pRoom, &plan, &mapping, false);
        for (CRoom* pRoom : m_Rooms)
            for (const auto& pWall : pRoom->m_GetWalls())
                pWall->m_GetNormalWall()->m_ApplyThicknessDefaults(kThickness, 200);
        for (CRoom* pRoom : m_Rooms)
            pRoom->m_Recalculate(&plan, &mapping);
    }
    static CNormalWall* m_Wall(CRoom* pRoom, int i)
    {
        return pRoom->m_GetWalls()[static_cast<size_t>(i)]->m_GetNormalWall();
    }

private:
    std::vector<CRoom*> m_Rooms;
};

// A chosen corner at the point with the default thickness.
inline CRCChosenCorner Corner(CRoomCreator_Edit* pCreator, int x, int y)
{
    return CRCChosenCorner(pCreator, CMPoint(x, y), CreatorFloor::kThickness);
}

// A corner whose wall runs to the next point, the inner face 100 inside
// (to the wall's (y, -x) side reversed, as the list lays clockwise rooms
// out) and the outer face on the corner line.
inline CRCChosenCorner WallCorner(CRoomCreator_Edit* pCreator, const CMPoint& from, const CMPoint& to, int nShown)
{
    CRCChosenCorner corner = Corner(pCreator, from.x, from.y);
    const CMVector v = to - from;
    CMVector vIn;
    vIn.m_MakePerpendicular(v, -100);
    corner.m_ptInner = from + vIn;
    corner.m_lineInner = CLine(from + vIn, v);
    corner.m_lineOuter = CLine(from, v);
    corner.m_nShownLength = nShown;
    corner.m_vToNext = v;
    corner.m_rcSizeLabel = CRect(10, 10, 58, 30);
    return corner;
}

} // namespace rctest
