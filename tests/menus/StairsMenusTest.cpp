// The stairs menus driven as the surveyor drives them: the stairs tapped in
// the view after a layout-and-paint pass and a click-list rebuild, rows
// chosen at their pixels; the floor changes they lead to, and which of them
// are recorded.

#include "editing/DoorWindowFixture.h"

#include "app/UndoData.h"
#include "editing/RoomItemStairsEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItemStairsNormal.h"
#include "menus/ItemMenu.h"
#include "model/Floor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests open a square room holding one flight of stairs, tap the stairs, choose rows by their
// text and compare the rows, the name of the last step and the number of steps. The stairs' own
// floor is kept in m_pFloor, and the stairs are looked up through it, so they can still be reached
// while another floor is shown. The menu depends on the floor it is seen from; for the view from
// another floor the rows are built straight from the stairs' editor, without a tap.
constexpr int kUp = 0;
// The sub-type decides which of "Stairs lead up" and "Stairs lead down" is ticked, and whether the
// first row goes upstairs or downstairs.
constexpr int kDown = 1;

// A 3 m square room with straight stairs of one flight 2 m long, 1 m in
// from the room's first wall.
class StairsMenus : public DoorWindowFixture {
protected:
    // fnSet runs while the room is being built, after the defaults below, so it can override them
    // and its changes belong to the baseline instead of counting as a step.
    void m_Open(int nSubType, const std::function<void(CRoomItemStairsNormal&)>& fnSet = nullptr)
    {
        m_OpenSquareRoom(3000, [&] {
            CRoomItem* pItem =
                m_Room()->m_CreateItem(ItemKind::kStairsNormal, nSubType, CString(), m_Wall(0), CMPoint(-2500, -1500));
            CRoomItemStairsNormal& stairs = *pItem->m_GetStairs()->m_GetStairsNormal();
            stairs.m_SetPos(CMPoint(-2500, -1500));
            // The flight runs along x, from (-2500, -1500) to (-500, -1500).
            stairs.m_SetSegment(0, CMVector(2000, 0));
            stairs.m_SetWidth(2000);
            if (fnSet)
                fnSet(stairs);
        });
        // Read again on each call, since a test that loops over cases opens a new room for each
        // one.
        m_pFloor = m_Data().m_GetCurrentFloor();
    }
    CRoomItemStairsNormal* m_Stairs()
    {
        // Relies on the stairs being the first item of the floor's first room; items added later
        // do not disturb that.
        return m_pFloor->m_GetRooms().m_GetAt(0)->m_GetItems().front()->m_GetStairs()->m_GetStairsNormal();
    }
    // The stairs tapped in the middle of their drawing.
    void m_TapStairs()
    {
        // Painted first, because the rectangle to tap comes from the stairs' drawing and would be
        // null without one.
        m_PaintAndRebuild();
        CMRect rc = m_Stairs()->m_GetPartRect(-1);
        ASSERT_FALSE(rc.m_IsRectNull());
        m_Tap(View((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
        // Painted again so that the menu the tap opened has its rows in place before m_Choose
        // looks for one.
        m_PaintAndRebuild();
    }
    // The menu the stairs' editor makes for the floor shown, built.
    Texts m_ContentTexts(CRoomItem& item)
    {
        // Opens no menu and changes nothing on the screen. The content has no rows to read until
        // m_BuildRows has run.
        auto pContent = Quorin::EditorOf(&item)->m_CreateMenuContent(item);
        pContent->m_BuildRows(&m_Interface());
        Texts texts;
        for (int i = 0; i < pContent->m_GetRowCount(); ++i)
            texts.push_back(pContent->m_GetRow(i)->m_IsSeparator() ? L"-" : pContent->m_GetRow(i)->m_GetText().imp);
        return texts;
    }

    CFloor* m_pFloor = nullptr;
};

} // namespace

TEST_F(StairsMenus, TappedStairsShowTheStartMenuWithTheWayToTheOtherFloor)
{
    // The open menu drops the closing separator the rows end with.
    const struct {
        int nSubType;
        Texts rows;
        std::vector<std::wstring> selected;
    } cases[] = {
        {kUp,
         {L"Go upstairs...", L"More...", L"-", L"Stairs lead up", L"Stairs lead down", L"-", L"Show arrow"},
         {L"Stairs lead up"}},
        {kDown,
         {L"Go downstairs...", L"More...", L"-", L"Stairs lead up", L"Stairs lead down", L"-", L"Show arrow"},
         {L"Stairs lead down"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSubType);
        m_Open(c.nSubType);
        m_TapStairs();
        EXPECT_EQ(m_Texts(), c.rows);
        EXPECT_EQ(m_Selected(), c.selected);
        // Closed so that the next case's tap meets the stairs and not a menu left over from this
        // one.
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(StairsMenus, SpiralAndCurvedStairsHaveNoMoreRow)
{
    m_Open(kUp);
    for (const int nKind : {ItemKind::kStairsSpiral, ItemKind::kStairsCurved}) {
        SCOPED_TRACE(nKind);
        CRoomItem* pItem = m_Room()->m_CreateItem(nKind, kUp, CString(), m_Wall(0), CMPoint(-1500, -1500));
        ASSERT_NE(pItem, nullptr);
        // Read from the content and not from an open menu, so the closing separator is still at
        // the end.
        EXPECT_EQ(m_ContentTexts(*pItem), (Texts{L"Go upstairs...", L"-", L"Stairs lead up", L"Stairs lead down",
                                                 L"-", L"Show arrow", L"-"}));
    }
}

TEST_F(StairsMenus, GoingUpstairsFromTheTopFloorAddsAFloorOpensTheCreatorAndOneUndoRemovesIt)
{
    m_Open(kUp);
    m_TapStairs();
    m_Choose(L"Go upstairs...");
    ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
    // The second argument chooses the side: false gives the floor above, true the one below.
    EXPECT_EQ(m_Data().m_GetAdjacentFloor(m_pFloor, false), m_Data().m_GetCurrentFloor());
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 0);
    EXPECT_NE(m_Interface().m_GetRoomCreator(), nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_LastStepName(), L"Go upstairs...");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    // The open creator takes the interface's Undo for its corners: the
    // step itself taken back gives the one floor again.
    m_Interface().m_GetUndoData()->m_Undo(&m_Interface());
    m_App().m_Update();
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    // Equal bytes show that the added floor left nothing behind in the plan.
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(StairsMenus, StairsLeadingDownOfferTheWayDownOnTheirFloorAndUpFromBelow)
{
    m_Open(kDown);
    m_TapStairs();
    m_Choose(L"Go downstairs...");
    ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
    CFloor* pBelow = m_Data().m_GetCurrentFloor();
    EXPECT_EQ(m_Data().m_GetAdjacentFloor(m_pFloor, true), pBelow);
    EXPECT_EQ(m_LastStepName(), L"Go downstairs...");
    // Seen from below: the end menu, leading back up, with nothing stored
    // to reset.
    CRoomItemStairsNormal& stairs = *m_Stairs();
    // The stairs' own floor offers "More..." and the direction rows; the other floor has just the
    // way back and the stairwell.
    EXPECT_EQ(m_ContentTexts(stairs), (Texts{L"Go upstairs...", L"Edit 3D Stairwell", L"-"}));
    // Back up: the stairs' own floor again, nothing more recorded.
    const int nSteps = m_Interface().m_GetUndoStepCount();
    // The same call goes either way, depending on the floor shown. The target floor exists
    // already, so none is added and the count stays at two.
    Quorin::EditorOf(&stairs)->m_AsStairsEditor()->m_GoToOtherFloor(stairs, &m_Interface());
    EXPECT_EQ(m_Data().m_GetCurrentFloor(), m_pFloor);
    EXPECT_EQ(m_Data().m_GetFloorCount(), 2);
    // A step is taken in the update, so the count is read only after it; otherwise a wrongly
    // recorded step could be missed.
    m_App().m_Update();
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
}

TEST_F(StairsMenus, ShowArrowIsOneStep)
{
    m_Open(kUp);
    m_TapStairs();
    m_Choose(L"Show arrow");
    EXPECT_EQ(m_Stairs()->m_GetProperties(), 1);
    // Fatal, since the next line uses the row. Finding it also shows that the menu opened again
    // after the choice.
    ASSERT_NE(m_Row(L"Show arrow"), nullptr) << "the menu again";
    EXPECT_TRUE(m_Row(L"Show arrow")->m_IsChecked());
    EXPECT_EQ(m_LastStepName(), L"Show arrow");
    m_ExpectOneUndoableStep();
}

TEST_F(StairsMenus, TheOptionsMenuOffersTheAngledTurnOnlyAboveEightTenthsOfTheStairWidth)
{
    const struct {
        int nDepth;
        // Neighbouring depths on either side of the limit: 688 is exactly eight tenths of 860 and
        // does not count as above it, 689 does.
        bool bAngled;
    } cases[] = {{688, false}, {689, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDepth);
        m_Open(kUp, [&](CRoomItemStairsNormal& stairs) { stairs.m_SetDepth(c.nDepth); });
        m_TapStairs();
        m_Choose(L"More...");
        Texts rows{L"Inner rail", L"-", L"Standard 1st step", L"Both sides", L"No first step", L"-", L"Main menu..."};
        // The extra row comes first; the rest of the menu is the same in both cases.
        if (c.bAngled)
            rows.insert(rows.begin(), L"Angled turn");
        EXPECT_EQ(m_Texts(), rows);
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(StairsMenus, EachOptionIsOneNamedStepAndTheOptionsStayOpen)
{
    const struct {
        const wchar_t* pszRow;
        const wchar_t* pszStep;
        // Checks the state after one toggle from the default: the inner rail ends up off, and a
        // first step of 2 means none.
        std::function<bool(const CRoomItemStairsNormal&)> fnChanged;
    } cases[] = {
        {L"Inner rail", L"Toggle inner rail", [](const CRoomItemStairsNormal& s) { return !s.m_GetInnerRail(); }},
        {L"No first step", L"Toggle first step", [](const CRoomItemStairsNormal& s) { return s.m_GetFirstStep() == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.pszRow));
        m_Open(kUp);
        m_TapStairs();
        m_Choose(L"More...");
        m_Choose(c.pszRow);
        EXPECT_TRUE(c.fnChanged(*m_Stairs()));
        EXPECT_NE(m_Row(L"Main menu..."), nullptr) << "the options again";
        EXPECT_EQ(m_LastStepName(), c.pszStep);
        // Comes after the other checks because it undoes the step they look at.
        m_ExpectOneUndoableStep();
    }
}

TEST_F(StairsMenus, MainMenuLeadsBackFromTheOptions)
{
    m_Open(kUp);
    m_TapStairs();
    m_Choose(L"More...");
    m_Choose(L"Main menu...");
    EXPECT_NE(m_Row(L"Go upstairs..."), nullptr);
    // Moving between the two menus changes nothing in the plan, so no step is recorded.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(StairsMenus, TheStairwellIsEditedWithoutAStepAndItsResetIsOne)
{
    m_Open(kUp, [](CRoomItemStairsNormal& stairs) { stairs.m_SetStairwell(CStairwell{100, 200, 900}); });
    // Stairs leading up end on the floor above, so one is inserted there for the end menu to be
    // seen from.
    m_Data().m_InsertFloor(m_pFloor, false);
    // A new baseline, so that the inserted floor is not counted among the steps checked below.
    m_TakeBaseStep();
    CRoomItemStairsNormal& stairs = *m_Stairs();
    m_Data().m_SetCurrentFloor(m_Data().m_GetAdjacentFloor(m_pFloor, false));
    auto* pEditor = Quorin::EditorOf(&stairs)->m_AsStairsEditor();
    // "Reset 3D Stairwell" is offered because a stairwell was stored when the room was built.
    EXPECT_EQ(m_ContentTexts(stairs),
              (Texts{L"Go downstairs...", L"Edit 3D Stairwell", L"Reset 3D Stairwell", L"-"}));

    pEditor->m_ToggleEditStairwell(stairs, &m_Interface());
    m_App().m_Update();
    EXPECT_TRUE(stairs.m_IsEditingStairwell());
    ASSERT_NE(m_Row(L"Edit 3D Stairwell"), nullptr);
    EXPECT_TRUE(m_Row(L"Edit 3D Stairwell")->m_IsChecked());
    // Editing is a state of the stairs that the menu ticks; switching it on records nothing.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    pEditor->m_ResetStairwell(stairs, &m_Interface());
    m_App().m_Update();
    // Reset puts back the default stairwell, which counts as none stored: the reset row is gone
    // from the rows built at the end.
    EXPECT_EQ(stairs.m_GetStoredStairwell(), CStairwell());
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_LastStepName(), L"Reset 3D Stairwell");
    // Counted from the same baseline as the toggle, so the reset is the only step of the two.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_ContentTexts(stairs), (Texts{L"Go downstairs...", L"Edit 3D Stairwell", L"-"}));
}
