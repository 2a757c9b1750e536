/*
 * Compares the angle with each exact value in turn and returns the first one near enough, so
 * 3.1415927 becomes exactly pi.
 */
#include "geometry/SnapAngle.h"

#include <cmath>
#include <initializer_list>

double SnapAngle(double dAngle)
{
    constexpr double kSnap = 1.1920928955078125e-7; // 2^-23
    constexpr double kPi = 3.141592653589793;
    constexpr double kTwoPi = 6.283185307179586;

    if (std::fabs(dAngle) < kSnap)
        return 0.0;
    for (double dExact : {kPi, -kPi, kTwoPi, -kTwoPi}) {
        if (std::fabs(dAngle - dExact) < kSnap)
            return dExact;
    }
    return dAngle;
}
