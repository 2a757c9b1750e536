// The drawing member of CCurves: the curve outline recorded into a display
// list. It lives with the display lists so that plan geometry does not
// depend on drawing.

#include "drawing/MetaDraw.h"
#include "geometry/Curves.h"
#include "geometry/MPolygon.h"

void CCurves::m_Draw(CMetaDraw& list, const CDrawTransform& transform) const
{
    list.m_AddPolygon(transform, *m_pPolygon);
}
