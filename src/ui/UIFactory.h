#pragma once

// Turns a tag of a page text into a new element. The portable table knows
// every kind but the text box, whose edit field is native: each platform's
// factory answers "TextBox" (and m_CreateTextBox) and passes the rest on.

#include "foundation/CString.h"

#include <memory>

class CUIEltObject;
class CUIEltTextBoxBase;
class CZORInterface;
class UIEltContainer;

class CUIFactory {
public:
    CUIFactory() = default;
    CUIFactory(const CUIFactory&) = delete;
    CUIFactory& operator=(const CUIFactory&) = delete;
    virtual ~CUIFactory() = default;

    // A new element for the tag (compared exactly), or none for a tag no
    // kind answers; a text run ("[text]") is a link's text inside a link.
    virtual std::unique_ptr<CUIEltObject> m_CreateElement(UIEltContainer* pParent, CZORInterface* pInterface,
                                                          const CString& strTag);
    // A new native-backed text box, for dialogs built in code.
    virtual std::unique_ptr<CUIEltTextBoxBase> m_CreateTextBox(CZORInterface* pInterface,
                                                               const CString& strName) = 0;
};
