/*
 * Turns a page's markup into an element tree and runs the measuring, arranging, preparing and
 * drawing passes over it. Loading parses the text, builds the elements and only then applies
 * attributes, first the root's and then the children's. The layout pass remembers the rectangle it
 * last worked for and stops early while that stays the same. The remaining functions search the
 * tree for parents, contained elements and neighbouring text boxes.
 */
#include "ui/UILayout.h"

#include "documents/MarkupNode.h"
#include "documents/XmlDocument.h"
#include "foundation/PageStore.h"
#include "foundation/Text.h"
#include "ui/UIEltObject.h"
#include "ui/UIMain.h"

#include <algorithm>

void LoadUIPage(UILayout& layout, CUIRoot* pUIRoot, CUIMain* pPage, CPageStore* pPageStore, bool bEPCMode)
{
    // Without a store the text is empty, which takes the same path as an unknown page.
    layout.m_LoadText(pUIRoot, pPage, pPageStore ? pPageStore->m_GetPageText(layout.m_GetName()) : CString(),
                      bEPCMode);
}

void UILayout::m_LoadText(CUIRoot* pUIRoot, CUIMain* pPage, const CString& strText, bool bEPCMode)
{
    // Kept so that CUIMain::m_ObtainLayout can tell whether this tree fits the mode it is asked
    // for.
    m_bEPCMode = bEPCMode;
    CXmlDocument document(strText);
    document.m_ParseTree();
    const MarkupNode& root = document.m_GetRootNode();
    m_Load(pUIRoot, root, pPage, bEPCMode);
    // The qualified call runs the container's own version, whatever a derived class overrides.
    for (const auto& [name, value] : root.m_Attributes)
        UIEltContainer::m_SetAttribute(name, value);
    for (const auto& pChild : m_Children)
        pChild->m_ApplyAttributes();
}

void UILayout::m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode)
{
    for (const auto& pChild : node.m_Children)
        if (m_IsLoaded(*pChild, bEPCMode))
            m_LoadChildElement(pUIRoot, *pChild, pPage, bEPCMode);
    // Property elements of the root ("Page.Resources") go to the
    // definitions hook, which keeps nothing of them.
    const CString prefix = node.m_strName + CString(L".");
    // For a root named "Page" the prefix is "Page.", so "Page.Resources" is passed on as
    // "Resources". The length test drops a bare "Page.", which would leave an empty name.
    for (const auto& pChild : node.m_Children)
        if (pChild->m_strName.GetLength() > prefix.GetLength() && pChild->m_strName.Find(prefix) == 0)
            m_LoadChildDefinitions(pChild->m_strName.Mid(prefix.GetLength()), *pChild);
}

CSize UILayout::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse)
{
    m_bMeasured = true;
    return UIEltContainer::m_Measure(pPNGStore, pMeasurer, bStore, bRecurse);
}

void UILayout::m_Layout(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, const CRect& rcPage, int nDPI)
{
    if (m_szMeasured.cx == 0 && m_szMeasured.cy == 0)
        m_Measure(pPNGStore, pMeasurer, true, true);
    // Only the layout's own rectangle counts: a different rcPage alone does not arrange again.
    if (m_rc == m_rcLastLayout)
        return;
    CRect result = m_Arrange(this, m_rc, false, true, pPNGStore, nDPI);
    // When arranging yields no rectangle, a single top-level element stands in with its own.
    if (result.IsRectNull() && m_Children.size() == 1)
        result = m_Children.front()->m_GetRect();
    // Sizes are compared, not positions: an 800 by 600 result at (10, 10) on an 800 by 600 page at
    // (0, 0) becomes the page rectangle, dropping the offset.
    if (result.Width() == rcPage.Width() && result.Height() == rcPage.Height())
        result = rcPage;
    m_rcContent = result;
    m_rcLastLayout = m_rc;
}

void UILayout::m_DrawTree(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                          CZORObject* pContext, bool bFlag)
{
    if (!m_IsVisible())
        return;
    for (const auto& pChild : m_Children)
        pChild->m_DrawElement(drawing, pInterface, pPage, this, pContext, bFlag);
}

void UILayout::m_PrepareTree(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                             CUIMain* pPage, CZORObject* pContext, bool bFlag)
{
    if (m_IsVisible())
        m_Prepare(pPNGStore, pMeasurer, pInterface, pPage, pContext, bFlag);
}

CUIEltObject* UILayout::m_FindParent(const CUIEltObject* pElement)
{
    // A top-level element is not searched for itself, since its parent is this layout, which is
    // reported as none.
    for (const auto& pChild : m_Children)
        if (pChild.get() != pElement)
            if (UIEltContainer* pParent = pChild->m_FindParentOf(pElement))
                return pParent->m_GetUIEltObject();
    return nullptr;
}

CUIEltObject* UILayout::m_ContainsElement(const CUIEltObject* pElement)
{
    for (const auto& pChild : m_Children)
        if (CUIEltObject* pFound = pChild->m_Contains(pElement))
            return pFound;
    return nullptr;
}

CUIEltTextBoxBase* UILayout::m_StepTextBox(const CUIEltTextBoxBase* pTextBox, int nStep)
{
    std::vector<CUIEltTextBoxBase*> boxes;
    m_CollectTextBoxes(boxes);
    const auto it = std::find(boxes.begin(), boxes.end(), pTextBox);
    if (it == boxes.end())
        return nullptr;
    const auto n = static_cast<long>(boxes.size());
    // Adding n keeps the sum from going negative before the remainder. With three boxes, stepping
    // back from 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0. A lone
    // box leads back to itself. An empty list has already returned, so n is not zero.
    const long index = ((it - boxes.begin()) + nStep + n) % n;
    return boxes[static_cast<size_t>(index)];
}

CUIEltTextBoxBase* UILayout::m_NextTextBox(const CUIEltTextBoxBase* pTextBox)
{
    return m_StepTextBox(pTextBox, 1);
}

CUIEltTextBoxBase* UILayout::m_PreviousTextBox(const CUIEltTextBoxBase* pTextBox)
{
    return m_StepTextBox(pTextBox, -1);
}
