#pragma once

// The portable half of "TextBox": it draws the white box and its frame and
// keeps the element's attributes; a native field of the platform does the
// typing through the four platform operations. The element's text is its
// "Text" attribute; the field holds the text being typed.

#include "ui/UIEltObject.h"

class CUIEltTextBoxBase : public CUIEltObject {
public:
    CUIEltTextBoxBase() = default;
    CUIEltTextBoxBase(const CUIEltTextBoxBase&) = default;

    void m_CollectTextBoxes(std::vector<CUIEltTextBoxBase*>& textBoxes) override { textBoxes.push_back(this); }
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    // Places the element as every element is placed; the native field
    // goes where it lands, and a field already shown follows it at every
    // layout (a resized window re-centres its dialogs), keeping its text.
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    CUIEltTextBoxBase* m_AsTextBox() override { return this; }
    // Ends the typing, gives the field the keyboard and answers whether the
    // page accepts its texts.
    bool m_NotifyPage(CZORInterface* pInterface, CUIMain* pPage) override;
    CString m_GetDisplayText() const override { return m_GetEditText(); }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;
    // Stores the text; the field is given it only when it holds another.
    void m_SetText(const CString& text) override;

    // ---- the platform's field ----
    virtual CString m_GetEditText() const = 0;
    virtual void m_SetEditText(const CString& text) = 0;
    virtual void m_EndEdit() = 0;
    // Shows the field over the field rectangle (upper-casing its input when
    // the casing is "Upper") and sets the editing flag. The field takes the
    // keyboard when it was asked to, or when no other field of the window
    // holds it: a page's first box, not its last, is the one typed into.
    virtual void m_ShowEdit() = 0;
    // Moves the shown field onto the field rectangle; its text, its focus
    // and whether it is shown stay as they are.
    virtual void m_MoveEdit() {}
    // Asks for the keyboard: at once when the field is shown, else when it
    // is shown.
    virtual void m_TakeFocus() { m_bFocusWanted = true; }

    // Typing ended with the text: the casing is applied, then it is stored
    // and the front page of the interface's dialogs group is told (none
    // without an interface or an open dialog).
    void m_OnEditDone(CZORInterface* pInterface, const CString& text);
    // "Upper" upper-cases the whole text, "FirstUpper" its first character.
    static CString m_ApplyCasing(const CString& strCasing, const CString& text);

    const CString& m_GetCasing() const { return m_strCasing; }
    const CString& m_GetWrapping() const { return m_strWrapping; }
    int m_GetFrameThickness() const { return m_nFrameThickness; }
    std::uint32_t m_GetBorderColour() const { return m_nFrameColour; }
    void m_SetBorderColour(std::uint32_t nColour) { m_nFrameColour = nColour; }
    bool m_IsEditing() const { return m_bEditing; }
    const CRect& m_GetFieldRect() const { return m_rcField; }

protected:
    CString m_strCasing;
    CString m_strWrapping;
    int m_nFrameThickness = 1;
    std::uint32_t m_nFrameColour = 0;
    bool m_bEditing = false;
    bool m_bFocusWanted = false;
    CRect m_rcField;
};
