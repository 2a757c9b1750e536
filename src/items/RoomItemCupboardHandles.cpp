#include "items/RoomItemCupboard.h"

#include "geometry/DrawTransform.h"

void CRoomItemCupboard::m_UpdateHandles(const CDrawTransform& transform, int32_t nWallThickness)
{
    // The stored width, not the width the box is drawn at: a small cupboard
    // is drawn wider but its handles stay at its own ends.
    const int32_t nHalf = m_nWidth / 2;
    const int32_t d = m_nDepth;
    m_nHandles = 0;
    m_AddHandle(transform.m_TransformPoint(CMPoint(-nHalf - nWallThickness, d / 2)), 0);
    m_AddHandle(transform.m_TransformPoint(CMPoint(nHalf + nWallThickness, d / 2)), 1);
    m_AddHandle(transform.m_TransformPoint(CMPoint(0, nWallThickness / 2 + d)), 2);
}
