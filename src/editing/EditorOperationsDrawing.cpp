// The dimension lines drawn while an item is dragged along its wall.

#include "editing/EditorOperations.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "editing/RoomItemEditor.h"
#include "geometry/DPoint.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/PlanInterface.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <cmath>
#include <numbers>

namespace Quorin {

namespace EditorOperations {

namespace {

// Measures an item along its wall with up to three green lines: the run before its opening, the
// opening itself and the run after it. DrawDragSizes finds the points on the wall and hands them
// in pairs to DrawDimension, which moves each pair sideways by the DimensionShift of its kind,
// turns it into pixels and draws line, ticks and label. Points and labelled lengths are in world
// units, while insets, ticks and label boxes are in pixels. The item's editor adds the depth last.
constexpr int kDimensionColour = 0x008000;

CPoint Rounded(double x, double y)
{
    return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// The wall's point at the offset along it, out by the item's distance.
CMPoint WallPoint(const CWall& wall, const CRoomItem& item, int nOffset)
{
    CMPoint pt = wall.m_GetPointAt(nOffset);
    // The normal moves the point square to the wall, so the lines of a detached item stand level
    // with it while the lengths along the wall stay the same.
    if (item.m_GetWallOffset() != 0)
        pt += wall.m_GetNormal(item.m_GetWallOffset());
    return pt;
}

} // namespace

void DrawDimension(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                   const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo, int nKind, int a, int b,
                   bool bMetric, int nInternal, int nExternal)
{
    const CMVector vLine(ptTo, ptFrom);
    const int nShift = DimensionShift(nKind, item, mapping, nInternal, nExternal);
    // The shift is a world length laid a quarter turn from the line's own direction, so its sign
    // picks the side. Swapping ptFrom and ptTo would put the line on the other side.
    const CMVector vShift = nShift != 0 ? CMVector(nShift, vLine.m_GetAngle() + std::numbers::pi / 2) : CMVector(0, 0);
    const CDPoint p = mapping.m_WorldToScreenD(ptFrom + vShift);
    const CDPoint q = mapping.m_WorldToScreenD(ptTo + vShift);
    const double dLength = std::hypot(q.x - p.x, q.y - p.y);
    // Both directions below divide by this length. An item flush with the wall's end has a run of
    // zero, which gets neither line nor label.
    if (dLength <= 0.0)
        return;
    // Along the line and across it, one pixel long.
    const double ux = (q.x - p.x) / dLength, uy = (q.y - p.y) / dLength;
    // For a line running right, (ux, uy) is (1, 0) and (nx, ny) is (0, 1), so a tick reaches dTick
    // pixels above and below the line.
    const double nx = -uy, ny = ux;
    const double dTick = IPlanInterface::m_ScaleUI(4);
    drawing.m_SetPenColour(kDimensionColour);
    const CDPoint s(p.x + a * ux, p.y + a * uy);
    const CDPoint e(q.x - b * ux, q.y - b * uy);
    drawing.m_Line(Rounded(p.x, p.y), Rounded(e.x, e.y));
    drawing.m_Line(Rounded(s.x - dTick * nx, s.y - dTick * ny), Rounded(s.x + dTick * nx, s.y + dTick * ny));
    drawing.m_Line(Rounded(e.x - dTick * nx, e.y - dTick * ny), Rounded(e.x + dTick * nx, e.y + dTick * ny));
    const int nBoxWidth = IPlanInterface::m_ScaleUI(30);
    const int nBoxHeight = IPlanInterface::m_ScaleUI(12);
    CPoint ptMiddle = Rounded((p.x + q.x) / 2, (p.y + q.y) / 2);
    // A short line keeps its label beside it, on the side of the item the
    // line measures from.
    if (dLength < 4.0 / 3.0 * nBoxWidth) {
        const CWall* pWall = item.m_GetWall();
        // With the item at 1500, the run starting at 0 puts its label on the left and the run
        // starting at 1900 on the right. Without a wall the label goes right.
        const bool bRight = pWall == nullptr || pWall->m_GetProjectedOffset(ptFrom) >= item.m_GetWallPos();
        ptMiddle.x += bRight ? nBoxWidth : -nBoxWidth;
    }
    const CRect rcBox(ptMiddle.x - nBoxWidth / 2, ptMiddle.y - nBoxHeight / 2, ptMiddle.x + nBoxWidth / 2,
                      ptMiddle.y + nBoxHeight / 2);
    // The number comes from the unshifted world points, so neither the sideways shift, the insets
    // nor the zoom alters it.
    DrawNumberLabel(drawing, pMeasurer, static_cast<int>(std::lround(ptFrom.m_DistanceTo(ptTo))), rcBox, 4, 0, 0.0f, false,
                    bMetric ? Quorin::Units::Metres : Quorin::Units::Feet);
}

void DrawDepthDimension(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                        const CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo, bool bMetric)
{
    if (const CZORData* pData = item.m_GetData())
        DrawDimension(drawing, pMeasurer, mapping, item, ptFrom, ptTo, 4, 2, 2, bMetric,
                      pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
}

void DrawDragSizes(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                   CRoomItem& item, bool bMetric, int nInternal, int nExternal)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr || !item.m_IsWallItem())
        return;
    const int nStart = item.m_GetOpeningStart();
    const int nEnd = item.m_GetOpeningEnd();
    const CMPoint ptWallStart = WallPoint(*pWall, item, 0);
    const CMPoint ptOpening = WallPoint(*pWall, item, nStart);
    const CMPoint ptOpeningEnd = WallPoint(*pWall, item, nEnd);
    const CMPoint ptWallEnd = WallPoint(*pWall, item, pWall->m_GetLength());
    DrawDimension(drawing, pMeasurer, mapping, item, ptWallStart, ptOpening, 2, 2, 2, bMetric, nInternal, nExternal);
    // On a wall of 4000 with an opening from 1000 to 1900 the three lines read 1000, 900 and 2100.
    // An opening of no width leaves out the middle one.
    if (nEnd - nStart > 0)
        DrawDimension(drawing, pMeasurer, mapping, item, ptOpening, ptOpeningEnd, 3, 0, 0, bMetric, nInternal,
                      nExternal);
    DrawDimension(drawing, pMeasurer, mapping, item, ptOpeningEnd, ptWallEnd, 2, 2, 2, bMetric, nInternal, nExternal);
    // The depth beside the item, when its editor shows one.
    RoomItemEditor* pEditor = EditorOf(&item);
    if (pEditor != nullptr && pEditor->m_GetDisplayDepth(item) >= 0)
        pEditor->m_DrawSizes(item, drawing, mapping, pMeasurer, bMetric);
}

} // namespace EditorOperations

} // namespace Quorin
