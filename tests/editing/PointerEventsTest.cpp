// The plan view's pointer routing driven through the interface's entry
// points in view pixels: presses reach the click item on top, a press on
// empty plan pans the view within its limits, and zoom steps stay within
// theirs.

#include "app/PlanViewFixture.h"

#include "app/NumberPadBase.h"
#include "app/RoomTracker.h"
#include "documents/DocumentMenu.h"
#include "editing/PointerEvents.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A click item over a rectangle of view pixels that records what it is told.
class RecordingItem : public ClickItemPixels {
public:
    RecordingItem(const CRect& rc, std::vector<std::string>* pLog, const char* name)
        : ClickItemPixels(nullptr, -1, rc), pLog(pLog), name(name)
    {
    }
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface*, const CZORMapping&, const CPoint&) override
    {
        pLog->push_back(name + " down");
    }
    void m_OnMouseUp(Quorin::IPlanInterface*, const CPoint&) override
    {
        pLog->push_back(name + " up");
        if (fnOnUp)
            fnOnUp();
    }
    void m_OnClick(Quorin::IPlanInterface*, const CZORMapping&, const CPoint&) override
    {
        pLog->push_back(name + " click");
    }
    void m_OnHover(Quorin::IPlanInterface*, const CPoint&) override { pLog->push_back(name + " hover"); }
    bool m_OnKey(Quorin::IPlanInterface*, const KeyboardState& key) override
    {
        pLog->push_back(name + " key " + Text::m_ToUtf8(key.m_GetKeyName()));
        return false;
    }

    std::vector<std::string>* pLog;
    std::string name;
    std::function<void()> fnOnUp;
};

class PointerEventsTest : public planview::PlanViewFixture {
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        m_OpenPlan(0);
        m_AddRoom(0, 0, 2000, 2000);
        // One metre measures as many pixels as the zoom is.
        mapping().m_SetBaseScale(0.001);
        mapping().m_SetZoom(100);
        mapping().m_SetOrigin(CMPoint(0, 0));
        mapping().m_SetOffset(CPoint(400, 300));
        pIfc->m_SetViewRect(CRect(0, 0, 1000, 700));
    }
    CZORMapping& mapping() { return *pIfc->m_GetMapping(); }
    RecordingItem* addItem(const CRect& rc, const char* name)
    {
        auto pItem = std::make_unique<RecordingItem>(rc, &log, name);
        RecordingItem* pRaw = pItem.get();
        pIfc->clickList.m_Add(std::move(pItem));
        return pRaw;
    }
    void drag(const CPoint& from, const CPoint& to)
    {
        pIfc->m_OnMouseDown(from);
        pIfc->m_OnMouseMove(to, true);
        pIfc->m_OnMouseUp(to);
    }

    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, APressGoesToTheTopMostItemAndItsReleaseBeforeItsClick)
{
    addItem(CRect(10, 10, 60, 60), "under");
    addItem(CRect(30, 30, 80, 80), "over");
    const CPoint ptOffset = mapping().m_GetOffset();
    pIfc->m_OnMouseDown(CPoint(40, 40));
    pIfc->m_OnMouseUp(CPoint(40, 40));
    EXPECT_EQ(log, (std::vector<std::string>{"over down", "over up", "over click"}));
    log.clear();
    pIfc->m_OnMouseDown(CPoint(15, 15));
    pIfc->m_OnMouseUp(CPoint(15, 15));
    EXPECT_EQ(log, (std::vector<std::string>{"under down", "under up", "under click"}));
    EXPECT_TRUE(mapping().m_GetOffset() == ptOffset) << "a press on an item does not pan";
}

TEST_F(PointerEventsTest, AReleaseThatEmptiesTheListDeliversNoClick)
{
    RecordingItem* pItem = addItem(CRect(10, 10, 60, 60), "button");
    // Closing a pop-up on release rebuilds the list without the item.
    pItem->fnOnUp = [this] { pIfc->clickList.m_RemoveAll(); };
    pIfc->m_OnMouseDown(CPoint(20, 20));
    pIfc->m_OnMouseUp(CPoint(20, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up"}));
}

TEST_F(PointerEventsTest, APressOnEmptyPlanPansAndItsReleaseClicksNothing)
{
    addItem(CRect(900, 600, 950, 650), "far");
    drag(CPoint(700, 500), CPoint(750, 530));
    EXPECT_TRUE(mapping().m_GetOffset() == CPoint(450, 330));
    // The release over an item after the pan moved the view is no click.
    drag(CPoint(860, 590), CPoint(910, 610));
    EXPECT_TRUE(mapping().m_GetOffset() == CPoint(500, 350));
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, PanningKeepsAHundredPixelsVerticallyAndTwentyHorizontallyEachAxisAlone)
{
    // The floor's extent on the screen, with the margin the pan keeps; its
    // title placed as a paint places it.
    CFloor* pFloor = m_Doc().m_GetCurrentFloor();
    pFloor->m_GetFloorEdit()->m_PrepareTitle(&mapping());
    const int nMargin = std::max(2 * m_Doc().m_GetInternalWallThickness(), m_Doc().m_GetExternalWallThickness());
    const CRect e = mapping().m_WorldToScreenRect(pFloor->m_GetExtentWithTitle(&mapping(), nMargin));
    const CRect v = pIfc->m_GetViewRect();
    ASSERT_GT(e.top, v.top);
    const CPoint ptStart(10, 10);
    const struct {
        const char* what;
        int dx, dy;
        bool bX, bY;
    } cases[] = {
        {"top edge to 100 px above the bottom", 0, v.bottom - 100 - e.top, true, true},
        {"top edge to 99 px above the bottom", 0, v.bottom - 99 - e.top, true, false},
        {"bottom edge to 100 px below the top", 0, v.top + 100 - e.bottom, true, true},
        {"bottom edge to 99 px below the top", 0, v.top + 99 - e.bottom, true, false},
        {"left edge to 20 px from the right", v.right - 20 - e.left, 0, true, true},
        {"left edge to 19 px from the right", v.right - 19 - e.left, 0, false, true},
        {"right edge to 19 px from the left", v.left + 19 - e.right, 5, false, true},
        {"both axes too far", v.right - e.left, v.bottom - e.top, false, false},
        {"vertical too far, horizontal kept", 7, v.bottom - e.top, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mapping().m_SetOffset(CPoint(400, 300));
        drag(ptStart, CPoint(ptStart.x + c.dx, ptStart.y + c.dy));
        EXPECT_EQ(mapping().m_GetOffset().x, c.bX ? 400 + c.dx : 400);
        EXPECT_EQ(mapping().m_GetOffset().y, c.bY ? 300 + c.dy : 300);
    }
}

TEST_F(PointerEventsTest, ZoomStepsMultiplyByOnePointTwoOrZeroPointEightWithinTheLimits)
{
    const struct {
        double dFrom;
        int nStep;
        double dTo;
    } cases[] = {
        {100, 120, 120},
        {100, -120, 80},
        // Out to 14 pixels a metre is refused, 15 taken.
        {17.5, -120, 17.5},
        {18.75, -120, 15},
        // In to 501 pixels a metre is refused, 500 taken.
        {417.5, 120, 417.5},
        {416.0 + 2.0 / 3.0, 120, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dFrom);
        mapping().m_SetZoom(c.dFrom);
        mapping().m_SetOffset(CPoint(0, 0));
        pIfc->m_OnZoomStep(c.nStep, CPoint(300, 300));
        EXPECT_NEAR(mapping().m_GetZoom(), c.dTo, 1e-9);
    }
    // Nothing while the button is held.
    mapping().m_SetZoom(100);
    pIfc->m_OnMouseDown(CPoint(10, 10));
    pIfc->m_OnZoomStep(120, CPoint(300, 300));
    EXPECT_EQ(mapping().m_GetZoom(), 100);
    pIfc->m_OnMouseUp(CPoint(10, 10));
}

TEST_F(PointerEventsTest, AFastPointerDoesNoHoverWork)
{
    addItem(CRect(0, 0, 100, 100), "item");
    pIfc->m_OnMouseMove(CPoint(20, 20), false);
    log.clear();
    // 1 pixel in 10 ms is 0.1 pixels a millisecond: not slow.
    m_Advance(10);
    pIfc->m_OnMouseMove(CPoint(21, 20), false);
    EXPECT_TRUE(log.empty());
    // 1 pixel in 11 ms is below it.
    m_Advance(11);
    pIfc->m_OnMouseMove(CPoint(22, 20), false);
    EXPECT_EQ(log, std::vector<std::string>{"item hover"});
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), pIfc->clickList.m_GetAt(0));
}

TEST_F(PointerEventsTest, TheHandShowsWherePressesWouldPanAndTheArrowElsewhere)
{
    addItem(CRect(0, 0, 100, 100), "item");
    // The pointer comes to rest at the point: a slow step there.
    const auto hoverAt = [this](int x, int y) {
        pIfc->m_OnMouseMove(CPoint(x, y), false);
        m_Advance(100);
        pIfc->m_OnMouseMove(CPoint(x, y), false);
        return m_App().m_GetCursor();
    };
    EXPECT_EQ(hoverAt(700, 500), 12);
    EXPECT_EQ(hoverAt(50, 50), 0) << "over an item";
    EXPECT_EQ(hoverAt(600, 500), 12);
    pIfc->bDialog = true;
    EXPECT_EQ(hoverAt(700, 500), 0) << "a dialog is open";
    pIfc->bDialog = false;
    EXPECT_EQ(hoverAt(700, 500), 12);
    // The release of a pan that moved the view gives the arrow back.
    drag(CPoint(700, 500), CPoint(720, 510));
    EXPECT_EQ(m_App().m_GetCursor(), 0);
}

// A room's fill as its click item presses it: the first press of a gesture
// makes the interface's pending room press.
class FillItem : public ClickItemMetric {
public:
    explicit FillItem(CRoom* pRoom) : ClickItemMetric(pRoom, -1, pRoom->m_GetBounds(), 0), pRoom(pRoom) {}
    bool m_IsHit(const CZORMapping& mapping, const CPoint& pt) const override
    {
        return m_IsInRect(mapping, pt, mapping.m_ScreenToWorld(pt));
    }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        auto* pIfc = static_cast<CZORInterface*>(pInterface);
        if (pIfc->m_GetRoomPress())
            return;
        CZORData* pData = pIfc->m_GetData();
        pIfc->m_SetRoomPress(std::make_unique<CRoomTracker>(pRoom, pData->m_GetCurrentRoom(), mapping.m_ScreenToWorld(pt),
                                                            pIfc->m_IsMenuOpen()));
    }
    CRoom* pRoom;
};

class RoomPressTest : public PointerEventsTest {
protected:
    void SetUp() override
    {
        PointerEventsTest::SetUp();
        // The fixture's room at (0,0)-(2000,2000) is current; a second one
        // lies right of it, on the screen (600,300)-(800,500).
        pFirst = m_Doc().m_GetCurrentFloor()->m_GetRoom(0);
        pSecond = m_AddRoom(2000, 0, 4000, 2000);
        m_Doc().m_GetCurrentFloor()->m_SetCurrentRoom(pFirst);
        m_Doc().m_SetCurrentRoom(pFirst, 0, 0, false);
        pIfc->clickList.m_Add(std::make_unique<FillItem>(pFirst));
        pIfc->clickList.m_Add(std::make_unique<FillItem>(pSecond));
    }
    // The middle of the second room on the screen.
    CPoint second() { return mapping().m_WorldToScreen(CMPoint(3000, 1000)); }
    CRoom* pFirst = nullptr;
    CRoom* pSecond = nullptr;
};

TEST_F(RoomPressTest, ARoomPressReleasedWithoutMovingSelectsTheRoom)
{
    const CPoint pt = second();
    pIfc->m_OnMouseDown(pt);
    ASSERT_NE(pIfc->m_GetRoomPress(), nullptr);
    EXPECT_EQ(pIfc->m_GetRoomPress()->m_GetRoom(), pSecond);
    EXPECT_FALSE(pIfc->m_IsAtRest()) << "no snapshot while a room is pressed";
    pIfc->m_OnMouseUp(CPoint(pt.x + 2, pt.y - 2));
    EXPECT_EQ(m_Doc().m_GetCurrentRoom(), pSecond);
    EXPECT_EQ(m_Doc().m_GetCurrentFloor()->m_GetCurrentRoom(), pSecond);
    EXPECT_EQ(pIfc->m_GetRoomPress(), nullptr);
}

TEST_F(RoomPressTest, ASecondClickOnTheCurrentRoomWithin2PixelsClosesTheMenuOpenAtThePress)
{
    const struct {
        int dx, dy;
        bool bCloses;
    } cases[] = {{2, 2, true}, {-2, 0, true}, {3, 0, false}, {0, -3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        m_Doc().m_SetMenu(std::make_unique<DocumentMenu>());
        // The press is made directly: a press on empty space would close it.
        pIfc->m_SetRoomPress(std::make_unique<CRoomTracker>(pFirst, pFirst, CMPoint(500, 500), true));
        pIfc->m_GetPointerEvents();
        static_cast<PointerEvents*>(pIfc->m_GetPointerEvents())->m_SetPressPoint(CPoint(450, 350));
        pIfc->m_OnMouseUp(CPoint(450 + c.dx, 350 + c.dy));
        EXPECT_EQ(m_Doc().m_GetMenu() == nullptr, c.bCloses);
        EXPECT_EQ(m_Doc().m_GetCurrentRoom(), pFirst);
        m_Doc().m_CloseMenu();
    }
}

TEST_F(RoomPressTest, AMoveOnARoomPansTheViewAndSelectsNothing)
{
    // (Making the first room current showed it in the view.)
    const CPoint o = mapping().m_GetOffset();
    const CPoint pt = second();
    pIfc->m_OnMouseDown(pt);
    ASSERT_NE(pIfc->m_GetRoomPress(), nullptr);
    pIfc->m_OnMouseMove(CPoint(pt.x + 30, pt.y + 20), true);
    EXPECT_EQ(pIfc->m_GetRoomPress(), nullptr) << "the press became a pan";
    EXPECT_EQ(mapping().m_GetOffset().x, o.x + 30);
    EXPECT_EQ(mapping().m_GetOffset().y, o.y + 20);
    pIfc->m_OnMouseMove(CPoint(pt.x + 60, pt.y + 40), true);
    EXPECT_EQ(mapping().m_GetOffset().x, o.x + 60);
    EXPECT_EQ(mapping().m_GetOffset().y, o.y + 40);
    pIfc->m_OnMouseUp(CPoint(pt.x + 60, pt.y + 40));
    EXPECT_EQ(m_Doc().m_GetCurrentRoom(), pFirst);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, ASlowPointerOverNothingDeselectsTheSelectedItem)
{
    CRoomItem* pTitle = m_Doc().m_GetCurrentFloor()->m_GetTitleItem();
    ASSERT_NE(pTitle, nullptr);
    pIfc->m_SetSelection(pTitle, -1, nullptr);
    pIfc->m_SetSelectionHint(CString(L"Title"));
    pIfc->m_OnMouseMove(CPoint(20, 20), false);
    m_Advance(100);
    pIfc->m_OnMouseMove(CPoint(21, 20), false);
    EXPECT_EQ(pIfc->m_GetSelectedRoomItem(), nullptr);
    EXPECT_TRUE(pIfc->m_GetSelectionHint().IsEmpty());
}

// A pad that records its cancel and takes no keys.
class CancelPad : public CNumberPadBase {
public:
    explicit CancelPad(int* pCancels) : pCancels(pCancels) {}
    void m_OnCancel(CZORInterface*) override { ++*pCancels; }
    int* pCancels;
};

TEST_F(PointerEventsTest, AReleaseBesideAnOpenPadThatNothingTakesCancelsAndClosesIt)
{
    int nCancels = 0;
    pIfc->m_SetNumberPad(std::make_unique<CancelPad>(&nCancels));
    addItem(CRect(10, 10, 60, 60), "item");
    pIfc->m_OnMouseDown(CPoint(20, 20));
    pIfc->m_OnMouseUp(CPoint(20, 20));
    EXPECT_EQ(nCancels, 0) << "a release on an item is its click";
    // The press closed the pad through its posted actions; open it again.
    pIfc->m_SetNumberPad(std::make_unique<CancelPad>(&nCancels));
    pIfc->m_OnMouseDown(CPoint(900, 650));
    pIfc->m_OnMouseUp(CPoint(900, 650));
    EXPECT_EQ(nCancels, 1);
    EXPECT_EQ(pIfc->m_GetMenu(), nullptr);
}

TEST_F(PointerEventsTest, CtrlPlusZoomsAtThePointerAndStillReachesTheClickItems)
{
    // The zoom step redraws the hint, which empties the click list; the
    // update after it rebuilds the list of the application's interface
    // before the key goes on to it. So this test drives the application's
    // own interface (the fixture's recording one is not the one the
    // update rebuilds). The stand-in item comes from the plan's builder, as
    // the plan's own items do.
    CZORInterface::m_SetClickItemBuilder([this](CZORInterface*, CClickList& list, ClickGroup group, CZORObject*,
                                                CZORDrawTextMeasurer*) {
        if (group == ClickGroup::RoomFill)
            list.m_Add(std::make_unique<RecordingItem>(CRect(0, 0, 1000, 700), &log, "view"));
    });
    struct BuilderReset {
        ~BuilderReset() { RegisterPointerEvents(); }
    } builderReset;
    CZORInterface& ifc = m_Interface();
    CZORData_Edit& doc = *ifc.m_GetDataEdit();
    doc.m_NewDocument(false);
    CFloor* pFloor = doc.m_GetCurrentFloor();
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(2000, 0), CMPoint(2000, 2000), CMPoint(0, 2000)});
    pRoom->m_RunRecalculation(&doc, ifc.m_GetMapping(), false);
    ifc.m_SetViewRect(CRect(0, 0, 1000, 700));
    // The room is current, as the toolbars make it, so its groups are built
    // (the view set again afterwards: making it current fits the view).
    doc.m_SetCurrentRoom(pRoom, 0, 0, false);
    CZORMapping& map = *ifc.m_GetMapping();
    map.m_SetBaseScale(0.001);
    map.m_SetOrigin(CMPoint(0, 0));
    // A slow pointer resting at (300,300).
    ifc.m_OnMouseMove(CPoint(299, 300), false);
    m_Advance(100);
    ifc.m_OnMouseMove(CPoint(300, 300), false);
    const struct {
        char16_t c;
        unsigned int nMask;
        double dZoom;
    } cases[] = {{u'+', TestKeys::kControlMask, 120}, {u'-', TestKeys::kControlMask, 80}, {u'+', 0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, char(c.c)) + (c.nMask ? " with Ctrl" : ""));
        map.m_SetZoom(100);
        // The plan reaches out of the view, so zooming out is allowed.
        map.m_SetOffset(CPoint(0, 0));
        const CMPoint ptUnder = map.m_ScreenToWorld(CPoint(300, 300));
        log.clear();
        ifc.m_RedrawAll();
        m_App().m_UpdateViews();
        ifc.m_OnKeyDown(c.c, c.c, c.nMask);
        EXPECT_NEAR(map.m_GetZoom(), c.dZoom, 1e-9);
        const CMPoint ptNow = map.m_ScreenToWorld(CPoint(300, 300));
        EXPECT_NEAR(ptNow.x, ptUnder.x, 10) << "the plan point under the pointer stays";
        EXPECT_NEAR(ptNow.y, ptUnder.y, 10);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), std::string("view key ") + char(c.c));
    }
}

} // namespace

TEST_F(PointerEventsTest, AReleaseThatLeavesBrokenWallsReadsTheLastStepBack)
{
    pIfc->m_SaveUndo();
    CRoom* pRoom = m_Doc().m_GetCurrentFloor()->m_GetRoom(0);
    const CMPoint ptKept = pRoom->m_GetWall(1)->m_GetStart();
    RecordingItem* pItem = addItem(CRect(10, 10, 60, 60), "corner");
    // The release drops a corner 10 mm from its neighbour: too short a wall.
    pItem->fnOnUp = [&] {
        const CMPoint ptStart = pRoom->m_GetWall(0)->m_GetStart();
        pRoom->m_GetWall(1)->m_SetStart(CMPoint(ptStart.x + 10, ptStart.y));
        m_Doc().m_SetEdited(1);
    };
    pIfc->m_OnMouseDown(CPoint(20, 20));
    pIfc->m_OnMouseUp(CPoint(20, 20));
    CRoom* pBack = m_Doc().m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_NE(pBack, nullptr);
    EXPECT_TRUE(pBack->m_GetWall(1)->m_GetStart() == ptKept);
    EXPECT_EQ(pIfc->m_GetLastAction(), L"After error");
    EXPECT_FALSE(m_Doc().m_IsEdited());

    // A sound release leaves the plan as it is.
    log.clear();
    addItem(CRect(100, 10, 150, 60), "button");
    pIfc->m_OnMouseDown(CPoint(120, 20));
    pIfc->m_OnMouseUp(CPoint(120, 20));
    EXPECT_TRUE(m_Doc().m_GetCurrentFloor()->m_GetRoom(0)->m_GetWall(1)->m_GetStart() == ptKept);
}
