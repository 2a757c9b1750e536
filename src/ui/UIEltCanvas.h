#pragma once

// "Canvas": children at the offsets of their Canvas.Left and Canvas.Top; it
// measures as large as its largest child, not counting the offsets.

#include "ui/UIEltObject.h"

class CUIEltCanvas : public CUIEltObject {
public:
    CUIEltCanvas()
    {
        m_strHorizontalAlignment = CString(L"Stretch");
        m_strVerticalAlignment = CString(L"Stretch");
    }
    CUIEltCanvas(const CUIEltCanvas&) = default;

    CString m_GetOrientation() const override { return CString(L"None"); }
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltCanvas>(*this); }
    CRect m_GetContentOffset() const override { return m_rc; }
};
