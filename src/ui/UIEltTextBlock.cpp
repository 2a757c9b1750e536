#include "ui/UIEltTextBlock.h"

#include <algorithm>

CSize CUIEltTextBlock::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse)
{
    // A block given only its "Text" has no runs: it measures as its text,
    // or a row of such blocks would all start at one place.
    if (m_Children.empty())
        return CUIEltText::m_Measure(pPNGStore, pMeasurer, bStore, bRecurse);
    CSize sz;
    if (!m_IsCollapsed()) {
        if (bRecurse) {
            // The runs stand one pixel apart (see the arrange pass), and
            // the block counts those pixels so its last run lies inside it.
            for (const auto& pChild : m_Children) {
                const CSize child = pChild->m_Measure(pPNGStore, pMeasurer, true, true);
                sz.cx = m_AddPixels(sz.cx, child.cx);
                if (pChild != m_Children.front())
                    sz.cx = m_AddPixels(sz.cx, 1);
                sz.cy = child.cy;
            }
        }
        sz.cx = m_AddPixels(sz.cx, m_nMargin[kLeft] + m_nMargin[kRight]);
        sz.cy = m_AddPixels(sz.cy, m_nMargin[kTop] + m_nMargin[kBottom]);
    }
    if (bStore)
        m_szMeasured = sz;
    return sz;
}

CRect CUIEltTextBlock::m_Arrange(UIEltContainer*, const CRect& rcAvailable, bool, bool bRecurse,
                                 CPNGStore* pPNGStore, int nDPI)
{
    const CRect result = m_ArrangeBase(rcAvailable, true, false, pPNGStore, nDPI);
    if (!bRecurse || !m_IsVisible())
        return result;
    int x = m_rc.left;
    for (const auto& pChild : m_Children) {
        const CSize sz = pChild->m_GetMeasuredSize();
        pChild->m_Arrange(this, CRect(x, m_rc.top, m_AddPixels(x, sz.cx), m_AddPixels(m_rc.top, sz.cy)), true, true,
                          pPNGStore, nDPI);
        x = m_AddPixels(pChild->m_GetRectValue().right, 1);
    }
    return result;
}

CString CUIEltTextBlock::m_GetTextOf() const
{
    return m_Children.size() == 1 ? m_Children.front()->m_GetTextOf() : m_strText;
}

void CUIEltTextBlock::m_SetText(const CString& text)
{
    m_strText = text;
    if (m_Children.size() == 1)
        m_Children.front()->m_SetPlainText(text);
}
