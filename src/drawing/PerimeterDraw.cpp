// The drawing member of perimeter sections: the length of the followed wall
// section beside the floor's outline in the energy view. It lives with the
// drawing so that the plan model keeps to its data.

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "model/PerimeterWall.h"

void CPerimeterSection::m_DrawLength(CZORDrawing& drawing) const
{
    DrawSectionLength(drawing, m_ptLabel, m_GetLength(), m_GetAngle());
}
