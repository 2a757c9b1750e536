#pragma once

// The range of wall thicknesses, in millimetres, that the plan's setters
// allow, and the clamps a loaded plan's thicknesses go through: a damaged
// file then cannot give a wall so thick that its drawings overflow.

#include <algorithm>
#include <cstdint>

namespace WallThickness {

constexpr int32_t kMin = 50;
constexpr int32_t kMax = 1000;

constexpr bool IsInRange(int32_t n)
{
    return n >= kMin && n <= kMax;
}

// A plan's default thickness as loaded.
constexpr int32_t Clamped(int32_t n)
{
    return std::clamp(n, kMin, kMax);
}

// A wall section's own thickness as loaded: 0, "use the plan's default",
// stays 0.
constexpr int32_t ClampedOwn(int32_t n)
{
    return n == 0 ? 0 : Clamped(n);
}

} // namespace WallThickness
