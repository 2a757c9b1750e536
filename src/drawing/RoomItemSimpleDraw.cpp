// The pictures of the simple items in their display lists: a space and a
// short wall.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemSimple.h"

#include <cstdint>

namespace {

// A wall block is drawn at least this deep.
constexpr int32_t kMinWallItemDepth = 200;

} // namespace

void CRoomItemSpace::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    const int32_t w = m_GetWidth();
    const int32_t d = m_GetDepth();
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    pList->m_SetPen(0, 0x000000, 1);
    pList->m_SetFill(1, 0xFFFFFF, 1);
    // The box is centred on x = 0 and runs from y = 0 to the depth. Halving truncates, so an odd
    // width of 901 spans -450 to 450, one unit short.
    pList->m_AddRect(transform, CMRect(-w / 2, 0, w / 2, d));
    // The diagonals come after the rectangle, whose white fill would otherwise cover them.
    pList->m_AddLine(transform, CMPoint(-w / 2, 0), CMPoint(w / 2, d));
    pList->m_AddLine(transform, CMPoint(w / 2, 0), CMPoint(-w / 2, d));
    pList->m_AddSizeHandles(*this, transform, 1, 6);
}

void CRoomItemWall::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    const int32_t w = m_GetWidth();
    // A depth of 120 is drawn as 200, while 350 stays as it is. Only this local value is raised,
    // and handles 1 and 2 use it too, so they stay on the drawn box.
    const int32_t d = m_GetDepth() >= kMinWallItemDepth ? m_GetDepth() : kMinWallItemDepth;
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    pList->m_SetPen(0, 0x000000, 0);
    pList->m_SetFill(1, 0x010101, 1);
    pList->m_AddRect(transform, CMRect(-w / 2, 0, w / 2, d));
    pList->m_AddHandle(transform, CMPoint(-w / 2, 0), 0);
    pList->m_AddHandle(transform, CMPoint(w / 2, d / 2), 1);
    pList->m_AddHandle(transform, CMPoint(0, d), 2);
    // Sits 400 beyond the y = 0 edge, on the side away from the box, whatever the item's size.
    pList->m_AddHandle(transform, CMPoint(0, -400), 6);
}
