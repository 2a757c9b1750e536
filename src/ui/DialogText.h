/*
 * Keeps a text with its colour, size and style bits, all fixed at construction, for the dialog's
 * draw pass.
 */
#pragma once

// A line of text centred in its rectangle.

#include "ui/DialogElement.h"

namespace Quorin {

class DialogText : public DialogElement {
public:
    // Style bits: 1 italic, 2 bold, 4 underline.
    DialogText(UICppDialog* pOwner, const CRect& rc, const CString& text, int nColour, int nFontSize, int nStyle)
        : DialogElement(pOwner, rc)
        , m_strText(text)
        , m_nColour(nColour)
        , m_nFontSize(nFontSize)
        , m_nStyle(nStyle)
    {
    }

    void m_DrawElement(IDrawing& drawing, CZORObject* pSelected, CZORInterface* pInterface, UICppDialog* pDialog,
                       const CPoint& ptOrigin) override;
    // Nothing to store: drawing works the position out from the origin each time.
    void m_Place(CZORInterface*, const CPoint&) override {}
    // The text doubles as the name, so UICppDialog::m_FindElement finds this element by its words.
    CString m_GetName() const override { return m_strText; }

private:
    CString m_strText;
    int m_nColour;
    int m_nFontSize;
    int m_nStyle;
};

} // namespace Quorin
