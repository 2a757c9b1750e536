#pragma once

// The small element tree into which markup texts (the UI page texts) are
// parsed: elements with a tag name, attributes sorted by name and ordered
// children, and text nodes. No namespaces, entities, comments or
// validation: parsing never fails, it reads what it can.

#include "documents/XmlDocument.h"
#include "foundation/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MarkupNode {
public:
    // The name of text nodes.
    static const wchar_t* const kTextName;
    // Elements nested deeper than this are not read: the text from there on
    // is dropped, so that neither the parser nor the tree's recursive
    // operations can exhaust the stack.
    static constexpr int kMaxDepth = 256;

    MarkupNode() = default;
    MarkupNode(const MarkupNode&) = delete;
    MarkupNode& operator=(const MarkupNode&) = delete;

    // Fills this empty node from the start of the text and answers the
    // number of characters consumed. Text before the first "<" becomes a
    // text node of the parent when there is one and it holds anything but
    // blanks, tabs and line breaks. A closing tag is not consumed (the
    // answer is its position); an element that is never closed runs to the
    // end of the text, or to a closing tag of an enclosing element.
    int32_t m_Parse(const CString& text, MarkupNode* pParent);

    // The attribute's value; empty when there is none.
    CString m_GetAttribute(const CString& name) const;
    // The node's own text, else the text of its only child when that is a
    // text node, else empty.
    CString m_GetText() const;
    bool m_IsText() const { return m_strName == kTextName; }

    // The first descendant (depth first, in document order, this node not
    // included) with the name, and with the attribute's value as well.
    MarkupNode* m_FindDescendant(const CString& name);
    const MarkupNode* m_FindDescendant(const CString& name) const;
    MarkupNode* m_FindDescendantWith(const CString& name, const CString& attribute, const CString& value);
    const MarkupNode* m_FindDescendantWith(const CString& name, const CString& attribute,
                                           const CString& value) const;

    // Markup text of the node and its subtree: attributes in name order,
    // nothing escaped, " />" for an element without written children.
    CString m_Write() const;
    CString m_WriteChildren() const;

    std::unique_ptr<MarkupNode> m_Clone() const;
    void m_RemoveFirstChild();

    CString m_strName;        // as written ("Grid.Background"); kTextName for text nodes
    XmlAttributes m_Attributes;
    std::vector<std::unique_ptr<MarkupNode>> m_Children;
    CString m_strText;        // text nodes only

private:
    size_t m_ParseFrom(const std::wstring& text, size_t start, MarkupNode* pParent, int depth);
    void m_WriteTo(std::wstring& out) const;
};
