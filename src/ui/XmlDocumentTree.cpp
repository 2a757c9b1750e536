// The markup-tree operations of the XML text layer. They live beside the
// tree so that the plan documents never include the UI toolkit.

#include "documents/XmlDocument.h"
#include "ui/MarkupNode.h"

void CXmlDocument::TreeDeleter::operator()(MarkupNode* pNode) const
{
    delete pNode;
}

int32_t CXmlDocument::m_ParseTree()
{
    m_pTree.reset(new MarkupNode);
    return m_pTree->m_Parse(m_strText, nullptr);
}

MarkupNode& CXmlDocument::m_GetRootNode()
{
    if (!m_pTree)
        m_pTree.reset(new MarkupNode);
    return *m_pTree;
}
