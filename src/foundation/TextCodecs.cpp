// Text: UTF-8 conversion (Part 1.104). A hand-written codec that behaves
// like the standard UTF-8 facet for 32-bit characters (maximum U+10FFFF, no
// byte-order mark handling) and raises the same range errors.

#include "foundation/Text.h"

#include <cstring>
#include <cwchar>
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
        if (c > kMaxCodePoint || (c >= 0xD800 && c <= 0xDFFF))
            throwToBytesError();
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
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

CString decodeUtf8(const char* bytes, size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    std::wstring out;
    out.reserve(length);
    size_t i = 0;
    auto continuation = [&](size_t at) -> char32_t {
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
