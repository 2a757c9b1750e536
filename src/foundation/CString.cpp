#include "foundation/CString.h"

#include <algorithm>
#include <cwctype>

int CString::Find(const CString& s, int start) const
{
    if (start < 0)
        start = 0;
    size_t p = imp.find(s.imp, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Find(wchar_t c, int start) const
{
    if (start < 0)
        start = 0;
    size_t p = imp.find(c, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t c) const
{
    size_t p = imp.rfind(c);
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

CString CString::Mid(size_t start, size_t count) const
{
    if (start > imp.size())
        return CString();
    return CString(imp.substr(start, count));
}

CString CString::LeftChars(int count) const
{
    // A negative count widens to a huge unsigned one: the whole text.
    return CString(imp.substr(0, static_cast<size_t>(static_cast<long long>(count))));
}

CString CString::MidOrAll(int start, int count) const
{
    if (start < 0)
        return *this;
    size_t n = count < 0 ? std::wstring::npos : static_cast<size_t>(count);
    return Mid(static_cast<size_t>(start), n);
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    size_t n = static_cast<size_t>(count);
    if (n >= imp.size())
        return *this;
    return CString(imp.substr(imp.size() - n));
}

namespace {

// The last place at or before `from` where `needle` starts, as rfind answers
// it, but looking at the first character before comparing the rest (the
// library's rfind compares the whole needle at every place).
size_t lastMatchAtOrBefore(const std::wstring& text, const std::wstring& needle, size_t from)
{
    if (needle.size() > text.size())
        return std::wstring::npos;
    size_t pos = std::min(from, text.size() - needle.size());
    const wchar_t first = needle[0];
    const wchar_t* data = text.data();
    for (;;) {
        if (data[pos] == first && text.compare(pos, needle.size(), needle) == 0)
            return pos;
        if (pos == 0)
            return std::wstring::npos;
        --pos;
    }
}

} // namespace

// Replaces from the right: each next match is looked for before the one just
// replaced (overlapping patterns such as ".." in "..." depend on it).
int CString::Replace(const CString& oldText, const CString& newText)
{
    int count = 0;
    if (oldText.imp.empty() || imp.find(oldText.imp) == std::wstring::npos)
        return 0;
    size_t p = lastMatchAtOrBefore(imp, oldText.imp, std::wstring::npos);
    while (p != std::wstring::npos) {
        imp.replace(p, oldText.imp.size(), newText.imp);
        ++count;
        if (p == 0)
            break;
        p = lastMatchAtOrBefore(imp, oldText.imp, p - 1);
    }
    return count;
}

CString& CString::TrimLeftSpaces()
{
    size_t i = imp.find_first_not_of(L' ');
    if (i == std::wstring::npos)
        imp.clear();
    else
        imp.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t i = imp.find_last_not_of(L' ');
    if (i == std::wstring::npos)
        imp.clear();
    else
        imp.erase(i + 1);
    return *this;
}

// The C locale is never changed, so only ASCII letters change case.
static wchar_t lowerChar(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

static wchar_t upperChar(wchar_t c)
{
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

CString& CString::MakeUpper()
{
    for (auto& c : imp)
        c = upperChar(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : imp)
        c = lowerChar(c);
    return *this;
}

int CString::FindFirstOf(const CString& set, int start) const
{
    if (start < 0 || static_cast<size_t>(start) >= imp.size() || set.imp.empty())
        return -1;
    size_t p = imp.find_first_of(set.imp, static_cast<size_t>(start));
    return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::CompareNoCase(const CString& other) const
{
    if (imp.size() != other.imp.size())
        return -1;
    for (size_t i = 0; i < imp.size(); ++i) {
        wchar_t a = lowerChar(imp[i]);
        wchar_t b = lowerChar(other.imp[i]);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}
