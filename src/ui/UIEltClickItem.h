#pragma once

// The least click item of a clickable page element: hit over the element's
// rectangle (where the rectangle it was made with and the element's present
// one overlap), a click hands the release to the element, which asks its
// page.

#include "drawing/ClickList.h"

class CUIEltObject;
class CUIMain;

class UIEltClickItem : public ClickItemPixels {
public:
    UIEltClickItem(CUIMain* pPage, CUIEltObject* pElement);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    CUIMain* m_GetPage() const { return m_pPage; }
    CUIEltObject* m_GetElement() const { return m_pElement; }

private:
    CUIMain* m_pPage;
    CUIEltObject* m_pElement;
};
