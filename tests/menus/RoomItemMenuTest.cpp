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

// A shape's depth handle, shown by the tap that opens the shape's menu,
// pulled far past the largest depth: the step the release records holds the
// shape as the paint after it leaves it (clamped to 9000, showing the depth
// it was pulled to), though nothing drew it before the step.
TEST_F(RoomItemMenuTest, AShapePulledPastItsLargestDepthIsItsStepOncePainted)
{
    CRoomItem* pShape = m_Room()->m_CreateItem(ItemKind::kCustom, -1, CString(L"shape_white"),
                                               m_Room()->m_GetWall(0), CMPoint(-1000, -400));
    ASSERT_NE(pShape, nullptr);
    pShape->m_SetSymbolName(CString(L"shape_white"));
    pShape->m_SetWidth(1000);
    pShape->m_SetDepth(1000);
    pShape->m_InvalidateDrawing();
    m_TakeBaseStep();
    m_PaintAndRebuild();
    const CPoint ptMiddle = View(pShape->m_GetAnchor().x, pShape->m_GetAnchor().y - 300);
    m_Interface().m_OnMouseDown(ptMiddle);
    m_Advance(20);
    m_Interface().m_OnMouseUp(ptMiddle);
    m_Advance(0);
    m_PaintAndRebuild();
    ASSERT_NE(m_Interface().m_GetPlanMenu(), nullptr) << "the tap opens the shape's menu";
    const int nIndex = pShape->m_FindHandle(2);
    ASSERT_GE(nIndex, 0);
    const CMPoint ptHandle = pShape->m_GetAnchor() + CMVector(pShape->m_GetHandle(nIndex).m_ptOffset.x,
                                                              pShape->m_GetHandle(nIndex).m_ptOffset.y);
    // At 10 mm a pixel, 1000 pixels on, past the view's edge: 11 m deep.
    const int nSteps = m_Interface().m_GetUndoStepCount();
    const CPoint from = View(ptHandle.x, ptHandle.y);
    const int nAway = ptHandle.y < pShape->m_GetAnchor().y ? -1000 : 1000;
    m_Drag(from, CPoint(from.x, from.y + nAway));
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(pShape->m_GetDepth(), 9000);
    EXPECT_GT(pShape->m_GetDisplayDepth(), 10000);
    const int nShown = pShape->m_GetDisplayDepth();
    m_PaintAndRebuild();
    EXPECT_EQ(pShape->m_GetDepth(), 9000);
    EXPECT_EQ(pShape->m_GetDisplayDepth(), nShown) << "a paint after the step changes nothing";
    const std::vector<unsigned char> shown = m_Data().m_WritePlanBytes();
    m_Interface().m_RestoreLastStep();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), shown);
}
