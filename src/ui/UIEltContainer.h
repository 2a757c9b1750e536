#pragma once

// A node of a page's element tree: the page root (UILayout) or an element
// (CUIEltObject and its kinds). It owns its children, keeps the layout
// attributes every node shares (Name, Width, Height, Visibility,
// Orientation, Margin) as the page wrote them, and runs the passes of a page
// over its subtree: measure, arrange, prepare, click items, find, and the
// closing of attached pop-ups. Geometry is in view pixels, y downwards.

#include "foundation/CString.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CClickList;
class CPNGStore;
class CUIEltObject;
class CUIEltTextBoxBase;
class CUIGroup;
class CUIMain;
class CUIRoot;
class CZORBaseApp;
class CZORDrawTextMeasurer;
class CZORInterface;
class MarkupNode;

class UIEltContainer : public CZORObject {
public:
    // Dots per inch of the view on this platform.
    static constexpr int kDPI = 72;
    // Page texts are outside input: pixel numbers read from them are kept
    // within this bound, so no layout sum overflows.
    static constexpr int kMaxPixels = 100000;
    // Layout sums (sizes and positions) are held within this bound, so that
    // adding two of them or a rectangle's edges never overflows.
    static constexpr int kMaxLayout = 100000000;

    UIEltContainer();
    explicit UIEltContainer(const CString& strName);
    // Copies every member; the children are cloned.
    UIEltContainer(const UIEltContainer& other);
    UIEltContainer& operator=(const UIEltContainer&) = delete;
    // The children go from the last to the first.
    ~UIEltContainer() override;

    // The text boxes of the subtree in document order.
    virtual void m_CollectTextBoxes(std::vector<CUIEltTextBoxBase*>& textBoxes);
    // This element when the name is its own, else the first of the
    // children's answers, depth first.
    virtual CUIEltObject* m_FindElement(const CString& strName);
    virtual CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse);
    // The effective orientation: "Vertical" when none was written.
    virtual CString m_GetOrientation() const;
    // The size of the element's own content (texts, pictures); 0, 0 here.
    virtual CSize m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore* pPNGStore);
    virtual CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                            CPNGStore* pPNGStore, int nDPI);
    virtual CString m_GetAttribute(const CString& strName) const;
    virtual CString m_GetHorizontalAlignment() const;
    virtual CString m_GetVerticalAlignment() const;
    // Builds the node's subtree from the markup node.
    virtual void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) = 0;
    virtual bool m_IsHyperlink() const { return false; }
    // A property element ("Grid.RowDefinitions") of the node, by property.
    virtual void m_LoadChildDefinitions(const CString& strProperty, const MarkupNode& node);
    // Whether the arrange pass reports this node's rectangle as its result.
    virtual bool m_HasVisibleArea() const { return true; }
    // Answers whether the attribute was one of this node's.
    virtual bool m_SetAttribute(const CString& strName, const CString& strValue);
    virtual CRect m_GetBounds() const;
    virtual void m_Prepare(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                           CUIMain* pPage, CZORObject* pContext, bool bFlag);
    // Children's items before their parent's; nothing from a blocked page.
    virtual void m_AddClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                 CUIMain* pPage, CZORObject* pContext, bool bFlag);
    virtual void m_CloseAttached();
    virtual bool m_KeepsOpenAt(const CPoint& pt) const;
    // What the last child answered; false without children.
    virtual bool m_CreateNative(CZORBaseApp* pApp, int nValue);
    virtual void m_CollectAttachedGroups(std::vector<CUIGroup*>& groups);

    // ---- effective values and plain accessors ----
    const CString& m_GetName() const { return m_strName; }
    void m_SetName(const CString& strName) { m_strName = strName; }
    CString m_GetVisibility() const;
    CString m_GetWidth() const;
    CString m_GetHeight() const;
    void m_SetVisibility(const CString& strValue) { m_strVisibility = strValue; }
    void m_SetWidth(const CString& strValue) { m_strWidth = strValue; }
    void m_SetHeight(const CString& strValue) { m_strHeight = strValue; }
    bool m_IsVisible() const { return m_GetVisibility() == L"Visible"; }
    bool m_IsCollapsed() const { return m_GetVisibility() == L"Collapsed"; }
    // Neither "Auto" nor a star.
    static bool m_IsFixed(const CString& strSize);
    CSize m_GetMeasuredSize() const { return m_szMeasured; }
    void m_SetMeasuredSize(const CSize& sz) { m_szMeasured = sz; }
    const CRect& m_GetRectValue() const { return m_rc; }
    void m_SetRect(const CRect& rc) { m_rc = rc; }
    bool m_IsAttachedOpen() const { return m_bAttachedOpen; }
    void m_SetAttachedOpen(bool bOpen) { m_bAttachedOpen = bOpen; }
    void m_ClearAttachedFlags();
    // Left, right, top, bottom.
    int m_GetMargin(int nSide) const { return m_nMargin[nSide]; }

    int m_GetChildCount() const { return static_cast<int>(m_Children.size()); }
    CUIEltObject* m_GetChild(int nIndex) const;
    void m_AddChild(std::unique_ptr<CUIEltObject> pChild);
    // By name, depth first, without searching attached pop-ups.
    UIEltContainer* m_FindByName(const CString& strName);
    UIEltContainer* m_FindParentOf(const CUIEltObject* pElement);
    // The element of the serial in this tree, attached pop-ups included;
    // null when none has it (it was deleted, or was never an element).
    virtual CUIEltObject* m_FindBySerial(std::uint64_t nSerial);

    // A pixel number of a page text, kept within +-kMaxPixels.
    static int m_ReadPixels(const CString& strValue);
    // a + b held within +-kMaxLayout.
    static int m_AddPixels(long long a, long long b);

protected:
    // Whether a child node is built: never one whose Tag marks it debug-only,
    // one marked energy-survey-only only in that mode.
    static bool m_IsLoaded(const MarkupNode& child, bool bEPCMode);
    // Asks the page for the child node's element, names and loads it, and
    // appends it; a tag the page does not know is dropped with its subtree.
    void m_LoadChildElement(CUIRoot* pUIRoot, const MarkupNode& child, CUIMain* pPage, bool bEPCMode);
    // The arrange steps after the inner rectangle: place and recurse.
    CRect m_ArrangeBase(const CRect& rcAvailable, bool bPlace, bool bRecurse, CPNGStore* pPNGStore, int nDPI);
    // Adds the click items of an element of the page (the children pass).
    static void m_AddChildClickItems(CUIEltObject& child, CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                     CZORInterface* pInterface, CUIMain* pPage, CZORObject* pContext, bool bFlag);

    enum Side { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

    std::vector<std::unique_ptr<CUIEltObject>> m_Children;
    CString m_strName;
    bool m_bAttachedOpen = false;
    CSize m_szMeasured;
    CString m_strOrientation;
    CString m_strVisibility;
    CRect m_rc;
    int m_nMargin[4] = {0, 0, 0, 0};
    CString m_strWidth;
    CString m_strHeight;

private:
    void m_PlaceByAlignment(const CRect& rcInner);
};
