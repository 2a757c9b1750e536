// Text: general string operations and the exception text and
// debug-trace entry points (foundation/TextTrace.h).
//
// Each operation with two overloads is written once on std::wstring with the
// trimming rule as a parameter; the CString overload trims spaces only, the
// wide-string overload every C-locale white-space character.

#include "foundation/Text.h"
#include "foundation/TextDetail.h"
#include "foundation/TextTrace.h"

#include <algorithm>
#include <cstdio>

using text_detail::inSet;
using text_detail::isDigit;
using text_detail::replaceAll;
using text_detail::Trim;

namespace {

constexpr size_t npos = std::wstring::npos;
// These apply when the caller passes an empty separator set. The dash is among them, so "a-b" then
// gives the token "a".
constexpr const wchar_t* kDefaultTokenSeparators = L" ,;:-";

// Turns the library's not-found value into the -1 that findLast and findNth report.
int toInt(size_t p)
{
    return p == npos ? -1 : static_cast<int>(p);
}

// Moves each part into its CString wrapper, so the vector handed in is spent afterwards. Order and
// count of the parts are kept.
std::vector<CString> toCStrings(std::vector<std::wstring>&& parts)
{
    std::vector<CString> out;
    out.reserve(parts.size());
    for (auto& p : parts)
        out.emplace_back(std::move(p));
    return out;
}

// ---- splitting ----

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& separator, unsigned maxParts)
{
    std::vector<std::wstring> parts;
    // An empty separator would match at every position without advancing, so it is treated as not
    // found and the text comes back whole.
    size_t e = separator.empty() ? npos : text.find(separator);
    if (e == npos) {
        parts.push_back(text);
        return parts;
    }
    size_t f = 0;
    // The test for 0 has to come first, because maxParts is unsigned and 0 - 1 would wrap to a
    // huge number. With maxParts 1 the loop never runs and the whole text becomes the single part.
    while ((maxParts == 0 || parts.size() < maxParts - 1) && e != npos) {
        parts.push_back(text.substr(f, e - f));
        f = e + separator.size();
        e = text.find(separator, f);
    }
    parts.push_back(text.substr(f));
    return parts;
}

// Cuts at the first separator only, so "k=v=w" with "=" gives "k" and "v=w". Without a match the
// whole text is the first half and the second is empty.
std::pair<std::wstring, std::wstring> splitAtFirst(const std::wstring& text, const std::wstring& separator)
{
    size_t p = text.find(separator);
    if (p == npos)
        return {text, std::wstring()};
    return {text.substr(0, p), text.substr(p + separator.size())};
}

// Builds the map by splitting at "&" and then each piece at its first "=". A piece without "="
// becomes a key with an empty value, and an empty piece, as in "a=1&&b=2" or an empty text, adds
// an entry with an empty key. No escape sequences are decoded.
std::map<std::wstring, std::wstring> parseQuery(const std::wstring& text)
{
    std::map<std::wstring, std::wstring> result;
    for (const auto& part : split(text, L"&", 0)) {
        auto kv = splitAtFirst(part, L"=");
        result.emplace(std::move(kv.first), std::move(kv.second)); // first value wins
    }
    return result;
}

// Removes the first line from text and returns it without its break. Only a carriage return ends a
// line, with a directly following line feed swallowed too; a line feed on its own stays part of
// the line.
std::wstring takeLine(std::wstring& text)
{
    size_t p = text.find(L'\r');
    if (p == npos) {
        std::wstring line = std::move(text);
        // A moved-from string has an unspecified value, so it is cleared explicitly to tell the
        // caller that nothing is left.
        text.clear();
        return line;
    }
    std::wstring line = text.substr(0, p);
    size_t rest = p + 1;
    if (rest < text.size() && text[rest] == L'\n')
        ++rest;
    text.erase(0, rest);
    return line;
}

// Cuts one token off the front of text and leaves the rest there for the next call. A text that
// starts with a quotation mark yields everything up to the closing one, so "x y" in quotes is a
// single token. Otherwise the token ends before the first separator. A text that begins with a
// separator gives an empty token, so an empty result alone does not mean that the text is used up.
std::wstring takeToken(std::wstring& text, const std::wstring& separatorsIn, bool dropSeparator, Trim mode)
{
    const std::wstring separators = separatorsIn.empty() ? std::wstring(kDefaultTokenSeparators) : separatorsIn;
    // Changes the caller's string itself, so tabs further along, even inside quotes, are also
    // spaces from here on.
    std::replace(text.begin(), text.end(), L'\t', L' ');
    text = text_detail::trimLeft(std::move(text), mode);
    if (text.empty())
        return {};

    std::wstring token;
    std::wstring remainder;
    if (text[0] == L'"') {
        std::wstring rest = text.substr(1);
        size_t close = rest.find(L'"');
        if (close == npos) {
            token = rest;
            remainder = rest;
        } else {
            token = rest.substr(0, close);
            remainder = rest.substr(close + 1);
        }
    } else {
        // The added space lets a last token without a separator behind it end normally when the
        // set contains a space.
        std::wstring working = text + L' ';
        size_t k = working.find_first_of(separators);
        if (k == npos) {
            token = working;
            remainder = text;
        } else {
            token = working.substr(0, k);
            // k can point at the added space, which lies one past the end of text; the remainder
            // is then empty.
            remainder = k < text.size() ? text.substr(k) : std::wstring();
        }
    }

    // Trimming comes before the separator check so that a separator standing after blanks is still
    // found at index 0. What follows the removed separator is not trimmed again: "a, b" with
    // dropSeparator leaves " b", and the next call strips that blank.
    remainder = text_detail::trimBoth(std::move(remainder), mode);
    if (!remainder.empty()) {
        // A colon is removed whatever dropSeparator says and whether or not it is in the set. At
        // most one character goes in either branch.
        if (remainder[0] == L':')
            remainder.erase(0, 1);
        else if (dropSeparator && separators.find(remainder[0]) != npos)
            remainder.erase(0, 1);
    }
    text = std::move(remainder);
    return token;
}

// Takes the first quoted passage, in double or single quotes, and drops whatever stood before it:
// say "hi", next returns hi and leaves next. Without a quote character the result is empty and
// text loses only its leading blanks and line breaks.
std::wstring takeQuoted(std::wstring& text, Trim mode)
{
    const size_t dq = text.find(L'"');
    const size_t ap = text.find(L'\'');
    if (dq == npos && ap == npos) {
        size_t i = 0;
        while (i < text.size() && inSet(text[i], L" \r\n"))
            ++i;
        text.erase(0, i);
        return {};
    }
    // The quote character that occurs first decides, and only the same character closes the
    // passage. The other kind can therefore appear inside it, such as an apostrophe between double
    // quotes.
    const bool useDouble = ap == npos || (dq != npos && dq < ap);
    const wchar_t quote = useDouble ? L'"' : L'\'';
    const size_t open = useDouble ? dq : ap;
    const size_t close = text.find(quote, open + 1);

    std::wstring content = close == npos ? text.substr(open + 1) : text.substr(open + 1, close - open - 1);
    content = text_detail::trimBoth(std::move(content), mode);
    // Strips the indentation after each line break. It repeats until a pass finds nothing, so that
    // an indent of several blanks goes completely.
    while (replaceAll(content, L"\r\n ", L"\r\n") > 0) {
    }

    size_t i = close == npos ? 0 : close + 1;
    while (i < text.size() && inSet(text[i], L",; "))
        ++i;
    // This second run removes line breaks after the separators. A comma that follows a line break
    // is kept, since commas are skipped only in the loop before.
    while (i < text.size() && inSet(text[i], L" \r\n"))
        ++i;
    text.erase(0, std::min(i, text.size()));
    return content;
}

// Skips to the first digit or minus sign and returns the characters up to the next stop character,
// which is consumed as well. A point is not a stop character, so "3.5" stays in one piece, and
// neither are letters, so "12ab" is returned whole. Input without a digit or minus gives an empty
// result and leaves text empty.
std::wstring takeNumberText(std::wstring& text, Trim mode)
{
    std::wstring w = text;
    size_t start = 0;
    while (start < w.size() && !inSet(w[start], L"-0123456789"))
        ++start;
    w.erase(0, start);
    // Guarantees that the search for a stop character succeeds, so sep is a valid index even when
    // the number ends the text.
    w += L' ';

    const size_t sep = w.find_first_of(L" ,:();/&?");
    // The search starts at index 1 so that a leading minus counts as a sign. A later dash ends the
    // number: "12-34" returns "12" and leaves "34", while "-5 m" returns "-5" and leaves "m".
    const size_t dash = w.find(L'-', 1);
    std::wstring number;
    std::wstring remainder;
    if (dash != npos && dash < sep) {
        number = w.substr(0, dash);
        remainder = w.substr(dash + 1);
    } else {
        number = w.substr(0, sep);
        remainder = w.substr(sep + 1);
    }
    text = text_detail::trimBoth(std::move(remainder), mode);
    return number;
}

// Returns the line that contains position, up to its carriage return or the end of the text, so
// characters after position are included. In "ab\r\ncd" position 5 gives "cd". Positions outside
// the text are clamped to its ends.
std::wstring lineBefore(const std::wstring& text, int position, int maxLength)
{
    const size_t p = position < 0 ? 0 : std::min(static_cast<size_t>(position), text.size());
    size_t end = text.find(L'\r', p);
    if (end == npos)
        end = text.size();
    // maxLength counts back from the end of the line, so a line that is too long keeps its tail. A
    // negative value means no limit.
    const size_t start = (maxLength < 0 || static_cast<size_t>(maxLength) >= end) ? 0 : end - maxLength;
    std::wstring piece = text.substr(start, end - start);
    // The window may reach into earlier lines; everything up to the last carriage return in it,
    // and the line feed after that, is cut away.
    const size_t lastCr = piece.rfind(L'\r');
    if (lastCr != npos) {
        piece.erase(0, lastCr + 1);
        if (!piece.empty() && piece[0] == L'\n')
            piece.erase(0, 1);
    }
    return piece;
}

// Uses the first occurrence of search to pick the line; without one the result is empty.
std::wstring lineOf(const std::wstring& text, const std::wstring& search, int maxLength)
{
    const size_t p = text.find(search);
    if (p == npos)
        return {};
    return lineBefore(text, static_cast<int>(p), maxLength);
}

// ---- tests ----

bool startsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Looks at the first one or two characters only: "12abc" and "-5x" pass, while "-x" and ".5" do
// not.
bool isNumber(const std::wstring& text)
{
    if (text.empty())
        return false;
    if (isDigit(text[0]))
        return true;
    return text.size() >= 2 && text[0] == L'-' && isDigit(text[1]);
}

// Unlike isNumber this checks every character. A minus may stand only in front and at most one
// point may occur, so "-1.5" passes and "1.2.3" fails. A digit is not required: "-" or "." alone
// passes.
bool isDecimal(const std::wstring& text)
{
    if (text.empty() || !inSet(text[0], L"-.0123456789"))
        return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!inSet(text[i], L".0123456789"))
            return false;
    return std::count(text.begin(), text.end(), L'.') < 2;
}

// Only A to Z count after conversion to upper case; other letters give false unless upperChar maps
// them into that range.
bool startsWithLetter(const std::wstring& text)
{
    if (text.empty())
        return false;
    const wchar_t c = text_detail::upperChar(text[0]);
    return c >= L'A' && c <= L'Z';
}

// This set has no dash, unlike the default separators of takeToken.
bool startsWithSeparator(const std::wstring& text)
{
    return !text.empty() && inSet(text[0], L" ,;:");
}

// ---- searching ----

int findLast(const std::wstring& text, const std::wstring& search)
{
    size_t last = npos;
    size_t p = text.find(search, 0);
    while (p != npos) {
        last = p;
        p = text.find(search, p + 1);
    }
    return toInt(last);
}

// n counts from 1, and 0 or less gives -1. Matches may overlap because the search resumes one
// character after the previous start: the second "aa" in "aaa" is at 1, although
// m_CountOccurrences reports a single one there.
int findNth(const std::wstring& text, const std::wstring& search, int n)
{
    if (n <= 0)
        return -1;
    size_t from = 0;
    size_t p = npos;
    for (int i = 0; i < n; ++i) {
        p = text.find(search, from);
        if (p == npos)
            return -1;
        from = p + 1;
    }
    return toInt(p);
}

// ---- reshaping ----

std::wstring capitaliseFirst(const std::wstring& text, Trim mode)
{
    std::wstring s = text_detail::trimLeft(text, mode);
    // Texts of one or two characters after trimming keep their case: "ab" stays as it is, "abc"
    // becomes "Abc".
    if (s.size() > 2)
        s[0] = text_detail::upperChar(s[0]);
    return s;
}

// Converts the quotation mark alone and leaves "&" untouched. Text that already held the entity
// therefore comes back from entityToQuote with a quotation mark in that place.
std::wstring quoteToEntity(std::wstring s)
{
    replaceAll(s, L"\"", L"&quot;");
    return s;
}

std::wstring entityToQuote(std::wstring s)
{
    replaceAll(s, L"&quot;", L"\"");
    return s;
}

// One body serves both list overloads, since CString converts to a std::wstring reference.
// Quotation marks inside an item become entities, so the plain ones always delimit items. An empty
// list gives "[]".
template<class S>
std::wstring stringList2String(const std::vector<S>& texts)
{
    std::wstring out = L"[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += L", ";
        out += L'"';
        out += quoteToEntity(static_cast<const std::wstring&>(texts[i]));
        out += L'"';
    }
    out += L']';
    return out;
}

// Shared by TraceIndent, which changes it, and TraceIndentText, which hands out a reference to it.
CString trace_indent;
bool trace_indent_busy = false;

} // namespace

// ---- splitting and taking apart ----

std::vector<CString> Text::m_Split(const CString& text, const CString& separator, unsigned maxParts)
{
    return toCStrings(split(text.imp, separator.imp, maxParts));
}

std::vector<std::wstring> Text::m_Split(const std::wstring& text, const std::wstring& separator, unsigned maxParts)
{
    return split(text, separator, maxParts);
}

std::pair<CString, CString> Text::m_SplitAtFirst(const CString& text, const CString& separator)
{
    auto r = splitAtFirst(text.imp, separator.imp);
    return {CString(std::move(r.first)), CString(std::move(r.second))};
}

std::pair<std::wstring, std::wstring> Text::m_SplitAtFirst(const std::wstring& text, const std::wstring& separator)
{
    return splitAtFirst(text, separator);
}

std::map<CString, CString> Text::m_ParseQuery(const CString& text)
{
    std::map<CString, CString> result;
    // The map keys are const, so keys are copied into the new map; the temporary map lives until
    // the loop ends.
    for (auto& [k, v] : parseQuery(text.imp))
        result.emplace(CString(k), CString(v));
    return result;
}

std::map<std::wstring, std::wstring> Text::m_ParseQuery(const std::wstring& text)
{
    return parseQuery(text);
}

CString Text::m_TakeLine(CString& text)
{
    return CString(takeLine(text.imp));
}

std::wstring Text::m_TakeLine(std::wstring& text)
{
    return takeLine(text);
}

CString Text::m_TakeToken(CString& text, const CString& separators, bool dropSeparator)
{
    return CString(takeToken(text.imp, separators.imp, dropSeparator, Trim::Spaces));
}

std::wstring Text::m_TakeToken(std::wstring& text, const std::wstring& separators, bool dropSeparator)
{
    return takeToken(text, separators, dropSeparator, Trim::White);
}

CString Text::m_TakeQuoted(CString& text)
{
    return CString(takeQuoted(text.imp, Trim::Spaces));
}

std::wstring Text::m_TakeQuoted(std::wstring& text)
{
    return takeQuoted(text, Trim::White);
}

CString Text::m_TakeNumberText(CString& text)
{
    return CString(takeNumberText(text.imp, Trim::Spaces));
}

std::wstring Text::m_TakeNumberText(std::wstring& text)
{
    return takeNumberText(text, Trim::White);
}

CString Text::m_LineBefore(const CString& text, int position, int maxLength)
{
    return CString(lineBefore(text.imp, position, maxLength));
}

std::wstring Text::m_LineBefore(const std::wstring& text, int position, int maxLength)
{
    return lineBefore(text, position, maxLength);
}

CString Text::m_LineOf(const CString& text, const CString& search, int maxLength)
{
    return CString(lineOf(text.imp, search.imp, maxLength));
}

std::wstring Text::m_LineOf(const std::wstring& text, const std::wstring& search, int maxLength)
{
    return lineOf(text, search, maxLength);
}

// ---- tests ----

bool Text::m_StartsWith(const CString& text, const CString& prefix)
{
    return startsWith(text.imp, prefix.imp);
}

bool Text::m_StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    return startsWith(text, prefix);
}

// The length test comes first, so the cut-out piece has exactly the prefix's length and the
// comparison covers nothing behind it. An empty prefix matches.
bool Text::m_StartsWithNoCase(const CString& text, const CString& prefix)
{
    if (text.imp.size() < prefix.imp.size())
        return false;
    return CString(text.imp.substr(0, prefix.imp.size())).CompareNoCase(prefix) == 0;
}

bool Text::m_EndsWith(const std::wstring& text, const std::wstring& suffix)
{
    // The size test must precede the subtraction, which would wrap around for a suffix longer than
    // the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Text::m_IsNumber(const CString& text)
{
    return isNumber(text.imp);
}

bool Text::m_IsNumber(const std::wstring& text)
{
    return isNumber(text);
}

bool Text::m_IsDecimal(const CString& text)
{
    return isDecimal(text.imp);
}

bool Text::m_IsDecimal(const std::wstring& text)
{
    return isDecimal(text);
}

bool Text::m_StartsWithLetter(const CString& text)
{
    return startsWithLetter(text.imp);
}

bool Text::m_StartsWithLetter(const std::wstring& text)
{
    return startsWithLetter(text);
}

bool Text::m_StartsWithSeparator(const CString& text)
{
    return startsWithSeparator(text.imp);
}

bool Text::m_StartsWithSeparator(const std::wstring& text)
{
    return startsWithSeparator(text);
}

// True when the part before the first "\r\n" has at least four characters. Blanks count, as
// nothing is trimmed.
bool Text::m_HasUsableFirstLine(const CString& text)
{
    return !text.IsEmpty() && m_Split(text, CString(L"\r\n"))[0].GetLength() > 3;
}

// ---- searching ----

int Text::m_FindLast(const CString& text, const CString& search)
{
    return findLast(text.imp, search.imp);
}

int Text::m_FindLast(const std::wstring& text, const std::wstring& search)
{
    return findLast(text, search);
}

int Text::m_FindNth(const CString& text, const CString& search, int n)
{
    return findNth(text.imp, search.imp, n);
}

int Text::m_FindNth(const std::wstring& text, const std::wstring& search, int n)
{
    return findNth(text, search, n);
}

int Text::m_CountOccurrences(const CString& text, const CString& search)
{
    // Resumes after the length of the search text, so occurrences do not
    // overlap whatever the length of the token.
    if (search.imp.empty())
        return 0;
    int count = 0;
    size_t p = text.imp.find(search.imp);
    while (p != npos) {
        ++count;
        p = text.imp.find(search.imp, p + search.imp.size());
    }
    return count;
}

// ---- reshaping ----

CString Text::m_Right(const CString& text, int count)
{
    return text.Right(count);
}

CString Text::m_CapitaliseFirst(const CString& text)
{
    return CString(capitaliseFirst(text.imp, Trim::Spaces));
}

std::wstring Text::m_CapitaliseFirst(const std::wstring& text)
{
    return capitaliseFirst(text, Trim::White);
}

CString Text::m_QuoteToEntity(const CString& text)
{
    return CString(quoteToEntity(text.imp));
}

std::wstring Text::m_QuoteToEntity(const std::wstring& text)
{
    return quoteToEntity(text);
}

CString Text::m_EntityToQuote(const CString& text)
{
    return CString(entityToQuote(text.imp));
}

std::wstring Text::m_EntityToQuote(const std::wstring& text)
{
    return entityToQuote(text);
}

// Same layout as the string lists but without quotes, for example [1, 2].
CString Text::m_IntList2String(const std::vector<int>& values)
{
    std::wstring out = L"[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += L", ";
        out += m_Int2String(values[i]).imp;
    }
    out += L']';
    return CString(std::move(out));
}

CString Text::m_StringList2String(const std::vector<CString>& texts)
{
    return CString(stringList2String(texts));
}

std::wstring Text::m_StringList2String(const std::vector<std::wstring>& texts)
{
    return stringList2String(texts);
}

// Removes all line breaks at both ends and reduces every run of them inside to one, so blank lines
// disappear. Only complete "\r\n" pairs count.
CString Text::m_TidyLineBreaks(const CString& text)
{
    std::wstring s = text.imp;
    size_t lead = 0;
    // lead advances only over matched pairs and so never passes the end; comparing at the end
    // itself is allowed and simply fails to match.
    while (s.compare(lead, 2, L"\r\n") == 0)
        lead += 2;
    s.erase(0, lead);
    while (s.size() >= 2 && s.compare(s.size() - 2, 2, L"\r\n") == 0)
        s.erase(s.size() - 2);
    // A single pass can leave new adjacent pairs behind when a run is long, so it repeats until
    // nothing is replaced.
    while (replaceAll(s, L"\r\n\r\n", L"\r\n") > 0) {
    }
    return CString(std::move(s));
}

// ---- wording placeholders ----

CString Text::m_ApplyWording(const CString& text)
{
    CString s = text;
    s = m_ReplaceWording(s, L"%tap%", L"tap", true);
    s = m_ReplaceWording(s, L"%tapped%", L"tapped", true);
    s = m_ReplaceWording(s, L"%tapping%", L"tapping", true);
    s = m_ReplaceWording(s, L"%pen%", L"pen", true);
    return s;
}

// Replaces the placeholder as given and, with withCapitals, two further spellings whose case
// carries over to the word: "%tap%" gives "tap", "%TAP%" gives "TAP" and "%Tap%" gives "Tap".
// Other mixtures of case stay in the text.
CString Text::m_ReplaceWording(const CString& text, const CString& placeholder, const CString& word,
                               bool withCapitals)
{
    CString s = text;
    s.Replace(placeholder, word);
    if (withCapitals) {
        CString upperPlaceholder = placeholder;
        CString upperWord = word;
        s.Replace(upperPlaceholder.MakeUpper(), upperWord.MakeUpper());

        CString capPlaceholder = placeholder;
        // Steps over a leading percent sign so that the letter behind it is capitalised. The
        // bounds check in the next step covers an empty placeholder and one that is just "%".
        const size_t at = (!capPlaceholder.imp.empty() && capPlaceholder.imp[0] == L'%') ? 1 : 0;
        if (at < capPlaceholder.imp.size())
            capPlaceholder.imp[at] = text_detail::upperChar(capPlaceholder.imp[at]);
        CString capWord = word;
        if (!capWord.imp.empty())
            capWord.imp[0] = text_detail::upperChar(capWord.imp[0]);
        s.Replace(capPlaceholder, capWord);
    }
    return s;
}

// ---- exception text and debug trace ----

CString ExceptionText(const std::exception* e)
{
    return e ? CString(L"other exception") : CString(L"(null exception)");
}

void TraceText(const CString&)
{
}

void TraceTextN(const CString&, int)
{
}

void TraceMessage(const CString&)
{
}

void DebugTrace(const CString& text)
{
    CString s = text;
    s.Replace(L"\r\n", L"\n");
    // The text is passed as an argument and not as the format, so percent signs in it are printed
    // as they are.
    std::printf("%ls", s.c_str());
}

void TraceIndent(int n)
{
    if (trace_indent_busy)
        return;
    // Marks the change as running, so that a call arriving in the middle of it returns without
    // touching the string.
    trace_indent_busy = true;
    if (n >= 1) {
        trace_indent.imp.append(static_cast<size_t>(n), L' ');
    } else {
        // Widening before the negation matters because the smallest int has no positive
        // counterpart in int. The minimum limits the cut to what is there: with 4 spaces and n =
        // -6, only 4 are removed. For n = 0 nothing is.
        const size_t cut = std::min(trace_indent.imp.size(), static_cast<size_t>(-static_cast<long long>(n)));
        trace_indent.imp.erase(trace_indent.imp.size() - cut);
    }
    trace_indent_busy = false;
}

// The reference shows later TraceIndent calls as well; a caller that needs the present state must
// copy it.
const CString& TraceIndentText()
{
    return trace_indent;
}
