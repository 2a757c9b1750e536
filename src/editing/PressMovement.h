#pragma once

// Whether the pointer has left its press: more than 6 pixels (the interface's
// scaled 4) along either axis. Within that a press still counts as a click.

#include "geometry/UITypes.h"
#include "model/PlanInterface.h"

#include <cstdlib>

inline bool HasMovedFromPress(const CPoint& ptDown, const CPoint& pt)
{
    const int nTolerance = Quorin::IPlanInterface::m_ScaleUI(4);
    return std::abs(pt.x - ptDown.x) > nTolerance || std::abs(pt.y - ptDown.y) > nTolerance;
}
