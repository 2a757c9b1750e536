// Which rows a wall's main menu offers by the wall's shape and its
// neighbours, and the interior wall's commands: dragging away from the wall
// across and its thickness on both sides.

#include "WallMenuFixture.h"
#include "model/TestPlan.h"

#include "editing/RoomCalculatorEditor.h"
#include "menus/ItemMenuBar.h"
#include "editing/WallMenus.h"
#include "menus/NormalWallCommands.h"
#include "menus/NormalWallMenu.h"
#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "menus/NormalWallNumberPad.h"
#include "menus/NormalWallThicknessMenu.h"
#include "model/Floor.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace wallmenus;

// Builds rooms from lists of corners and checks which rows a wall's menu offers and what its
// commands do to the walls on both sides. Rows are read in two ways: m_MainRows fills a menu that
// is never shown, while the taps of the base fixture go through the open one. Added rooms are
// recalculated before their walls are used. The default room lies at negative x, so a neighbour at
// positive x faces its wall at x = 0, and the width of the gap is the thickness of the wall
// between them.
bool Has(const Rows& rows, const wchar_t* pszText)
{
    return std::find(rows.begin(), rows.end(), std::wstring(pszText)) != rows.end();
}

class WallMenuShapes : public WallMenus {
protected:
    // A room of the floor, recalculated with all the others.
    CRoom* m_AddRoom(const std::vector<CMPoint>& corners)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(m_Data().m_GetCurrentFloor(), corners);
        m_RecalculateFloor();
        return pRoom;
    }
    void m_RecalculateFloor()
    {
        Quorin::RoomCalculatorEditor calculator;
        // A room worked out before its neighbour in the first pass is worked out again in the
        // second, when the whole floor has been through once.
        for (int nPass = 0; nPass < 2; ++nPass)
            m_Data().m_GetCurrentFloor()->m_RecalculateRooms(&calculator, m_Interface().m_GetMapping(), false);
    }
    Rows m_MainRows(CNormalWall* pWall, int nOffset)
    {
        // The menu is a local object that is filled but not opened, so the plan and the undo
        // history play no part. The texts are copied before it goes.
        Quorin::NormalWallMainMenu menu(pWall, m_Interface().m_GetMapping(), nOffset);
        menu.m_AddRows(&m_Interface(), pWall->m_GetRoom(), nOffset);
        return RowTexts(menu);
    }
    // The room next to the default one, east of it across a 100 mm gap.
    CRoom* m_AddNeighbour(int nDepth = 2000)
    {
        // The side at x = 100 faces the default room. A depth of 1000 covers half of that room's 2
        // m wall and leaves the other half free.
        return m_AddRoom({CMPoint(2100, 0), CMPoint(100, 0), CMPoint(100, -nDepth), CMPoint(2100, -nDepth)});
    }
    // The default room's wall against the neighbour, at x = 0.
    CNormalWall* m_EastWall() { return m_Room()->m_FindWallAt(CMPoint(0, -1000))->m_GetNormalWall(); }
};

TEST_F(WallMenuShapes, MakeCurveNeedsTheNeighboursToTurnByNoLessThanNothing)
{
    m_Open();
    // An L with a sloping last wall, well away from the default room.
    CRoom* pRoom = m_AddRoom({CMPoint(-10000, 0), CMPoint(-14000, 0), CMPoint(-14000, -4000), CMPoint(-12000, -4000),
                              CMPoint(-12000, -2000), CMPoint(-11000, -2000)});
    struct Case {
        int nWall;
        double dTurn;
        bool bOffered;
    };
    // The turn is measured from the wall before to the wall after. Around wall 2 they run towards
    // -y and +y, which is pi. Around wall 3 both run towards +x, which is 0. Around wall 4 the
    // first runs towards +y and the next slopes by 1000 over 2000, which is 0.4636 the other way,
    // and the curve is refused.
    for (const Case c : {Case{2, M_PI, true}, Case{3, 0.0, true}, Case{4, -0.4636, false}}) {
        CNormalWall* pWall = pRoom->m_GetWall(c.nWall)->m_GetNormalWall();
        EXPECT_NEAR(Quorin::NeighbourTurn(*pWall), c.dTurn, 1e-3) << c.nWall;
        EXPECT_EQ(Has(m_MainRows(pWall, 500), L"Make curve"), c.bOffered) << c.nWall;
    }
}

TEST_F(WallMenuShapes, ACurvedWallOffersARoomOnlyWhileItsNeighboursTurnLittle)
{
    m_Open();
    CRoom* pRoom = m_AddRoom({CMPoint(-10000, 0), CMPoint(-14000, 0), CMPoint(-14000, -4000), CMPoint(-12000, -4000),
                              CMPoint(-12000, -2000), CMPoint(-11000, -2000)});
    // Turns of pi and of 0.
    for (const int nWall : {2, 3}) {
        CNormalWall* pWall = pRoom->m_GetWall(nWall)->m_GetNormalWall();
        pWall->m_MakeCurvedAndRecalculate(m_Interface().m_GetMapping(), &m_Data());
        // The length is read after the bend, so the offset is the middle of the curved wall.
        const Rows rows = m_MainRows(pWall, pWall->m_GetLength() / 2);
        // Wall 3 has the turn of 0 and offers the room; wall 2 has the turn of pi and does not.
        EXPECT_EQ(Has(rows, L"Create room"), nWall == 3) << nWall;
        EXPECT_TRUE(Has(rows, L"Straighten") && Has(rows, L"Edit curve")) << nWall;
        EXPECT_FALSE(Has(rows, L"Make curve")) << nWall;
    }
}

TEST_F(WallMenuShapes, DragAwayClosesTheMenuWhenTickedAndUnticksOnTheReopenedMenu)
{
    // The neighbour is added while the plan is opened, so it belongs to the base step.
    m_Open([this] { m_AddNeighbour(); });
    // Away from the size label in the middle, whose tap opens the size pad.
    CNormalWall* pWall = m_EastWall();
    m_TapWall(pWall, 400);
    const Rows rows = m_Rows();
    ASSERT_TRUE(Has(rows, L"Drag away from other wall"));
    // The gap already is the internal default, and an adjoining wall takes
    // no curve.
    EXPECT_FALSE(Has(rows, L"Snap to other wall"));
    EXPECT_FALSE(Has(rows, L"Make curve"));
    m_TapRow(L"Drag away from other wall");
    EXPECT_EQ(m_Menu(), nullptr);
    // The tick is not kept in the menu: the interface remembers the wall section to be dragged,
    // and the row is ticked while it does.
    EXPECT_EQ(m_Interface().m_GetWallSection(), pWall->m_GetSectionAt(400));

    m_TapWall(pWall, 400);
    ASSERT_NE(m_Menu(), nullptr);
    EXPECT_TRUE(m_Menu()->m_FindRows(CString(L"Drag away from other wall")).front()->m_IsChecked());
    m_TapRow(L"Drag away from other wall");
    ASSERT_NE(m_Menu(), nullptr);
    EXPECT_FALSE(m_Menu()->m_FindRows(CString(L"Drag away from other wall")).front()->m_IsChecked());
    // Unticking clears that section, and this time the menu stays for the next choice.
    EXPECT_EQ(m_Interface().m_GetWallSection(), nullptr);
}

TEST_F(WallMenuShapes, AThickerInteriorWallPushesTheNeighboursWallAwayAndBothSidesTakeIt)
{
    CRoom* pNeighbour = nullptr;
    m_Open([this, &pNeighbour] { pNeighbour = m_AddNeighbour(); });
    // The room is looked up by a point inside it once the plan is open, in place of the pointer
    // from the setup.
    pNeighbour = m_Data().m_GetCurrentFloor()->m_GetRoomAt(m_Interface().m_GetMapping(), CMPoint(1000, -1000));
    ASSERT_NE(pNeighbour, nullptr);
    m_TapWall(m_EastWall(), 400);
    m_TapRow(L"This wall (10cm)...");
    ASSERT_NE(m_Content<Quorin::NormalWallThicknessMenuOneInterior>(), nullptr);
    m_TapRow(L"  +1cm");
    // The neighbour's wall moves from 100 to 110, while the default room's stays at 0 and is still
    // found there below.
    CWall* pWest = pNeighbour->m_FindWallAt(CMPoint(110, -1000));
    ASSERT_NE(pWest, nullptr);
    EXPECT_EQ(pWest->m_GetStart().x, 110);
    EXPECT_EQ(pWest->m_GetEnd().x, 110);
    // Each of the two walls keeps a thickness of its own for its section, so both are checked.
    EXPECT_EQ(m_EastWall()->m_GetSectionAt(400)->m_GetThicknessOverride(), 110);
    EXPECT_EQ(pWest->m_GetNormalWall()->m_GetSectionAt(400)->m_GetThicknessOverride(), 110);
    m_ExpectOneStep(L"Change one interior wall thickness");
}

TEST_F(WallMenuShapes, TheCurrentInteriorThicknessRecordsNothingAndMixedSectionsCannotSwitch)
{
    m_Open([this] { m_AddNeighbour(1000); });
    CNormalWall* pWall = m_EastWall();
    // The neighbour is 1000 deep and the wall 2000 long, so one part of the wall faces it and the
    // other does not.
    ASSERT_EQ(pWall->m_GetSectionCount(), 2);
    const int nOffset = pWall->m_GetSection(1)->m_GetStart() + 100;
    Quorin::NormalWallThicknessMenuOneInterior menu(pWall, m_Interface().m_GetMapping(), nOffset);
    // False means nothing was applied, as the section already has this thickness.
    EXPECT_FALSE(menu.m_ApplyThickness(&m_Interface(), nOffset, Quorin::SectionThickness(*pWall, nOffset)));

    // Builds the menu anew at each call, so the answer follows the current thicknesses. True means
    // the row is disabled.
    const auto switchRow = [&] {
        Quorin::NormalWallThicknessMenuOneInterior rows(pWall, m_Interface().m_GetMapping(), nOffset);
        rows.m_AddThicknessRows(&m_Interface(), nOffset);
        return rows.m_FindRows(CString(L"Switch direction")).front()->m_IsDisabled();
    };
    EXPECT_FALSE(switchRow());
    // One section now differs from the other, and that alone disables the row.
    pWall->m_GetSection(0)->m_SetThickness(300);
    EXPECT_TRUE(switchRow());
}

TEST_F(WallMenuShapes, TheSizeLabelAppliesAnOpenPadsTextAndOpensThePadOnlyForAnAxisAlignedWall)
{
    m_Open();
    std::vector<CNormalWall*> listed;
    for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
        if (m_Room()->m_IsWallInList(pWall))
            listed.push_back(pWall);
    ASSERT_GE(listed.size(), 2u);
    ShowWallSizePad(&m_Interface(), listed[0]);
    auto* pPad = dynamic_cast<CNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    // The entry is in metres: "3" becomes 3000 below.
    pPad->m_OnKey(CString(L"3"));
    // A tap on another wall's label first gives the pending text to the first wall, then opens a
    // pad for the second.
    OnWallSizeLabelClick(&m_Interface(), listed[1]);
    m_Advance(0);
    EXPECT_EQ(listed[0]->m_GetEnteredLength(), 3000);
    auto* pNext = dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(pNext->m_GetCurrentValue(), listed[1]->m_GetLength());

    // A sloping wall of the room's list gets no pad.
    m_Interface().m_CloseMenu();
    CRoom* pRoom = m_AddRoom({CMPoint(-10000, 0), CMPoint(-14000, 0), CMPoint(-14000, -4000), CMPoint(-12000, -4000),
                              CMPoint(-12000, -2000), CMPoint(-11000, -2000)});
    CNormalWall* pSloping = pRoom->m_GetWall(5)->m_GetNormalWall();
    ASSERT_FALSE(pSloping->m_GetDirection().m_IsAxisAligned());
    // The wall is in the list, so it is the slope that keeps the pad from opening.
    ASSERT_TRUE(pRoom->m_IsWallInList(pSloping));
    OnWallSizeLabelClick(&m_Interface(), pSloping);
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
}

TEST_F(WallMenuShapes, ARoomIsCopiedFromTheFloorBelowThroughAWall)
{
    CRoom* pUpperRoom = nullptr;
    m_Open([this] {
        // A room beyond the first wall, on the main floor.
        m_AddRoom({CMPoint(500, 3000), CMPoint(-1500, 3000), CMPoint(-1500, 300), CMPoint(500, 300)});
    });
    CFloor* pUpper = m_Data().m_AddFloor();
    ASSERT_NE(pUpper, nullptr);
    // Same outline as the default room, one floor up. Its first wall is at y = 0 and the room
    // below begins at y = 300 on the far side.
    pUpperRoom = testplan::AddRoomWithCorners(
        pUpper, {CMPoint(0, 0), CMPoint(-2000, 0), CMPoint(-2000, -2000), CMPoint(0, -2000)});
    Quorin::RoomCalculatorEditor calculator;
    // The upper floor is recalculated directly, as the fixture's helper works on the current
    // floor.
    pUpper->m_RecalculateRooms(&calculator, m_Interface().m_GetMapping(), false);
    CNormalWall* pWall = pUpperRoom->m_GetWall(0)->m_GetNormalWall();
    const Rows rows = m_MainRows(pWall, 1000);
    ASSERT_TRUE(Has(rows, L"Copy room below...")) << rows.size();

    // As the row runs it: posted, then the queue's update.
    const size_t nSteps = m_Interface().m_GetUndoData()->m_GetStepNames().size();
    CRoom* pCopy = nullptr;
    m_App().m_PostAction(WeakHandle(&m_Interface()),
                         [this, pWall, &pCopy] { pCopy = m_Interface().m_CopyRoomFromOtherFloor(pWall, 1000); });
    m_Advance(0);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pUpper->m_GetRoomCount(), 2);
    // The point lies within the outline of the room below, so the copy stands in the same place on
    // the upper floor.
    EXPECT_EQ(pUpper->m_GetRoomAt(m_Interface().m_GetMapping(), CMPoint(-500, 1500)), pCopy);
    // The copy is the selected room, and one step.
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), pCopy);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().size(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Create room");

    // Beyond the opposite wall lies nothing on the floor below.
    CNormalWall* pBack = pUpperRoom->m_GetWall(2)->m_GetNormalWall();
    // A failed copy returns null and leaves the number of rooms as it was.
    EXPECT_EQ(m_Interface().m_CopyRoomFromOtherFloor(pBack, 1000), nullptr);
    EXPECT_EQ(pUpper->m_GetRoomCount(), 2);
}

TEST_F(WallMenuShapes, SnapToOtherWallClosesTheGapToTheInternalThicknessAsOneStep)
{
    m_Open([this] { m_AddRoom({CMPoint(2150, 0), CMPoint(150, 0), CMPoint(150, -2000), CMPoint(2150, -2000)}); });
    // The wall is kept by pointer, because m_EastWall looks for it at x = 0 and the snap moves it
    // away from there.
    CNormalWall* pWall = m_EastWall();
    m_TapWall(pWall, 400);
    m_TapRow(L"Snap to other wall");
    // The gap was 150 and the default internal thickness is 100, so the tapped wall moves 50
    // towards the neighbour at x = 150.
    EXPECT_EQ(pWall->m_GetStart().x, 50);
    EXPECT_NE(m_Content<Quorin::NormalWallMainMenu>(), nullptr);
    m_ExpectOneStep(L"Snap wall");
}

} // namespace
