#include "foundation/PlainFormat.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kMaxDecimals = 40;
// Room for any finite double in fixed notation with kMaxDecimals decimals.
constexpr size_t kFixedBufferSize = 310 + kMaxDecimals + 8;
// Widths beyond this are left to the full formatter.
constexpr int kMaxWidth = 64;

void appendAscii(std::wstring& out, const char* begin, const char* end)
{
    out.append(begin, end);
}

// A directive after its "%": an optional "0" flag, a width, a precision and
// the conversion. Only d, i and x (for ints) and f with a precision (for
// doubles) count as plain.
struct Directive {
    bool bZeroPad = false;
    int nWidth = 0;
    int nPrecision = -1;
    wchar_t cConversion = 0;
};

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Reads a number of at most two digits; false past that.
bool readSmallNumber(const std::wstring& format, size_t& i, int& value)
{
    value = 0;
    int nDigits = 0;
    while (i < format.size() && isDigit(format[i])) {
        if (++nDigits > 2)
            return false;
        value = value * 10 + (format[i] - L'0');
        ++i;
    }
    return true;
}

bool readDirective(const std::wstring& format, size_t& i, Directive& directive)
{
    if (i < format.size() && format[i] == L'0') {
        directive.bZeroPad = true;
        ++i;
    }
    if (!readSmallNumber(format, i, directive.nWidth) || directive.nWidth > kMaxWidth)
        return false;
    if (i < format.size() && format[i] == L'.') {
        ++i;
        if (i >= format.size() || !isDigit(format[i]))
            return false;
        if (!readSmallNumber(format, i, directive.nPrecision) || directive.nPrecision > kMaxDecimals)
            return false;
    }
    if (i >= format.size())
        return false;
    directive.cConversion = format[i++];
    return true;
}

void appendPadded(std::wstring& out, const std::wstring& text, const Directive& directive)
{
    const size_t nWidth = static_cast<size_t>(directive.nWidth);
    if (text.size() >= nWidth) {
        out += text;
        return;
    }
    const size_t nPad = nWidth - text.size();
    if (!directive.bZeroPad) {
        out.append(nPad, L' ');
        out += text;
        return;
    }
    // Zeros go between the sign and the digits.
    size_t nSign = !text.empty() && text[0] == L'-' ? 1 : 0;
    out.append(text, 0, nSign);
    out.append(nPad, L'0');
    out.append(text, nSign, std::wstring::npos);
}

bool appendValue(std::wstring& out, const Directive& directive, const PlainFormat::Value& value)
{
    std::wstring text;
    if (directive.cConversion == L'd' || directive.cConversion == L'i') {
        if (value.bDouble || directive.nPrecision >= 0)
            return false;
        PlainFormat::AppendInt(text, value.nValue);
    } else if (directive.cConversion == L'x') {
        // An int in hexadecimal shows its 32 bits, as printf's "%x" does.
        if (value.bDouble || directive.nPrecision >= 0)
            return false;
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned int>(value.nValue), 16);
        appendAscii(text, buffer, result.ptr);
    } else if (directive.cConversion == L'f') {
        // Zero padding of decimals is left to the full formatter.
        if (!value.bDouble || directive.nPrecision < 0 || directive.bZeroPad)
            return false;
        if (!PlainFormat::AppendFixed(text, value.dValue, directive.nPrecision))
            return false;
    } else {
        return false;
    }
    appendPadded(out, text, directive);
    return true;
}

} // namespace

void PlainFormat::AppendInt(std::wstring& out, int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    appendAscii(out, buffer, result.ptr);
}

bool PlainFormat::AppendFixed(std::wstring& out, double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > kMaxDecimals)
        return false;
    char buffer[kFixedBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return false;
    appendAscii(out, buffer, result.ptr);
    return true;
}

bool PlainFormat::TryFormat(const std::wstring& format, std::span<const Value> values, std::wstring& out)
{
    std::wstring text;
    text.reserve(format.size() + 8 * values.size());
    size_t nNext = 0;
    size_t i = 0;
    while (i < format.size()) {
        const size_t nPercent = format.find(L'%', i);
        if (nPercent == std::wstring::npos) {
            text.append(format, i, std::wstring::npos);
            break;
        }
        text.append(format, i, nPercent - i);
        i = nPercent + 1;
        if (i < format.size() && format[i] == L'%') {
            text += L'%';
            ++i;
            continue;
        }
        Directive directive;
        if (!readDirective(format, i, directive) || nNext >= values.size())
            return false;
        if (!appendValue(text, directive, values[nNext++]))
            return false;
    }
    if (nNext != values.size())
        return false;
    out += text;
    return true;
}
