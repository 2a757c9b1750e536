/*
 * Stores a box's stroke and fill settings and paints them, the fill first so that the outline lies
 * over it. Each colour has its own flag, because a colour value of 0 cannot tell "not given" from
 * a colour that was set.
 */
#include "ui/UIEltRectangle.h"

#include "drawing/Drawing.h"
#include "foundation/Text.h"

bool CUIEltRectangle::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName == L"Stroke") {
        m_nHasStroke = 1;
        m_nStrokeColour = Text::m_String2Colour(strValue);
    } else if (strName == L"Fill") {
        m_nHasFill = 1;
        m_nFillColour = Text::m_String2Colour(strValue);
    } else if (strName == L"StrokeThickness") {
        m_nStrokeThickness = m_ReadPixels(strValue);
    } else {
        return CUIEltObject::m_SetAttribute(strName, strValue);
    }
    return true;
}

void CUIEltRectangle::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain*, UIEltContainer*, CZORInterface*)
{
    if (m_nHasFill)
        drawing.m_FillRectColour(m_rc, UIColourToDrawing(m_nFillColour), UIColourAlpha(m_nFillColour));
    if (m_nHasStroke) {
        drawing.m_SetPenColourWidth(UIColourToDrawing(m_nStrokeColour), m_nStrokeThickness);
        // The hollow brush keeps m_Rectangle from painting over the fill just drawn.
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
        drawing.m_Rectangle(m_rc);
    }
}
