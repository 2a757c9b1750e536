#pragma once

// "Ellipse": the ellipse inscribed in the element's rectangle, filled
// opaque and outlined as a rectangle's attributes say.

#include "ui/UIEltRectangle.h"

class CUIEltEllipse : public CUIEltRectangle {
public:
    CUIEltEllipse() = default;
    CUIEltEllipse(const CUIEltEllipse&) = default;

    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltEllipse>(*this); }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;
};
