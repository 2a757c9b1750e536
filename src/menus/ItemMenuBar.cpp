/*
 * Measures, paints and runs the rows of a pop-up menu. A row stores its place as offsets, so its
 * screen rectangle is worked out on demand from the menu's current rectangle, and drawing, hit
 * testing and click items all start from that one calculation. Text rows share a drawing helper
 * whose result tells check boxes and radio buttons where to put the tick image. Running a command
 * posts a copy of its action, so the row keeps its own and can be run again.
 */
#include "menus/ItemMenuBar.h"

#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "drawing/Picture.h"
#include "foundation/ActionQueueHost.h"
#include "menus/ItemMenu.h"
#include "menus/MenuClickItems.h"
#include "model/PlanInterface.h"

#include <cmath>

namespace {

const CString kMeasuringFace(L"Arial");
constexpr int kDisabledColour = 0x808080;
constexpr int kSeparatorColour = 0xC0C0C0;
// A leading blank moves a row's text this much further right.
constexpr int kBlankIndent = 8;

bool StartsWithBlank(const CString& str)
{
    return !str.IsEmpty() && str[0] == L' ';
}

// Removes all leading blanks, not just the first, and gives an empty string for a text made only
// of blanks. One blank and three blanks therefore look the same when drawn: the bare text, moved
// right once by kBlankIndent.
CString WithoutLeadingBlanks(const CString& str)
{
    const size_t nFirst = str.imp.find_first_not_of(L' ');
    return nFirst == std::wstring::npos ? CString() : CString(str.imp.substr(nFirst));
}

} // namespace

// ---- the row ----

CRect CItemMenuBar::m_GetScreenRect() const
{
    const CRect rcMenu = m_pMenu ? m_pMenu->m_GetMenuRect() : CRect();
    const int nLeft = rcMenu.left + m_nLeft;
    const int nTop = rcMenu.top + m_nTop;
    // With a menu rectangle starting at (200, 100), a row at left 3, top 24, 90 wide and 20 high
    // lies at (203, 124) to (293, 144).
    return CRect(nLeft, nTop, nLeft + m_nWidth, nTop + m_nHeight);
}

// ---- text rows ----

int CItemMenuText::m_GetIndent() const
{
    return Quorin::IPlanInterface::m_ScaleUI(3) + (StartsWithBlank(m_strText) ? kBlankIndent : 0);
}

int CItemMenuText::m_GetTextWidth(CZORDrawTextMeasurer* pMeasurer, int nFontSize) const
{
    if (pMeasurer == nullptr)
        return 0;
    return pMeasurer->m_MeasureText(m_strText, kMeasuringFace, false, false, 1, static_cast<float>(nFontSize)).cx;
}

std::pair<int, int> CItemMenuText::m_GetHorizontalExtent(const CRect& rcMenu, bool bHasTickRows) const
{
    // In a menu with tick rows the row starts at the menu's left edge and the text offset passed
    // to drawing makes the room. If the scaled 3 is 4, a plain text in a menu 200 wide gets {4,
    // 192} without tick rows and {0, 196} with them.
    const int nLeft = bHasTickRows ? 0 : m_GetIndent();
    return {nLeft, rcMenu.Width() - nLeft - Quorin::IPlanInterface::m_ScaleUI(3)};
}

void CItemMenuText::m_SelectFont(CZORDrawing& drawing, int nFontSize, bool /*bHot*/) const
{
    drawing.m_SetFontSize(nFontSize, m_IsBold() ? kFontBold : 0);
}

int CItemMenuText::m_DrawText(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                              int nFontSize)
{
    const CRect rc = m_GetScreenRect();
    if (!drawing.m_IsVisible(rc))
        return -1;
    // Disabled wins over hot, so a disabled row looks the same whether pressed or not.
    const int nColour = m_bDisabled ? kDisabledColour : (bHot ? m_GetHotTextColour() : m_GetTextColour());
    drawing.m_SetTextAlign(nColour, 0);
    m_SelectFont(drawing, nFontSize, bHot);
    drawing.m_SetTextBkMode(1);
    const int nExtra = StartsWithBlank(m_strText) ? kBlankIndent : 0;
    const int nX = rc.left + nTextOffset + nExtra;
    // Halving in floating point and rounding up puts an odd pixel above the text: heights 20 and
    // 15 give 2.5, so the text starts 3 below the row's top.
    const int nY = rc.top + static_cast<int>(std::ceil((nCentreHeight - nTextHeight) * 0.5));
    drawing.m_TextOut(CPoint(nX, nY), WithoutLeadingBlanks(m_strText));
    return nY;
}

bool CItemMenuText::m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                           const CRect& /*rcMenu*/, int nFontSize)
{
    return m_DrawText(drawing, bHot, nCentreHeight, nTextHeight, nTextOffset, nFontSize) >= 0;
}

void CItemMenuText::m_AddClickItems(CClickList& clickList, const CRect& /*rcMenu*/)
{
    // Titles and plain texts add a click item too, but running them does nothing because the base
    // m_Run answers false. The rectangle is fixed here, so the menu must be placed first.
    if (!m_bDisabled)
        clickList.m_Add(std::make_unique<MenuTextClickItem>(this, m_GetScreenRect()));
}

bool CItemMenuText::m_HitTest(const CPoint& pt) const
{
    return m_GetScreenRect().PtInRect(pt);
}

// ---- commands ----

bool CItemMenuCommand::m_Run(IActionQueueHost* pApp)
{
    if (pApp == nullptr || !m_pAction)
        return false;
    m_pAction->m_PostCopy(*pApp);
    return true;
}

void CItemMenuCommand::m_SelectFont(CZORDrawing& drawing, int nFontSize, bool bHot) const
{
    if (!bHot) {
        CItemMenuText::m_SelectFont(drawing, nFontSize, bHot);
        return;
    }
    // The flags are combined so that a derived command that is bold stays bold while it is
    // underlined.
    drawing.m_SetFontSize(nFontSize, kFontUnderline | (m_IsBold() ? kFontBold : 0));
}

// ---- check boxes and radio buttons ----

std::pair<int, int> CItemMenuCheckbox::m_GetHorizontalExtent(const CRect& rcMenu, bool bHasTickRows) const
{
    // The left offset stays 0 because the tick image is drawn in the menu's left column; only the
    // width follows the text row's rule.
    return {0, CItemMenuText::m_GetHorizontalExtent(rcMenu, bHasTickRows).second};
}

bool CItemMenuCheckbox::m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight,
                               int nTextOffset, const CRect& rcMenu, int nFontSize)
{
    // The text goes first because its top edge decides the height of the tick image.
    const int nTextY = m_DrawText(drawing, bHot, nCentreHeight, nTextHeight, nTextOffset, nFontSize);
    if (nTextY < 0)
        return false;
    const CString strName = m_GetTickImageName(m_IsChecked());
    const CSize size = drawing.m_GetPNGStore() ? drawing.m_GetPNGStore()->m_GetImageSize(strName) : CSize();
    // Centred in the left column of the text offset's width.
    const int nX = nTextOffset / 2 - size.cx / 2 + rcMenu.left;
    // Centres the image on the text line. With the text at 30, font size 12 and an image 13 high
    // this is 30 + 6 + 2 - 6 - 1 = 31.
    const int nY = nTextY + nFontSize / 2 + 2 - size.cy / 2 - (nFontSize == 12 ? 1 : 0);
    drawing.m_DrawPNGAt(strName, CPoint(nX, nY));
    return true;
}

CString CItemMenuCheckbox::m_GetTickImageName(bool bChecked) const
{
    return CString(bChecked ? L"TickboxTicked.png" : L"TickboxUnticked.png");
}

// Only the images differ from a check box. Selecting one radio button does not clear the others,
// since m_SetChecked changes just the row's own flag.
CString CItemMenuRadioButton::m_GetTickImageName(bool bChecked) const
{
    return CString(bChecked ? L"RadioSelected.png" : L"RadioUnselected.png");
}

// ---- separators ----

bool CItemMenuSeparator::m_Draw(CZORDrawing& drawing, bool /*bHot*/, int /*nCentreHeight*/, int /*nTextHeight*/,
                                int /*nTextOffset*/, const CRect& /*rcMenu*/, int /*nFontSize*/)
{
    const CRect rc = m_GetScreenRect();
    if (!drawing.m_IsVisible(rc))
        return false;
    drawing.m_SetPenColour(kSeparatorColour);
    const int nY = rc.top + rc.Height() / 2;
    drawing.m_Line(CPoint(rc.left + 1, nY), CPoint(rc.right - 1, nY));
    return true;
}
