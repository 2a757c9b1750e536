#pragma once

// Snaps an angle in radians that lies within 2^-23 of 0, pi, -pi, 2 pi or
// -2 pi to exactly that value, so that rounding noise from trigonometry does
// not defeat the exact-axis and exact-turn tests; any other angle is returned
// unchanged.
double SnapAngle(double dAngle);
