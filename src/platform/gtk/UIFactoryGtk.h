#pragma once

// The element factory of the Linux window: a page's "TextBox" is a GTK
// field; every other tag goes to the portable table.

#include "ui/UIFactory.h"

class CUIFactoryGtk : public CUIFactory {
public:
    std::unique_ptr<CUIEltObject> m_CreateElement(UIEltContainer* pParent, CZORInterface* pInterface,
                                                  const CString& strTag) override;
    std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface* pInterface, const CString& strName) override;
};
