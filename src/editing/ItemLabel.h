#pragma once

// The label beside a selected or dragged room item: its description title
// in a white box above the item (below it near the top of the view), kept
// inside the view and off the item's open menu.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

class CRoomItem;
class CZORDrawing;

namespace Quorin {

// The label's box in view pixels and the text shown in it; an empty box
// when nothing is drawn (a blank text, or less than one line of room).
struct ItemLabelLayout {
    CRect m_rcBox;
    CString m_strText;
};

// The label of the text for the item's screen rectangle; the menu's
// rectangle is empty when no menu is open. The drawing measures the text.
ItemLabelLayout LayoutItemLabel(CZORDrawing& drawing, const CString& strText, const CRect& rcView,
                                const CRect& rcItem, const CRect& rcMenu);
// The item's label (its description title) laid out and drawn.
void DrawItemLabel(CZORDrawing& drawing, CRoomItem& item, const CRect& rcView, const CRect& rcMenu);

} // namespace Quorin
