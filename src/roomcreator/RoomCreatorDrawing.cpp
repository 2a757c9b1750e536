// CRoomCreator_Edit, part: what the creator draws over the plan while a
// room is drawn (the muted floor, the offered corners, the corners drawn so
// far, the grabber, the dragger and the hints) and where it lays out the
// screen rectangles its click items use.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCompletion.h"
#include "roomcreator/RCCornerDrawing.h"
#include "roomcreator/RCGeometry.h"

#include "drawing/Drawing.h"
#include "drawing/MessageBox.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/ZORData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Colours.
constexpr int kNeighbourFloorColour = 0xC1E9C7;
constexpr int kFloorWallColour = 0x718977;
constexpr int kSnapLineColour = 0xA0F080;
constexpr int kHintColour = 0x800000;
constexpr int kStartHintColour = 0x008000;
constexpr int kAvailableCornerColour = 0xC00000;
constexpr int kFirstSpanCornerColour = 0xFF0000;
constexpr int kSpanCornerColour = 0x0000FF;
constexpr float kHintFontSize = 11.0f;
// Where the grabber and the dragger's handle sit beyond the last corner,
// and their hint beyond them, in pixels.
constexpr int kHandleDistance = 55;
constexpr int kHintDistance = 70;
// The picture is smaller than the 40-pixel square that takes the press, so a press about 3 pixels
// outside the full-size picture still counts.
constexpr int kGrabberSide = 33;
constexpr int kHitSide = 40;

CPoint Round(const CDPoint& pt)
{
    return CPoint(static_cast<int>(std::lround(pt.x)), static_cast<int>(std::lround(pt.y)));
}

CRect SquareAround(const CPoint& pt, int nSide)
{
    return CRCCornerDrawing::m_BoxAround(CDPoint(pt.x, pt.y), nSide, nSide);
}

void Hint(const RCDrawContext& ctx, const wchar_t* pszText, const CPoint& pt, int nColour)
{
    DrawMessageBox(ctx.drawing, CString(pszText), pt, CPoint(-1, -1), nColour, 0, kHintFontSize);
}

// The direction of the wall ending at the corner, or zero.
CMVector WallInto(const CRCChosenCornerList& list, int i)
{
    // A negative index must not reach m_GetAt, and a list of one element has no wall, so both give
    // the zero vector. Callers test for zero before they take a direction from it.
    return i >= 0 && list.m_GetSize() > 1 ? list.m_GetAt(i).m_GetPoint() - list.m_GetPrevious(i).m_GetPoint()
                                          : CMVector();
}

} // namespace

CMRect CRoomCreator_Edit::m_GetDrawExtent() const
{
    if (m_ChosenCorners.m_GetSize() < 2)
        return m_rcTrialBounds;
    CMRect rc;
    bool bFirst = true;
    // The first point starts the rectangle and later ones stretch it, so the default rectangle's
    // own values never enter the extent. Points (1000, 2000) and (4000, 3000) give 1000 to 4000 by
    // 2000 to 3000.
    const auto add = [&](const CMPoint& pt) {
        if (bFirst)
            rc = CMRect(pt.x, pt.y, pt.x, pt.y);
        else
            rc.m_ExtendTo(pt);
        bFirst = false;
    };
    for (int i = 0; i < m_ChosenCorners.m_GetSize(); ++i) {
        if (m_ChosenCorners.m_GetAt(i).m_IsReal())
            add(m_ChosenCorners.m_GetAt(i).m_GetPoint());
    }
    for (const CMPolygon& outline : m_pCompletion->m_GetWallOutlines()) {
        for (int i = 0; i < outline.m_GetCount(); ++i)
            add(outline.m_GetPoint(i));
    }
    // A zero direction means that no main face is set, and its end points would then add a
    // meaningless place to the extent.
    if (!m_lineMainFace.m_vDir.m_IsZero()) {
        add(m_lineMainFace.m_ptStart);
        add(m_lineMainFace.m_GetEndPoint());
    }
    return rc;
}

void CRoomCreator_Edit::m_LayoutAvailableCorners(const CZORMapping& mapping, int nThickness)
{
    // The square grows with the zoom but keeps a smallest size that can still be hit. A thickness
    // 9 pixels wide on screen gives a square of 18 pixels, or of 40 when docked.
    const int nHalf = std::max(mapping.m_WorldToScreenLength(nThickness), m_bDocked ? 20 : 6);
    for (CRCAvailableCorner& corner : m_AvailableCorners) {
        const CPoint pt = mapping.m_WorldToScreen(corner.m_GetDisplayPoint());
        corner.m_SetScreenRect(CRect(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf));
    }
}

// Draws the offered corners that are still free: filled dots for the starting corners while no
// real corner exists, hollow rings afterwards. Before the first real corner the other offers are
// left out altogether.
void CRoomCreator_Edit::m_DrawAvailableCorners(const RCDrawContext& ctx) const
{
    const bool bStartOpen = m_ChosenCorners.m_CountReal() == 0;
    bool bFirstOffered = true;
    for (const CRCAvailableCorner& corner : m_AvailableCorners) {
        const CMPoint pt = corner.m_GetDisplayPoint();
        if (corner.m_IsChosen() || m_ChosenCorners.m_IsOnOutline(pt))
            continue;
        const bool bSpan = corner.m_IsStartingCorner();
        if (bStartOpen && !bSpan)
            continue;
        // The comparison is exact, so a ring thickens only when the pointer's plan point has been
        // set onto the corner, not when it is merely close.
        const bool bThick = pt == m_ptPointer || (bSpan && bStartOpen);
        const CPoint c = Round(ctx.m_ToScreen(pt));
        if (bStartOpen && bSpan) {
            // Only the first dot drawn can take the first colour. If that one belongs to another
            // floor it takes the second colour, and so do all that follow, because the flag is
            // cleared either way.
            const int nColour = bFirstOffered && !corner.m_IsOtherFloor() ? kFirstSpanCornerColour : kSpanCornerColour;
            bFirstOffered = false;
            ctx.drawing.m_SetPen(nColour, bThick ? 2 : 1, kPenSolid);
            ctx.drawing.m_SetBrushColour(nColour);
            // The size follows the zoom from 40 plan units but stops at 6 pixels, so the dots stay
            // visible when zoomed far out.
            ctx.drawing.m_Circle(c, true, std::max(6, ctx.m_ToPixels(40)));
        } else {
            ctx.drawing.m_SetPen(kAvailableCornerColour, bThick ? 2 : 1, kPenSolid);
            ctx.drawing.m_SetBrush(kAvailableCornerColour, kBrushHollow, 255);
            ctx.drawing.m_Circle(c, false, std::max(4, ctx.m_ToPixels(40)));
        }
    }
}

// Without a main wall on a floor that is not the main one there is no face to point from, so a
// plain text in the middle of the view is used, and none in copy mode. Otherwise lines fan out
// from the hint to the starting corners not yet chosen.
void CRoomCreator_Edit::m_DrawStartHints(const RCDrawContext& ctx, const CRect& rcView, bool bMainFloor) const
{
    if (m_pMainWall == nullptr && !bMainFloor) {
        if (!m_bCopyMode)
            Hint(ctx, L"Choose a corner\r\nto start from...", rcView.CenterPoint(), kStartHintColour);
        return;
    }
    const CMPoint ptMiddle = m_lineMainFace.m_GetMidPoint();
    // The 100 is in pixels and is turned into plan units first, so the hint keeps its distance
    // from the wall at any zoom.
    const CMPoint ptHint = ptMiddle - RCGeometry::Perpendicular(m_lineMainFace.m_vDir, ctx.m_ToPlan(100));
    const CDPoint from = ctx.m_ToScreen(ptHint);
    bool bFirst = true;
    for (const CRCAvailableCorner& corner : m_AvailableCorners) {
        if (!corner.m_IsStartingCorner() || corner.m_IsChosen())
            continue;
        ctx.drawing.m_SetPen(bFirst ? kFirstSpanCornerColour : kSpanCornerColour, 2, kPenSolid);
        ctx.drawing.m_LineD(from, ctx.m_ToScreen(corner.m_GetDisplayPoint()));
        bFirst = false;
    }
    // The box is drawn after the lines, so that it lies over the point where they meet.
    Hint(ctx, L"Choose a start point,\r\npreferably one of these...", Round(from), kHintColour);
}

bool CRoomCreator_Edit::m_OffersDragger(bool bDialogOpen) const
{
    if (bDialogOpen || m_nPressKind != 0)
        return false;
    const int nReal = m_ChosenCorners.m_CountReal();
    // One corner is enough when it is flagged as lying on the main wall. The test for an empty
    // list has to come before m_GetFirst.
    return nReal >= 2 || (!m_ChosenCorners.m_IsEmpty() && m_ChosenCorners.m_GetFirst().m_bOnMainWall);
}

// Both m_LayoutDragger and m_DrawDragger take the handle from here, which keeps the press square
// and the drawn arrow on the same point.
CMPoint CRoomCreator_Edit::m_GetDraggerHandle(const RCDrawContext& ctx) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return CMPoint();
    const CMPoint ptLast = m_ChosenCorners.m_GetAt(nLast).m_GetPoint();
    const CMVector v = WallInto(m_ChosenCorners, nLast);
    // A wall of no length has no direction to go on in, so the handle then sits on the corner
    // itself.
    return v.m_IsZero() ? ptLast : ptLast + CMVector(v, ctx.m_ToPlan(kHandleDistance));
}

// Sets two squares: one on the last real corner, stored in that corner, and one of 40 pixels on
// the handle. Without a real corner both keep their old values.
void CRoomCreator_Edit::m_LayoutDragger(const RCDrawContext& ctx)
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return;
    CRCChosenCorner& last = m_ChosenCorners.m_GetAt(nLast);
    const int nHalf = std::max(ctx.m_ToPixels(ctx.nThickness), m_bDocked ? 20 : 6);
    const CPoint pt = Round(ctx.m_ToScreen(last.m_GetPoint()));
    last.m_rcDragger = CRect(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf);
    m_rcDraggerHandle = SquareAround(Round(ctx.m_ToScreen(m_GetDraggerHandle(ctx))), kHitSide);
}

void CRoomCreator_Edit::m_DrawDragger(const RCDrawContext& ctx) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return;
    const CRCChosenCorner& last = m_ChosenCorners.m_GetAt(nLast);
    // The square is the one left by an earlier m_LayoutDragger. While it is still null the
    // visibility test says nothing, so the dragger is drawn anyway.
    if (!last.m_rcDragger.IsRectNull() && !IntersectsScreenRect(last.m_rcDragger))
        return;
    const CDPoint from = ctx.m_ToScreen(last.m_GetPoint());
    const CDPoint handle = ctx.m_ToScreen(m_GetDraggerHandle(ctx));
    ctx.drawing.m_SetPen(0x808080, 1, kPenSolid);
    ctx.drawing.m_LineD(from, handle);
    // The double-headed arrow along the wall.
    static constexpr std::array<std::array<int, 2>, 14> kArrow = {{{6, -1}, {6, -4}, {7, -4}, {11, 0}, {7, 4},
                                                                   {6, 4}, {6, 1}, {-6, 1}, {-6, 4}, {-7, 4},
                                                                   {-11, 0}, {-7, -4}, {-6, -4}, {-6, -1}}};
    const CMVector v = WallInto(m_ChosenCorners, nLast);
    // Without a wall there is no angle to follow, and the arrow is drawn unrotated along the
    // screen's x axis.
    const double dAngle = v.m_IsZero() ? 0.0 : v.m_GetAngle();
    // The arrow's points are pixel offsets from the handle. At scale 1 the tip at 11 lands 13.75
    // pixels out, and the animation changes the size through m_dDraggerScale.
    const double dScale = 1.25 * m_dDraggerScale;
    const double c = std::cos(dAngle) * dScale;
    const double s = std::sin(dAngle) * dScale;
    std::array<CDPoint, 14> points;
    for (size_t i = 0; i < kArrow.size(); ++i) {
        const double x = kArrow[i][0];
        const double y = kArrow[i][1];
        // Turns each offset by the wall's angle and moves it to the handle. At a quarter turn and
        // scale 1 the tip (11, 0) becomes (0, 13.75).
        points[i] = CDPoint(handle.x + x * c - y * s, handle.y + x * s + y * c);
    }
    ctx.drawing.m_SetPen(0x000000, 1, kPenSolid);
    ctx.drawing.m_SetBrushColour(0xFFFFFF);
    ctx.drawing.m_PolygonPointsD(points.data(), static_cast<int>(points.size()), true);
    ctx.drawing.m_SetBrushColour(0x000000);
    ctx.drawing.m_Circle(Round(handle), true, static_cast<int>(std::lround(3 * m_dDraggerScale)));
    if (m_bExplodeArmed) {
        // The hint goes 70 pixels on from the handle, which itself is 55 beyond the corner, so it
        // stands 125 pixels from the corner along the wall.
        const CMVector vHint = v.m_IsZero() ? CMVector() : CMVector(v, ctx.m_ToPlan(kHintDistance));
        const CMPoint ptHint = m_GetDraggerHandle(ctx) + vHint;
        Hint(ctx, L"Drag to set the\r\nsize of this wall...", Round(ctx.m_ToScreen(ptHint)), kHintColour);
    }
}

CMPoint CRoomCreator_Edit::m_GetGrabberAnchor(const RCDrawContext& ctx) const
{
    return m_GetGrabberAnchor(ctx.mapping);
}

// The distance is converted from pixels to plan units, and the last corner then works out the
// point from its two neighbours in the list. Taking only a mapping lets the layout reach the same
// anchor without a drawing context.
CMPoint CRoomCreator_Edit::m_GetGrabberAnchor(const CZORMapping& mapping) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return CMPoint();
    const CRCChosenCorner& last = m_ChosenCorners.m_GetAt(nLast);
    return last.m_GetAngleLabelPoint(mapping.m_ScreenToWorldLength(kHandleDistance),
                                     m_ChosenCorners.m_GetPrevious(nLast), m_ChosenCorners.m_GetNext(nLast));
}

void CRoomCreator_Edit::m_LayoutGrabbers(const RCDrawContext& ctx)
{
    m_LayoutGrabbers(ctx.mapping, ctx.nFloorCount);
}

void CRoomCreator_Edit::m_LayoutGrabbers(const CZORMapping& mapping, int nFloorCount)
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return;
    const int nAfter = nLast + 1;
    // The pulse starts only when exactly one element follows the last real corner and it is
    // flagged m_bPot. With real corners at 0 to 2, the list must have four elements and number 3
    // carry the flag.
    if (nAfter == m_ChosenCorners.m_GetSize() - 1 && m_ChosenCorners.m_GetAt(nAfter).m_bPot && m_bShowHint
        && !m_bGrabberAnimated) {
        m_dGrabberScale = 1.0;
        // Set before the hook runs, so a layout caused by the hook cannot start the pulse a second
        // time.
        m_bGrabberAnimated = true;
        if (m_Hooks.m_StartGrabberAnimation)
            m_Hooks.m_StartGrabberAnimation();
    }
    // This square keeps its 40 pixels while the picture pulses, so the area that takes the press
    // does not shrink and grow with it.
    m_rcMainGrabber = SquareAround(Round(mapping.m_WorldToScreenD(m_GetGrabberAnchor(mapping))), kHitSide);
    // When the reverse grabber has no place, its rectangle keeps the last value. Whoever uses it
    // must ask m_PlacesReverseGrabber first, as m_DrawGrabbers does.
    if (m_PlacesReverseGrabber(nFloorCount)) {
        // Unlike the main square, this one follows the pulse, because the picture is drawn into
        // the same rectangle. A scale of 1.2 gives 39.6, rounded to 40 pixels.
        const int nSide = static_cast<int>(std::lround(kGrabberSide * m_dGrabberScale));
        m_rcReverseGrabber = SquareAround(Round(mapping.m_WorldToScreenD(m_GetReverseGrabberAnchor(mapping))), nSide);
    }
}

bool CRoomCreator_Edit::m_ShowsReverseGrabber(const CRCChosenCorner& corner, int nFloorCount) const
{
    if (corner.m_vToNext.m_IsZero())
        return false;
    // On a one-floor plan without a main wall, two real corners are not enough and the third
    // brings the grabber.
    return nFloorCount > 1 || m_pMainWall != nullptr || m_ChosenCorners.m_CountReal() > 2;
}

bool CRoomCreator_Edit::m_PlacesReverseGrabber(int nFloorCount) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0 || !m_ShowsReverseGrabber(m_ChosenCorners.m_GetAt(nLast), nFloorCount))
        return false;
    // A single corner off the span ends skips the axis test. In the other cases the inner line of
    // the element before the last real corner must be horizontal or vertical.
    return m_IsSingleCornerOffSpan() || m_ChosenCorners.m_GetPrevious(nLast).m_lineInner.m_vDir.m_IsAxisAligned();
}

bool CRoomCreator_Edit::m_IsSingleCornerOffSpan() const
{
    // m_GetSpanEndNear also answers -1 while the list has fewer than two elements, so a lone
    // corner with nothing after it passes here wherever it lies. The nearness is measured with the
    // corner's own thickness.
    return m_ChosenCorners.m_CountReal() == 1 && m_pMainWall != nullptr
           && m_GetSpanEndNear(m_ChosenCorners.m_GetFirst().m_nThickness) < 0;
}

CMPoint CRoomCreator_Edit::m_GetReverseGrabberAnchor(const RCDrawContext& ctx) const
{
    return m_GetReverseGrabberAnchor(ctx.mapping);
}

CMPoint CRoomCreator_Edit::m_GetReverseGrabberAnchor(const CZORMapping& mapping) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return CMPoint();
    const CRCChosenCorner& last = m_ChosenCorners.m_GetAt(nLast);
    const int nDistance = mapping.m_ScreenToWorldLength(kHandleDistance);
    // Mirrors the main anchor through the corner: with the corner at (1000, 0) and the main anchor
    // at (1000, 500), the result is (1000, -500).
    if (m_IsSingleCornerOffSpan())
        return last.m_GetPoint() + (last.m_GetPoint() - m_GetGrabberAnchor(mapping));
    // This case needs a missing main wall and the one above a present one, so they cannot both
    // apply. Whatever neither takes goes to the mitre point below.
    if (m_ChosenCorners.m_CountReal() == 1 && m_pMainWall == nullptr && !m_lineMainOtherFace.m_vDir.m_IsZero())
        return last.m_GetPoint() + RCGeometry::Perpendicular(m_lineMainOtherFace.m_vDir, nDistance);
    return last.m_GetAngleLabelPointAtMitre(nDistance, m_ChosenCorners.m_GetPrevious(nLast),
                                           m_ChosenCorners.m_GetNext(nLast));
}

// Measures how far the corner, seen from the start of the trial line, is turned from the reversed
// direction of its wall. Walls that are axis-aligned or of no length, and corners whose m_nMethod
// is 0, are never wide.
bool CRoomCreator_Edit::m_IsWideTurn(int nIndex, int nThickness) const
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    if (list.m_GetSize() <= 2 || nIndex < 0 || nIndex >= list.m_GetSize())
        return false;
    const CRCChosenCorner& c = list.m_GetAt(nIndex);
    const CMVector vWall = c.m_GetPoint() - list.m_GetPrevious(nIndex).m_GetPoint();
    if (vWall.m_IsZero() || vWall.m_IsAxisAligned() || c.m_nMethod == 0)
        return false;
    const CMPoint& ptTrial = m_lineTrial.m_ptStart;
    // The pointer must share its x or y exactly with the start of the trial line, and also lie
    // more than a thickness away from that line.
    const bool bOnTrialAxis = m_ptPointer.x == ptTrial.x || m_ptPointer.y == ptTrial.y;
    if (!bOnTrialAxis || m_lineTrial.m_GetDistanceTo(m_ptPointer) <= nThickness)
        return false;
    const double a = (c.m_GetPoint() - ptTrial).m_GetAngle();
    // Adding half a turn reverses the wall. For a positive turn, a wall at -150 degrees reverses
    // to 30, and a corner seen at 150 gives 120, which is more than 90 and therefore wide.
    double h = a - (vWall.m_GetAngle() + kGeomPi);
    // Changing the sign for the other turning sense lets the one comparison below serve both.
    if (!m_bPositiveTurn)
        h = -h;
    return NormaliseAngleTurn(h) > kGeomHalfPi;
}

void CRoomCreator_Edit::m_DrawGrabbers(const RCDrawContext& ctx) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0)
        return;
    const CMPoint ptAnchor = m_GetGrabberAnchor(ctx);
    const int nSide = static_cast<int>(std::lround(kGrabberSide * m_dGrabberScale));
    ctx.drawing.m_DrawPNG(CString(L"grabber.png"), SquareAround(Round(ctx.m_ToScreen(ptAnchor)), nSide), true, false);
    if (m_bShowHint) {
        const CMVector& v = m_ChosenCorners.m_GetAt(nLast).m_vToNext;
        // The next wall's direction carries the hint 70 pixels past the anchor. With no such
        // direction the hint stands on the anchor.
        const CMPoint ptHint = v.m_IsZero() ? ptAnchor : ptAnchor + CMVector(v, ctx.m_ToPlan(kHintDistance));
        Hint(ctx, L"Drag to add\r\nthe next wall...", Round(ctx.m_ToScreen(ptHint)), kHintColour);
    }
    if (m_PlacesReverseGrabber(ctx.nFloorCount)) {
        CRCCornerDrawing::m_DrawAngleAtInner(ctx, m_ChosenCorners.m_GetPrevious(nLast), m_ChosenCorners.m_GetAt(nLast),
                                             kHandleDistance);
        // Drawn over the angle and into the rectangle stored by m_LayoutGrabbers, which therefore
        // has to run for the same corners beforehand.
        ctx.drawing.m_DrawPNG(CString(L"grabber.png"), m_rcReverseGrabber, true, false);
    }
}

// The neighbouring floor's walls go first, so the current floor's walls, fills and items are
// painted over them. The offered corners come last and appear only with a main wall or a
// neighbouring floor.
void CRoomCreator_Edit::m_DrawFloorContext(const RCDrawContext& ctx, Quorin::IPlanInterface* pInterface) const
{
    if (m_pFloor == nullptr)
        return;
    CFloor* pNeighbour = m_pFloor->m_GetNeighbourFloor();
    if (pNeighbour != nullptr && pNeighbour->m_GetFloorEdit() != nullptr)
        pNeighbour->m_GetFloorEdit()->m_DrawRoomWalls(ctx.drawing, nullptr, kNeighbourFloorColour,
                                                      kNeighbourFloorColour);
    if (CFloor_Edit* pFloor = m_pFloor->m_GetFloorEdit()) {
        pFloor->m_DrawRoomWalls(ctx.drawing, nullptr, kFloorWallColour, kFloorWallColour);
        pFloor->m_DrawRoomFills(ctx.drawing, nullptr, false, false);
        pFloor->m_DrawRoomItems(ctx.drawing, pInterface, nullptr, false, false);
        pFloor->m_DrawFloorItems(ctx.drawing, pInterface, nullptr, false, false);
    }
    if (m_pMainWall != nullptr || pNeighbour != nullptr)
        m_DrawAvailableCorners(ctx);
}

void CRoomCreator_Edit::m_DrawCreator(const RCDrawContext& ctx, const RCDrawState& state)
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    const int nReal = list.m_CountReal();
    m_LayoutAvailableCorners(ctx.mapping, ctx.nThickness);
    // The test of the last corner is taken for the corners as they are now:
    // the pass after the pages would otherwise leave the first paint (and
    // the first after every change) with the answer of the state before.
    CZORMapping mapping = ctx.mapping;
    // The local copy of the mapping is handed over, so a change made to it during the test does
    // not reach the context used for drawing.
    m_bLastCornerValid = m_IsLastCornerValid(mapping, ctx.nThickness);
    const bool bNear = m_IsDraggerNearLastCorner(ctx);
    // The grabbers are drawn into the squares their click items take, laid
    // out here for the same corners: a reverse grabber drawn where the last
    // pass left it would stand where nothing takes its press.
    if (!bNear && m_bLastCornerValid && m_ShowsGrabbers(ctx))
        m_LayoutGrabbers(ctx);
    m_DrawFloorContext(ctx, state.pInterface);

    const int nMoving = list.m_GetTemporaryIndex();
    // Links the corner snapped to with the pointer, but only while a temporary corner is being
    // moved.
    if (nMoving >= 0 && m_bSnappedToOtherCorner) {
        ctx.drawing.m_SetPen(kSnapLineColour, 2, kPenSolid);
        ctx.drawing.m_LineD(ctx.m_ToScreen(m_ptSnappedCorner), ctx.m_ToScreen(m_ptPointer));
    }
    const bool bDragger = m_OffersDragger(state.bDialogOpen);
    if (nReal > 0) {
        if (bDragger && m_dExplode > 0.1) {
            // The ring darkens as it shrinks: at m_dExplode 1 the grey is 235 and the size 300
            // pixels, at 0.5 they are 185 and 150. At 0.1 and below it is not drawn.
            const int nGrey = static_cast<int>(235 - 100 * (1 - m_dExplode));
            const int nColour = nGrey | (nGrey << 8) | (nGrey << 16);
            ctx.drawing.m_SetPen(nColour, 1, kPenSolid);
            ctx.drawing.m_SetBrush(nColour, kBrushHollow, 255);
            ctx.drawing.m_Circle(Round(ctx.m_ToScreen(m_GetDraggerHandle(ctx))), false,
                                 static_cast<int>(300 * m_dExplode));
        }
        list.m_DrawCorners(ctx, *this);
        // While a pressed handle is close to the last corner, the wall is too short for labels and
        // marks, so both are left out.
        if (!bNear) {
            list.m_DrawAngleLabels(ctx, *this);
            m_DrawLastCornerMarks(ctx);
        }
    }
    if (bDragger)
        m_DrawDragger(ctx);
    if (nReal == 1) {
        if (m_pMainWall != nullptr && m_GetSpanEndNear(ctx.nThickness) < 0) {
            ctx.drawing.m_SetPen(0x00C000, 1, kPenNone);
            ctx.drawing.m_SetBrushColour(0x00C000);
            ctx.drawing.m_Circle(Round(ctx.m_ToScreen(list.m_GetFirst().m_GetPoint())), true,
                                 ctx.m_ToPixels(ctx.nThickness) / 2);
        }
        // The start hints stay after the first real corner and end with the second, since the
        // remaining starting corners can still be chosen.
        m_DrawStartHints(ctx, state.rcView, state.bMainFloor);
    } else if (nReal == 0) {
        m_DrawStartHints(ctx, state.rcView, state.bMainFloor);
    }
    if (nMoving >= 0 && list.m_GetAt(nMoving).m_nMethod == CRCSnap::kOnAvailable)
        CRCCornerDrawing::m_DrawCornerDot(ctx, list.m_GetAt(nMoving).m_GetPoint());
}

// Shows one of three things at the end of the drawing: the grabbers, the angle sectors of the
// corner being moved, or the cross of an invalid last corner. m_bLastCornerValid has to be up to
// date, which m_DrawCreator sees to.
void CRoomCreator_Edit::m_DrawLastCornerMarks(const RCDrawContext& ctx) const
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    const int nReal = list.m_CountReal();
    const int nMoving = list.m_GetTemporaryIndex();
    if (m_bLastCornerValid) {
        if (m_ShowsGrabbers(ctx)) {
            m_DrawGrabbers(ctx);
        } else if (nMoving >= 0) {
            const CRCChosenCorner& prev = list.m_GetPrevious(nMoving);
            const CRCChosenCorner& moving = list.m_GetAt(nMoving);
            constexpr int kSectorPixels = 150;
            CRCCornerDrawing::m_DrawAngleAtInner(ctx, prev, moving, kSectorPixels);
            if (m_pMainWall != nullptr || ctx.nFloorCount > 1 || nReal > 1)
                CRCCornerDrawing::m_DrawAngleAtMitre(ctx, prev, moving, kSectorPixels);
        }
        return;
    }
    // The wall the room cannot turn after ends at the cross.
    int nCorner = nMoving;
    // With nothing being moved the last real corner is marked, but only when another real one
    // precedes it, because the cross sits at the end of the previous element's inner line.
    if (nCorner < 0 && nReal > 1)
        nCorner = list.m_GetLastRealIndex();
    if (nCorner >= 0)
        CRCCornerDrawing::m_DrawInvalidCornerCross(ctx, list.m_GetPrevious(nCorner).m_lineInner.m_GetEndPoint());
}

// ---- after the pages are drawn ----

bool CRoomCreator_Edit::m_IsDraggerNearLastCorner(const RCDrawContext& ctx) const
{
    const int nLast = m_ChosenCorners.m_GetLastRealIndex();
    if (nLast < 0 || m_nPressKind == 0)
        return false;
    // The limit is twice the wall's thickness on screen and at least 16 pixels: a thickness of 5
    // gives 16, one of 12 gives 24.
    const int nNear = std::max(16, 2 * ctx.m_ToPixels(ctx.nThickness));
    const double dDistance = m_ptDragger.m_DistanceTo(m_ChosenCorners.m_GetAt(nLast).m_GetPoint());
    return ctx.m_ToPixels(static_cast<int>(dDistance)) < nNear;
}

bool CRoomCreator_Edit::m_ShowsGrabbers(const RCDrawContext& ctx) const
{
    if (m_nPressKind != 0 || !m_bChanged)
        return false;
    const int nReal = m_ChosenCorners.m_CountReal();
    const CRCChosenCorner* pFirst = m_ChosenCorners.m_GetFirstReal();
    const CRCChosenCorner* pLast = m_ChosenCorners.m_GetLastReal();
    // A single real corner is both first and last and so counts as closed, which is why the result
    // below tests for one corner separately.
    const bool bClosed = pFirst != nullptr && pLast != nullptr && pFirst->m_GetPoint() == pLast->m_GetPoint();
    // With no real corner this can still answer true. m_LayoutGrabbers and m_DrawGrabbers then
    // return early, as they find no last corner.
    return nReal == 1 || (!ctx.bTypedEntry && (nReal == 2 || !bClosed));
}

void CRoomCreator_Edit::m_Draw(const RCDrawContext& ctx, const RCDrawState& state)
{
    CZORMapping mapping = ctx.mapping;
    if (state.bPreviewShown && m_HasPreview()) {
        // The preview draws the floor's rooms with their labels and items
        // as they lie now.
        if (CFloor_Edit* pFloor = m_pFloor != nullptr ? m_pFloor->m_GetFloorEdit() : nullptr)
            pFloor->m_PrepareRoomPreviews(state.pInterface, &mapping, nullptr);
        m_StartPreviewAnimation();
    }
    // Repeats the layout steps of m_DrawCreator, so that the squares match the corners as they
    // stand after the pages.
    m_LayoutAvailableCorners(ctx.mapping, ctx.nThickness);
    m_bLastCornerValid = m_IsLastCornerValid(mapping, ctx.nThickness);
    const bool bNear = m_IsDraggerNearLastCorner(ctx);
    if (!bNear && m_bLastCornerValid && m_ShowsGrabbers(ctx))
        m_LayoutGrabbers(ctx);
    // The dragger's squares are set here and not in m_DrawCreator, which draws with those of the
    // pass before.
    if (m_OffersDragger(state.bDialogOpen)) {
        m_LayoutDragger(ctx);
        if (m_bExplodeArmed && !m_bExploded) {
            if (m_Hooks.m_StartExplode)
                m_Hooks.m_StartExplode();
            // Set even when no hook is filled in, so the start is tried once and not on every
            // paint.
            m_bExploded = true;
        }
    }
    if (!m_bDocked)
        m_SetCopyCursor(state.bDialogOpen);
}
