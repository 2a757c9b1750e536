/*
 * Wraps a single public std::wstring, so code can use the MFC-style calls and the standard library
 * on the same text. Searches come in two families, the lower-case ones answering npos and the
 * capitalised ones -1. Substring calls return new texts, while the editing calls change imp
 * itself. Comparison, ordering and hashing all work on the exact characters.
 */
#pragma once

// The text type of the whole system: a wide string of 32-bit characters
// (one Unicode code point each) with an MFC-style vocabulary on top.
// Lengths, indices and counts are in characters.

#include <cassert>
#include <cstddef>
#include <string>

class CString {
public:
    std::wstring imp;

    CString() = default;
    CString(const wchar_t* s)
    {
        // The check disappears when NDEBUG is defined, so callers must keep null out themselves.
        assert(s && "s");
        imp = s;
    }
    // Takes exactly count characters, zeros included; the source needs no terminator but must hold
    // that many.
    CString(const wchar_t* s, size_t count)
    {
        assert(s && "s");
        imp.assign(s, count);
    }
    CString(const std::wstring& s)
        : imp(s)
    {
    }
    CString(std::wstring&& s)
        : imp(std::move(s))
    {
    }
    // The count comes first: CString(3, L'0') is "000".
    CString(size_t count, wchar_t ch)
        : imp(count, ch)
    {
    }

    // The reference is to imp itself and ends with this object, so do not keep one taken from a
    // temporary.
    operator const std::wstring&() const { return imp; }
    const wchar_t* c_str() const { return imp.c_str(); }

    // Read-only conveniences forwarded to the standard wide string.
    size_t length() const { return imp.length(); }
    size_t size() const { return imp.size(); }
    bool empty() const { return imp.empty(); }
    int GetLength() const { return static_cast<int>(imp.length()); }
    bool IsEmpty() const { return imp.empty(); }
    // There is no range check. Reading at index size() gives the zero character; anything beyond
    // is undefined.
    wchar_t operator[](size_t i) const { return imp[i]; }
    wchar_t& operator[](size_t i) { return imp[i]; }
    wchar_t GetAt(int i) const { return imp[static_cast<size_t>(i)]; }
    // Test these results against npos, not against -1 in an int as with Find.
    size_t find(const CString& s, size_t pos = 0) const { return imp.find(s.imp, pos); }
    size_t find(wchar_t c, size_t pos = 0) const { return imp.find(c, pos); }
    size_t rfind(const CString& s, size_t pos = std::wstring::npos) const { return imp.rfind(s.imp, pos); }
    size_t rfind(wchar_t c, size_t pos = std::wstring::npos) const { return imp.rfind(c, pos); }
    // Signed search results, -1 when absent.
    int Find(const CString& s, int start = 0) const;
    // A negative start searches from the beginning.
    int Find(wchar_t c, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    void Empty() { imp.clear(); }

    CString& operator+=(const CString& s)
    {
        imp += s.imp;
        return *this;
    }
    CString& operator+=(const wchar_t* s)
    {
        assert(s && "s");
        imp += s;
        return *this;
    }
    CString& operator+=(wchar_t c)
    {
        imp += c;
        return *this;
    }

    // Substrings. Out-of-range positions clamp; they never fail.
    CString Mid(size_t start, size_t count = std::wstring::npos) const;
    // A negative count gives the whole text, whereas Right gives an empty one: on "abc", Left(-1)
    // is "abc" and Right(-1) is "".
    CString LeftChars(int count) const;
    // A negative start gives the whole text and a negative count runs to the end: on "abcd",
    // MidOrAll(1, -1) is "bcd".
    CString MidOrAll(int start, int count) const;
    CString Left(int count) const { return LeftChars(count); }
    CString Right(int count) const;

    // Editing in place.
    int Replace(const CString& oldText, const CString& newText);
    CString& TrimLeftSpaces();
    // Removes spaces alone; tabs and line ends stay.
    CString& TrimRight();
    CString& MakeUpper();
    CString& MakeLower();

    // Searching and comparing.
    int FindFirstOf(const CString& set, int start) const;
    // Use it to test equality: texts of different lengths answer -1 in either order.
    int CompareNoCase(const CString& other) const;

    friend bool operator==(const CString& a, const CString& b) { return a.imp == b.imp; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.imp == b; }
    // Orders by character code, so "Z" comes before "a".
    friend auto operator<=>(const CString& a, const CString& b) { return a.imp <=> b.imp; }
};

inline CString operator+(const CString& a, const CString& b)
{
    CString r;
    r.imp.reserve(a.imp.size() + b.imp.size());
    r.imp += a.imp;
    r.imp += b.imp;
    return r;
}

inline CString operator+(const wchar_t* lhs, const CString& rhs)
{
    assert(lhs && "lhs");
    std::wstring l(lhs);
    CString r;
    r.imp.reserve(l.size() + rhs.imp.size());
    r.imp += l;
    r.imp += rhs.imp;
    return r;
}

inline CString operator+(const CString& lhs, const wchar_t* rhs)
{
    assert(rhs && "rhs");
    std::wstring rr(rhs);
    CString r;
    r.imp.reserve(lhs.imp.size() + rr.size());
    r.imp += lhs.imp;
    r.imp += rr;
    return r;
}

inline CString operator+(const CString& lhs, wchar_t c)
{
    CString r(lhs);
    r.imp += c;
    return r;
}

// Hashes the same characters that == compares, as unordered containers require.
template<>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.imp); }
};
