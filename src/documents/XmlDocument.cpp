#include "documents/XmlDocument.h"

#include "documents/MarkupNode.h"

#include "foundation/Text.h"

#include <algorithm>
#include <string>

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

// A character XML 1.0 allows in a document: tab, LF, CR, and everything from
// U+0020 up except the surrogates, U+FFFE and U+FFFF.
bool isXmlChar(uint32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    return c <= 0x10FFFF;
}

// The text with every character XML 1.0 forbids dropped, so that any parser
// reads what is written. A high surrogate followed by a low one (a text that
// came through UTF-16) stands for one character and is kept as that
// character; a surrogate on its own is dropped.
CString withoutForbiddenXmlChars(const CString& text)
{
    const std::wstring& in = text.imp;
    // Nearly every text is allowed as it is (the archive's base64 text is
    // half a megabyte): it is then handed on without a copy made character
    // by character.
    if (std::all_of(in.begin(), in.end(), [](wchar_t c) { return c >= 0x20 && c < 0xD800; }))
        return text;
    std::wstring out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(in[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size()) {
            const uint32_t low = static_cast<uint32_t>(in[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        if (isXmlChar(c))
            out += in[i];
    }
    return CString(out);
}

// A character the written text gives as an entity.
bool needsEntity(wchar_t c)
{
    switch (c) {
    case L'&':
    case L'<':
    case L'>':
    case L'\u00a3':
    case L'\u00bc':
    case L'\u00bd':
    case L'\u00be':
        return true;
    default:
        return false;
    }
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
    // Callers may hand back the tag text they opened with; an end tag holds
    // the element's name only.
    const int blank = name.Find(L' ');
    m_AppendLine(L"</" + (blank < 0 ? name : name.LeftChars(blank)) + L">");
}

void CXmlDocument::m_WriteElement(const CString& name, const CString& text)
{
    const CString value = withoutForbiddenXmlChars(text);
    if (value.IsEmpty()) {
        m_AppendLine(L"<" + name + L" />");
        return;
    }
    // Most values hold none of the characters the entities replace.
    const bool bPlain = std::none_of(value.imp.begin(), value.imp.end(), needsEntity);
    // Appended piece by piece: a value may be the whole archive.
    std::wstring& out = m_strText.imp;
    out += L'<';
    out += name.imp;
    out += L'>';
    out += bPlain ? value.imp : Text::m_ConvertHtmlEntities(value, true).imp;
    out += L"</";
    out += name.imp;
    out += L">\r\n";
}

void CXmlDocument::m_WriteElementInt(const CString& name, int value)
{
    m_AppendLine(L"<" + name + L">" + CString(std::to_wstring(value)) + L"</" + name + L">");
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
