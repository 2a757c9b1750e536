#pragma once

// The last two pointer samples, to tell a slow pointer from a fast one: the
// plan view does its hover work only while the pointer moves slowly.

#include "geometry/UITypes.h"

#include <cstdint>

class PointerSpeed {
public:
    enum Mode { kMeasured = 0, kNeverSlow = 1, kAlwaysSlow = 2 };

    // The current sample becomes the previous one. Times in milliseconds.
    void m_Push(const CPoint& pt, std::uint64_t dwTime);
    // Pixels per millisecond between the two samples; 0 when their times are
    // equal.
    double m_GetSpeed() const;
    // Slower than 0.1 pixels per millisecond, or two samples at one time.
    bool m_IsSlow() const;

private:
    CPoint m_ptPrev;
    std::uint64_t m_dwPrev = 0;
    CPoint m_ptCur;
    std::uint64_t m_dwCur = 0;
    int m_nMode = kMeasured;
};
