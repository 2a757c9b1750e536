#pragma once

// Inline text of a page ("[text]" nodes): a run of a text block.

#include "ui/UIEltText.h"

class CUIEltPlainText : public CUIEltText {
public:
    CUIEltPlainText() = default;
    CUIEltPlainText(const CUIEltPlainText&) = default;

    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltPlainText>(*this); }
    void m_SetPlainText(const CString& text) override { m_strText = text; }
};
