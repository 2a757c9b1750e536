// The energy-survey totals list follows the document's current floor while
// one building part is shown; the item-in-wall rule of the item editors.

#include "model/RecordingInterface.h"

#include "documents/ZORDataEdit.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItemRadiator.h"
#include "model/InstanceData.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace testplan;

namespace {

using Document = EditedPlanOf<CZORData_Edit>;

// The rows expected while the choice of parts is shown, in display order. There are seven, which
// is the number the size checks further down rely on.
const std::vector<std::wstring> kChoices{L"Main", L"Ext1", L"Ext2", L"Ext3", L"Ext4", L"NSCon", L"Totals..."};

bool Called(const RecordingInterface& iface, const std::string& call)
{
    return std::find(iface.calls.begin(), iface.calls.end(), call) != iface.calls.end();
}

} // namespace

// Three document operations have to refresh the list by themselves: changing the floor, clearing
// the room and updating the totals. They run first with no part shown, where they must stay
// silent, then again with the choice of parts.
TEST(DocumentTotals, TheCurrentFloorsListFollowsTheDocumentWhileAPartIsShown)
{
    Document plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pUpper = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pGround);

    // The whole house: no totals list anywhere.
    plan.iface.calls.clear();
    plan.m_SetCurrentFloor(pUpper);
    plan.m_ClearCurrentRoom();
    plan.m_UpdateTotals();
    EXPECT_FALSE(Called(plan.iface, "DeselectAll"));
    EXPECT_TRUE(plan.iface.rows.empty());

    // The choice of parts (4) lists the parts and the totals.
    plan.m_GetViewState()->m_SetShownExtension(4);
    struct Step {
        const char* name;
        // The lambdas capture the plan by reference and run in order, so the first step moves from
        // the upper to the ground floor and the other two work on the ground floor.
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a new current floor", [&] { plan.m_SetCurrentFloor(pGround); }},
        {"the current room cleared", [&] { plan.m_ClearCurrentRoom(); }},
        {"the totals updated", [&] { plan.m_UpdateTotals(); }},
    };
    for (const Step& step : steps) {
        // Rows and calls are emptied before each step; otherwise a step that did nothing would
        // pass on what the previous one had left.
        plan.iface.rows.clear();
        plan.iface.calls.clear();
        step.run();
        EXPECT_TRUE(Called(plan.iface, "DeselectAll")) << step.name;
        EXPECT_EQ(plan.iface.m_RowTexts(), kChoices) << step.name;
    }
    // A floor made current with no floor at all lists nothing.
    plan.iface.rows.clear();
    // The choice of parts is still shown here, so it is the null floor alone that keeps the list
    // empty.
    plan.m_SetCurrentFloor(nullptr);
    plan.m_UpdateTotals();
    EXPECT_TRUE(plan.iface.rows.empty());
    plan.m_SetCurrentFloor(pGround);
}

namespace {

// The floor's totals list: its entries run the document's commands.
struct TotalsFloor {
    Document plan;
    CFloor* pGround = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    // A reference into plan, so plan must be declared before it. What the tests read through iface
    // is what the document itself reported.
    RecordingInterface& iface = plan.iface;

    TotalsFloor() { plan.m_SetCurrentFloor(pGround); }
    // Takes the floor as an argument because one test builds its room on a floor other than
    // pGround.
    CRoom* m_Rect(CFloor* pFloor, int l, int t, int r, int b)
    {
        return AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), {{l, t}, {r, t}, {r, b}, {l, b}});
    }
    static CFloor_Edit& Edit(CFloor* pFloor) { return *pFloor->m_GetFloorEdit(); }
};

} // namespace

// Walks the list as a user would: from the choice of parts into one part, and back with the \"<<\"
// row. The shown extension goes 4, 1, 4, and the rows follow it.
TEST(FloorTotals, ChoosingAPartListsItsTotalsAndItsCommands)
{
    TotalsFloor f;
    CRoom* pRoom = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    pRoom->m_SetBuildingPart(1);
    pRoom->m_SetCeilingHeight(2400);
    CFloor_Edit& floor = TotalsFloor::Edit(f.pGround);

    // The whole house shows no totals list.
    f.iface.calls.clear();
    floor.m_GetTotalsText();
    EXPECT_TRUE(f.iface.calls.empty());
    EXPECT_TRUE(f.iface.rows.empty());

    f.plan.m_View.m_SetShownExtension(4);
    f.iface.calls.clear();
    floor.m_GetTotalsText();
    // The whole log is compared, so building the list makes exactly one logged call.
    EXPECT_EQ(f.iface.calls, std::vector<std::string>{"DeselectAll"});
    EXPECT_EQ(f.iface.style, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(f.iface.m_RowTexts(), kChoices);
    ASSERT_TRUE(f.iface.m_Choose(L"Totals..."));
    EXPECT_EQ(f.iface.calls.back(), "ShowFloorTotals");
    EXPECT_EQ(f.iface.totalsFloor, f.pGround);

    // Ext1: a 4 m by 3 m room 2.4 m high; its 14 m of wall all lose heat.
    f.iface.calls.clear();
    // Choosing a row runs its action, which switches the part and rebuilds the list at once. The
    // test does not ask for the totals again before reading the new rows.
    ASSERT_TRUE(f.iface.m_Choose(L"Ext1"));
    EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 1);
    EXPECT_TRUE(Called(f.iface, "DeselectAll"));
    EXPECT_EQ(f.iface.m_RowTexts(), (std::vector<std::wstring>{L"<<", L"Ext1",
                                                               L"12.0m\u00B2 Avg.Height:2.4m HL:14.0m",
                                                               L"Construction..."}));
    // A row without an action is a heading. Code that runs the actions of a list has to allow for
    // such rows.
    EXPECT_FALSE(f.iface.rows[1].action) << "a title row";
    EXPECT_TRUE(f.iface.rows[3].action);
    ASSERT_TRUE(f.iface.m_Choose(L"12.0m\u00B2 Avg.Height:2.4m HL:14.0m"));
    EXPECT_EQ(f.iface.calls.back(), "ShowExtensionTotals 1");

    ASSERT_TRUE(f.iface.m_Choose(L"<<"));
    EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 4);
    EXPECT_EQ(f.iface.rows.size(), 7u);
}

// The row layout is that of a single part: back, title, totals. The two rooms measure 4 by 3 m and
// 3 by 3 m, that is 12 and 9 square metres, which are summed at first and then listed apart.
TEST(FloorTotals, RoomInRoofAreaShownApartAndNoConstructionForPart7)
{
    TotalsFloor f;
    CRoom* pRoom = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    CRoom* pLoft = f.m_Rect(f.pGround, 5000, 0, 8000, 3000);
    for (CRoom* p : {pRoom, pLoft})
        p->m_SetBuildingPart(7);
    CFloor_Edit& floor = TotalsFloor::Edit(f.pGround);
    f.plan.m_View.m_SetShownExtension(7);

    floor.m_GetTotalsText();
    ASSERT_EQ(f.iface.rows.size(), 3u) << "no construction row for part 7";
    EXPECT_EQ(f.iface.rows[1].text, L"NSCon");
    // Searching backwards from position 0 succeeds only for a prefix, so the average height and
    // what follows it are left open.
    EXPECT_EQ(f.iface.rows[2].text.rfind(L"21.0m\u00B2 Avg.Height:", 0), 0u);

    // The flag moves the 9 square metres out of the first figure: 21.0 becomes 12.0 + 9.0.
    pLoft->m_SetRoomInRoof(1);
    // The new text is again found in row 2, which shows that a rebuild replaces the old rows
    // instead of adding to them.
    floor.m_GetTotalsText();
    EXPECT_EQ(f.iface.rows[2].text.rfind(L"12.0m\u00B2 + RIR:9.0m\u00B2 Avg.Height:", 0), 0u);
}

// A row's action may be run after its floor has been deleted, for instance from a list that is
// still held. It must then neither reach the interface nor change the shown part.
TEST(FloorTotals, RowsOfAFloorThatIsGoneDoNothing)
{
    TotalsFloor f;
    CFloor* pFirst = f.plan.m_AddFloor();
    f.m_Rect(pFirst, 0, 0, 4000, 3000);
    f.plan.m_View.m_SetShownExtension(4);
    TotalsFloor::Edit(pFirst).m_GetTotalsText();
    ASSERT_EQ(f.iface.rows.size(), 7u);
    // The rows are copied because making another floor current lists that floor's rows instead.
    // The copies keep the actions that belong to pFirst.
    const std::vector<RecordingInterface::Row> rows = f.iface.rows;

    // The ground floor becomes current first, so the floor being deleted is not the current one.
    f.plan.m_SetCurrentFloor(f.pGround);
    f.plan.m_DeleteFloor(pFirst);
    f.iface.calls.clear();
    for (const auto& row : rows)
        row.action();
    EXPECT_TRUE(f.iface.calls.empty());
    // The part entries among the seven rows would have changed this value had they acted.
    EXPECT_EQ(f.plan.m_View.m_GetShownExtension(), 4);
}

// A wall item standing on its wall is inside while its position lies
// strictly between minus half its width and the wall's length plus half
// its width; held off the wall, or not a wall item, it is inside anyway.
TEST(ItemInWall, TheEditorsRuleOnAThreeMetreWall)
{
    Document plan;
    CFloor* pFloor = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pFloor);
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                 {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    // Wall 0 runs from (0, 0) to (3000, 0), the length the limits below are worked out from.
    CWall* pWall = pRoom->m_GetWall(0);
    ASSERT_EQ(pWall->m_GetLength(), 3000);
    // The item owns its editor.
    CRoomItemRadiator radiator(pRoom, 0, new Quorin::RoomItemEditor(), nullptr, nullptr);
    const Quorin::IRoomItemEditor& editor = *radiator.m_GetEditor();
    radiator.m_SetWall(pWall);
    // Half the width is 450, so the open range is -450 to 3000 + 450 = 3450. Hence -449 and 3449
    // are inside, while -450 and 3450 are already outside.
    radiator.m_SetWidth(900);

    struct Case {
        int32_t nPos;
        int32_t nOffset;
        bool bInside;
    } cases[] = {
        {1500, 0, true},  {-449, 0, true},  {-450, 0, false}, {3449, 0, true},
        {3450, 0, false}, {INT_MAX, 0, false}, {INT_MIN, 0, false}, {-5000, 300, true},
    };
    // The INT_MAX and INT_MIN cases need a comparison that does not wrap: adding or subtracting
    // 450 in 32 bits would overflow. In the last case -5000 is far outside the range, and the
    // offset of 300 alone makes it count as inside.
    for (const Case& c : cases) {
        radiator.m_SetWallPos(c.nPos);
        radiator.m_SetWallOffset(c.nOffset);
        EXPECT_EQ(editor.m_IsWithinWall(radiator), c.bInside) << c.nPos << " offset " << c.nOffset;
    }
    radiator.m_SetWall(nullptr);
    // The loop ends with position -5000 and offset 300. Setting the offset back to 0 leaves the
    // absent wall as the one reason for the item to count as inside.
    radiator.m_SetWallOffset(0);
    EXPECT_TRUE(editor.m_IsWithinWall(radiator)) << "no wall to leave";
}
