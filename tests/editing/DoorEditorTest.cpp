// The door editor's answer to the door menu's glazing rows.

#include "editing/EditorDoorItems.h"
#include "editing/RoomItemDoorEditor.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemTestSupport.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <memory>

// Checks on a single and a bifold door, with no interface or undo behind them, that
// m_ChooseGlazing works as a toggle: another glazing replaces the current one, while the current
// one chosen again resets it to unknown.
TEST(DoorEditor, ChoosingTheCurrentGlazingAgainClearsIt)
{
    itemtest::TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    testplan::TestPlan plan;
    for (auto* pMake : {&Quorin::MakeDoorSingle, &Quorin::MakeDoorBifold}) {
        std::unique_ptr<CRoomItem> pItem = pMake(&wall, nullptr, ItemMakeArgs());
        CRoomItemDoor* pDoor = pItem->m_GetDoor();
        auto* pEditor = dynamic_cast<Quorin::RoomItemDoorEditor*>(pItem->m_GetEditor());
        ASSERT_NE(pEditor, nullptr);

        // Built first so that the null check after the choice proves the drawing was dropped, not
        // that it never existed.
        pItem->m_BuildMetaDraw(&plan, &plan.m_Mapping);
        ASSERT_NE(pItem->m_GetMetaDraw(), nullptr);
        pEditor->m_ChooseGlazing(*pDoor, kDoorGlazingDouble);
        EXPECT_EQ(pDoor->m_GetGlazing(), kDoorGlazingDouble);
        // The door is drawn again with its new glazing.
        EXPECT_EQ(pItem->m_GetMetaDraw(), nullptr);
        pEditor->m_ChooseGlazing(*pDoor, kDoorGlazingSingle);
        EXPECT_EQ(pDoor->m_GetGlazing(), kDoorGlazingSingle);
        // Double to single was a plain replacement; single on single is the repeat that clears.
        pEditor->m_ChooseGlazing(*pDoor, kDoorGlazingSingle);
        EXPECT_EQ(pDoor->m_GetGlazing(), kDoorGlazingUnknown);
    }
}
