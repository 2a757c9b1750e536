/*
 * Finds room for an item's label and draws it there. The layout trims and wraps the text, picks
 * the side of the item, fits the box into the view and then shifts it off an open menu. It paints
 * nothing, but it does change the drawing's font size. A null box tells the drawing step to stop,
 * so both parts share one decision on whether a label fits.
 */
#include "editing/ItemLabel.h"

#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "survey/ItemDescription.h"
#include "survey/PhraseMarkup.h"

#include <algorithm>

namespace Quorin {

namespace {

// An index for GetUIMetric, not a size. Measuring and drawing must use the same one, or the text
// would not fit its box.
constexpr int kFontMetric = 1;
constexpr int kGapMetric = 9;
// An item whose top lies this near the view's top gets its label below.
constexpr int kNearTop = 30;
constexpr int kMargin = 10;
constexpr int kMaxLines = 4;

} // namespace

ItemLabelLayout LayoutItemLabel(CZORDrawing& drawing, const CString& strText, const CRect& rcView,
                                const CRect& rcItem, const CRect& rcMenu)
{
    ItemLabelLayout layout;
    CString strShown = strText;
    strShown.TrimLeftSpaces();
    strShown.TrimRight();
    if (strShown.IsEmpty())
        return layout;
    strShown = StripDescriptionMarkup(strShown) + CString(L" ");

    drawing.m_SetFontSize(GetUIMetric(kFontMetric), 0);
    const CSize unit = drawing.m_MeasureText(CString(L"A"));
    const int W = unit.cx;
    const int H = unit.cy;
    // With the view's top at 0, an item top of 29 puts the label below and 30 puts it above.
    const bool bBelow = rcItem.top < rcView.top + kNearTop;
    const int G = GetUIMetric(kGapMetric) + 6;

    // The text wrapped into the view's width, half a letter spare each side.
    const CRect rcText = drawing.m_CalcTextRect(strShown, CRect(0, 0, rcView.Width() - kMargin, 0));
    // The integer division drops an odd pixel so that both sides get the same spare: a letter 9
    // wide adds 8, which is 4 a side.
    const int nWidth = rcText.Width() + W / 2 * 2;
    int nHeight = std::max(rcText.Height(), H);
    const int nFree = bBelow ? rcView.bottom - G - rcItem.bottom : rcItem.top - G - rcView.top;
    nHeight = std::min({nHeight, kMaxLines * H, nFree - kMargin});

    const int nCentre = (rcItem.left + rcItem.right) / 2;
    CRect rcBox(nCentre - nWidth / 2, 0, nCentre - nWidth / 2 + nWidth, 0);
    if (bBelow) {
        rcBox.top = rcItem.bottom + G + 5;
        rcBox.bottom = rcBox.top + nHeight;
    } else {
        rcBox.bottom = rcItem.top - G - 5;
        rcBox.top = rcBox.bottom - nHeight;
    }
    rcBox = MoveRectInside(rcBox, rcView);
    // Off the open menu: above it.
    if (rcMenu.Width() > 0 && rcMenu.Height() > 0 && rcBox.left < rcMenu.right && rcMenu.left < rcBox.right &&
        rcBox.top < rcMenu.bottom && rcMenu.top < rcBox.bottom) {
        // Brings the bottom edge to G above the menu: bottom 300, menu top 280 and G 20 give a
        // shift of 40 and a new bottom of 260.
        const int nShift = rcBox.bottom - (rcMenu.top - G);
        rcBox.top -= nShift;
        rcBox.bottom -= nShift;
        rcBox = MoveRectInside(rcBox, rcView);
    }
    if (rcBox.Height() < H)
        return layout;
    layout.m_rcBox = rcBox;
    layout.m_strText = strShown;
    return layout;
}

void DrawItemLabel(CZORDrawing& drawing, CRoomItem& item, const CRect& rcView, const CRect& rcMenu)
{
    const IItemDescription* pDescription = item.m_GetDescription();
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pDescription == nullptr || pMapping == nullptr)
        return;
    CRect rcItem = pMapping->m_WorldToScreenRect(item.m_GetPartRect(-1));
    // The layout takes top as the upper edge and bottom as the lower one, so the edges must be in
    // order first.
    rcItem.NormalizeRect();
    const ItemLabelLayout layout =
        LayoutItemLabel(drawing, pDescription->m_GetTitleText(item), rcView, rcItem, rcMenu);
    if (layout.m_rcBox.IsRectNull())
        return;
    CRect rcFrame = layout.m_rcBox;
    // Only the frame grows by 2 pixels a side; the text keeps the box it was measured for.
    rcFrame.InflateRect(2, 2);
    drawing.m_SetPenColour(0x000000);
    drawing.m_SetBrushColour(0xFFFFFF);
    drawing.m_Rectangle(rcFrame);
    drawing.m_SetFontSize(GetUIMetric(kFontMetric), 0);
    drawing.m_SetTextAlign(0x000000, 0);
    drawing.m_SetTextBackground(0, 0xFFFFFF);
    drawing.m_DrawTextInRect(layout.m_rcBox, layout.m_strText);
}

} // namespace Quorin
