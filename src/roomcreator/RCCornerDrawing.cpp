/*
 * Draws the band, measures, size label, angle sectors and dots of the room's corners, and converts
 * between plan and screen for them. m_DrawCorner picks what a corner gets from its place in the
 * list, the number of real corners and the context's flags, then calls the helpers, some of which
 * work on the rulers. It paints measures first, then the band, then the label, so later parts lie
 * on top. The pen and brush belong to the shared drawing, so each helper that paints sets its own
 * first.
 */
#include "roomcreator/RCCornerDrawing.h"

#include "roomcreator/RCGeometry.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "geometry/Mapping.h"

#include <algorithm>
#include <cmath>

namespace {

using RCGeometry::Perpendicular;

// Walls up to this long carry no size label.
constexpr int kShortestLabelledWall = 200;
// The size labels and dimension numbers are drawn this big.
constexpr float kLabelFontSize = 11.0f;
// The white label box of dimensions.
constexpr int kLabelKind = 4;


} // namespace

// The right and bottom edges are counted from the left and top, so an odd size is not cut by the
// halving: a width of 5 around x = 10 runs from 8 to 13.
CRect CRCCornerDrawing::m_BoxAround(const CDPoint& pt, int nWidth, int nHeight)
{
    const int x = static_cast<int>(std::lround(pt.x));
    const int y = static_cast<int>(std::lround(pt.y));
    return CRect(x - nWidth / 2, y - nHeight / 2, x - nWidth / 2 + nWidth, y - nHeight / 2 + nHeight);
}

// ---- the drawing context ----

int RCDrawContext::m_ToPlan(int nPixels) const { return mapping.m_ScreenToWorldLength(nPixels); }

int RCDrawContext::m_ToPixels(int nLength) const { return mapping.m_WorldToScreenLength(nLength); }

CDPoint RCDrawContext::m_ToScreen(const CMPoint& pt) const { return mapping.m_WorldToScreenD(pt); }

Quorin::Units RCDrawContext::m_GetUnits() const { return drawing.m_GetUnits(); }

// ---- one corner ----

void CRCCornerDrawing::m_DrawCorner(const RCDrawContext& ctx, const CRoomCreator_Edit& creator, int i, bool bCurrent)
{
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    const CRCChosenCorner& C = list.m_GetAt(i);
    if (C.m_bPot)
        return;
    const CRCChosenCorner& P = list.m_GetPrevious(i);
    const CRCChosenCorner& N = list.m_GetNext(i);
    const int nReal = list.m_CountReal();
    const bool bMainWall = creator.m_pMainWall != nullptr;
    // Both pointers are null while the list has no real corner, hence the tests before they are
    // used.
    const CRCChosenCorner* pLastReal = list.m_GetLastReal();
    const CRCChosenCorner* pFirstReal = list.m_GetFirstReal();
    // With a main wall, distances are taken from the trial line; without one, the first real
    // wall's inner line takes its place as soon as there is one.
    const CLine reference = !bMainWall && pFirstReal != nullptr ? pFirstReal->m_lineInner : creator.m_lineTrialInner;

    // Measures belong to the dragged wall alone. They wait until the dragger has left the last
    // real corner, and stay away near the room's start.
    if (bCurrent && pLastReal != nullptr && creator.m_ptDragger != pLastReal->m_GetPoint() && !ctx.bNearStart) {
        if (!C.m_lineInner.m_vDir.m_IsAxisAligned()) {
            // A slanted wall gets a ruler at a wide turn. Otherwise it gets offset dimensions,
            // which need an earlier wall that is horizontal or vertical to measure against;
            // without one it gets neither.
            if (creator.m_IsWideTurn(list.m_GetTemporaryIndex(), ctx.nThickness))
                creator.m_DrawWallRuler(ctx, C, ctx.nThickness);
            else if (list.m_GetSize() > 2 && i != list.m_GetFirstRealIndex()
                     && P.m_lineInner.m_vDir.m_IsAxisAligned())
                m_DrawOffsetDimensions(ctx, P, C, reference, creator.m_bPositiveTurn, ctx.nThickness);
        } else {
            m_DrawRulerForWall(ctx, C, creator.m_bPositiveTurn);
            // Without a main wall the first wall serves as the reference, so each distance needs
            // one more real corner: 3 instead of 2 here, and 4 instead of 3 for the distance to
            // the trial line.
            if ((nReal > 1 && bMainWall) || nReal > 2)
                m_DrawDistanceToLine(ctx, N.m_ptInner, reference);
            if ((nReal > 2 && bMainWall) || nReal > 3)
                m_DrawDistanceToTrial(ctx, C.m_lineInner, creator.m_lineTrialInner);
        }
    }

    // A wall towards a potential corner has no band, and neither has the one towards the temporary
    // corner while the pointer is near the start.
    if (!N.m_bPot && !(N.m_bTemp && ctx.bNearStart))
        m_DrawWallBand(ctx, C, N.m_bTemp);

    // A wall of exactly 200 still has no label; one of 201 has.
    if (C.m_nShownLength <= kShortestLabelledWall || ctx.bTypedEntry)
        return;
    // While fewer than two corners are real, or for a corner that is not current, the wall to the
    // temporary corner gets the red dimension and a settled wall the plain box. From the second
    // real corner on, the current wall gets the red dimension, except near the start.
    if (nReal < 2 || !bCurrent) {
        if (N.m_bTemp)
            m_DrawSizeDimension(ctx, C);
        else if (!N.m_bPot)
            DrawNumberLabel(ctx.drawing, ctx.pMeasurer, C.m_nShownLength, C.m_rcSizeLabel, kLabelKind, 0,
                            kLabelFontSize, false, ctx.m_GetUnits());
    } else if (!ctx.bNearStart) {
        m_DrawSizeDimension(ctx, C);
    }
}

void CRCCornerDrawing::m_DrawWallBand(const RCDrawContext& ctx, const CRCChosenCorner& corner, bool bNextTemporary)
{
    const CLine& inner = corner.m_lineInner;
    const CLine& outer = corner.m_lineOuter;
    if (inner.m_vDir.m_IsZero())
        return;
    CMPoint ptCross;
    // If the faces cross, a filled quad would come out as a bow tie, so it is drawn only when they
    // do not. The points go inner start, outer start, outer end, inner end, which keeps the
    // outline simple.
    if (!inner.m_IntersectSegment(outer, ptCross, 1)) {
        const CDPoint quad[4] = {ctx.m_ToScreen(inner.m_ptStart), ctx.m_ToScreen(outer.m_ptStart),
                                 ctx.m_ToScreen(outer.m_GetEndPoint()), ctx.m_ToScreen(inner.m_GetEndPoint())};
        ctx.drawing.m_SetPen(0x000000, 1, kPenSolid);
        ctx.drawing.m_SetBrushColour(bNextTemporary ? kTemporaryBandColour : kBandColour);
        ctx.drawing.m_PolygonPointsD(quad, 4, true);
        return;
    }
    ctx.drawing.m_SetPen(kCrossedBandColour, 3, kPenSolid);
    ctx.drawing.m_LineD(ctx.m_ToScreen(inner.m_ptStart), ctx.m_ToScreen(inner.m_GetEndPoint()));
}

void CRCCornerDrawing::m_DrawSizeDimension(const RCDrawContext& ctx, const CRCChosenCorner& corner)
{
    const CLine& inner = corner.m_lineInner;
    if (inner.m_vDir.m_IsZero())
        return;
    // Inwards: away from the outer face.
    CMVector vIn = Perpendicular(inner.m_vDir, ctx.m_ToPlan(10));
    const CMVector vToOuter = corner.m_lineOuter.m_ptStart - inner.m_ptStart;
    // A positive dot product means the vector points to the outer face, so it is turned round. The
    // products are taken in 64 bits because two long plan distances multiplied can exceed an int.
    if (static_cast<long long>(vIn.x) * vToOuter.x + static_cast<long long>(vIn.y) * vToOuter.y > 0)
        vIn = -vIn;
    // Shortens the dimension by 2 pixels at both ends, converted to plan length so that the gap
    // looks the same at any zoom.
    const int nTrim = ctx.m_ToPlan(2);
    const CMVector vTrim(inner.m_vDir, nTrim);
    const CMPoint a = inner.m_ptStart + vIn + vTrim;
    const CMPoint b = inner.m_GetEndPoint() + vIn - vTrim;
    ctx.drawing.m_SetPen(kSizeDimensionColour, 1, kPenSolid);
    const CDPoint sa = ctx.m_ToScreen(a);
    const CDPoint sb = ctx.m_ToScreen(b);
    ctx.drawing.m_LineD(sa, sb);
    const double dx = sb.x - sa.x;
    const double dy = sb.y - sa.y;
    const double dLength = std::hypot(dx, dy);
    // Both ends can fall on one screen point, which leaves no direction for the ticks. Otherwise
    // each tick reaches 4 pixels to both sides: a line going (30,40) has length 50 and gives n =
    // (3.2,-2.4).
    if (dLength > 0.0) {
        const CDPoint n(dy / dLength * 4.0, -dx / dLength * 4.0);
        ctx.drawing.m_LineD(CDPoint(sa.x - n.x, sa.y - n.y), CDPoint(sa.x + n.x, sa.y + n.y));
        ctx.drawing.m_LineD(CDPoint(sb.x - n.x, sb.y - n.y), CDPoint(sb.x + n.x, sb.y + n.y));
    }
    // The label sits across the dimension line.
    CRect rc = corner.m_rcSizeLabel;
    // The foot is found on the plan, where the dimension line is known, and mapped back to the
    // screen. The box keeps its size and moves by the difference of centres: from (100,80) to a
    // foot at (100,92) it shifts by (0,12).
    const CMPoint ptCentre = ctx.mapping.m_ScreenToWorld(rc.CenterPoint());
    const CPoint ptOn = ctx.mapping.m_WorldToScreen(RCGeometry::FootOn(CLine(a, b), ptCentre));
    const CPoint ptNow = rc.CenterPoint();
    rc.OffsetRect(ptOn.x - ptNow.x, ptOn.y - ptNow.y);
    DrawNumberLabel(ctx.drawing, ctx.pMeasurer, corner.m_nShownLength, rc, 0, 0, kLabelFontSize, false,
                    ctx.m_GetUnits());
}

// ---- angle sectors and dots ----

CMPoint CRCCornerDrawing::m_FillAngleSector(const RCDrawContext& ctx, const CMPoint& a, const CMPoint& b,
                                            const CMVector& v, int nPixels)
{
    if (v.m_IsZero())
        return a;
    const CMVector vAlong(v, ctx.m_ToPlan(nPixels));
    const CMPoint c = b + vAlong;
    const CMPoint d = a + vAlong;
    // The points go a, b, then their moved copies in reverse, so the quad is a parallelogram
    // standing on a-b.
    const CDPoint quad[4] = {ctx.m_ToScreen(a), ctx.m_ToScreen(b), ctx.m_ToScreen(c), ctx.m_ToScreen(d)};
    ctx.drawing.m_SetPen(kSectorColour, 1, kPenNone);
    ctx.drawing.m_SetBrush(kSectorColour, kBrushSolid, 150);
    ctx.drawing.m_PolygonPointsD(quad, 4, true);
    return CLine(d, c).m_GetMidPoint();
}

CMPoint CRCCornerDrawing::m_DrawAngleAtInner(const RCDrawContext& ctx, const CRCChosenCorner& prev,
                                             const CRCChosenCorner& corner, int nPixels)
{
    // The edge is the end of the previous wall, from its inner to its outer face, and the sector
    // runs from there along the new wall.
    return m_FillAngleSector(ctx, prev.m_lineInner.m_GetEndPoint(), prev.m_lineOuter.m_GetEndPoint(),
                             corner.m_vToNext, nPixels);
}

CMPoint CRCCornerDrawing::m_DrawAngleAtMitre(const RCDrawContext& ctx, const CRCChosenCorner& prev,
                                             const CRCChosenCorner& corner, int nPixels)
{
    if (!prev.m_lineInner.m_vDir.m_IsAxisAligned())
        return corner.m_GetPoint();
    // Runs back against the wall's direction, from the mitre line. The early return still gives
    // the caller a point it can use, the corner itself.
    return m_FillAngleSector(ctx, corner.m_lineMitre.m_ptStart, corner.m_lineMitre.m_GetEndPoint(),
                             -corner.m_vToNext, nPixels);
}

void CRCCornerDrawing::m_DrawAngleFill(const RCDrawContext& ctx, const CRCChosenCorner& prev,
                                       const CRCChosenCorner& corner, int nPixels)
{
    const CMVector& v = corner.m_vToNext;
    if (v.m_IsZero())
        return;
    const CMPoint a = prev.m_lineInner.m_GetEndPoint();
    const CMPoint b = prev.m_lineOuter.m_GetEndPoint();
    const CMVector vAlong(v, ctx.m_ToPlan(nPixels));
    const CDPoint quad[4] = {ctx.m_ToScreen(a), ctx.m_ToScreen(b), ctx.m_ToScreen(b + vAlong),
                             ctx.m_ToScreen(a + vAlong)};
    ctx.drawing.m_SetPen(0xC0C0C0, 1, kPenNone);
    ctx.drawing.m_SetBrush(0xC0C0C0, kBrushSolid, 100);
    ctx.drawing.m_PolygonPointsD(quad, 4, true);
    // Covers the same quad as the grey just painted, so the order matters: painted first, the
    // colour would lie beneath the grey.
    m_FillAngleSector(ctx, a, b, v, nPixels);
    const CMPoint ptLabel = corner.m_GetPoint() + CMVector(v, ctx.m_ToPlan(40));
    DrawNumberLabel(ctx.drawing, ctx.pMeasurer, corner.m_nShownLength, m_BoxAround(ctx.m_ToScreen(ptLabel), 48, 20),
                    kLabelKind, 0, kLabelFontSize, false, ctx.m_GetUnits());
}

void CRCCornerDrawing::m_DrawCornerDot(const RCDrawContext& ctx, const CMPoint& pt)
{
    // Multiplying before dividing keeps the integer result close: 40 mm shown as 10 pixels gives
    // 30 / 4 = 7. Zoomed far out the 4 takes over, and the dot never gets smaller than 3 pixels.
    const int nRadius = std::max(4, ctx.m_ToPixels(40)) * 3 / 4;
    ctx.drawing.m_SetPen(0xFFFFFF, 1, kPenNone);
    ctx.drawing.m_SetBrushColour(kCornerDotColour);
    const CDPoint c = ctx.m_ToScreen(pt);
    ctx.drawing.m_Circle(CPoint(static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))), true,
                         nRadius);
}

void CRCCornerDrawing::m_DrawInvalidCornerCross(const RCDrawContext& ctx, const CMPoint& pt)
{
    // The radius is in pixels and is not mapped, so the mark keeps its size at any zoom.
    constexpr int kRadius = 20;
    const CDPoint c = ctx.m_ToScreen(pt);
    ctx.drawing.m_SetPen(0x0000FF, 6, kPenSolid);
    ctx.drawing.m_SetBrush(0xFFFFFF, kBrushHollow, 255);
    ctx.drawing.m_EllipseF(CDRect(c.x - kRadius, c.y - kRadius, c.x + kRadius, c.y + kRadius), false);
    // The strokes at 45 and 135 degrees, 20 pixels to each side.
    const double d = kRadius / std::sqrt(2.0);
    // With d about 14.1 both ways the strokes end on the middle of the circle's line; the pen goes
    // from 6 down to 2 to keep them thinner than the circle.
    ctx.drawing.m_SetPen(0x0000FF, 2, kPenSolid);
    ctx.drawing.m_LineD(CDPoint(c.x - d, c.y - d), CDPoint(c.x + d, c.y + d));
    ctx.drawing.m_LineD(CDPoint(c.x + d, c.y - d), CDPoint(c.x - d, c.y + d));
}
