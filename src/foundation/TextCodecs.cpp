// Text: colours, HTML entities, postcodes, dates and UTF-8.
// The UTF-8 codec is written here by hand: it behaves like the standard
// UTF-8 facet for 32-bit characters (maximum U+10FFFF, no byte-order mark
// handling) and raises the same range errors.

#include "foundation/Text.h"
#include "foundation/TextDetail.h"
#include "foundation/TextTrace.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

[[noreturn]] void throwToBytesError()
{
    throw std::range_error("wstring_convert: to_bytes error");
}

[[noreturn]] void throwFromBytesError()
{
    throw std::range_error("wstring_convert: from_bytes error");
}

std::string encodeUtf8(const wchar_t* text, size_t length)
{
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        // wchar_t is signed on this platform: a negative value becomes a huge
        // unsigned code point and is rejected with the others above U+10FFFF.
        const auto c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(text[i]));
        // Surrogate halves are not characters of their own in UTF-8, so D800 to DFFF is refused
        // too. One bad character ends the whole conversion, and the caller gets no partial text.
        if (c > kMaxCodePoint || (c >= 0xD800 && c <= 0xDFFF))
            throwToBytesError();
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // The lead byte carries the top four bits and each following byte six more. U+20AC
            // splits into 2, 2 and 2C in hexadecimal and becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Works one sequence at a time: the lead byte picks the length, and i moves on only after the
// whole sequence has been checked. A wide character uses up at least one byte, so reserving length
// is enough for the output.
CString decodeUtf8(const char* bytes, size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::wstring out;
    out.reserve(length);
    size_t i = 0;
    auto continuation = [&](size_t at) -> char32_t {
        // The bound is tested before the byte is read, so a sequence cut off at the end of the
        // input throws instead of reading past it.
        if (at >= length || (p[at] & 0xC0) != 0x80)
            throwFromBytesError();
        return p[at] & 0x3F;
    };
    while (i < length) {
        const unsigned char b = p[i];
        char32_t c;
        if (b < 0x80) {
            c = b;
            i += 1;
        } else if (b < 0xC2) {
            // A stray continuation byte or an overlong two-byte lead.
            throwFromBytesError();
        } else if (b < 0xE0) {
            c = (char32_t(b & 0x1F) << 6) | continuation(i + 1);
            i += 2;
        } else if (b < 0xF0) {
            // The second byte is taken on its own first because overlong forms and surrogates show
            // there: ED A0 80 would decode to U+D800, and its c1 of 0x20 gives it away.
            const char32_t c1 = continuation(i + 1);
            if (b == 0xE0 && c1 < 0x20) // overlong
                throwFromBytesError();
            if (b == 0xED && c1 >= 0x20) // surrogate
                throwFromBytesError();
            c = (char32_t(b & 0x0F) << 12) | (c1 << 6) | continuation(i + 2);
            i += 3;
        } else if (b < 0xF5) {
            const char32_t c1 = continuation(i + 1);
            if (b == 0xF0 && c1 < 0x10) // overlong
                throwFromBytesError();
            c = (char32_t(b & 0x07) << 18) | (c1 << 12) | (continuation(i + 2) << 6) | continuation(i + 3);
            // A lead of F4 can still pass the maximum: with c1 of 0x10 the result starts at
            // U+110000, so the finished value has to be compared.
            if (c > kMaxCodePoint)
                throwFromBytesError();
            i += 4;
        } else {
            throwFromBytesError();
        }
        out += static_cast<wchar_t>(c);
    }
    return CString(std::move(out));
}

} // namespace

std::string Text::m_ToUtf8(const CString& text)
{
    // Up to the first zero character, as the text's C string reads.
    return encodeUtf8(text.c_str(), std::wcslen(text.c_str()));
}

std::string Text::m_ToUtf8(const std::wstring& text)
{
    // Uses the stored size, so zero characters inside the text are encoded too, unlike in the
    // CString overload.
    return encodeUtf8(text.data(), text.size());
}

std::string Text::m_ToUtf8(const wchar_t* text)
{
    if (!text)
        return {};
    return encodeUtf8(text, std::wcslen(text));
}

CString Text::m_FromUtf8(const std::string& bytes)
{
    return decodeUtf8(bytes.data(), bytes.size());
}

CString Text::m_FromUtf8(const char* bytes)
{
    if (!bytes)
        return {};
    return decodeUtf8(bytes, std::strlen(bytes));
}

// ---- colours ----

namespace {

using text_detail::Trim;

uint32_t string2Colour(const std::wstring& text)
{
    if (text == L"Black")
        return 0;
    // Six digits after the # get an opaque alpha byte in front, so #102030 gives 0xFF102030, while
    // eight digits bring their own alpha. Other lengths give opaque red. The digits are not
    // checked: m_HexDigitValue counts any other character as 15.
    if (!text.empty() && text[0] == L'#') {
        if (text.size() == 7)
            return Text::m_HexValue(L"FF" + text.substr(1));
        if (text.size() == 9)
            return Text::m_HexValue(text.substr(1));
        return 0xFFFF0000u;
    }
    if (text == L"White")
        return 0x00FFFFFFu;
    return 0;
}

uint32_t string2RGB(const std::wstring& text)
{
    if (text == L"White")
        return 0xFFFFFFu;
    if (text.size() == 6) {
        CString lower(text);
        lower.MakeLower();
        const auto byte = [&](size_t at) { return static_cast<uint32_t>(Text::m_HexByte(lower.imp.substr(at, 2))); };
        // The first pair lands in the lowest byte, the reverse of string2Colour: 102030 gives
        // 0x302010. m_RGB2String writes the bytes back in the same order.
        return byte(0) + byte(2) * 256u + byte(4) * 65536u;
    }
    return 0;
}

CString formatHex(const char* format, unsigned a, unsigned b, unsigned c, unsigned d = 0)
{
    // The longest format used here writes eight digits. Formats with fewer directives leave the
    // spare arguments unused.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return CString(std::wstring(buffer, buffer + std::strlen(buffer)));
}

} // namespace

uint32_t Text::m_String2Colour(const CString& text)
{
    return string2Colour(text.imp);
}

uint32_t Text::m_String2Colour(const std::wstring& text)
{
    return string2Colour(text);
}

uint32_t Text::m_String2Colour(const wchar_t* text)
{
    return text ? string2Colour(text) : 0;
}

uint32_t Text::m_String2RGB(const CString& text)
{
    return string2RGB(text.imp);
}

uint32_t Text::m_String2RGB(const std::wstring& text)
{
    // Only this overload reports a text it does not understand. The trace changes nothing in the
    // result, which is then 0, the value of Black.
    if (text != L"White" && text.size() != 6 && text != L"Black")
        TraceMessage(L"Text::m_String2RGB - invalid string (" + CString(text) + L")");
    return string2RGB(text);
}

uint32_t Text::m_String2RGB(const wchar_t* text)
{
    return text ? string2RGB(text) : 0;
}

CString Text::m_RGB2String(uint32_t rgb)
{
    return formatHex("%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

CString Text::m_ARGB2String(uint32_t argb)
{
    return formatHex("%02x%02x%02x%02x", (argb >> 24) & 0xFF, argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF);
}

CString Text::m_Int2HexString(int value)
{
    // The cast shows a negative value by its two's complement bits: -1 becomes 0xffffffff, which
    // m_HexString2Int turns back into -1.
    return formatHex("0x%x", static_cast<unsigned>(value), 0, 0);
}

// ---- HTML and XML escaping ----

namespace {

std::wstring convertHtmlEntities(std::wstring s, bool escapeAngleBrackets)
{
    using text_detail::replaceAll;
    replaceAll(s, L"\u00bc", L"&#188;");
    replaceAll(s, L"\u00bd", L"&#189;");
    replaceAll(s, L"\u00be", L"&#190;");
    replaceAll(s, L"\u00a3", L"&#163;");
    // An ampersand that is already escaped is parked as /amp; first, so the next step cannot
    // escape it again. Both a & b and a &amp; b therefore end as a &amp; b.
    replaceAll(s, L"&amp;", L"/amp;");
    replaceAll(s, L"&", L"/amp;");
    replaceAll(s, L"/amp;", L"&amp;");
    // Brackets come last because the ampersands of &lt; and &gt; would otherwise be escaped
    // themselves.
    if (escapeAngleBrackets) {
        replaceAll(s, L"<", L"&lt;");
        replaceAll(s, L">", L"&gt;");
    }
    return s;
}

} // namespace

CString Text::m_ConvertHtmlEntities(const CString& text, bool escapeAngleBrackets)
{
    return CString(convertHtmlEntities(text.imp, escapeAngleBrackets));
}

std::wstring Text::m_ConvertHtmlEntities(const std::wstring& text, bool escapeAngleBrackets)
{
    return convertHtmlEntities(text, escapeAngleBrackets);
}

// ---- postcodes ----

namespace {

// Reduces a postcode to its shape, with 9 for a digit and A for a letter, so SW1A 1AA becomes AA9A
// 9AA. Spaces and hyphens stay, and other characters add nothing to the pattern.
std::wstring postcodePattern(const std::wstring& text, Trim mode)
{
    std::wstring pattern;
    for (wchar_t c : text_detail::trimBoth(text, mode)) {
        const std::wstring one(1, c);
        if (Text::m_IsNumber(one))
            pattern += L'9';
        else if (Text::m_StartsWithLetter(one))
            pattern += L'A';
        else if (c == L' ' || c == L'-')
            pattern += c;
    }
    return pattern;
}

std::wstring normaliseGBPostcode(const std::wstring& text, Trim mode)
{
    std::wstring s = text_detail::trimBoth(text, mode);
    // Only shapes without a space are listed below, so a postcode that already has one matches
    // none and keeps its form. The position leaves three characters behind the space: SW1A1AA
    // becomes SW1A 1AA and M11AA becomes M1 1AA.
    const std::wstring pattern = postcodePattern(s, mode);
    size_t at = 0;
    if (pattern == L"AA9A9AA" || pattern == L"AA999AA")
        at = 4;
    else if (pattern == L"A9A9AA" || pattern == L"A999AA" || pattern == L"AA99AA")
        at = 3;
    else if (pattern == L"A99AA")
        at = 2;
    if (at > 0 && at <= s.size())
        s.insert(at, 1, L' ');
    return s;
}

bool inList(const std::vector<std::wstring>& list, const std::wstring& s)
{
    for (const auto& e : list)
        if (e == s)
            return true;
    return false;
}

bool isValidPostcode(const std::wstring& postcodeIn, const std::wstring& country, Trim mode)
{
    std::wstring postcode = text_detail::trimBoth(postcodeIn, mode);
    if (country == L"GB")
        postcode = normaliseGBPostcode(postcode, mode);
    const std::wstring pattern = postcodePattern(postcode, mode);

    if (country == L"GB")
        return pattern == L"AA9A 9AA" || pattern == L"A9A 9AA" || pattern == L"A9 9AA" || pattern == L"A99 9AA"
            || pattern == L"AA9 9AA" || pattern == L"AA99 9AA";
    if (country == L"US")
        return pattern == L"99999" || pattern == L"99999-9999";
    if (country == L"CA")
        return pattern == L"A9A 9A9";
    if (country == L"AU") {
        // Built once, on first use (main thread).
        static const std::vector<std::wstring> twoLetterStates = Text::m_Split(std::wstring(L"SA,NT"), L",");
        static const std::vector<std::wstring> threeLetterStates =
            Text::m_Split(std::wstring(L"NSW,ACT,VIC,QLD,TAS"), L",");
        if (pattern == L"9999")
            return true;
        if (pattern == L"AA 9999")
            return inList(twoLetterStates, postcode.substr(0, 2));
        // The pattern shows only that letters stand there, so they are compared with the known
        // states as well. The comparison is exact, and nsw 2000 is refused.
        if (pattern == L"AAA 9999")
            return inList(threeLetterStates, postcode.substr(0, 3));
        return false;
    }
    if (country == L"NZ")
        return pattern == L"9999";
    // Countries without a rule accept any text, the empty one included.
    return true;
}

} // namespace

CString Text::m_PostcodePattern(const CString& text)
{
    return CString(postcodePattern(text.imp, Trim::Spaces));
}

std::wstring Text::m_PostcodePattern(const std::wstring& text)
{
    return postcodePattern(text, Trim::White);
}

CString Text::m_NormaliseGBPostcode(const CString& text)
{
    return CString(normaliseGBPostcode(text.imp, Trim::Spaces));
}

std::wstring Text::m_NormaliseGBPostcode(const std::wstring& text)
{
    return normaliseGBPostcode(text, Trim::White);
}

bool Text::m_IsValidPostcode(const CString& postcode, const CString& country)
{
    return isValidPostcode(postcode.imp, country.imp, Trim::Spaces);
}

bool Text::m_IsValidPostcode(const std::wstring& postcode, const std::wstring& country)
{
    return isValidPostcode(postcode, country, Trim::White);
}

// ---- dates and times ----

std::wstring Text::m_FormatTime(std::time_t time, const std::wstring& format)
{
    std::tm local {};
    // Converts to the local time zone of the process and fills our own tm, where localtime would
    // return storage shared between calls.
    localtime_r(&time, &local);
    std::wostringstream out;
    // A default std::locale is a copy of the global locale, so month and day names in the format
    // follow that locale.
    out.imbue(std::locale());
    out << std::put_time(&local, format.c_str());
    return out.str();
}

CString Text::m_FormatTime(std::time_t time, const CString& format)
{
    return CString(m_FormatTime(time, format.imp));
}

CString Text::m_FormatTime(std::time_t time, const wchar_t* format)
{
    return CString(m_FormatTime(time, std::wstring(format ? format : L"")));
}

CString Text::m_TimeStamp(std::time_t time)
{
    // Fields are zero-padded and run from year down to second, so comparing two stamps as text
    // compares their local times.
    return m_FormatTime(time, CString(L"%Y%m%d %H:%M:%S"));
}

CString Text::m_Now()
{
    return m_TimeStamp(std::time(nullptr));
}
