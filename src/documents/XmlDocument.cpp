#include "documents/XmlDocument.h"

#include "documents/MarkupNode.h"

#include "foundation/Text.h"

namespace {

// Takes the next attribute name and the "=" after it. False at the end of
// the list: no name, or a name that is not followed by "=". Stopping there
// matters: reading on would take a text without "=" apart one character at
// a time, one entry per character.
bool takeAttributeName(CString& rest, CString& name)
{
    name = Text::m_TakeToken(rest, CString(L"="), false);
    name.TrimRight();
    if (name.IsEmpty() || rest.IsEmpty() || rest[0] != L'=')
        return false;
    rest = rest.Mid(1);
    return true;
}

} // namespace

CXmlDocument::CXmlDocument() = default;

CXmlDocument::CXmlDocument(const CString& text)
    : m_strText(text)
{
}

CXmlDocument::~CXmlDocument() = default;

// ---- finding elements ----

int CXmlDocument::m_FindElement(const CString& text, const CString& name, CString& content, CString& attributes)
{
    content.Empty();
    attributes.Empty();
    if (text.IsEmpty())
        return -1;

    const CString plainTag = L"<" + name + L">";
    const int plainPos = text.Find(plainTag);
    const int attributedPos = text.Find(L"<" + name + L" ");
    CString elementName = name;
    int pos = -1;
    int contentStart = -1;
    if (plainPos >= 0 && (attributedPos < 0 || plainPos < attributedPos)) {
        pos = plainPos;
        contentStart = plainPos + plainTag.GetLength();
    } else {
        const int blank = name.Find(L' ');
        if (blank >= 0) {
            elementName = name.LeftChars(blank);
            pos = text.Find(L"<" + name);
        } else {
            pos = attributedPos;
        }
        if (pos < 0)
            return -1;
        const int close = text.Find(L'>', pos);
        if (close < 0)
            return -1;
        const int attributeStart = pos + elementName.GetLength() + 2;
        attributes = text.Mid(attributeStart, close - attributeStart);
        if (!attributes.IsEmpty() && attributes[attributes.length() - 1] == L'/') {
            attributes = attributes.LeftChars(attributes.GetLength() - 1);
            return pos;
        }
        contentStart = close + 1;
    }

    const int end = text.Find(L"</" + elementName + L">", contentStart);
    content = end < 0 ? text.Mid(contentStart) : text.Mid(contentStart, end - contentStart);
    return pos;
}

CString CXmlDocument::m_GetTagText(const CString& text, const CString& name)
{
    CString content;
    CString attributes;
    m_FindElement(text, name, content, attributes);
    return content;
}

CString CXmlDocument::m_GetElementText(const CString& name) const
{
    return m_GetTagText(m_strText, name);
}

// ---- attribute lists ----

void CXmlDocument::m_ReadAttributes(const CString& text, XmlAttributes& attributes)
{
    CString rest = text;
    CString name;
    while (!rest.IsEmpty() && takeAttributeName(rest, name)) {
        const CString value = Text::m_TakeQuoted(rest);
        m_AddAttribute(attributes, name, value);
    }
}

int CXmlDocument::m_ReadTagAttributes(const CString& text, XmlAttributes& attributes)
{
    CString rest = text;
    rest.Replace(L"'", L"\"");
    CString name;
    while (!rest.IsEmpty() && takeAttributeName(rest, name)) {
        CString value;
        if (!rest.IsEmpty() && rest[0] == L'"') {
            value = Text::m_TakeQuoted(rest);
        } else {
            value = Text::m_TakeToken(rest, CString(), false);
            if (!rest.IsEmpty() && (rest[0] == L' ' || rest[0] == L';'))
                rest = rest.Mid(1);
        }
        m_AddAttribute(attributes, name, value);
    }
    return static_cast<int>(attributes.size());
}

bool CXmlDocument::m_AddAttribute(XmlAttributes& attributes, const CString& name, const CString& value)
{
    return attributes.emplace(name, value).second;
}

// ---- writing ----

void CXmlDocument::m_AppendLine(const CString& line)
{
    m_strText += line;
    m_strText += L"\r\n";
}

void CXmlDocument::m_OpenElement(const CString& tagText)
{
    m_AppendLine(L"<" + tagText + L">");
}

void CXmlDocument::m_CloseElement(const CString& name)
{
    m_AppendLine(L"</" + name + L">");
}

void CXmlDocument::m_WriteElement(const CString& name, const CString& value)
{
    if (value.IsEmpty())
        m_AppendLine(L"<" + name + L" />");
    else
        m_AppendLine(L"<" + name + L">" + Text::m_ConvertHtmlEntities(value, true) + L"</" + name + L">");
}

void CXmlDocument::m_WriteElementInt(const CString& name, int value)
{
    m_AppendLine(L"<" + name + L">" + Text::m_Int2String(value) + L"</" + name + L">");
}

int32_t CXmlDocument::m_ParseTree()
{
    m_pTree = std::make_unique<MarkupNode>();
    return m_pTree->m_Parse(m_strText, nullptr);
}

MarkupNode& CXmlDocument::m_GetRootNode()
{
    if (!m_pTree)
        m_pTree = std::make_unique<MarkupNode>();
    return *m_pTree;
}
