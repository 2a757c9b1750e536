// The number pad driven through the interface's key entry point: the typed
// text read as millimetres in metres or in feet and inches, entries it
// refuses, Esc, Enter, the unit keys and Backspace; and the ceiling height
// pad's Enter as one undo step.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include "app/RoomCreatorBase.h"
#include "app/UIRootBase.h"
#include "app/UndoData.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "menus/NumberPad.h"
#include "menus/RoomNumberPad.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::AppFixture;

namespace {

// A pad that records the value its Enter was given.
class RecordingPad : public CNumberPad {
public:
    using CNumberPad::CNumberPad;
    // Enter reaches this only for an entry the pad accepts, so nEnters staying 0 shows a refusal.
    // The value is copied out through pValue during the call.
    int m_OnEnter(CZORInterface*, CZORMapping*, int, int) override
    {
        ++nEnters;
        if (pValue)
            *pValue = m_GetValue();
        return 0;
    }
    // With 0 as the current value an untyped pad has nothing to show, which the drawing test needs
    // for its first, blank paint.
    int m_GetCurrentValue() override { return 0; }
    // A fixed place on the plan. The drawing test looks for ink in this rectangle grown by 10 on
    // each side: 90,90 to 155,128.
    CRect m_GetTargetRect(CZORMapping*) override { return CRect(100, 100, 145, 118); }
    int nEnters = 0;
    // Where Enter leaves the value: the pad is gone after it.
    int* pValue = nullptr;
};

class NumberPadTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    // The interface owns the pad, so the returned pointer is good only until that pad is closed or
    // replaced. It is taken before the move, which empties pPad.
    RecordingPad* m_OpenPad()
    {
        auto pPad = std::make_unique<RecordingPad>(&m_Interface());
        RecordingPad* p = pPad.get();
        m_Interface().m_SetMenu(std::move(pPad));
        return p;
    }
    // Sends one key press per character. The cast suits plain ASCII keys only.
    void m_Type(const std::string& keys)
    {
        for (char c : keys)
            pUser->key(static_cast<char16_t>(c));
    }
    void m_Feet() { m_Data().m_SetMetresOrFeet(15); }
    std::unique_ptr<testsupport::TestUser> pUser;
};

// One typed text with the entry the pad should show and its value in millimetres; 0 stands for an
// entry that is refused.
struct ValueCase {
    const char* pszKeys;
    bool bFeet;
    const wchar_t* pszEntry;
    int nValue;
};

} // namespace

TEST_F(NumberPadTest, TheTypedTextIsReadAsMillimetres)
{
    // Metres are cut to whole millimetres, not rounded: 2.4567 gives 2456. 1.005 and 2.01 catch a
    // plain multiplication in doubles, which lands just under 1005 and 2010 and would be cut one
    // too low. In feet the point parts feet from inches: 12'6 is 150 inches, 3810 mm. 5'14 gives
    // 1803, which is 71 inches and not 74, so 14 inches count as 11. 100 metres passes while
    // 100.001 is refused, as are a second point and a number too big for an int.
    const ValueCase cases[] = {
        {"2.45", false, L"2.45", 2450},   {"2.4567", false, L"2.4567", 2456}, {"1.005", false, L"1.005", 1005},
        {"2.01", false, L"2.01", 2010},   {".5", false, L".5", 500},          {"100", false, L"100", 100000},
        {"12.6", true, L"12'6", 3810},    {"10.", true, L"10'", 3048},        {"5.14", true, L"5'14", 1803},
        {"5", true, L"5", 1524},          {"1.5.1", true, L"1'5'1", 0},       {"", false, L"", 0},
        {"0.0005", false, L"0.0005", 0},  {"1.2.3", false, L"1.2.3", 0},      {"100.001", false, L"100.001", 0},
        {"100000.001", false, L"100000.001", 0}, {"99999999999", false, L"99999999999", 0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        // 14 is metres and 15 is feet. The unit is set before typing because it decides what the
        // point key means: "12.6" shows as 12.6 in metres but as 12'6 in feet.
        m_Data().m_SetMetresOrFeet(c.bFeet ? 15 : 14);
        RecordingPad* pPad = m_OpenPad();
        m_Type(c.pszKeys);
        EXPECT_EQ(pPad->m_GetEntry(), c.pszEntry);
        EXPECT_EQ(pPad->m_GetValue(), c.nValue);
        m_Interface().m_CloseMenu();
    }
}

TEST_F(NumberPadTest, EnterHandsOverTheValueAndARefusedEntryClosesAsEsc)
{
    // Starts at -1 so that an Enter that never arrived differs from one that handed over 0.
    int nValue = -1;
    m_OpenPad()->pValue = &nValue;
    m_Type("2.45");
    pUser->keyCode(TestKeys::kReturn);
    EXPECT_EQ(nValue, 2450);
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);

    // Nothing typed, two points, and a length below one millimetre: each reads as 0.
    for (const char* pszKeys : {"", "1.2.3", "0.0005"}) {
        SCOPED_TRACE(pszKeys);
        RecordingPad* pRefused = m_OpenPad();
        m_Type(pszKeys);
        // Calling the pad directly leaves its closing in the queue, so the pad still exists for
        // the next two checks. After m_Advance(0) pRefused must not be used.
        pRefused->m_OnKey(CString(L"Enter"));
        EXPECT_EQ(pRefused->nEnters, 0);
        EXPECT_FALSE(pRefused->m_IsActive());
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
    }

    m_OpenPad();
    m_Type("3");
    pUser->keyCode(TestKeys::kEscape);
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
}

TEST_F(NumberPadTest, TheUnitKeysAndTheFeetMark)
{
    RecordingPad* pPad = m_OpenPad();
    m_Type("m");
    EXPECT_EQ(m_Interface().m_GetMenu(), pPad) << "metres already: the pad stays";
    EXPECT_EQ(m_Data().m_GetMetresOrFeet(), 14);
    m_Type("f");
    EXPECT_EQ(m_Data().m_GetMetresOrFeet(), 15);
    EXPECT_EQ(m_App().m_GetSettingInt(CString(L"Settings"), CString(L"MetresOrFeet"), 0), 15);
    EXPECT_EQ(m_Interface().m_GetMenu(), pPad);
    m_Type("1.");
    EXPECT_EQ(pPad->m_GetEntry(), L"1'");
    // The switch back to metres is posted, so the plan's unit is read only after the queue has
    // run.
    pPad->m_OnKey(CString(L"m"));
    m_Advance(0);
    EXPECT_EQ(m_Data().m_GetMetresOrFeet(), 14);
}

TEST_F(NumberPadTest, BackspaceOnAnEmptyEntryClosesThePadOnlyInTheRoomCreator)
{
    RecordingPad* pPad = m_OpenPad();
    m_Type("12");
    pUser->keyCode(TestKeys::kBackSpace);
    EXPECT_EQ(pPad->m_GetEntry(), L"1");
    // The first of these two removes the "1" that is left; the second meets an empty entry, the
    // case under test.
    pPad->m_OnKey(CString(L"Backspace"));
    pPad->m_OnKey(CString(L"Backspace"));
    EXPECT_TRUE(pPad->m_IsActive());
    // Runs anything posted, so that a late closing would show here.
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetMenu(), pPad);
    EXPECT_FALSE(pPad->m_IsEmptyInRoomCreator()) << "an empty pad without the creator";

    // The creator has to be in place before the key is pressed, since the same Backspace on an
    // empty entry left the earlier pad open.
    m_Interface().m_SetRoomCreator(std::make_unique<CRoomCreatorBase>());
    m_Interface().m_SetNumberPad(std::make_unique<RecordingPad>(&m_Interface()));
    auto* pCreatorPad = static_cast<RecordingPad*>(m_Interface().m_GetMenu());
    EXPECT_TRUE(pCreatorPad->m_IsEmptyInRoomCreator()) << "the keypad dims Cancel, Delete and Enter";
    EXPECT_FALSE(pCreatorPad->m_OnKeyboard(&m_Interface(), Quorin::KeyboardState(Quorin::KeyboardState::kBackspace, 0, 0)))
        << "with nothing typed the key is the creator's";
    // The keyboard route above declined the key, but the pad's own Backspace key does act on an
    // empty entry here and closes the pad.
    pCreatorPad->m_OnKey(CString(L"Backspace"));
    EXPECT_FALSE(pCreatorPad->m_IsActive());
}

TEST_F(NumberPadTest, TheCeilingHeightPadSetsTheRoomAndCopiesTheHeightToRoomsWithoutOne)
{
    // Room 0 gets the typed height, room 1 has none of its own, and room 2 is given 2700, which
    // must survive.
    for (int i = 0; i < 3; ++i)
        m_Data().m_AddDefaultRoom(false);
    m_Data().m_GetCurrentFloor()->m_GetRoom(2)->m_SetCeilingHeight(2700);
    m_Interface().m_SetChanged(CString(L"Rooms"));
    m_Advance(0);
    m_App().m_Update();
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), 1);
    // Read back once, as every later state is.
    m_Interface().m_RestoreLastStep();
    // The rooms are looked up only after the restore, which reads the plan back; pointers taken
    // earlier could refer to rooms that are gone.
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetRoomCount(), 3);
    CRoom* pRoom = pFloor->m_GetRoom(0);
    CRoom* pBare = pFloor->m_GetRoom(1);
    CRoom* pOwn = pFloor->m_GetRoom(2);
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Interface().m_SetMenu(std::make_unique<Quorin::RoomNumberPad>(&m_Interface(), pRoom));
    m_Type("2.4");
    pUser->keyCode(TestKeys::kReturn);
    EXPECT_EQ(pRoom->m_GetStoredCeilingHeight(), 2400);
    // A copied height is stored negated, which keeps it distinct from the positive 2400 entered
    // for room 0.
    EXPECT_EQ(pBare->m_GetStoredCeilingHeight(), -2400);
    EXPECT_EQ(pOwn->m_GetStoredCeilingHeight(), 2700);
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Change ceiling height");
    m_Interface().m_Undo();
    // Comparing the written plan covers all three rooms at once, without using the room pointers
    // after the undo.
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
}

// A pad's closing runs after the key was handled; a pad opened in its
// place before that (the allocator may give it the closed pad's address)
// stays open. The unit key's switch, posted the same way, changes only the
// plan it was typed for.
TEST_F(NumberPadTest, APadsPostedWorkLeavesWhatReplacedItAlone)
{
    RecordingPad* pRefused = m_OpenPad();
    m_Type("1.2.3");
    pRefused->m_OnKey(CString(L"Enter"));
    ASSERT_FALSE(pRefused->m_IsActive());
    // Replaces the refused pad while its closing is still queued; pRefused is not used from here
    // on.
    RecordingPad* pNext = m_OpenPad();
    m_Advance(0);
    ASSERT_EQ(m_Interface().m_GetMenu(), pNext) << "the new pad stays open";
    EXPECT_TRUE(pNext->m_IsActive());

    ASSERT_TRUE(m_Data().m_IsMetric());
    pNext->m_OnKey(CString(L"f"));
    m_Advance(0);
    EXPECT_FALSE(m_Data().m_IsMetric()) << "the key's own plan switches";
    m_Interface().m_CloseMenu();
    // The plan is in feet now, so "m" posts a real switch. The pad and then the plan are replaced
    // before the queue runs.
    m_OpenPad()->m_OnKey(CString(L"m"));
    m_Interface().m_CloseMenu();
    m_Data().m_NewDocument(false);
    const bool bMetric = m_Data().m_IsMetric();
    m_Advance(0);
    EXPECT_EQ(m_Data().m_IsMetric(), bMetric) << "another plan opened meanwhile keeps its units";
}

namespace {

// Counts the pixels that are not pure white, right and bottom edges excluded. Even a faint
// antialiased pixel counts, so the area must be filled white before drawing.
int CountInked(const testsupport::TestCanvas& canvas, const CRect& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += canvas.pixel(x, y) != 0xFFFFFF ? 1 : 0;
    return n;
}

} // namespace

TEST_F(NumberPadTest, ThePadDrawsTheTypedTextAtItsTargetAndACurveToItsKeysOnceTheyAreLaidOut)
{
    RecordingPad* pPad = m_OpenPad();
    // Opening the pad shows its key page; first the pad alone, without it.
    CUIRootBase* pRoot = m_Interface().m_GetUIRoot();
    ASSERT_NE(pRoot, nullptr);
    pRoot->m_RemoveNumpad(false);
    testsupport::TestCanvas canvas(800, 400);
    const auto paint = [&] {
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) {
                // Wipes the previous paint, so each count concerns the latest drawing alone.
                drawing.m_FillRect(CRect(0, 0, 800, 400), 0xFFFFFF);
                pPad->m_Draw(drawing, nullptr);
            },
            m_Interface().m_GetMapping());
    };
    const CRect rcTarget(90, 90, 155, 128);
    // A strip just left of the keys laid out below, around their middle height of 250, where the
    // connector has to arrive.
    const CRect rcKeysEnd(560, 240, 600, 260);
    paint();
    EXPECT_EQ(CountInked(canvas, CRect(0, 0, 800, 400)), 0) << "nothing typed, no current value";

    m_Type("2.45");
    paint();
    EXPECT_GT(CountInked(canvas, rcTarget), 0);
    EXPECT_EQ(CountInked(canvas, rcKeysEnd), 0) << "no key page laid out: no connector";

    // The first rectangle is the key page, the second the size box. The connector ends at the
    // middle of the keys' left edge: x 600, y (150 + 350) / 2 = 250.
    pPad->m_LayoutFromRects(CRect(600, 150, 780, 350), CRect(600, 40, 700, 80));
    EXPECT_EQ(pPad->m_GetKeysPoint(), CPoint(600, 250));
    paint();
    canvas.write("numpad");
    EXPECT_GT(CountInked(canvas, rcKeysEnd), 0) << "the connector reaches the keys";
    EXPECT_GT(CountInked(canvas, CRect(600, 40, 700, 80)), 0) << "the typed text in the size box";

    // The placement is kept until the view is reset for a new screen size.
    pPad->m_LayoutFromRects(CRect(300, 150, 480, 350), CRect(300, 40, 400, 80));
    EXPECT_EQ(pPad->m_GetKeysPoint(), CPoint(600, 250));
    ASSERT_EQ(m_Interface().m_GetMenu(), pPad);
    m_Interface().m_ResetView();
    pPad->m_LayoutFromRects(CRect(300, 150, 480, 350), CRect(300, 40, 400, 80));
    EXPECT_EQ(pPad->m_GetKeysPoint(), CPoint(300, 250));
}

TEST_F(NumberPadTest, UnlockingOtherSizesForgetsTheTypedLengthsOfWallsRunningTheSameWayAsOneStep)
{
    m_Data().m_AddDefaultRoom(false);
    m_Interface().m_SetChanged(CString(L"Room"));
    m_Advance(0);
    m_App().m_Update();
    m_Interface().m_RestoreLastStep();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
    std::vector<CNormalWall*> walls;
    for (const auto& pWall : pRoom->m_GetWalls())
        walls.push_back(dynamic_cast<CNormalWall*>(pWall.get()));
    ASSERT_EQ(walls.size(), 4U);
    // Every wall gets a typed length, so a 0 afterwards can only come from the unlocking.
    for (CNormalWall* pWall : walls)
        pWall->m_SetEnteredLengthValue(2000);
    RecordingPad* pPad = m_OpenPad();
    // The lengths are cleared at once, but the undo step is recorded only when the queue and the
    // update have run.
    pPad->m_UnlockOtherSize(walls[0]);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps) << "no step before the change";
    EXPECT_EQ(walls[0]->m_GetEnteredLength(), 0);
    EXPECT_FALSE(walls[0]->m_HasEnteredLength());
    EXPECT_EQ(walls[2]->m_GetEnteredLength(), 0) << "the opposite wall";
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Interface().m_GetMenu(), pPad) << "the pad stays open";
    // One step, after the change and its posted recalculation: it holds
    // the plan as it now is.
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Unlock other size");
    // Steps count from 0, so index nSteps is the newest of the nSteps + 1.
    EXPECT_EQ(CUndoData::m_ReadBytes(*m_Interface().m_GetUndoData()->m_GetSnapshot(nSteps)), m_Data().m_WritePlanBytes());
}
