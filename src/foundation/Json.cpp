// The reader does not tokenise: it hides quoted strings, then nested objects
// and arrays (innermost first) behind numbered placeholders, splits the flat
// text left at commas and colons, and recurses into the hidden parts. Every
// step is linear in the text, so a plan's options block of any length reads
// in time proportional to it.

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
    // Built anew in one pass: a long run of placeholders stays linear.
    std::wstring rest;
    const std::wstring& in = text.imp;
    const std::wstring& m = mark.imp;
    for (size_t i = 2; i < in.size();) {
        if (in.compare(i, m.size(), m) == 0) {
            i += m.size();
        } else {
            rest += in[i];
            ++i;
        }
    }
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

// The quote that delimits strings: the single quote when it comes before
// any double quote, otherwise the double quote.
wchar_t stringDelimiter(const std::wstring& text)
{
    const size_t single = text.find(L'\'');
    const size_t dbl = text.find(L'"');
    return (single != std::wstring::npos && (dbl == std::wstring::npos || single < dbl)) ? L'\'' : L'"';
}

// Hides quoted strings, then objects and arrays (innermost first) behind
// numbered placeholders, in one left-to-right pass with a stack of the open
// brackets: each character is copied into the output once and moved into a
// table at most once, so the work grows with the length of the text. Nothing
// inside quotes is interpreted; a quote without a partner stays as written.
// A closing bracket that does not close the innermost open bracket is an
// ordinary character, and an opening bracket never closed stays in the text
// with what follows it.
CString protect(const std::wstring& text, Protected& prot)
{
    struct Open {
        wchar_t bracket;
        size_t at; // where the bracket stands in the output
    };
    const wchar_t delimiter = stringDelimiter(text);
    std::wstring out;
    out.reserve(text.size());
    std::vector<Open> open;
    bool bPartnerLeft = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == delimiter && bPartnerLeft) {
            const size_t q = text.find(delimiter, i + 1);
            if (q != std::wstring::npos) {
                out += placeholder(L"##", L"##", prot.strings.size()).imp;
                prot.strings.emplace_back(text.substr(i + 1, q - i - 1));
                i = q;
                continue;
            }
            bPartnerLeft = false;
        }
        if (c == L'{' || c == L'[') {
            open.push_back({c, out.size()});
        } else if (!open.empty() && ((c == L'}' && open.back().bracket == L'{') || (c == L']' && open.back().bracket == L'['))) {
            const size_t at = open.back().at;
            open.pop_back();
            CString inner(out.substr(at + 1));
            out.resize(at);
            if (c == L'}') {
                out += placeholder(L"<<", L">>", prot.objects.size()).imp;
                prot.objects.push_back(std::move(inner));
                prot.objectUsed.push_back(false);
            } else {
                out += placeholder(L"~~", L"~~", prot.arrays.size()).imp;
                prot.arrays.push_back(std::move(inner));
                prot.arrayUsed.push_back(false);
            }
            continue;
        }
        out += c;
    }
    return CString(std::move(out));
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
    SplitJsonMembers(protect(work.imp, prot), *root, prot, 0);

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
