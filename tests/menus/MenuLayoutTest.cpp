// The three layouts' placements and outlines, on a content whose rows are
// stacked by hand: one row 40 pixels of text wide (the menu 4 + 40 + 8 =
// 52 wide) and 23 high (31 with the margins).

#include "drawing/FixedMeasurer.h"
#include "menus/MenuLayout.h"
#include "menus/TestMenuContent.h"

#include <gtest/gtest.h>

namespace {

const CRect kFree(0, 40, 1025, 685);
const CRect kView(0, 40, 1025, 685);

class MenuLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.m_AddCommand(CString(L"Somewhat"), std::make_unique<CAction>([] {}));
        content.m_StackRows(&measurer, 23, 12, 4);
        ASSERT_EQ(content.m_GetRow(0)->m_nWidth, 48);
    }
    CRect m_Place(Quorin::MenuLayout& layout, const CRect& rcSubject)
    {
        return layout.m_Place(content, &measurer, kFree, kView, rcSubject, false);
    }

    FixedMeasurer measurer;
    TestMenuContent content;
};

} // namespace

TEST_F(MenuLayoutTest, AFloatingMenuFlipsLeftNearTheRightEdgeAndIsPushedDownNearTheTop)
{
    // 4 + 48 + 8 = 60 wide, 23 + 8 = 31 high.
    Quorin::MenuLayoutFloating right;
    EXPECT_EQ(m_Place(right, CRect(940, 300, 980, 340)), CRect(860, 305, 920, 336));
    Quorin::MenuLayoutFloating top;
    EXPECT_EQ(m_Place(top, CRect(100, 40, 140, 50)), CRect(160, 50, 220, 81));
    Quorin::MenuLayoutFloating bottom;
    EXPECT_EQ(m_Place(bottom, CRect(100, 660, 140, 680)), CRect(160, 644, 220, 675));
}

TEST_F(MenuLayoutTest, TheFloatingArrowFollowsTheSubjectWithinThirtyTwoOfTheCorners)
{
    Quorin::MenuLayoutFloating layout;
    // A menu 60 high cannot keep 32 from both corners: the arrow sits at its
    // middle whatever the subject.
    const std::vector<CPoint> low = layout.m_GetOutline(CRect(100, 100, 200, 160), CRect(0, 100, 40, 110));
    EXPECT_EQ(low[5], CPoint(84, 130));
    // A tall menu: clamped to 32 below its top, on the subject's side.
    const std::vector<CPoint> tall = layout.m_GetOutline(CRect(100, 100, 200, 300), CRect(300, 0, 340, 20));
    ASSERT_EQ(tall.size(), 7u);
    EXPECT_EQ(tall[2], CPoint(200, 124));
    EXPECT_EQ(tall[3], CPoint(216, 132));
    EXPECT_EQ(tall[4], CPoint(200, 140));
}

TEST_F(MenuLayoutTest, TheMenuAboveItsSubjectKeepsItsArrowAtTheSubjectWhenShifted)
{
    Quorin::MenuLayoutBottomRight layout;
    // Centred above the subject, 36 over its top.
    EXPECT_EQ(m_Place(layout, CRect(400, 400, 440, 420)), CRect(390, 333, 450, 364));
    // Near the right edge it moves left to 10 inside the view.
    const CRect rc = m_Place(layout, CRect(1000, 400, 1020, 420));
    EXPECT_EQ(rc, CRect(955, 333, 1015, 364));
    const std::vector<CPoint> outline = layout.m_GetOutline(rc, CRect(1000, 400, 1020, 420));
    EXPECT_EQ(outline, (std::vector<CPoint>{{955, 333}, {1015, 333}, {1015, 364}, {1018, 364}, {1010, 380},
                                            {1002, 364}, {955, 364}}));
}

TEST_F(MenuLayoutTest, TheFourNumbersOfEachLayout)
{
    Quorin::MenuLayoutDocked docked;
    Quorin::MenuLayoutFloating floating;
    EXPECT_EQ((std::vector<int>{docked.m_GetFontSize(), docked.m_GetMinRowHeight(), docked.m_GetTickWidth(),
                                docked.m_GetMargin()}),
              (std::vector<int>{16, 48, 20, 0}));
    EXPECT_EQ((std::vector<int>{floating.m_GetFontSize(), floating.m_GetMinRowHeight(), floating.m_GetTickWidth(),
                                floating.m_GetMargin()}),
              (std::vector<int>{12, 23, 28, 4}));
}
