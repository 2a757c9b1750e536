// The fireplace layout: when the hearth and the breast are drawn, the small
// hearth drawn at 500, the breast widened to hold its side walls and a 600
// opening, and sizes from damaged records kept in range.

#include "items/FireplaceLayout.h"

#include "foundation/CString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Gives a rectangle as "left top right bottom". Copying character by character into a narrow
// string loses nothing, since the text holds just digits, minus signs and spaces.
std::string Text(const CMRect& rc)
{
    const CString s = rc.m_ToStringSpaced();
    return std::string(s.imp.begin(), s.imp.end());
}

} // namespace

TEST(FireplaceLayout, HearthIsDrawnAbove250AndAtLeast500Wide)
{
    struct Case {
        int32_t nWidth;
        bool bFlag;
        bool bShown;
        const char* pszHearth;
    };
    // 251 is the smallest width shown, and from there up to 499 the half width is held at 250. At
    // 250 the hearth is hidden and its rectangle keeps the plain half, 125. Halving drops the
    // remainder (1201 gives 600), a cleared flag counts as width 0, and a negative width leaves
    // left greater than right.
    const Case cases[] = {
        {300, true, true, "-250 0 250 500"},    {251, true, true, "-250 0 250 500"},
        {250, true, false, "-125 0 125 500"},   {499, true, true, "-250 0 250 500"},
        {500, true, true, "-250 0 250 500"},    {1201, true, true, "-600 0 600 500"},
        {600, false, false, "0 0 0 500"},       {-900, true, false, "450 0 -450 500"},
    };
    for (const Case& c : cases) {
        const FireplaceLayout layout = FireplaceGeometry(c.nWidth, 100, c.bFlag, false, 0);
        EXPECT_EQ(layout.m_bHearthShown, c.bShown) << c.nWidth;
        EXPECT_EQ(Text(layout.m_rcHearth), c.pszHearth) << c.nWidth;
        EXPECT_FALSE(layout.m_bBreastShown);
    }
}

TEST(FireplaceLayout, BreastHoldsItsSideWallsAndA600Opening)
{
    struct Case {
        int32_t nBreast, nWall;
        const char* pszOpening;
        const char* pszBreast;
    };
    // For breast 800 and wall 300 the width becomes 2 * 300 + 600 = 1200, so the breast runs to
    // 600 and the opening to 600 - 300 = 300. The tops follow the wall alone: -(300 + 100) for the
    // opening, -(2 * 300 + 100) for the breast.
    const Case cases[] = {
        // Raised to twice the wall plus 600.
        {800, 300, "-300 -400 300 0", "-600 -700 600 0"},
        {700, 100, "-300 -200 300 0", "-400 -300 400 0"},
        {1, 100, "-300 -200 300 0", "-400 -300 400 0"},
        // Wide enough already.
        {801, 100, "-300 -200 300 0", "-400 -300 400 0"},
        {2000, 100, "-900 -200 900 0", "-1000 -300 1000 0"},
    };
    for (const Case& c : cases) {
        const FireplaceLayout layout = FireplaceGeometry(600, c.nWall, true, true, c.nBreast);
        EXPECT_TRUE(layout.m_bBreastShown);
        EXPECT_EQ(Text(layout.m_rcOpening), c.pszOpening) << c.nBreast;
        EXPECT_EQ(Text(layout.m_rcBreast), c.pszBreast) << c.nBreast;
    }
    // Either a zero width or a cleared flag is enough to hide the breast.
    EXPECT_FALSE(FireplaceGeometry(600, 100, true, true, 0).m_bBreastShown);
    EXPECT_FALSE(FireplaceGeometry(600, 100, true, false, 1200).m_bBreastShown);

    FireplaceLayout built;
    built.m_Build(600, 100, true, true, 2000);
    EXPECT_EQ(built.m_rcBreast, FireplaceGeometry(600, 100, true, true, 2000).m_rcBreast);
}

TEST(FireplaceLayout, DamagedSizesStayInRange)
{
    // Twice the wall plus 600 exceeds 32 bits here. Its half is still above INT_MAX, so the right
    // edge is clamped only after halving; clamping first would give INT_MAX / 2.
    const FireplaceLayout layout = FireplaceGeometry(INT_MAX, INT_MAX, true, true, INT_MAX);
    EXPECT_EQ(layout.m_rcHearth.right, INT_MAX / 2);
    EXPECT_EQ(layout.m_rcBreast.top, INT_MIN);
    EXPECT_EQ(layout.m_rcBreast.right, INT_MAX);
    const FireplaceLayout least = FireplaceGeometry(INT_MIN, INT_MIN, true, true, INT_MIN);
    EXPECT_FALSE(least.m_bHearthShown || least.m_bBreastShown);
    // The top is worked out for a hidden breast too: a hugely negative wall flips its sign, and it
    // stops at INT_MAX.
    EXPECT_EQ(least.m_rcBreast.top, INT_MAX);
}
