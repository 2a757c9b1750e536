#pragma once

// The click item of a clickable page element: hit over the element's
// rectangle where the rectangle it was made with and the element's present
// one overlap, so an element that moved since the list was built is hit
// only where both lie. Presses, releases, clicks and keys go to the element,
// which asks its page; a key the element leaves that matches its tagged key
// clicks it. A press on it leaves an open item menu and the number pad open.

#include "drawing/ClickList.h"

class CUIEltObject;
class CUIMain;

class UIEltClickItem : public ClickItemPixels {
public:
    UIEltClickItem(CUIMain* pPage, CUIEltObject* pElement, const CRect& rcPixels);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
    void m_OnMouseUp(Quorin::IPlanInterface* pInterface, const CPoint& ptView) override;
    bool m_OnKey(Quorin::IPlanInterface* pInterface, const Quorin::KeyboardState& key) override;
    bool m_ClosesPopup() const override { return false; }
    void m_DismissMenu(Quorin::IPlanInterface*) override {}
    // The element's tool tip ("//" already a line break).
    CString m_GetHintText(int nKind) const override;

    CUIMain* m_GetPage() const { return m_pPage; }
    CUIEltObject* m_GetElement() const { return m_pElement; }

private:
    CUIMain* m_pPage;
    CUIEltObject* m_pElement;
};
