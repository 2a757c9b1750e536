/*
 * Draws what an action item shows while it is dragged: the corner a new wall would cut off with
 * that wall's band, or the splitter's mark across a wall. The Make functions work out polygons in
 * plan units from a wall and the two wall thicknesses, without drawing anything. The editors'
 * m_DrawItem methods check that the item is visible, find its wall and paint those polygons.
 * Straight and curved cuts share this path and differ only in the function that shapes the band.
 * Of the model, only the dragged item's own position is changed here.
 */
#include "editing/ActionItemPreviews.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "editing/ActionItemEditors.h"
#include "geometry/Curves.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>

namespace Quorin {

namespace {

// These four values read the same with red and blue swapped, so byte order does not matter for
// them. It would for a colour such as plain red.
constexpr int kGrey = 0x808080;
constexpr int kGreen = 0x00FF00;
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// The splitter's mark is this many pixels wide along the wall.
constexpr int kSplitMarkPixels = 3;

// The points of a corner cut: A on the wall before the corner, B on the
// wall after it, C the corner, O the corner of the two outer faces, I1 and
// I2 where the band's outer edge meets those faces, T the band's width.
struct CornerCut {
    CMPoint A, B, C, O, I1, I2;
    int32_t T = 0;
    // The lines of the two walls, used only to find the handles of a curved cut.
    CLine prev, next;
};

// Fills the cut only when it returns true; after false its points must not be used.
bool MakeCornerCut(const CNormalWall& wall, int32_t nInternal, int32_t nExternal, CornerCut& cut)
{
    const CNormalWall* pPrev = wall.m_GetPrevWall();
    if (pPrev == nullptr)
        return false;
    // The shorter wall sets the cut, so A and B lie equally far from the corner. With walls of
    // 3000 and 4500 the distance is 1000: A is at 2000 on the previous wall and B at 1000 on this
    // one. Below 3 the third would be 0, and A, B and C would coincide.
    const int32_t L = std::min(pPrev->m_GetLength(), wall.m_GetLength());
    if (L < 3)
        return false;
    cut.C = wall.m_GetStart();
    cut.A = pPrev->m_GetPointAt(pPrev->m_GetLength() - L / 3);
    cut.B = wall.m_GetPointAt(L / 3);
    // One thickness, taken at B on this wall, serves the whole band, even if the previous wall
    // differs.
    cut.T = wall.m_GetThicknessAt(L / 3, nInternal, nExternal);
    cut.O = wall.m_GetOuterStart();
    CMVector vOut;
    // Moves the line through A and B outwards by T and cuts it with both outer faces, so the band
    // ends flush with them. With C at (0,0), A at (0,1000), B at (1000,0) and T 200, the moved
    // line is x + y = 717 and meets the face x = -200 near (-200,917).
    vOut.m_MakePerpendicular(CMVector(cut.B, cut.A), cut.T);
    const CLine moved(cut.A + vOut, CMVector(cut.B, cut.A));
    cut.I1 = moved.m_Intersection(CLine(pPrev->m_GetOuterStart(), pPrev->m_GetOuterEnd()));
    cut.I2 = moved.m_Intersection(CLine(wall.m_GetOuterStart(), wall.m_GetOuterEnd()));
    cut.prev = pPrev->m_GetLine();
    cut.next = wall.m_GetLine();
    return true;
}

CMPolygon PolygonOf(std::initializer_list<CMPoint> points)
{
    // The points are joined in the order given, so callers must list them round the outline.
    CMPolygon polygon;
    for (const CMPoint& pt : points)
        polygon.m_AddPoint(pt);
    return polygon;
}

// The cut at the wall's start corner, and the preview with the region it
// cuts off (empty when there is no corner to cut).
CornerPreview StartPreview(const CNormalWall& wall, int32_t nInternal, int32_t nExternal, CornerCut& cut)
{
    CornerPreview preview;
    // The outline runs along the outer faces from I1 through O to I2, then back along the inner
    // side from B through C to A. Callers test this region for points to learn whether the cut was
    // filled.
    if (MakeCornerCut(wall, nInternal, nExternal, cut))
        preview.region = PolygonOf({cut.I1, cut.O, cut.I2, cut.B, cut.C, cut.A});
    return preview;
}

// The corner wall under the action item's place, as the drop will find it.
const CNormalWall* CornerWallOf(CRoomItem& item, CZORMapping* pMapping)
{
    // The wall found is the one that starts at the corner, which is why MakeCornerCut pairs it
    // with its previous wall.
    CRoom* pRoom = item.m_GetRoom();
    CWall* pWall = pRoom != nullptr ? pRoom->m_FindCornerWall(pMapping, item.m_GetPos()) : nullptr;
    return pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
}

// Internal thickness first, then external. An item without data gets 100 and 200.
std::pair<int32_t, int32_t> ThicknessesOf(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData != nullptr ? std::pair(pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness())
                            : std::pair(100, 200);
}

bool IsShown(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return false;
    const CRoomItem* pSubject = pInterface != nullptr ? pInterface->m_GetTrackerRoomItem() : nullptr;
    // With forcing off, only visibility decides. The tracked item affects just the alpha, which is
    // not used here.
    return EditorOperations::GetActionItemState(item, drawing, *pMapping, pSubject, false).bShown;
}

// The grey corner, then the black band outlined in green, at the corner
// nearest the item while it is on show.
void DrawCornerPreview(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                       CornerPreview (*pfnMake)(const CNormalWall&, int32_t, int32_t))
{
    // The mapping needs no test of its own because IsShown answers false when it is null. That
    // check must stay ahead of the wall search.
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (!IsShown(item, drawing, pInterface))
        return;
    const CNormalWall* pWall = CornerWallOf(item, pMapping);
    if (pWall == nullptr)
        return;
    const auto [nInternal, nExternal] = ThicknessesOf(item);
    const CornerPreview preview = pfnMake(*pWall, nInternal, nExternal);
    if (preview.region.m_GetCount() == 0)
        return;
    // The grey region goes first because the band overlaps it near A and B; in the other order
    // grey would cover the band's ends.
    drawing.m_SetPen(kGrey, 1, 0);
    drawing.m_SetBrush(kGrey, 0, 255);
    drawing.m_PolygonWorld(pMapping, preview.region, true);
    drawing.m_SetPen(kGreen, 1, 0);
    drawing.m_SetBrush(kBlack, 0, 255);
    drawing.m_PolygonWorld(pMapping, preview.band, true);
}

} // namespace

// ---- the item's state and label ----

ActionItemState EditorOperations::GetActionItemState(const CRoomItem& item, CZORDrawing& drawing,
                                                     const CZORMapping& mapping, const CRoomItem* pSubject,
                                                     bool bForced)
{
    // Only the item's own point is tested, not the extent of its drawing. The extra 1 gives the
    // rectangle one pixel of area, as a CRect leaves out its right and bottom edges.
    const CPoint pt = mapping.m_WorldToScreen(item.m_GetPos());
    ActionItemState state;
    state.bShown = bForced || drawing.m_IsVisible(CRect(pt.x, pt.y, pt.x + 1, pt.y + 1));
    state.dScale = mapping.m_GetScale();
    // Full alpha only for the very item being tracked, compared by address.
    state.nAlpha = pSubject == &item ? 255 : 0;
    return state;
}

void EditorOperations::UpdateActionItemLabel(CRoomItem& item, const CZORMapping& mapping, bool /*bForced*/)
{
    const CWall* pWall = item.m_GetWall();
    if (!item.m_IsWallItem() || pWall == nullptr)
        return;
    const int32_t nLength = pWall->m_GetLength();
    // An offset beyond the wall's end is held at the end, and a wall of no length gives 0 instead
    // of a division by zero.
    const double t = nLength > 0 ? std::min(1.0, static_cast<double>(item.m_GetWallPos()) / nLength) : 0.0;
    // Going to whole pixels and back makes the item move in screen steps. At 0.1 pixel per unit,
    // offset 1012 on a wall of 4000 is 101.2 pixels, rounded to 101, which gives 1010. The stored
    // wall offset keeps its exact value.
    const double dOnScreen = t * mapping.m_WorldToScreenLengthF(nLength);
    const int nDistance = mapping.m_ScreenToWorldLength(static_cast<int>(std::lround(dOnScreen)));
    item.m_SetPos(pWall->m_GetPointAt(nDistance));
}

// ---- the shapes ----

CornerPreview MakeDiagonalPreview(const CNormalWall& wall, int32_t nInternal, int32_t nExternal)
{
    CornerCut cut;
    CornerPreview preview = StartPreview(wall, nInternal, nExternal, cut);
    // The band lies between the moved line from I1 to I2 and the line from B back to A. Without a
    // cut it stays empty like the region.
    if (preview.region.m_GetCount() != 0)
        preview.band = PolygonOf({cut.I1, cut.I2, cut.B, cut.A});
    return preview;
}

CornerPreview MakeCurvePreview(const CNormalWall& wall, int32_t nInternal, int32_t nExternal)
{
    CornerCut cut;
    CornerPreview preview = StartPreview(wall, nInternal, nExternal, cut);
    if (preview.region.m_GetCount() == 0)
        return preview;
    const CLine chord(cut.A, cut.B);
    // The handles are offsets from A and B, worked out from the chord and the two wall lines, so
    // they are added to those points for the Bezier.
    const auto [h1, h2] = CalcCurveHandles(chord, cut.prev, cut.next);
    CCurves curves;
    curves.m_SampleBezier(CQuad(cut.A, cut.A + h1, cut.B + h2, cut.B), CCurves::kCurvePoints);
    constexpr int n = CCurves::kCurvePoints;
    // The outer curve's ends are pinned to the outer faces, as in the straight cut. The loop
    // leaves them out, and its inner points can then use a neighbour on each side.
    curves.m_SetCurve2Point(0, cut.I1);
    curves.m_SetCurve2Point(n - 1, cut.I2);
    for (int i = 1; i < n - 1; ++i) {
        const CMPoint pt = curves.m_GetCurve1Point(i);
        // Both neighbouring directions get length T, so uneven spacing does not favour one. Their
        // average is shorter on a bend and is stretched again: (200,0) and (0,200) give (100,100),
        // about 141 long, set back to 200. Turned by 270 degrees, it leads to the outer point.
        const CMVector vIn(CMVector(pt, curves.m_GetCurve1Point(i - 1)), cut.T);
        const CMVector vOut(CMVector(curves.m_GetCurve1Point(i + 1), pt), cut.T);
        CMVector v((vIn.x + vOut.x) / 2, (vIn.y + vOut.y) / 2);
        v.m_SetLength(cut.T);
        v.m_Rotate270();
        curves.m_SetCurve2Point(i, pt + v);
    }
    // The outline has to be rebuilt after the last outer point is set and before it is read.
    curves.m_UpdatePolygon();
    preview.band = curves.m_GetPolygon();
    return preview;
}

CMPolygon MakeSplitterPreview(const CRoomItem& item, int32_t nWidth, int32_t nInternal, int32_t nExternal)
{
    const CWall* pWall = item.m_GetWall();
    if (!item.m_IsWallItem() || pWall == nullptr)
        return CMPolygon();
    const int32_t nPos = item.m_GetWallPos();
    // The second half takes the odd unit, so the full width is kept: width 5 at offset 1000 runs
    // from 998 to 1003.
    const CMPoint a = pWall->m_GetPointAt(nPos - nWidth / 2);
    const CMPoint b = pWall->m_GetPointAt(nPos + (nWidth - nWidth / 2));
    CMVector vAlong(b, a);
    // A width of 0 puts a and b on the same point, leaving no direction to build on, so the wall's
    // own is used. The mark is then a line across the wall, but still has four points and is drawn
    // by its outline.
    if (vAlong.m_IsZero())
        vAlong = pWall->m_GetLine().m_vDir;
    CMVector vOut;
    vOut.m_MakePerpendicular(vAlong, pWall->m_GetThicknessAt(nPos, nInternal, nExternal));
    return PolygonOf({a, b, b + vOut, a + vOut});
}

// ---- the editors' drawing ----

void WallActionItemEditor::m_UpdateDrawing(CRoomItem& item, CZORData* /*pData*/, CZORInterface* /*pInterface*/,
                                           CZORMapping* pMapping, bool /*bDragging*/, bool /*bFlag*/)
{
    // Without a mapping the item keeps the position it had.
    if (pMapping != nullptr)
        EditorOperations::UpdateActionItemLabel(item, *pMapping, false);
}

bool RoomItemAddDiagEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                       bool /*bExtensionView*/, bool /*bHighlight*/, int /*nFillMode*/)
{
    // True is returned whether or not a corner was there to draw.
    DrawCornerPreview(item, drawing, pInterface, &MakeDiagonalPreview);
    return true;
}

bool RoomItemAddCurveEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                        bool /*bExtensionView*/, bool /*bHighlight*/, int /*nFillMode*/)
{
    DrawCornerPreview(item, drawing, pInterface, &MakeCurvePreview);
    return true;
}

bool RoomItemSplitterEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                        bool /*bExtensionView*/, bool /*bHighlight*/, int /*nFillMode*/)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr || !IsShown(item, drawing, pInterface))
        return true;
    const auto [nInternal, nExternal] = ThicknessesOf(item);
    // The width is converted at each drawing, so the mark stays 3 pixels wide at every zoom. At
    // 0.1 pixel per unit that is 30 units.
    const CMPolygon mark =
        MakeSplitterPreview(item, pMapping->m_ScreenToWorldLength(kSplitMarkPixels), nInternal, nExternal);
    if (mark.m_GetCount() == 0)
        return true;
    drawing.m_SetPen(kWhite, 1, 0);
    drawing.m_SetBrush(kWhite, 0, 255);
    drawing.m_PolygonWorld(pMapping, mark, true);
    return true;
}

} // namespace Quorin
