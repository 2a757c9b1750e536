#pragma once

// "Border": lines of a colour and thickness around its content. A border
// without BorderBrush draws nothing and reports no area of its own.

#include "ui/UIEltObject.h"

class CUIEltBorder : public CUIEltObject {
public:
    CUIEltBorder() = default;
    CUIEltBorder(const CUIEltBorder&) = default;

    // Each thickness above 0 moves the matching edge of the rectangle by
    // that much (all four are added), then the element is placed in it.
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    bool m_HasVisibleArea() const override { return m_nHasBrush != 0; }
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltBorder>(*this); }
    CString m_GetStretchMode() const override { return CString(L"None"); }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;
    CRect m_GetContentOffset() const override { return CRect(m_rc.left + 1, m_rc.top + 1, m_rc.right, m_rc.bottom); }

    // Left, top, right, bottom.
    int m_GetThickness(int nSide) const { return m_nThickness[nSide]; }

private:
    int m_nHasBrush = 0;
    std::uint32_t m_nBrushColour = 0;
    int m_nThickness[4] = {0, 0, 0, 0};
};
