// Text: hashes of texts and tag values.

#include "foundation/TextHash.h"
#include "foundation/Text.h"

#include <string>
#include <type_traits>

namespace {

uint32_t codePoint(wchar_t c)
{
    return static_cast<uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c));
}

// Shared with the web application, which produces and compares the same
// login hash: changing any of them invalidates every stored hash.
constexpr uint32_t kLoginHashMultiplier = 31;
constexpr uint32_t kLoginHashModulus = 65521; // largest prime below 2^16
constexpr int kLoginHashAddend = 4271;

} // namespace

uint32_t Text::m_Hash(const CString& text)
{
    uint32_t h = 0;
    // Overflow wraps modulo 2^32 and is part of the result. For ab the value is 97 * 33 + 98 =
    // 3299.
    for (wchar_t c : text.imp)
        h = h * 33u + codePoint(c);
    return h;
}

CString Text::m_GetTagValue(const CString& text, const CString& tag)
{
    const CString open = CString(L"<") + tag + L">";
    const size_t start = text.find(open);
    if (text.IsEmpty() || start == std::wstring::npos)
        return CString();
    const size_t from = start + open.size();
    // The first closing tag after the opening one ends the value. A missing tag and an empty value
    // both give an empty text.
    const size_t end = text.find(CString(L"</") + tag + L">", from);
    if (end == std::wstring::npos)
        return CString();
    return text.Mid(from, end - from);
}

int LoginHashNumber(const CString& text)
{
    uint64_t value = 0;
    // Reducing at each step keeps value below 65521, so the product stays far inside 64 bits.
    for (wchar_t c : text.imp)
        value = (value * kLoginHashMultiplier + codePoint(c)) % kLoginHashModulus;
    int result = static_cast<int>(value % 10000);
    // Lifts a result below 1000 to 4271..5270, so it has four digits: 57 becomes 4328.
    if (result < 1000)
        result += kLoginHashAddend;
    return result;
}

CString LoginHashDigits(int n)
{
    // Pads and cuts to four digits: 57 gives 0057, 12345 gives 2345.
    const std::wstring digits = L"0000" + std::to_wstring(n);
    return CString(digits.substr(digits.size() - 4));
}

CString LoginHash(const CString& first, const CString& second)
{
    return LoginHashDigits(LoginHashNumber(first + L"/" + second))
        + LoginHashDigits(LoginHashNumber(second + L"/" + first));
}
