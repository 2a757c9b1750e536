// The base of the item menus: the item's handles stay clickable as the
// menu's subject, "On wall" shows whether the item stands on its wall, Right
// on a wall drawn right to left slides the item towards the wall's start
// (to the right on the screen), and "Delete" is one undo step.

#include "editing/DefaultRoomFixture.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/RoomItemClickItems.h"
#include "foundation/KeyboardState.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "menus/ItemMenuBar.h"
#include "menus/RoomItemMenu.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

namespace {

class RoomItemMenuTest : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, 0));
        });
        m_TakeBaseStep();
    }
    CRoomItem* m_Door() { return m_Room()->m_GetItems().back().get(); }
};

TEST_F(RoomItemMenuTest, OnWallIsTickedOnlyAtOffsetZero)
{
    for (const int nOffset : {0, -200}) {
        m_Door()->m_SetWallOffset(nOffset);
        Quorin::RoomItemMenu menu(m_Door());
        menu.m_AddOnWallRow(&m_Interface(), *m_Door());
        ASSERT_EQ(menu.m_GetRowCount(), 1);
        EXPECT_EQ(menu.m_GetRow(0)->m_IsChecked(), nOffset == 0) << nOffset;
    }
}

TEST_F(RoomItemMenuTest, TheHandlesAreTheSubjectsClickItems)
{
    // The handles come with the item's drawing.
    m_Door()->m_BuildMetaDraw(&m_Data(), m_Interface().m_GetMapping());
    Quorin::RoomItemMenu menu(m_Door());
    CClickList list;
    menu.m_AddSubjectClickItems(list, m_Interface().m_GetMapping());
    ASSERT_EQ(static_cast<int>(list.m_GetCount()), m_Door()->m_GetHandleCount());
    ASSERT_GT(list.m_GetCount(), 0u);
    for (size_t i = 0; i < list.m_GetCount(); ++i) {
        EXPECT_TRUE(menu.m_IsSubjectClickItem(list.m_GetAt(i)));
        EXPECT_EQ(list.m_GetAt(i)->m_GetRect(*m_Interface().m_GetMapping()).Width(), 48);
    }
}

TEST_F(RoomItemMenuTest, RightOnAWallDrawnRightToLeftMovesTowardsItsStart)
{
    Quorin::RoomItemMenu menu(m_Door());
    const int nPos = m_Door()->m_GetWallPos();
    const int nStep = m_Data().m_GetInternalWallThickness();
    // The nudge is posted: it reopens the item's menu, which replaces the
    // one that took the key.
    menu.m_OnArrowKey(&m_Interface(), Quorin::KeyboardState::kRight);
    m_Advance(0);
    EXPECT_EQ(m_Door()->m_GetWallPos(), nPos - nStep);
    menu.m_OnArrowKey(&m_Interface(), Quorin::KeyboardState::kLeft);
    m_Advance(0);
    EXPECT_EQ(m_Door()->m_GetWallPos(), nPos);
}

TEST_F(RoomItemMenuTest, DeleteRemovesTheItemAsOneUndoStep)
{
    CRoomItem* pDoor = m_Door();
    const size_t nItems = m_Room()->m_GetItems().size();
    Quorin::RoomItemMenu menu(pDoor);
    menu.m_AddDeleteRow(&m_Interface(), *pDoor);
    ASSERT_TRUE(menu.m_RunDeleteRow(m_Interface().m_GetApp()));
    m_Advance(0);
    ASSERT_EQ(m_Room()->m_GetItems().size(), nItems - 1);
    for (const auto& pItem : m_Room()->m_GetItems())
        EXPECT_NE(pItem.get(), pDoor);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

} // namespace
