// The drawing members of perimeters: the length of each followed wall
// section beside the floor's outline in the energy view. They live with the
// drawing so that the plan model keeps to its data.

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"

void CPerimeterSection::m_DrawLength(CZORDrawing& drawing) const
{
    DrawSectionLength(drawing, m_ptLabel, m_GetLength(), m_GetAngle());
}

void CPerimeterWall_Edit::m_DrawSectionLengths(CZORDrawing& drawing)
{
    for (const auto& pSection : m_Sections)
        pSection->m_DrawLength(drawing);
}

void CPerimeter_Edit::m_DrawSectionLengths(CZORDrawing& drawing)
{
    for (const auto& pWall : m_Walls) {
        if (CPerimeterWall_Edit* pEdit = pWall->m_GetEditWall())
            pEdit->m_DrawSectionLengths(drawing);
    }
}
