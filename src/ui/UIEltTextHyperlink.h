#pragma once

// "Hyperlink": a clickable run, blue unless it has a colour, light grey
// while its page reports it disabled.

#include "ui/UIEltText.h"

class CUIEltTextHyperlink : public CUIEltText {
public:
    static constexpr int kLinkColour = 0xFF0000;
    static constexpr int kDisabledColour = 0xC0C0C0;

    CUIEltTextHyperlink() { m_bClickable = true; }
    CUIEltTextHyperlink(const CUIEltTextHyperlink&) = default;

    bool m_IsHyperlink() const override { return true; }
    // The inner run gets no colour of its own; the link keeps it.
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltTextHyperlink>(*this); }
    void m_SetText(const CString& text) override;
    int m_GetTextColour(CZORInterface* pInterface, CUIMain* pPage, int nInherited) const override;
};
