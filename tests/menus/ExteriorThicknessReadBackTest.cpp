// The plan's exterior wall thickness lowered from the wall menu ("All
// exterior walls") while two rooms stand a little apart: the walls facing
// each other across the gap are cut into sections as a reading of the plan
// cuts them, so that the plan read back from the step (an undo, a reopened
// file) is the plan that was there.

#include "menus/WallMenuFixture.h"

#include "model/Floor.h"
#include "model/WallSection.h"

#include <string>

using namespace wallmenus;

namespace {

using Corners = std::vector<CMPoint>;

Corners Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

// The second room's place beside the default room (the 2 m square from
// (-2000, -2000) to (0, 0)): to its right or below it, the gap apart,
// shifted along the facing walls.
struct Layout {
    const char* pszName;
    bool bBelow;
    int nShift;
    int nWidth;
    int nHeight;
};

class ExteriorThicknessReadBack : public WallMenus {
protected:
    void m_OpenTwoRooms(const Layout& layout, int nGap)
    {
        const int l = layout.bBelow ? -2000 + layout.nShift : nGap;
        const int t = layout.bBelow ? nGap : -2000 + layout.nShift;
        m_Open([&] {
            m_Data().m_SetExternalWallThickness(250);
            CRoom::CornerList list;
            for (const CMPoint& pt : Rect(l, t, l + layout.nWidth, t + layout.nHeight))
                list.emplace_back(pt, 0);
            CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_AddNewRoom();
            pRoom->m_BuildFromCorners(&m_Data(), m_Interface().m_GetMapping(), list);
        });
    }
    // Every wall's section count, room by room.
    std::string m_Sections()
    {
        std::string s;
        for (CRoom* pRoom : m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms()) {
            for (const auto& pWall : pRoom->m_GetWalls())
                if (const CNormalWall* pNormal = pWall->m_GetNormalWall())
                    s += std::to_string(pNormal->m_GetSectionCount());
            s += "|";
        }
        return s;
    }
};

} // namespace

TEST_F(ExteriorThicknessReadBack, LoweringTheExteriorThicknessBetweenRoomsReadsBackUnchanged)
{
    // Rooms 250 to 400 apart: at 250 the walls facing across the gap are
    // thick enough to meet, at 100 they are far apart.
    const Layout layouts[] = {
        {"right", false, 0, 2000, 2000},         {"right, lower", false, 500, 2000, 2000},
        {"right, taller", false, -500, 1500, 3000}, {"below", true, 0, 2000, 1500},
        {"below, shifted", true, 1000, 3000, 1500}, {"below, narrower", true, 500, 1000, 1500},
    };
    for (const Layout& layout : layouts) {
        for (const int nGap : {250, 275, 300, 325, 350, 375, 400}) {
            SCOPED_TRACE(std::string(layout.pszName) + ", " + std::to_string(nGap) + " apart");
            m_OpenTwoRooms(layout, nGap);
            // The default room's left wall, which faces no room.
            CNormalWall* pLeft = m_Wall(1);
            m_TapWall(pLeft, 1000);
            m_TapRow(L"All exterior (25cm)...");
            m_TapRow(L"  -10cm");
            for (int i = 0; i < 5; ++i)
                m_TapRow(L"  -1cm");
            ASSERT_EQ(m_Data().m_GetExternalWallThickness(), 100);
            const std::string strSections = m_Sections();
            const std::vector<unsigned char> bytes = m_Data().m_WritePlanBytes();
            m_Interface().m_RestoreLastStep();
            EXPECT_EQ(m_Sections(), strSections) << "a wall split in memory and one when read";
            EXPECT_TRUE(m_Data().m_WritePlanBytes() == bytes) << "the plan read back is the plan";
            m_Interface().m_ClosePlanMenu();
        }
    }
}
