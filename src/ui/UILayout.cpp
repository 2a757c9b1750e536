#include "ui/UILayout.h"

#include "documents/MarkupNode.h"
#include "documents/XmlDocument.h"
#include "foundation/PageStore.h"
#include "foundation/Text.h"
#include "ui/UIEltObject.h"
#include "ui/UIMain.h"

void UILayout::m_Load(CUIRoot* pUIRoot, CUIMain* pPage, CPageStore* pPageStore, bool bVariant)
{
    m_LoadText(pUIRoot, pPage, pPageStore ? pPageStore->m_GetPageText(m_strName) : CString(), bVariant);
}

void UILayout::m_LoadText(CUIRoot* pUIRoot, CUIMain* pPage, const CString& strText, bool bVariant)
{
    m_bVariant = bVariant;
    m_strSource = strText;
    CXmlDocument document(strText);
    document.m_ParseTree();
    const MarkupNode& root = document.m_GetRootNode();
    m_Load(pUIRoot, root, pPage, bVariant);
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
}

CSize UILayout::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse)
{
    m_bMeasured = true;
    return UIEltContainer::m_Measure(pPNGStore, pMeasurer, bStore, bRecurse);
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
