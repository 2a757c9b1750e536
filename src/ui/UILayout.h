#pragma once

// The root of one page's element tree. Its name is the page name and its
// children are the page's top-level elements; it has no attribute map of
// its own. Loading turns the page text of its name into the tree; the page
// draws and prepares the tree through it.

#include "ui/UIEltContainer.h"

class CPageStore;

namespace Quorin {
class IDrawing;
}

class UILayout : public UIEltContainer {
public:
    // The page is only consulted while it exists, during loading.
    UILayout(CUIMain*, const CString& strName, bool bVariant)
        : UIEltContainer(strName)
        , m_bVariant(bVariant)
    {
    }
    UILayout(const UILayout&) = default;
    UILayout& operator=(const UILayout&) = delete;
    ~UILayout() override = default;

    std::unique_ptr<UILayout> m_Clone() const { return std::make_unique<UILayout>(*this); }

    // Builds the tree from the page text of the layout's name in the store:
    // the root's children, the root's own attributes, then every element's
    // attributes. An unknown name or an empty text gives an empty tree.
    void m_Load(CUIRoot* pUIRoot, CUIMain* pPage, CPageStore* pPageStore, bool bVariant);
    // The same from a page text at hand.
    void m_LoadText(CUIRoot* pUIRoot, CUIMain* pPage, const CString& strText, bool bVariant);
    // The top-level elements of the root node, without those marked
    // debug-only (and energy-survey-only outside that mode).
    void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) override;
    CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse) override;

    // Draws the top-level elements while the page is visible.
    void m_DrawTree(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage, CZORObject* pContext,
                    bool bFlag);
    void m_PrepareTree(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                       CUIMain* pPage, CZORObject* pContext, bool bFlag);

    bool m_IsVariant() const { return m_bVariant; }
    const CString& m_GetSource() const { return m_strSource; }
    bool m_IsMeasured() const { return m_bMeasured; }

private:
    bool m_bVariant;
    CString m_strSource;
    bool m_bMeasured = false;
};
