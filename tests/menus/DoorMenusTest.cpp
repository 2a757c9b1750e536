// The door menus driven as the surveyor drives them: the door tapped in the
// view, the click list rebuilt after a layout-and-paint pass, rows chosen
// by their pixels; each change one named step that one Undo takes back.

#include "editing/DoorWindowFixture.h"

#include "app/UndoData.h"
#include "editing/RoomItemDoorEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "menus/ItemHeightPads.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

// Door sub-types as m_Open passes them on for ItemKind::kDoor. They are the test's own copies of
// the numbers, so they must agree with those the door items use.
constexpr int kSingle = 0;
constexpr int kDouble = 1;
constexpr int kPatio = 2;
constexpr int kBifold = 6;

// A 3 m square room with one door of the sub-type 1500 along its first
// wall.
class DoorMenus : public DoorWindowFixture {
protected:
    // A room with a single door, and a cupboard made behind the door from
    // its menu; answers the floor's room count before (the cupboard's index).
    int m_MakeCupboardBehindTheDoor()
    {
        m_Open(kSingle);
        // Counted before the choice: the new room is added at the end, so with n rooms before, it
        // has index n. Callers first assert that the count has grown by one and only then ask for
        // that room.
        const int nRooms = m_Data().m_GetCurrentFloor()->m_GetRoomCount();
        m_TapDoor();
        m_Choose(L"Create cupboard");
        return nRooms;
    }
    // Opens a fresh room with the door, 1200 wide for a double door and 800 for the others. The
    // function, if given, sets up the door before the test goes on. The tests here compare with
    // m_nSteps as it stands after this call and take no base step of their own.
    void m_Open(int nSubType, const std::function<void(CRoomItem&)>& fnSet = nullptr, bool bSurvey = false)
    {
        m_OpenWithItem(ItemKind::kDoor, nSubType, nSubType == kDouble ? 1200 : 800, fnSet, bSurvey);
    }
    // Looked up at each call, so a test that opens another room or restores a step gets the door
    // that is there now.
    CRoomItem* m_Door() { return m_FirstItem(); }
    // The door tapped in its opening.
    void m_TapDoor()
    {
        // Painted twice for two reasons: before the tap so that the click list holds the door, and
        // after it so that the rows of the menu just opened can be found. The point is 100 to the
        // outer side of the first wall, since the room lies towards negative y.
        m_PaintAndRebuild();
        m_Tap(View(-1500, 100));
        m_PaintAndRebuild();
    }
};

} // namespace

TEST_F(DoorMenus, ADoorOnAnOutsideWallOffersTheRoomsBehindItUnlessItsSectionIsTooThick)
{
    // The limit lies above 1000 and no higher than 1200, so a section of exactly 1000 still offers
    // both commands.
    const struct {
        int nThickness;
        bool bCommands;
    } cases[] = {{0, true}, {1000, true}, {1200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nThickness);
        m_Open(kSingle);
        // Set on the section at 1500, where the door sits, and before the tap, because the tap
        // opens the menu whose rows depend on it.
        m_Door()->m_GetWall()->m_GetNormalWall()->m_GetSectionAt(1500)->m_SetThickness(c.nThickness);
        m_TapDoor();
        ASSERT_NE(m_OpenMenu(), nullptr);
        EXPECT_EQ(m_Has(L"Create room"), c.bCommands);
        EXPECT_EQ(m_Has(L"Create cupboard"), c.bCommands);
        // The explanation is spread over two rows. They must appear together, and exactly when the
        // two commands are absent.
        CItemMenuBar* pFirst = m_Row(L"(Can't create room,");
        CItemMenuBar* pSecond = m_Row(L"wall over 40cm thick)");
        EXPECT_EQ(pFirst != nullptr && pSecond != nullptr, !c.bCommands);
        // The expectation above does not end the test, so the pointers are checked again before
        // they are used.
        if (pFirst != nullptr && pSecond != nullptr) {
            EXPECT_TRUE(pFirst->m_IsDisabled());
            EXPECT_TRUE(pSecond->m_IsDisabled());
        }
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(DoorMenus, EachKindsMainMenuHasItsRows)
{
    // Outside the energy survey; the single door's hinge is on the left.
    const struct {
        const char* name;
        int nSubType;
        Texts rows;
    } cases[] = {
        {"single door", kSingle,
         {L"Create room", L"Create cupboard", L"-", L"Hinge left", L"Hinge right", L"-", L"Show door frame", L"-",
          L"Description", L"Delete"}},
        {"double door", kDouble,
         {L"Create room", L"Create cupboard", L"-", L"Show door frame", L"-", L"Description", L"Delete"}},
        {"patio door: no frame box", kPatio, {L"Create room", L"Create cupboard", L"-", L"Description", L"Delete"}},
        {"bifold door, 2 + 0 panels: the right side from 0", kBifold,
         {L"Create room", L"Create cupboard", L"-", L"Left Panels:", L"1", L"2", L"3", L"-", L"Right Panels:", L"0",
          L"1", L"2", L"3", L"-", L"Show door frame", L"-", L"Description", L"Delete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Open(c.nSubType);
        m_TapDoor();
        // The whole list is compared, so a row that is missing, added or moved fails the case.
        EXPECT_EQ(m_Texts(), c.rows);
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(DoorMenus, ABifoldWithNoLeftPanelsOffersOneToThreeOnTheRight)
{
    // The mirror of the 2 + 0 case: with nothing on the left, the right side must not offer 0.
    m_Open(kBifold, [](CRoomItem& door) {
        door.m_GetDoor()->m_GetBifold()->m_SetLeftPanels(0);
        door.m_GetDoor()->m_GetBifold()->m_SetRightPanels(2);
    });
    m_TapDoor();
    const Texts texts = m_Texts();
    // The digits occur under both headings, so the search starts from the right-hand one.
    const auto itRight = std::find(texts.begin(), texts.end(), L"Right Panels:");
    ASSERT_NE(itRight, texts.end());
    EXPECT_EQ(Texts(itRight + 1, itRight + 4), (Texts{L"1", L"2", L"3"}));
    // Choosing "3" on the right: one step, the door's menu shown again.
    const auto itThree = std::find(itRight, texts.end(), L"3");
    // m_Choose goes by text and could not say which "3" is meant. The position among the texts is
    // the row's index, and the centre of that row's rectangle is tapped instead.
    const int nIndex = static_cast<int>(itThree - texts.begin());
    m_Tap(m_OpenMenu()->m_GetRowRect(m_Interface().m_GetMapping(), nIndex).CenterPoint());
    EXPECT_EQ(m_Door()->m_GetDoor()->m_GetBifold()->m_GetRightPanels(), 3);
    EXPECT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_LastStepName(), L"Change bifold panels");
    m_ExpectOneUndoableStep();
}

TEST_F(DoorMenus, TheFrameBoxShowsOrHidesTheFrameAsOneStep)
{
    // The frame is switched on explicitly, so the choice has a known state to turn off.
    m_Open(kSingle, [](CRoomItem& door) { door.m_GetDoor()->m_SetShowFrame(1); });
    m_TapDoor();
    ASSERT_TRUE(m_Row(L"Show door frame")->m_IsChecked());
    m_Choose(L"Show door frame");
    EXPECT_EQ(m_Door()->m_GetShowFrame(), 0);
    // Fatal if the row is absent, because the next line goes through the pointer.
    ASSERT_NE(m_Row(L"Show door frame"), nullptr) << "the main menu again";
    EXPECT_FALSE(m_Row(L"Show door frame")->m_IsChecked());
    EXPECT_EQ(m_LastStepName(), L"Change door frame");
    m_ExpectOneUndoableStep();
}

TEST_F(DoorMenus, InTheSurveyAPatioDoorOffersGlazingHeightAndOpenings)
{
    m_Open(kPatio, nullptr, true);
    m_TapDoor();
    // The number in brackets is the door's present count of openings, 0 for a new door. A patio
    // door has no frame row here either.
    EXPECT_EQ(m_Texts(), (Texts{L"Create room", L"Create cupboard", L"-", L"Glazing/Frame...", L"Height/Proofing...",
                                L"Openings (0)...", L"-", L"Description", L"Delete"}));
}

TEST_F(DoorMenus, ChoosingTheSelectedGlazingAgainClearsItAndTheMenuStays)
{
    m_Open(kDouble, [](CRoomItem& door) { door.m_GetDoor()->m_SetGlazing(kDoorGlazingDouble); }, true);
    m_TapDoor();
    m_Choose(L"Glazing/Frame...");
    // In the survey the frame box of a double door sits in this sub-menu, below the glazing kinds.
    EXPECT_EQ(m_Texts(), (Texts{L"Half", L"Single", L"Double", L"Part", L"Secondary", L"Unknown", L"-",
                                L"Show door frame", L"-", L"< Back"}));
    // Two rows are selected because the glazing choice and the frame box are independent of each
    // other.
    EXPECT_EQ(m_Selected(), (Texts{L"Double", L"Show door frame"}));
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << "opening a sub-menu changes nothing";
    m_Choose(L"Double");
    // Choosing the selected row is not ignored: it sets the glazing back to unknown, and the
    // "Unknown" row becomes the selected one.
    EXPECT_EQ(m_Door()->m_GetGlazing(), kDoorGlazingUnknown);
    EXPECT_EQ(m_Selected(), (Texts{L"Unknown", L"Show door frame"}));
    // The step is named by the row that was tapped, not by the glazing that results.
    EXPECT_EQ(m_LastStepName(), L"Double");
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(DoorMenus, TheOpeningsMenuListsZeroToTen)
{
    m_Open(kPatio, nullptr, true);
    m_TapDoor();
    // The row is found by its full text, count included, so this works only while the door has no
    // openings.
    m_Choose(L"Openings (0)...");
    EXPECT_EQ(m_Texts(), (Texts{L"Openings:", L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"-",
                                L"< Back"}));
    m_Choose(L"4");
    EXPECT_EQ(m_Door()->m_GetEPCOpenings(), 4);
    EXPECT_EQ(m_Selected(), Texts{L"4"});
    // The main menu is built again with the new count in its row.
    m_Choose(L"< Back");
    EXPECT_TRUE(m_Has(L"Openings (4)..."));
    // Going into the sub-menu and back adds nothing: the choice of 4 is the only step.
    m_ExpectOneUndoableStep();
}

TEST_F(DoorMenus, TheHeightTypedOnThePadShowsAsACustomHeight)
{
    m_Open(kSingle, nullptr, true);
    m_TapDoor();
    m_Choose(L"Height/Proofing...");
    // The height and the draft proofing are separate groups in one menu, and each has its own
    // selected row.
    EXPECT_EQ(m_Texts(), (Texts{L"Height:", L"1.981m", L"Other...", L"-", L"Draft proofing:", L"(Exclude)", L"No",
                                L"Yes", L"-", L"Insulated", L"-", L"< Back"}));
    EXPECT_EQ(m_Selected(), (Texts{L"1.981m", L"(Exclude)"}));
    m_Choose(L"Other...");
    // The pad is reached through m_GetMenu, while m_OpenMenu answers only for the plan menu and is
    // null by now. The cast gives null if some other menu is open.
    auto* pPad = dynamic_cast<Quorin::RoomItemDoorHeightNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr) << "the plan menu closed";
    EXPECT_TRUE(pPad->m_GetShowCurrentValue());
    // The pad holds millimetres, as the door does, although the row shows metres.
    EXPECT_EQ(pPad->m_GetCurrentValue(), 1981);
    // The keys are typed in metres: 2.1 becomes a height of 2100.
    for (const wchar_t* pszKey : {L"2", L".", L"1", L"Enter"})
        pPad->m_OnKey(CString(pszKey));
    // One update of the application is run after Enter; the stored height, the step and the closed
    // pad are checked only after it.
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Door()->m_GetHeight(), 2100);
    EXPECT_EQ(m_LastStepName(), L"Door-ChangeHeight");
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr) << "the pad closed";

    // The pad has closed and the plan menu closed before it, so the door has to be tapped again.
    m_TapDoor();
    m_Choose(L"Height/Proofing...");
    const Texts texts = m_Texts();
    ASSERT_GE(texts.size(), 3U);
    // The kind's own height stays on offer as the first choice, and the typed one gets a row after
    // it, which is now the selected one.
    EXPECT_EQ(Texts(texts.begin(), texts.begin() + 3), (Texts{L"Height:", L"1.981m", L"Custom: 2.100m"}));
    EXPECT_EQ(m_Selected(), (Texts{L"Custom: 2.100m", L"(Exclude)"}));
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(DoorMenus, TheDefaultHeightRowGivesTheDoorItsKindsHeightAgain)
{
    // Starts from a height that is not the kind's own, so choosing the default row is a real
    // change and makes a step.
    m_Open(kSingle, [](CRoomItem& door) { door.m_SetHeight(2100); }, true);
    m_TapDoor();
    m_Choose(L"Height/Proofing...");
    m_Choose(L"1.981m");
    EXPECT_EQ(m_Door()->m_GetHeight(), 1981);
    EXPECT_EQ(m_Selected(), (Texts{L"1.981m", L"(Exclude)"}));
    // The same step name as for a height typed on the pad.
    EXPECT_EQ(m_LastStepName(), L"Door-ChangeHeight");
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(DoorMenus, ProofingAndInsulationAreRecordedByName)
{
    // These steps carry fixed names of their own, unlike a glazing choice, whose step is named by
    // its row.
    const struct {
        const wchar_t* pszRow;
        const wchar_t* pszStep;
    } cases[] = {{L"Yes", L"setDraftProofing"}, {L"Insulated", L"setInsulated"}};
    for (const auto& c : cases) {
        // The wide step name is narrowed one character at a time for the trace, which suits plain
        // ASCII names only.
        SCOPED_TRACE(testing::Message() << std::string(c.pszStep, c.pszStep + std::wcslen(c.pszStep)));
        m_Open(kSingle, nullptr, true);
        m_TapDoor();
        m_Choose(L"Height/Proofing...");
        m_Choose(c.pszRow);
        // The sub-menu stays, showing the choice.
        ASSERT_NE(m_Row(c.pszRow), nullptr);
        EXPECT_TRUE(m_Row(c.pszRow)->m_IsChecked());
        EXPECT_EQ(m_LastStepName(), c.pszStep);
        m_ExpectOneUndoableStepAfterLayout();
        m_Interface().m_CloseAllMenus();
    }
    EXPECT_EQ(m_Door()->m_GetStoredDraftProofing(), kDraftProofingExclude) << "undone";
}

TEST_F(DoorMenus, TheHeightPadRefusesAnEmptyOrOutOfRangeEntry)
{
    // The first list is Enter with nothing typed, the second a number that is too large.
    for (const std::vector<const wchar_t*>& keys :
         {std::vector<const wchar_t*>{L"Enter"}, std::vector<const wchar_t*>{L"2", L"0", L"0", L"Enter"}}) {
        m_Open(kSingle);
        CRoomItem& door = *m_Door();
        // The pad is opened directly, without a tap or the survey's sub-menu. Until the loop's
        // next m_Open nothing replaces the door, so the reference to it stays usable.
        Quorin::OpenDoorHeightPad(&m_Interface(), door);
        auto* pPad = dynamic_cast<Quorin::RoomItemDoorHeightNumberPad*>(m_Interface().m_GetMenu());
        ASSERT_NE(pPad, nullptr);
        // 200 metres is past the 100 m a pad accepts.
        for (const wchar_t* pszKey : keys)
            pPad->m_OnKey(CString(pszKey));
        m_Advance(0);
        m_App().m_Update();
        // A refused entry leaves the door's height as it was and records no step.
        EXPECT_EQ(door.m_GetHeight(), 1981);
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
        // Closes whatever the refused entry has left open before the next case starts.
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(DoorMenus, OnePadTargetServesTheDoorAndItsBoxSitsTwentyPixelsOffTheWall)
{
    m_Open(kSingle);
    CRoomItem& door = *m_Door();
    Quorin::RoomItemDoorEditor* pEditor = Quorin::EditorOf(&door)->m_AsDoorEditor();
    // Asked for before any pad exists and compared by address later: opening the pad twice and
    // asking again must all give this same object.
    CNumberPadTarget_DoorHeight* pTarget = pEditor->m_GetHeightTarget(door);
    Quorin::OpenDoorHeightPad(&m_Interface(), door);
    Quorin::OpenDoorHeightPad(&m_Interface(), door);
    auto* pPad = dynamic_cast<Quorin::RoomItemDoorHeightNumberPad*>(m_Interface().m_GetMenu());
    ASSERT_NE(pPad, nullptr);
    EXPECT_EQ(pPad->m_GetTarget(), pTarget);
    EXPECT_EQ(pEditor->m_GetHeightTarget(door), pTarget);
    // The first wall's normal points into the room (-y): the box lies 20
    // pixels the other way from the door's anchor, at any zoom.
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    for (const int nZoom : {100, 50, 200}) {
        SCOPED_TRACE(nZoom);
        mapping.m_SetZoom(nZoom);
        // Worked out again for every zoom, since the anchor's place on the screen moves with it
        // while the box's offset and size stay in pixels.
        const CPoint s = mapping.m_WorldToScreen(door.m_GetAnchor());
        // Only the sign of y is used; it tells on which side of the wall the room lies.
        const CMVector vNormal = door.m_GetWall()->m_GetNormal(1000);
        const int nSign = vNormal.y < 0 ? 1 : -1;
        // The box is 44 by 18 pixels. With the anchor at (400, 300) and the sign 1 its centre is
        // at (400, 320), so it runs from (378, 311) to (422, 329).
        EXPECT_EQ(pPad->m_GetTargetRect(&mapping), CRect(s.x - 22, s.y + nSign * 20 - 9, s.x + 22, s.y + nSign * 20 + 9));
    }
}

TEST_F(DoorMenus, APadLeftOpenWhenItsDoorIsDeletedClosesWithoutAChange)
{
    m_Open(kSingle);
    Quorin::OpenDoorHeightPad(&m_Interface(), *m_Door());
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr);
    // Deleted through the room and not from a menu, so the pad is still open when its door goes.
    // The pointer must not be used after the deletion.
    CRoomItem* pDoor = m_Door();
    m_Room()->m_DeleteItems(&m_Data(), m_Interface().m_GetMapping(), std::vector<CRoomItem*>{pDoor});
    // A paint and an update both run with the door already gone; the pad must get through them and
    // be closed at the end.
    m_PaintAndRebuild();
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
}

TEST_F(DoorMenus, ACupboardBehindTheDoorIsOneStepWithTheRoomItsMarkAndTheLink)
{
    const int nRooms = m_MakeCupboardBehindTheDoor();
    // Fatal, because without a new room the index nRooms would be past the last one.
    ASSERT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), nRooms + 1);
    CRoom* pCupboard = m_Data().m_GetCurrentFloor()->m_GetRoom(nRooms);
    EXPECT_TRUE(pCupboard->m_IsCupboard());
    EXPECT_EQ(m_Door()->m_GetDoor()->m_GetLinkedRoom(), pCupboard);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_LastStepName(), L"Create room");
    // The room, its mark as a cupboard and the door's link belong to one step, so a single Undo
    // must remove them together.
    m_ExpectOneUndoableStep();
}

TEST_F(DoorMenus, ACupboardBehindTheDoorIsStillACupboardWhenItsStepIsReadBack)
{
    const int nRooms = m_MakeCupboardBehindTheDoor();
    ASSERT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), nRooms + 1);
    // The plan as written before it is read back, for the comparison at the end.
    const auto memory = m_Data().m_WritePlanBytes();
    // Recovery and reopening read the plan back: the cupboard, which holds
    // no item of its own, stays a cupboard behind its door.
    m_Interface().m_RestoreLastStep();
    // The room and the door are both looked up again, because pointers from before the restore may
    // belong to the plan that was replaced.
    CRoom* pCupboard = m_Data().m_GetCurrentFloor()->m_GetRoom(nRooms);
    ASSERT_NE(pCupboard, nullptr);
    EXPECT_TRUE(pCupboard->m_GetItems().empty());
    EXPECT_TRUE(pCupboard->m_IsCupboard());
    EXPECT_EQ(m_Door()->m_GetDoor()->m_GetLinkedRoom(), pCupboard);
    // Reading the plan back and writing it again must give the same bytes, so nothing was lost or
    // added on the way.
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == memory);
}

TEST_F(DoorMenus, ADoorOnAnExtraWallIsAnAttachedDoorWithoutRoomRows)
{
    // The extra wall runs 2000 long through the room, from x -500 to -2500 at y -1500, and the
    // door goes at its middle. The wall's direction is worked out from its end point, so it is
    // updated after both ends are set and before the door is placed.
    m_OpenSquareRoom(3000, [this] {
        std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
        CExtraWall* pWall = m_Room()->m_AddExtraWall(pFactory.get());
        pWall->m_SetStart(CMPoint(-500, -1500));
        pWall->m_SetEnd(CMPoint(-2500, -1500));
        pWall->m_UpdateDirectionFromEnd();
        m_Room()->m_CreateItem(ItemKind::kDoor, kDouble, CString(), pWall, CMPoint(-1500, -1500));
    });
    CRoomItem* pDoor = m_Door();
    // Makes sure the door did not land on one of the room's own walls, whose menu would have other
    // rows.
    ASSERT_TRUE(pDoor->m_GetWall()->m_IsExtraWall());
    // Selected through its editor, because m_TapDoor taps the opening in the first wall. Only
    // texts are read afterwards and no row is tapped, so no paint is needed.
    Quorin::EditorOf(pDoor)->m_OnSelect(*pDoor, &m_Interface());
    EXPECT_EQ(m_Texts(), (Texts{L"Attached Door", L"-", L"Show door frame", L"-", L"Description", L"Delete"}));
}

TEST_F(DoorMenus, ARoomMadeBehindTheDoorIsLinkedToIt)
{
    m_Open(kSingle);
    const int nRooms = m_Data().m_GetCurrentFloor()->m_GetRoomCount();
    CRoomItem& door = *m_Door();
    // Calls the editor directly, since the menu's "Create room" row opens a room creator instead
    // of making a room at once.
    CRoom* pRoom = Quorin::EditorOf(&door)->m_AsDoorEditor()->m_CreateRoomBehindDoor(door, &m_Interface());
    ASSERT_NE(pRoom, nullptr);
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), nRooms + 1);
    // A room and a cupboard share the step name "Create room", so this mark is what tells them
    // apart.
    EXPECT_FALSE(pRoom->m_IsCupboard());
    EXPECT_EQ(door.m_GetDoor()->m_GetLinkedRoom(), pRoom);
    EXPECT_EQ(m_LastStepName(), L"Create room");
    m_ExpectOneUndoableStep();
}

TEST_F(DoorMenus, CreateRoomOpensARoomCreatorAtTheDoorAndRecordsNothing)
{
    m_Open(kSingle);
    m_TapDoor();
    m_Choose(L"Create room");
    // Unlike "Create cupboard", this choice adds no step yet: the count is still the one from
    // before the tap.
    EXPECT_TRUE(m_Interface().m_HasRoomCreator());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(DoorMenus, AGarageDoorTappedShowsItsOwnMenu)
{
    // Not the door family's menu: no room rows, no glazing, no frame.
    m_OpenWithItem(ItemKind::kGarageDoor, 0, 2400, nullptr, false);
    // The garage door also sits 1500 along the first wall, so the same tap reaches it. m_Open
    // cannot be used to place it, because it makes items of the kind kDoor only.
    m_TapDoor();
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Texts(), (Texts{L"Garage Door", L"-", L"Description", L"Delete"}));
}
