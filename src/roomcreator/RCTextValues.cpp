/*
 * Reads integers, points, vectors and flags from corner text and writes points and flags back. The
 * point, vector and flag readers all end in ReadInt, so one set of rules decides what counts as a
 * number, and outputs are set only on success: a failed read leaves the caller's value as it was.
 * Keyed text is parsed by ParseCornerText first, and its node can then go to ReadPairs.
 */
#include "roomcreator/RCTextValues.h"

#include "foundation/Json.h"

#include <cstdint>
#include <string>

namespace RCText {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

} // namespace

bool ReadInt(const CString& text, int nMin, int nMax, int& nOut)
{
    const std::wstring& s = text.imp;
    size_t i = 0;
    size_t end = s.size();
    while (i < end && IsBlank(s[i]))
        ++i;
    while (end > i && IsBlank(s[end - 1]))
        --end;
    bool bNegative = false;
    if (i < end && (s[i] == L'-' || s[i] == L'+')) {
        bNegative = s[i] == L'-';
        ++i;
    }
    // Blank text and a lone sign both end here, with no digit to read.
    if (i == end)
        return false;
    int64_t nValue = 0;
    for (; i < end; ++i) {
        if (s[i] < L'0' || s[i] > L'9')
            return false;
        nValue = nValue * 10 + (s[i] - L'0');
        // Far beyond any accepted range: stop before the value can overflow.
        if (nValue > INT64_C(100000000000))
            return false;
    }
    // Sign and range are handled in 64 bits: for -2147483648 the digits alone exceed an int, yet
    // the negated value fits.
    if (bNegative)
        nValue = -nValue;
    if (nValue < nMin || nValue > nMax)
        return false;
    nOut = static_cast<int>(nValue);
    return true;
}

bool ReadPoint(const CString& text, CMPoint& ptOut)
{
    // Splits at the first comma; a second one stays in the y part, where ReadInt refuses it, so
    // "1,2,3" fails while " 10 , -5 " gives (10, -5).
    const int nComma = text.Find(L',');
    if (nComma < 0)
        return false;
    int x = 0;
    int y = 0;
    if (!ReadInt(text.Left(nComma), -kMaxCoordinate, kMaxCoordinate, x)
        || !ReadInt(text.Mid(static_cast<size_t>(nComma) + 1), -kMaxCoordinate, kMaxCoordinate, y))
        return false;
    ptOut = CMPoint(x, y);
    return true;
}

bool ReadVector(const CString& text, CMVector& vOut)
{
    CMPoint pt;
    if (!ReadPoint(text, pt))
        return false;
    vOut = CMVector(pt.x, pt.y);
    return true;
}

bool ReadFlag(const CString& text, bool& bOut)
{
    int n = 0;
    if (!ReadInt(text, INT32_MIN, INT32_MAX, n))
        return false;
    bOut = n != 0;
    return true;
}

std::unique_ptr<CJsonNode> ParseCornerText(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimLeftSpaces();
    trimmed.TrimRight();
    if (trimmed.IsEmpty())
        return nullptr;
    std::unique_ptr<CJsonNode> pRoot;
    // The wrapping makes one list of the text, so a text such as a:1},{b:2 yields two children and
    // is refused below.
    ParseJsonText(pRoot, CString(L"[{") + trimmed + L"}]");
    if (!pRoot || pRoot->m_bIsArray == 0 || pRoot->m_Children.size() != 1)
        return nullptr;
    std::unique_ptr<CJsonNode> pObject = std::move(pRoot->m_Children[0]);
    if (pObject->m_bIsArray != 0 || pObject->m_Children.empty())
        return nullptr;
    return pObject;
}

bool ReadPairs(const CJsonNode& node, const std::function<bool(const CString&, const CString&)>& read)
{
    // Pairs handed over before a failure are not taken back, and a node without children succeeds.
    for (const auto& pChild : node.m_Children) {
        if (!pChild->m_Children.empty() || pChild->m_bIsArray != 0)
            return false;
        if (!read(pChild->m_strName, pChild->m_strValue))
            return false;
    }
    return true;
}

CString FormatPoint(int x, int y)
{
    return CString(std::to_wstring(x) + L"," + std::to_wstring(y));
}

CString FormatFlag(bool b)
{
    return CString(b ? L"1" : L"0");
}

} // namespace RCText
