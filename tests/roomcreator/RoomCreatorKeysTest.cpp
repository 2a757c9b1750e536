// The room creator's keys: stepped lengths, the span's ends, Delete and
// Undo.

#include "CreatorAppFixture.h"

#include "model/NormalWall.h"
#include "support/TestUser.h"
#include "foundation/TestKeyboardInterpreter.h"

#include <gtest/gtest.h>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

class CreatorKeys : public CreatorAppFixture {
protected:
    // The preset's first corner with a typed size, its second left free.
    void m_TypedPreset(int nSize)
    {
        CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
        list.m_GetAt(1).m_nUserSize = nSize;
        list.m_GetAt(2).m_nMethod = 0;
    }
    // A second floor above the first, current, with a creator of its own.
    void m_UpperFloor()
    {
        m_NewPlan();
        m_Data().m_AddDefaultRoom(false);
        CFloor* pUpper = m_Data().m_AddFloor();
        m_Data().m_SetCurrentFloor(pUpper);
        m_Interface().m_OnCurrentFloorChanged();
        ASSERT_NE(m_Creator(), nullptr);
        ASSERT_TRUE(m_Data().m_IsCurrentFloorRemovable());
    }
};

} // namespace

TEST_F(CreatorKeys, PlusStepsATypedLengthAndMovesAFreeLastCorner)
{
    const struct {
        int nUnits;
        int nTyped;
        char16_t cKey;
        int nExpected;
    } cases[] = {
        {14, 3000, u'+', 3010},
        {14, 3004, u'-', 2990}, // rounded to 3000 first
        // 3000 mm is 9'10" (118 inches, 2997 mm); an inch is 25 mm on.
        {15, 3000, u'+', 3022},
    };
    for (const auto& c : cases) {
        m_NewPlan();
        m_Data().m_SetMetresOrFeet(c.nUnits);
        m_TypedPreset(c.nTyped);
        EXPECT_TRUE(m_Char(c.cKey));
        const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
        EXPECT_EQ(list.m_GetAt(1).m_nUserSize, c.nExpected) << c.nUnits;
        EXPECT_TRUE(list.m_GetAt(1).m_bUserTyped);
        // The wall runs towards -x: the last corner moves by the change.
        EXPECT_EQ(Text(list.m_GetAt(2).m_GetPoint()), Text(CMPoint(-50 - (c.nExpected - c.nTyped), 50)))
            << c.nUnits;
    }
}

// A wall dragged out and never typed steps from the length it shows: the
// dragger drawn 91 pixels on leaves the wall shown 2921 mm long (10.68 mm a
// pixel in the empty plan's view between the toolbars, the bottom one's 48
// pixel buttons included); "+" makes it a typed 2930 mm (2920 rounded to
// 10 mm, plus 10), "-" a typed 2910 mm, not a typed 10 mm.
TEST_F(CreatorKeys, PlusOnADraggedWallStepsFromItsShownLength)
{
    for (const char16_t cKey : {u'+', u'-'}) {
        m_NewPlan();
        testsupport::TestUser user(m_App(), m_Interface());
        user.layoutPaintRebuild();
        m_DragDraggerOn(user, 91);
        m_Interface().m_CloseMenu();
        user.layoutPaintRebuild();
        const auto c0 = [this]() -> CRCChosenCorner& { return m_Creator()->m_ChosenCorners.m_GetAt(1); };
        ASSERT_EQ(c0().m_nShownLength, 2921);
        ASSERT_FALSE(c0().m_bUserTyped);
        const CMPoint ptEnd = m_Creator()->m_ChosenCorners.m_GetAt(2).m_GetPoint();
        user.key(cKey);
        user.layoutPaintRebuild();
        const int nExpected = cKey == u'+' ? 2930 : 2910;
        EXPECT_EQ(c0().m_nUserSize, nExpected);
        EXPECT_TRUE(c0().m_bUserTyped);
        // The free last corner moves on by the change from the shown length,
        // along the wall (towards -x).
        EXPECT_EQ(Text(m_Creator()->m_ChosenCorners.m_GetAt(2).m_GetPoint()),
                  Text(CMPoint(ptEnd.x - (nExpected - 2921), ptEnd.y)));
    }
}

TEST_F(CreatorKeys, PlusWithAFixedLastCornerOrTooFewCornersMovesNothing)
{
    m_NewPlan();
    m_TypedPreset(3000);
    m_Creator()->m_ChosenCorners.m_GetAt(2).m_nMethod = 3;
    EXPECT_TRUE(m_Char(u'+'));
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    EXPECT_EQ(m_Creator()->m_ChosenCorners.m_GetAt(1).m_nUserSize, 3010);

    m_UpperFloor();
    EXPECT_TRUE(m_Char(u'+')) << "used, though nothing changes";
    EXPECT_FALSE(m_Creator()->m_StepLength(1, true));
}

TEST_F(CreatorKeys, SpanEndKeysFinishAtTheMatchingEnd)
{
    m_NewPlan();
    m_Data().m_AddDefaultRoom(false);
    // A wall of the default room that runs along y.
    CRoom* pRoom = m_Floor()->m_GetRoom(0);
    CWall* pWall = nullptr;
    for (const auto& p : pRoom->m_GetWalls())
        if (p->m_GetDirection().x == 0 && pWall == nullptr)
            pWall = p.get();
    ASSERT_NE(pWall, nullptr);
    m_Interface().m_StartRoomCreatorAtWall(pWall, nullptr, 1000);
    CRoomCreator_Edit* c = m_Creator();
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->m_AvailableCorners.size(), 2u);
    const CMPoint a = c->m_SpanStart.m_GetPoint();
    const CMPoint b = c->m_SpanEnd.m_GetPoint();
    ASSERT_EQ(a.x, b.x) << Text(a) << " " << Text(b);
    EXPECT_FALSE(m_Char(u'L')) << "the span's ends differ in x only along y";
    EXPECT_FALSE(m_Char(u'Q'));
    EXPECT_TRUE(m_Char(u'T'));
    ASSERT_FALSE(m_Corners().empty());
    EXPECT_EQ(m_Corners().front(), Text(a.y < b.y ? a : b));
    EXPECT_FALSE(m_Char(u'B')) << "only before the first corner";

    // On the room's first wall, along y = 0, the span's ends differ in x.
    m_Interface().m_StartRoomCreatorAtWall(pRoom->m_GetWall(0), nullptr, 1000);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_FALSE(m_Char(u'T'));
    EXPECT_TRUE(m_Corners().empty());
}

TEST_F(CreatorKeys, UndoCancelsRestartsOrReopensTheLastCorner)
{
    // Three corners: the third goes and the second is open again.
    m_NewPlan();
    m_DragTo(CMPoint(-50, -2950));
    m_Creator()->m_ChosenCorners.m_GetAt(2).m_nUserSize = 3000;
    EXPECT_TRUE(m_Key(KeyboardState::kUndo));
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    EXPECT_EQ(m_Creator()->m_ChosenCorners.m_GetAt(2).m_nUserSize, 0);
    EXPECT_FALSE(m_Creator()->m_ChosenCorners.m_GetAt(2).m_bUserTyped);

    // Two corners on an empty upper floor: an empty start.
    m_UpperFloor();
    ASSERT_TRUE(m_Creator()->m_SetCornersFromText(CString(L"0,0 2000,0"), m_Mapping(), 100));
    ASSERT_EQ(m_Corners().size(), 2u);
    EXPECT_TRUE(m_Key(KeyboardState::kUndo));
    EXPECT_TRUE(m_Corners().empty());
    ASSERT_NE(m_Creator(), nullptr);

    // No corner: the creator is cancelled once the event is over.
    EXPECT_TRUE(m_Key(KeyboardState::kUndo));
    EXPECT_NE(m_Creator(), nullptr);
    m_Settle();
    EXPECT_EQ(m_Creator(), nullptr);
}

TEST_F(CreatorKeys, DeleteRemovesTheLastCornerAndOtherKeysAreNotUsed)
{
    m_NewPlan();
    m_DragTo(CMPoint(-50, -2950));
    EXPECT_TRUE(m_Key(KeyboardState::kDelete));
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    EXPECT_FALSE(m_Char(u'x'));
    EXPECT_FALSE(m_Key(KeyboardState::kEscape));
}

TEST_F(CreatorKeys, TheWindowsKeysReachTheCreatorThroughTheKeyRouting)
{
    m_NewPlan();
    m_DragTo(CMPoint(-50, -2950));
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    user.keyCode(TestKeys::kDelete);
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    ASSERT_NE(m_Creator(), nullptr);
}

TEST_F(CreatorKeys, AnArrowTowardsTheMainGrabberAddsAWallOfFixedLength)
{
    m_NewPlan();
    // The main grabber straight up from the last corner.
    const CPoint ptGrabber = m_View(CMPoint(-50, -5));
    m_Creator()->m_SetGrabberRects(CRect(ptGrabber.x - 10, ptGrabber.y - 10, ptGrabber.x + 10, ptGrabber.y + 10),
                                   CRect(-5010, -5010, -4990, -4990));
    EXPECT_FALSE(m_Creator()->m_IsGrabberTowards(KeyboardState(KeyboardState::kDown, 0, 0)));
    EXPECT_TRUE(m_Creator()->m_IsGrabberTowards(KeyboardState(KeyboardState::kCharacter, u'c', 0)));
    // Not before the user has started working.
    EXPECT_TRUE(m_Key(KeyboardState::kUp));
    EXPECT_EQ(m_Corners().size(), 2u);
    m_Creator()->m_bChanged = true;
    EXPECT_TRUE(m_Key(KeyboardState::kUp));
    ASSERT_EQ(m_Corners().size(), 3u);
    const CMPoint ptNew = m_Creator()->m_ChosenCorners.m_GetLastReal()->m_GetPoint();
    EXPECT_EQ(static_cast<int>(ptNew.m_DistanceTo(CMPoint(-50, 50)) + 0.5), 1100) << Text(ptNew);
}
