// Text: numbers, lengths and areas.
//
// Texts are formatted with Boost.Format in the classic locale, so that plan
// texts and exported figures never pick up a user locale's decimal comma or
// digit grouping. Whole-text conversions use Boost.LexicalCast. Typed
// measurements (number pads) are read with the grammar of the C library's
// text-to-double conversion, but by a scanner of our own: that keeps the
// meaning of "2.5" independent of the C locale, and it gives the decimal
// digits themselves, so typed metres become millimetres exactly instead of
// through a binary double ("2.01" m is 2010 mm, not 2009).

#include "foundation/Text.h"

#include "foundation/Area.h"
#include "foundation/PlainFormat.h"

#include <boost/format.hpp>
#include <boost/lexical_cast.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <numbers>
#include <utility>

namespace {

// The plain directives are written directly (the export writes thousands of
// numbers, and a stream per number was most of its time); the rest goes
// through Boost.Format, which also raises the errors of a bad format.
template<class... Values>
CString formatValues(const std::wstring& format, const Values&... values)
{
    const PlainFormat::Value plainValues[] = {PlainFormat::Value(values)...};
    std::wstring text;
    if (PlainFormat::TryFormat(format, plainValues, text))
        return CString(std::move(text));
    // Boost.Format throws when the format is malformed or the number of directives and values
    // differ, so callers that take a format from elsewhere must be ready for an exception.
    boost::wformat formatter(format, std::locale::classic());
    (void)(formatter % ... % values);
    return CString(formatter.str());
}

template<class Number>
Number convertWhole(const std::wstring& text)
{
    Number value{};
    // The whole text has to convert: 12mm gives 0 and not 12. A failed conversion may have touched
    // value, so a fresh zero is returned, and callers cannot tell a failure from a real 0.
    if (text.empty() || !boost::conversion::try_lexical_convert(text, value))
        return Number{};
    return value;
}

const std::wstring& wide(const CString& text)
{
    return text.imp;
}

const std::wstring& wide(const std::wstring& text)
{
    return text;
}

template<class Number, class Str>
Number takeNumber(Str& text)
{
    // The caller's text is passed on by reference, and the piece that comes back must convert as a
    // whole or counts as 0.
    const Str numberText = Text::m_TakeNumberText(text);
    return convertWhole<Number>(wide(numberText));
}

// ---- typed numbers ----

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool isHexDigit(wchar_t c)
{
    return isDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

bool isCSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

bool startsWithNoCase(const std::wstring& text, size_t pos, const char* word)
{
    for (; *word; ++word, ++pos) {
        if (pos >= text.size())
            return false;
        wchar_t c = text[pos];
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != static_cast<wchar_t>(*word))
            return false;
    }
    return true;
}

// The leading number of a text, as the C library's wide-text-to-double
// conversion reads it in the C locale: white space, an optional sign, then
// a decimal number with an optional exponent, a hexadecimal number, an
// infinity or a NaN. Reading stops at the first character that does not
// belong to the number; a text without one reads as 0.
struct LeadingNumber {
    enum class Kind { None, Decimal, Hex, Infinity, NotANumber };
    Kind kind = Kind::None;
    bool bNegative = false;
    // Decimal: the value is the integer sDigits (no leading zeros; empty for
    // zero) times 10 to the power llExponent.
    std::string sDigits;
    // 2.01 is held as the digits 201 with exponent -2, and 0.05 as the digit 5 with exponent -2.
    int64_t llExponent = 0;
    // The ASCII characters after the sign, for the binary conversion.
    std::string sAscii;
};

LeadingNumber scanLeadingNumber(const std::wstring& text)
{
    LeadingNumber number;
    size_t i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        number.bNegative = text[i] == L'-';
        ++i;
    }
    // Copies everything up to the first zero or non-ASCII character, which may be more than the
    // number, as from_chars finds the end by itself. It starts after the sign because from_chars
    // does not accept a plus.
    for (size_t j = i; j < text.size() && text[j] > 0 && text[j] < 0x80; ++j)
        number.sAscii += static_cast<char>(text[j]);

    // Answers a zero character past the end, so the look-ahead below needs no length checks of its
    // own.
    auto at = [&](size_t k) { return k < text.size() ? text[k] : L'\0'; };

    // A hexadecimal digit must follow the prefix. In a text such as 0xg the test fails, and the
    // decimal loop reads the 0 and stops at the x. The test has to precede that loop, which would
    // otherwise read each hexadecimal number as 0.
    if (at(i) == L'0' && (at(i + 1) == L'x' || at(i + 1) == L'X')
        && (isHexDigit(at(i + 2)) || (at(i + 2) == L'.' && isHexDigit(at(i + 3))))) {
        number.kind = LeadingNumber::Kind::Hex;
        return number;
    }
    if (startsWithNoCase(text, i, "inf")) {
        number.kind = LeadingNumber::Kind::Infinity;
        return number;
    }
    if (startsWithNoCase(text, i, "nan")) {
        number.kind = LeadingNumber::Kind::NotANumber;
        return number;
    }

    bool anyDigit = false;
    for (; isDigit(at(i)); ++i) {
        anyDigit = true;
        // Leading zeros are not stored, but they do count as digits, so 000 is a decimal zero with
        // empty sDigits.
        if (!number.sDigits.empty() || text[i] != L'0')
            number.sDigits += static_cast<char>(text[i]);
    }
    if (at(i) == L'.') {
        for (++i; isDigit(at(i)); ++i) {
            anyDigit = true;
            if (!number.sDigits.empty() || text[i] != L'0')
                number.sDigits += static_cast<char>(text[i]);
            // Lowers the exponent for skipped zeros as well: 0.050 becomes the digits 50 with
            // exponent -3.
            --number.llExponent;
        }
    }
    if (!anyDigit)
        return number;
    number.kind = LeadingNumber::Kind::Decimal;

    if (at(i) == L'e' || at(i) == L'E') {
        // Looks ahead with its own index: only a digit after the optional sign makes this an
        // exponent, so 2e and 2e+ both read as 2.
        size_t j = i + 1;
        bool negativeExponent = false;
        if (at(j) == L'+' || at(j) == L'-') {
            negativeExponent = at(j) == L'-';
            ++j;
        }
        if (isDigit(at(j))) {
            // Saturates far beyond any exponent that could still matter.
            constexpr int64_t kExponentCap = 1000000000000LL;
            int64_t exponent = 0;
            // The cap is applied after each digit, so exponent * 10 stays within 64 bits however
            // many digits follow.
            for (; isDigit(at(j)); ++j)
                exponent = std::min(kExponentCap, exponent * 10 + (text[j] - L'0'));
            number.llExponent += negativeExponent ? -exponent : exponent;
        }
    }
    return number;
}

double toDouble(const LeadingNumber& number)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double value = 0.0;
    const char* begin = number.sAscii.data();
    const char* end = begin + number.sAscii.size();
    switch (number.kind) {
    case LeadingNumber::Kind::None:
        return 0.0;
    case LeadingNumber::Kind::Infinity:
        value = kInfinity;
        break;
    case LeadingNumber::Kind::NotANumber:
        value = std::numeric_limits<double>::quiet_NaN();
        break;
    case LeadingNumber::Kind::Decimal: {
        const auto result = std::from_chars(begin, end, value, std::chars_format::general);
        // On a range error from_chars leaves value alone, so the digits decide which way it went.
        // The sum is the position of the decimal point: 1e999 gives 1000 and becomes infinity,
        // 1e-999 gives -998 and becomes 0.
        if (result.ec == std::errc::result_out_of_range) {
            const int64_t magnitude = static_cast<int64_t>(number.sDigits.size()) + number.llExponent;
            value = magnitude > 0 ? kInfinity : 0.0;
        }
        break;
    }
    case LeadingNumber::Kind::Hex: {
        // The hexadecimal format of from_chars does not expect the 0x, so it is skipped.
        const auto result = std::from_chars(begin + 2, end, value, std::chars_format::hex);
        if (result.ec == std::errc::result_out_of_range) {
            const std::string parsed(begin, result.ptr);
            // A negative binary exponent in the parsed part is taken to mean that the value was
            // too small, as in 0x1p-9999; otherwise it counts as too large.
            const bool tiny = parsed.find("p-") != std::string::npos || parsed.find("P-") != std::string::npos;
            value = tiny ? 0.0 : kInfinity;
        }
        break;
    }
    }
    return number.bNegative ? -value : value;
}

// Truncation toward zero; outside the 32-bit range (or NaN) gives INT_MIN.
int truncateToInt(double value)
{
    // Written as a negated range test so that NaN, for which each comparison is false, also ends
    // here. Converting a double outside the int range is undefined, so the test must precede the
    // cast. The lower bound lets -2147483648.5 through, which truncates to INT_MIN.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

// value * 1000, truncated toward zero, from the decimal digits.
int exactThousandths(const LeadingNumber& number)
{
    const std::string& digits = number.sDigits;
    if (digits.empty())
        return 0;
    constexpr size_t kMaxDigits = 10; // INT_MAX has 10 digits
    // Multiplying by 1000 only moves the decimal point by three. For 2.01 the digits 201 and
    // exponent -2 give a shift of 1 and the text 2010; for 2.0109 the shift is -1 and the last
    // digit is dropped, again giving 2010.
    const int64_t shift = number.llExponent + 3;
    std::string whole;
    if (shift >= 0) {
        // Tested before the zeros are appended, since an exponent such as 1e999999999 would
        // otherwise ask for a gigantic string. With no leading zeros stored, more than ten digits
        // cannot fit an int.
        if (static_cast<int64_t>(digits.size()) + shift > static_cast<int64_t>(kMaxDigits))
            return INT_MIN;
        whole = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        const uint64_t drop = static_cast<uint64_t>(-shift);
        if (drop >= digits.size())
            return 0;
        whole = digits.substr(0, digits.size() - static_cast<size_t>(drop));
        if (whole.size() > kMaxDigits)
            return INT_MIN;
    }
    int64_t magnitude = 0;
    for (char c : whole)
        magnitude = magnitude * 10 + (c - '0');
    const int64_t value = number.bNegative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX)
        return INT_MIN;
    return static_cast<int>(value);
}

int roundToMultiple(int mm, int factor)
{
    // Halves go away from zero: 1500 with factor 1000 gives 2000, and -1500 gives -2000. The
    // result stays a double until it is known to fit; INT_MAX first gives 2147484000 and is taken
    // back to 2147483000.
    double rounded = std::round(mm / static_cast<double>(factor)) * factor;
    // The nearest multiple may lie just outside the int range.
    if (rounded > INT_MAX)
        rounded -= factor;
    else if (rounded < INT_MIN)
        rounded += factor;
    return static_cast<int>(rounded);
}

} // namespace

// ---- integers and decimals ----

CString Text::m_Int2String(int value)
{
    std::wstring text;
    PlainFormat::AppendInt(text, value);
    return CString(std::move(text));
}

int Text::m_String2Int(const std::wstring& text)
{
    return convertWhole<int32_t>(text);
}

double Text::m_String2Double(const std::wstring& text)
{
    return convertWhole<double>(text);
}

int Text::m_HexString2Int(const std::wstring& text)
{
    if (text.empty())
        return 0;
    // Without a lower-case 0x prefix the text is read as decimal, so 0x1F gives 31 while 1F gives
    // 0. Both paths work unsigned, which lets 0xffffffff come out as -1.
    if (text.size() > 2 && text.compare(0, 2, L"0x") == 0)
        return static_cast<int>(m_HexValue(text.substr(2)));
    return static_cast<int>(convertWhole<uint32_t>(text));
}

int Text::m_HexDigitValue(wchar_t c)
{
    static const std::wstring kHexDigits = L"0123456789abcdef0123456789ABCDEF";
    // The digits stand twice, once with each letter case, and the remainder folds them together: A
    // is found at 26 and gives 10. An unknown character counts as 15.
    const size_t pos = kHexDigits.find(c);
    return pos == std::wstring::npos ? 15 : static_cast<int>(pos % 16);
}

int Text::m_HexByte(const std::wstring& text)
{
    // A missing character counts as a non-digit.
    const int high = text.size() > 0 ? m_HexDigitValue(text[0]) : 15;
    const int low = text.size() > 1 ? m_HexDigitValue(text[1]) : 15;
    return 16 * high + low;
}

uint32_t Text::m_HexValue(const std::wstring& text)
{
    uint32_t value = 0;
    // Beyond eight digits the leading ones are shifted out, so the last eight decide the value.
    for (wchar_t c : text)
        value = value * 16u + static_cast<uint32_t>(m_HexDigitValue(c));
    return value;
}

CString Text::m_Double2String(int decimals, double value)
{
    std::wstring text;
    if (PlainFormat::AppendFixed(text, value, decimals))
        return CString(std::move(text));
    return formatValues(L"%." + m_Int2String(decimals).imp + L"f", value);
}

CString Text::m_Format(const std::wstring& format, double a)
{
    return formatValues(format, a);
}

CString Text::m_Format(const std::wstring& format, double a, double b)
{
    return formatValues(format, a, b);
}

CString Text::m_Format(const std::wstring& format, double a, double b, double c)
{
    return formatValues(format, a, b, c);
}

CString Text::m_Format(const std::wstring& format, double a, double b, double c, double d)
{
    return formatValues(format, a, b, c, d);
}

CString Text::m_Format(const std::wstring& format, int a)
{
    return formatValues(format, a);
}

CString Text::m_Format(const std::wstring& format, int a, int b)
{
    return formatValues(format, a, b);
}

CString Text::m_Format(const std::wstring& format, int a, int b, int c)
{
    return formatValues(format, a, b, c);
}

CString Text::m_Format(const std::wstring& format, int a, int b, int c, int d)
{
    return formatValues(format, a, b, c, d);
}

CString Text::m_Format(const std::wstring& format, int a, int b, int c, int d, int e)
{
    return formatValues(format, a, b, c, d, e);
}

double Text::m_String2Angle(const std::wstring& text)
{
    const double value = m_String2Double(text);
    constexpr double kEighthTurn = std::numbers::pi / 8;
    // Snaps to multiples of pi/8 from -2 pi up to, but not including, 2 pi, which undoes rounding
    // in the text: 1.5708 is within 0.0001 of pi/2 and matches at k = 4. The steps lie far apart,
    // so at most one can match.
    for (int k = -16; k <= 15; ++k) {
        const double snapped = k * kEighthTurn;
        if (std::fabs(value - snapped) < 1e-4)
            return snapped;
    }
    return value;
}

uint32_t Text::m_TakeUnsigned(CString& text)
{
    // The unsigned conversion keeps values up to 4294967295, while m_TakeInt turns anything above
    // INT_MAX into 0.
    return text.IsEmpty() ? 0 : takeNumber<uint32_t>(text);
}

uint32_t Text::m_TakeUnsigned(std::wstring& text)
{
    return text.empty() ? 0 : takeNumber<uint32_t>(text);
}

int Text::m_TakeInt(CString& text)
{
    return takeNumber<int32_t>(text);
}

int Text::m_TakeInt(std::wstring& text)
{
    return takeNumber<int32_t>(text);
}

double Text::m_TakeDouble(CString& text)
{
    return takeNumber<double>(text);
}

double Text::m_TakeDouble(std::wstring& text)
{
    return takeNumber<double>(text);
}

// ---- lengths ----

CString Text::m_Length2String(int mm, int metric, bool coarse)
{
    // Every room title and size label writes several of these on each
    // drawing: the figures are written directly, as "%2.1fm" or "%2.2fm"
    // and "%4d" without its padding give them ("%2.1f" is never shorter
    // than its width of two).
    std::wstring text;
    if (metric == 1) {
        // 3456 mm gives 3.46m, or 3.5m when coarse. If AppendFixed declines, the same figure goes
        // through m_Format.
        if (PlainFormat::AppendFixed(text, mm / 1000.0, coarse ? 1 : 2)) {
            text += L'm';
            return CString(std::move(text));
        }
        return m_Format(coarse ? L"%2.1fm" : L"%2.2fm", mm / 1000.0);
    }

    // Inches to the nearest whole number, halves up.
    const double inchesExact = mm * 0.03937;
    const double below = std::floor(inchesExact);
    // 1000 mm is 39.37 inches, rounded to 39, and comes out as 3'3".
    const int totalInches = static_cast<int>(inchesExact < below + 0.5 ? below : std::ceil(inchesExact));
    int feet = static_cast<int>(std::floor(static_cast<float>(totalInches) / 12.0f));
    int inches = totalInches - 12 * (totalInches / 12);
    if (coarse) {
        // Rounds to the nearest quarter foot. Eleven inches round up to 12, which must carry into
        // the feet, so 3'11" becomes 4' and not 3'12".
        inches = 3 * static_cast<int>(std::floor((inches + 1.5) / 3));
        if (inches == 12) {
            inches = 0;
            ++feet;
        }
    }
    PlainFormat::AppendInt(text, feet);
    text += L'\'';
    if (inches != 0) {
        PlainFormat::AppendInt(text, inches);
        text += L'"';
    }
    return CString(std::move(text));
}

CString Text::m_Length2String(int mm, Quorin::Units units, bool coarse)
{
    return m_Length2String(mm, units == Quorin::Units::Metres ? 1 : 0, coarse);
}

CString Text::m_Size2String(int firstMM, int secondMM, int metric, bool coarse, bool largestFirst)
{
    if (largestFirst && firstMM < secondMM)
        std::swap(firstMM, secondMM);
    CString text = m_Length2String(firstMM, metric, coarse);
    text += L" x ";
    text += m_Length2String(secondMM, metric, coarse);
    return text;
}

std::vector<CString> Text::m_SizeLines(int widthMM, int heightMM, bool metresOnly, bool showMetres,
                                       bool showFeet, bool coarse, bool largestFirst, Quorin::Units units)
{
    constexpr int kMetres = 1;
    constexpr int kFeetInches = 0;
    // Built in place: a list's elements would be copied into the vector.
    std::vector<CString> lines;
    if (!metresOnly && showMetres && showFeet) {
        lines.reserve(2);
        // Height goes before width unless largestFirst swaps them. A width of 3000 and a height of
        // 4000 give 4.00m x 3.00m and, below it, (13'1" x 9'10").
        lines.push_back(m_Size2String(heightMM, widthMM, kMetres, coarse, largestFirst));
        CString feet(L"(");
        feet += m_Size2String(heightMM, widthMM, kFeetInches, coarse, largestFirst);
        feet += L")";
        lines.push_back(std::move(feet));
        return lines;
    }
    int metric = units == Quorin::Units::Metres ? kMetres : kFeetInches;
    // The units argument matters only when none of the three flags is set.
    if (metresOnly || showMetres || showFeet)
        metric = (metresOnly || showMetres) ? kMetres : kFeetInches;
    lines.push_back(m_Size2String(heightMM, widthMM, metric, coarse, largestFirst));
    return lines;
}

std::vector<CString> Text::m_SizeLinesWithCaptions(int widthMM, int heightMM, const CString& widthCaption,
                                                   const CString& heightCaption, bool metresOnly,
                                                   bool showMetres, bool showFeet, bool coarse,
                                                   bool largestFirst, Quorin::Units units)
{
    constexpr int kMetres = 1;
    constexpr int kFeetInches = 0;
    const bool bothUnits = !metresOnly && showMetres && showFeet;
    int metric = units == Quorin::Units::Metres ? kMetres : kFeetInches;
    // Same order of preference as in m_SizeLines: metres win over feet, and units is the fallback.
    // With bothUnits set, metric is not used.
    if (metresOnly || showMetres)
        metric = kMetres;
    else if (showFeet)
        metric = kFeetInches;

    auto line = [&](int mm, const CString& caption) {
        CString text;
        if (bothUnits)
            text = m_Length2String(mm, kMetres, coarse) + L" (" + m_Length2String(mm, kFeetInches, coarse) + L") "
                   + caption;
        else
            text = m_Length2String(mm, metric, coarse) + L" " + caption;
        // An empty caption leaves a space at the end.
        text.TrimRight();
        return text;
    };
    CString first = line(heightMM, heightCaption);
    CString second = line(widthMM, widthCaption);
    // Swaps the finished lines, so each caption stays with its figure. The x is added afterwards
    // and so marks whichever line comes second.
    if (largestFirst && widthMM > heightMM)
        std::swap(first, second);
    return {first, L"x " + second};
}

CString Text::m_Metres2String(int mm, const CString& format, bool blankIfZero, bool appendM)
{
    // The test is on the millimetres: 4 mm is not blank and shows as 0.00 with two decimals.
    if (mm == 0 && blankIfZero)
        return CString();
    CString text = m_Format(format.imp, mm / 1000.0);
    if (appendM)
        text += L"m";
    return text;
}

CString Text::m_Metres2String(int mm, int decimals, bool blankIfZero, bool appendM)
{
    return m_Metres2String(mm, L"%2." + m_Int2String(decimals) + L"f", blankIfZero, appendM);
}

CString Text::m_Metres2String(int mm, bool blankIfZero, bool appendM)
{
    return m_Metres2String(mm, CString(L"%2.2f"), blankIfZero, appendM);
}

CString Text::m_Metres2String(int mm)
{
    return m_Metres2String(mm, CString(L"%2.2f"), false, false);
}

int Text::m_Metres2MM(const CString& text)
{
    const LeadingNumber number = scanLeadingNumber(text.imp);
    // Reading stops at the first foreign character, so 2.01m gives 2010 and 2,5 gives 2000.
    // Hexadecimal numbers go through a double below, where infinity and NaN end as INT_MIN.
    if (number.kind == LeadingNumber::Kind::Decimal)
        return exactThousandths(number);
    if (number.kind == LeadingNumber::Kind::None)
        return 0;
    return truncateToInt(toDouble(number) * 1000);
}

int Text::m_FeetInches2MM(const CString& text)
{
    try {
        const int quote = text.Find(L'\'');
        CString feetText = text;
        CString inchText;
        if (quote >= 0) {
            feetText = text.Mid(0, static_cast<size_t>(quote));
            // Two characters are enough for the inches: in 5'6" they are 6 and the closing mark,
            // where the scan stops. The result is (6 + 60) * 25.4 = 1676.4, truncated to 1676.
            // Inches above 11, as in 5'15, count as 11 and are not carried into the feet.
            inchText = text.Mid(static_cast<size_t>(quote) + 1, 2);
        }
        const double feet = toDouble(scanLeadingNumber(feetText.imp));
        // At most two characters: the inch number is always small.
        const int inches = static_cast<int>(std::min(11.0, std::trunc(toDouble(scanLeadingNumber(inchText.imp)))));
        return truncateToInt((inches + feet * 12) * 1000 * 0.0254);
    } catch (...) {
        return 0;
    }
}

int Text::m_RoundMM1000(int mm)
{
    return roundToMultiple(mm, 1000);
}

int Text::m_RoundMM100(int mm)
{
    return roundToMultiple(mm, 100);
}

int Text::m_RoundMM10(int mm)
{
    return roundToMultiple(mm, 10);
}

// ---- areas ----

CString Text::m_Area2String(const CArea& area, const CString& format, bool blankIfZero)
{
    // Blank depends on the exact square millimetres, not on the rounded text. With two decimals,
    // 12500000 shows as 12.50 square metres.
    if (area.m_GetSquareMM() == 0 && blankIfZero)
        return CString();
    return m_Format(format.imp, static_cast<double>(area.m_GetSquareMM()) / 1e6);
}

CString Text::m_Area2String(const CArea& area, bool blankIfZero)
{
    return m_Area2String(area, CString(L"%2.2f"), blankIfZero);
}

CString Text::m_Area2String(const CArea& area)
{
    return m_Area2String(area, CString(L"%2.2f"), false);
}

CString Text::m_AddSquareMetres(const CString& numberText)
{
    // Without this check an empty number would come out as a bare unit.
    if (numberText.IsEmpty())
        return CString();
    return numberText + L"m" + m_SquaredSign();
}

CString Text::m_SquaredSign()
{
    return CString(L"\u00B2");
}
