// The constructor of CDrawItemSnapshot: the snapshot of a placed room item
// reads the item and its plan, so it lives with the items, apart from the
// transform, which plan geometry needs without items.

#include "geometry/DrawTransform.h"

#include "items/RoomItem.h"
#include "model/ZORData.h"

CDrawItemSnapshot::CDrawItemSnapshot(const CRoomItem& item)
    : m_pItem(&item)
    , m_bActive(1)
    , m_bInWall(item.m_IsWallItem() ? 1 : 0)
    , m_nSwingSide(item.m_GetSwingSide())
    , m_nHinge(item.m_GetHinge())
    , m_dWallAngle(item.m_GetWallAngle())
    , m_ptAnchor(item.m_GetAnchor())
{
    if (m_bInWall) {
        const CZORData* pData = item.m_GetData();
        // An item not yet in a plan has no default thicknesses to fall back on.
        const int nInternal = pData ? pData->m_GetInternalWallThickness() : 0;
        const int nExternal = pData ? pData->m_GetExternalWallThickness() : 0;
        m_nWallThickness = item.m_GetWallThickness(nInternal, nExternal);
    }
}

CDrawTransform::CDrawTransform(const CRoomItem& item)
    : m_snapshot(item)
{
}
