// The reader does not tokenise: it hides quoted strings, then nested objects
// and arrays (innermost first) behind numbered placeholders, splits the flat
// text left at commas and colons, and recurses into the hidden parts. Each
// pass walks the text once and every character is moved into a table at
// most once, so the work grows with the length of the text whatever its
// shape.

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

constexpr size_t kNone = static_cast<size_t>(-1);

std::wstring placeholder(const wchar_t* open, const wchar_t* close, size_t k)
{
    return open + std::to_wstring(k) + close;
}

bool startsWith(const CString& text, const CString& prefix)
{
    return text.imp.compare(0, prefix.imp.size(), prefix.imp) == 0;
}

// The number of a placeholder: without its first two characters and every
// further occurrence of the closing mark. Text after the placeholder makes
// the conversion fail and gives 0.
int placeholderNumber(const CString& text, const CString& mark, size_t& nVisited)
{
    std::wstring rest;
    const std::wstring& in = text.imp;
    const std::wstring& m = mark.imp;
    nVisited += in.size();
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

void trimBlanks(CString& text, size_t& nVisited)
{
    nVisited += text.imp.size();
    text.TrimLeftSpaces();
    text.TrimRight();
}

// Deeper nesting than any real options block or command stays unexpanded,
// so that a text of brackets alone cannot exhaust the stack.
constexpr int kMaxDepth = 256;

void SplitJsonMembers(const CString& text, CJsonNode& parent, Protected& prot, int depth, size_t& nVisited)
{
    if (text.IsEmpty())
        return;
    nVisited += text.imp.size();
    for (const CString& part : Text::m_Split(text, L",", 0)) {
        nVisited += part.imp.size();
        CString name;
        CString value;
        if (parent.m_bIsArray) {
            value = part;
        } else {
            auto [left, right] = Text::m_SplitAtFirst(part, L":");
            name = left;
            value = right;
            trimBlanks(name, nVisited);
        }
        if (startsWith(name, kStringMark)) {
            if (const CString* s = entry(prot.strings, placeholderNumber(name, kStringMark, nVisited)))
                name = *s;
        }
        trimBlanks(value, nVisited);

        auto child = std::make_unique<CJsonNode>();
        child->m_strName = name;
        CJsonNode& added = *child;
        parent.m_Children.push_back(std::move(child));

        const bool canNest = depth < kMaxDepth;
        if (value.GetLength() > 2 && startsWith(value, kObjectOpen)) {
            const int n = placeholderNumber(value, kObjectMark, nVisited);
            if (canNest && entry(prot.objects, n) && !prot.objectUsed[static_cast<size_t>(n)]) {
                prot.objectUsed[static_cast<size_t>(n)] = true;
                SplitJsonMembers(prot.objects[static_cast<size_t>(n)], added, prot, depth + 1, nVisited);
                continue;
            }
        } else if (value.GetLength() > 2 && startsWith(value, kArrayMark)) {
            const int n = placeholderNumber(value, kArrayMark, nVisited);
            if (canNest && entry(prot.arrays, n) && !prot.arrayUsed[static_cast<size_t>(n)]) {
                prot.arrayUsed[static_cast<size_t>(n)] = true;
                added.m_bIsArray = 1;
                SplitJsonMembers(prot.arrays[static_cast<size_t>(n)], added, prot, depth + 1, nVisited);
                continue;
            }
        } else if (startsWith(value, kStringMark)) {
            // A restored string is plain text, never taken for a placeholder.
            if (const CString* s = entry(prot.strings, placeholderNumber(value, kStringMark, nVisited)))
                value = *s;
        }
        // A placeholder that names no entry, one already used, or one nested
        // too deep stays as written.
        added.m_strValue = value;
    }
}

// The quote that delimits strings: the single quote when it comes before
// any double quote, otherwise the double quote.
wchar_t stringDelimiter(const std::wstring& text, size_t& nVisited)
{
    const size_t single = text.find(L'\'');
    const size_t dbl = text.find(L'"');
    nVisited += text.size();
    return (single != std::wstring::npos && (dbl == std::wstring::npos || single < dbl)) ? L'\'' : L'"';
}

// Hides the quoted strings: each pair of delimiters and what stands between
// them becomes "##k##". Nothing inside quotes is interpreted; a delimiter
// without a partner stays, and so does everything after it (it has no
// later delimiter either).
std::wstring protectStrings(const std::wstring& text, Protected& prot, size_t& nVisited)
{
    const wchar_t delimiter = stringDelimiter(text, nVisited);
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t p = text.find(delimiter, i);
        const size_t q = p == std::wstring::npos ? p : text.find(delimiter, p + 1);
        if (q == std::wstring::npos) {
            out.append(text, i, std::wstring::npos);
            nVisited += 2 * (text.size() - i);
            break;
        }
        out.append(text, i, p - i);
        const std::wstring mark = placeholder(L"##", L"##", prot.strings.size());
        out += mark;
        prot.strings.emplace_back(text.substr(p + 1, q - p - 1));
        nVisited += 2 * (q + 1 - i) + mark.size();
        i = q + 1;
    }
    return out;
}

// Where each bracket of the text is closed, as the innermost-first rule
// pairs them: the last opening bracket with the first closing bracket of
// its kind after it, again and again. Brackets are taken only after the
// last opening bracket that finds no partner: the rule stops there, and
// that bracket and everything before it stay as written. Read from left to
// right with a stack of the open brackets, a closing bracket closes the
// innermost open bracket when it is of its kind and is ordinary text
// otherwise; an opening bracket left open at the end is one without a
// partner, and the last of them is where the rule stops.
struct Pairs {
    std::vector<size_t> closer;   // for an opening bracket taken: where it is closed; else kNone
    std::vector<size_t> number;   // its entry in the table of its kind
    size_t nObjects = 0;
    size_t nArrays = 0;
};

Pairs pairBrackets(const std::wstring& text, size_t& nVisited)
{
    Pairs pairs;
    pairs.closer.assign(text.size(), kNone);
    pairs.number.assign(text.size(), kNone);
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'{' || c == L'[') {
            open.push_back(i);
        } else if (!open.empty() && ((c == L'}' && text[open.back()] == L'{') || (c == L']' && text[open.back()] == L'['))) {
            pairs.closer[open.back()] = i;
            open.pop_back();
        }
    }
    nVisited += text.size();
    // The rule takes the brackets from the last opening bracket backwards
    // and numbers objects and arrays separately in that order.
    const size_t stop = open.empty() ? kNone : open.back();
    for (size_t i = text.size(); i-- > 0 && i != stop;) {
        if (pairs.closer[i] == kNone)
            continue;
        pairs.number[i] = text[i] == L'{' ? pairs.nObjects++ : pairs.nArrays++;
    }
    if (stop != kNone)
        for (size_t i = 0; i <= stop; ++i)
            pairs.closer[i] = kNone;
    nVisited += text.size();
    return pairs;
}

// Hides objects and arrays behind "<<k>>" and "~~k~~", innermost first:
// each taken bracket's text, its own nested parts already placeholders,
// goes into the table of its kind. Each character is copied into the
// output once and moved into a table at most once.
CString protectBrackets(const std::wstring& text, Protected& prot, size_t& nVisited)
{
    const Pairs pairs = pairBrackets(text, nVisited);
    prot.objects.resize(pairs.nObjects);
    prot.arrays.resize(pairs.nArrays);
    prot.objectUsed.assign(pairs.nObjects, false);
    prot.arrayUsed.assign(pairs.nArrays, false);
    struct Open {
        size_t at;     // where the bracket stands in the output
        size_t closer; // where it is closed in the text
        size_t number;
    };
    std::wstring out;
    out.reserve(text.size());
    std::vector<Open> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (pairs.closer[i] != kNone) {
            open.push_back({out.size(), pairs.closer[i], pairs.number[i]});
        } else if (!open.empty() && open.back().closer == i) {
            const Open bracket = open.back();
            open.pop_back();
            CString inner(out.substr(bracket.at + 1));
            nVisited += inner.imp.size();
            out.resize(bracket.at);
            if (text[i] == L'}') {
                out += placeholder(L"<<", L">>", bracket.number);
                prot.objects[bracket.number] = std::move(inner);
            } else {
                out += placeholder(L"~~", L"~~", bracket.number);
                prot.arrays[bracket.number] = std::move(inner);
            }
            continue;
        }
        out += text[i];
    }
    nVisited += text.size() + out.size();
    return CString(std::move(out));
}

} // namespace

void ParseJsonText(std::unique_ptr<CJsonNode>& root, const CString& text, size_t& nVisited)
{
    if (!root)
        root = std::make_unique<CJsonNode>();

    CString work = text;
    trimBlanks(work, nVisited);
    if (!work.IsEmpty() && work[0] == L'[' && work[work.size() - 1] == L']')
        work = CString(L"(barelist): ") + work;
    if (work.GetLength() >= 2 && work[0] == L'{' && work[work.size() - 1] == L'}') {
        work = work.Mid(1, work.size() - 2);
        trimBlanks(work, nVisited);
    }

    Protected prot;
    const std::wstring flat = protectStrings(work.imp, prot, nVisited);
    SplitJsonMembers(protectBrackets(flat, prot, nVisited), *root, prot, 0, nVisited);

    if (root->m_Children.size() == 1 && root->m_Children[0]->m_strName == L"(barelist)") {
        std::unique_ptr<CJsonNode> list = std::move(root->m_Children[0]);
        list->m_strName.Empty();
        root = std::move(list);
    }
}

void ParseJsonText(std::unique_ptr<CJsonNode>& root, const CString& text)
{
    size_t nVisited = 0;
    ParseJsonText(root, text, nVisited);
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
