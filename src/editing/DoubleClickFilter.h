#pragma once

// Tells the second press of a double click from an ordinary press, for the
// window that delivers presses to the plan view (and for the tests, which
// press as the window does). A press less than 500 ms after the last one and
// less than 12 pixels from it along both axes is the second press; its time
// is remembered 1000 ms early, so a third quick press starts a new click.

#include "geometry/UITypes.h"

#include <cstdint>

class DoubleClickFilter {
public:
    enum Press {
        kPress,       // an ordinary press: deliver it as a press
        kDoublePress, // the second press while a wall menu is open: deliver it as a double press
        kDropped,     // the second press otherwise: deliver nothing
    };

    // The press at the view point and time (milliseconds). The second press
    // of a double click goes on only while a wall menu is open.
    Press m_OnPress(const CPoint& pt, std::int64_t nTime, bool bWallMenuOpen);

private:
    bool m_bHasLastDown = false;
    std::int64_t m_dwTicksLastDown = 0;
    CPoint m_ptLastDown;
};
