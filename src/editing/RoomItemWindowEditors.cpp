/*
 * Places windows, bays and roof windows on a wall from a dragged span, and answers pointer tests
 * on the bays. Placement sets the position along the wall first and then width and depth; a width
 * of 0 means it is still to be taken from the wall. The bays' m_DrawSymbol methods convert the
 * layout to plan coordinates and store it on the window, and their pointer tests read that stored
 * geometry. A bay therefore has to be drawn before its floor can be recognised, and drawn again
 * after a change.
 */
#include "editing/RoomItemWindowEditors.h"

#include "editing/EditorOperations.h"
#include "editing/WallSpanPlacing.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "geometry/MLine.h"
#include "items/RoomItemWindow.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "model/ZORObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Quorin {

namespace {

// The item's transform, with its anchor where the item stands now.
CDrawTransform PlacedTransform(CRoomItem& item, CMVector& vAnchor)
{
    // The anchor is worked out afresh and handed back separately, because the transform does not
    // include it: callers add vAnchor to whatever they transform.
    const CMPoint ptAnchor = item.m_CalcAnchor();
    vAnchor = CMVector(ptAnchor.x, ptAnchor.y);
    CDrawTransform t;
    item.m_GetDrawTransform(t);
    return t;
}

// The room the item's stretch is looked up in.
CRoom* RoomFor(CRoomItem& item, CRoom* pRoom)
{
    // Can still be null when the item has no room either; m_GetSpanOnWall allows for that.
    return pRoom != nullptr ? pRoom : item.m_GetRoom();
}

// Which side of the line through a and b the point (x, y) lies on: the
// sign of the cross product.
double SideOf(const CMPoint& a, const CMPoint& b, double x, double y)
{
    // From (0, 0) to (10, 0), the point (5, 3) gives 30 and (5, -3) gives -30; a point on the line
    // gives 0. Working in doubles keeps the products of large plan coordinates from overflowing.
    return (static_cast<double>(b.x) - a.x) * (y - a.y) - (static_cast<double>(b.y) - a.y) * (x - a.x);
}

// Whether the point lies within the tolerance of the bow's inner arc. The
// arc runs on the far side of its chord from the opening in the wall (or,
// where the opening has no depth, from the circle's centre); a point whose
// nearest place on the circle is off the arc is measured to its ends.
bool IsNearBowArc(const CRoomItemWindowBow& bow, const CMPoint& pt, double dTolerance)
{
    const BowArc arc = bow.m_GetArc();
    const CMPoint& c = arc.m_ptCentre;
    const double dRadius = arc.m_ptStart.m_DistanceTo(c);
    const double dx = static_cast<double>(pt.x) - c.x;
    const double dy = static_cast<double>(pt.y) - c.y;
    const double dLength = std::hypot(dx, dy);
    // A point exactly on the centre has no direction to project along, so it skips to the distance
    // from the ends.
    if (dLength > 0) {
        // The point is pushed along its ray from the centre onto the circle, which gives the
        // nearest place on it.
        const double qx = c.x + dx * dRadius / dLength;
        const double qy = c.y + dy * dRadius / dLength;
        const CMQuad quad = bow.m_GetOpening();
        double ox = 0;
        double oy = 0;
        // Averages the four corners into the middle of the opening, which marks the side the arc
        // is not on.
        for (const CMPoint& corner : quad.m_ptCorners) {
            ox += corner.x / 4.0;
            oy += corner.y / 4.0;
        }
        double dInside = SideOf(arc.m_ptStart, arc.m_ptEnd, ox, oy);
        if (dInside == 0)
            dInside = SideOf(arc.m_ptStart, arc.m_ptEnd, c.x, c.y);
        // Opposite signs put the projected point on the arc's side of the chord; 0 is the chord's
        // end itself. With the centre at (0, 0), ends at (-300, -400) and (300, -400) and the
        // opening's middle at (0, -350), the point (0, -520) projects to (0, -500) on the arc and
        // is 20 away from it.
        if (dInside * SideOf(arc.m_ptStart, arc.m_ptEnd, qx, qy) <= 0)
            return std::abs(dLength - dRadius) <= dTolerance;
    }
    return std::min(pt.m_DistanceTo(arc.m_ptStart), pt.m_DistanceTo(arc.m_ptEnd)) <= dTolerance;
}

int32_t StandardWidth(const CRoomItem& item)
{
    // An item that is not a window falls back to 1000.
    const CRoomItemWindow* pWindow = item.m_GetWindow();
    return pWindow != nullptr ? pWindow->m_GetPlacingWidth() : 1000;
}

} // namespace

// Defined here because deleting the target needs the full CZORObject, which the header only
// declares.
RoomItemWindowEditor::~RoomItemWindowEditor()
{
    m_pHeightTarget.reset();
}

std::pair<int32_t, int32_t> RoomItemWindowEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre)
{
    CRoom* pIn = RoomFor(item, pRoom);
    const std::pair<int, int> stretch =
        pIn != nullptr ? EditorOperations::GetFreeWallStretch(*pIn, item, *this, nCentre) : std::pair<int, int>(0, 0);
    // A stretch from 400 to 2900 is exactly 2500 long and is taken whole. One from 0 to 4000 with
    // centre 2000 and standard width 1000 gives 1500 to 2500. Without a room the stretch is 0 to
    // 0, which is returned as it is.
    if (stretch.second - stretch.first < 2501)
        return stretch;
    const int32_t w = StandardWidth(item);
    // The end is counted from the start, not from the centre, so an odd width survives the
    // halving: 1001 around 2000 gives 1500 to 2501.
    return {nCentre - w / 2, nCentre - w / 2 + w};
}

void RoomItemWindowEditor::m_FillWallGap(CRoomItem& item, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool bFlag)
{
    FillSpanOnWall(*this, item, bFlag);
}

void RoomItemWindowEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                                 ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    // The span is projected on the wall, so a drag that wanders off it still centres the window on
    // the part alongside.
    const SpanProjection p = ProjectSpan(*pWall, span);
    item.m_SetWallPos(p.m_Centre());
    const int32_t nLength = EditorOperations::GetSpanLength(item, span.m_ptFirst, span.m_ptSecond);
    // The length has to exceed the minimum: with a minimum of 300, a drag of 300 stores 0 and one
    // of 301 stores 301. The 0 leaves the width open for m_FillWallGap.
    item.m_SetWidth(span.m_IsAlongAtLeast() && nLength > m_GetMinimumWidth(item) ? nLength : 0);
}

void RoomItemWindowEditor::m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                                       CZORDrawTextMeasurer* pMeasurer, bool bMetric)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    // A window whose width is still 0 is measured at its minimum size, so the dimension has an
    // opening to start from.
    const int32_t nWidth = std::max(item.m_GetWidth(), m_GetMinimumSize(item, true, false));
    // A gap starting at 1000 and 900 long has its middle at 1450. The sum is made in 64 bits and
    // clamped below, since the wall takes an int.
    const int64_t nMiddle =
        int64_t{item.m_GetGapStart(false, false, nWidth)} + item.m_GetGapLength(false, false, nWidth) / 2;
    const CMPoint ptFrom = pWall->m_GetPointAt(static_cast<int>(std::clamp<int64_t>(nMiddle, INT32_MIN, INT32_MAX)));
    // Square to the wall: its direction turned a quarter clockwise.
    const CMPoint ptTo = ptFrom + pWall->m_GetNormal(m_GetDisplayDepth(item));
    EditorOperations::DrawDepthDimension(drawing, pMeasurer, mapping, item, ptFrom, ptTo, bMetric);
}

void RoomItemWindowEditor::m_PlaceBay(CRoomItem& item, const CLineSpan& span)
{
    // Named with its class on purpose: the bays override m_ApplyPlacementRules to call this
    // method, so a virtual call would come straight back here without end.
    RoomItemWindowEditor::m_ApplyPlacementRules(item, nullptr, span, nullptr, false);
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    const CZORData* pData = item.m_GetData();
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : 100;
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : 300;
    // Read after the placement above, because the thickness is asked for at the window's new
    // position on the wall.
    const int32_t t = pWall->m_GetThicknessAt(item.m_GetWallPos(), nInternal, nExternal);
    const int o = span.m_GetOffsetDifference();
    // Dragged out from the wall: as deep as the drag, at least 200 past the
    // wall's thickness.
    const bool bDraggedOut = o < 0 && -o >= t + 200 && span.m_IsAlongAtLeast();
    // A negative offset is a drag outwards. On a wall of 300, an offset of -700 gives a depth of
    // 700; -450 falls short of the 500 needed and gives 500, as does a drag inwards or a click.
    item.m_SetDepth(bDraggedOut ? -o : t + 200);
}

// ---- roof windows ----

std::pair<int32_t, int32_t> RoomItemWindowSkylightEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* /*pRoom*/,
                                                                          int32_t nCentre)
{
    const int32_t w = StandardWidth(item);
    return {nCentre - w / 2, nCentre - w / 2 + w};
}

// Ordinary windows report a depth of 0, while a roof window takes up room of its own beside the
// wall and reports what is stored.
int32_t RoomItemWindowSkylightEditor::m_GetDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

int32_t RoomItemWindowSkylightEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

void RoomItemWindowSkylightEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping,
                                                         const CLineSpan& span, ItemToAdd* /*pItemToAdd*/,
                                                         bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    const SpanProjection p = ProjectSpan(*pWall, span);
    item.m_SetWallPos(p.m_Centre());
    item.m_SetPos(span.m_ptFirst);
    // Called once the wall position and the point are both set, so the anchor is worked out from
    // the new values; the returned point is not needed.
    item.m_CalcAnchor();
    // Started inside the room away from the wall: it stands off the wall.
    CRoom* pRoom = item.m_GetRoom();
    const bool bInRoom = pRoom != nullptr && pMapping != nullptr && pRoom->m_HitTest(pMapping, span.m_ptFirst);
    const bool bOnWall = pWall->m_HitTest(pMapping, span.m_ptFirst, -1);
    // Both tests count: a start on the wall, or outside the room, gives offset 0. The offset is
    // negative on the room side, so a start 400 away is stored as -400.
    const int32_t nOffset = !bOnWall && bInRoom ? -std::abs(pWall->m_GetDistanceTo(span.m_ptFirst)) : 0;
    item.m_SetWallOffset(nOffset);
    if (!span.m_IsAlongAtLeast()) {
        item.m_SetDepth(1000);
        item.m_SetWidth(1000);
        return;
    }
    // Depth is the difference between the two ends' distances from the wall: starting 400 away and
    // ending 1500 away gives 1100. The outer abs lets a drag towards the wall give the same depth.
    item.m_SetDepth(std::abs(std::abs(pWall->m_GetDistanceTo(span.m_ptSecond)) - std::abs(nOffset)));
    item.m_SetWidth(p.m_Distance());
}

// ---- bays ----

bool RoomItemWindowBayEditor::m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart)
{
    // Only a test for part -1 passes over the floor; a test for a particular part goes on to the
    // base even inside it.
    if (nPart == -1 && m_IsInBayFloor(item, pt))
        return false;
    return RoomItemEditor::m_HitTest(item, pMapping, pt, nPart);
}

// Whole-number thirds of the width: 1000 gives 333.
int32_t RoomItemWindowBowEditor::m_GetDefaultDepth(const CRoomItem& item)
{
    return item.m_GetWidth() / 3;
}

bool RoomItemWindowBowEditor::m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    const CRoomItemWindowBow* pBow = pWindow != nullptr ? pWindow->m_GetBow() : nullptr;
    // A bow not drawn yet has no arc to measure to.
    const bool bDrawn = pBow != nullptr && pBow->m_GetArc().m_ptStart.m_DistanceTo(pBow->m_GetArc().m_ptCentre) > 0;
    if (nPart == -1 && bDrawn && pMapping != nullptr) {
        const int nTolerance = pMapping->m_GetPickTolerance();
        // The tolerance comes from the mapping, so the same bow can change sides with the zoom: a
        // bulge of 80 is tested by its arc at a tolerance of 100 and by its band at 20. This path
        // returns before the floor test, which would reject most presses on so thin a band.
        if (pBow->m_GetBulge() < nTolerance)
            return IsNearBowArc(*pBow, pt, nTolerance);
    }
    return RoomItemWindowBayEditor::m_HitTest(item, pMapping, pt, nPart);
}

int32_t RoomItemWindowAngledBayEditor::m_GetDefaultDepth(const CRoomItem& item)
{
    return item.m_GetWidth() / 3;
}

// Half the width, where the other two bays take a third: at 1200 wide this gives 600, theirs 400.
int32_t RoomItemWindowSquareBayEditor::m_GetDefaultDepth(const CRoomItem& item)
{
    return item.m_GetWidth() / 2;
}

bool RoomItemWindowBowEditor::m_IsInBayFloor(CRoomItem& item, const CMPoint& pt)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    const CRoomItemWindowBow* pBow = pWindow != nullptr ? pWindow->m_GetBow() : nullptr;
    // The floor is two shapes together, the opening cut through the wall and the area within the
    // arc. Without a bow the answer is false, which leaves the press to the ordinary item test.
    return pBow != nullptr && (pBow->m_GetOpening().m_PtInQuad(pt) || pBow->m_GetArc().m_Contains(pt));
}

bool RoomItemWindowAngledBayEditor::m_IsInBayFloor(CRoomItem& item, const CMPoint& pt)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    const CRoomItemWindowAngledBay* pBay = pWindow != nullptr ? pWindow->m_GetAngledBay() : nullptr;
    // As for the bow, with the stored polygon in place of the arc.
    return pBay != nullptr && (pBay->m_GetOpening().m_PtInQuad(pt) || pBay->m_GetOutline().m_ContainsPoint(pt));
}

bool RoomItemWindowSquareBayEditor::m_IsInBayFloor(CRoomItem& item, const CMPoint& pt)
{
    CRoomItemWindow* pWindow = item.m_GetWindow();
    const CRoomItemWindowSquareBay* pBay = pWindow != nullptr ? pWindow->m_GetSquareBay() : nullptr;
    // The opening alone makes up this floor, so no second shape is stored for it.
    return pBay != nullptr && pBay->m_GetOpening().m_PtInQuad(pt);
}

void RoomItemWindowBowEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowBow* pBow = pWindow != nullptr ? pWindow->m_GetBow() : nullptr;
    if (pBow == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    const LayoutWindowBow layout = pBow->m_MakeLayout();
    // The layout is in the item's own coordinates: first turned by the transform, then shifted by
    // the anchor to its place on the plan.
    pBow->m_SetOpening(t.m_TransformRect(layout.m_rcOpening) + vAnchor);
    BowArc arc{t.m_TransformPoint(layout.m_Arc.m_ptStart), t.m_TransformPoint(layout.m_Arc.m_ptEnd),
               t.m_TransformPoint(layout.m_Arc.m_ptCentre), layout.m_Arc.m_nFlag};
    // All three points move together, so the radius that IsNearBowArc measures from start to
    // centre is unaffected by the shift.
    arc.m_Offset(vAnchor);
    pBow->m_SetArc(arc);
    // The bulge is a size and not a place, so neither the transform nor the anchor is applied to
    // it.
    pBow->m_SetBulge(layout.m_nBulge);
}

void RoomItemWindowAngledBayEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowAngledBay* pBay = pWindow != nullptr ? pWindow->m_GetAngledBay() : nullptr;
    if (pBay == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    const LayoutWindowAngledBay layout = pBay->m_MakeLayout();
    pBay->m_SetOpening(t.m_TransformRect(layout.m_rcOpening) + vAnchor);
    CMPolygon outline = t.m_TransformPoints(layout.m_Outline);
    outline.m_Offset(vAnchor);
    // The bounds are worked out again after the shift and before the copy is stored, or they would
    // describe the outline where it lay before.
    outline.m_RecalcBounds();
    pBay->m_SetOutline(outline);
}

void RoomItemWindowSquareBayEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    RoomItemEditor::m_DrawSymbol(item, pContext, pList);
    CRoomItemWindow* pWindow = item.m_GetWindow();
    CRoomItemWindowSquareBay* pBay = pWindow != nullptr ? pWindow->m_GetSquareBay() : nullptr;
    if (pBay == nullptr)
        return;
    CMVector vAnchor;
    const CDrawTransform t = PlacedTransform(item, vAnchor);
    // Refreshed with each drawing, so the floor test follows the window once it has been redrawn
    // at a new place.
    pBay->m_SetOpening(t.m_TransformRect(pBay->m_MakeLayout().m_rcOpening) + vAnchor);
}

} // namespace Quorin
