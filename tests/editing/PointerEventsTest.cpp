// The plan view's pointer routing driven through the interface's entry
// points in view pixels: presses reach the click item on top, a press on
// empty plan pans the view within its limits, and zoom steps stay within
// theirs.

#include "app/PlanViewFixture.h"

#include "geometry/Mapping.h"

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
    // The floor's extent on the screen, with the margin the pan keeps.
    CFloor* pFloor = m_Doc().m_GetCurrentFloor();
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

} // namespace
