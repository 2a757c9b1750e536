/*
 * Checks three small pointer helpers with plain points and millisecond times, so no window or real
 * clock is needed. Speed comes from the last two samples pushed, movement from comparing a point
 * with the press point, and a double click from what the filter keeps of earlier presses. The
 * speed and filter checks therefore depend on the order of their calls.
 */
#include "editing/DoubleClickFilter.h"
#include "editing/PointerSpeed.h"
#include "editing/PressMovement.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PointerSpeed, PixelsPerMillisecondBetweenTheLastTwoSamples)
{
    PointerSpeed speed;
    EXPECT_TRUE(speed.m_IsSlow()) << "no samples yet: both at time 0";
    speed.m_Push(CPoint(0, 0), 0);
    speed.m_Push(CPoint(3, 4), 10);
    EXPECT_DOUBLE_EQ(speed.m_GetSpeed(), 0.5);
    EXPECT_FALSE(speed.m_IsSlow());

    // No time has passed, so the speed must come out as 0 rather than a division by zero.
    speed.m_Push(CPoint(30, 40), 10); // far, but at the same time
    EXPECT_EQ(speed.m_GetSpeed(), 0.0);
    EXPECT_TRUE(speed.m_IsSlow());

    speed.m_Push(CPoint(33, 44), 60); // 5 px in 50 ms: exactly the limit
    EXPECT_DOUBLE_EQ(speed.m_GetSpeed(), 0.1);
    EXPECT_FALSE(speed.m_IsSlow());
    // 5 / 51 is about 0.098, just under the limit of 0.1, which itself does not count as slow.
    speed.m_Push(CPoint(36, 48), 111); // 5 px in 51 ms
    EXPECT_TRUE(speed.m_IsSlow());
}

TEST(PressMovement, MovedOnlyBeyondSixPixelsAlongAnAxis)
{
    const CPoint down(100, 100);
    EXPECT_FALSE(HasMovedFromPress(down, CPoint(106, 100)));
    EXPECT_TRUE(HasMovedFromPress(down, CPoint(107, 100)));
    EXPECT_FALSE(HasMovedFromPress(down, CPoint(100, 94)));
    EXPECT_TRUE(HasMovedFromPress(down, CPoint(100, 93)));
    // Six pixels on both axes is about 8.5 in a straight line, yet no move: each axis is measured
    // alone.
    EXPECT_FALSE(HasMovedFromPress(down, CPoint(94, 106)));
    EXPECT_TRUE(HasMovedFromPress(down, CPoint(93, 106)));
}

TEST(DoubleClickFilter, SecondPressesWithinTimeAndDistance)
{
    using P = DoubleClickFilter::Press;
    struct Step {
        CPoint pt;
        int nTime;
        // Decides what a paired second press becomes: kDoublePress when true, kDropped when false.
        bool bWallMenu;
        P expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"499 ms is a double click, dropped without a wall menu",
         {{{10, 10}, 1000, false, P::kPress}, {{10, 10}, 1499, false, P::kDropped}}},
        {"500 ms is a new press", {{{10, 10}, 1000, true, P::kPress}, {{10, 10}, 1500, true, P::kPress}}},
        {"11 px across", {{{10, 10}, 1000, true, P::kPress}, {{21, 10}, 1100, true, P::kDoublePress}}},
        {"12 px across", {{{10, 10}, 1000, true, P::kPress}, {{22, 10}, 1100, true, P::kPress}}},
        {"11 px down", {{{10, 10}, 1000, true, P::kPress}, {{10, -1}, 1100, true, P::kDoublePress}}},
        {"12 px down", {{{10, 10}, 1000, true, P::kPress}, {{10, 22}, 1100, true, P::kPress}}},
        {"a third quick press starts a new click, and a fourth pairs with it",
         {{{10, 10}, 1000, true, P::kPress},
          {{10, 10}, 1100, true, P::kDoublePress},
          {{10, 10}, 1200, true, P::kPress},
          {{10, 10}, 1300, false, P::kDropped}}},
        {"the first press of all pairs with nothing", {{{0, 0}, 0, true, P::kPress}}},
        {"a clock that went back pairs with nothing",
         {{{10, 10}, 1000, true, P::kPress}, {{10, 10}, 900, true, P::kPress}}},
    };
    for (const Case& c : cases) {
        // A fresh filter for each case, or the last press of one case could pair with the first of
        // the next.
        DoubleClickFilter filter;
        int nStep = 0;
        for (const Step& s : c.steps)
            EXPECT_EQ(filter.m_OnPress(s.pt, s.nTime, s.bWallMenu), s.expected) << c.name << ", press " << ++nStep;
    }
}
