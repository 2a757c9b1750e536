// The garage door's picture in its display list.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemDoorKinds.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A size or position from a damaged plan can be far out: sums of them are
// taken in 64 bits and brought back into range.
int32_t Clamped(int64_t n)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void CRoomItemGarageDoor::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    m_BeginMetaDraw(pList);
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    const CZORData* pData = m_GetData();
    const int32_t t = m_GetWallThickness(pData != nullptr ? pData->m_GetInternalWallThickness() : 100,
                                         pData != nullptr ? pData->m_GetExternalWallThickness() : 200);
    const int32_t W = m_GetDrawWidth();
    const int32_t D = m_GetDrawDepth();
    // In a thick wall the box is centred on the wall and reaches out of it
    // on both sides.
    CMRect rc(-W / 2, -D, W - W / 2, D);
    if (t > 200) {
        const int32_t o = std::max(D, t / 2 + 100);
        rc.top = Clamped(-int64_t(t / 2) - o);
        rc.bottom = o - t / 2;
    }
    pList->m_SetPen(0, 0, 0);
    pList->m_SetFill(1, 0x80000, 1);
    pList->m_AddRect(transform, rc);
    pList->m_AddSizeHandles(*this, transform, 0, 6);
}
