// Seeded random sequences of rooms made beside walls and heat-loss types
// set on walls: every plan read back from its step holds the same heat-loss
// sections on the same room walls, and one more perimeter rebuild keeps
// them.

#include "editing/DefaultRoomFixture.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "menus/NormalWallMenu.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "survey/HeatLoss.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class HeatLossReadBack : public DefaultRoomFixture {
protected:
    CFloor* m_Floor() { return m_Data().m_GetCurrentFloor(); }
    // The walls a surveyor can pick: every chain wall with an outside section.
    std::vector<CNormalWall*> m_OutsideWalls()
    {
        std::vector<CNormalWall*> walls;
        for (CRoom* pRoom : m_Floor()->m_GetRooms().m_GetRooms())
            for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                for (int i = 0; i < pWall->m_GetSectionCount(); ++i)
                    if (pWall->m_GetSection(i)->m_IsOnPerimeter()) {
                        walls.push_back(pWall);
                        break;
                    }
        return walls;
    }
    // Each perimeter wall's sections by the room wall and wall section it
    // starts on, and the floor's lengths.
    std::string m_Picture()
    {
        CPerimeter* pPerimeter = m_Floor()->m_GetPerimeter(m_Interface().m_GetMapping(), true, 1);
        std::map<std::tuple<int, int, int>, std::string> walls;
        for (int i = 0; i < pPerimeter->m_GetWallCount(); ++i) {
            const CPerimeterWall* pWall = pPerimeter->m_GetWall(i);
            const PerimeterWallKey key = pWall->m_GetKey().value_or(PerimeterWallKey{});
            std::ostringstream sections;
            for (int j = 0; j < pWall->m_GetHeatLossSectionCount(); ++j) {
                const CHeatLossSection* p = pWall->m_GetHeatLossSection(j);
                sections << " (" << p->m_GetStart() << "," << p->m_GetEnd() << "," << p->m_GetType() << ")";
            }
            walls[{key.nRoomId, key.nWallId, key.nSection}] = sections.str();
        }
        std::ostringstream out;
        for (const auto& [key, sections] : walls)
            out << std::get<0>(key) << "/" << std::get<1>(key) << "/" << std::get<2>(key) << ":" << sections << "\n";
        out << "lengths " << pPerimeter->m_GetHeatLossLength(m_Interface().m_GetMapping(), -1) << " + "
            << pPerimeter->m_GetUnheatedCorridorLength(m_Interface().m_GetMapping(), -1);
        return out.str();
    }
    void m_Settle()
    {
        m_Advance(0);
        m_App().m_Update();
    }
};

} // namespace

TEST_F(HeatLossReadBack, RandomRoomsAndTypesReadBackUnchanged)
{
    // Any change shows in a seed's own failures; the count sums them up.
    int nChanged = 0;
    for (unsigned nSeed = 1; nSeed <= 200; ++nSeed) {
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        std::mt19937 random(nSeed);
        m_App().m_SetEPCEnabled(true);
        m_OpenDefaultRoom();
        m_Data().m_SetEPCMode(true);
        const int nSteps = 3 + static_cast<int>(random() % 6);
        for (int nStep = 0; nStep < nSteps; ++nStep) {
            const std::vector<CNormalWall*> walls = m_OutsideWalls();
            ASSERT_FALSE(walls.empty());
            CNormalWall* pWall = walls[random() % walls.size()];
            const int nOffset = pWall->m_GetLength() / 2;
            if (random() % 3 == 0 && m_Floor()->m_GetRoomCount() < 6)
                m_Interface().m_CreateRoomFromWall(pWall, nOffset);
            else
                SetHeatLossType(&m_Interface(), pWall, static_cast<int32_t>(random() % 6), nOffset);
            m_Interface().m_ClosePlanMenu();
            m_Settle();
        }
        const std::string strSet = m_Picture();
        const std::vector<unsigned char> bytes = m_Data().m_WritePlanBytes();
        m_Interface().m_RestoreLastStep();
        m_Settle();
        const std::string strRead = m_Picture();
        EXPECT_EQ(strRead, strSet);
        m_Floor()->m_RebuildPerimeter(m_Interface().m_GetMapping(), 1);
        EXPECT_EQ(m_Picture(), strSet) << "rebuilt once more";
        EXPECT_TRUE(m_Data().m_WritePlanBytes() == bytes) << "the plan read back is the plan";
        if (strRead != strSet)
            ++nChanged;
    }
    EXPECT_EQ(nChanged, 0);
}
