#pragma once

// "StackPanel": children in a row ("Horizontal") or a column (the default),
// one pixel apart; a collapsed child takes no place. The panel's own size
// counts those one-pixel gaps, so its last child lies inside it.

#include "ui/UIEltObject.h"

class CUIEltStackPanel : public CUIEltObject {
public:
    CUIEltStackPanel() { m_strOrientation = CString(L"Vertical"); }
    CUIEltStackPanel(const CUIEltStackPanel&) = default;

    CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse) override;
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltStackPanel>(*this); }
};
