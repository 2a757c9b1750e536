#pragma once

// The click items of an open menu: one over the whole menu, which absorbs
// a press between rows, and one over each row that can be chosen.

#include "drawing/ClickList.h"

class CItemMenu;
class CItemMenuBar;

// A choosable row; a click runs the row (its action is posted).
class MenuTextClickItem : public ClickItemPixels {
public:
    MenuTextClickItem(CItemMenuBar* pRow, const CRect& rcRow);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    // A press on the menu keeps it open.
    bool m_ClosesPopup() const override { return false; }

private:
    CItemMenuBar* m_pRow;
};

// The whole menu rectangle: a press anywhere inside is absorbed.
class ItemMenuClickItem : public ClickItemPixels {
public:
    ItemMenuClickItem(CItemMenu* pMenu, const CRect& rcMenu);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    bool m_ClosesPopup() const override { return false; }
};
