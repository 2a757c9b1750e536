/*
 * Makes GTK text boxes, either from a page's tag or by name from code, and leaves other tags to
 * the base class.
 */
#include "platform/gtk/UIFactoryGtk.h"

#include "platform/gtk/UIEltTextBoxGtk.h"

std::unique_ptr<CUIEltObject> CUIFactoryGtk::m_CreateElement(UIEltContainer* pParent, CZORInterface* pInterface,
                                                             const CString& strTag)
{
    if (strTag == L"TextBox")
        return std::make_unique<CUIEltTextBoxGtk>();
    return CUIFactory::m_CreateElement(pParent, pInterface, strTag);
}

std::unique_ptr<CUIEltTextBoxBase> CUIFactoryGtk::m_CreateTextBox(CZORInterface* /*pInterface*/,
                                                                  const CString& strName)
{
    auto pBox = std::make_unique<CUIEltTextBoxGtk>();
    // Only the name is set; the widget comes later, with m_CreateNative.
    pBox->m_SetName(strName);
    return pBox;
}
