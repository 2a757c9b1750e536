#pragma once

// Two corners that turn the outline back to the main wall: the crossing of
// two lines and a target point.

#include "geometry/MLine.h"

#include <vector>

class CRCTurnPlan {
public:
    CLine m_lineFirst;
    CLine m_lineSecond;
    CMPoint m_ptTarget;

    // Halfway along the main line from the first inner point Ri towards the
    // last inner point Li (1000 when Li is not ahead), then across.
    static CRCTurnPlan m_FromStartAlongMain(const CMPoint& ptRi, const CLine& main, const CMPoint& ptLi);
    // Off the trial line D, square to it on the room's side.
    static CRCTurnPlan m_FromTrialLine(const CLine& trial, const CMPoint& ptLi, bool bPositiveTurn);
    // From the trial line's start square to the main direction.
    static CRCTurnPlan m_FromMainAndTrial(const CLine& trial, const CMVector& vMain, const CMPoint& ptLi);

    // The crossing of the two lines unless it is Li, then the target.
    void m_AddCorners(std::vector<CMPoint>& corners, const CMPoint& ptLi) const;
};
