/*
 * Sizes a panel and lines up its children along one axis. The measure pass has to store the
 * children's sizes first, since the arrange pass reads them back to decide how much room each
 * child is offered. Both passes skip collapsed children, so the gaps counted match the gaps laid
 * out.
 */
#include "ui/UIEltStackPanel.h"

CSize CUIEltStackPanel::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse)
{
    CSize sz = CUIEltObject::m_Measure(pPNGStore, pMeasurer, bStore, bRecurse);
    if (!bRecurse || m_IsCollapsed())
        return sz;
    // The arrange pass sets the children one pixel apart; without those
    // pixels in the panel's size its last child would stand out of it.
    int nGaps = -1;
    for (const auto& pChild : m_Children)
        if (!pChild->m_IsCollapsed())
            ++nGaps;
    // Three children in view give 2 gaps; one gives 0 and none gives -1, and neither changes the
    // size.
    if (nGaps <= 0)
        return sz;
    const CString orientation = m_GetOrientation();
    if (orientation == L"Horizontal" && !m_IsFixed(m_GetWidth()))
        sz.cx = m_AddPixels(sz.cx, nGaps);
    else if (orientation == L"Vertical" && !m_IsFixed(m_GetHeight()))
        sz.cy = m_AddPixels(sz.cy, nGaps);
    else
        return sz;
    // The base call ran before the gaps were added, so the widened size is stored here.
    if (bStore)
        m_szMeasured = sz;
    return sz;
}

CRect CUIEltStackPanel::m_Arrange(UIEltContainer*, const CRect& rcAvailable, bool, bool bRecurse,
                                  CPNGStore* pPNGStore, int nDPI)
{
    const CRect result = m_ArrangeBase(rcAvailable, true, false, pPNGStore, nDPI);
    if (!bRecurse || !m_IsVisible())
        return result;
    const bool bHorizontal = m_GetOrientation() == L"Horizontal";
    int at = bHorizontal ? m_rc.left : m_rc.top;
    for (const auto& pChild : m_Children) {
        // A collapsed child takes no place, in a column as in a row.
        if (pChild->m_IsCollapsed())
            continue;
        const CSize sz = pChild->m_GetMeasuredSize();
        if (bHorizontal) {
            pChild->m_Arrange(this, CRect(at, m_rc.top, m_AddPixels(at, sz.cx), m_rc.bottom), true, true, pPNGStore,
                              nDPI);
            // The next place follows from where the child really landed, not from the room
            // offered: a right edge at 50 with a right margin of 4 puts the next child at 55.
            at = m_AddPixels(pChild->m_GetRectValue().right, 1 + pChild->m_GetMargin(kRight));
        } else {
            pChild->m_Arrange(this, CRect(m_rc.left, at, m_rc.right, m_AddPixels(at, sz.cy)), true, true, pPNGStore,
                              nDPI);
            at = m_AddPixels(pChild->m_GetRectValue().bottom, 1);
        }
    }
    return result;
}
