#pragma once

// The page base and the page factory. A page shows one element tree and
// changes behaviour only through the virtual operations below, whose
// defaults make a plain page work; page classes of the layers above
// register their makers by page name, and any other name gives a plain page.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <functional>
#include <memory>

class ClickItem;
class CClickList;
class CPNGStore;
class CUIDialog;
class CUIEltObject;
class CUIEltTextBoxBase;
class CUIRoot;
class CZORBaseApp;
class CZORDrawTextMeasurer;
class CZORInterface;
class UIEltContainer;
class UILayout;

namespace Quorin {
class IDrawing;
}

class CUIMain {
public:
    explicit CUIMain(const CString& strName);
    CUIMain(const CUIMain&) = delete;
    CUIMain& operator=(const CUIMain&) = delete;
    virtual ~CUIMain();

    const CString& m_GetName() const { return m_strName; }

    // Whether the page has a separate energy-survey layout.
    virtual bool m_AllowsVariant() const { return true; }
    // Adjusts a freshly loaded layout to the screen.
    virtual void m_PrepareLayout(UILayout&, const CRect&) {}
    virtual bool m_SkipsMeasuring() const { return false; }

    // ---- the page as a dialog ----
    virtual CUIDialog* m_GetDialog() { return nullptr; }

    // ---- drawing and click items ----
    // An inactive page draws its images dimmed and gives no click items.
    virtual bool m_IsInactive(CZORInterface*) const { return false; }
    // Dims the screen first when modal, then draws the tree.
    virtual void m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                        bool bExtensionView, int nDPI);
    // The click items of the tree's elements.
    virtual void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                                 CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bModal,
                                 bool bEPCMode, bool bExtensionView, int nDPI);

    // ---- the page's elements ----
    // Handles a click on an element by its handler name; false when the
    // page has no handler for it.
    virtual bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp* pApp);
    // A new element for a tag of the page text, or none (the element and
    // its subtree are then dropped). The UI root's element factory answers
    // once the root holds one; none until then.
    virtual std::unique_ptr<CUIEltObject> m_CreateElement(CUIRoot* pUIRoot, UIEltContainer* pParent,
                                                          CZORInterface* pInterface, const CString& strTag,
                                                          const CString& strName);
    // Opens the pop-up page of a toolbar button; answers whether it did.
    virtual bool m_OpenSubToolbar(CZORInterface*, CUIEltObject*) { return false; }
    virtual bool m_IsDisabled(const CString& /*strName*/, CZORInterface*) const { return false; }
    // Asked when a text box of the page ends editing.
    virtual bool m_CanClose(CZORInterface*) { return true; }
    virtual bool m_HasSubToolbar(CUIEltObject*) const { return false; }
    virtual bool m_IsDraggable() const { return false; }
    virtual bool m_KeepsPopupOpen() const { return false; }
    // The click item of a clickable element of the page.
    virtual std::unique_ptr<ClickItem> m_CreateClickItem(CUIEltObject* pElement);
    virtual void m_OnTextEdited(CZORInterface*, CUIEltTextBoxBase*) {}
    // Whether plan items may still be selected while this is the front dialog.
    virtual bool m_AllowsSelection() const { return true; }
    virtual void m_OnSelectionChanged(CZORInterface*) {}

    // ---- the tree ----
    bool m_HasLayout() const { return m_pLayout != nullptr; }
    UILayout* m_GetLayout() const { return m_pLayout.get(); }
    void m_SetLayout(std::unique_ptr<UILayout> pLayout);
    // The tree's element of that name; none without a tree.
    CUIEltObject* m_FindElement(const CString& strName) const;

private:
    CString m_strName;
    std::unique_ptr<UILayout> m_pLayout;
};

// The base of the dialog pages: a page that answers as a dialog.
class CUIDialog : public CUIMain {
public:
    using CUIMain::CUIMain;
    CUIDialog* m_GetDialog() override { return this; }
};

using UIPageMaker = std::function<std::unique_ptr<CUIMain>()>;

// Pages of that exact name are made by the maker from now on.
void RegisterUIPage(const CString& strName, UIPageMaker maker);
// A new page for the name: the registered class, else a plain CUIMain.
std::unique_ptr<CUIMain> CreateUIPage(const CString& strName);
