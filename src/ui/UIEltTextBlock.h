#pragma once

// "TextBlock": a line of runs (plain texts and hyperlinks) laid out left to
// right, one pixel apart; its own Width, Height and text play no part in
// its size.

#include "ui/UIEltText.h"

class CUIEltTextBlock : public CUIEltText {
public:
    CUIEltTextBlock() = default;
    CUIEltTextBlock(const CUIEltTextBlock&) = default;

    CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse) override;
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltTextBlock>(*this); }
    CString m_GetTextOf() const override;
    void m_SetText(const CString& text) override;
};
