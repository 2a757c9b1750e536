#include "ui/DialogTextBox.h"

#include "app/ZORInterface.h"
#include "ui/UICppDialog.h"
#include "ui/UIEltTextBoxBase.h"

namespace Quorin {

DialogTextBox::DialogTextBox(UICppDialog* pOwner, const CRect& rc, std::unique_ptr<CUIEltTextBoxBase> pTextBox)
    : DialogElement(pOwner, rc)
    , m_pTextBox(std::move(pTextBox))
{
}

DialogTextBox::~DialogTextBox() = default;

void DialogTextBox::m_DrawElement(IDrawing& drawing, CZORObject*, CZORInterface* pInterface, UICppDialog* pDialog,
                                  const CPoint&)
{
    if (m_pTextBox)
        m_pTextBox->m_DrawSelf(drawing, pDialog, nullptr, pInterface);
}

void DialogTextBox::m_Place(CZORInterface* pInterface, const CPoint& ptOrigin)
{
    if (!m_pTextBox)
        return;
    m_pTextBox->m_Arrange(nullptr, m_rc + ptOrigin, true, false, nullptr, 96);
    // The native field is made once, for the interface's application: the
    // dialog is placed again at every layout, and a field made anew would
    // lose what has been typed.
    if (!m_bNativeMade && pInterface != nullptr)
        m_bNativeMade = m_pTextBox->m_CreateNative(pInterface->m_GetBaseApp(), 0);
}

CString DialogTextBox::m_GetName() const
{
    return m_pTextBox ? m_pTextBox->m_GetDisplayText() : CString();
}

} // namespace Quorin
