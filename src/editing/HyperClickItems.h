#pragma once

// The click items of a hyper list: one over its frame, which takes presses
// beside the entries, and one per entry, whose click runs the entry's
// action. (They are added here while the click list lives above the
// drawing folder.)

#include "drawing/ClickList.h"

class CHyperItem;
class CHyperList;

class HyperListClickItem : public ClickItemPixels {
public:
    HyperListClickItem(CHyperList* pList, const CRect& rcFrame);
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
};

class HyperItemClickItem : public ClickItemPixels {
public:
    HyperItemClickItem(CHyperItem* pItem, const CRect& rcEntry);
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;

private:
    CHyperItem* m_pItem;
};

// Nothing for an empty list; with a frame, the frame's item first; then,
// while the list is laid out and on the screen, one item per entry.
void AddHyperListClickItems(CHyperList& list, CClickList& clickList, CZORMapping* pMapping);
