// The palette's action entries dropped on the default room: each runs its
// action at the drop point, ends adding and leaves no item behind; one Undo
// returns to the plan before the drop.

#include "editing/DefaultRoomFixture.h"

#include "app/ItemToAdd.h"
#include "app/Tracker.h"
#include "documents/ZORDataEdit.h"
#include "editing/ActionItemEditors.h"
#include "editing/AddItemMode.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

namespace {

class ActionItems : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
        m_PaintAndRebuild();
        m_TakeBaseStep();
    }
    // The entry chosen, then a press at the point (and the event's update).
    void m_Press(int nKind, const CPoint& pt)
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
        m_Interface().m_OnMouseDown(pt);
        m_Advance(0);
    }
    void m_Drop(int nKind, const CPoint& pt)
    {
        m_Press(nKind, pt);
        m_Interface().m_OnMouseUp(pt);
        m_Advance(0);
        m_App().m_Update();
    }
    int m_WallCount() { return m_Room()->m_GetWallCount(); }
};

} // namespace

TEST_F(ActionItems, EveryActionEndsAddingAndLeavesNoItem)
{
    const int kKinds[] = {ItemKind::kAddDiag, ItemKind::kAddCurve, ItemKind::kAddTitle, ItemKind::kExternalRoom,
                          ItemKind::kSplitter};
    const size_t nItems = m_Room()->m_GetItems().size();
    for (int nKind : kKinds) {
        SCOPED_TRACE(nKind);
        m_Drop(nKind, View(-1000, -1500));
        EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
        EXPECT_EQ(m_Room()->m_GetItems().size(), nItems);
        m_Interface().m_CloseDialogPages();
    }
}

TEST_F(ActionItems, ADiagonalCutsTheCornerInOneStep)
{
    m_Drop(ItemKind::kAddDiag, View(-300, -100));
    EXPECT_EQ(m_WallCount(), 5);
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, TheSplitterSplitsOnlyFrom250BeforeEitherEnd)
{
    // The first wall runs 2000 from (0, 0) towards -x.
    const struct {
        int nOffset;
        bool bSplits;
    } kCases[] = {{249, false}, {250, true}, {1750, true}, {1751, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nOffset);
        m_Interface().m_RestoreLastStep();
        auto* pWall = m_Room()->m_GetWall(0)->m_GetNormalWall();
        CNormalWall* pNew = Quorin::SplitWallAt(pWall, m_Interface().m_GetMapping(), &m_Data(),
                                                CMPoint(-c.nOffset, -50), false);
        EXPECT_EQ(pNew != nullptr, c.bSplits);
        EXPECT_EQ(m_WallCount(), c.bSplits ? 5 : 4);
        if (pNew != nullptr) {
            EXPECT_EQ(pNew->m_GetStart(), CMPoint(-c.nOffset, 0));
            EXPECT_EQ(m_Room()->m_GetWall(0)->m_GetLength(), c.nOffset);
        }
    }
}

TEST_F(ActionItems, ASplitRecordsItsStepAndTheNewCornerFollowsThePointer)
{
    m_Press(ItemKind::kSplitter, View(-500, -50));
    ASSERT_EQ(m_WallCount(), 5);
    EXPECT_EQ(m_Interface().m_GetLastAction(), CString(L"Split wall"));
    ASSERT_TRUE(m_Interface().m_HasTracker());
    // The corner is dragged into the room before the release.
    m_Interface().m_OnMouseMove(View(-500, -300), true);
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(-500, -500), true);
    m_Interface().m_OnMouseUp(View(-500, -500));
    m_Advance(0);
    EXPECT_EQ(m_Room()->m_GetWall(1)->m_GetStart(), CMPoint(-500, -500));
    // The split and the drag that follows it are one step.
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, TheSplitterIsOfferedNoExtraWall)
{
    std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
    CExtraWall* pExtra = m_Room()->m_AddExtraWall(pFactory.get());
    pExtra->m_SetStart(CMPoint(-1000, -500));
    pExtra->m_SetEnd(CMPoint(-1000, -1500));
    pExtra->m_UpdateDirectionFromEnd();
    std::unique_ptr<CRoomItem> pItem =
        pFactory->m_CreateItem(ItemKind::kSplitter, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, -1000));
    ASSERT_NE(pItem, nullptr);
    auto* pEditor = dynamic_cast<Quorin::RoomItemSplitterEditor*>(Quorin::EditorOf(pItem.get()));
    ASSERT_NE(pEditor, nullptr);
    AddItemMode& mode = *AddItemModeOf(&m_Interface());
    EXPECT_EQ(pEditor->m_FindDropWall(*pItem, &m_Interface(), m_Interface().m_GetMapping(), mode,
                                      CMPoint(-1010, -1000)),
              nullptr);
    EXPECT_EQ(pEditor->m_FindDropWall(*pItem, &m_Interface(), m_Interface().m_GetMapping(), mode, CMPoint(-1000, -30)),
              m_Room()->m_GetWall(0));
}

TEST_F(ActionItems, AddTitleOutsideEveryRoomDoesNothing)
{
    m_Drop(ItemKind::kAddTitle, View(3000, 3000));
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_FALSE(m_Interface().m_HasDialogPage());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ActionItems, AddTitleOnARoomWithoutItsOwnTitleShowsThePageAndAddsNothing)
{
    m_Room()->m_GetFirstNamedArea()->m_SetTitleText(CString());
    m_Room()->m_GetFirstNamedArea()->m_SetSizesOnPlan(0);
    m_TakeBaseStep();
    m_Drop(ItemKind::kAddTitle, View(-1000, -1000));
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_TRUE(m_Interface().m_HasDialogPage());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ActionItems, AddTitleAddsAnUnnamedAreaWithItsTitleAtThePointer)
{
    m_Room()->m_GetFirstNamedArea()->m_SetTitleText(CString(L"Kitchen"));
    m_TakeBaseStep();
    m_Drop(ItemKind::kAddTitle, View(-700, -1200));
    ASSERT_EQ(m_Room()->m_GetNamedAreaCount(), 2);
    CNamedArea* pArea = m_Room()->m_GetNamedArea(1);
    EXPECT_EQ(pArea->m_GetKind(), CNamedArea::kKindNone);
    EXPECT_EQ(m_Room()->m_GetCurrentNamedArea(), pArea);
    EXPECT_EQ(pArea->m_GetTitleItem()->m_GetPos(), CMPoint(-700, -1200));
    EXPECT_TRUE(pArea->m_GetTitleItem()->m_IsUserPlaced());
    EXPECT_TRUE(m_Interface().m_HasDialogPage()) << "the names dialog for the new area";
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, AnExternalRoomIsMadeOnTheMainFloor)
{
    const size_t nRooms = m_Data().m_GetMainFloor()->m_GetRoomCount();
    m_Drop(ItemKind::kExternalRoom, View(2000, 1000));
    EXPECT_EQ(m_Data().m_GetMainFloor()->m_GetRoomCount(), nRooms + 1);
    EXPECT_FALSE(m_Interface().m_IsDraggingItem());
    m_ExpectOneUndoableStep();
}
