// The corners the room creator offers on the room under stairs that the
// current floor shows from the floor below.

#include "CreatorAppFixture.h"

#include "editing/RoomItemStairsEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemStairs.h"
#include "items/RoomItemStairsNormal.h"

#include <gtest/gtest.h>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

class CreatorStairsCorners : public CreatorAppFixture {
protected:
    // The offered other-floor corners away from the top floor's far room.
    Strings m_NearOtherFloorCorners()
    {
        Strings out;
        for (CRCAvailableCorner& corner : m_Creator()->m_AvailableCorners)
            if (corner.m_IsOtherFloor() && corner.m_GetDisplayPoint().x < 10000)
                out.push_back(Text(corner.m_GetDisplayPoint()));
        return out;
    }
};

} // namespace

// The floor in the middle of three: the floor above (preferred) offers its
// far room; the ground room comes only through the stairs leading up from it.
TEST_F(CreatorStairsCorners, TheRoomUnderStairsFromTheFloorBelowOffersItsCorners)
{
    for (const bool bStairs : {false, true}) {
        m_NewPlan();
        m_Data().m_AddDefaultRoom(false);
        CFloor* pGround = m_Data().m_GetCurrentFloor();
        CRoom* pGroundRoom = pGround->m_GetRoom(0);
        if (bStairs) {
            CRoomItem* pItem = pGroundRoom->m_CreateItem(ItemKind::kStairsNormal, 0, CString(),
                                                         pGroundRoom->m_GetWall(0), CMPoint(-1000, -1000));
            ASSERT_NE(pItem, nullptr);
            // One metre-long flight, 800 wide, inside the room.
            pItem->m_SetPos(CMPoint(-1800, -1200));
            pItem->m_GetStairs()->m_GetStairsNormal()->m_SetSegment(0, CMVector(1000, 0));
            pItem->m_SetWidth(800);
            ASSERT_EQ(Quorin::RoomItemStairsEditor::m_GetRoomUnderStairs(*pItem->m_GetStairs()), pGroundRoom)
                << Text(pItem->m_GetStairs()->m_GetPlacedLine().m_GetMidPoint());
        }
        CFloor* pMiddle = m_Data().m_AddFloor();
        CFloor* pTop = m_Data().m_AddFloor();
        ASSERT_EQ(m_Data().m_GetAdjacentFloor(pMiddle, false), pTop);
        CRoom* pFar = pTop->m_AddNewRoom();
        pFar->m_MakeSquare(&m_Data(), m_Data().m_GetMapping(), CMPoint(20000, 0), CMVector(-3000, 0));
        m_Data().m_AddRoom(pFar, false, false);

        m_Data().m_SetCurrentFloor(pMiddle);
        m_Interface().m_OnCurrentFloorChanged();
        ASSERT_NE(m_Creator(), nullptr);
        m_Creator()->m_Recompute(true);
        EXPECT_EQ(pMiddle->m_GetStairsCount(), bStairs ? 1 : 0);
        // The ground room of the default plan, (-2000, -2000) to (0, 0).
        EXPECT_EQ(m_NearOtherFloorCorners(),
                  bStairs ? Strings({"0,0", "-2000,0", "-2000,-2000", "0,-2000"}) : Strings())
            << bStairs;
    }
}
