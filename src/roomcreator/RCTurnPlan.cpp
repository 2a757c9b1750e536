/*
 * Works out where an outline turns back, as a target point and two lines square to each other.
 * Each factory puts the first line through the target and the second through ptLi; m_AddCorners
 * then crosses them to get the corner between the two points.
 */
#include "roomcreator/RCTurnPlan.h"

#include "roomcreator/RCGeometry.h"

namespace {

using RCGeometry::Perpendicular;

// The default distance of the turn when the last point gives none.
constexpr int kDefaultTurn = 1000;

} // namespace

CRCTurnPlan CRCTurnPlan::m_FromStartAlongMain(const CMPoint& ptRi, const CLine& main, const CMPoint& ptLi)
{
    // With ptLi 3000 ahead the target lies 1500 along; at 0 or behind, the default 1000 is used.
    const int d = main.m_GetDistanceAlong(ptLi);
    const int h = d >= 1 ? d / 2 : kDefaultTurn;
    CRCTurnPlan plan;
    plan.m_ptTarget = ptRi + CMVector(main.m_vDir, h);
    plan.m_lineFirst = CLine(plan.m_ptTarget, Perpendicular(main.m_vDir, kDefaultTurn));
    plan.m_lineSecond = CLine(ptLi, main.m_vDir);
    return plan;
}

CRCTurnPlan CRCTurnPlan::m_FromTrialLine(const CLine& trial, const CMPoint& ptLi, bool bPositiveTurn)
{
    // The sign of the length picks the side, and t is then measured towards that side from the
    // trial line's start.
    const CMVector p = Perpendicular(trial.m_vDir, bPositiveTurn ? -kDefaultTurn : kDefaultTurn);
    const int t = CLine(trial.m_ptStart, p).m_GetDistanceAlong(ptLi);
    const int h = t > 0 ? t / 2 : kDefaultTurn;
    CRCTurnPlan plan;
    plan.m_ptTarget = trial.m_ptStart + CMVector(p, h);
    plan.m_lineFirst = CLine(plan.m_ptTarget, trial.m_vDir);
    plan.m_lineSecond = CLine(ptLi, p);
    return plan;
}

CRCTurnPlan CRCTurnPlan::m_FromMainAndTrial(const CLine& trial, const CMVector& vMain, const CMPoint& ptLi)
{
    CRCTurnPlan plan;
    plan.m_ptTarget = trial.m_ptStart;
    plan.m_lineFirst = CLine(plan.m_ptTarget, Perpendicular(vMain, kDefaultTurn));
    plan.m_lineSecond = CLine(ptLi, vMain);
    return plan;
}

void CRCTurnPlan::m_AddCorners(std::vector<CMPoint>& corners, const CMPoint& ptLi) const
{
    // For a main line along x from ptRi (0, 0) and ptLi (3000, 2000), m_FromStartAlongMain gives
    // the target (1500, 0), and the corners added are (1500, 2000), then (1500, 0). A crossing
    // equal to ptLi would only repeat that point.
    const CMPoint X = m_lineSecond.m_Intersection(m_lineFirst);
    if (X != ptLi)
        corners.push_back(X);
    corners.push_back(m_ptTarget);
}
