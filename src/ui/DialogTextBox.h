#pragma once

// A text box of a dialog built in code; the element owns it. The text box
// comes from the UI factory (its m_CreateTextBox with an empty name).

#include "ui/DialogElement.h"

#include <memory>

class CUIEltTextBoxBase;

namespace Quorin {

class DialogTextBox : public DialogElement {
public:
    DialogTextBox(UICppDialog* pOwner, const CRect& rc, std::unique_ptr<CUIEltTextBoxBase> pTextBox);
    ~DialogTextBox() override;

    void m_DrawElement(IDrawing& drawing, CZORObject* pSelected, CZORInterface* pInterface, UICppDialog* pDialog,
                       const CPoint& ptOrigin) override;
    // Arranges the text box at its place on the screen and lets it make its
    // native field.
    void m_Place(CZORInterface* pInterface, const CPoint& ptOrigin) override;
    // The typed text.
    CString m_GetName() const override;

    CUIEltTextBoxBase* m_GetTextBox() const { return m_pTextBox.get(); }

private:
    std::unique_ptr<CUIEltTextBoxBase> m_pTextBox;
    bool m_bNativeMade = false;
};

} // namespace Quorin
