/*
 * Draws one text at the centre of its rectangle, moved by the origin the dialog passes in.
 */
#include "ui/DialogText.h"

#include "drawing/Drawing.h"

namespace Quorin {

void DialogText::m_DrawElement(IDrawing& drawing, CZORObject*, CZORInterface*, UICppDialog*, const CPoint& ptOrigin)
{
    const CRect rc = m_rc + ptOrigin;
    drawing.m_SetFontEx(m_nFontSize, m_nStyle, 1, 2700, 0);
    drawing.m_SetTextAlign(m_nColour, 6);
    drawing.m_SetTextBkMode(1);
    // Only the rectangle's centre reaches the drawing, so its size sets no limit on the text.
    drawing.m_TextOut(rc.CenterPoint(), m_strText);
}

} // namespace Quorin
