#include "editing/DoubleClickFilter.h"

#include <cstdlib>

namespace {

constexpr std::int64_t kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = 12;
constexpr std::int64_t kSetBack = 1000;

} // namespace

DoubleClickFilter::Press DoubleClickFilter::m_OnPress(const CPoint& pt, std::int64_t nTime, bool bWallMenuOpen)
{
    // The first press of all has nothing to pair with, and a press from a
    // clock that went back pairs with nothing either.
    const std::int64_t nElapsed = nTime - m_dwTicksLastDown;
    const bool bSecond = m_bHasLastDown && nElapsed >= 0 && nElapsed < kDoubleClickTime
                         && std::abs(pt.x - m_ptLastDown.x) < kDoubleClickDistance
                         && std::abs(pt.y - m_ptLastDown.y) < kDoubleClickDistance;
    m_bHasLastDown = true;
    m_ptLastDown = pt;
    if (!bSecond) {
        m_dwTicksLastDown = nTime;
        return kPress;
    }
    m_dwTicksLastDown = nTime - kSetBack;
    return bWallMenuOpen ? kDoublePress : kDropped;
}
