// The action items' corner operations: the wall nearest the point, or the
// next one past the wall's middle, and the corner at its start cut straight
// or curved.

#include "editing/DefaultRoomFixture.h"

#include "documents/ZORDataEdit.h"
#include "editing/AddItemMode.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

namespace {

class AddItemCorner : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
    }
    // The room's smart pointer keeps ownership. The index is a place in the room's wall list, so
    // adding a wall may change which wall it names.
    CWall* m_Wall(size_t i) { return m_Room()->m_GetWalls()[i].get(); }
};

} // namespace

TEST_F(AddItemCorner, TheCornerWallIsTheNearestOrItsNextPastItsMiddle)
{
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    // The first wall runs from (0,0) to (-2000,0), so this point lies 500 along it, before the
    // middle at 1000.
    EXPECT_EQ(AddItemMode::m_FindCornerWall(pMapping, &m_Interface(), CMPoint(-500, -100)), m_Wall(0));
    // 1500 along the same wall is past its middle, so the next wall is returned, whose start is
    // the nearer corner (-2000,0).
    EXPECT_EQ(AddItemMode::m_FindCornerWall(pMapping, &m_Interface(), CMPoint(-1500, -100)), m_Wall(1));
    EXPECT_EQ(AddItemMode::m_FindCornerWall(pMapping, &m_Interface(), CMPoint(-1000, 3000)), nullptr)
        << "further than 1000 from every wall";
}

TEST_F(AddItemCorner, ADiagonalAndACurveCutTheCornerAtTheFoundWallsStart)
{
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    const size_t nWalls = m_Room()->m_GetWalls().size();
    ASSERT_NE(AddItemMode::m_AddDiagonalAt(pMapping, &m_Interface(), CMPoint(-500, -100)), nullptr);
    EXPECT_EQ(m_Room()->m_GetWalls().size(), nWalls + 1);
    // Nearest is the wall along y = -2000, 500 from its start (-2000,-2000), a corner the diagonal
    // at (0,0) left untouched.
    ASSERT_NE(AddItemMode::m_AddCurveAt(pMapping, &m_Interface(), CMPoint(-1500, -1900), false), nullptr);
    EXPECT_EQ(m_Room()->m_GetWalls().size(), nWalls + 2);
    EXPECT_EQ(AddItemMode::m_AddDiagonalAt(pMapping, &m_Interface(), CMPoint(-1000, 3000)), nullptr);
    EXPECT_EQ(m_Room()->m_GetWalls().size(), nWalls + 2);
}
