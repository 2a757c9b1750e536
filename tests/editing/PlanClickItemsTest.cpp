// The plan's own click items as the user meets them: after a layout, paint
// and click-list rebuild, presses at whole view pixels reach the room item,
// the wall, its size box, its corner and the room's fill, and what lies on
// top decides where they overlap. A drag that changes the plan is one undo
// step back to the bytes before it.

#include "DefaultRoomFixture.h"
#include "support/TestUser.h"

#include "app/NumberPadBase.h"
#include "app/RoomTracker.h"
#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/RoomClickItems.h"
#include "editing/RoomItemClickItems.h"
#include "editing/WallClickItems.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One call of the wall press handler. The tests below meet kind -1 for the wall's band, 10 for its
// size box and 12 for its start corner.
struct WallPress {
    CWall* pWall = nullptr;
    int nKind = 0;
};

// The default room with a door on its first wall, and a wall press handler that only notes its
// calls. The simulated user presses at view pixels, which the fixture works out from plan points
// through the current mapping.
class PlanClicks : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom([this] {
            // The door stands 1400 along the first wall, so the tests that want the bare band
            // press it at 500.
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1400, 0));
        });
        // Taken after the door is made, so that the bytes and the step count the tests compare
        // with already include it.
        m_TakeBaseStep();
        SetWallPressHandler([this](CZORInterface*, CWall* pWall, const CMPoint&, int nKind, bool) {
            presses.push_back({pWall, nKind});
        });
        pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        // The size labels' boxes, as the room's label pass lays them out.
        m_Room()->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                       m_Data().m_GetExternalWallThickness());
        // The click list is rebuilt last, once the door and the label boxes are in place, so that
        // the first press finds items for them.
        pUser->layoutPaintRebuild();
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is taken out before the fixture goes.
        // The user goes next, as it works on the app and interface that the base class tears down.
        SetWallPressHandler(nullptr);
        pUser.reset();
        DefaultRoomFixture::TearDown();
    }
    CPoint m_Screen(const CMPoint& p) { return m_Interface().m_GetMapping()->m_WorldToScreen(p); }
    ClickItem* m_HitAt(const CPoint& pt)
    {
        return m_Interface().m_GetClickList()->m_HitTest(*m_Interface().m_GetMapping(), pt);
    }
    // Takes the room's last item, which is the door only as long as no test adds an item after it.
    CRoomItem* m_Door() { return m_Room()->m_GetItems().back().get(); }
    CNormalWall* m_Wall(int i) { return m_Room()->m_GetWall(i)->m_GetNormalWall(); }
    // The middle of the wall's band, at the offset along it.
    CPoint m_OnWall(int i, int nOffset)
    {
        CWall* pWall = m_Room()->m_GetWall(i);
        // The point along the wall lies on the wall's line; half the greatest thickness along the
        // normal leads from there to the middle of the band.
        return m_Screen(pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(pWall->m_GetMaxThickness() / 2));
    }
    // The first wall whose size label shows (of two facing walls only
    // one shows its label).
    int m_LabelledWall()
    {
        for (int i = 0; i < m_Room()->m_GetWallCount(); ++i)
            if (m_Room()->m_IsWallInList(m_Room()->m_GetWall(i)))
                return i;
        // No wall shows its label. The size box test rules this out before it uses the index.
        return -1;
    }
    CPoint m_SizeBoxCentre(int i)
    {
        const CMRect& rc = m_Wall(i)->m_GetSizeLabelRect();
        // The label's rectangle is in plan units, so its centre is found there and only then
        // turned into a pixel.
        return m_Screen(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    }

    std::unique_ptr<testsupport::TestUser> pUser;
    // Not emptied between presses: the sizes the tests expect count from the start of the test.
    std::vector<WallPress> presses;
};

TEST_F(PlanClicks, EachPartOfTheRoomReachesItsOwnHandler)
{
    // The wall's band, away from the door.
    const CPoint ptWall = m_OnWall(0, 500);
    pUser->click(ptWall.x, ptWall.y);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].pWall, m_Room()->m_GetWall(0));
    EXPECT_EQ(presses[0].nKind, -1);
    // The interface keeps its own number for the press, 2, where the handler was given -1.
    EXPECT_EQ(m_Interface().m_GetLastPress().nKind, 2);

    // The size box of the first wall, over its band and the room.
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    const CPoint ptSize = m_SizeBoxCentre(m_LabelledWall());
    // Makes sure the box is on top at this pixel, so that a misplaced box fails here and not as a
    // wrong kind below.
    ASSERT_NE(dynamic_cast<WallSizeClickItem*>(m_HitAt(ptSize)), nullptr);
    pUser->click(ptSize.x, ptSize.y);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1].nKind, 10);

    // The start corner of the second wall.
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    const CPoint ptCorner = m_Screen(m_Wall(1)->m_GetCornerPoint());
    pUser->click(ptCorner.x, ptCorner.y);
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[2].pWall, m_Room()->m_GetWall(1));
    EXPECT_EQ(presses[2].nKind, 12);
    // None of the three clicks added an undo step.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(PlanClicks, ASizeBoxPressLeavesAnOpenPadOpenAWallPressClosesItAfterThePress)
{
    m_Interface().m_SetNumberPad(std::make_unique<CNumberPadBase>());
    pUser->layoutPaintRebuild();
    const CPoint ptSize = m_SizeBoxCentre(m_LabelledWall());
    // A press without its release, so what becomes of the pad is the doing of the press alone.
    pUser->press(ptSize.x, ptSize.y);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NE(m_Interface().m_GetMenu(), nullptr);

    m_Advance(1000);
    pUser->layoutPaintRebuild();
    const CPoint ptWall = m_OnWall(0, 500);
    pUser->press(ptWall.x, ptWall.y);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1].nKind, -1);
    // The press was noted above and the pad is gone as well: closing it did not swallow the press.
    EXPECT_EQ(m_Interface().m_GetMenu(), nullptr);
}

TEST_F(PlanClicks, AFillPressIsHeldAsTheRoomPressUntilItsRelease)
{
    // 500 inside the wall at x = 0 and far from the door, so only the fill lies here.
    const CPoint pt = m_Screen(CMPoint(-500, -1500));
    ASSERT_NE(dynamic_cast<RoomFillClickItem*>(m_HitAt(pt)), nullptr);
    pUser->press(pt.x, pt.y);
    ASSERT_NE(m_Interface().m_GetRoomPress(), nullptr);
    EXPECT_EQ(m_Interface().m_GetRoomPress()->m_GetRoom(), m_Room());
    pUser->release(pt.x, pt.y);
    EXPECT_EQ(m_Interface().m_GetRoomPress(), nullptr);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(PlanClicks, TheSecondPressOfADoubleClickMakesNoRoomPress)
{
    const CPoint pt = m_Screen(CMPoint(-500, -1500));
    // Sent straight to the interface as the second press of a double click, with no first press
    // before it.
    m_Interface().m_OnDoublePress(pt);
    EXPECT_EQ(m_Interface().m_GetRoomPress(), nullptr);
    m_Interface().m_OnMouseUp(pt);
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    pUser->press(pt.x, pt.y);
    // The same pixel makes a room press again once the double press is released and time has
    // passed, so the double press has no lasting effect.
    EXPECT_NE(m_Interface().m_GetRoomPress(), nullptr);
    pUser->release(pt.x, pt.y);
}

TEST_F(PlanClicks, TheDoorLiesOverItsWallAndADragIsOneUndoStep)
{
    // The door's own place, where the wall's band lies as well; the hit test must give the door.
    const CPoint pt = m_OnWall(0, 1400);
    ASSERT_NE(dynamic_cast<RoomItemClickItem*>(m_HitAt(pt)), nullptr);
    pUser->press(pt.x, pt.y);
    ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
    EXPECT_EQ(m_Interface().m_GetTrackerRoomItem(), m_Door());
    // The wall under the door was not told of the press.
    EXPECT_TRUE(presses.empty());
    const CPoint ptTo = m_OnWall(0, 900);
    m_Advance(20);
    pUser->move(ptTo.x, ptTo.y, true);
    pUser->release(ptTo.x, ptTo.y);
    m_Advance(0);
    // The drag covers 500 mm, 50 pixels at 10 mm a pixel, and takes the door from 1400 to exactly
    // 900.
    EXPECT_EQ(m_Door()->m_GetWallPos(), 900);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(PlanClicks, AThinWallIsFoundWithinTwentyFourPixelsOfItsMiddleLine)
{
    // At 10 mm a pixel the first wall's band is a few pixels thick.
    ASSERT_LT(m_Interface().m_GetMapping()->m_WorldToScreenLength(m_Wall(0)->m_GetMaxThickness()), 24);
    // The item is asked directly and not through the click list, so nothing lying over the wall
    // can take the hit.
    NormalWallClickItem item(m_Room()->m_GetWall(0));
    const CPoint ptMiddle = m_OnWall(0, 500);
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    // The first wall runs along x, so moving the pixel in y alone changes its distance from the
    // middle line. 24 pixels still hit on either side and 26 miss.
    for (const int dy : {0, 12, 24, -24})
        EXPECT_TRUE(item.m_IsHit(mapping, CPoint(ptMiddle.x, ptMiddle.y + dy))) << dy;
    for (const int dy : {26, -26, 40})
        EXPECT_FALSE(item.m_IsHit(mapping, CPoint(ptMiddle.x, ptMiddle.y + dy))) << dy;
}

TEST_F(PlanClicks, OnlyAnAxisAlignedWallHasASizeBoxOfFortyFiveByEighteen)
{
    const int nWall = m_LabelledWall();
    ASSERT_GE(nWall, 0);
    CWall* pWall = m_Room()->m_GetWall(nWall);
    // Fills the given list with the room's size boxes and returns the one for this wall, or null
    // if it has none. The item belongs to the list, so the list must outlive the pointer.
    const auto boxOf = [&](CClickList& list) -> ClickItem* {
        m_Room()->m_AddWallSizeClickItems(list);
        for (size_t i = 0; i < list.m_GetCount(); ++i)
            if (list.m_GetAt(i)->m_GetObject() == pWall)
                return list.m_GetAt(i);
        return nullptr;
    };
    CClickList list;
    ClickItem* pBox = boxOf(list);
    ASSERT_NE(dynamic_cast<WallSizeClickItem*>(pBox), nullptr);
    // Edges included: 45 pixels across, 18 down.
    const CPoint c = m_SizeBoxCentre(nWall);
    EXPECT_EQ(pBox->m_GetRect(*m_Interface().m_GetMapping()), CRect(c.x - 22, c.y - 9, c.x + 22, c.y + 9));

    // The wall turned a little (its end moved across it): no box for it.
    CWall* pNext = m_Room()->m_GetWall((nWall + 1) % m_Room()->m_GetWallCount());
    const CMPoint ptNext = pNext->m_GetStart();
    const CMVector vAcross = pWall->m_GetNormal(300);
    // A wall ends where the next one starts, so moving that start 300 across turns this wall. Its
    // stored direction does not follow by itself and is worked out again below.
    pNext->m_SetStart(ptNext + vAcross);
    m_Wall(nWall)->m_SetDirectionToNext();
    ASSERT_FALSE(pWall->m_GetDirection().m_IsAxisAligned());
    CClickList diagonal;
    EXPECT_EQ(boxOf(diagonal), nullptr);
    // The corner goes back to its saved place and the direction is worked out once more, which
    // leaves the room as it was.
    pNext->m_SetStart(ptNext);
    m_Wall(nWall)->m_SetDirectionToNext();
}

TEST_F(PlanClicks, ThePlanViewsFloorPassGivesTheTitleAnItemOnlyWhileFloorTitlesShow)
{
    CFloor_Edit* pFloor = m_Data().m_GetCurrentFloor()->m_GetFloorEdit();
    ASSERT_NE(pFloor, nullptr);
    for (const int nShow : {1, 0}) {
        m_Data().m_SetShowFloorTitles(nShow);
        CClickList list;
        pFloor->m_AddPlanClickItems(list, m_Interface().m_GetMapping(), nullptr);
        // With titles shown the list holds the room's fill and then the floor title; without them,
        // the fill alone.
        ASSERT_EQ(list.m_GetCount(), nShow == 1 ? 2u : 1u) << nShow;
        EXPECT_NE(dynamic_cast<RoomFillClickItem*>(list.m_GetAt(0)), nullptr);
        if (nShow == 1) {
            EXPECT_TRUE(list.m_GetAt(1)->m_IsForItem(pFloor->m_GetTitleItem()));
        }
    }
}

TEST_F(PlanClicks, TheSizeBoxHintFollowsTheWallsState)
{
    CNormalWall& wall = *m_Wall(0);
    // One item serves for all the rows: it reads the wall's state when asked, so changes made
    // after it was built show in its hint.
    WallSizeClickItem item(&wall);
    EXPECT_EQ(item.m_GetHintText(9), CString(L"Line-Up: Snap wall to next appropriate position."));
    EXPECT_EQ(item.m_GetHintText(12), CString());
    EXPECT_EQ(item.m_GetHintText(-1), CString());
    struct Row {
        bool bOutOfScale;
        int nEntered;
        const wchar_t* pHint;
    };
    // The first row has an entered length too, so it shows that being out of scale wins over being
    // locked. In scale, the entered length decides: 0 invites a tap, 2000 reads as locked.
    for (const Row& row : {Row{true, 2000, L"This wall has been stretched too\rfar and is no longer to scale."},
                           Row{false, 0, L"Tap to specify the size of this wall"},
                           Row{false, 2000, L"This wall is locked"}}) {
        wall.m_SetOutOfScale(row.bOutOfScale ? 1 : 0);
        wall.m_SetEnteredLengthValue(row.nEntered);
        EXPECT_EQ(item.m_GetHintText(10), CString(row.pHint)) << row.nEntered;
    }
}

} // namespace
