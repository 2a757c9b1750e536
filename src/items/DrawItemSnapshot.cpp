// The constructor of CDrawItemSnapshot: the snapshot of a placed room item
// reads the item and its plan, so it lives with the items, apart from the
// transform, which plan geometry needs without items.

#include "geometry/DrawTransform.h"

#include "items/RoomItem.h"

CDrawItemSnapshot::CDrawItemSnapshot(const CRoomItem& item)
    : m_pItem(&item)
    , m_bActive(1)
    , m_bInWall(item.m_IsWallItem() ? 1 : 0)
    , m_nSwingSide(item.m_GetSwingSide())
    , m_nHinge(item.m_GetHinge())
    , m_dWallAngle(item.m_GetWallAngle())
    , m_ptAnchor(item.m_GetAnchor())
{
    if (m_bInWall)
        m_nWallThickness = item.m_GetWallThicknessInPlan();
}

CDrawTransform::CDrawTransform(const CRoomItem& item)
    : m_snapshot(item)
{
}
