// A double click on a wall while its menu is open splits the wall at the
// point, as the user does it: tap the wall (its menu opens), tap it again
// quickly at the same spot, release.
//
// The plan is the default room, a 2 m square from (0, 0) to (-2000, -2000)
// shown at 10 mm a pixel; its first wall runs from (0, 0) towards -x and
// has its door (600 wide) at 1000.

#include "WallMenuFixture.h"

#include "app/UndoData.h"
#include "model/Room.h"
#include "items/RoomItem.h"

#include <gtest/gtest.h>

namespace {

using namespace wallmenus;

class WallDoubleClick : public WallMenus {
protected:
    // Tap, then 100 ms later a second press at the spot, released after the
    // delay; whether the second press reached the plan as a double press.
    bool m_DoubleClick(int nOffset, int nReleaseDelay)
    {
        CNormalWall* pWall = m_Wall(0);
        const CPoint pt = m_Screen(pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(pWall->m_GetMaxThickness() / 2));
        pUser->click(pt.x, pt.y);
        m_Advance(100);
        EXPECT_TRUE(m_Interface().m_IsWallMenuOpen());
        const int nBefore = pUser->nDoublePresses;
        pUser->press(pt.x, pt.y);
        m_Advance(nReleaseDelay);
        pUser->release(pt.x, pt.y);
        m_Advance(0);
        return pUser->nDoublePresses == nBefore + 1;
    }
};

TEST_F(WallDoubleClick, ASecondReleaseWithinHalfASecondSplitsTheWallAtThePoint)
{
    struct Case {
        int nOffset;
        int nDelay;
        bool bSplits;
    };
    // Less than 500 ms after the second press, at least 250 mm from both
    // ends of the 2 m wall (a pixel is 10 mm: 240 and 1760 lie a pixel
    // inside the limit).
    const Case cases[] = {{500, 499, true}, {500, 500, false}, {250, 100, true}, {1750, 100, true},
                          {240, 100, false}, {1760, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.nOffset << ", delay " << c.nDelay);
        m_Open();
        ASSERT_TRUE(m_DoubleClick(c.nOffset, c.nDelay));
        const std::vector<CNormalWall*> walls = m_Room()->m_GetChainWalls();
        if (!c.bSplits) {
            EXPECT_EQ(walls.size(), 4u);
            EXPECT_EQ(m_Wall(0)->m_GetLength(), 2000);
            EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
            continue;
        }
        ASSERT_EQ(walls.size(), 5u);
        EXPECT_EQ(m_Wall(0)->m_GetLength(), c.nOffset);
        EXPECT_EQ(m_Wall(1)->m_GetStart(), CMPoint(-c.nOffset, 0));
        EXPECT_EQ(m_Wall(1)->m_GetLength(), 2000 - c.nOffset);
        // The door beyond the split stands on the new wall, at the same place.
        const CRoomItem* pDoor = m_Room()->m_GetItems().front().get();
        EXPECT_EQ(pDoor->m_GetWall(), c.nOffset < 1000 ? m_Wall(1) : m_Wall(0));
        EXPECT_EQ(pDoor->m_GetWallPos(), c.nOffset < 1000 ? 1000 - c.nOffset : 1000);
        EXPECT_EQ(m_Menu(), nullptr) << "the wall menu closes";
        EXPECT_FALSE(m_Interface().m_HasTracker());
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Split wall");
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    }
}

TEST_F(WallDoubleClick, WithoutAWallMenuTheSecondPressIsDropped)
{
    m_Open();
    const CPoint pt = m_Screen(m_Wall(0)->m_GetPointAt(400) + m_Wall(0)->m_GetNormal(100));
    pUser->click(pt.x, pt.y);
    m_Interface().m_ClosePlanMenu();
    m_Advance(100);
    pUser->click(pt.x, pt.y);
    EXPECT_EQ(pUser->nDoublePresses, 0);
    EXPECT_EQ(m_Room()->m_GetChainWalls().size(), 4u);
}

} // namespace
