/*
 * Measures and draws a text element with a tick picture in front; measuring and drawing use the
 * same tick width, so the label starts where the reserved space ends.
 */
#include "ui/UIEltCheckBox.h"

#include "drawing/Drawing.h"

CSize CUIEltCheckBox::m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore* pPNGStore)
{
    CSize sz = CUIEltText::m_GetDesiredSize(pMeasurer, pPNGStore);
    // A label 60 wide asks for 77; the height stays the label's.
    sz.cx += kTickWidth;
    return sz;
}

CRect CUIEltCheckBox::m_GetRect() const
{
    return CRect(m_rc.left - 8, m_rc.top - 16, m_rc.right + 8, m_rc.bottom + 16);
}

void CUIEltCheckBox::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer*,
                                CZORInterface* pInterface)
{
    const CRect rc = m_NarrowedRect();
    drawing.m_DrawPNGAt(CString(m_bTicked ? L"TickboxTicked.png" : L"TickboxUnticked.png"), rc.TopLeft());
    // The label takes no colour from a parent link.
    m_DrawTextAt(drawing, pInterface, pPage, nullptr, CPoint(rc.left + kTickWidth, rc.top));
}
