/*
 * Parses markup text into a tree of nodes, searches and copies the tree, and writes it back as
 * text. Parsing is one recursive descent over a shared string: each call fills one node, may first
 * add a text node to its parent, and returns the position where the caller goes on. Searching,
 * copying and writing recurse over the children in the same order, so their depth is bounded by
 * the depth of the tree.
 */
#include "documents/MarkupNode.h"

#include <algorithm>
#include <climits>
#include <utility>

const wchar_t* const MarkupNode::kTextName = L"[text]";

namespace {

// Without the leading "<", because it is compared with the tag text, which starts after that
// character.
const std::wstring kCDataStart = L"![CDATA[";
const std::wstring kCDataEnd = L"]]>";

bool isWhiteSpaceOnly(const std::wstring& text, size_t start, size_t end)
{
    for (size_t i = start; i < end; ++i) {
        const wchar_t c = text[i];
        if (c != L' ' && c != L'\t' && c != L'\r' && c != L'\n')
            return false;
    }
    return true;
}

std::wstring trimBlanks(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L' ');
    // A text of blanks only must leave here, as substr would throw for a start of npos.
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// A child is tested before its own descendants and before its next sibling, which gives document
// order. Node may be const; it is passed on explicitly because a child reached through its
// unique_ptr is not const by itself.
template<typename Node, typename Match>
Node* findDescendant(Node& node, const Match& match)
{
    for (const auto& pChild : node.m_Children) {
        if (match(*pChild))
            return pChild.get();
        if (Node* pFound = findDescendant<Node>(*pChild, match))
            return pFound;
    }
    return nullptr;
}

// A value in double quotes, or in single quotes when it holds a double
// quote but no single one, so that it reads back as it was; a value holding
// both has its double quotes escaped.
void writeAttributeValue(const std::wstring& value, std::wstring& out)
{
    const bool bDouble = value.find(L'"') != std::wstring::npos;
    if (bDouble && value.find(L'\'') == std::wstring::npos) {
        out += L'\'';
        out += value;
        out += L'\'';
        return;
    }
    // For example, the value 5'6" holds both kinds of quote and is written as "5'6&quot;".
    out += L'"';
    for (const wchar_t c : value) {
        if (c == L'"')
            out += L"&quot;";
        else
            out += c;
    }
    out += L'"';
}

} // namespace

int32_t MarkupNode::m_Parse(const CString& text, MarkupNode* pParent)
{
    const size_t end = m_ParseFrom(text.imp, 0, pParent, 0);
    // The position is capped rather than wrapped to a negative number for a text longer than an
    // int32_t can count.
    return static_cast<int32_t>(std::min<size_t>(end, INT32_MAX));
}

// Works on positions in the one text rather than on copies of its rest, so
// that a long page is not copied once per element. Answers the position
// after what this node consumed.
size_t MarkupNode::m_ParseFrom(const std::wstring& text, size_t start, MarkupNode* pParent, int depth)
{
    const size_t n = text.size();
    const size_t open = text.find(L'<', start);
    if (open == std::wstring::npos)
        return n;

    // The text goes to the parent before this node is added there, so "<a>x<b/></a>" gives a the
    // children text and b in that order. A root has no parent, and text before it is dropped.
    if (pParent && open > start && !isWhiteSpaceOnly(text, start, open)) {
        auto pText = std::make_unique<MarkupNode>();
        pText->m_strName = kTextName;
        pText->m_strText = text.substr(start, open - start);
        pParent->m_Children.push_back(std::move(pText));
    }

    const size_t close = text.find(L'>', open + 1);
    if (close == std::wstring::npos)
        return n;
    std::wstring tag = text.substr(open + 1, close - open - 1);

    // The first ">" may lie inside the CDATA content, so the tag text serves only for this prefix
    // test and the real end is searched for separately. The content is taken as it stands, and
    // this node itself becomes the text node.
    if (tag.compare(0, kCDataStart.size(), kCDataStart) == 0) {
        const size_t cdataEnd = text.find(kCDataEnd, open + kCDataStart.size());
        if (cdataEnd == std::wstring::npos)
            return n;
        const size_t contentStart = open + 1 + kCDataStart.size();
        m_strName = kTextName;
        m_strText = text.substr(contentStart, cdataEnd - contentStart);
        return cdataEnd + kCDataEnd.size();
    }

    if (!tag.empty() && tag[0] == L'/')
        return open; // a closing tag: the enclosing element looks at it

    // The slash goes before the blanks are trimmed, so "br /" becomes "br " and then "br".
    const bool bSelfClosing = !tag.empty() && tag.back() == L'/';
    if (bSelfClosing)
        tag.pop_back();
    tag = trimBlanks(tag);
    const size_t blank = tag.find(L' ');
    if (blank == std::wstring::npos) {
        m_strName = tag;
    } else {
        m_strName = tag.substr(0, blank);
        CXmlDocument::m_ReadAttributes(CString(tag.substr(blank + 1)), m_Attributes);
    }
    if (bSelfClosing)
        return close + 1;

    const std::wstring closingTag = L"</" + m_strName.imp + L">";
    size_t pos = close + 1;
    while (pos < n) {
        // Returning the end of the text also ends the loops of all enclosing elements, so parsing
        // stops as a whole. The element at the limit keeps its name and attributes but gets no
        // children.
        if (depth >= kMaxDepth)
            return n;
        auto pChild = std::make_unique<MarkupNode>();
        pos = pChild->m_ParseFrom(text, pos, this, depth + 1);
        // A child without a name met a closing tag or the end of the text and is discarded; any
        // text it found is already in this node's list.
        if (!pChild->m_strName.IsEmpty())
            m_Children.push_back(std::move(pChild));
        // A child that stopped at a closing tag has not moved past it, so the loop must return
        // here or it would never advance. In "<a><b></a>", b starts its content at 6, sees "</a>"
        // there and returns 6; a then takes b as a child, matches its own tag and returns 10.
        if (n - pos >= 3 && text[pos] == L'<' && text[pos + 1] == L'/') {
            // This element ends at any closing tag; only its own is consumed.
            if (text.compare(pos, closingTag.size(), closingTag) == 0)
                return pos + closingTag.size();
            return pos;
        }
    }
    return n;
}

CString MarkupNode::m_GetAttribute(const CString& name) const
{
    const auto it = m_Attributes.find(name);
    return it == m_Attributes.end() ? CString() : it->second;
}

CString MarkupNode::m_GetText() const
{
    if (!m_strText.IsEmpty())
        return m_strText;
    // Mixed content has no single text: "<a>x<b/></a>" has two children and answers empty.
    if (m_Children.size() == 1 && m_Children[0]->m_IsText())
        return m_Children[0]->m_strText;
    return CString();
}

const MarkupNode* MarkupNode::m_FindDescendant(const CString& name) const
{
    return findDescendant(*this, [&](const MarkupNode& node) { return node.m_strName == name; });
}

MarkupNode* MarkupNode::m_FindDescendant(const CString& name)
{
    // The cast to const selects the other overload; without it this method would call itself
    // forever.
    return const_cast<MarkupNode*>(std::as_const(*this).m_FindDescendant(name));
}

const MarkupNode* MarkupNode::m_FindDescendantWith(const CString& name, const CString& attribute,
                                                   const CString& value) const
{
    return findDescendant(*this, [&](const MarkupNode& node) {
        // A missing attribute reads as empty, so searching for an empty value also finds elements
        // that lack the attribute.
        return node.m_strName == name && node.m_GetAttribute(attribute) == value;
    });
}

MarkupNode* MarkupNode::m_FindDescendantWith(const CString& name, const CString& attribute, const CString& value)
{
    return const_cast<MarkupNode*>(std::as_const(*this).m_FindDescendantWith(name, attribute, value));
}

void MarkupNode::m_WriteTo(std::wstring& out) const
{
    if (m_IsText()) {
        out += m_strText.imp;
        return;
    }
    out += L'<';
    out += m_strName.imp;
    for (const auto& [name, value] : m_Attributes) {
        out += L' ';
        out += name.imp;
        out += L'=';
        writeAttributeValue(value.imp, out);
    }
    const size_t beforeContent = out.size();
    out += L'>';
    for (const auto& pChild : m_Children)
        pChild->m_WriteTo(out);
    // Only the ">" was added, so no child wrote anything, which also holds for an empty text node.
    // The ">" is cut off again and "<a>" becomes "<a />".
    if (out.size() == beforeContent + 1) {
        out.resize(beforeContent);
        out += L" />";
    } else {
        out += L"</";
        out += m_strName.imp;
        out += L'>';
    }
}

CString MarkupNode::m_Write() const
{
    std::wstring out;
    m_WriteTo(out);
    return CString(std::move(out));
}

CString MarkupNode::m_WriteChildren() const
{
    std::wstring out;
    for (const auto& pChild : m_Children)
        pChild->m_WriteTo(out);
    return CString(std::move(out));
}

// The copy is deep and shares no node with the original, so either tree can be changed or
// destroyed alone.
std::unique_ptr<MarkupNode> MarkupNode::m_Clone() const
{
    auto pCopy = std::make_unique<MarkupNode>();
    pCopy->m_strName = m_strName;
    pCopy->m_Attributes = m_Attributes;
    pCopy->m_strText = m_strText;
    for (const auto& pChild : m_Children)
        pCopy->m_Children.push_back(pChild->m_Clone());
    return pCopy;
}

void MarkupNode::m_RemoveFirstChild()
{
    // Erasing destroys the child with its whole subtree, so pointers found in it earlier become
    // invalid. A node without children is left as it is.
    if (!m_Children.empty())
        m_Children.erase(m_Children.begin());
}
