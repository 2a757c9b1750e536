/*
 * Rewrites phrase and description texts from one marked form to another by literal replacement, so
 * the order of the replacements matters. The rewriting functions work on a copy, while
 * AddItemReference edits the room text it is handed. The counts it writes as "*n*" before a
 * reference are the placeholders that ReplaceNumberPlaceholders later turns into words or digits.
 */
#include "survey/PhraseMarkup.h"

#include "foundation/Text.h"
#include "items/RoomItem.h"
#include "survey/ItemDescription.h"
#include "survey/PhraseTree.h"

#include <string>

namespace {

// Item kind of doors of every kind.
constexpr int32_t kDoorItemKind = 6;

// Longest count read in front of an item reference.
constexpr size_t kMaxCountDigits = 6;

CString ShownPhraseText(CString str)
{
    str.Replace(CString(L"*"), CString());
    str.Replace(CString(L"~s~"), CString(L"(s)"));
    return str;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

} // namespace

CString CContentsItemBase::m_GetComposeText() const
{
    CString str = m_strText;
    // The plural ending goes first: once the single parentheses are replaced, "(s)" would already
    // have become "*o*s*c*".
    str.Replace(CString(L"(s)"), CString(L"*s*"));
    str.Replace(CString(L"("), CString(L"*o*"));
    str.Replace(CString(L")"), CString(L"*c*"));
    if (m_bKeepCaps == 0)
        str.MakeLower();
    if (m_bPlural != 0)
        str += L"*p*";
    if (m_bListHead != 0)
        str = CString(L"*w*") + str;
    return str;
}

CString PhrasePanelText(const CContentsItemBase& item)
{
    CString str = ShownPhraseText(item.m_GetSubLinkText().IsEmpty() ? item.m_GetText() : item.m_GetSubLinkText());
    // The length is taken after the marks are gone, so "*a*" counts as one character and becomes "
    // a ".
    if (str.GetLength() == 1)
        str = CString(L" ") + str + L" ";
    return str;
}

CString PhraseMeasureText(const CContentsItemBase& item)
{
    return ShownPhraseText(item.m_GetText()) + L" ";
}

CString StripDescriptionMarkup(const CString& strText)
{
    CString str = strText;
    str.Replace(CString(L"*p*"), CString());
    str.Replace(CString(L"*w*"), CString());
    str.Replace(CString(L"<+b>"), CString());
    str.Replace(CString(L"<-b>"), CString());
    str.Replace(CString(L"~s~"), CString(L"(s)"));
    // Capitalising comes last, because a leading "*w*" or "<+b>" would otherwise stand where the
    // first letter is expected.
    return Text::m_CapitaliseFirst(str);
}

CString ReplaceNumberPlaceholders(const CString& strText)
{
    // Every placeholder is marked with stars: a text without one (most
    // sentences) comes back as it is, without the passes below.
    if (strText.IsEmpty() || strText.imp.find(L'*') == std::wstring::npos)
        return strText;
    static const wchar_t* const kWords[] = {L"", L"two", L"three", L"four", L"five", L"six", L"seven", L"eight",
                                            L"nine"};
    CString str = strText;
    // The word for n is at n - 1, and "*1*" vanishes because its word is empty. "*12*" passes
    // through untouched, since no single digit in it has a star on both sides.
    for (int n = 1; n <= 9; ++n)
        str.Replace(CString(L"*") + Text::m_Int2String(n) + L"*", CString(kWords[n - 1]));
    // Counts from ten up are written in digits, without their marks.
    std::wstring out;
    const std::wstring& in = str.imp;
    size_t i = 0;
    while (i < in.size()) {
        size_t j = i + 1;
        while (in[i] == L'*' && j < in.size() && IsDigit(in[j]))
            ++j;
        const size_t nDigits = j - i - 1;
        // For "*12*" at i = 0, j stops at 3 and nDigits is 2, so "12" is copied and i moves to 4.
        // A run that fails the test loses nothing: its star is copied and its digits follow as
        // plain characters.
        if (in[i] == L'*' && nDigits >= 2 && in[i + 1] != L'0' && j < in.size() && in[j] == L'*') {
            out.append(in, i + 1, nDigits);
            i = j + 1;
        } else {
            out += in[i];
            ++i;
        }
    }
    return CString(std::move(out));
}

bool AddItemReference(const CRoomItem& item, CString& strText, CRoom* pNextRoom, int32_t nFlag)
{
    CString strName;
    if (const Quorin::IItemDescription* pDescription = item.m_GetDescription())
        strName = pDescription->m_GetDescription(item);
    item.m_AdjustDescriptionName(strName, pNextRoom, nFlag);
    if (strName.IsEmpty())
        return item.m_GetItemKind() == kDoorItemKind;

    strName.TrimRight();
    // Both parentheses belong to the search, so "(door)" is not found inside "(patio door)".
    const CString strReference = CString(L"(") + strName + L")";
    const size_t nAt = strText.imp.find(strReference.imp);
    if (nAt == std::wstring::npos) {
        strText += L", *1*";
        strText += strReference;
        return false;
    }
    // The count stands in front of the reference as "*" number "*". Counts
    // of ten and more take more than one digit; a reference without a count
    // in front of it counts as one.
    size_t nDigitsEnd = nAt;
    if (nDigitsEnd >= 1 && strText.imp[nDigitsEnd - 1] == L'*') {
        const size_t nDigitsLast = nDigitsEnd - 1;
        size_t nDigitsStart = nDigitsLast;
        while (nDigitsStart > 0 && nDigitsLast - nDigitsStart < kMaxCountDigits &&
               IsDigit(strText.imp[nDigitsStart - 1]))
            --nDigitsStart;
        // In "*9*(door)" the digits run from 1 to 2 with a star at 0, so 9 becomes 10 and the text
        // "*10*(door)". The digit limit keeps std::stoi within int.
        if (nDigitsStart < nDigitsLast && nDigitsStart >= 1 && strText.imp[nDigitsStart - 1] == L'*') {
            const std::wstring strDigits = strText.imp.substr(nDigitsStart, nDigitsLast - nDigitsStart);
            const int nCount = std::stoi(strDigits) + 1;
            strText.imp.replace(nDigitsStart, strDigits.size(), Text::m_Int2String(nCount).imp);
            return false;
        }
    }
    strText.imp.insert(nAt, L"*2*");
    return false;
}
