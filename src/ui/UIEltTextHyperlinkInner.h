#pragma once

// The run inside a hyperlink: it draws in the link's colour.

#include "ui/UIEltPlainText.h"

class CUIEltTextHyperlinkInner : public CUIEltPlainText {
public:
    CUIEltTextHyperlinkInner() = default;
    CUIEltTextHyperlinkInner(const CUIEltTextHyperlinkInner&) = default;

    std::unique_ptr<CUIEltObject> m_Clone() const override
    {
        return std::make_unique<CUIEltTextHyperlinkInner>(*this);
    }
    int m_GetTextColour(CZORInterface*, CUIMain*, int nInherited) const override { return nInherited; }
};
