#pragma once

// The root of one page's element tree. Its name is the page name and its
// children are the page's top-level elements; it has no attribute map of
// its own. Loading turns the page text of its name into the tree; the page
// lays out, prepares and draws the tree through it.

#include "ui/UIEltContainer.h"

class CPageStore;

namespace Quorin {
class IDrawing;
}

class UILayout : public UIEltContainer {
public:
    UILayout(const CString& strName, bool bEPCMode)
        : UIEltContainer(strName)
        , m_bEPCMode(bEPCMode)
    {
    }
    UILayout(const UILayout&) = default;
    UILayout& operator=(const UILayout&) = delete;
    ~UILayout() override = default;

    virtual std::unique_ptr<UILayout> m_Clone() const { return std::make_unique<UILayout>(*this); }
    // A page replaces its tree for another mode only when this answers true.
    virtual bool m_MayReload() const { return true; }

    // Builds the tree from a page text: the root's children, the root's own
    // attributes, then every element's attributes. An empty or broken text
    // gives an empty tree.
    void m_LoadText(CUIRoot* pUIRoot, CUIMain* pPage, const CString& strText, bool bEPCMode);
    // The top-level elements of the root node, without those marked
    // debug-only (and energy-survey-only outside that mode).
    void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) override;
    CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse) override;

    // The layout pass within the page rectangle: measures once, arranges
    // when the layout's own rectangle changed, and keeps the content
    // rectangle. Nothing happens while the rectangle stays the same.
    void m_Layout(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, const CRect& rcPage, int nDPI);
    // Draws the top-level elements while the page is visible.
    void m_DrawTree(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage, CZORObject* pContext,
                    bool bFlag);
    void m_PrepareTree(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                       CUIMain* pPage, CZORObject* pContext, bool bFlag);

    // The element that has the given one as a direct child; none for a
    // top-level element or one not in the tree.
    CUIEltObject* m_FindParent(const CUIEltObject* pElement);
    // The element when the tree or one of its pop-ups holds it, else none.
    CUIEltObject* m_ContainsElement(const CUIEltObject* pElement);
    // Tab and Shift-Tab among the tree's text boxes in document order,
    // wrapping around; none without text boxes or for a foreign one.
    CUIEltTextBoxBase* m_NextTextBox(const CUIEltTextBoxBase* pTextBox);
    CUIEltTextBoxBase* m_PreviousTextBox(const CUIEltTextBoxBase* pTextBox);

    bool m_GetEPCMode() const { return m_bEPCMode; }
    const CRect& m_GetContentRect() const { return m_rcContent; }
    void m_SetContentRect(const CRect& rc) { m_rcContent = rc; }
    bool m_IsMeasured() const { return m_bMeasured; }

private:
    CUIEltTextBoxBase* m_StepTextBox(const CUIEltTextBoxBase* pTextBox, int nStep);

    bool m_bEPCMode;
    CRect m_rcContent;
    CRect m_rcLastLayout;
    bool m_bMeasured = false;
};

// Fills the empty layout from the store's page text of its name; an
// unknown name gives an empty tree.
void LoadUIPage(UILayout& layout, CUIRoot* pUIRoot, CUIMain* pPage, CPageStore* pPageStore, bool bEPCMode);
