// The fireplace's pictures in its display lists: on the plan and in the
// wall.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/FireplaceLayout.h"
#include "items/RoomItemFireplace.h"

#include <cstdint>

namespace {

constexpr int kBlack = 0x000000;

// The fire opening is drawn in the wall's own fill; the breast around it in
// the foreground colour of the drawing pass.
constexpr int kWallFill = 0x010000;

constexpr int kForeground = 0x010101;
constexpr int kSolid = 0;
constexpr int kBreastPenWidth = 3;

// The handles of a fireplace without a hearth sit this far into the room.
constexpr int32_t kBreastHandleDepth = 250;

// The depth of the hearth and of the breast in the wall view.
constexpr int64_t kInWallDepth = 500;

// The hearth's three sides, open towards the wall.
void DrawHearth(CMetaDraw& list, const CDrawTransform& t, const CMRect& rc)
{
    list.m_SetPen(0, kBlack, kSolid);
    list.m_MoveTo(rc.m_TopLeft());
    list.m_LineTo(t, rc.m_BottomLeft());
    list.m_LineTo(t, rc.m_BottomRight());
    list.m_LineTo(t, rc.m_TopRight());
}

// The fire opening, reaching the given depth into the room, and the breast
// around it as one closed outline.
void DrawBreast(CMetaDraw& list, const CDrawTransform& t, const CMRect& rcBreast, const CMRect& rcOpening,
                int32_t nIntoRoom)
{
    list.m_SetPen(kBreastPenWidth, kWallFill, kSolid);
    list.m_SetFill(1, kWallFill, 1);
    CMRect rcFire = rcOpening;
    rcFire.bottom = nIntoRoom;
    list.m_AddRect(t, rcFire);
    list.m_SetPen(0, kBlack, kSolid);
    list.m_SetFill(1, kForeground, 1);
    list.m_AddPolygonPoints(t, {rcBreast.m_BottomLeft(), rcBreast.m_TopLeft(), rcBreast.m_TopRight(),
                                rcBreast.m_BottomRight(), rcOpening.m_BottomRight(), rcOpening.m_TopRight(),
                                rcOpening.m_TopLeft(), rcOpening.m_BottomLeft()});
}

} // namespace

void CRoomItemFireplace::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    const FireplaceLayout layout = FireplaceGeometry(m_nWidth, m_GetWallThicknessInPlan(), m_bHearthShown != 0,
                                                     m_bChimneyShown != 0, m_nBreastWidth);
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    if (layout.m_bHearthShown) {
        DrawHearth(*pList, t, layout.m_rcHearth);
        // Kept moved back by the item's anchor.
        m_HearthQuad = t.m_TransformRect(layout.m_rcHearth) + CMVector(-m_ptAnchor.x, -m_ptAnchor.y);
    }
    if (layout.m_bBreastShown)
        DrawBreast(*pList, t, layout.m_rcBreast, layout.m_rcOpening, 100);
    if (layout.m_bHearthShown) {
        pList->m_AddHandle(t, CMPoint(-m_nWidth / 2, m_nDepth / 2), 0);
        pList->m_AddHandle(t, CMPoint(m_nWidth / 2, m_nDepth / 2), 1);
    } else {
        pList->m_AddHandle(t, CMPoint(-m_nBreastWidth / 2, kBreastHandleDepth), 0);
        pList->m_AddHandle(t, CMPoint(m_nBreastWidth / 2, kBreastHandleDepth), 1);
    }
}

void CRoomItemFireplace::m_DrawInWall(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    if (m_GetSubType() == kSubTypeInWall) {
        const int64_t a = m_nWidth;
        const int64_t c = m_nBreastWidth;
        const int64_t w = m_GetWallThicknessInPlan();
        const bool bBreast = c >= kOpeningBreastWidth;
        const int64_t h = (a < kWideHearth && !bBreast ? kWideHearth : a) / 2;
        if (!bBreast || a >= kWideHearth)
            DrawHearth(*pList, t, ClampedRect(-h, 0, h, kInWallDepth));
        if (bBreast) {
            DrawBreast(*pList, t, ClampedRect(-c / 2, -kInWallDepth, c / 2, 0),
                       ClampedRect(-c / 2 + w, -kInWallDepth + w, c / 2 - w, 0), GeomArith::Clamp(w));
        }
    }
    pList->m_AddSizeHandles(*this, t, 0, 6);
}
