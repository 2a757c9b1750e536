#pragma once

// Helpers of the plan geometry (its sources, and the inline point
// arithmetic of MPoint.h): 32-bit arithmetic that wraps around like the
// stored coordinates do, without signed overflow.

#include <cstdint>

namespace GeomArith {

inline int Wrap(long long v) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }
inline int Add(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
inline int Sub(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
inline int Mul(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); }
// Truncating division; the one quotient that overflows (by -1) wraps.
inline int Div(int a, int b) { return b == -1 ? Sub(0, a) : a / b; }
inline int Neg(int a) { return static_cast<int>(0u - static_cast<std::uint32_t>(a)); }
// Magnitude as a 64-bit value (exact also for the smallest integer).
inline long long Abs(int a) { return a < 0 ? -static_cast<long long>(a) : a; }
inline int Sign(long long v) { return (v > 0) - (v < 0); }
// The nearest 32-bit value, for sizes worked out in 64 bits.
inline int Clamp(long long v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int>(v); }

} // namespace GeomArith
