#pragma once

// Static text utilities: string operations, number, length and area texts,
// colours, HTML entities, postcodes, dates and UTF-8.

#include "foundation/CString.h"

#include <cstdint>
#include <string>
#include <vector>

class Text {
public:
    Text() = delete;

    // ---- string operations, colours, entities, postcodes, dates, UTF-8 ----

    // UTF-8 <-> wide text (UTF-32, one code point per wchar_t) (Part 1.104).
    // Both directions throw std::range_error ("wstring_convert: to_bytes
    // error" / "wstring_convert: from_bytes error") on a code point above
    // U+10FFFF or a surrogate, or on bytes that are not valid UTF-8. No
    // byte-order mark handling: EF BB BF decodes to U+FEFF.
    // The CString overload converts up to the first zero character; the
    // wide-string overload converts every character.
    static std::string m_ToUtf8(const CString& text);
    static std::string m_ToUtf8(const std::wstring& text);
    static std::string m_ToUtf8(const wchar_t* text); // up to the terminating zero
    // The byte-string overload converts every byte (a zero byte gives U+0000);
    // the pointer overload stops at the terminating zero byte.
    static CString m_FromUtf8(const std::string& bytes);
    static CString m_FromUtf8(const char* bytes);

    // ---- end string operations ----

    // ---- numbers, lengths and areas ----
    // ---- end numbers ----
};
