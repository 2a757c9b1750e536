// A room made in the empty space beside a wall: the space the rooms around
// close in, one internal wall (100) from them, as one step "Create room";
// nothing at all where the space is open to the outside.

#include "editing/DefaultRoomFixture.h"

#include "app/ZORInterface.h"
#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Corners = std::vector<CMPoint>;

Corners Rect(int l, int t, int r, int b) { return {{l, t}, {r, t}, {r, b}, {l, b}}; }

class RoomBesideWall : public DefaultRoomFixture {
protected:
    // Rooms round a 1000 square space from (1000, 1000) to (2000, 2000):
    // left, right, bottom and, unless it is left open, top; the left room
    // 2600 high.
    void m_OpenRing(bool bOpenAtTheTop)
    {
        std::vector<Corners> rooms = {Rect(0, 0, 900, 3000), Rect(2100, 0, 3000, 3000), Rect(1000, 0, 2000, 900)};
        if (!bOpenAtTheTop)
            rooms.push_back(Rect(1000, 2100, 2000, 3000));
        m_OpenPlan(
            [&] {
                for (const Corners& corners : rooms) {
                    CRoom::CornerList list;
                    for (const CMPoint& pt : corners)
                        list.emplace_back(pt, 0);
                    CRoom* pRoom = m_Floor()->m_AddNewRoom();
                    pRoom->m_BuildFromCorners(&m_Data(), m_Interface().m_GetMapping(), list);
                }
                m_Floor()->m_GetRoom(0)->m_SetCeilingHeight(2600);
            },
            nullptr);
        m_TakeBaseStep();
    }
    CFloor* m_Floor() { return m_Data().m_GetCurrentFloor(); }
    // The left room's walls: 1 faces the space, 3 the outside.
    CWall* m_LeftWall(int i) { return m_Floor()->m_GetRoom(0)->m_GetWall(i); }
};

} // namespace

TEST_F(RoomBesideWall, FillsTheClosedSpaceAsOneStepAndBecomesTheCurrentRoom)
{
    m_OpenRing(false);
    ASSERT_EQ(m_LeftWall(1)->m_GetStart(), CMPoint(900, 0));

    CRoom* pRoom = m_Interface().m_CreateRoomBesideWall(m_LeftWall(1), 1500);
    // The step is taken once the event that asked for the room is over.
    m_Advance(0);
    m_App().m_Update();

    ASSERT_NE(pRoom, nullptr);
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 5);
    EXPECT_EQ(m_Floor()->m_GetRoom(4), pRoom);
    // Its first wall faces the wall it was made from.
    EXPECT_EQ(pRoom->m_GetWallStarts(), (Corners{{1000, 2000}, {1000, 1000}, {2000, 1000}, {2000, 2000}}));
    // The left room's wall now lies against the new room's.
    const CWallSection* pSection = m_LeftWall(1)->m_GetNormalWall()->m_GetSectionAt(1500);
    ASSERT_NE(pSection, nullptr);
    ASSERT_NE(pSection->m_GetAdjoiningWall(), nullptr);
    EXPECT_EQ(pSection->m_GetAdjoiningWall()->m_GetRoom(), pRoom);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), pRoom);
    EXPECT_EQ(pRoom->m_GetStoredCeilingHeight(), -2600);
    EXPECT_FALSE(pRoom->m_IsExternalRoom());
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), CString(L"Create room"));
    EXPECT_TRUE(m_Data().m_IsModified());
    m_ExpectOneUndoableStep();
}

TEST_F(RoomBesideWall, NoRoomWhereTheSpaceIsOpenOrOutside)
{
    const struct {
        const char* name;
        bool bOpen;
        int nWall;
    } cases[] = {
        {"space open at the top", true, 1},
        {"outside wall of a closed ring", false, 3},
    };
    for (const auto& c : cases) {
        m_OpenRing(c.bOpen);
        const int nRooms = m_Floor()->m_GetRoomCount();
        EXPECT_EQ(m_Interface().m_CreateRoomBesideWall(m_LeftWall(c.nWall), 1500), nullptr) << c.name;
        m_Advance(0);
        m_App().m_Update();
        EXPECT_EQ(m_Floor()->m_GetRoomCount(), nRooms) << c.name;
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << c.name;
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before) << c.name;
    }
    EXPECT_EQ(m_Interface().m_CreateRoomBesideWall(nullptr, 0), nullptr);
}
