// The energy survey's menus: a wall's heat-loss menu reached from its main
// menu, the construction page of its building part, and the menu and pad of
// a heat-loss section opened from its label.

#include "WallMenuFixture.h"
#include "model/PerimeterPlan.h"

#include "app/ZORBaseAppEdit.h"
#include "editing/HeatLossClickItems.h"
#include "menus/HeatLossSectionMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/NormalWallMenu.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "survey/HeatLoss.h"
#include "app/UndoData.h"
#include "screens/UIDlgEPCConstruction.h"
#include "ui/UIEltCheckBox.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

namespace {

using namespace wallmenus;

// The five type rows that a wall's heat-loss menu starts with in each of these tests. "Glazed" and
// "Excluded" are left out because the cases differ in whether and after what they show them.
const Rows kTypeRows = {L"Heat Loss", L"Party Wall", L"Alternative", L"Heated corridor", L"U/H corr. + alt wall"};

// The first list is taken by value, so appending to it leaves the shared kTypeRows as it was for
// the next case.
Rows Join(Rows rows, const Rows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The texts of the menu's ticked rows.
Rows Ticked(const CItemMenu& menu)
{
    // Collects all ticked rows instead of stopping at the first, so comparing with a one-row list
    // also fails when two types are ticked at once.
    Rows rows;
    for (int i = 0; i < menu.m_GetRowCount(); ++i)
        if (menu.m_GetRow(i)->m_IsChecked())
            rows.push_back(menu.m_GetRow(i)->m_GetText().imp);
    return rows;
}

class HeatLossMenus : public WallMenus {
protected:
    // Opens the plan with the energy survey on. fnAdd runs inside the opening, after the mode is
    // set, so a test can change the room before any menu is built from it.
    void m_OpenSurvey(const std::function<void()>& fnAdd = nullptr)
    {
        m_Open([this, fnAdd] {
            m_Data().m_SetEPCMode(true);
            if (fnAdd)
                fnAdd();
        });
        // Set again once the plan is open, so that the menus the test opens next are built in
        // survey mode too.
        m_Data().m_SetEPCMode(true);
    }
    // Finds the perimeter wall that starts on the given room wall, or null when there is no
    // perimeter or no such wall. The pointer belongs to the perimeter of the moment, so a test
    // asks again after an edit that may have rebuilt it.
    CPerimeterWall_Edit* m_PerimeterWallOf(CWall* pWall)
    {
        CFloor* pFloor = m_Data().m_GetCurrentFloor();
        CPerimeter* pPerimeter = pFloor->m_GetPerimeter(m_Interface().m_GetMapping(), true, 1);
        CPerimeterWall* p = pPerimeter != nullptr ? testplan::WallStartingOn(*pPerimeter, pWall) : nullptr;
        return p != nullptr ? p->m_GetEditWall() : nullptr;
    }
};

TEST_F(HeatLossMenus, AWallsHeatLossMenuSetsTheTypeOfItsSectionAndShowsItAgain)
{
    m_OpenSurvey();
    m_TapWall(m_Wall(0), 500);
    EXPECT_EQ(m_Rows(), (Rows{L"Create room", L"Make curve", L"-", L"Heat loss...", L"Construction...", L"-",
                              L"Thickness:", L"This wall (20cm)...", L"All interior (10cm)...", L"All exterior (20cm)..."}));
    m_TapRow(L"Heat loss...");
    ASSERT_NE(m_Content<Quorin::NormalWallHeatLossMenu>(), nullptr);
    EXPECT_EQ(m_Rows(), Join(kTypeRows, {L"Excluded", L"-", L"< Back"}));
    EXPECT_EQ(Ticked(*m_Menu()->m_GetContent()), (Rows{L"Heat Loss"}));

    // Choosing a type keeps the heat-loss menu open with the tick moved, which is why the content
    // is looked up again before its rows are read.
    m_TapRow(L"Party Wall");
    ASSERT_NE(m_Content<Quorin::NormalWallHeatLossMenu>(), nullptr);
    EXPECT_EQ(Ticked(*m_Menu()->m_GetContent()), (Rows{L"Party Wall"}));
    // Going from the main menu to the type list must not count as a step; the type change alone
    // does.
    m_ExpectOneStep(L"Set HeatLossType");
}

TEST_F(HeatLossMenus, TheWallsTypeRowsFollowTheRoomInTheRoofAndTheGlazedBuildingPart)
{
    struct Case {
        bool bInRoof;
        int nPart;
        Rows rows;
        Rows ticked;
    };
    // A room in the roof keeps the usual rows but starts out as "Excluded". Building part 7 adds
    // "Glazed" just before "Excluded" and still starts as "Heat Loss".
    const std::vector<Case> cases = {
        {true, 0, Join(kTypeRows, {L"Excluded", L"-", L"< Back"}), {L"Excluded"}},
        {false, 7, Join(kTypeRows, {L"Glazed", L"Excluded", L"-", L"< Back"}), {L"Heat Loss"}},
    };
    for (const Case& c : cases) {
        m_OpenSurvey([this, &c] {
            m_Room()->m_SetRoomInRoof(c.bInRoof ? 1 : 0);
            m_Room()->m_SetBuildingPart(c.nPart);
        });
        m_TapWall(m_Wall(0), 500);
        m_TapRow(L"Heat loss...");
        ASSERT_NE(m_Menu(), nullptr);
        EXPECT_EQ(m_Rows(), c.rows) << c.nPart;
        EXPECT_EQ(Ticked(*m_Menu()->m_GetContent()), c.ticked) << c.nPart;
        // The next plan starts without the menu of this one.
        m_Interface().m_CloseAllMenus();
        pUser.reset();
    }
}

TEST_F(HeatLossMenus, ConstructionShowsThePageOfTheWallsBuildingPart)
{
    m_OpenSurvey([this] { m_Room()->m_SetBuildingPart(2); });
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"Construction...");
    EXPECT_EQ(m_Interface().m_GetShownConstruction(), 2);
    EXPECT_EQ(m_Menu(), nullptr);
}

// The page follows the wall's type here: no building part is set on the room, yet an alternative
// wall leads to part 3.
TEST_F(HeatLossMenus, AnAlternativeWallsConstructionRowOpensPartThreeWhereCavityStoresFour)
{
    m_OpenSurvey();
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"Heat loss...");
    m_TapRow(L"Alternative");
    // The type list stays open after a choice, so the way to "Construction..." leads back through
    // the main menu.
    m_TapRow(L"< Back");
    m_TapRow(L"Construction...");
    CUIRoot* pRoot = UIHostInterface::m_RootOf(&m_Interface());
    auto* pDialog = dynamic_cast<CUIDlgEPCConstruction*>(pRoot->m_GetDialogs()->m_GetFrontPage());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->m_GetBuildingPart(), 3);
    EXPECT_EQ(pDialog->m_FindElement(CString(L"txtTitle"))->m_GetDisplayText(), L"Main House");

    CUIEltObject* pCavity = pDialog->m_FindElement(CString(L"chkCon4"));
    ASSERT_NE(pCavity, nullptr);
    EXPECT_EQ(pCavity->m_GetDisplayText(), L"Cavity");
    // The click goes through the screen at the middle of the box, so the page's own hit testing is
    // covered; advancing the clock then lets the resulting action run.
    const CPoint pt = pCavity->m_GetRect().CenterPoint();
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    EXPECT_EQ(m_Data().m_GetWallConstruction(3), 4);
    EXPECT_TRUE(pCavity->m_AsCheckBox()->m_IsTicked());
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Change wall construction");
}

// Builds the section menu without an application or an open plan: a bare floor supplies the
// perimeter wall, and the rows are added with no interface.
TEST(HeatLossSectionMenu, RowsFollowTheSectionCountTheRoofAndTheBuildingPart)
{
    struct Case {
        bool bInRoof;
        int nPart;
        int nSplits;
        Rows rows;
    };
    // "Measure..." and "Undo split" need a second section, so they appear only in the case with
    // one split. In the roof the list shrinks to "Alternative" and "Excluded".
    const std::vector<Case> cases = {
        {false, 0, 0, Join(kTypeRows, {L"Excluded", L"-", L"Split"})},
        {true, 0, 0, {L"Alternative", L"Excluded", L"-", L"Split"}},
        {false, 7, 1,
         Join(Join({L"Measure...", L"-"}, kTypeRows), {L"Glazed", L"Excluded", L"-", L"Split", L"Undo split"})},
    };
    for (const Case& c : cases) {
        testplan::PerimeterFloor f;
        CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
        pRoom->m_SetRoomInRoof(c.bInRoof ? 1 : 0);
        pRoom->m_SetBuildingPart(c.nPart);
        // The room's roof flag and building part are set before the perimeter is built, so the
        // wall under test is made from them.
        f.m_Recalculate();
        CPerimeterWall_Edit* pWall = testplan::WallStartingOn(f.m_Rebuild(), pRoom->m_GetWall(0))->m_GetEditWall();
        ASSERT_NE(pWall, nullptr);
        for (int i = 0; i < c.nSplits; ++i)
            pWall->m_SplitSection(0);
        Quorin::HeatLossSectionMenu menu(pWall->m_GetHeatLossSection(0)->m_GetEdit());
        menu.m_AddRows(nullptr);
        EXPECT_EQ(RowTexts(menu), c.rows) << c.nPart;
    }
}

TEST_F(HeatLossMenus, TheLabelOpensTheSectionMenuWhosePadMovesTheLastSectionsStart)
{
    m_OpenSurvey();
    CPerimeterWall_Edit* pWall = m_PerimeterWallOf(m_Wall(0));
    ASSERT_NE(pWall, nullptr);
    // Splitting section 0 and then the new section 1 leaves three, so the last one has index 2 and
    // a neighbour whose end must follow its start.
    pWall->m_SplitSection(0);
    pWall->m_SplitSection(1);
    ASSERT_EQ(pWall->m_GetHeatLossSectionCount(), 3);
    CHeatLossSection_Edit* pLast = pWall->m_GetHeatLossSection(2)->m_GetEdit();
    const int nRun = pWall->m_GetRunLength();

    HeatLossSectionMeasurePointClickItem label(pLast, CRect(10, 10, 50, 30));
    label.m_OnClick(&m_Interface(), *m_Interface().m_GetMapping(), CPoint(20, 20));
    ASSERT_NE(m_Content<Quorin::HeatLossSectionMenu>(), nullptr);
    ASSERT_EQ(m_Rows().front(), L"Measure...");
    // Running the row only posts its action; the pad exists after the clock has advanced.
    m_Menu()->m_GetContent()->m_GetRow(0)->m_Run(&m_App());
    m_Advance(0);
    auto* pPad = dynamic_cast<Quorin::HeatLossSectionNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    EXPECT_EQ(pPad->m_GetCurrentValue(), pLast->m_GetLength());

    // A length that would swallow the section before it is refused.
    const int nPreviousStart = pWall->m_GetHeatLossSection(1)->m_GetStart();
    // The pad counts in metres, so 9 means 9000 in plan units. On the 2 m wall of the default room
    // the last section would have to start before the wall does.
    pPad->m_OnKey(CString(L"9"));
    pPad->m_OnKey(CString(L"Enter"));
    m_Advance(0);
    EXPECT_EQ(pWall->m_GetHeatLossSection(1)->m_GetStart(), nPreviousStart);
    // A refused length must not leave an undo step behind either.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    ShowHeatLossNumberPad(&m_Interface(), pLast);
    pPad = dynamic_cast<Quorin::HeatLossSectionNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    // Typed key by key, 0.5 m becomes a length of 500.
    for (const wchar_t* pszKey : {L"0", L".", L"5", L"Enter"})
        pPad->m_OnKey(CString(pszKey));
    m_Advance(0);
    // Fetched again because the new length may have rebuilt the perimeter, which would leave the
    // earlier wall and section pointers stale.
    pWall = m_PerimeterWallOf(m_Wall(0));
    ASSERT_NE(pWall, nullptr);
    ASSERT_EQ(pWall->m_GetHeatLossSectionCount(), 3);
    // The typed length is measured back from the wall's end: a run of 2000 would put the start at
    // 1500. The section before must end at the same place, so no gap or overlap appears.
    EXPECT_EQ(pWall->m_GetHeatLossSection(2)->m_GetStart(), nRun - 500);
    EXPECT_EQ(pWall->m_GetHeatLossSection(1)->m_GetEnd(), nRun - 500);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Measure");
}

} // namespace
