/*
 * Keeps a link's colour on the link, where the disabled state outranks a set colour and a set
 * colour outranks the default.
 */
#include "ui/UIEltTextHyperlink.h"

bool CUIEltTextHyperlink::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName != L"Foreground")
        return CUIEltText::m_SetAttribute(strName, strValue);
    // The inner run answers with the inherited colour, so the value handed down here never shows
    // in it.
    for (const auto& pChild : m_Children)
        pChild->m_SetAttribute(strName, CString(L"#000001"));
    m_nForeground = m_ReadForeground(strValue);
    return true;
}

void CUIEltTextHyperlink::m_SetText(const CString& text)
{
    m_strText = text;
    if (m_Children.size() == 1)
        m_Children.front()->m_SetPlainText(text);
}

int CUIEltTextHyperlink::m_GetTextColour(CZORInterface* pInterface, CUIMain* pPage, int) const
{
    if (!m_IsEnabled(pInterface, pPage))
        return kDisabledColour;
    return m_nForeground == kNoColour ? kLinkColour : m_nForeground;
}
