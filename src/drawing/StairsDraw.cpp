// Stairs as the floor they lead to shows them: their other-floor display
// list, and the dashed outline of the stairwell when they are selected.

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Mapping.h"
#include "items/RoomItemStairs.h"
#include "model/PlanInterface.h"

#include <memory>
#include <vector>

namespace {

// The stairwell outline's colour.
constexpr int kStairwellColour = 0xC00000;

// The rectangle on the screen, normalised; empty for a null plan rectangle.
CRect ScreenRectOf(const CZORMapping& mapping, const CMRect& rcPlan)
{
    // A null result lets the callers tell stairs without a rectangle from stairs that are off the
    // screen.
    if (rcPlan.m_IsRectNull())
        return CRect();
    CRect rc = mapping.m_WorldToScreenRect(rcPlan);
    // A mapping that flips an axis would give a rectangle with swapped sides, which the
    // intersection tests cannot use.
    rc.NormalizeRect();
    return rc;
}

} // namespace

// Brings the list up to date, skips stairs that are out of sight, then lays the list out and draws
// it.
void CRoomItemStairs::m_DrawOnFloor(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bFlag)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // Must come before the list is fetched, as this call may build it.
    m_UpdateOnFloor(pMapping);
    CMetaDraw* pList = m_GetOtherFloorDrawing();
    if (pList == nullptr || pList->m_GetCount() == 0)
        return;
    const CRect rc = ScreenRectOf(*pMapping, m_GetPartRect(-1));
    // Only a known rectangle can rule the stairs out; without one they are drawn anyway.
    if (!rc.IsRectNull() && (!IntersectsScreenRect(rc) || !drawing.m_IsVisible(rc)))
        return;
    const bool bSelected = pInterface != nullptr && pInterface->m_GetSelectedRoomItem() == this;
    const bool bExtensionView = pInterface != nullptr && pInterface->m_IsExtensionView();
    // Without an interface the stairs use their own data and count as not selected.
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : m_GetData();
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    pList->m_Layout(pMapping, pMeasurer.get(), false, bSelected, false);
    pList->m_Draw(drawing, 0, bFlag, 0, bExtensionView, ShownBuildingPart(pData));
}

void CRoomItemStairs::m_DrawSelectionOnFloor(CZORDrawing& drawing)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    std::vector<CPoint> points;
    const CStairwell stairwell = m_GetStairwell();
    // A valid stairwell gives its true corners, which may be turned; otherwise the part's upright
    // rectangle stands in. This method builds no list, so without a rectangle it draws nothing.
    if (stairwell.m_IsValid()) {
        for (const CMPoint& pt : stairwell.m_GetCorners(m_GetPlacedLine()))
            points.push_back(pMapping->m_WorldToScreen(pt));
    } else {
        const CRect rc = ScreenRectOf(*pMapping, m_GetPartRect(-1));
        if (rc.IsRectNull())
            return;
        // The corners go round the rectangle in order, or the outline would cross itself.
        points = {rc.TopLeft(), CPoint(rc.right, rc.top), rc.BottomRight(), CPoint(rc.left, rc.bottom)};
    }
    drawing.m_SetPen(kStairwellColour, 1, kPenDashed);
    // A hollow brush leaves the stairs visible inside the outline.
    drawing.m_SetBrushColourStyle(0, kBrushHollow);
    drawing.m_PolygonPoints(points.data(), static_cast<int>(points.size()), false);
}

void CRoomItemStairs::m_UpdateOnFloor(CZORMapping* pMapping)
{
    // A list that exists and has a rectangle is kept as it is.
    if (pMapping != nullptr && (!m_HasOtherFloorDrawing() || m_GetPartRect(-1).m_IsRectNull()))
        m_BuildOtherFloorDrawing(pMapping);
}
