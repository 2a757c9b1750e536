#pragma once

// The click item of an item palette's picture: a press records the page and
// the picture in the interface as the palette button being pressed, so that
// a drag from it can add the item; everything else is the element's.

#include "ui/UIEltClickItem.h"

class UIEltDraggableImageClickItem : public UIEltClickItem {
public:
    using UIEltClickItem::UIEltClickItem;

    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
};
