#include "editing/HyperClickItems.h"

#include "drawing/Drawing.h"
#include "drawing/HyperList.h"

#include <memory>

HyperListClickItem::HyperListClickItem(CHyperList* pList, const CRect& rcFrame)
    : ClickItemPixels(pList, -1, rcFrame)
{
}

bool HyperListClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}

HyperItemClickItem::HyperItemClickItem(CHyperItem* pItem, const CRect& rcEntry)
    : ClickItemPixels(pItem, -1, rcEntry)
    , m_pItem(pItem)
{
}

bool HyperItemClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}

void HyperItemClickItem::m_OnClick(Quorin::IPlanInterface* /*pInterface*/, const CZORMapping& /*mapping*/,
                                   const CPoint& /*ptView*/)
{
    m_pItem->m_RunAction();
}

void AddHyperListClickItems(CHyperList& list, CClickList& clickList, CZORMapping* pMapping)
{
    if (list.m_GetCount() == 0)
        return;
    if (list.m_GetFrameMode() == 1)
        clickList.m_Add(std::make_unique<HyperListClickItem>(&list, list.m_GetFrameRect()));
    if (list.m_GetListRect().IsRectNull() || !IntersectsScreenRect(list.m_GetListRect()))
        return;
    for (int i = 0; i < list.m_GetCount(); ++i) {
        CHyperItem* pItem = list.m_GetItem(i);
        clickList.m_Add(std::make_unique<HyperItemClickItem>(pItem, pItem->m_GetScreenRect(pMapping, -1)));
    }
}
