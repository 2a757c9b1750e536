/*
 * Checks how a menu's rows are assembled and run, first with plain commands and then with the
 * split rows that a perimeter wall adds for one of its heat-loss sections. Each wall test
 * recalculates its floor, rebuilds the perimeter and takes the wall from it, since a rebuild
 * replaces the walls. Rows are compared by their text, and choosing one posts its action to a
 * queue that is then emptied, so its effect can be read at once.
 */
#include "foundation/ManualActionQueue.h"
#include "menus/TestMenuContent.h"
#include "model/PerimeterPlan.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

using namespace testplan;

namespace {

// Chooses the row as its click does: its action is posted, then the queue
// runs it.
bool Choose(CItemMenu& menu, int nIndex)
{
    // The queue lives only for this call, so it is emptied before returning. False means nothing
    // was posted: the index has no row, or the row has nothing to run.
    ManualActionQueue queue;
    CItemMenuBar* pRow = menu.m_GetRow(nIndex);
    if (pRow == nullptr || !pRow->m_Run(&queue))
        return false;
    queue.m_RunAll();
    return true;
}

} // namespace

TEST(ItemMenu, SeparatorsNeverLeadOrRepeatAndCommandsRunWhenChosen)
{
    TestMenuContent menu;
    menu.m_AddSeparator();
    EXPECT_EQ(menu.m_GetRowCount(), 0);
    int nRuns = 0;
    menu.m_AddCommand(CString(L"One"), std::make_unique<CAction>([&nRuns] { ++nRuns; }));
    // The second separator is dropped, but the first stays although no row follows it.
    menu.m_AddSeparator();
    menu.m_AddSeparator();
    EXPECT_EQ(RowTexts(menu), (std::vector<std::wstring>{L"One", L"-"}));
    EXPECT_TRUE(Choose(menu, 0));
    // Row 1 is the separator and row 7 does not exist; neither may run the command.
    EXPECT_FALSE(Choose(menu, 1));
    EXPECT_FALSE(Choose(menu, 7));
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(menu.m_GetRow(-1), nullptr);
}

TEST(ItemMenu, APerimeterWallOffersSplitAndUndoSplit)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    CPerimeterWall_Edit* pWall = WallStartingOn(f.m_Rebuild(), pRoom->m_GetWall(0))->m_GetEditWall();
    ASSERT_NE(pWall, nullptr);

    // One section: only "Split", after a separator that the empty menu drops.
    TestMenuContent one;
    pWall->m_AddSplitMenuItems(one, pWall->m_GetHeatLossSection(0));
    EXPECT_EQ(RowTexts(one), (std::vector<std::wstring>{L"Split"}));
    EXPECT_TRUE(Choose(one, 0));
    // The 3000 wall is halved at 1500. An end of 0 stands for the end of the wall, so the
    // undivided wall below reads {0, 0, 0}.
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1500, 0}, {1500, 0, 0}}));

    // Two sections: both rows, for the section the menu is for.
    TestMenuContent two;
    // A row already in the menu gives the separator something to follow, so it is kept this time.
    two.m_AddCommand(CString(L"Heat Loss"), std::make_unique<CAction>([] {}));
    pWall->m_AddSplitMenuItems(two, pWall->m_GetHeatLossSection(1));
    EXPECT_EQ(RowTexts(two), (std::vector<std::wstring>{L"Heat Loss", L"-", L"Split", L"Undo split"}));
    EXPECT_TRUE(Choose(two, 3));
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 0, 0}}));
}

TEST(ItemMenu, AWallOnACurveIsNotSplitButItsSplitCanBeUndone)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    CPerimeterWall_Edit* pWall = WallStartingOn(f.m_Rebuild(), pRoom->m_GetWall(0))->m_GetEditWall();
    ASSERT_NE(pWall, nullptr);
    // Split while the wall is still straight, because the curve made next takes the "Split" row
    // away.
    pWall->m_SplitSection(0);
    ChainWall(pRoom, 0)->m_MakeCurved(100, 200);

    TestMenuContent menu;
    menu.m_AddCommand(CString(L"Party Wall"), std::make_unique<CAction>([] {}));
    pWall->m_AddSplitMenuItems(menu, pWall->m_GetHeatLossSection(0));
    EXPECT_EQ(RowTexts(menu), (std::vector<std::wstring>{L"Party Wall", L"-", L"Undo split"}));
}

TEST(ItemMenu, ASplitRowMadeForAReplacedPerimeterDoesNothing)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    CPerimeterWall_Edit* pWall = WallStartingOn(f.m_Rebuild(), pRoom->m_GetWall(0))->m_GetEditWall();
    ASSERT_NE(pWall, nullptr);
    TestMenuContent menu;
    pWall->m_AddSplitMenuItems(menu, pWall->m_GetHeatLossSection(0));
    // The perimeter is made anew: the row's wall is gone with the old one.
    CPerimeterWall_Edit* pNew = WallStartingOn(f.m_Rebuild(), pRoom->m_GetWall(0))->m_GetEditWall();
    // The row still counts as chosen, since its action is posted and runs. The action has to
    // notice that its wall is gone and leave the new one at a single section.
    EXPECT_TRUE(Choose(menu, 0));
    EXPECT_EQ(pNew->m_GetHeatLossSectionCount(), 1);
}
