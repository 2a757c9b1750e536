// The toilet's picture in its display list: the cistern and the bowl, the
// bowl's back masked where the cistern covers it.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemBathroom.h"

#include <cmath>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

} // namespace

void CRoomItemToilet::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);

    const int w = m_GetDrawWidth();
    const int d = m_GetDrawDepth();
    const CMRect outline(-w / 2, 0, w / 2, d);
    const CMRect cistern(outline.left, outline.top, outline.right, outline.top + 186);
    const CMRect bowl(outline.left + 62, outline.top + 62, outline.right - 62, outline.bottom);

    // The half-width of the bowl's ellipse where it meets the cistern's
    // front edge: the white mask between those points hides the back of the
    // bowl and the stretch of the cistern's edge over it.
    const CMPoint centre = bowl.m_CenterPoint();
    const int h = bowl.m_Height() / 2;
    const int o = centre.y - cistern.bottom;
    const int u0 = static_cast<int>(std::sqrt(static_cast<double>(h * h - o * o)));
    const int u = bowl.m_Width() * u0 / bowl.m_Height();
    const CMRect mask(centre.x - u, bowl.top, centre.x + u, cistern.bottom);

    pList->m_SetPen(0, kBlack, 0);
    pList->m_SetFill(1, kWhite, 1);
    pList->m_AddRect(transform, cistern);
    pList->m_AddEllipse(transform, bowl);
    pList->m_SetPen(0, kWhite, 0);
    pList->m_SetFill(1, kWhite, 1);
    pList->m_AddRect(transform, mask);
    pList->m_AddHandle(transform, CMPoint(0, -400), 6);
}
