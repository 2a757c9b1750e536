#pragma once

// The page base and the page factory. A page shows one element tree,
// fetched from the application's page cache in the variant of the current
// energy-survey mode, laid out when its rectangle changes, drawn and made
// clickable; it changes behaviour only through the virtual operations
// below, whose defaults make a plain page work. Page classes of the layers
// above register their makers by page name; any other name gives a plain
// page.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClickItem;
class CClickList;
class CPNGStore;
class CUIDialog;
class CUIEltObject;
class CUIEltTextBoxBase;
class CUIGroup;
class CUIRoot;
class CZORBaseApp_Edit;
class CZORData_Edit;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping_Edit;
class CZORObject;
class IUIHost;
class UIEltContainer;
class UILayout;
struct ItemToAdd;

namespace Quorin {
class IDrawing;
}

class CUIMain {
public:
    explicit CUIMain(const CString& strName);
    CUIMain(const CUIMain&) = delete;
    CUIMain& operator=(const CUIMain&) = delete;
    virtual ~CUIMain();

    // ---- what a page class answers ----
    virtual CUIDialog* m_GetDialog() { return nullptr; }
    // The page as the start dialog; the start screen's class answers.
    virtual CUIMain* m_GetStartDialog() { return nullptr; }
    // The first layout after showing or a new rectangle, before m_Refresh.
    virtual void m_OnShow(CZORInterface*, bool /*bExtensionView*/) {}
    // Adjusts a freshly loaded layout to the screen before it is cached.
    virtual void m_OnLayoutLoaded(UILayout&, const CRect&) {}
    // A press, drag or release on the page; true consumes it.
    virtual bool m_OnPressAt(CZORInterface*, const CPoint&) { return false; }
    virtual bool m_OnDragAt(CZORInterface*, bool, const CPoint&) { return false; }
    virtual bool m_OnReleaseAt(CZORInterface*, const CPoint&) { return false; }
    // Refills the page from the plan.
    virtual void m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool /*bExtensionView*/) {}
    // An inactive page draws its images dimmed and gives no click items.
    virtual bool m_IsInactive(CZORInterface*) const { return false; }
    // Closing this page shows the hint group again.
    virtual bool m_RestoresHint() const { return false; }
    // Whether the page has a separate energy-survey layout.
    virtual bool m_HasEPCVariant() const { return true; }
    // Dims the screen first when modal, then draws the tree.
    virtual void m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                        bool bExtensionView, int nDPI);
    // The layout step, then the tree's preparation for drawing.
    virtual void m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                                       CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                                       int nDPI);
    // The layout step, then the click items of the tree's elements.
    virtual void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                                 CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bModal,
                                 bool bEPCMode, bool bExtensionView, int nDPI);
    // A new rectangle: the next layout step shows and lays out anew.
    virtual void m_SetRect(const CRect& rc);
    // The rectangle the content occupies; needs a tree.
    virtual CRect m_GetContentRect() const;
    // The page cache keeps the layout unmeasured.
    virtual bool m_SkipsInitialMeasure() const { return false; }
    // Handles a click on an element by its handler name; false when the
    // page has no handler for it. "IfcCancel_MouseUp" cancels the pending
    // add-item.
    virtual bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp);
    virtual void m_OnStart(CZORBaseApp_Edit*) {}
    // The item a palette button adds: m_CreateItemToAdd by its name.
    virtual std::unique_ptr<ItemToAdd> m_CreateItemToAddFor(CUIEltObject* pButton);
    virtual std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton);
    virtual bool m_IsItemButton(CUIEltObject*) const { return false; }
    // A new element for a tag of the page text, or none (the element and
    // its subtree are then dropped): the UI root's element factory.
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
    // False lets presses through the page to what lies beneath.
    virtual bool m_CapturesPointer() const;

    // Whether its group draws the page: a page with a tree; a dialog built
    // in code always.
    virtual bool m_IsDrawable() const { return m_HasLayout(); }

    // ---- what the start screen answers (the UI root forwards them) ----
    // A connection result: the e-mail, the time, whether the user chose to
    // work offline and whether the service answered.
    virtual void m_SetConnectionResult(CZORInterface*, const CString& /*strEmail*/, uint64_t /*nTime*/,
                                       bool /*bWorkOffline*/, bool /*bConnected*/)
    {
    }
    // The account information with the account's plan count.
    virtual void m_SetAccountInfo(CZORInterface*, int /*nTotalPlans*/, const CString& /*strEmail*/,
                                  uint64_t /*nTime*/, bool /*bReturnToStart*/)
    {
    }

    // ---- the page ----
    const CString& m_GetName() const { return m_strName; }
    CString m_GetPageName() const { return m_strName; }
    // The UI root the page is shown under; its group sets it.
    CUIRoot* m_GetRoot() const { return m_pRoot; }
    void m_SetRoot(CUIRoot* pRoot) { m_pRoot = pRoot; }
    IUIHost* m_GetHost() const;
    const CRect& m_GetRect() const { return m_rcPage; }
    void m_StoreRect(const CRect& rc) { m_rcPage = rc; }
    // The rectangle of the tree after the last layout.
    const CRect& m_GetBounds() const { return m_rcBounds; }
    // The UI root's answer when there is one (a single open dialog blocks
    // every other page), else the page's own.
    bool m_IsBlocked(CZORInterface* pInterface) const;

    // ---- the tree ----
    bool m_HasLayout() const { return m_pLayout != nullptr; }
    UILayout* m_GetLayout() const { return m_pLayout.get(); }
    void m_SetLayout(std::unique_ptr<UILayout> pLayout);
    // Fetches the tree for the mode from the page cache unless the tree
    // at hand serves it.
    void m_ObtainLayout(bool bEPCMode);
    // The tree's element of that name; none without a tree.
    CUIEltObject* m_FindElement(const CString& strName) const;
    CUIEltObject* m_Contains(const CUIEltObject* pElement) const;
    CUIEltObject* m_FindBySerial(std::uint64_t nSerial) const;
    bool m_KeepsOpenAt(const CPoint& pt) const;
    void m_ClearAttachedFlags();
    void m_CloseAttached();
    void m_CollectAttachedGroups(std::vector<CUIGroup*>& groups) const;

protected:
    // Obtains the tree, shows the page once per rectangle and lays it out
    // when its rectangle changed.
    void m_LayoutStep(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                      CZORInterface* pInterface, bool bEPCMode, bool bExtensionView, int nDPI);

private:
    CRect m_rcBounds;
    CRect m_rcLaidOut;
    std::unique_ptr<UILayout> m_pLayout;
    CString m_strName;
    CRect m_rcPage;
    CUIRoot* m_pRoot = nullptr;
};

// The base of the dialog pages: a page that answers as a dialog and
// handles its own clicks.
class CUIDialog : public CUIMain {
public:
    using CUIMain::CUIMain;
    CUIDialog* m_GetDialog() override { return this; }
    // The single top-level element's content, else the layout's bounds.
    CRect m_GetContentRect() const override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override = 0;
};

// What a dialog opened with arguments is made with (the start dialog's
// mode, the address dialog's numbers and text, a floor); null for a page
// made by name alone.
struct UIPageArgs {
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    CString m_strText;
    CZORObject* m_pObject = nullptr;
};
using UIPageMaker = std::function<std::unique_ptr<CUIMain>(CUIRoot* pRoot, const UIPageArgs* pArgs)>;

// Pages of that exact name are made by the maker from now on.
void RegisterUIPage(const CString& strName, UIPageMaker maker);
// A new page for the name: the registered class, else a plain CUIMain.
std::unique_ptr<CUIMain> CreateUIPage(const CString& strName, CUIRoot* pRoot = nullptr,
                                      const UIPageArgs* pArgs = nullptr);
