#include "ui/UIEltClickItem.h"

#include "app/ZORInterface.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"
#include "ui/UIEltObject.h"

namespace {

// Page elements are clicked only in the plan view, whose interface is the
// central one.
CZORInterface* CentralInterface(Quorin::IPlanInterface* pInterface)
{
    return dynamic_cast<CZORInterface*>(pInterface);
}

} // namespace

UIEltClickItem::UIEltClickItem(CUIMain* pPage, CUIEltObject* pElement, const CRect& rcPixels)
    : ClickItemPixels(pElement, -1, rcPixels)
    , m_pPage(pPage)
    , m_pElement(pElement)
{
}

bool UIEltClickItem::m_IsHit(const CZORMapping&, const CPoint& ptView) const
{
    // Both rectangles take in their right and bottom edges.
    return m_rcPixels.PtInRect(ptView) && m_pElement->m_GetRect().PtInRect(ptView);
}

void UIEltClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping&, const CPoint& ptView)
{
    m_pElement->m_OnMouseUp(CentralInterface(pInterface), m_pPage, ptView);
}

void UIEltClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                   const CPoint& ptView)
{
    m_pElement->m_OnMouseDown(CentralInterface(pInterface), m_pPage, mapping.m_ScreenToWorld(ptView), ptView,
                              m_GetKind());
}

void UIEltClickItem::m_OnMouseUp(Quorin::IPlanInterface* pInterface, const CPoint& ptView)
{
    m_pElement->m_OnRelease(CentralInterface(pInterface), m_pPage, ptView);
}

bool UIEltClickItem::m_OnKey(Quorin::IPlanInterface* pInterface, const Quorin::KeyboardState& key)
{
    CZORInterface* pCentral = CentralInterface(pInterface);
    if (m_pElement->m_OnKey(pCentral, m_pPage, key))
        return true;
    // An element whose tag names a key (a dialog's "OK" on Enter, a page's
    // "Cancel" on Esc) takes that key as a click at its centre; a dimmed
    // element leaves the key to the others.
    const CString& strKey = m_pElement->m_GetKey();
    if (strKey.IsEmpty() || !Quorin::KeyboardState::m_MatchesShortcut(strKey, key) ||
        !m_pElement->m_IsEnabled(pCentral, m_pPage))
        return false;
    return m_pElement->m_OnMouseUp(pCentral, m_pPage, m_pElement->m_GetRect().CenterPoint());
}

CString UIEltClickItem::m_GetHintText(int) const
{
    return m_pElement->m_GetToolTip();
}
