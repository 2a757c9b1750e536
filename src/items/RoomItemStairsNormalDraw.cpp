// CRoomItemStairsNormal, part: the layout of the stairs along their walking
// path, the treads of each flight, and the drawing of flights and landings
// on the stairs' own floor and on the other floor.
//
// The drawing works in stair coordinates: x along the first flight from the
// bottom start, y across it, the second segment towards +y. Each flight and
// landing is drawn in its own frame, composed onto the transform and taken
// off again; the split stair draws its second branch as the mirror image.

#include "items/RoomItemStairsNormal.h"

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

// m_BreakFromPoint applies the same two minimum lengths; they have to change together.
constexpr int32_t kShortestFirstRun = 400;
constexpr int32_t kShortestSecondRun = 200;
// A second segment of exactly this length is a placeholder, not a flight.
constexpr int32_t kPlaceholderSecond = 10;
// The step sets the number of treads, not their length: the run is divided evenly, so treads are
// usually somewhat longer.
constexpr int32_t kTreadStep = 200;
constexpr int64_t kMostTreads = 15;
// The bottom step sticks out by this much on the sides it protrudes.
constexpr int32_t kStepProtrusion = 66;
constexpr int32_t kNewelSize = 66;
constexpr int32_t kRailHalfWidth = 25;
constexpr int32_t kLandingBreakHalf = 50;

bool IsRightTurn(double dTurn, double dTolerance)
{
    // Turn angles run from 0 to a full turn, so a quarter turn to the right appears as three
    // quarters. The tolerance is left to the caller because mirroring and the direction of the top
    // edge use different ones.
    return std::fabs(NormaliseAngle(dTurn - kGeomThreeHalfPi)) < dTolerance;
}

bool IsRectEmpty(const CMRect& rc)
{
    // A rectangle with its sides crossed counts as empty too; a handrail on a very short flight
    // comes out that way.
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

CMRect Square(const CMPoint& ptCentre, int32_t nHalf)
{
    // The sums are formed in 64 bits and narrowed by StairsCoord, so a centre near the end of the
    // 32-bit range does not overflow.
    const int64_t x = ptCentre.x;
    const int64_t y = ptCentre.y;
    return CMRect(StairsCoord(x - nHalf), StairsCoord(y - nHalf), StairsCoord(x + nHalf), StairsCoord(y + nHalf));
}

void AddRects(CMetaDraw& list, const CDrawTransform& t, const std::vector<CMRect>& rects)
{
    for (const CMRect& rc : rects)
        list.m_AddRect(t, rc);
}

// Runs the drawing in a frame moved and turned from the stair frame (and
// mirrored with the flags), then takes the frame off again.
void InFrame(CDrawTransform& t, const CMVector& vOffset, bool bToggleX, bool bToggleY, double dAngle,
             const std::function<void()>& draw)
{
    // The transform is shared with the caller. The second composition takes the frame off only if
    // the drawing leaves the transform as it got it.
    t.m_Compose(vOffset, bToggleX, bToggleY, dAngle, 0.0);
    draw();
    t.m_Compose(-vOffset, bToggleX, bToggleY, -dAngle, 0.0);
}

// A flight's reference line: along the frame's x for the first flight's
// length.
CLine ReferenceLine(const CDrawTransform& t, int32_t nLength)
{
    return CLine(t.m_TransformPoint(CMPoint(0, 0)), t.m_TransformPoint(CMPoint(nLength, 0)));
}

// The offset within [0, limit], or -1.
int32_t WithinOrNone(int64_t n, int64_t nLimit)
{
    // Both ends belong to the range. A break exactly on the border of a flight and a landing is
    // therefore given to both parts.
    return n >= 0 && n <= nLimit ? StairsCoord(n) : -1;
}

} // namespace

StairsLayout ComputeStairsLayout(const StairsLayoutInput& in, const std::vector<CMVector>& path)
{
    StairsLayout layout;
    const int64_t w = in.m_nWidth;
    layout.m_nWidth = in.m_nWidth;
    layout.m_bHasLanding = in.m_bHasLanding;
    int nCount = static_cast<int>(path.size());
    // The placeholder is dropped from the count, so the stairs are laid out as a single flight,
    // but it stays in the path, where the turn angle is still read from it.
    if (nCount == 2 && path[1].m_GetLength() == kPlaceholderSecond)
        nCount = 1;
    layout.m_nSegmentCount = nCount;

    const int64_t nFirst = std::max<int64_t>(nCount >= 1 ? path[0].m_GetLength() : 0, kShortestFirstRun);
    const int64_t nSecond = std::max<int64_t>(nCount >= 2 ? path[1].m_GetLength() : 0, kShortestSecondRun);
    const int64_t h = nCount >= 3 ? path[2].m_GetLength() - w : 0;
    // The landing lies within the first segment, so the run of treads is one width shorter: 3000
    // with width 860 leaves 2140. A first segment shorter than the landing, say 700, would give
    // -160 and takes 400 instead.
    int64_t o = nFirst - (in.m_bHasLanding ? w : 0);
    if (o < 0)
        o = kShortestFirstRun;
    // With an upper flight the second segment holds two landings, otherwise one: 2000 at width 860
    // leaves 280 or 1140.
    const int64_t m = h > 0 ? nSecond - 2 * w : nSecond - w;

    int64_t nBreak = in.m_bOtherFloor ? in.m_nBreakOther : in.m_nBreakOwn;
    // A negative break means that none was set. The other floor and a plain flight get it at the
    // middle of the first run, an L-shaped stair at the middle of its landing, a split one at the
    // middle of the branches, and a U-shaped one at the middle of the upper landing: 2140 + 860 +
    // 430 + 280 = 3710.
    if (nBreak < 0) {
        if (in.m_bOtherFloor || (h <= 0 && !in.m_bHasLanding))
            nBreak = o / 2;
        else if (h <= 0)
            nBreak = o + (in.m_bSplit ? w : 0) + (in.m_bSplit ? m : w) / 2;
        else
            nBreak = o + w + w / 2 + m;
    }

    layout.m_nBreak = StairsCoord(nBreak);
    layout.m_nFirstLength = StairsCoord(nFirst);
    layout.m_nSecondLength = StairsCoord(nSecond);
    layout.m_nUpperRun = StairsCoord(h);
    layout.m_bHasUpperFlight = h > 0;
    // This compares with one width only, while beside an upper flight the middle run loses two. A
    // second length of 1500 at width 860 sets the flag with a run of -220, for which LayoutTreads
    // makes no treads.
    layout.m_bHasMiddleFlight = w < nSecond;
    layout.m_nFirstRun = StairsCoord(o);
    layout.m_nMiddleRun = StairsCoord(m);
    // The size of the path is tested, not the reduced count, so a placeholder segment still tells
    // to which side the stairs turn.
    if (path.size() >= 2 && path[1].m_GetLength() > 0)
        layout.m_dTurnAngle = NormaliseAngleTurn(path[1].m_GetAngle() - path[0].m_GetAngle());
    return layout;
}

TreadLayout LayoutTreads(const FlightInput& in)
{
    TreadLayout layout;
    const int64_t r = in.m_nRun;
    const int64_t w = in.m_nWidth;
    // Whole steps, rounded down also for a negative run, which has none.
    int64_t n = r >= 0 ? r / kTreadStep : -((-r + kTreadStep - 1) / kTreadStep);
    // A run shorter than one step still gets a tread, and the division below never meets a zero.
    if (n == 0)
        n = 1;
    // A run of 4000 would give 20 treads; with 15 they become 266 long. The division drops the
    // remainder, so the last one ends at 3990.
    n = std::min(n, kMostTreads);
    const int64_t t = r / n;
    layout.m_nTreadLength = StairsCoord(t);
    for (int64_t i = 0; i < n; ++i)
        layout.m_Treads.emplace_back(StairsCoord(i * t), 0, StairsCoord((i + 1) * t), StairsCoord(w));

    // The bottom step is the first tread of a flight that starts the stairs and the last tread of
    // one that ends them downwards.
    const bool bEnd = in.m_bUpStart || in.m_bDownEnd;
    if (bEnd && n >= 1) {
        CMRect& step = layout.m_Treads[in.m_bUpStart ? 0 : static_cast<size_t>(n - 1)];
        // The inner side is at y equal to the width, so the standard step sticks out there alone.
        // A kind other than the two tested leaves the tread flush.
        if (in.m_nFirstStep == CRoomItemStairsNormal::kStepStandard) {
            step.bottom = StairsCoord(w + kStepProtrusion);
        } else if (in.m_nFirstStep == CRoomItemStairsNormal::kStepBothSides) {
            step.top = -kStepProtrusion;
            step.bottom = StairsCoord(w + kStepProtrusion);
        }
    }

    // The break takes three treads, and a flight with the bottom step needs a fourth so that this
    // step is never cut. The test also means that the run is not zero in the division below.
    const bool bBreak = in.m_nBreak >= 0 && n > (bEnd ? 3 : 2);
    int64_t u = 0;
    if (bBreak) {
        // The tread holding the break becomes the middle one of the three: a run of 2140 has 10
        // treads of 214, a break at 1000 falls on tread 4, and treads 3 to 5 are taken. At the
        // ends the group is shifted to stay inside the flight and clear of the bottom step.
        const int64_t k = static_cast<int64_t>(in.m_nBreak) * n / r;
        if (in.m_bUpStart && k < 2)
            u = 1;
        else if (in.m_bDownEnd && n - 4 < k - 1)
            u = n - 4;
        else if (k > 0)
            u = std::min(n - 3, k - 1);
        const auto first = layout.m_Treads.begin();
        layout.m_TreadsBefore.assign(first, first + u);
        layout.m_BreakTreads.assign(first + u, first + u + 3);
        layout.m_TreadsAfter.assign(first + u + 3, layout.m_Treads.end());

        const CMRect& low = layout.m_BreakTreads[0];
        const CMRect& high = layout.m_BreakTreads[2];
        // The box uses the plain stair width; its centre is where m_DrawFlight puts the break
        // handle.
        layout.m_rcBreakBox = CMRect(low.left, 0, high.right, StairsCoord(w));
        const bool g = in.m_bOtherFloor;
        const CMPoint p0 = low.m_BottomLeft();
        // The corner chosen here decides which half beside the diagonal is outlined: the lower
        // half of the climb on the own floor, the upper half on the other.
        const CMPoint p1 = g ? high.m_BottomRight() : low.m_TopLeft();
        const CMPoint p2 = high.m_TopRight();
        const CMPoint c(StairsCoord((int64_t{p0.x} + p2.x) / 2), StairsCoord((int64_t{p0.y} + p2.y) / 2));
        // The zigzag in the middle of the diagonal is a quarter tread and a twelfth of the width
        // to either side: 53 by 71 for treads of 214 at width 860.
        const CMRect notch(StairsCoord(c.x - t / 4), StairsCoord(c.y - w / 12), StairsCoord(c.x + t / 4), StairsCoord(c.y + w / 12));
        const CMPoint p7 = g ? low.m_BottomRight() : low.m_TopRight();
        // The diagonal runs from (0, w) to (3t, 0) across the three treads, so it crosses the
        // first tread border at two thirds of the width and the second at one third. These lengths
        // make both borders stop on it, coming from the side the floor shows.
        const CMPoint p8(p7.x, StairsCoord(p7.y + (g ? -w / 3 : 2 * w / 3)));
        const CMPoint p9(layout.m_BreakTreads[1].right, p7.y);
        const CMPoint p10(p9.x, StairsCoord(p9.y + (g ? -2 * w / 3 : w / 3)));
        // m_DrawFlight relies on this order: the first seven points are the polygon, the last four
        // are the ends of two separate lines.
        layout.m_BreakOutline = {p0, p1, p2, notch.m_TopRight(), notch.m_TopLeft(), notch.m_BottomRight(),
                                 notch.m_BottomLeft(), p7, p8, p9, p10};
    }

    if (in.m_bInnerRail) {
        const int32_t nRailTop = StairsCoord(w - kRailHalfWidth);
        const int32_t nRailBottom = StairsCoord(w + kRailHalfWidth);
        // On the other floor the rail runs from the break up to a newel at the far end, on the own
        // floor from a newel at the start up to the break. The newel stands one tread in where the
        // bottom step is. For treads of 214 and a break group starting at 642, the own floor's
        // rail goes from 247 to 642.
        if (in.m_bOtherFloor) {
            layout.m_rcNewel = Square(CMPoint(StairsCoord(r - (in.m_bDownEnd ? t : 0)), StairsCoord(w)), kNewelSize / 2);
            const int32_t nFrom = bBreak ? layout.m_BreakTreads[0].left : kRailHalfWidth;
            layout.m_rcHandrail = CMRect(nFrom, nRailTop, layout.m_rcNewel.left, nRailBottom);
        } else {
            layout.m_rcNewel = Square(CMPoint(StairsCoord(in.m_bUpStart ? t : 0), StairsCoord(w)), kNewelSize / 2);
            const int32_t nTo =
                bBreak ? layout.m_BreakTreads[0].left : StairsCoord(r - (in.m_bDownEnd ? t : kRailHalfWidth));
            layout.m_rcHandrail = CMRect(layout.m_rcNewel.right, nRailTop, nTo, nRailBottom);
        }
    }

    // The arrow belongs to the first flight on the own floor. It starts at the middle of the first
    // tread and is 400 long whatever the tread length.
    if (in.m_nProperties == 1 && in.m_nFlightIndex == 0 && !in.m_bOtherFloor) {
        const int32_t cx = StairsCoord(t / 2);
        const int32_t cy = StairsCoord(w / 2);
        for (const CMPoint& pt : {CMPoint(cx, cy - 40), CMPoint(cx + 240, cy - 40), CMPoint(cx + 240, cy - 120),
                                  CMPoint(cx + 400, cy), CMPoint(cx + 240, cy + 120), CMPoint(cx + 240, cy + 40),
                                  CMPoint(cx, cy + 40)})
            layout.m_Arrow.m_AddPoint(pt);
    }
    return layout;
}

StairsLayout CRoomItemStairsNormal::m_ComputeLayout(bool bOtherFloor) const
{
    StairsLayoutInput in;
    in.m_bOtherFloor = bOtherFloor;
    in.m_nBreakOwn = m_nBreakOwn;
    in.m_nBreakOther = m_nBreakOther;
    // The getter is used, not the member, so an unset width enters the layout as 860 and not as
    // -1.
    in.m_nWidth = m_GetStairWidth();
    in.m_bHasLanding = m_HasLanding();
    in.m_bSplit = m_bSplit != 0;
    return ComputeStairsLayout(in, m_Path);
}

void CRoomItemStairsNormal::m_DrawFlight(CMetaDraw& list, const CDrawTransform& t, const FlightInput& in,
                                         bool bVisible, bool bHandles)
{
    const TreadLayout layout = LayoutTreads(in);
    const bool g = in.m_bOtherFloor;
    m_SelectOutlineStyle(list);
    if (layout.m_BreakTreads.empty()) {
        if (in.m_nBreak < 0 || !g || layout.m_Treads.size() > 5) {
            if (bVisible)
                m_SelectSolidStyle(list);
            AddRects(list, t, layout.m_Treads);
        } else if (bHandles && !layout.m_Treads.empty()) {
            // A short flight that holds the break on the other floor shows
            // no treads, only where the break can be taken.
            list.m_AddHandle(t, layout.m_Treads.front().m_CenterPoint(), kHandleBreak);
        }
    } else {
        // The whole group is drawn in the outline look first; the part on the visible side of the
        // break is drawn over it below.
        AddRects(list, t, layout.m_BreakTreads);
        if (g && bVisible)
            m_SelectSolidStyle(list);
        // The list keeps the chosen look until the next selection, so the order of these calls
        // matters. On the other floor the treads after the break are solid and those before it
        // outlined; on the own floor it is the other way round.
        AddRects(list, t, layout.m_TreadsAfter);
        if (bVisible) {
            if (g)
                m_SelectOutlineStyle(list);
            else
                m_SelectSolidStyle(list);
        }
        AddRects(list, t, layout.m_TreadsBefore);
        if (g && bVisible)
            m_SelectSolidStyle(list);
        const std::vector<CMPoint>& outline = layout.m_BreakOutline;
        // Only the first seven points form the closed shape; including the rest would join the
        // tread borders to it.
        list.m_AddPolygonPoints(t, std::vector<CMPoint>(outline.begin(), outline.begin() + 7));
        if (!bVisible) {
            if (g)
                m_SelectSolidStyle(list);
            else
                m_SelectOutlineStyle(list);
        }
        list.m_AddLine(t, outline[7], outline[8]);
        list.m_AddLine(t, outline[9], outline[10]);
        if (bHandles)
            list.m_AddHandle(t, layout.m_rcBreakBox.m_CenterPoint(), kHandleBreak);
    }

    // On a short flight the rail would end before its newel begins. Then both are left out.
    if (bVisible && !IsRectEmpty(layout.m_rcHandrail)) {
        list.m_AddRect(t, layout.m_rcHandrail);
        list.m_AddRect(t, layout.m_rcNewel);
    }
    if (layout.m_Arrow.m_GetCount() > 0) {
        list.m_SetPen(0, 0, 0);
        list.m_SetFill(1, 0, 1);
        list.m_AddPolygon(t, layout.m_Arrow);
    }
    // A flight drawn in the outline look hands the list back in the solid one.
    if (!bVisible)
        m_SelectSolidStyle(list);
}

void CRoomItemStairsNormal::m_DrawLanding(CMetaDraw& list, const CDrawTransform& t, int32_t w, int32_t nBreak,
                                          bool bVisible, bool bOtherFloor, bool bHandles)
{
    const CMRect square(0, 0, w, w);
    m_SelectOutlineStyle(list);
    // The full square is drawn in the outline look first, so the half beyond the break remains
    // visible in it.
    list.m_AddRect(t, square);
    if (bVisible)
        m_SelectSolidStyle(list);

    // Only the presence of a break counts here; it is drawn along the same diagonal wherever on
    // the landing it lies.
    const bool bBreak = nBreak >= 0;
    // This is the inner corner, around which the path turns. The winder treads fan out from it and
    // the newel stands on it.
    const CMPoint p0(0, w);
    // As in LayoutTreads, the own floor takes the half beside the arriving flight and the other
    // floor the half beside the leaving one.
    const CMPoint p1 = !bBreak || !bOtherFloor ? CMPoint(0, 0) : CMPoint(w, w);
    const CMPoint p2 = !bBreak || !bOtherFloor ? CMPoint(w / 2, 0) : CMPoint(w, w / 2);
    const CMPoint p3(w, 0);
    std::vector<CMPoint> notch;
    if (bBreak) {
        const CMRect middle = Square(CMPoint(w / 2, w / 2), kLandingBreakHalf);
        // The corners come in the same zigzag order as in the break outline of a flight.
        notch = {middle.m_TopRight(), middle.m_TopLeft(), middle.m_BottomRight(), middle.m_BottomLeft()};
        if (bHandles)
            list.m_AddHandle(t, CMPoint(w / 2, w / 2), kHandleBreak);
    }
    const CMPoint p4 = bBreak ? notch[0] : CMPoint(w, w / 2);
    const CMPoint p5 = bBreak ? notch[1] : CMPoint(w, w);

    if (!m_GetAngledTurn()) {
        if (!bBreak) {
            list.m_AddRect(t, square);
        } else {
            std::vector<CMPoint> points = {p0, p1, p3};
            points.insert(points.end(), notch.begin(), notch.end());
            list.m_AddPolygonPoints(t, points);
        }
    } else {
        // Three winder treads.
        list.m_AddPolygonPoints(t, {p0, p1, p2});
        // With a break, one whole winder and the part of the middle one up to the diagonal are
        // drawn; the last stays an outline.
        if (bBreak) {
            std::vector<CMPoint> points = {p0, p2, p3};
            points.insert(points.end(), notch.begin(), notch.end());
            list.m_AddPolygonPoints(t, points);
        } else {
            // The fan at width 860 is cut at (430, 0) and (860, 430): two triangles with a
            // four-sided tread between them that takes in the outer corner.
            list.m_AddPolygonPoints(t, {p0, p2, p3, p4});
            list.m_AddPolygonPoints(t, {p0, p4, p5});
        }
    }
    if (!bVisible)
        m_SelectSolidStyle(list);
    else if (m_GetInnerRail())
        list.m_AddRect(t, Square(CMPoint(0, w), kNewelSize / 2));
}

void CRoomItemStairsNormal::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    CMetaDraw& list = *pList;
    const bool g = m_IsOtherFloorList(pList);
    // Cleared first so that a flight the stairs no longer have does not keep the line of an
    // earlier drawing.
    m_lineLower = CLine();
    m_lineMiddle = CLine();
    m_lineUpper = CLine();
    const StairsLayout layout = m_ComputeLayout(g);
    // Free items stand where their position says; the handles and the
    // stairwell are measured from there.
    m_CalcAnchor();
    m_BeginMetaDraw(pList);

    const int32_t w = layout.m_nWidth;
    const int32_t l1 = layout.m_nFirstLength;
    const int32_t l2 = layout.m_nSecondLength;
    const int32_t h = layout.m_nUpperRun;
    const int32_t o = layout.m_nFirstRun;
    const int32_t m = layout.m_nMiddleRun;
    const int64_t b = layout.m_nBreak;
    const bool bRightTurn = IsRightTurn(layout.m_dTurnAngle, kGeomQuarterTurnTolerance);
    const bool bHandles = m_AreHandlesEnabled();
    // Subtype 0 goes up, so the bottom step is at the start of the lower flight; otherwise it is
    // at the end of the last one.
    const bool bGoesDown = m_GetSubType() != 0;

    CDrawTransform t;
    m_GetDrawTransform(t);
    // The segments are turned in place below for the drawing only. The copy is put back at the
    // end, so a return added in between would leave the item rotated.
    const std::vector<CMVector> savedPath = m_Path;
    if (std::fabs(m_dRotation) > kGeomAngleSnap) {
        t.m_Compose(CMVector(), false, false, -m_dRotation, 0.0);
        for (CMVector& v : m_Path)
            v.m_Rotate(bRightTurn ? -m_dRotation : m_dRotation);
    }
    const double dFirst = m_Path.empty() ? 0.0 : m_Path[0].m_GetAngle();
    // After this the first flight lies along the x axis, whatever its direction in the plan.
    if (std::fabs(NormaliseAngle(dFirst)) >= kGeomQuarterTurnTolerance)
        t.m_Compose(CMVector(), false, false, 0.0, dFirst);
    // Mirroring y brings the second segment to +y here too, so what follows handles left turns
    // alone.
    if (bRightTurn)
        t.m_Compose(CMVector(), false, true, 0.0, 0.0);

    if (bHandles) {
        // The middle of the start edge. It is added first because m_BreakFromPoint measures the
        // walking path from the first handle.
        list.m_AddHandle(t, CMPoint(0, w / 2), 0);
        list.m_AddHandle(t, CMPoint(l1, l2 / 2), 1);
        if (layout.m_nSegmentCount > 1)
            list.m_AddHandle(t, CMPoint(StairsCoord(l1 - (static_cast<int64_t>(w) + h) / 2), l2), 2);
        if (!g) {
            list.m_AddHandle(t, CMPoint(0, StairsCoord(-3 * static_cast<int64_t>(w) / 2)), 6);
            list.m_AddHandle(t, CMPoint(l1 / 3, w), 3);
        }
    }

    CMPoint p;
    CMPoint q;
    if (layout.m_bHasUpperFlight) {
        // The upper flight runs back against the first, so its end lies at the first length less
        // its own run and the landing: 3000 - 1640 - 860 = 500. The edge then goes from (500,
        // 2000) to (500, 1140).
        const int32_t x = StairsCoord(static_cast<int64_t>(l1) - h - w);
        p = CMPoint(x, l2);
        q = CMPoint(x, StairsCoord(static_cast<int64_t>(l2) - w));
        if (bHandles)
            list.m_AddHandle(t, CMPoint(x, StairsCoord(l2 - static_cast<int64_t>(w) / 2)), 4);
    } else if (layout.m_bHasMiddleFlight) {
        p = CMPoint(l1, l2);
        q = CMPoint(StairsCoord(static_cast<int64_t>(l1) - w), l2);
    } else if (layout.m_bHasLanding) {
        p = CMPoint(l1, w);
        q = CMPoint(StairsCoord(static_cast<int64_t>(l1) - w), w);
    } else {
        p = CMPoint(l1, 0);
        q = CMPoint(l1, w);
    }
    // The mirrored frame reverses the edge; exchanging its ends gives it the same sense along the
    // stairs as for a left turn.
    if (IsRightTurn(layout.m_dTurnAngle, kGeomAngleSnap))
        std::swap(p, q);
    m_SetTopEdgeLine(CLine(t.m_TransformPoint(p), t.m_TransformPoint(q)));

    // One input serves the whole drawing. Run, break, end flags and index are set again for the
    // later flights; width, step kind, rail and floor stay.
    FlightInput flight;
    flight.m_nWidth = w;
    flight.m_nFirstStep = m_nFirstStep;
    flight.m_nProperties = m_GetProperties();
    flight.m_bInnerRail = m_bInnerRail != 0;
    flight.m_bOtherFloor = g;

    // The lower flight.
    m_lineLower = ReferenceLine(t, l1);
    flight.m_nRun = o;
    // The break counts from the bottom start. A flight receives it in its own coordinates, or -1
    // when it lies elsewhere.
    flight.m_nBreak = b <= o ? StairsCoord(b) : -1;
    flight.m_bUpStart = !bGoesDown;
    flight.m_bDownEnd = !layout.m_bHasLanding && bGoesDown;
    flight.m_nFlightIndex = 0;
    // The own floor shows the stairs up to the break, so the lower flight is always solid there;
    // the other floor shows it only if the break lies on it.
    m_DrawFlight(list, t, flight, !g || b <= o, bHandles);

    if (layout.m_bHasLanding) {
        InFrame(t, CMVector(StairsCoord(static_cast<int64_t>(l1) - w), 0), false, false, 0.0, [&] {
            // On the own floor a part is solid once the break reaches its start, on the other
            // floor while the break is not past its end. The later parts follow the same rule.
            const bool bVisible = g ? b <= static_cast<int64_t>(o) + w : o <= b;
            m_DrawLanding(list, t, w, WithinOrNone(b - o, w), bVisible, g, bHandles);
        });
    }

    // The distance walked at the end of the first landing, 3000 in the example of 2140 + 860.
    const int64_t nAfterLanding = static_cast<int64_t>(o) + w;
    if (layout.m_bHasMiddleFlight) {
        flight.m_nRun = m;
        flight.m_nBreak = WithinOrNone(b - nAfterLanding, m);
        flight.m_bUpStart = false;
        flight.m_bDownEnd = !layout.m_bHasUpperFlight && bGoesDown;
        const bool bVisible = g ? b <= nAfterLanding + m : nAfterLanding <= b;
        // The frame starts at the outer corner and is turned a quarter, so its x runs along the
        // second segment and its inner side again faces the turn.
        InFrame(t, CMVector(l1, w), false, false, kGeomHalfPi, [&] {
            // The line is given the first flight's length here as well: it marks start and
            // direction, not the length of this flight.
            m_lineMiddle = ReferenceLine(t, l1);
            flight.m_nFlightIndex = 1;
            m_DrawFlight(list, t, flight, bVisible, bHandles);
        });
        if (m_bSplit != 0) {
            // The other branch repeats run, break and look in a mirrored frame. Its handles are
            // off so that the break has a single one, and the stored middle line is now this
            // branch's.
            InFrame(t, CMVector(-l1, 0), true, false, -kGeomHalfPi, [&] {
                m_lineMiddle = ReferenceLine(t, l1);
                flight.m_nFlightIndex = 2;
                m_DrawFlight(list, t, flight, bVisible, false);
            });
        }
    }

    if (layout.m_bHasUpperFlight) {
        // The same count goes on: 3000 + 280 = 3280 for the upper landing and, one width later,
        // 4140 for the upper flight.
        const int64_t nUpperLanding = nAfterLanding + m;
        const bool bLandingVisible = g ? b <= nUpperLanding + w : nUpperLanding <= b;
        const int32_t nLandingBreak = WithinOrNone(b - nUpperLanding, w);
        InFrame(t, CMVector(l1, StairsCoord(static_cast<int64_t>(l2) - w)), false, false, kGeomHalfPi,
                [&] { m_DrawLanding(list, t, w, nLandingBreak, bLandingVisible, g, bHandles); });
        if (m_bSplit != 0) {
            InFrame(t, CMVector(-l1, StairsCoord(2 * static_cast<int64_t>(w) - l2)), true, false, -kGeomHalfPi,
                    [&] { m_DrawLanding(list, t, w, nLandingBreak, bLandingVisible, g, false); });
        }

        flight.m_nRun = h;
        flight.m_nBreak = WithinOrNone(b - nUpperLanding - w, h);
        // On the other floor an upper flight without the break takes it at
        // its end, unless the break showed earlier in this drawing.
        if (flight.m_nBreak < 0 && g && !m_HasLandingHandle())
            flight.m_nBreak = h;
        flight.m_bUpStart = false;
        flight.m_bDownEnd = bGoesDown;
        // The other floor always shows the upper flight; the own floor needs a break that reaches
        // past the upper landing.
        const bool bVisible = g || nUpperLanding + w <= b;
        const int32_t x = StairsCoord(static_cast<int64_t>(l1) - w);
        // The half turn makes x run back against the first flight, starting from the edge of the
        // upper landing.
        InFrame(t, CMVector(x, l2), false, false, kGeomPi, [&] {
            m_lineUpper = ReferenceLine(t, l1);
            flight.m_nFlightIndex = 3;
            m_DrawFlight(list, t, flight, bVisible, bHandles);
        });
        if (m_bSplit != 0) {
            InFrame(t, CMVector(x, StairsCoord(static_cast<int64_t>(l2) - w)), false, true, -kGeomPi, [&] {
                m_lineUpper = ReferenceLine(t, l1);
                flight.m_nFlightIndex = 4;
                m_DrawFlight(list, t, flight, bVisible, false);
            });
        }
    }

    m_SelectSolidStyle(list);
    // The stored directions return before the stairwell handles are added and before other methods
    // read the path.
    m_Path = savedPath;
    if (m_IsEditingStairwell())
        m_AddStairwellHandles();
}
