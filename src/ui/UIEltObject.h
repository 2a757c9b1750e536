#pragma once

// The base of every element a page text creates. It reads the element and
// its subtree from markup, applies the attributes all elements share, keeps
// those nobody handled, works out the effective alignment, draws the
// background and drop shadow, answers releases by asking its page, and owns
// an optional attached pop-up group. The kinds override its operations.

#include "ui/UIBrush.h"
#include "ui/UIEltContainer.h"

#include <cstdint>
#include <map>
#include <memory>

class CMPoint;
class CUIEltCheckBox;
class CUIEltText;

namespace Quorin {
class IDrawing;
struct KeyboardState;
}

class CUIEltObject : public UIEltContainer {
public:
    CUIEltObject();
    explicit CUIEltObject(const CString& strName);
    // Copies every member and the brush; never the attached group.
    CUIEltObject(const CUIEltObject& other);
    ~CUIEltObject() override;

    // ---- container operations ----
    CUIEltObject* m_GetUIEltObject() override { return this; }
    CUIEltObject* m_FindElement(const CString& strName) override;
    CString m_GetAttribute(const CString& strName) const override;
    CString m_GetHorizontalAlignment() const override;
    CString m_GetVerticalAlignment() const override;
    void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) override;
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    CRect m_GetBounds() const override;
    void m_CloseAttached() override;
    bool m_KeepsOpenAt(const CPoint& pt) const override;
    void m_CollectAttachedGroups(std::vector<CUIGroup*>& groups) override;

    // ---- element operations ----
    virtual std::unique_ptr<CUIEltObject> m_Clone() const = 0;
    virtual CUIEltText* m_AsText() { return nullptr; }
    virtual CUIEltTextBoxBase* m_AsTextBox() { return nullptr; }
    virtual CUIEltCheckBox* m_AsCheckBox() { return nullptr; }
    virtual void m_OnMouseDown(CZORInterface* pInterface, CUIMain* pPage, const CMPoint& ptPlan,
                               const CPoint& ptView, int nKind);
    virtual bool m_OnMouseUp(CZORInterface* pInterface, CUIMain* pPage, const CPoint& pt);
    virtual bool m_OnKey(CZORInterface* pInterface, CUIMain* pPage, const Quorin::KeyboardState& key);
    // Text boxes end their editing and ask the page whether it may close.
    virtual bool m_NotifyPage(CZORInterface* pInterface, CUIMain* pPage);
    virtual CString m_GetDisplayText() const { return CString(); }
    virtual CString m_GetTextOf() const { return m_GetDisplayText(); }
    virtual CRect m_GetRect() const { return m_rc; }
    virtual bool m_KeepsAttachedOpen() const { return m_nKeepAttachedOpen != 0; }
    virtual CString m_GetStretchMode() const;
    virtual CUIEltObject* m_Contains(const CUIEltObject* pElement);
    CUIEltObject* m_FindBySerial(std::uint64_t nSerial) override;
    virtual CUIEltObject* m_FindByText(const CString& text);
    virtual void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                            CZORInterface* pInterface);
    virtual void m_DrawChildren(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                                CZORObject* pContext, bool bFlag);
    virtual int m_GetFontSize() const { return 12; }
    virtual CString m_GetFontFamily() const { return CString(L"Verdana"); }
    virtual CString m_GetFontWeight() const { return CString(L"Normal"); }
    virtual void m_SetText(const CString&) {}
    virtual void m_SetImageSource(const CString&) {}
    virtual CString m_GetImageSource() const { return CString(); }
    // False only when the element has a handler and its page reports it
    // disabled.
    virtual bool m_IsEnabled(CZORInterface* pInterface, CUIMain* pPage) const;
    virtual void m_SetNeedsLayout(int nValue, bool bRecurse);
    virtual CRect m_GetContentOffset() const { return CRect(); }
    virtual void m_SetPlainText(const CString&) {}

    // Release after a press: another page's open pop-up closes, and a
    // pop-up of this page opens (or stays open).
    bool m_OnRelease(CZORInterface* pInterface, CUIMain* pPage, const CPoint& pt);
    // Shows the page in the attached group, made for the page when there
    // is none.
    void m_ShowAttached(CUIRoot* pRoot, const CString& strPage, bool bEPCMode, bool bExtensionView);
    // Opens the attached group in the rectangle and records it in the root
    // as the open pop-up; an item palette may bring the add-item help.
    void m_OpenAttached(CUIRoot* pRoot, CUIGroup* pOwnerGroup, const CRect& rc);
    // A palette button begins the add-item mode with its item, placed at
    // once at the pointer.
    void m_StartAddingItem(CZORInterface* pInterface, CUIMain* pPage);
    // Offers the attributes kept at loading to the element's handlers, in
    // key order, then does the same in the children; keeps what nobody took.
    void m_ApplyAttributes();
    // One element: background, shadow, content and children, by visibility.
    void m_DrawElement(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                       UIEltContainer* pParent, CZORObject* pContext, bool bFlag);
    void m_DrawBackground(Quorin::IDrawing& drawing) const;
    // The drop shadow of the rectangle: depth steps fading out to the right
    // and below, from the given opacity.
    static void m_DrawShadow(Quorin::IDrawing& drawing, const CRect& rcBox, int nDepth, std::uint8_t nAlpha,
                             int nColour);

    // ---- plain accessors ----
    const CString& m_GetToolTip() const { return m_strToolTip; }
    void m_SetToolTip(const CString& strValue) { m_strToolTip = strValue; }
    const CString& m_GetKey() const { return m_strKey; }
    void m_SetKey(const CString& strValue) { m_strKey = strValue; }
    const CString& m_GetShortcut() const { return m_strShortcut; }
    const CString& m_GetClickHandler() const { return m_strClickHandler; }
    void m_SetClickHandler(const CString& strValue) { m_strClickHandler = strValue; }
    const CString& m_GetMouseUpHandler() const { return m_strMouseUpHandler; }
    void m_SetMouseUpHandler(const CString& strValue) { m_strMouseUpHandler = strValue; }
    int m_GetGridRow() const { return m_nGridRow; }
    int m_GetGridColumn() const { return m_nGridColumn; }
    int m_GetGridRowSpan() const { return m_nGridRowSpan; }
    int m_GetGridColumnSpan() const { return m_nGridColumnSpan; }
    void m_SetGridRow(int n) { m_nGridRow = n; }
    void m_SetGridColumn(int n) { m_nGridColumn = n; }
    void m_SetGridRowSpan(int n) { m_nGridRowSpan = n; }
    void m_SetGridColumnSpan(int n) { m_nGridColumnSpan = n; }
    bool m_IsClickable() const { return m_bClickable; }
    void m_SetClickable(bool b) { m_bClickable = b; }
    // Stores a value under a name no element reads (a row's file name),
    // readable with m_GetAttribute.
    void m_SetAttributeText(const CString& strName, const CString& strValue) { m_Attributes[strName] = strValue; }
    int m_GetNeedsLayout() const { return m_nNeedsLayout; }
    CUIGroup* m_GetAttachedGroup() const { return m_pAttachedGroup.get(); }
    void m_SetAttachedGroup(std::unique_ptr<CUIGroup> pGroup);
    const UIBrush& m_GetBackground() const { return m_background; }
    // A shadow is drawn one pixel step at a time, two rectangles a step:
    // a page's deeper shadow is drawn this deep.
    static constexpr int kMaxShadowDepth = 64;
    int m_GetShadowDepth() const { return m_nShadowDepth; }
    std::uint8_t m_GetShadowAlpha() const { return m_nShadowAlpha; }
    const std::map<CString, CString>& m_GetAttributes() const { return m_Attributes; }
    void m_SetAttributeValue(const CString& strName, const CString& strValue);
    const CString& m_GetForegroundText() const { return m_strForeground; }

protected:
    // The Tag list's own entries (key, shortcut, DropShadow,
    // KeepAttachedOpen, Clickable).
    void m_ReadTag(const CString& strTag);

    std::map<CString, CString> m_Attributes;
    CString m_strHorizontalAlignment;
    CString m_strVerticalAlignment;
    CString m_strStretch;
    CString m_strForeground;
    CString m_strToolTip;
    int m_nGridRow = -1;
    int m_nGridColumn = -1;
    int m_nGridRowSpan = 1;
    int m_nGridColumnSpan = 1;
    bool m_bClickable = false;
    CString m_strKey;
    CString m_strShortcut;
    CString m_strClickHandler;
    CString m_strMouseUpHandler;
    std::unique_ptr<CUIGroup> m_pAttachedGroup;
    int m_nKeepAttachedOpen = 0;
    int m_nNeedsLayout = 0;
    UIBrush m_background;
    int m_nShadowDepth = 0;
    int m_nShadowColour = 0;
    std::uint8_t m_nShadowAlpha = 0;

private:
    // Empties the interface's click list and the root's pop-up record
    // before the group goes.
    void m_DeleteAttachedGroup();
    CString m_EffectiveAlignment(const CString& strAlignment, const CString& strExtent,
                                 const CString& strOther) const;
};
