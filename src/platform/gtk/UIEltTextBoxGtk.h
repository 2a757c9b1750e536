#pragma once

// "TextBox" on the GTK window: a native field laid over the drawing view in
// the window's field layer, so typing, selection and the cursor are GTK's.
// A GtkTextView when "TextWrapping" is exactly "Wrap", else a GtkEntry
// without frame. The field is made when the page's tree is built
// (m_CreateNative), hidden until the element's first drawing places it on
// the element's rectangle, then moved with the element at every layout;
// Return in a one-line field commits its text.

#include "ui/UIEltTextBoxBase.h"

class CZORAppGtk;

typedef struct _GtkWidget GtkWidget;

class CUIEltTextBoxGtk : public CUIEltTextBoxBase {
public:
    CUIEltTextBoxGtk() = default;
    // A copy takes the element's attributes, never the field: every built
    // page gets fields of its own.
    CUIEltTextBoxGtk(const CUIEltTextBoxGtk& other);
    CUIEltTextBoxGtk& operator=(const CUIEltTextBoxGtk&) = delete;
    // Takes the field out of the window.
    ~CUIEltTextBoxGtk() override;

    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltTextBoxGtk>(*this); }
    // Makes the field in the application's field layer (an earlier one goes
    // first); without a window nothing is made.
    bool m_CreateNative(CZORBaseApp* pApp, int nValue) override;

    // ---- the platform's field ----
    CString m_GetEditText() const override;
    void m_SetEditText(const CString& text) override;
    // Commits what the field holds.
    void m_EndEdit() override;
    // Puts the field on the element's rectangle and shows it; it takes the
    // keyboard when asked or when no other field of the window has it.
    void m_ShowEdit() override;
    void m_MoveEdit() override;
    void m_TakeFocus() override;

    bool m_IsMultiLine() const { return m_strWrapping == L"Wrap"; }
    GtkWidget* m_GetWidget() const { return m_pWidget; }

private:
    static void OnActivate(GtkWidget* pEntry, void* pData);
    void m_DestroyWidget();
    void m_ApplyFont();
    bool m_AnotherFieldHasFocus() const;

    CZORAppGtk* m_pApp = nullptr;
    GtkWidget* m_pWidget = nullptr;
};
