/*
 * Hit-tests a corner in screen pixels, using the rectangle its subclass supplies.
 */
#include "roomcreator/RCCorner.h"

#include "geometry/Mapping.h"

bool CRCCorner::m_IsHitAt(const CZORMapping& mapping, const CMPoint& pt) const
{
    return m_GetScreenRect(mapping, -1).PtInRect(mapping.m_WorldToScreen(pt));
}
