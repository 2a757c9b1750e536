// The plan fitted clear of the toolbars: after the first room (drawn wall by
// wall, or made quickly from a wall), and after the plan is saved and opened
// again, at the least window and at a large one, everything the plan draws
// (walls, sizes and the floor's title) lies between the bottom edge of the
// top toolbar and the top edge of the bottom toolbar.

#include "screens/SurveyorRoadFixture.h"

using namespace screenstest;

namespace {

class PlanBetweenToolbars : public SurveyorRoadFixture, public testing::WithParamInterface<CSize> {
protected:
    // The window resized as the platform does it: the screen, the pages
    // laid out again and the view reset.
    void resizeWindow(const CSize& size)
    {
        SetScreenRect(CRect(0, 0, size.cx, size.cy));
        m_Ifc().rcScreen = CRect(0, 0, size.cx, size.cy);
        user().resize(size.cx, size.cy);
        m_Interface().m_ResetView();
        settle();
    }
    // After a paint as the user sees it, the plan painted again without the
    // toolbars over it: the box of its non-white pixels (below the
    // window's top line) lies between the toolbars' laid-out edges.
    void expectPlanBetweenToolbars(const std::string& strStage)
    {
        snapshot(strStage);
        CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
        CUIMain* pBottom = pRoot->m_GetBottomToolbar()->m_GetFrontPage();
        ASSERT_TRUE(pTop != nullptr && pBottom != nullptr);
        EXPECT_EQ(Utf8(pRoot->m_GetTopToolbar()->m_GetFrontPageName()), "tt_main");
        const int nTopEdge = pTop->m_GetBounds().bottom;
        const int nBottomEdge = pBottom->m_GetBounds().top;
        const CSize size = GetParam();
        EXPECT_EQ(pBottom->m_GetBounds().bottom, size.cy) << "the bottom toolbar at the window's edge";

        pRoot->m_GetTopToolbar()->m_SetHidden(true);
        pRoot->m_GetBottomToolbar()->m_SetHidden(true);
        m_Interface().m_RedrawAll();
        snapshot(strStage + "-plan");
        pRoot->m_GetTopToolbar()->m_SetHidden(false);
        pRoot->m_GetBottomToolbar()->m_SetHidden(false);
        m_Interface().m_RedrawAll();

        const std::vector<std::uint32_t> px = pixels();
        const int nStride = static_cast<int>(px.size()) / size.cy;
        CRect box(size.cx, size.cy, -1, -1);
        for (int y = 1; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if ((px[static_cast<size_t>(y) * nStride + x] & 0xFFFFFF) != 0xFFFFFF) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        ASSERT_GE(box.right, 0) << "the plan is drawn";
        EXPECT_GT(box.top, nTopEdge) << strStage << ": the plan's top under the top toolbar";
        EXPECT_LT(box.bottom, nBottomEdge) << strStage << ": the plan's bottom under the bottom toolbar";
        // The floor's title (the plan's top, above the walls) is part of it,
        // its whole rectangle in the view.
        const CRect rcTitle =
            m_Interface().m_GetMapping()->m_WorldToScreenRect(floor()->m_GetTitleItem()->m_GetPartRect(-1));
        EXPECT_GT(rcTitle.top, nTopEdge) << strStage;
        EXPECT_LT(rcTitle.bottom, nBottomEdge) << strStage;
        snapshot(strStage);
    }
    std::string name(const char* pszStage)
    {
        return std::string("fit-") + std::to_string(GetParam().cx) + "-" + pszStage;
    }
};

} // namespace

TEST_P(PlanBetweenToolbars, TheFirstRoomsAndTheReopenedPlan)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    resizeWindow(GetParam());
    drawFirstRoom();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    expectPlanBetweenToolbars(name("first-room"));

    // The quick room made from the first room's right-hand wall.
    fillAddress();
    ASSERT_FALSE(HasFatalFailure());
    quickRoomBeside(floor()->m_GetRoom(0));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(floor()->m_GetRoomCount(), 2);
    expectPlanBetweenToolbars(name("quick-room"));

    saveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    expectPlanBetweenToolbars(name("reopened"));
}

// A room whose walls are typed long upward from the creator's first wall
// (they went under the top toolbar while typed): once the room is made the
// fit brings them, and the title above them, clear of the toolbars.
TEST_P(PlanBetweenToolbars, WallsTypedUpwardAreClearOnceTheRoomIsMade)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    resizeWindow(GetParam());
    look();
    const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
    drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
    typeKeys(u"4");
    enter();
    look();
    clickAt(creator()->m_rcMainGrabber.CenterPoint());
    typeKeys(u"9");
    enter();
    look();
    enter();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    const CMRect rc = Bounds(*floor()->m_GetRoom(0));
    EXPECT_EQ(rc.bottom - rc.top, 9000);
    expectPlanBetweenToolbars(name("tall-room"));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlanBetweenToolbars, testing::Values(CSize(1025, 685), CSize(1920, 1080)),
                         [](const testing::TestParamInfo<CSize>& info) {
                             return std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
                         });
