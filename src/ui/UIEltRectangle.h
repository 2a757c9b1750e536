#pragma once

// "Rectangle": a box filled with a colour (its alpha kept) and outlined
// with a pen. A Fill given as a property element is the element's brush.

#include "ui/UIEltObject.h"

class CUIEltRectangle : public CUIEltObject {
public:
    CUIEltRectangle() = default;
    CUIEltRectangle(const CUIEltRectangle&) = default;

    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltRectangle>(*this); }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;

protected:
    int m_nHasStroke = 0;
    int m_nHasFill = 0;
    std::uint32_t m_nStrokeColour = 0;
    std::uint32_t m_nFillColour = 0;
    int m_nStrokeThickness = 1;
};
