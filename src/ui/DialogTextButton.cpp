/*
 * Draws a framed button whose colours depend on its enabled state and the pointer, and offers the
 * dialog a click item for it. Drawing works out its rectangle from the origin passed in, while the
 * click item gets the one stored by m_Place, so placing must come before click items are
 * collected. The pointer position is asked of the dialog at each draw; no hover state is kept.
 */
#include "ui/DialogTextButton.h"

#include "drawing/ClickList.h"
#include "ui/DialogTextButtonClickItem.h"

#include "drawing/Drawing.h"
#include "ui/UICppDialog.h"

namespace Quorin {

int DialogTextButton::m_Lighten(int nColour, double dFactor)
{
    int result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int c = (nColour >> shift) & 0xFF;
        // At factor 1.5 a channel of 100 becomes 100 + 155 * 0.5 = 177.5, cut to 177; 255 stays
        // 255.
        result |= (static_cast<int>(c + (255 - c) * (dFactor - 1)) & 0xFF) << shift;
    }
    return result;
}

int DialogTextButton::m_Darken(int nColour, double dFactor)
{
    int result = 0;
    // Factors belong between 0 and 1, as the mask wraps a larger product instead of capping it. At
    // 0.5, 255 gives 127.
    for (int shift = 0; shift < 24; shift += 8)
        result |= (static_cast<int>(((nColour >> shift) & 0xFF) * dFactor) & 0xFF) << shift;
    return result;
}

namespace {

// The hover test takes the rectangle's edges in.
bool IsOver(const CRect& rc, const CPoint& pt)
{
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

} // namespace

void DialogTextButton::m_DrawElement(IDrawing& drawing, CZORObject*, CZORInterface* pInterface,
                                     UICppDialog* pDialog, const CPoint& ptOrigin)
{
    const CRect rc = m_rc + ptOrigin;
    int frame = m_nFrameColour;
    int fill = m_nFillColour;
    int text = m_nTextColour;
    int width = 1;
    // Disabled is tested first, so a disabled button does not light up under the pointer.
    if (!m_IsEnabled()) {
        frame = m_Darken(frame, 0.5);
        text = m_Darken(text, 0.5);
    } else if (pDialog && IsOver(rc, pDialog->m_GetPointerPoint(pInterface))) {
        frame = m_Lighten(frame, 1.5);
        fill = m_Darken(fill, 0.5);
        width = 2;
    }
    drawing.m_SetPenColourWidth(frame, width);
    drawing.m_SetBrushColourStyle(fill, kBrushSolid);
    drawing.m_Rectangle(rc);
    drawing.m_SetFontEx(m_nFontSize, 0, 1, 2700, 0);
    drawing.m_SetTextAlign(text, 6);
    drawing.m_SetTextBkMode(1);
    drawing.m_TextOut(rc.CenterPoint() + CSize(0, 1), m_strCaption);
}

void DialogTextButton::m_AddClickItems(CClickList& clickList)
{
    // The item copies the rectangle, so after a new placement the click items must be collected
    // again.
    clickList.m_Add(std::make_unique<DialogTextButtonClickItem>(this, m_rcScreen, m_GetKey()));
}

} // namespace Quorin
