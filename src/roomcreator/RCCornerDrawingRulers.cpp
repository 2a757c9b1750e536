// CRCCornerDrawing, part: the rulers along a wall and the dimensions of
// slanted walls and of distances to the reference lines.

#include "roomcreator/RCCornerDrawing.h"

#include "roomcreator/RCGeometry.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"

#include <cmath>
#include <cstdlib>

namespace {

using RCGeometry::FootOn;
using RCGeometry::Perpendicular;

constexpr float kLabelFontSize = 11.0f;
constexpr float kRulerFontSize = 10.0f;
constexpr int kLabelKind = 4;
// A ruler reaches this far past the multiple of 4 m below the wall's length.
constexpr int kRulerStep = 4000;
constexpr int kRulerExtra = 8000;
// Dimensions shorter than this many pixels on the screen are left out.
constexpr int kShortestDimensionPixels = 20;
constexpr double kMillimetresPerInch = 25.4;

CDPoint Add(const CDPoint& a, const CDPoint& b) { return CDPoint(a.x + b.x, a.y + b.y); }
CDPoint Scale(const CDPoint& a, double d) { return CDPoint(a.x * d, a.y * d); }


// A row of ticks: the first position, the step, in millimetres.
struct TickRow {
    double dFirst;
    double dStep;
    // The tick's length on the screen in pixels; 12 also marks the row whose ticks carry a text.
    int nPixels;
};

} // namespace

void CRCCornerDrawing::m_DrawRulerForWall(const RCDrawContext& ctx, const CRCChosenCorner& corner,
                                          bool bOffsetByThickness)
{
    const CLine& inner = corner.m_lineInner;
    if (inner.m_vDir.m_IsZero())
        return;
    // Made by the same function and with the same units as the tick texts, because
    // m_DrawLengthRuler finds the matching tick by comparing the strings.
    const CString strLength = Text::m_Length2String(corner.m_nShownLength, ctx.m_GetUnits(), false);
    // With a positive turn the wall's body lies on this side of the inner line, so the thickness
    // is added to keep the ruler 50 pixels clear of it.
    const int nSide = ctx.m_ToPlan(50) + (bOffsetByThickness ? ctx.nThickness : 0);
    // The integer division drops the part above a multiple of 4000: a wall of 5300 gives 4000 +
    // 8000 = 12000. The ruler thus runs more than 4 m past the wall's end, and changes length only
    // in steps while the wall is dragged.
    const int nLength = inner.m_vDir.m_GetLength() / kRulerStep * kRulerStep + kRulerExtra;
    const CLine ruler(inner.m_ptStart + Perpendicular(inner.m_vDir, nSide), CMVector(inner.m_vDir, nLength));
    const CMPoint ptMarker = inner.m_GetEndPoint();
    m_DrawLengthRuler(ctx, ruler, strLength, &ptMarker);
}

bool CRCCornerDrawing::m_DrawLengthRuler(const RCDrawContext& ctx, const CLine& line, const CString& strLength,
                                         const CMPoint* pMarker)
{
    Quorin::IDrawing& drawing = ctx.drawing;
    const CDPoint a = ctx.m_ToScreen(line.m_ptStart);
    const CDPoint b = ctx.m_ToScreen(line.m_GetEndPoint());
    drawing.m_SetPen(kRulerColour, 1, kPenSolid);
    drawing.m_LineD(a, b);
    const double dScreen = std::hypot(b.x - a.x, b.y - a.y);
    const double dPlan = line.m_vDir.m_GetLength();
    // Without a length on the screen or the plan there is no direction for the ticks and no scale,
    // so no tick can match.
    if (dScreen <= 0.0 || dPlan <= 0.0)
        return false;
    // Unit vectors on the screen. The ticks' direction is the ruler's turned by a quarter: along
    // (1,0) gives across (0,-1).
    const CDPoint along((b.x - a.x) / dScreen, (b.y - a.y) / dScreen);
    const CDPoint across(along.y, -along.x);
    const bool bMetric = ctx.m_GetUnits() == Quorin::Units::Metres;
    // Metric rows mark whole metres, half metres from 1.5 m and quarters from 0.75 m. Otherwise
    // they mark feet, half feet from 18 inches, and 3, 9, 15 inches and so on. No position occurs
    // in two rows, so no tick is drawn over another.
    const TickRow rows[3] = {
        bMetric ? TickRow{1000.0, 1000.0, 12} : TickRow{12 * kMillimetresPerInch, 12 * kMillimetresPerInch, 12},
        bMetric ? TickRow{1500.0, 1000.0, 8} : TickRow{18 * kMillimetresPerInch, 12 * kMillimetresPerInch, 8},
        bMetric ? TickRow{750.0, 500.0, 4} : TickRow{3 * kMillimetresPerInch, 6 * kMillimetresPerInch, 4},
    };
    drawing.m_SetFontStyleSize(0, kRulerFontSize);
    bool bMatched = false;
    for (const TickRow& row : rows) {
        for (double dPos = row.dFirst; dPos <= dPlan; dPos += row.dStep) {
            // Positions are rounded to whole millimetres before they become text, so one foot,
            // 304.8, is written from 305.
            const CString strTick = Text::m_Length2String(static_cast<int>(std::lround(dPos)), ctx.m_GetUnits(),
                                                          false);
            const bool bMatch = strTick == strLength;
            bMatched = bMatched || bMatch;
            // The position is scaled by its share of the plan length: on a ruler of 12000 mm shown
            // over 600 pixels, the tick for 3000 stands at pixel 150.
            const CDPoint p = Add(a, Scale(along, dPos / dPlan * dScreen));
            const CDPoint q = Add(p, Scale(across, row.nPixels));
            // Set anew for each tick, because a match changes both colour and width and the next
            // tick must not inherit them.
            drawing.m_SetPen(bMatch ? kRulerMatchColour : kRulerColour, bMatch ? 2 : 1, kPenSolid);
            drawing.m_LineD(p, q);
            if (row.nPixels != 12)
                continue;
            // The label 4 pixels beyond the tick, centred across it.
            const CSize size = drawing.m_MeasureText(strTick);
            const CDPoint end = Add(q, Scale(across, 4.0));
            CDPoint centre = end;
            // Moves the text's centre out by half its extent in the direction the ticks mainly
            // point, so the text does not run back over the tick. With across (0,-1) and a text 14
            // pixels high, the centre ends 4 + 7 = 11 pixels beyond the tick.
            if (std::fabs(across.x) < std::fabs(across.y))
                centre.y += (across.y > 0 ? 1 : -1) * size.cy / 2.0;
            else
                centre.x += (across.x > 0 ? 1 : -1) * size.cx / 2.0;
            drawing.m_SetTextAlign(bMatch ? kRulerMatchColour : kRulerColour, 6);
            drawing.m_TextOut(CPoint(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))),
                              strTick);
        }
    }
    // Comes after the ticks because its colour and width depend on whether one of them matched. A
    // null marker leaves the line out and does not affect the answer.
    if (pMarker != nullptr) {
        drawing.m_SetPen(bMatched ? kRulerMatchColour : kRulerMarkerColour, bMatched ? 2 : 1, kPenSolid);
        drawing.m_LineD(ctx.m_ToScreen(*pMarker), ctx.m_ToScreen(FootOn(line, *pMarker)));
    }
    return bMatched;
}

void CRCCornerDrawing::m_DrawDimension(const RCDrawContext& ctx, const CMPoint& a, const CMPoint& b, int nColour)
{
    const CDPoint sa = ctx.m_ToScreen(a);
    const CDPoint sb = ctx.m_ToScreen(b);
    ctx.drawing.m_SetPen(nColour, 1, kPenSolid);
    ctx.drawing.m_LineD(sa, sb);
    const double dLength = std::hypot(sb.x - sa.x, sb.y - sa.y);
    // Ends that fall on one screen point have no direction for the ticks; the label is drawn all
    // the same.
    if (dLength > 0.0) {
        const CDPoint n((sb.y - sa.y) / dLength * 4.0, -(sb.x - sa.x) / dLength * 4.0);
        ctx.drawing.m_LineD(CDPoint(sa.x - n.x, sa.y - n.y), CDPoint(sa.x + n.x, sa.y + n.y));
        ctx.drawing.m_LineD(CDPoint(sb.x - n.x, sb.y - n.y), CDPoint(sb.x + n.x, sb.y + n.y));
    }
    // The number comes from the plan distance, not from the pixels, so the zoom does not change
    // it. Only the label's box, 48 by 20, is in pixels.
    const int nLength = static_cast<int>(std::lround(a.m_DistanceTo(b)));
    const CRect rcLabel = m_BoxAround(ctx.m_ToScreen(CLine(a, b).m_GetMidPoint()), 48, 20);
    DrawNumberLabel(ctx.drawing, ctx.pMeasurer, nLength, rcLabel,
                    kLabelKind, 0, kLabelFontSize, false, ctx.m_GetUnits());
}

void CRCCornerDrawing::m_DrawDistanceToLine(const RCDrawContext& ctx, const CMPoint& pt, const CLine& reference)
{
    if (reference.m_vDir.m_IsZero())
        return;
    // The 1000 gives only a direction here; the line serves to be intersected, not drawn.
    const CLine across(reference.m_ptStart, Perpendicular(reference.m_vDir, 1000));
    // Going from the point parallel to the reference leads to the spot level with the reference's
    // start. For a reference from (0,0) along x and the point (3000,2000) that is (0,2000), so the
    // dimension reads 3000 and the dashed line joins (0,0) to (0,2000).
    const CMPoint ptCross = CLine(pt, reference.m_vDir).m_Intersection(across);
    ctx.drawing.m_SetPen(kDimensionColour, 1, kPenDashed);
    ctx.drawing.m_LineD(ctx.m_ToScreen(reference.m_ptStart), ctx.m_ToScreen(ptCross));
    // Exactly 20 pixels is still too short. The dashed line above stays even when the dimension is
    // left out.
    if (ctx.m_ToPixels(static_cast<int>(ptCross.m_DistanceTo(pt))) > kShortestDimensionPixels)
        m_DrawDimension(ctx, ptCross, pt, kDimensionColour);
}

void CRCCornerDrawing::m_DrawDistanceToTrial(const RCDrawContext& ctx, const CLine& lineInner, const CLine& lineTrial)
{
    if (lineInner.m_vDir.m_IsZero() || lineTrial.m_vDir.m_IsZero())
        return;
    // Keeps the dimension off the wall's own ends: 200 mm before the inner line's start when it is
    // parallel to the trial line, otherwise 200 mm past its end in the trial line's direction.
    constexpr int kReach = 200;
    const CMPoint pt = lineInner.m_IsParallel(lineTrial)
                           ? lineInner.m_ptStart - CMVector(lineInner.m_vDir, kReach)
                           : lineInner.m_GetEndPoint() + CMVector(lineTrial.m_vDir, kReach);
    const CMPoint ptFoot = FootOn(lineTrial, pt);
    if (ctx.m_ToPixels(static_cast<int>(ptFoot.m_DistanceTo(pt))) > kShortestDimensionPixels)
        m_DrawDimension(ctx, ptFoot, pt, kDimensionColour);
}

void CRCCornerDrawing::m_DrawOffsetDimensions(const RCDrawContext& ctx, const CRCChosenCorner& P,
                                              const CRCChosenCorner& C, const CLine& reference, bool bTurn,
                                              int nOffset)
{
    const CMVector u = P.m_lineInner.m_vDir;
    const CMVector w = C.m_lineInner.m_vDir;
    if (u.m_IsZero() || w.m_IsZero())
        return;
    const CMPoint S = P.m_lineInner.m_ptStart;
    const CMPoint E = C.m_lineInner.m_GetEndPoint();
    // The order of the subtraction follows the turn, so that the same bend of the outline gives
    // the same angle whichever way the room is drawn. Half a turn or more counts as wide and swaps
    // the roles of the two legs below.
    const double a = NormaliseAngleTurn(bTurn ? u.m_GetAngle() - w.m_GetAngle() : w.m_GetAngle() - u.m_GetAngle());
    const bool bWide = a >= kGeomPi;
    // The gap between the walls and the dimension lines: 30 pixels in plan length plus the offset.
    // If 30 pixels are 300 mm and the offset is 100, it is 400.
    const int m = ctx.m_ToPlan(30) + nOffset;
    const CMVector v = Perpendicular(u, bWide ? -1000 : 1000);
    const CMVector uAcross = Perpendicular(u, 1000);
    const CLine axisU(S, u);
    const CLine axisV(S, v);

    // The legs, each cut where it meets the other.
    const CLine lineA(S, bWide ? u : uAcross);
    const CLine lineB(E, bWide ? uAcross : u);
    // X completes a right-angled triangle with S and E. For S = (0,0), a previous wall along x and
    // E = (5000,2000), the narrow case gives X = (0,2000) with legs A = 2000 and B = 5000; the
    // wide case gives X = (5000,0) with A = 5000 and B = 2000.
    const CMPoint X = lineA.m_Intersection(lineB);
    CLine legA(S, X);
    CLine legB(E, X);
    // A leg of no length has no perpendicular, so it is not shifted.
    if (!legA.m_vDir.m_IsZero())
        legA = legA + Perpendicular(legA.m_vDir, (bTurn ? -1 : 1) * ctx.m_ToPlan(bWide ? 10 : 40));

    // Each leg moved to its target position along its axis.
    const auto moveAlongU = [&](CLine& leg, int nTarget) {
        // Only the distance still lacking is moved: a leg at 300 with target 5400 goes 5100
        // further. One already at or past its target is still moved on by the margin.
        const int t = nTarget - axisU.m_GetDistanceAlong(leg.m_ptStart);
        leg = leg + CMVector(u, t > 0 ? t : m);
    };
    const auto moveAlongV = [&](CLine& leg, int nTarget) {
        // Here, unlike along u, a leg at or past its target stays where it is.
        const int t = nTarget - axisV.m_GetDistanceAlong(leg.m_ptStart);
        if (t > 0)
            leg = leg + CMVector(v, t);
    };
    // Each leg is moved at right angles to its own run, so its length stays true. In the wide case
    // A runs along the previous wall and B across it; in the narrow case it is the reverse, which
    // is why the two moves change places.
    if (bWide) {
        moveAlongV(legA, axisV.m_GetDistanceAlong(E) + m);
        moveAlongU(legB, u.m_GetLength() + m);
    } else {
        moveAlongU(legA, axisU.m_GetDistanceAlong(E) + m);
        moveAlongV(legB, axisV.m_GetDistanceAlong(E) + m);
    }
    m_DrawDimension(ctx, legA.m_ptStart, legA.m_GetEndPoint(), kDimensionColour);
    m_DrawDimension(ctx, legB.m_ptStart, legB.m_GetEndPoint(), kDimensionColour);
    // The two legs are complete without a reference; what follows measures from the reference and
    // needs its direction.
    if (reference.m_vDir.m_IsZero())
        return;

    // Along A to the reference.
    const CLine acrossReference(reference.m_ptStart, Perpendicular(reference.m_vDir, 1000));
    if (!legA.m_vDir.m_IsZero() && !legA.m_IsParallel(reference)) {
        // D is where the leg, extended if need be, meets the reference, so the dimension shows how
        // far the leg's end lies from it.
        const CMPoint D = legA.m_Intersection(reference);
        const CLine& axis = bWide ? axisV : axisU;
        const CMVector& vAxis = bWide ? v : u;
        // Brings D level with E plus the margin along the axis. The value can be negative, and
        // both ends move by the same vector, so the measured length does not change.
        const int t = axis.m_GetDistanceAlong(E) + m - axis.m_GetDistanceAlong(D);
        const CMVector vMove(vAxis, t);
        m_DrawDimension(ctx, D + vMove, legA.m_GetEndPoint() + vMove, kDimensionColour);
    } else if (!legA.m_vDir.m_IsZero()) {
        // A leg parallel to the reference never meets it, so it is measured from the line square
        // to the reference's start. The dimension is left out once it is as long as the reference
        // or longer.
        const CMPoint D = legA.m_Intersection(acrossReference);
        if (D.m_DistanceTo(legA.m_GetEndPoint()) < reference.m_vDir.m_GetLength())
            m_DrawDimension(ctx, D, legA.m_GetEndPoint(), kDimensionColour);
    }
    // Along B to the reference.
    if (!legB.m_vDir.m_IsZero() && !legB.m_IsParallel(acrossReference))
        m_DrawDimension(ctx, legB.m_Intersection(acrossReference), legB.m_ptStart, kDimensionColour);
}

// ---- the creator's ruler for a slanted wall ----

void CRoomCreator_Edit::m_DrawWallRuler(const RCDrawContext& ctx, const CRCChosenCorner& corner, int nOffset) const
{
    const CLine& inner = corner.m_lineInner;
    if (inner.m_vDir.m_IsZero())
        return;
    // The ruler counts from where the wall's line through the corner point meets the trial inner
    // line, not from the start of the wall's inner line.
    const CMPoint ptStart = CLine(corner.m_GetPoint(), inner.m_vDir).m_Intersection(m_lineTrialInner);
    const int nOffsetPixels = ctx.m_ToPixels(nOffset);
    // The side distance is added up in pixels and then turned into plan length. For an offset of
    // 10 pixels the ruler lies 70 pixels away with a positive turn and 60 with a negative one.
    const int nSide = ctx.m_ToPlan(m_bPositiveTurn ? 2 * nOffsetPixels + 50 : nOffsetPixels + 50);
    const int L = inner.m_vDir.m_GetLength();
    const CLine ruler(ptStart + RCGeometry::Perpendicular(inner.m_vDir, nSide),
                      CMVector(inner.m_vDir, L - L % kRulerStep + kRulerExtra));
    // The text to match comes from the inner line's own length, not from the corner's shown
    // length. Without a marker only the matching tick is highlighted.
    CRCCornerDrawing::m_DrawLengthRuler(ctx, ruler, Text::m_Length2String(L, ctx.m_GetUnits(), false), nullptr);
}
