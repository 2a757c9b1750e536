/*
 * Runs the passes of a page over a tree of elements by recursion, each node doing its own part and
 * handing the call to the children it owns. Loading appends the children, measuring works from the
 * leaves up and stores each size with its margins, and arranging works from the top down, turning
 * stored sizes into rectangles, so it has to follow measuring. Preparing repeats both for children
 * marked as needing layout. The visibility word steers the passes: a collapsed node takes no
 * space, while a hidden one is measured but not placed.
 */
#include "ui/UIEltContainer.h"

#include "documents/MarkupNode.h"
#include "drawing/ClickList.h"
#include "foundation/Text.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroup.h"
#include "ui/UIMain.h"

#include <algorithm>

UIEltContainer::UIEltContainer() = default;

UIEltContainer::UIEltContainer(const CString& strName)
    : m_strName(strName)
{
}

UIEltContainer::UIEltContainer(const UIEltContainer& other)
    : CZORObject(other)
    , m_strName(other.m_strName)
    , m_bAttachedOpen(other.m_bAttachedOpen)
    , m_szMeasured(other.m_szMeasured)
    , m_strOrientation(other.m_strOrientation)
    , m_strVisibility(other.m_strVisibility)
    , m_rc(other.m_rc)
    , m_strWidth(other.m_strWidth)
    , m_strHeight(other.m_strHeight)
{
    // Each child is cloned through its own kind's m_Clone, so the copy has a separate subtree and
    // shares no element with the source.
    std::copy(std::begin(other.m_nMargin), std::end(other.m_nMargin), std::begin(m_nMargin));
    for (const auto& pChild : other.m_Children)
        m_Children.push_back(pChild->m_Clone());
}

UIEltContainer::~UIEltContainer()
{
    // The vector's own destructor promises no order, so the children are popped one by one.
    while (!m_Children.empty())
        m_Children.pop_back();
}

int UIEltContainer::m_ReadPixels(const CString& strValue)
{
    return std::clamp(Text::m_String2Int(strValue.imp), -kMaxPixels, kMaxPixels);
}

bool UIEltContainer::m_IsFixed(const CString& strSize)
{
    // Both "*" and "2*" count as stars. An empty text would count as a pixel number, which is why
    // callers pass the effective width or height, where empty has become "Auto".
    return strSize != L"Auto" && !(strSize.GetLength() > 0 && strSize[strSize.size() - 1] == L'*');
}

CString UIEltContainer::m_GetVisibility() const
{
    return m_strVisibility.IsEmpty() ? CString(L"Visible") : m_strVisibility;
}

CString UIEltContainer::m_GetWidth() const
{
    return m_strWidth.IsEmpty() ? CString(L"Auto") : m_strWidth;
}

CString UIEltContainer::m_GetHeight() const
{
    return m_strHeight.IsEmpty() ? CString(L"Auto") : m_strHeight;
}

CString UIEltContainer::m_GetOrientation() const
{
    return m_strOrientation.IsEmpty() ? CString(L"Vertical") : m_strOrientation;
}

void UIEltContainer::m_CollectTextBoxes(std::vector<CUIEltTextBoxBase*>& textBoxes)
{
    for (const auto& pChild : m_Children)
        pChild->m_CollectTextBoxes(textBoxes);
}

CUIEltObject* UIEltContainer::m_FindElement(const CString& strName)
{
    // A match here ends the search with whatever m_GetUIEltObject answers; the children are not
    // asked.
    if (strName == m_strName)
        return m_GetUIEltObject();
    for (const auto& pChild : m_Children)
        if (CUIEltObject* pFound = pChild->m_FindElement(strName))
            return pFound;
    return nullptr;
}

int UIEltContainer::m_AddPixels(long long a, long long b)
{
    // The sum is made in 64 bits and clamped before it is narrowed, so two large int values cannot
    // overflow on the way.
    return static_cast<int>(std::clamp(a + b, static_cast<long long>(-kMaxLayout), static_cast<long long>(kMaxLayout)));
}

CSize UIEltContainer::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse)
{
    if (m_IsCollapsed()) {
        if (bStore)
            m_szMeasured = CSize(0, 0);
        return CSize(0, 0);
    }
    int w = 0;
    int h = 0;
    if (bRecurse) {
        for (const auto& pChild : m_Children) {
            // Children store their sizes even when bStore is false; that flag covers this node
            // alone.
            const CSize sz = pChild->m_Measure(pPNGStore, pMeasurer, true, true);
            const CString orientation = m_GetOrientation();
            // Along the orientation the sizes add up, across it the largest counts: children of
            // 30x10 and 50x20 give 50x30 when vertical and 80x20 when horizontal. Any other word
            // takes the larger on both axes, as for children laid over each other.
            w = orientation == L"Horizontal" ? m_AddPixels(w, sz.cx) : std::max(w, sz.cx);
            h = orientation == L"Vertical" ? m_AddPixels(h, sz.cy) : std::max(h, sz.cy);
        }
    }
    CSize content;
    bool bAsked = false;
    const CString width = m_GetWidth();
    if (m_IsFixed(width)) {
        w = m_ReadPixels(width);
    } else {
        content = m_GetDesiredSize(pMeasurer, pPNGStore);
        bAsked = true;
        // Content of its own replaces the children's extent; zero means no content and leaves that
        // extent standing.
        if (content.cx != 0)
            w = content.cx;
    }
    const CString height = m_GetHeight();
    if (m_IsFixed(height)) {
        // A star height gets neither branch: it keeps the children's height and never takes the
        // content's.
        h = m_ReadPixels(height);
    } else if (height == L"Auto") {
        if (!bAsked || content.cy == 0)
            content = m_GetDesiredSize(pMeasurer, pPNGStore);
        if (content.cy != 0)
            h = content.cy;
    }
    // Margins come on top of a written size too: Width 100 with 5 on each side measures 110.
    w = m_AddPixels(w, m_nMargin[kLeft] + m_nMargin[kRight]);
    h = m_AddPixels(h, m_nMargin[kTop] + m_nMargin[kBottom]);
    if (bStore)
        m_szMeasured = CSize(w, h);
    return CSize(w, h);
}

CSize UIEltContainer::m_GetDesiredSize(CZORDrawTextMeasurer*, CPNGStore*)
{
    return CSize(0, 0);
}

CRect UIEltContainer::m_Arrange(UIEltContainer*, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                                CPNGStore* pPNGStore, int nDPI)
{
    return m_ArrangeBase(rcAvailable, bPlace, bRecurse, pPNGStore, nDPI);
}

namespace {

// One axis of the alignment: the span lo..hi of the given size within the
// inner span, by "Center", "Stretch" or the axis's start or end word; any
// other word leaves it as it is. A too small inner span is taken whole.
void placeSpan(int nInnerLo, int nInnerHi, int nSize, const CString& alignment, const wchar_t* pStart,
               const wchar_t* pEnd, int& lo, int& hi)
{
    // For an inner span of 0 to 200 and size 50, "Center" gives 75 to 125, the start word 0 to 50
    // and the end word 150 to 200. Size 250 does not fit and gives 0 to 200 whatever the word.
    if (nInnerHi - nInnerLo < nSize || alignment == L"Stretch") {
        lo = nInnerLo;
        hi = nInnerHi;
    } else if (alignment == L"Center") {
        lo = UIEltContainer::m_AddPixels((nInnerLo + nInnerHi) / 2, -(nSize / 2));
        hi = UIEltContainer::m_AddPixels(lo, nSize);
    } else if (alignment == pStart) {
        lo = nInnerLo;
        hi = UIEltContainer::m_AddPixels(lo, nSize);
    } else if (alignment == pEnd) {
        hi = nInnerHi;
        lo = UIEltContainer::m_AddPixels(hi, -static_cast<long long>(nSize));
    }
}

} // namespace

void UIEltContainer::m_PlaceByAlignment(const CRect& rcInner)
{
    // The alignment getters of this class answer no word, so unless a kind overrides them the old
    // edges stay, except where the inner span is too small.
    placeSpan(rcInner.left, rcInner.right, m_szMeasured.cx, m_GetHorizontalAlignment(), L"Left", L"Right", m_rc.left,
              m_rc.right);
    placeSpan(rcInner.top, rcInner.bottom, m_szMeasured.cy, m_GetVerticalAlignment(), L"Top", L"Bottom", m_rc.top,
              m_rc.bottom);
}

CRect UIEltContainer::m_ArrangeBase(const CRect& rcAvailable, bool bPlace, bool bRecurse, CPNGStore* pPNGStore,
                                    int nDPI)
{
    CRect result;
    const CRect inner(rcAvailable.left + m_nMargin[kLeft], rcAvailable.top + m_nMargin[kTop],
                      rcAvailable.right - m_nMargin[kRight], rcAvailable.bottom - m_nMargin[kBottom]);
    // A node that is hidden or collapsed keeps its former rectangle, and its children are not
    // arranged either.
    if (m_GetVisibility() != L"Visible")
        return result;
    if (bPlace) {
        const CString left = m_GetAttribute(CString(L"Canvas.Left"));
        const CString top = m_GetAttribute(CString(L"Canvas.Top"));
        // A canvas position counts from the available rectangle without the margin: "20" in a
        // space starting at 100, measured 50 wide, gives 120 to 170. When just one of the two is
        // written, the other axis keeps its old edges, as alignment is used only when both are
        // missing.
        if (!left.IsEmpty()) {
            m_rc.left = m_AddPixels(rcAvailable.left, m_ReadPixels(left));
            m_rc.right = m_AddPixels(m_rc.left, m_szMeasured.cx);
        }
        if (!top.IsEmpty()) {
            m_rc.top = m_AddPixels(rcAvailable.top, m_ReadPixels(top));
            m_rc.bottom = m_AddPixels(m_rc.top, m_szMeasured.cy);
        }
        if (left.IsEmpty() && top.IsEmpty())
            m_PlaceByAlignment(inner);
        if (m_HasVisibleArea())
            result = m_rc;
    }
    if (bRecurse) {
        for (const auto& pChild : m_Children) {
            // Children are arranged within m_rc, so this node must have its own place first.
            const CRect rcChild = pChild->m_Arrange(this, m_rc, true, true, pPNGStore, nDPI);
            // A node that exactly fills the inner rectangle reports a child's rectangle instead of
            // its own. The first child's answer then stays, unless it is null or again equals the
            // inner one, when the next child's replaces it.
            if (result.IsRectNull() || result == inner)
                result = rcChild;
        }
    }
    return result;
}

CString UIEltContainer::m_GetAttribute(const CString&) const
{
    return CString();
}

CString UIEltContainer::m_GetHorizontalAlignment() const
{
    return CString();
}

CString UIEltContainer::m_GetVerticalAlignment() const
{
    return CString();
}

void UIEltContainer::m_LoadChildDefinitions(const CString&, const MarkupNode&) {}

bool UIEltContainer::m_SetAttribute(const CString& strName, const CString& strValue)
{
    if (strName == L"Name")
        m_strName = strValue;
    else if (strName == L"Width")
        m_strWidth = strValue;
    else if (strName == L"Height")
        m_strHeight = strValue;
    else if (strName == L"Visibility")
        m_strVisibility = strValue;
    else if (strName == L"Orientation")
        m_strOrientation = strValue;
    else if (strName == L"Margin") {
        const std::vector<CString> parts = Text::m_Split(strValue, CString(L","));
        int values[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < parts.size() && i < 4; ++i)
            values[i] = m_ReadPixels(parts[i]);
        // Given as left, top, right, bottom; one part sets all four sides,
        // two or three parts repeat left and top.
        const size_t n = parts.size();
        // The members are stored left, right, top, bottom, unlike the text: "1,2,3,4" is stored as
        // 1, 3, 2, 4. Parts after the fourth are ignored.
        m_nMargin[kLeft] = values[0];
        m_nMargin[kTop] = n == 1 ? values[0] : values[1];
        m_nMargin[kRight] = n >= 3 ? values[2] : values[0];
        m_nMargin[kBottom] = n >= 4 ? values[3] : m_nMargin[kTop];
    } else
        return false;
    return true;
}

CRect UIEltContainer::m_GetBounds() const
{
    // The first child with a non-null answer decides; the rectangles are not united.
    for (const auto& pChild : m_Children) {
        const CRect rc = pChild->m_GetBounds();
        if (!rc.IsRectNull())
            return rc;
    }
    return CRect();
}

void UIEltContainer::m_Prepare(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                               CUIMain* pPage, CZORObject* pContext, bool bFlag)
{
    for (const auto& pChild : m_Children) {
        // The child is laid out anew within this node's present rectangle before it is prepared.
        // This node and the child's siblings keep their sizes and places.
        if (pChild->m_GetNeedsLayout() != 0) {
            pChild->m_Measure(pPNGStore, pMeasurer, true, true);
            pChild->m_Arrange(this, m_rc, true, true, pPNGStore, kDPI);
            pChild->m_SetNeedsLayout(0, true);
        }
        if (pChild->m_IsCollapsed())
            continue;
        if (pChild->m_IsVisible())
            pChild->m_Prepare(pPNGStore, pMeasurer, pInterface, pPage, pContext, bFlag);
        // An open attached group is prepared even when its child is hidden, but not when the child
        // is collapsed.
        if (pChild->m_IsAttachedOpen() && pChild->m_GetAttachedGroup())
            pChild->m_GetAttachedGroup()->m_PrepareAttached(pPNGStore, pMeasurer, pInterface, bFlag);
    }
}

void UIEltContainer::m_AddChildClickItems(CUIEltObject& child, CClickList& clickList,
                                          CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                          CUIMain* pPage, CZORObject* pContext, bool bFlag)
{
    if (child.m_IsCollapsed())
        return;
    // The subtree goes in before the blocked check; its elements meet the same check in their own
    // call.
    if (child.m_IsVisible())
        child.m_AddClickItems(clickList, pMeasurer, pInterface, pPage, pContext, bFlag);
    // A blocked page (one dialog open over it, or inactive) gives no click
    // items.
    if (pPage && pPage->m_IsBlocked(pInterface))
        return;
    if (child.m_IsAttachedOpen() && child.m_GetAttachedGroup()) {
        CUIGroup* pGroup = child.m_GetAttachedGroup();
        pGroup->m_AddViewClickItems(clickList, pMeasurer, pInterface, pGroup->m_GetEPCMode(), bFlag);
    }
    // The page makes the item and may answer null, in which case the element gets none.
    if (child.m_IsClickable() && pPage)
        if (std::unique_ptr<ClickItem> pItem = pPage->m_CreateClickItem(&child))
            clickList.m_Add(std::move(pItem));
}

void UIEltContainer::m_AddClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                     CZORInterface* pInterface, CUIMain* pPage, CZORObject* pContext, bool bFlag)
{
    for (const auto& pChild : m_Children)
        m_AddChildClickItems(*pChild, clickList, pMeasurer, pInterface, pPage, pContext, bFlag);
}

void UIEltContainer::m_CloseAttached()
{
    m_bAttachedOpen = false;
    for (const auto& pChild : m_Children)
        pChild->m_CloseAttached();
}

void UIEltContainer::m_ClearAttachedFlags()
{
    // Unlike m_CloseAttached this is not virtual, so it resets the flags and nothing else.
    m_bAttachedOpen = false;
    for (const auto& pChild : m_Children)
        pChild->m_ClearAttachedFlags();
}

bool UIEltContainer::m_KeepsOpenAt(const CPoint& pt) const
{
    return std::any_of(m_Children.begin(), m_Children.end(),
                       [&pt](const auto& pChild) { return pChild->m_KeepsOpenAt(pt); });
}

bool UIEltContainer::m_CreateNative(CZORBaseApp* pApp, int nValue)
{
    bool bResult = false;
    // There is no early exit: each child gets its call whatever the one before it answered.
    for (const auto& pChild : m_Children)
        bResult = pChild->m_CreateNative(pApp, nValue);
    return bResult;
}

void UIEltContainer::m_CollectAttachedGroups(std::vector<CUIGroup*>& groups)
{
    for (const auto& pChild : m_Children)
        pChild->m_CollectAttachedGroups(groups);
}

CUIEltObject* UIEltContainer::m_GetChild(int nIndex) const
{
    // An index out of range, negative ones included, gives null.
    return nIndex >= 0 && nIndex < m_GetChildCount() ? m_Children[static_cast<size_t>(nIndex)].get() : nullptr;
}

void UIEltContainer::m_AddChild(std::unique_ptr<CUIEltObject> pChild)
{
    // The child must not be null, as the passes use the entries without a check.
    m_Children.push_back(std::move(pChild));
}

UIEltContainer* UIEltContainer::m_FindByName(const CString& strName)
{
    // Unlike m_FindElement this can return the page root itself. With duplicate names the first in
    // document order wins.
    if (strName == m_strName)
        return this;
    for (const auto& pChild : m_Children)
        if (UIEltContainer* pFound = pChild->m_FindByName(strName))
            return pFound;
    return nullptr;
}

CUIEltObject* UIEltContainer::m_FindBySerial(std::uint64_t nSerial)
{
    // This class has no serial to compare, so it only passes on the first hit among its children.
    for (const auto& pChild : m_Children)
        if (CUIEltObject* pFound = pChild->m_FindBySerial(nSerial))
            return pFound;
    return nullptr;
}

UIEltContainer* UIEltContainer::m_FindParentOf(const CUIEltObject* pElement)
{
    // Direct children are compared first, by address alone, and only then are their subtrees
    // searched.
    for (const auto& pChild : m_Children)
        if (pChild.get() == pElement)
            return this;
    for (const auto& pChild : m_Children)
        if (UIEltContainer* pFound = pChild->m_FindParentOf(pElement))
            return pFound;
    return nullptr;
}

bool UIEltContainer::m_IsLoaded(const MarkupNode& child, bool bEPCMode)
{
    const CString tag = child.m_GetAttribute(CString(L"Tag"));
    // The words are found anywhere within the Tag, and the debug one wins over the mode: a Tag
    // holding both is never loaded.
    if (tag.Find(CString(L"debugonly")) >= 0)
        return false;
    return bEPCMode || tag.Find(CString(L"epconly")) < 0;
}

void UIEltContainer::m_LoadChildElement(CUIRoot* pUIRoot, const MarkupNode& child, CUIMain* pPage, bool bEPCMode)
{
    const CString name = child.m_GetAttribute(CString(L"Name"));
    std::unique_ptr<CUIEltObject> pElement =
        pPage ? pPage->m_CreateElement(pUIRoot, this, nullptr, child.m_strName, name) : nullptr;
    if (!pElement)
        return;
    pElement->m_SetName(name);
    pElement->m_Load(pUIRoot, child, pPage, bEPCMode);
    // Appended only after loading, so a search from this node does not find the element while its
    // own m_Load runs.
    m_Children.push_back(std::move(pElement));
}
