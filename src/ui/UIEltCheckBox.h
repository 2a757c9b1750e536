#pragma once

// "CheckBox": a tick picture followed by its label. Its page's handler sets
// the ticked state; a click alone does not. It draws its own label, so the
// run made from the label's inline text is neither prepared, drawn nor
// clickable.

#include "ui/UIEltText.h"

class CUIEltCheckBox : public CUIEltText {
public:
    // The tick picture's width before the label.
    static constexpr int kTickWidth = 17;

    CUIEltCheckBox() = default;
    // A copy starts unticked.
    CUIEltCheckBox(const CUIEltCheckBox& other)
        : CUIEltText(other)
    {
    }

    CSize m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore* pPNGStore) override;
    void m_Prepare(CPNGStore*, CZORDrawTextMeasurer*, CZORInterface*, CUIMain*, CZORObject*, bool) override {}
    void m_AddClickItems(CClickList&, CZORDrawTextMeasurer*, CZORInterface*, CUIMain*, CZORObject*, bool) override
    {
    }
    void m_DrawChildren(Quorin::IDrawing&, CZORInterface*, CUIMain*, CZORObject*, bool) override {}
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltCheckBox>(*this); }
    CUIEltCheckBox* m_AsCheckBox() override { return this; }
    // Larger than drawn, for the finger: 8 pixels more each side, 16 above
    // and below.
    CRect m_GetRect() const override;
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;

    void m_SetTicked(bool bTicked) { m_bTicked = bTicked; }
    bool m_IsTicked() const { return m_bTicked; }

private:
    bool m_bTicked = false;
};
