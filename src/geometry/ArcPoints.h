#pragma once

// An arc of a room item's drawing: from point, to point, centre and the
// direction flag (0 or 1).

#include "geometry/MPoint.h"

class CArcPoints {
public:
    CMPoint m_ptFrom;
    CMPoint m_ptTo;
    CMPoint m_ptCentre;
    int m_nDirection = 0;

    CArcPoints() = default;
    CArcPoints(const CMPoint& ptFrom, const CMPoint& ptTo, const CMPoint& ptCentre, int nDirection)
        : m_ptFrom(ptFrom)
        , m_ptTo(ptTo)
        , m_ptCentre(ptCentre)
        , m_nDirection(nDirection)
    {
    }
};
