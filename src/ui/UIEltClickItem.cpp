#include "ui/UIEltClickItem.h"

#include "app/ZORInterface.h"
#include "ui/UIEltObject.h"

UIEltClickItem::UIEltClickItem(CUIMain* pPage, CUIEltObject* pElement)
    : ClickItemPixels(pElement, -1, pElement->m_GetRect())
    , m_pPage(pPage)
    , m_pElement(pElement)
{
}

bool UIEltClickItem::m_IsHit(const CZORMapping&, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView) && m_pElement->m_GetRect().PtInRect(ptView);
}

void UIEltClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping&, const CPoint& ptView)
{
    m_pElement->m_OnMouseUp(dynamic_cast<CZORInterface*>(pInterface), m_pPage, ptView);
}
