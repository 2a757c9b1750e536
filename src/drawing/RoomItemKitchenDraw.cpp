// The pictures of the kitchen items in their display lists: the hob and the
// worktops.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/RoomItemKitchen.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A run up to this deep lies along the wall only; a deeper one turns.
constexpr int32_t kStraightRunDepth = 400;

// The depth of the counter of an L or U.
constexpr int32_t kCounterDepth = 500;

void BeginWhiteOutline(CMetaDraw& list)
{
    list.m_SetPen(0, kBlack, 0);
    list.m_SetFill(1, kWhite, 1);
}

// The square about the centre with the half-side, as a circle takes it.
CMRect SquareAbout(const CMPoint& centre, int r)
{
    return CMRect(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

} // namespace

void CRoomItemHob::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    const int w = m_GetDrawWidth();
    const int d = m_GetDrawDepth();
    const CMRect top(-w / 2, 0, w / 2, d);
    const int e = std::min(w, d);
    // Rings at the quarter points, the diagonal pairs of two sizes.
    const CMPoint p1(top.left + w / 4, top.top + d / 4);
    const CMPoint p2(top.right - w / 4, p1.y);
    const CMPoint p3(p1.x, top.bottom - d / 4);
    const CMPoint p4(p2.x, p3.y);

    BeginWhiteOutline(*pList);
    pList->m_AddRect(transform, top);
    pList->m_AddCircle(transform, SquareAbout(p1, e / 7));
    pList->m_AddCircle(transform, SquareAbout(p2, e / 6));
    pList->m_AddCircle(transform, SquareAbout(p3, e / 6));
    pList->m_AddCircle(transform, SquareAbout(p4, e / 7));
    if (m_GetSubType() == 1)
        pList->m_AddCircle(transform, SquareAbout(top.m_CenterPoint(), e / 9));

    pList->m_AddHandle(transform, CMPoint(top.left, d / 2), 0);
    pList->m_AddHandle(transform, CMPoint(top.right, d / 2), 1);
    pList->m_AddHandle(transform, CMPoint(0, d), 2);
    pList->m_AddHandle(transform, CMPoint(0, -400), 6);
}

void CRoomItemWorktop::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    const int W = m_GetDrawWidth();
    const int D = m_GetDrawDepth();
    const int p = m_nDepth;
    const int t = std::min(p, kCounterDepth);
    const int k = m_nFarRunStart;

    std::vector<CMPoint> points;
    if (p <= kStraightRunDepth) {
        points = {CMPoint(0, 0), CMPoint(W, 0), CMPoint(W, t), CMPoint(0, t)};
    } else if (k > 0 && k < W - t) {
        // A U: the far run comes back parallel to the wall as far as k.
        points = {CMPoint(0, 0),     CMPoint(W, 0),         CMPoint(W, D),     CMPoint(k, D),
                  CMPoint(k, D - t), CMPoint(W - t, D - t), CMPoint(W - t, t), CMPoint(0, t)};
    } else {
        // An L: the return runs out from the wall at the far end.
        points = {CMPoint(0, 0), CMPoint(W, 0), CMPoint(W, D), CMPoint(W - t, D), CMPoint(W - t, t), CMPoint(0, t)};
    }
    BeginWhiteOutline(*pList);
    pList->m_AddPolygonPoints(transform, points);

    const int x = m_pWall != nullptr ? m_pWall->m_GetExternalThickness() / 3 : 0;
    const int y = GeomArith::Clamp(static_cast<int64_t>(D) + x);
    pList->m_AddHandle(transform, CMPoint(-x, y), 0);
    pList->m_AddHandle(transform, CMPoint(GeomArith::Clamp(static_cast<int64_t>(W) + x), y), 1);
}

void CRoomItemWorktop2::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    m_BuildOutline();
    const int W = m_GetDrawWidth();
    const int D = m_GetDrawDepth();
    BeginWhiteOutline(*pList);
    pList->m_AddPolygonPoints(transform, m_Outline.m_points);

    pList->m_AddHandle(transform, CMPoint(0, D / 2), 0);
    pList->m_AddHandle(transform, CMPoint(W, D / 2), 1);
    pList->m_AddHandle(transform, CMPoint(W / 2, D), 2);
}
