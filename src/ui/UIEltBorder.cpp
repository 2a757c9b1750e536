/*
 * Reads a border's colour and thicknesses from attributes, shifts the rectangle handed to the base
 * class for arranging, and draws the lines. The thicknesses stay in the order left, top, right,
 * bottom throughout. They affect arranging even without a brush, while drawing needs one. Four
 * equal sides are drawn as one rectangle; otherwise each side above 0 gets its own line.
 */
#include "ui/UIEltBorder.h"

#include "drawing/Drawing.h"
#include "foundation/Text.h"

#include <algorithm>

bool CUIEltBorder::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName == L"BorderBrush") {
        // The brush is flagged apart from its colour, so that a colour value of 0 still counts as
        // one.
        m_nHasBrush = 1;
        m_nBrushColour = Text::m_String2Colour(strValue);
        return true;
    }
    if (strName == L"BorderThickness") {
        const std::vector<CString> parts = Text::m_Split(strValue, CString(L","));
        // Missing parts stay 0 and parts after the fourth are ignored, so three parts leave the
        // bottom at 0.
        int values[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < parts.size() && i < 4; ++i)
            values[i] = m_ReadPixels(parts[i]);
        // One part sets every side; two set left and right, then top and
        // bottom.
        if (parts.size() == 1)
            values[1] = values[2] = values[3] = values[0];
        else if (parts.size() == 2) {
            // For "4,2" the loop has set left 4 and top 2; bottom now takes the 2 and right the 4.
            values[3] = values[1];
            values[2] = values[0];
        }
        std::copy(std::begin(values), std::end(values), std::begin(m_nThickness));
        return true;
    }
    return CUIEltObject::m_SetAttribute(strName, strValue);
}

CRect CUIEltBorder::m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                              CPNGStore* pPNGStore, int nDPI)
{
    CRect rc = rcAvailable;
    // A negative thickness counts as 0 and cannot pull an edge back. With 1 on every side, (0, 0,
    // 100, 50) becomes (1, 1, 101, 51): moved, but the same size.
    rc.left += std::max(m_nThickness[0], 0);
    rc.top += std::max(m_nThickness[1], 0);
    rc.right += std::max(m_nThickness[2], 0);
    rc.bottom += std::max(m_nThickness[3], 0);
    return CUIEltObject::m_Arrange(pParent, rc, bPlace, bRecurse, pPNGStore, nDPI);
}

void CUIEltBorder::m_DrawSelf(Quorin::IDrawing& drawing, CUIMain*, UIEltContainer*, CZORInterface*)
{
    if (m_nHasBrush != 1)
        return;
    const int colour = UIColourToDrawing(m_nBrushColour);
    const int left = m_nThickness[0], top = m_nThickness[1], right = m_nThickness[2], bottom = m_nThickness[3];
    // Needs a thickness above 0: four zeros are equal too, but pass on to the tests below and draw
    // nothing.
    if (left > 0 && left == top && left == right && left == bottom) {
        // An outline only: whatever brush is current must not paint over
        // the background.
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
        drawing.m_SetPenColourWidth(colour, left);
        drawing.m_Rectangle(CRect(m_rc.left, m_rc.top, m_rc.right + 1, m_rc.bottom + 1));
        return;
    }
    // Each side sets its own pen, because the widths can differ here.
    if (left > 0) {
        drawing.m_SetPenColourWidth(colour, left);
        drawing.m_Line(CPoint(m_rc.left, m_rc.top), CPoint(m_rc.left, m_rc.bottom));
    }
    if (top > 0) {
        drawing.m_SetPenColourWidth(colour, top);
        drawing.m_Line(CPoint(m_rc.left - 1, m_rc.top), CPoint(m_rc.right, m_rc.top));
    }
    if (right > 0) {
        drawing.m_SetPenColourWidth(colour, right);
        drawing.m_Line(CPoint(m_rc.right, m_rc.top), CPoint(m_rc.right, m_rc.bottom));
    }
    if (bottom > 0) {
        drawing.m_SetPenColourWidth(colour, bottom);
        drawing.m_Line(CPoint(m_rc.left, m_rc.bottom), CPoint(m_rc.right, m_rc.bottom));
    }
}
