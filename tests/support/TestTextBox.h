#pragma once

// The test platform's text box: the native field is a text in memory. A
// test types into it as the window's field does when typing ends
// (m_OnEditDone, which applies the box's casing and stores the text).

#include "ui/UIEltTextBoxBase.h"

#include <memory>

namespace testsupport {

class TestTextBox : public CUIEltTextBoxBase {
public:
    TestTextBox() = default;
    TestTextBox(const TestTextBox&) = default;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<TestTextBox>(*this); }
    CString m_GetEditText() const override { return field; }
    void m_SetEditText(const CString& text) override { field = text; }
    void m_EndEdit() override { m_bEditing = false; }
    void m_ShowEdit() override { m_bEditing = true; }
    // A native field made anew starts from the element's text, as the
    // window's does: what was typed into the old one is gone.
    bool m_CreateNative(CZORBaseApp* pApp, int) override
    {
        ++nNativeMade;
        pNativeApp = pApp;
        field = m_GetAttribute(CString(L"Text"));
        return pApp != nullptr;
    }

    CString field;
    int nNativeMade = 0;
    CZORBaseApp* pNativeApp = nullptr;
};

} // namespace testsupport
