/*
 * Pins down the tolerance of SnapAngle: an angle less than 2^-23 away from 0, ±pi or ±2pi must
 * come back as exactly that constant, and the other angles tried must come back unchanged.
 */
#include "geometry/SnapAngle.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSnap = 1.1920928955078125e-7; // 2^-23
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

TEST(SnapAngle, SnapsToExactAxesWithinTwoToTheMinus23)
{
    struct Case {
        double dIn;
        double dOut;
    };
    const Case cases[] = {
        {1e-7, 0.0},
        {-1e-7, 0.0},
        {kPi + 1e-7, kPi},
        {-kPi - 1e-7, -kPi},
        {kTwoPi - 1e-7, kTwoPi},
        {-kTwoPi + 1e-7, -kTwoPi},
        {3.1415926, kPi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapAngle(c.dIn), c.dOut) << c.dIn;
}

TEST(SnapAngle, LeavesOtherAnglesUnchanged)
{
    // Exactly kSnap away is already outside, so the comparison is strict. Half pi stays too.
    const double angles[] = {kSnap, -kSnap, 2e-7, kPi + 2e-7, 1.5707963267948966, 0.5, -4.0, 100.0};
    for (double a : angles)
        EXPECT_EQ(SnapAngle(a), a) << a;
    EXPECT_EQ(SnapAngle(0.0), 0.0);
}

} // namespace
