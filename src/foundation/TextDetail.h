#pragma once

// Internal helpers shared by TextStrings.cpp and TextCodecs.cpp. Not part of
// the interface of class Text.

#include "foundation/CString.h"

#include <string>

namespace text_detail {

// Trimming rule of an overload family: the CString overloads
// trim only U+0020, the wide-string overloads every C-locale white space.
enum class Trim { Spaces, White };

inline bool isBlank(wchar_t c, Trim mode)
{
    if (mode == Trim::Spaces)
        return c == L' ';
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

inline std::wstring trimLeft(std::wstring s, Trim mode)
{
    size_t i = 0;
    while (i < s.size() && isBlank(s[i], mode))
        ++i;
    s.erase(0, i);
    return s;
}

inline std::wstring trimRight(std::wstring s, Trim mode)
{
    size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1], mode))
        --n;
    s.erase(n);
    return s;
}

inline std::wstring trimBoth(std::wstring s, Trim mode)
{
    return trimLeft(trimRight(std::move(s), mode), mode);
}

inline bool inSet(wchar_t c, const wchar_t* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

inline bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Case mapping as CString::MakeUpper does it (C locale: ASCII only).
inline wchar_t upperChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// Replacement with the semantics of CString::Replace (from the end towards
// the start); answers the number of replacements.
inline int replaceAll(std::wstring& s, const CString& oldText, const CString& newText)
{
    CString c(std::move(s));
    int n = c.Replace(oldText, newText);
    s = std::move(c.imp);
    return n;
}

} // namespace text_detail
