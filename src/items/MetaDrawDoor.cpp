// The door drawings, the bifold layout and the glazing-label placers.

#include "items/MetaDrawDoor.h"

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Quorin {

namespace {

// The room fill of the door's room (gap and leaves) and the outline codes.
constexpr int kRoomFill = 0x70000;
constexpr int kLeafFill = 0x80000;
constexpr int kRoomOutline = 0x10000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;

// The frame depth of single and double doors, shared with their size
// policies.
constexpr int32_t kFrameDepth = 100;
// The white strip behind a framed outside door on the main floor.
constexpr int32_t kBackStrip = 133;
// Jambs of patio and folding doors, and the inner frames of patio doors.
constexpr int32_t kOuterFrame = 90;
constexpr int32_t kInnerFrame = 50;
// Half the depth of a sliding door's track, and the panels' overlap.
constexpr int32_t kTrackHalf = 50;
// A folding door folds once per this much of its gap.
constexpr int32_t kFoldWidth = 200;
// Bifold jambs: width, and the depth that thick walls get.
constexpr int32_t kBifoldJambWidth = 80;
constexpr int32_t kBifoldJambDepth = 120;
constexpr int32_t kBifoldMargin = 4;

// The internal default thickness of the door's wall (through its plan).
int32_t InternalThickness(const CRoomItemDoor& door)
{
    // The wall's own answer wins over the plan's default. A door with neither a wall nor plan data
    // still gets a usable number, 100, so callers need no check of their own.
    if (const CWall* pWall = door.m_GetWall())
        return pWall->m_GetInternalThickness();
    const CZORData* pData = door.m_GetData();
    return pData != nullptr ? pData->m_GetInternalWallThickness() : 100;
}

// Pen and fill take the same code, so the gap gets no contrasting edge. Both settings stay in
// force for whatever is added next, which is why the sliding, folding and bifold drawings set
// black and white straight after the call.
void FillRoomGap(CMetaDraw& list, const CDrawTransform& t, const CMRect& rcGap)
{
    list.m_SetPen(0, kRoomFill, 0);
    list.m_SetFill(1, kRoomFill, 1);
    list.m_AddRect(t, rcGap);
}

// Halves truncate toward zero on both sides, so the handles stay symmetric about the item's
// origin: a width of 901 puts them at -450 and 450. Handle 0 is the left end and handle 1 the
// right one.
void AddSideHandles(CMetaDraw& list, const CDrawTransform& t, int32_t nWidth, int32_t y)
{
    list.m_AddHandle(t, CMPoint(-nWidth / 2, y), 0);
    list.m_AddHandle(t, CMPoint(nWidth / 2, y), 1);
}

} // namespace

// The test uses the wall's internal default thickness and not the depth the door is drawn with. A
// framed inside door at 75 gets 67 (67.5 truncated), and at 99 it gets 89; from 100 upwards the
// fixed 100 applies. Outside doors and frameless doors get 100 whatever the wall.
int32_t DoorMetrics::m_GetFrameDepth(const CRoomItemDoor& door, bool bOutside)
{
    const int32_t nInternal = InternalThickness(door);
    if (!bOutside && door.m_GetShowFrame() != 0 && nInternal <= 99)
        return static_cast<int32_t>(0.9 * nInternal);
    return kFrameDepth;
}

int32_t DoorMetrics::m_GetJambWidth(const CRoomItemDoor& door, int32_t nFrameDepth)
{
    // A framed door has jambs as wide as they are deep, so they are drawn square. A frameless door
    // has no jambs drawn but still widens its gap by a quarter of the depth at either end, 25 for
    // a depth of 100.
    return door.m_GetShowFrame() != 0 ? nFrameDepth : nFrameDepth / 4;
}

// ---- single door ----

void MetaDrawDoorSingle::m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                                const DoorDrawArgs& args) const
{
    const int32_t w = args.w;
    const int32_t t = args.t;
    const int32_t f = DoorMetrics::m_GetFrameDepth(door, args.bOutside);
    const int32_t e = DoorMetrics::m_GetJambWidth(door, f);
    const int32_t m = DoorMetrics::m_GetGapMargin(args.bOnExtra);
    const bool bFrame = door.m_GetShowFrame() != 0;

    // H is the hinge, A the free end of the closed leaf and B the free end of the leaf opened by a
    // right angle. The y value centres a frame of depth f within -t to 0: with t = 300 and f =
    // 100, H.y is -200 and the jambs run from -200 to -100.
    const CMPoint H(w / 2, -(t + f) / 2);
    // Measured from H and not taken as -w / 2, so that the leaf keeps its full length for odd
    // widths: w = 801 gives H.x = 400 and A.x = -401.
    const CMPoint A(H.x - w, H.y);
    const CMPoint B(H.x, H.y + w);
    // The gap takes in the jamb width e at either end and reaches m past the far face at -t. The
    // jambs and the strip K take their outer edges from it, so a change here moves them too.
    const CMRect G(A.x - e, -m - t, H.x + e, 0);
    const CMRect J1(G.left, H.y, A.x, H.y + f);
    const CMRect J2(H.x, H.y, G.right, H.y + f);
    const CMRect K(G.left, H.y - kBackStrip, G.right, H.y);

    list.m_SetPen(1, kRoomFill, 0);
    list.m_SetFill(1, kRoomFill, 1);
    list.m_AddRect(transform, G);
    // The leaf triangle and the white strip exclude each other: a door with a swing side set never
    // gets the strip, even when it is a framed outside door on the main floor. Both branches leave
    // a black pen for the arc.
    if (door.m_GetSwingSide() != 0) {
        list.m_SetFill(1, kLeafFill, 1);
        list.m_SetPen(0, kRoomOutline, 3);
        list.m_AddPolygonPoints(transform, {A, B, H});
        list.m_SetPen(0, kBlack, 0);
    } else {
        list.m_SetPen(0, kBlack, 0);
        if (args.bOutside && args.bMainFloor && bFrame) {
            list.m_SetFill(1, kWhite, 1);
            list.m_AddRect(transform, K);
        }
    }
    // The branches above end with different fills, so the arc's fill is set again here for both.
    list.m_SetFill(1, kLeafFill, 1);
    // The last argument goes with the hinge side: 1 for a leaf hinged at its right end, as here
    // and in the double door's second leaf, and 0 for the double door's first leaf, hinged at its
    // left end.
    list.m_AddArc(transform, A, B, H, 1);
    list.m_SetFill(1, kRoomOutline, 1);
    list.m_AddLine(transform, B, H);
    if (bFrame) {
        list.m_SetFill(1, kWhite, 1);
        list.m_AddRect(transform, J1);
        list.m_AddRect(transform, J2);
        list.m_SetFill(1, kRoomOutline, 1);
    }
    if (args.bHandles)
        list.m_AddSizeHandles(door, transform, 0, 6);
}

// ---- double door ----

std::pair<int32_t, int32_t> MetaDrawDoorDouble::m_GetLeafWidths(int32_t w) const
{
    // The two numbers are how far the door reaches to the left and to the right of the item's
    // origin, which lies in the middle of the first leaf and not in the middle of the door. A leaf
    // length of 400 gives 200 and 600, matching the hinges at -200 and 600 in m_Draw.
    const int32_t L = m_GetLeafLength(w);
    return {L / 2, 3 * L / 2};
}

void MetaDrawDoorDouble::m_LayOutOpening(CRoomItemDoor& door) const
{
    door.m_SetGapStart(door.m_GetWallPos());
}

void MetaDrawDoorDouble::m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                                const DoorDrawArgs& args) const
{
    const int32_t t = args.t;
    const int32_t f = DoorMetrics::m_GetFrameDepth(door, args.bOutside);
    const int32_t e = DoorMetrics::m_GetJambWidth(door, f);
    const int32_t m = DoorMetrics::m_GetGapMargin(args.bOnExtra);
    const int32_t L = m_GetLeafLength(args.w);
    const bool bFrame = door.m_GetShowFrame() != 0;

    // Leaf 1 hinges at H1 on the left and leaf 2 at H2 on the right; A1 and A2 are their closed
    // ends. With L = 400, H1.x is -200, H2.x is 600 and both closed ends fall on 200. For an odd
    // L, truncation makes them overlap by one unit: L = 401 gives A1.x = 201 and A2.x = 200.
    const CMPoint H1(-L / 2, -(f + t) / 2);
    const CMPoint A1(H1.x + L, H1.y);
    const CMPoint B1(H1.x, H1.y + L);
    const CMPoint H2(3 * L / 2, H1.y);
    const CMPoint A2(H2.x - L, H2.y);
    const CMPoint B2(H2.x, H2.y + L);
    const CMRect G(H1.x - e, -m - t, H2.x + e, 0);
    const CMRect J1(G.left, H1.y, H1.x, H1.y + f);
    const CMRect J2(H2.x, H1.y, G.right, H1.y + f);
    const CMRect K(G.left, H1.y - kBackStrip, G.right, H1.y);

    list.m_SetPen(0, kRoomFill, 0);
    list.m_SetFill(1, kRoomFill, 1);
    list.m_AddRect(transform, G);
    // In this mode the gap is still filled, but the leaves are bare arcs and lines with the fill
    // off; the triangles, the white strip and the jambs are left out.
    if (args.bInWall) {
        list.m_SetPen(0, kBlack, 2);
        list.m_SetFill(0, 0, 0);
    } else {
        list.m_SetPen(0, kBlack, 0);
        // Unlike the single door, the triangles take the room fill for both area and edge, so they
        // extend the gap's colour under the leaves. The pen has to go back to black afterwards for
        // the arcs and leaf lines.
        if (door.m_GetSwingSide() != 0) {
            list.m_SetFill(1, kRoomFill, 1);
            list.m_SetPen(0, kRoomFill, 0);
            list.m_AddPolygonPoints(transform, {A1, B1, H1});
            list.m_AddPolygonPoints(transform, {A2, B2, H2});
            list.m_SetPen(0, kBlack, 0);
        } else if (args.bOutside && args.bMainFloor && bFrame) {
            list.m_SetFill(1, kWhite, 1);
            list.m_AddRect(transform, K);
            list.m_SetFill(0, 0, 0);
        }
        list.m_SetFill(1, kLeafFill, 1);
    }
    list.m_AddArc(transform, A1, B1, H1, 0);
    list.m_AddArc(transform, A2, B2, H2, 1);
    list.m_AddLine(transform, B1, H1);
    list.m_AddLine(transform, B2, H2);
    if (!args.bInWall && bFrame) {
        list.m_SetFill(1, kWhite, 1);
        list.m_AddRect(transform, J1);
        list.m_AddRect(transform, J2);
        list.m_SetFill(1, kRoomOutline, 1);
    }
    if (args.bHandles) {
        // The handles sit at the two hinge positions, not at plus and minus half the width,
        // because the door is not centred on its origin.
        const int32_t d = door.m_GetDepth();
        list.m_AddHandle(transform, CMPoint(-L / 2, d / 2), 0);
        list.m_AddHandle(transform, CMPoint(3 * L / 2, d / 2), 1);
    }
}

// ---- patio door ----

void MetaDrawDoorPatio::m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                               const DoorDrawArgs& args) const
{
    const int32_t w = args.w;
    const int32_t t = args.t;
    const CMRect G(-w / 2, -t, w / 2, 0);
    const CMPoint c = G.m_CenterPoint();
    // From the outside inwards, each half holds an outer frame of 90, an inner frame of 50 and a
    // panel reaching to the centre. The width must therefore exceed 280 for the panels to have any
    // width of their own.
    const CMRect F1(G.left, -t, G.left + kOuterFrame, 0);
    const CMRect F2(F1.right, -t, F1.right + kInnerFrame, 0);
    // The two panels are staggered by a sixth of the depth so that they read as running in
    // separate tracks. With t = 300, P1 covers -250 to 0 and P2 covers -300 to -50.
    const CMRect P1(F2.right, -t + t / 6, c.x, 0);
    const CMRect F3(G.right - kOuterFrame, -t, G.right, 0);
    const CMRect F4(F3.left - kInnerFrame, -t, F3.left, 0);
    const CMRect P2(c.x, -t, F4.left, -t / 6);

    list.m_SetPen(0, kBlack, 0);
    list.m_SetFill(1, kWhite, 1);
    list.m_AddRect(transform, G);
    list.m_AddLine(transform, CMPoint(c.x, -t), CMPoint(c.x, 0));
    for (const CMRect& rc : {F1, F2, P1, F3, F4, P2})
        list.m_AddRect(transform, rc);
    if (args.bHandles)
        AddSideHandles(list, transform, args.w, 0);
}

// ---- sliding door ----

void MetaDrawDoorSliding::m_Draw(CRoomItemDoor& /*door*/, CMetaDraw& list, const CDrawTransform& transform,
                                 const DoorDrawArgs& args) const
{
    const int32_t h = args.w / 2;
    const int32_t m = DoorMetrics::m_GetGapMargin(args.bOnExtra);
    const CMRect G(-h, -m - args.t, h, 0);
    // This is the centre of the gap with its margin included, so the track lies half the margin
    // further from the room than the middle of -t to 0.
    const CMPoint c = G.m_CenterPoint();
    // The track itself is not drawn; it only supplies the edges of the panels. P1 takes the half
    // with the lower y and P2 the other, and each runs 50 past the centre: for w = 1600 they span
    // -800 to 50 and -50 to 800.
    const CMRect T(c.x - h, c.y - kTrackHalf, c.x + h, c.y + kTrackHalf);
    const CMRect P1(T.left, T.top, c.x + kTrackHalf, c.y);
    const CMRect P2(c.x - kTrackHalf, c.y, T.right, T.bottom);

    FillRoomGap(list, transform, G);
    list.m_SetPen(0, kBlack, 0);
    list.m_SetFill(1, kWhite, 1);
    list.m_AddRect(transform, P1);
    list.m_AddRect(transform, P2);
    if (args.bHandles)
        AddSideHandles(list, transform, args.w, 0);
}

// ---- folding door ----

void MetaDrawDoorFolding::m_Draw(CRoomItemDoor& /*door*/, CMetaDraw& list, const CDrawTransform& transform,
                                 const DoorDrawArgs& args) const
{
    const int32_t w = args.w;
    const int32_t t = args.t;
    const int32_t m = DoorMetrics::m_GetGapMargin(args.bOnExtra);
    const CMRect O(-w / 2, -t, w / 2, 0);
    const CMRect F1(O.left, -t, O.left + kOuterFrame, 0);
    const CMRect F2(O.right - kOuterFrame, -t, O.right, 0);
    // Only the space between the jambs is filled as room and folded. For w = 1600 it runs from
    // -710 to 710.
    const CMRect G(F1.right, -m - t, F2.left, 0);

    FillRoomGap(list, transform, G);
    list.m_SetPen(0, kBlack, 0);
    list.m_SetFill(1, kWhite, 1);
    list.m_AddRect(transform, F1);
    list.m_AddRect(transform, F2);

    // A gap narrower than one fold (or a door narrower than its jambs) has
    // no folds, and then no step to divide by.
    const int32_t nGap = G.right - G.left;
    // Rounding down makes each fold at least 200 wide, and the division below then spreads the
    // remainder evenly: a gap of 1420 gives 7 folds of about 202.9.
    const int32_t n = nGap / kFoldWidth;
    if (n >= 1) {
        const double s = static_cast<double>(nGap) / n;
        // A fold rises by half its width, so starting a quarter of its width before the middle
        // centres the zigzag on it. With t = 100 and folds of 202.9, y0 is -100 and the first peak
        // is at 1, either side of -50.
        const int32_t y0 = -t / 2 - static_cast<int32_t>(s / 4);
        for (int32_t i = 0; i < n; ++i) {
            // Both ends come from the index and not from a running sum, so neighbouring folds
            // share the same point and truncation does not build up along the door.
            const int32_t a = G.left + static_cast<int32_t>(i * s);
            const int32_t b = G.left + static_cast<int32_t>((i + 1) * s);
            const CMPoint ptPeak((a + b) / 2, y0 + (b - a) / 2);
            list.m_AddLine(transform, CMPoint(a, y0), ptPeak);
            list.m_AddLine(transform, ptPeak, CMPoint(b, y0));
        }
    }
    if (args.bHandles)
        AddSideHandles(list, transform, w, 0);
}

// ---- opening ----

void MetaDrawDoorOpening::m_Draw(CRoomItemDoor& /*door*/, CMetaDraw& list, const CDrawTransform& transform,
                                 const DoorDrawArgs& args) const
{
    const int32_t m = DoorMetrics::m_GetGapMargin(args.bOnExtra);
    FillRoomGap(list, transform, CMRect(-args.w / 2, -m - args.t, args.w / 2, 0));
    if (args.bHandles)
        AddSideHandles(list, transform, args.w, 0);
}

// ---- bifold door ----

std::vector<CLine> LayoutDoorBifold::m_LayoutSide(int32_t nHingeX, int32_t t, int32_t nPanels, int32_t nLength,
                                                  int32_t nSign, int32_t nThickness)
{
    // The result holds one line across the band for the hinge, one for each fold and one for the
    // free end, so nPanels + 1 in order from the hinge. A side without panels, or with more than
    // the maximum, gives an empty list, and m_GetPolygon turns that into an empty polygon.
    std::vector<CLine> edges;
    if (nPanels < 1 || nPanels > RoomItemDoorBifold::kMaxPanels)
        return edges;

    // The centre line of the panels zig-zags out from the hinge and back to
    // the wall line; each fold rises as far as its panel length allows over
    // its run along the wall.
    const int32_t y = -t / 2;
    // The folded panels cover 0.8 of their stretched length along the wall, and the rise follows
    // from Pythagoras. A length of 800 in two panels gives a reach of 640, a run of 320 per panel
    // of 400, and a rise of 240.
    const int32_t r = static_cast<int32_t>(0.8 * nLength);
    const int32_t nRun = r / nPanels;
    const int64_t nPanel = nLength / nPanels;
    const int64_t nRise2 = nPanel * nPanel - static_cast<int64_t>(nRun) * nRun;
    const int32_t nRise = static_cast<int32_t>(std::sqrt(static_cast<double>(std::max<int64_t>(nRise2, 0))));
    const CMPoint P(nHingeX, y);
    const CMPoint Q(nHingeX + nSign * nRun, y + nRise);
    std::vector<CMPoint> points = {P, Q};
    if (nPanels == 2) {
        // The full reach is used here and not twice the run, so an odd reach loses nothing: 641
        // gives runs of 320 but still ends 641 from the hinge.
        points.emplace_back(nHingeX + nSign * r, y);
    } else if (nPanels == 3) {
        // The third panel is parallel to the first, so a side of three panels ends at the height
        // of a fold and not back on the wall line.
        const CMPoint R(nHingeX + nSign * 2 * nRun, y);
        points.push_back(R);
        points.emplace_back(R.x + (Q.x - P.x), R.y + (Q.y - P.y));
    }

    // Each centre line offset by half the thickness either way; the bands
    // meet where neighbouring offset lines cross.
    struct Band {
        CLine minus;
        CLine plus;
        CMVector n;
    };
    // Every direction vector is built the same way along the chain, which keeps minus on one side
    // of the panels and plus on the other. The crossings below pair like with like and depend on
    // this.
    std::vector<Band> bands;
    for (int32_t i = 0; i < nPanels; ++i) {
        const CMVector v(points[i + 1], points[i]);
        CMVector n;
        n.m_MakePerpendicular(v, nThickness / 2);
        bands.push_back({CLine(points[i] - n, v), CLine(points[i] + n, v), n});
    }
    // The first panel is cut along the upright line through its hinge, so that it ends flush with
    // the jamb face instead of square to its own slant.
    const CLine hinge(CMPoint(nHingeX, 0), CMVector(0, 100));
    edges.emplace_back(bands.front().minus.m_Intersection(hinge), bands.front().plus.m_Intersection(hinge));
    for (int32_t i = 0; i + 1 < nPanels; ++i)
        edges.emplace_back(bands[i].minus.m_Intersection(bands[i + 1].minus),
                           bands[i].plus.m_Intersection(bands[i + 1].plus));
    const CMPoint& ptEnd = points.back();
    // No neighbour meets the last panel, so its free end is cut square, half the thickness to
    // either side of the centre line.
    edges.emplace_back(ptEnd - bands.back().n, ptEnd + bands.back().n);
    return edges;
}

void LayoutDoorBifold::m_Layout(int32_t w, int32_t t, bool bShowFrame, int32_t nLeft, int32_t nRight,
                                int32_t nThickness)
{
    // Counts outside the range are brought into it here, so m_LayoutSide rejects nothing but a
    // side of zero panels when called from this method.
    nLeft = std::clamp(nLeft, 0, RoomItemDoorBifold::kMaxPanels);
    nRight = std::clamp(nRight, 0, RoomItemDoorBifold::kMaxPanels);
    m_rcGap = CMRect(-w / 2, -t - kBifoldMargin, w / 2, 0);
    // Both jambs start out null, and m_Draw skips null rectangles. Clearing them also keeps a
    // layout that is laid out twice from holding on to jambs of an earlier framed door.
    m_rcLeftJamb = CMRect();
    m_rcRightJamb = CMRect();
    int32_t nLeftHinge = 0;
    int32_t nRightHinge = 0;
    if (bShowFrame) {
        // Jambs are 120 deep from a t of 120 upwards and 0.8 of t below that, centred between -t
        // and 0. With t = 300 they run from -210 to -90; with t = 100 they are 80 deep and run
        // from -90 to -10.
        const int32_t j = t >= kBifoldJambDepth ? kBifoldJambDepth : static_cast<int32_t>(0.8 * t);
        const int32_t y0 = -(j + t) / 2;
        const int32_t y1 = (j - t) / 2;
        m_rcLeftJamb = CMRect(-w / 2, y0, -w / 2 + kBifoldJambWidth, y1);
        m_rcRightJamb = CMRect(w / 2 - kBifoldJambWidth, y0, w / 2, y1);
        // A door narrower than its two jambs has no room for panels.
        m_nClearWidth = std::max(0, w - 2 * kBifoldJambWidth);
        nLeftHinge = m_rcLeftJamb.right;
        nRightHinge = m_rcRightJamb.left;
    } else {
        m_nClearWidth = std::max(0, w);
        nLeftHinge = -m_nClearWidth / 2;
        nRightHinge = m_nClearWidth / 2;
    }
    const int32_t nPanels = nLeft + nRight;
    // The clear width is shared out by panel count, so panels on both sides are equally long apart
    // from truncation. A framed door of 900 has 740 clear; one panel left and two right get 246
    // and 493. The product is taken in 64 bits so that it cannot overflow, and no panels at all
    // means no division.
    m_nLeftLength = nPanels > 0 ? static_cast<int32_t>(static_cast<int64_t>(m_nClearWidth) * nLeft / nPanels) : 0;
    m_nRightLength = nPanels > 0 ? static_cast<int32_t>(static_cast<int64_t>(m_nClearWidth) * nRight / nPanels) : 0;

    // The sign sends the left side's panels towards positive x and the right side's towards
    // negative x; both sides fold towards positive y.
    m_LeftEdges = m_LayoutSide(nLeftHinge, t, nLeft, m_nLeftLength, 1, nThickness);
    m_RightEdges = m_LayoutSide(nRightHinge, t, nRight, m_nRightLength, -1, nThickness);
    // The right side is the mirror image: its lines run the other way so
    // that its polygon keeps the left one's orientation.
    for (CLine& line : m_RightEdges)
        line = CLine(line.m_GetEndPoint(), line.m_ptStart);
}

CMPolygon LayoutDoorBifold::m_GetPolygon(bool bRight) const
{
    const std::vector<CLine>& edges = bRight ? m_RightEdges : m_LeftEdges;
    CMPolygon polygon;
    // The outline goes along the end points from hinge to free end and returns along the start
    // points, closing a ring of two points per line: two panels have three lines and so six
    // points.
    for (const CLine& line : edges)
        polygon.m_AddPoint(line.m_GetEndPoint());
    for (auto it = edges.rbegin(); it != edges.rend(); ++it)
        polygon.m_AddPoint(it->m_ptStart);
    return polygon;
}

void MetaDrawDoorBifold::m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                                const DoorDrawArgs& args) const
{
    const RoomItemDoorBifold* pBifold = door.m_GetBifold();
    // A door without bifold data is drawn as two panels on the left and none on the right.
    const int32_t nLeft = pBifold != nullptr ? pBifold->m_GetLeftPanels() : 2;
    const int32_t nRight = pBifold != nullptr ? pBifold->m_GetRightPanels() : 0;
    const bool bFrame = door.m_GetShowFrame() != 0;
    LayoutDoorBifold layout;
    const int32_t p = layout.m_GetLeafThickness();
    layout.m_Layout(args.w, args.t, bFrame, nLeft, nRight, p);
    const CMPolygon left = layout.m_GetPolygon(false);
    const CMPolygon right = layout.m_GetPolygon(true);

    FillRoomGap(list, transform, layout.m_rcGap);
    list.m_SetPen(0, kBlack, 0);
    list.m_SetFill(1, kWhite, 1);
    if (!left.m_points.empty())
        list.m_AddPolygon(transform, left);
    if (!right.m_points.empty())
        list.m_AddPolygon(transform, right);
    if (!layout.m_rcLeftJamb.m_IsRectNull())
        list.m_AddRect(transform, layout.m_rcLeftJamb);
    if (!layout.m_rcRightJamb.m_IsRectNull())
        list.m_AddRect(transform, layout.m_rcRightJamb);
    if (args.bHandles)
        AddSideHandles(list, transform, args.w, 0);

    // Thin panels stay easy to pick: they are hit as thick as the pick
    // tolerance.
    if (p < args.nTolerance) {
        // The second layout differs from the drawn one in thickness alone, so its panels share the
        // same centre lines. It goes only into the hit polygons, and only for sides that have
        // panels.
        LayoutDoorBifold wide;
        wide.m_Layout(args.w, args.t, bFrame, nLeft, nRight, args.nTolerance);
        for (const bool bRight : {false, true}) {
            const CMPolygon& drawn = bRight ? right : left;
            if (!drawn.m_points.empty())
                list.m_AddHitPolygon(transform, wide.m_GetPolygon(bRight));
        }
    }
}

// ---- glazing-label placers ----

CMPoint MetaDrawGlazingDoorSingle::m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const
{
    const int32_t W = door.m_GetDrawWidth();
    const int32_t nInternal = InternalThickness(door);
    // The geometry follows the single door's drawing, with the internal thickness standing in for
    // the frame depth and a quarter of it for the jamb width.
    const CMPoint H(W / 2, -(t2 + nInternal) / 2);
    const CMPoint c = CMRect(H.x - W - nInternal / 4, -t2, H.x + nInternal / 4, 0).m_CenterPoint();
    // With W = 800, an internal thickness of 100, t2 = 300 and s = 100, the centre is (0, -150)
    // and the label lands at (50, -100). A swing side moves it on by t2, to (50, 200).
    return CMPoint(c.x + nInternal / 2, c.y + s / 2 + (door.m_GetSwingSide() != 0 ? t2 : 0));
}

CMPoint MetaDrawGlazingDoorDouble::m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const
{
    const int32_t W = door.m_GetDrawWidth();
    // Both cases give 150 at a width of 600, so the label does not jump there; narrower doors keep
    // it at 150.
    return CMPoint(W <= 600 ? 150 : W / 4, door.m_GetSwingSide() != 0 ? t2 + s : t2);
}

CMPoint MetaDrawGlazingDoorPatio::m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const
{
    const int32_t W = door.m_GetDrawWidth();
    const CMPoint c = CMRect(-W / 2, -t2, W / 2, 0).m_CenterPoint();
    // The label sits half of s to one side of the middle or the other, depending on the swing
    // side: with t2 = 300 and s = 100, y is -200 without one and -100 with one.
    return CMPoint(c.x, c.y - s / 2 + (door.m_GetSwingSide() != 0 ? s : 0));
}

CMPoint MetaDrawGlazingDoorFoldingSliding::m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const
{
    const int32_t W = door.m_GetDrawWidth();
    const CMPoint c = CMRect(-W / 2, -t2, W / 2, 0).m_CenterPoint();
    // Only x comes from the centre; y is measured from the room-side face at 0. With s = 90 and t2
    // = 300 it is 30, or 255 with a swing side.
    return CMPoint(c.x, s / 3 + (door.m_GetSwingSide() != 0 ? 3 * t2 / 4 : 0));
}

CMPoint MetaDrawGlazingDoorOpening::m_GetLabelPoint(const CRoomItemDoor& /*door*/, int32_t /*s*/,
                                                     int32_t /*t2*/) const
{
    // The label stays at the item's origin whatever the size or the swing side.
    return CMPoint(0, 0);
}

} // namespace Quorin
