// The wall's menus as the user meets them: a tap on a wall opens its main
// menu, rows are tapped in view pixels after a layout, paint and click-list
// rebuild, and each change is one undo step.
//
// The plan is the default room, a 2 m square from (0, 0) to (-2000, -2000)
// shown at 10 mm a pixel; its first wall runs from (0, 0) towards -x.

#include "WallMenuFixture.h"
#include "support/TestUser.h"

#include "app/NumberPadBase.h"
#include "app/UIRootBase.h"
#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"
#include "editing/ActionItemEditors.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallMenus.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "menus/Menu.h"
#include "menus/NormalWallMenu.h"
#include "menus/NormalWallNumberPad.h"
#include "menus/NormalWallThicknessMenu.h"
#include "menus/SplitWallMenu.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace wallmenus;

TEST_F(WallMenus, ANewRoomsExteriorWallOffersTheRoomTheCurveAndTheThicknesses)
{
    m_Open();
    m_TapWall(m_Wall(0), 500);
    EXPECT_EQ(m_Rows(), (Rows{L"Create room", L"Make curve", L"-", L"Thickness:", L"This wall (20cm)...",
                              L"All interior (10cm)...", L"All exterior (20cm)..."}));
    // A click changes nothing.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    // An own thickness reads in whole centimetres, cut short.
    m_Wall(0)->m_GetSectionAt(500)->m_SetThickness(115);
    m_Interface().m_ClosePlanMenu();
    m_Refresh();
    m_TapWall(m_Wall(0), 500);
    EXPECT_EQ(m_Rows().at(4), L"This wall (11cm)...");
}

TEST_F(WallMenus, MakeCurveAndStraightenAreEachOneStepAndCreateRoomStartsTheCreator)
{
    m_Open();
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"Make curve");
    EXPECT_TRUE(m_Wall(0)->m_IsCurved());
    // The menu shows again for the curved wall, whose neighbours turn too
    // far for a room beside it.
    ASSERT_NE(m_Content<Quorin::NormalWallMainMenu>(), nullptr);
    EXPECT_EQ(m_Rows().at(0), L"Straighten");
    EXPECT_EQ(m_Rows().at(1), L"Edit curve");
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Make wall curved");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);

    m_TapRow(L"Straighten");
    EXPECT_FALSE(m_Wall(0)->m_IsCurved());
    EXPECT_EQ(m_Menu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Straighten wall");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 2);

    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"Create room");
    EXPECT_EQ(m_Menu(), nullptr);
    EXPECT_TRUE(m_Interface().m_HasRoomCreator());
}

TEST_F(WallMenus, ACreatorFromAWallLeavesThePlanWrittenAsItsNewestStep)
{
    // The creator draws with the internal thickness (10cm) as the external
    // default while it is open; the plan keeps its 25cm meanwhile in what is
    // written of it (an autosave, a save), which is its newest step.
    m_Open([this] { m_Data().m_SetExternalWallThickness(250); });
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"Create room");
    ASSERT_TRUE(m_Interface().m_HasRoomCreator());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 100);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    // The creator's toolbar (Esc) is not shown here: its command directly.
    m_Interface().m_CancelRoomCreator();
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
}

TEST_F(WallMenus, HollowWallsHaveNoThicknessRows)
{
    m_Open([this] { m_Room()->m_SetHollowWalls(1); });
    m_TapWall(m_Wall(0), 500);
    EXPECT_EQ(m_Rows(), (Rows{L"Create room", L"Make curve"}));
}

TEST_F(WallMenus, TheAllExteriorMenuStepsAndResetsThePlanDefault)
{
    m_Open();
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"All exterior (20cm)...");
    EXPECT_EQ(m_Rows(), (Rows{L"All exterior walls", L"-", L"  +10cm", L"  +1cm", L"Thickness: 20cm", L"  -1cm",
                              L"  -10cm", L"-", L"Reset to standard", L"-", L"< Back"}));
    m_TapRow(L"  -10cm");
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 100);
    EXPECT_EQ(m_Rows().at(4), L"Thickness: 10cm");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    m_TapRow(L"Reset to standard");
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 200);
    m_TapRow(L"< Back");
    ASSERT_NE(m_Content<Quorin::NormalWallMainMenu>(), nullptr);
}

TEST_F(WallMenus, OneExteriorSectionStepsStayInRangeAndFollowTheDefault)
{
    m_Open();
    CNormalWall* pWall = m_Wall(0);
    struct Case {
        int nOwn;
        int nTarget;
        bool bChanges;
    };
    // At the ends of the range the steps beyond it are ignored.
    for (const Case c : {Case{50, 40, false}, Case{50, -50, false}, Case{1000, 1010, false}, Case{1000, 1100, false},
                         Case{995, 1005, false}, Case{1000, 990, true}}) {
        pWall->m_GetSectionAt(500)->m_SetThickness(c.nOwn);
        Quorin::NormalWallThicknessMenuOneExterior menu(pWall, m_Interface().m_GetMapping(), 500);
        EXPECT_EQ(menu.m_ApplyThickness(&m_Interface(), 500, c.nTarget), c.bChanges) << c.nOwn << " " << c.nTarget;
        EXPECT_EQ(pWall->m_GetSectionAt(500)->m_GetThicknessOverride(), c.bChanges ? c.nTarget : c.nOwn);
    }
}

TEST_F(WallMenus, PlusOneOnTheDefaultStoresItAndMinusOneFollowsTheDefaultAgain)
{
    m_Open();
    m_TapWall(m_Wall(0), 500);
    m_TapRow(L"This wall (20cm)...");
    ASSERT_NE(m_Content<Quorin::NormalWallThicknessMenuOneExterior>(), nullptr);
    m_TapRow(L"  +1cm");
    CNormalWall* pWall = m_Content<Quorin::NormalWallThicknessMenuOneExterior>()->m_GetWall();
    EXPECT_EQ(pWall->m_GetSectionAt(500)->m_GetThicknessOverride(), 210);
    EXPECT_EQ(m_Rows().at(4), L"Thickness: 21cm");
    m_TapRow(L"  -1cm");
    pWall = m_Content<Quorin::NormalWallThicknessMenuOneExterior>()->m_GetWall();
    EXPECT_EQ(pWall->m_GetSectionAt(500)->m_GetThicknessOverride(), 0);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 2);
    // Reset to the thickness it has records nothing.
    m_TapRow(L"Reset to standard");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 2);
}

TEST_F(WallMenus, TheSizePadEntersTheTypedLengthAsOneUndoableStep)
{
    m_Open();
    const int i = [this] {
        for (int n = 0; n < m_Room()->m_GetWallCount(); ++n)
            if (m_Room()->m_IsWallInList(m_Room()->m_GetWall(n)))
                return n;
        return -1;
    }();
    ASSERT_GE(i, 0);
    const CMRect& rc = m_Wall(i)->m_GetSizeLabelRect();
    const CPoint pt = m_Screen(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    auto* pPad = dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    EXPECT_EQ(pPad->m_GetCurrentValue(), 2000);
    pPad->m_OnKey(CString(L"4"));
    pPad->m_OnKey(CString(L"Enter"));
    m_Advance(0);
    EXPECT_EQ(m_Wall(i)->m_GetEnteredLength(), 4000);
    EXPECT_EQ(m_Wall(i)->m_GetLength(), 4000);
    m_ExpectOneStep(L"Change wall size");
}

// Enter on the pad with nothing typed, or only zeros, makes the drawn
// length the wall's size; an unreadable entry still closes as Esc.
TEST_F(WallMenus, AnEmptyOrZeroEnterOnTheSizePadKeepsTheDrawnLength)
{
    struct Case {
        const char* pszKeys;
        int nEntered;
    };
    m_Open();
    // A wall whose label the room shows.
    const int i = [this] {
        for (int n = 0; n < m_Room()->m_GetWallCount(); ++n)
            if (m_Room()->m_IsWallInList(m_Room()->m_GetWall(n)))
                return n;
        return -1;
    }();
    ASSERT_GE(i, 0);
    for (const Case& c : {Case{"", 2000}, Case{"0", 2000}, Case{"0.00", 2000}, Case{"0.0.", 0}}) {
        SCOPED_TRACE(c.pszKeys);
        m_Wall(i)->m_SetEnteredLengthValue(0);
        m_TakeBaseStep();
        m_Refresh();
        const CMRect& rc = m_Wall(i)->m_GetSizeLabelRect();
        const CPoint pt = m_Screen(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
        pUser->click(pt.x, pt.y);
        m_Advance(0);
        ASSERT_NE(dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu()), nullptr);
        for (const char* p = c.pszKeys; *p != 0; ++p)
            pUser->key(static_cast<char16_t>(*p));
        pUser->keyCode(TestKeys::kReturn);
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
        EXPECT_EQ(m_Wall(i)->m_GetEnteredLength(), c.nEntered);
        EXPECT_EQ(m_Wall(i)->m_GetLength(), 2000);
        EXPECT_FALSE(m_Wall(i)->m_IsSizeEntered()) << "typed, not worked out";
        if (c.nEntered != 0)
            m_ExpectOneStep(L"Change wall size");
        else
            EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
    }
}

TEST_F(WallMenus, AMeasuredWallsLabelRemeasuresItAsOneStep)
{
    m_Open();
    m_Wall(0)->m_SetEnteredLength(CMPoint(), 2000, 100, false, false);
    m_TakeBaseStep();
    OnWallSizeLabelClick(&m_Interface(), m_Wall(0));
    m_Advance(0);
    EXPECT_EQ(m_Wall(0)->m_GetEnteredLength(), 0);
    EXPECT_NE(dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu()), nullptr);
    EXPECT_FALSE(m_Interface().m_GetUIRoot()->m_HasDialog());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Remeasure");
}

TEST_F(WallMenus, AWallWhoseSizeFollowsFromTheOthersShowsTheDeducedPageAndKeepsItsLength)
{
    m_Open();
    for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
        pWall->m_SetEnteredLengthValue(2000);
    m_TakeBaseStep();
    OnWallSizeLabelClick(&m_Interface(), m_Wall(0));
    m_Advance(0);
    EXPECT_TRUE(m_Interface().m_GetUIRoot()->m_HasDialog());
    EXPECT_EQ(m_Wall(0)->m_GetEnteredLength(), 2000);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

// Which walls hold typed lengths (T), lengths worked out from the others
// (D) or none (-), and whether a tap on wall 0's label asks to remeasure.
TEST_F(WallMenus, OnlyAWorkedOutLengthOrAFullyTypedRoomRefusesToRemeasure)
{
    struct Case {
        const char* walls;
        bool bDeducedPage;
    };
    m_Open();
    for (const Case& c : {Case{"TTTT", true}, Case{"DTTT", true}, Case{"TTTD", false}, Case{"TT-T", false}}) {
        SCOPED_TRACE(c.walls);
        int i = 0;
        for (CNormalWall* pWall : m_Room()->m_GetChainWalls()) {
            const char k = c.walls[i++];
            pWall->m_SetEnteredLengthValue(0);
            if (k == 'D')
                pWall->m_SetEnteredLengthValue(2000);
            else if (k == 'T')
                pWall->m_SetEnteredLength(CMPoint(), 2000, 100, false, false);
        }
        m_TakeBaseStep();
        OnWallSizeLabelClick(&m_Interface(), m_Wall(0));
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetUIRoot()->m_HasDialog(), c.bDeducedPage);
        // Remeasured, the typed length goes (the room may work it out
        // again from the opposite wall).
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + (c.bDeducedPage ? 0 : 1));
        if (c.bDeducedPage) {
            EXPECT_EQ(m_Wall(0)->m_GetEnteredLength(), 2000);
            EXPECT_EQ(m_Wall(0)->m_IsSizeEntered(), c.walls[0] == 'D');
        }
        m_Interface().m_CloseDialogPages();
        m_Interface().m_CloseMenu();
    }
}

// The open size pad marks the room's walls; finishing the sizing, and
// splitting one of them, clear the marks.
TEST_F(WallMenus, TheSizePadMarksTheRoomsWallsUntilTheSizingEnds)
{
    m_Open();
    const auto marked = [this] {
        int n = 0;
        for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
            n += pWall->m_IsMarked() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(marked(), 0);
    ShowWallSizePad(&m_Interface(), m_Wall(0));
    EXPECT_EQ(marked(), 4);
    m_Interface().m_FinishRoomSizing(m_Room());
    EXPECT_EQ(marked(), 0);

    ShowWallSizePad(&m_Interface(), m_Wall(0));
    ASSERT_EQ(marked(), 4);
    EXPECT_NE(Quorin::SplitWallAt(m_Wall(0), m_Interface().m_GetMapping(), m_Interface().m_GetDataEdit(),
                                  CMPoint(-1000, 0), false),
              nullptr);
    EXPECT_EQ(marked(), 0);
}

class SplitWalls : public WallMenus {
protected:
    // The default room with its first and third walls each cut in two at
    // their middles.
    void m_SplitTwoWalls()
    {
        std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
        for (const CMPoint& pt : {CMPoint(-1000, 0), CMPoint(-1000, -2000)}) {
            CNormalWall* pWall = m_Room()->m_FindWallAt(pt)->m_GetNormalWall();
            CNormalWall* pNew = m_Room()->m_InsertWallAfter(pWall->m_GetPrevWall(), pFactory.get());
            pNew->m_SetStart(pWall->m_GetStart());
            pWall->m_SetStart(pt);
            pNew->m_SetDirectionToNext();
            pWall->m_SetDirectionToNext();
        }
        Quorin::RoomCalculatorEditor calculator;
        m_Data().m_GetCurrentFloor()->m_RecalculateRooms(&calculator, m_Interface().m_GetMapping(), false);
    }
};

TEST_F(SplitWalls, DeleteSplitsMergesEveryCornerBetweenWallsOfOneDirection)
{
    m_Open([this] { m_SplitTwoWalls(); });
    ASSERT_EQ(m_Room()->m_GetWallCount(), 6);
    CNormalWall* pSplit = m_Room()->m_FindWallAt(CMPoint(-1500, 0))->m_GetNormalWall();
    const CPoint pt = m_Screen(pSplit->m_GetCornerPoint());
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    ASSERT_NE(m_Content<Quorin::SplitWallMenu>(), nullptr);
    EXPECT_EQ(m_Rows(), (Rows{L"Delete splits"}));
    m_TapRow(L"Delete splits");
    EXPECT_EQ(m_Room()->m_GetWallCount(), 4);
    EXPECT_EQ(m_Menu(), nullptr);
    m_ExpectOneStep(L"Delete splits");
}

// Two typed pieces join to one wall whose typed length is their sum, and
// the room's next recalculation keeps it as typed.
TEST_F(SplitWalls, TwoTypedPiecesJoinToATypedSumThatSurvivesRecalculation)
{
    m_Open([this] {
        m_SplitTwoWalls();
        for (const CMPoint& pt : {CMPoint(-500, 0), CMPoint(-1500, 0)})
            m_Room()->m_FindWallAt(pt)->m_GetNormalWall()->m_SetEnteredLength(CMPoint(), 1000, 100, false, false);
    });
    CNormalWall* pSplit = m_Room()->m_FindWallAt(CMPoint(-1500, 0))->m_GetNormalWall();
    const CPoint pt = m_Screen(pSplit->m_GetCornerPoint());
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    m_TapRow(L"Delete splits");
    ASSERT_EQ(m_Room()->m_GetWallCount(), 4);
    const auto expectTyped = [this](const char* pszWhen) {
        CNormalWall* pJoined = m_Room()->m_FindWallAt(CMPoint(-1000, 0))->m_GetNormalWall();
        EXPECT_EQ(pJoined->m_GetLength(), 2000) << pszWhen;
        EXPECT_EQ(pJoined->m_GetEnteredLength(), 2000) << pszWhen;
        EXPECT_FALSE(pJoined->m_IsSizeEntered()) << pszWhen << ": typed, not worked out";
    };
    expectTyped("joined");
    m_Room()->m_Recalculate(&m_Data(), m_Interface().m_GetMapping());
    Quorin::RoomCalculatorEditor calculator;
    m_Data().m_GetCurrentFloor()->m_RecalculateRooms(&calculator, m_Interface().m_GetMapping(), false);
    expectTyped("recalculated");
}

TEST_F(SplitWalls, AMenuWhoseWallWasMergedAwayPointsAtNothingAndItsRowsDoNothing)
{
    m_Open([this] { m_SplitTwoWalls(); });
    CNormalWall* pHalf = m_Room()->m_FindWallAt(CMPoint(-1500, 0))->m_GetNormalWall();
    m_TapWall(pHalf, 200);
    ASSERT_NE(m_Content<Quorin::NormalWallMainMenu>(), nullptr);
    // Another road merges the walls while the menu stays open.
    m_Room()->m_RemoveCollinearWalls(&m_Data(), m_Interface().m_GetMapping());
    ASSERT_EQ(m_Room()->m_GetWallCount(), 4);
    m_Refresh();
    EXPECT_TRUE(m_Menu()->m_GetContent()->m_GetSubjectRect(m_Interface().m_GetMapping(), m_Menu(), 100, 200).IsRectNull());
    m_Menu()->m_GetContent()->m_FindRows(CString(L"All exterior (20cm)...")).front()->m_Run(&m_App());
    m_Advance(0);
    EXPECT_NE(m_Content<Quorin::NormalWallMainMenu>(), nullptr);
}

// A curved half of a split wall offers "Create room" (the other half runs
// on in its direction), and the room creator started there joins no wall
// to it: joined, the curve was gone, no step taken.
TEST_F(SplitWalls, CreateRoomOnACurvedHalfKeepsItsCurve)
{
    m_Open([this] { m_SplitTwoWalls(); });
    CNormalWall* pHalf = m_Room()->m_FindWallAt(CMPoint(-1500, 0))->m_GetNormalWall();
    const int32_t nId = pHalf->m_GetId();
    m_TapWall(pHalf, 200);
    m_TapRow(L"Make curve");
    ASSERT_TRUE(pHalf->m_IsCurved());
    ASSERT_EQ(m_Rows().at(0), L"Create room");
    m_TapRow(L"Create room");
    ASSERT_TRUE(m_Interface().m_HasRoomCreator());
    const auto curved = [&] {
        const CWall* pWall = m_Room()->m_GetWallById(nId);
        return pWall != nullptr && pWall->m_IsCurved() && pWall->m_GetStart() == CMPoint(-1000, 0);
    };
    EXPECT_TRUE(curved());
    m_Interface().m_CancelRoomCreator();
    EXPECT_TRUE(curved());
}

// A typed length the room cannot take is refused as a change released on
// the plan is: the problem shown, the plan as its last step, no step. With
// walls 100 mm thick, the corner a typed length moves lands that length
// inside the opposite wall's line, 100 mm more from that wall's far face;
// closer to the face than 200 mm it snaps onto it, across the wall, and
// the sized wall turns round: 0.09 m puts the corner 190 mm from the face,
// and the room is inside out. At 0.1 m the corner stays 200 mm from it:
// the room is 100 mm wide, its floor 100 by 2000 mm. The typed text is
// applied by Enter, or by a tap on another wall's size label, whose pad
// then opens.
TEST_F(WallMenus, ATypedLengthThatTurnsTheRoomInsideOutIsRefusedAndOneJustLongerIsTaken)
{
    struct Case {
        const char* pszKeys;
        bool bTaken;
        bool bByNextLabel;
    };
    const CString strRefusal(L"There is a problem with the walls in this room:\r\n\r\nGround Floor - Room (untitled)"
                             L"\r\n\r\nThe room is inside out.\r\n\r\nThe last change will be undone.");
    for (const Case& c : {Case{".09", false, false}, Case{".099", false, false}, Case{".09", false, true},
                          Case{".1", true, false}}) {
        SCOPED_TRACE(std::string(c.pszKeys) + (c.bByNextLabel ? " by the next label" : ""));
        m_Open([this] { m_Data().m_SetExternalWallThickness(100); });
        m_App().messages.clear();
        // The walls whose labels the room shows.
        std::vector<int> labelled;
        for (int n = 0; n < m_Room()->m_GetWallCount(); ++n)
            if (m_Room()->m_IsWallInList(m_Room()->m_GetWall(n)))
                labelled.push_back(n);
        ASSERT_GE(labelled.size(), 2U);
        const auto tapLabel = [this](int n) {
            const CMRect& rc = m_Wall(n)->m_GetSizeLabelRect();
            const CPoint pt = m_Screen(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
            pUser->click(pt.x, pt.y);
            m_Advance(0);
        };
        const int i = labelled[0];
        tapLabel(i);
        ASSERT_NE(dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu()), nullptr);
        for (const char* p = c.pszKeys; *p != 0; ++p)
            pUser->key(static_cast<char16_t>(*p));
        if (c.bByNextLabel)
            tapLabel(labelled[1]);
        else
            pUser->keyCode(TestKeys::kReturn);
        m_Advance(0);
        m_Refresh();
        if (!c.bTaken) {
            ASSERT_EQ(m_App().messages.size(), 1U);
            EXPECT_EQ(m_App().messages[0].strText, strRefusal);
            m_ExpectNothingRecorded();
            auto* pPad = dynamic_cast<Quorin::NormalWallNumberPad*>(m_Interface().m_GetMenu());
            if (c.bByNextLabel) {
                ASSERT_NE(pPad, nullptr);
                EXPECT_EQ(pPad->m_GetCurrentValue(), 2000);
            } else {
                EXPECT_EQ(pPad, nullptr);
            }
            continue;
        }
        EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
        EXPECT_TRUE(m_App().messages.empty());
        EXPECT_EQ(m_Wall(i)->m_GetEnteredLength(), 100);
        EXPECT_EQ(m_Wall(i)->m_GetLength(), 100);
        EXPECT_EQ(m_Room()->m_GetArea(1), 100 * 2000);
        m_ExpectOneStep(L"Change wall size");
    }
}

} // namespace
