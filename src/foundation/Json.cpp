// The reader does not tokenise: it hides quoted strings, then nested objects
// and arrays (innermost first) behind numbered placeholders, splits the flat
// text left at commas and colons, and recurses into the hidden parts.

#include "foundation/Json.h"

#include "foundation/Text.h"

#include <string>

namespace {

// The protected texts, with a flag per object and array entry so that each
// is expanded at most once. Real nesting refers to every entry exactly once;
// placeholder-like text typed outside quotes could otherwise refer to an
// entry again, or to one that contains it, and make the tree explode or the
// recursion never end.
struct Protected {
    std::vector<CString> strings;
    std::vector<CString> objects;
    std::vector<CString> arrays;
    std::vector<bool> objectUsed;
    std::vector<bool> arrayUsed;
};

const CString kStringMark = L"##";
const CString kObjectOpen = L"<<";
const CString kObjectMark = L">>";
const CString kArrayMark = L"~~";

CString placeholder(const wchar_t* open, const wchar_t* close, size_t k)
{
    return CString(open + std::to_wstring(k) + close);
}

bool startsWith(const CString& text, const CString& prefix)
{
    return text.imp.compare(0, prefix.imp.size(), prefix.imp) == 0;
}

// The number of a placeholder: without its first two characters and every
// further occurrence of the closing mark. Text after the placeholder makes
// the conversion fail and gives 0.
int placeholderNumber(const CString& text, const CString& mark)
{
    CString rest = text.Mid(2);
    rest.Replace(mark, CString());
    return Text::m_String2Int(rest);
}

// The protected text of entry n, or nothing when n names no entry.
const CString* entry(const std::vector<CString>& table, int n)
{
    if (n < 0 || static_cast<size_t>(n) >= table.size())
        return nullptr;
    return &table[static_cast<size_t>(n)];
}

void trimBlanks(CString& text)
{
    text.TrimLeftSpaces();
    text.TrimRight();
}

// Deeper nesting than any real options block or command stays unexpanded,
// so that a text of brackets alone cannot exhaust the stack.
constexpr int kMaxDepth = 256;

void SplitJsonMembers(const CString& text, CJsonNode& parent, Protected& prot, int depth)
{
    if (text.IsEmpty())
        return;
    for (const CString& part : Text::m_Split(text, L",", 0)) {
        CString name;
        CString value;
        if (parent.m_bIsArray) {
            value = part;
        } else {
            auto [left, right] = Text::m_SplitAtFirst(part, L":");
            name = left;
            value = right;
            trimBlanks(name);
        }
        if (startsWith(name, kStringMark)) {
            if (const CString* s = entry(prot.strings, placeholderNumber(name, kStringMark)))
                name = *s;
        }
        trimBlanks(value);

        auto child = std::make_unique<CJsonNode>();
        child->m_strName = name;
        CJsonNode& added = *child;
        parent.m_Children.push_back(std::move(child));

        const bool canNest = depth < kMaxDepth;
        if (value.GetLength() > 2 && startsWith(value, kObjectOpen)) {
            const int n = placeholderNumber(value, kObjectMark);
            if (canNest && entry(prot.objects, n) && !prot.objectUsed[static_cast<size_t>(n)]) {
                prot.objectUsed[static_cast<size_t>(n)] = true;
                SplitJsonMembers(prot.objects[static_cast<size_t>(n)], added, prot, depth + 1);
                continue;
            }
        } else if (value.GetLength() > 2 && startsWith(value, kArrayMark)) {
            const int n = placeholderNumber(value, kArrayMark);
            if (canNest && entry(prot.arrays, n) && !prot.arrayUsed[static_cast<size_t>(n)]) {
                prot.arrayUsed[static_cast<size_t>(n)] = true;
                added.m_bIsArray = 1;
                SplitJsonMembers(prot.arrays[static_cast<size_t>(n)], added, prot, depth + 1);
                continue;
            }
        } else if (startsWith(value, kStringMark)) {
            // A restored string is plain text, never taken for a placeholder.
            if (const CString* s = entry(prot.strings, placeholderNumber(value, kStringMark)))
                value = *s;
        }
        // A placeholder that names no entry, one already used, or one nested
        // too deep stays as written.
        added.m_strValue = value;
    }
}

void protectStrings(CString& text, Protected& prot)
{
    const size_t single = text.find(L'\'');
    const size_t dbl = text.find(L'"');
    const wchar_t delimiter
        = (single != std::wstring::npos && (dbl == std::wstring::npos || single < dbl)) ? L'\'' : L'"';
    for (;;) {
        const size_t p = text.find(delimiter);
        if (p == std::wstring::npos)
            return;
        const size_t q = text.find(delimiter, p + 1);
        if (q == std::wstring::npos)
            return;
        const CString k = placeholder(L"##", L"##", prot.strings.size());
        prot.strings.push_back(text.Mid(p + 1, q - p - 1));
        text.imp.replace(p, q - p + 1, k.imp);
    }
}

void protectBrackets(CString& text, Protected& prot)
{
    for (;;) {
        const size_t d = text.rfind(L'{');
        const size_t t = text.rfind(L'[');
        if (d == std::wstring::npos && t == std::wstring::npos)
            return;
        if (t == std::wstring::npos || (d != std::wstring::npos && d > t)) {
            const size_t e = text.find(L'}', d + 1);
            if (e == std::wstring::npos)
                return;
            const CString k = placeholder(L"<<", L">>", prot.objects.size());
            prot.objects.push_back(text.Mid(d + 1, e - d - 1));
            prot.objectUsed.push_back(false);
            text.imp.replace(d, e - d + 1, k.imp);
        } else {
            const size_t e = text.find(L']', t + 1);
            if (e == std::wstring::npos)
                return;
            const CString k = placeholder(L"~~", L"~~", prot.arrays.size());
            prot.arrays.push_back(text.Mid(t + 1, e - t - 1));
            prot.arrayUsed.push_back(false);
            text.imp.replace(t, e - t + 1, k.imp);
        }
    }
}

} // namespace

void ParseJsonText(std::unique_ptr<CJsonNode>& root, const CString& text)
{
    if (!root)
        root = std::make_unique<CJsonNode>();

    CString work = text;
    trimBlanks(work);
    if (!work.IsEmpty() && work[0] == L'[' && work[work.size() - 1] == L']')
        work = CString(L"(barelist): ") + work;
    if (work.GetLength() >= 2 && work[0] == L'{' && work[work.size() - 1] == L'}') {
        work = work.Mid(1, work.size() - 2);
        trimBlanks(work);
    }

    Protected prot;
    protectStrings(work, prot);
    protectBrackets(work, prot);
    SplitJsonMembers(work, *root, prot, 0);

    if (root->m_Children.size() == 1 && root->m_Children[0]->m_strName == L"(barelist)") {
        std::unique_ptr<CJsonNode> list = std::move(root->m_Children[0]);
        list->m_strName.Empty();
        root = std::move(list);
    }
}

CString FindJsonChild(const CJsonNode& node, const CString& name)
{
    for (const auto& child : node.m_Children)
        if (child->m_strName == name)
            return child->m_strValue;
    return CString();
}

int FindJsonChildInt(const CJsonNode& node, const CString& name)
{
    for (const auto& child : node.m_Children)
        if (child->m_strName == name)
            return Text::m_String2Int(child->m_strValue);
    return 0;
}
