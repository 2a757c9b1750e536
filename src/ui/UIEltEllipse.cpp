/*
 * Draws an ellipse in the arranged rectangle, the fill first so that the outline lies on top.
 */
#include "ui/UIEltEllipse.h"

#include "drawing/Drawing.h"

void CUIEltEllipse::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain*, UIEltContainer*, CZORInterface*)
{
    if (m_nHasFill) {
        drawing.m_SetBrushColourStyle(UIColourToDrawing(m_nFillColour), kBrushSolid);
        drawing.m_Ellipse(m_rc, true);
    }
    if (m_nHasStroke) {
        // The hollow brush keeps the outline pass from painting over the fill.
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
        drawing.m_SetPenColourWidth(UIColourToDrawing(m_nStrokeColour), m_nStrokeThickness);
        drawing.m_Ellipse(m_rc, false);
    }
}
